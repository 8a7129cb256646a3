#pragma once

#include "catalogue/RegistroProducto.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class PedidoModelo;

// Product entry without widgets: the category and product matrices' contents, and every way a
// product becomes a new line of the order (a touch on the matrix, a choice in the search box, the
// quantity box). It asks its host, through the hooks below, for the customer and for the note.
class EntradaProductos : public QObject
{
    Q_OBJECT
public:
    // One button of the product matrix.
    struct BotonProducto {
        QString caption;
        bool habilitado = true;
    };
    // Height in twips and rows of the category matrix for that many categories.
    struct TamanoMatriz {
        int alto = 0;
        int filas = 0;
    };

    explicit EntradaProductos(PedidoModelo& pedido, QObject* padre = nullptr);

    static TamanoMatriz tamanoCategorias(int categorias);
    PedidoModelo& pedido() const { return m_pedido; }
    // The selling catalogue's products of the category, compared without regard to case, in
    // catalogue order; one empty record when there is none.
    static QList<RegistroProducto> ProductosDeCategoria(const QString& categoria);

    // The categories of the category matrix, read again (with the selling catalogue) when the
    // catalogue changed at any station since they were read: a new category shows on the next
    // opening of the products.
    QStringList Categorias();
    QString CategoriaActual() const { return m_categoria; }
    const QList<RegistroProducto>& ProductosCategoria() const { return m_productos; }
    // Loads the products of the category with their buttons; false when it has none.
    bool CargarProductosCategoria(const QString& categoria);
    const QList<BotonProducto>& botones() const { return m_botones; }

    // Appends one new line of the product; false (and the warning) when its unit price is 0 or
    // the line would take the account past the ceiling.
    // Opens the side-dish choice when it has side dishes and asks for the note when it or its
    // category has preference notes.
    // `marca` is the catalogue's change mark the record was read at and `tercero` the party whose
    // agreement price it holds, for the save to hold the line to the catalogue as it then stands
    // (-1: the line keeps its price).
    bool AgregarProducto(const RegistroProducto& producto, qint64 marca = -1, int tercero = 0);
    // A touch on button `indice` of the product matrix.
    bool tocarProducto(int indice);
    // A product chosen in the search box: read now with the account's customer (asked first when
    // there is none) and added; a blocked product is refused with a warning.
    bool elegirEnBusqueda(const QString& codigo);
    // Enter in the quantity box: a number above 0 becomes the quantity of the last line and the
    // search takes the focus back; an empty box changes nothing. Anything else is refused with its
    // reason: false, and the box keeps the text and the focus for mending.
    bool cantidadEscrita(const QString& texto);

    // The host's customer question (the account's customer is set on the order by it).
    std::function<void()> asignarCliente;
    // The host's note dialog for a product and its category; the note, or empty for none.
    std::function<QString(const QString& producto, const QString& categoria)> pedirNota;

signals:
    // The search box should take the focus (after a refusal or the quantity box).
    void focoBusqueda();

private:
    PedidoModelo& m_pedido;
    QString m_categoria;
    QStringList m_categorias;
    qint64 m_marcaCategorias = -1; // the catalogue's change mark m_categorias was read at
    qint64 m_marcaProductos = -1;  // and m_productos
    QList<RegistroProducto> m_productos;
    QList<BotonProducto> m_botones;
};
