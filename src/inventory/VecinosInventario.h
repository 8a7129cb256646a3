#pragma once

#include "catalogue/LineaReceta.h"
#include "inventory/RegistroInsumo.h"

#include <QList>
#include <QString>

// What the inventory classes need from tables that other subsystems own (the corrections log,
// the recipes, the sales history, the closed-day history), read and written directly here until
// those subsystems' own classes take over. Each function does what the owner's operation is to do,
// and nothing else; none opens a transaction of its own, so they run inside the caller's.
namespace VecinosInventario
{

// One row of the corrections log: the current time, the business date, value 0, the name, the
// action, the quantity, the current user as responsible, `estado` (the table touched), the invoice
// number and the table id.
void registrarCorreccion(const QString& nombre, const QString& accion, const QString& estado, double cantidad,
                         const QString& factura, const QString& mesa);

// Replaces the "RELACION" recipe lines of the ingredient named by the first line's IdInsumo with the
// lines whose `insumo` is not empty, logging each one ("Modificacion Receta " and the product).
void setRelacionInsumo(const QList<LineaReceta>& lineas);

// The "FIJO" lines of a product that name an ingredient of the master, with the ingredient's name,
// unit, quantity and costs; one empty line when there is none.
QList<LineaReceta> getRecetaFija(const QString& codigoProducto);

// What one unit of a product consumes: one entry (codigo, nombre, cantidad) per ingredient of its
// fixed recipe, products inside the recipe expanded through their own recipes. A product without
// fixed lines gives one entry holding the product itself (empty code and name when the ingredient
// master does not have it).
QList<RegistroInsumo> getInsumosProducto(const QString& codigoProducto);

// The latest count by name of a product in the sales history dated on or before `fecha` (no limit
// when empty). Without one: quantity 0 dated 1 January of the current year.
struct ConteoVenta {
    QString nombre;
    double cantidad = 0.0;
    QString fecha; // "yyyy-MM-dd"
};
ConteoVenta rventRegistroInventario(const QString& nombre, const QString& fecha);
// Units of a product sold or given away ("Ventas", "Inventario Cortesia") on `desde` when both dates
// are equal, otherwise after `desde` up to and including `hasta`.
double rventCantidadVendida(const QString& nombre, const QString& desde, const QString& hasta);
// The same for its purchases ("Compras y Gastos" rows with a quantity).
double rventCantidadComprada(const QString& nombre, const QString& desde, const QString& hasta);

// The unit cost (value without tax over quantity) of the newest purchase of an item in the closed-day
// history; 0 when it was never bought.
double conGenCostoInsumo(const QString& nombre);

} // namespace VecinosInventario
