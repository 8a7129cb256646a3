#pragma once

#include <QString>

// What the inventory classes read from tables of subsystems whose classes are not in place yet (the
// sales history), read directly here until their owners' classes take over. Each function does what
// the owner's operation is to do, and nothing else.
namespace VecinosInventario
{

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

} // namespace VecinosInventario
