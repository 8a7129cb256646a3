#pragma once

#include "orders/DatosCuenta.h"

#include <QList>

class Recordset;

// The readings of an invoice's rows that the open day and the closed days share: the same columns
// come from Comandas and from its history.
namespace LecturaLineas
{

// Quantity, value, name, table, kind and time of every row from the current one on; index 0 empty.
QList<LineaComanda> lineasFactura(Recordset& rs);
// Table and time of the current row; an empty line when there is none.
LineaComanda mesaHora(const Recordset& rs);

} // namespace LecturaLineas
