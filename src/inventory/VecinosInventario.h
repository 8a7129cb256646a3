#pragma once

#include <QString>

// What the inventory classes read from a table of a subsystem whose class is not in place yet (the
// closed-day history), read directly here until its owner's class takes over. Each function does
// what the owner's operation is to do, and nothing else.
namespace VecinosInventario
{

// The unit cost (value without tax over quantity) of the newest purchase of an item in the closed-day
// history; 0 when it was never bought.
double conGenCostoInsumo(const QString& nombre);

} // namespace VecinosInventario
