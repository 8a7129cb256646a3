#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

class EntradaProductos;
class MatrizBotones;
class PedidoModelo;

// The product panel: the category matrix on top and the products of the category touched below.
// A touch on a product adds its line; a right click opens the preference notes of the category or
// the product; other keys go to the order's letter commands.
class PanelProductos : public QWidget
{
    Q_OBJECT
public:
    PanelProductos(PedidoModelo& pedido, EntradaProductos& entrada, QWidget* padre = nullptr);

    MatrizBotones* mzCategorias() const { return m_categorias; }
    MatrizBotones* mzProductos() const { return m_productos; }

    // The category list and the products of its first category.
    void MostrarProductos(const QStringList& categorias);
    void CargarCategorias(const QStringList& categorias);
    void CargarProductosCategoria(const QString& categoria);

    // Opens the preference-note editor for a product (empty for a category) of a category; by
    // default the editor dialog. Tests put their own here.
    std::function<void(const QString& producto, const QString& categoria)> abrirPreferencias;

signals:
    // The panel is being shown: the host builds the menu of product entry and hides the other views.
    void mostrandoProductos();

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    PedidoModelo& m_pedido;
    EntradaProductos& m_entrada;
    MatrizBotones* m_categorias;
    MatrizBotones* m_productos;
    QStringList m_lista;
};
