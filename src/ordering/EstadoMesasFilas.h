#pragma once

#include "foundation/db/Recordset.h"

#include <QColor>
#include <QStringList>

// The rows of the table status window: how long each open table has been served and which have
// gone half an hour or an hour without a new order.
namespace EstadoMesasFilas
{

// The colour of a row by its minutes without an order: from 60 on one colour, from 30 on another,
// none (invalid) below 30.
QColor colorPorPedido(double minutos);
// The consumption as shown: grouped thousands, two decimals only when the business bills decimals.
QString textoConsumo(double valor, bool decimales);
// The seven cells of one row of the table-times query: table, consumption, arrival, stay, guests,
// last order and minutes since it.
QStringList celdas(const Recordset& rs, bool decimales);
// The header texts.
QStringList encabezados();

} // namespace EstadoMesasFilas
