#pragma once

#include "catalogue/RegistroProducto.h"

#include <QList>
#include <QString>
#include <QStringList>

// What "Agregar Producto" does, without its widgets: one product found by an ingredient search row
// or by a typed name, its fields checked and saved as new or as changes, or deleted after two
// questions. The screen shows the visibility flags and hands the entries over as typed.
class AdProductoModelo
{
public:
    struct TipoImpuesto {
        QString descripcion;
        bool pideValor = false; // a kind without a rate whose value is typed
    };
    // The entries as the screen holds them.
    struct Entradas {
        QString busqueda; // the search box: the name of a new product
        QString nombre;   // the name box of the record
        QString precio;
        QString negocio;
        QString categoria;
        int impuesto = -1; // position in the tax kinds; -1 none
        QString valorImpuesto;
        QString codigoBarras;
        QStringList niveles; // the level-price grid, from level 1
    };

    static bool detal();
    // The grid's titles and the rows' captions: days and events, or four prices in retail mode.
    static QStringList titulosNiveles();
    static QStringList etiquetasNiveles();

    // Back to the start: frame and buttons hidden, the tax kinds read again. The chosen
    // classification and the picture stay.
    void reiniciar();
    // An ingredient search row: the product of that code, or the ingredient that is not yet one.
    void tomarFila(const QString& codigo);
    // The typed name: the product of that name, or a new one under that name.
    void tomarNombre(const QString& texto);
    void elegirClasificacion(const QString& codigo, const QString& nombre);

    // The level prices the grid shows, as the grid writes them.
    QStringList textosNiveles() const;

    // Each says why on failure, and tells the outcome; true when the product was written.
    bool grabar(const Entradas& e);
    bool modificar(const Entradas& e);
    void eliminar(const Entradas& e);

    RegistroProducto registro;
    int clasificacion = 0;
    QString textoClasificacion;
    QString rutaImagen; // only a picture chosen with "Cargar Imagen"
    QList<TipoImpuesto> tipos;

    bool verRegistro = false;
    bool verGrabar = false;
    bool verModificar = false;
    bool verEliminar = false;
    bool eliminarHabilitado = false;
    bool nombreFijo = false;

private:
    void mostrarRegistro();
    void leerNiveles(const Entradas& e);
};
