#pragma once

#include "foundation/db/Recordset.h"
#include "parties/DatosTercero.h"

#include <QList>
#include <QPair>
#include <QString>

// Agreement price lists: for one party (known by its document number) a price per product that takes
// the place of the product's unit price when that party buys. All lists live in ListaPrecios. Holds no
// state; every value is bound as a parameter; a database error reaches the caller as DatabaseError.
class DAO_listaPrecios
{
public:
    // With a party id: every column of that party's rows. With 0: one row per list (Documento and
    // Nombre) after a constant column "Cero", then one column per product name priced in any list,
    // holding that list's price (empty where it has none); prices of codes that name no product are
    // left out.
    Recordset getAllRs(int idTercero);
    // Suppliers that have no list row with their id (idTercero, IdDocumento and nombre filled), by key;
    // one empty record when there is none.
    QList<DatosTercero> getProveedoresSinLista();
    // Writes the price of the product of that name for the document: one row per document and product
    // (updated when it exists, keeping the list's first name). Every "." of the caller's product
    // name becomes a blank; a name that names no product is stored under the code "0".
    void setPrecio(const QString& Documento, const QString& Nombre, QString& producto, double Valor);
    // The same for a product known by its code.
    void setPrecioCodigo(const QString& Documento, const QString& Nombre, const QString& codigo,
                         double Valor);
    // A list row: party id and list name.
    void add(int idTercero, const QString& Nombre);
    // Gives the product of that name the price in every list of the table: its price row updated, or
    // inserted under the list's name (the first in order when a list carries two). One transaction.
    void addProducto(const QString& nombre, double valor);
    // The price rows of one list: "Producto" (the product's name) and "Valor", in the catalogue's own
    // order (by product code, the order products were registered in), so that the editor walks them
    // as the products stand in the table; prices of codes that name no product are left out.
    Recordset getPreciosDocumento(const QString& Documento);
    // Saves one party's list in one transaction: its list row first when it has none with its id,
    // then one price per product name.
    void guardarConvenio(const DatosTercero& tercero, const QList<QPair<QString, double>>& precios);
    // Name and document of the first row of the document; an empty record when there is none.
    DatosTercero getListaDocumento(const QString& Documento);
    // Empties the table: every list, price and party row.
    void eliminarLista();
    // A bare party row: document and name.
    void RegistrarTercero(const QString& Documento, const QString& Nombre);
};
