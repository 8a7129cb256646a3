#pragma once

#include <QString>
#include <QVariant>

// The ingredient master seen from the catalogue: every product has a twin row in INSUMOS under the
// same code, and recipes reach ingredients, presentations and classification codes through it.
// The inventory layer owns these tables; until its access class is in place the catalogue reads and
// writes them through these few functions, which only touch what the catalogue needs. Every value is
// bound as a parameter; database errors reach the caller as DatabaseError.

// The fields of an ingredient row the catalogue uses.
struct InsumoGemelo {
    QString codigo; // the stored code read as a whole number (no leading zeros); empty when no row
    QString nombre; // empty when no row
    int Inventario = 0;
    QString Categoria;
    QString medida;
    double cantidad = 1; // the item's own quantity; 1 when not numeric
    double Costo = 0;
    double CostoEstimado = 0;
    bool EsProducto = false;
    QString CodigoCategoria; // classification under whose first four characters a new code is numbered
};

// An item's first presentation: code, name and how many base units it holds.
struct PresentacionInsumo {
    QString codigo;
    QString nombre;
    double cantidad = 1;
};

namespace AccesoInventario
{

InsumoGemelo leer(const QString& codigo);
// Inserts the row (its own code as parent), logs it and queues it for the central server; a record
// without a code (empty or "0") is numbered under its classification. Returns the code.
QString registrar(const InsumoGemelo& insumo);
// Writes name, product flag, cost and inventory list of the row with the record's code; logs and
// queues the change. A code without a row changes nothing.
void modificar(const InsumoGemelo& insumo);
// Deletes the row and its presentations, queueing each deletion.
void eliminar(const QString& codigo);
// The highest code under the prefix (other than the prefix itself) plus one; the first code of the
// prefix when there is none.
QString nuevoCodigo(const QString& prefijo);
// Number of the inventory list of that name (settings rows "Inventario" n), created when missing.
int numeroListaInventario(const QString& nombre);
// The first presentation of the item, or the item itself with quantity 1 when it has none.
PresentacionInsumo primeraPresentacion(const QString& codigo);
// Marks the code as a prepared item (once).
void registrarPreparacion(const QString& codigo);
// "code | name" of the classification of the code's prefix; empty when there is none.
QString codigoPadre(const QString& codigo);
// A stored code as a whole number written in decimal (leading zeros dropped); other texts unchanged.
QString codigoNormalizado(const QVariant& valor);

} // namespace AccesoInventario
