#pragma once

#include <QWidget>

class EntradaProductos;
class TextSearch;
class TextValidador;

// Code entry on the counter panel: the product search box and the quantity box of the
// last line added.
class PanelCodigos : public QWidget
{
    Q_OBJECT
public:
    PanelCodigos(EntradaProductos& entrada, QWidget* padre = nullptr);

    TextSearch* txtNombreProducto() const { return m_busqueda; }
    TextValidador* txtCantidad() const { return m_cantidad; }

    // The search box's query and columns; the search box is emptied and takes the focus.
    void Preparar();
    // A product chosen in the search box (its code first, its name second).
    void elegir(const QStringList& valores);
    // Enter in the quantity box.
    void confirmarCantidad();

private:
    EntradaProductos& m_entrada;
    TextSearch* m_busqueda;
    TextValidador* m_cantidad;
};
