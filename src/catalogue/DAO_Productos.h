#pragma once

#include "catalogue/RegistroProducto.h"
#include "foundation/db/Recordset.h"
#include "inventory/InsumoConsumido.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The product store: the readers that turn a PRODUCTOS row into a RegistroProducto (with the price a
// party pays and the tax under the installation's regime), the writes that keep each product paired
// with its twin ingredient row, the selling catalogue, the expansion of a product into the stock items
// it consumes, the lists and lookups of the product screens and the product side of the preference
// notes. Holds no state; every statement goes through ConexionBD with its values bound as parameters.
// Unless noted, a database error reaches the caller as DatabaseError.
class DAO_Productos
{
public:
    // ---- One product ----
    // Every column of the product; under the common regime followed by its tax row's columns (empty
    // when the tax index names no tax row).
    Recordset getProductoRs(const QString& codigo);
    // The product of that code with the price the party pays (its agreement price when it has one;
    // party 0 or less: none), the tax under the regime and the blocked flag. A code without a product gives the
    // not-found record (CodigoAB "0", NombreImpuesto "0"). A code whose classification is missing
    // warns "Error en la codificacion del producto" and goes on.
    RegistroProducto getProducto(const QVariant& codigo, int idTercero = 0);
    // What a sale takes from the product now: name, blocked flag, the price the party pays and the tax,
    // as getProducto gives them, without the picture, side dishes or classification (no warning).
    RegistroProducto getPrecioVigente(const QString& codigo, int idTercero = 0);
    RegistroProducto getProductoCodigoBarras(const QString& codigoBarras);
    // The product of exactly that name. Every "." of the caller's text becomes a blank first.
    RegistroProducto getProductoNombre(QString& nombre);
    // Every product with a unit price, by name.
    Recordset RecordSet();

    // ---- Writes (each one transaction, with the twin ingredient, the log and the outbox) ----
    // Inserts the product and its twin. A code as long as the classification prefix is replaced by
    // the next free code under it; the caller's record gets the final code and the name without dots.
    // The product keeps the record's category; "SERVICIO" when it is empty or "NN". Returns the code
    // as a whole number.
    int RegistrarProducto(RegistroProducto& producto, const QString& rutaImagen = QString());
    // Rewrites the product (all nine level prices from the record) and its twin's name; false, writing
    // nothing, when no product has the record's code.
    bool ModificarProducto(RegistroProducto& producto, const QString& rutaImagen = QString());
    // Deletes the product and its preference notes; the twin ingredient goes too with `total`, else
    // it stays as a plain ingredient. False, deleting nothing, when no product has the code.
    bool Eliminar(const QString& codigo, bool total);

    // ---- Selling catalogue ----
    // The sellable products by name with level prices, their taxes, tax data, blocked flag and picture;
    // one fresh record when there is none. Sets CantidadListasPrecio to 0 first.
    QList<RegistroProducto> getProductosVenta();
    // Fills ListaProductosVenta, CantidadListasPrecio and each item's side-dish groups and side dishes,
    // and notes the catalogue's change mark they were read at.
    void CargarListaProductosVenta();
    // The catalogue's change mark: it grows with every change of a product or a recipe line, made at
    // any station.
    qint64 getMarcaCatalogo();
    // Inside a transaction, the mark held until it ends: a change of the catalogue in flight at
    // another station is waited for and read once committed, and no change commits before this
    // transaction does (every change moves the mark, so it waits for the mark's row). What the
    // transaction reads of the catalogue after this stands until it commits.
    qint64 retenerMarcaCatalogo();
    // Loads the selling catalogue again when it changed (here or at another station) since it was
    // loaded; otherwise only the mark's one row is read. True when it was loaded again.
    bool ActualizarListaProductosVenta();

    // ---- Lists and lookups ("*" is the sentinel row, never a product) ----
    // Code and name of every named product, by name; on an error a warning and a closed recordset.
    Recordset getAllNombresRs();
    // The product search box's query: one parameter matched against name followed by barcode.
    QString ListaProductosBusqueda();
    Recordset getAllRs();
    // Products whose name contains the text (at most `cantidad` when it is 1 or more): name, unit
    // price and code only; one fresh record when none.
    QList<RegistroProducto> ListaProductosNombre(const QString& texto, int cantidad);
    // Distinct preparation areas from element 1 (element 0 empty); one empty element when none.
    QStringList lista_negocio();
    // "OTROS" then the category groups; one empty element when no category has a group.
    QStringList getGrupos();
    // The categories of the group ("OTROS": those without group; empty: all); one empty element when none.
    QStringList getCategorias(const QString& grupo);
    void eliminarLista();
    // Number of products; 0 (after a warning) when it cannot be read.
    int cantidadProductosRegistrados();
    // The product's picture; the default product picture when it has none; a null picture when the
    // name names no product or anything fails.
    QImage MostrarImagenProducto(const QString& nombre);
    Recordset listaProductoPrecioII(const QString& noUsado = QString());
    // Row 0 empty, then one {code, name} per classification; one single empty text when there is none.
    QList<QStringList> ListaClasificacionAB(const QString& noUsado = QString());
    // The fixed-recipe ingredients of the product (by name) in stock units: name and quantity from
    // element 1, element 0 empty.
    QList<InsumoConsumido> ListaInsumosReceta(const QString& nombreProducto);
    // The catalogue grid (retail or restaurant form by operating mode).
    Recordset DetallesProductos();
    // Category, name, blocked flag and code of the products of a category ("TODAS" or empty: every
    // one, by category and name).
    Recordset ProductosBloqueados(const QString& filtro);
    // Takes the product off sale or puts it back. Throws DatabaseError; the caller holds the
    // transaction that saves a whole screen of flags.
    void setBloqueoProducto(const QString& codigo, bool bloquear);
    // At most five composite products (recipe owners that are legacy stock items) by name.
    Recordset ProductosCompuestosFiltro(const QString& texto);
    // Codes of the sold-out products; one empty element when none.
    QStringList getProductosAgotados();
    // Codes of the blocked products of the category; the single element "0" when none.
    QStringList getProductosCategoriaBloqueados(const QString& categoria);
    // How many of the levels 1 to 3 are in use; 0 (after a message) when it cannot be read.
    int getCuantasListasPrecio();
    // The product list screen: products, then ingredients that are no product, with their flags.
    Recordset getDetalleProductosRs();

    // ---- Preference notes (keyed by a product name or a category) ----
    // The notes under either key, by note; one empty element when none.
    QStringList preferencias(const QString& nombreProducto, const QString& categoria);
    QStringList getPreferencias(const QString& nombreProducto, const QString& categoria);
    // False, without a message, when the note could not be written or deleted.
    bool setPreferencia(const QString& CategoriaoProducto, const QString& preferencia);
    bool EliminarPreferencia(const QString& CategoriaoProducto, const QString& preferencia);

};
