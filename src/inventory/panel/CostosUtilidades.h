#pragma once

#include "foundation/db/Recordset.h"

#include <QDate>
#include <QPair>

// The widget-free side of "Costos y Utilidades": the range it opens on and the cost-of-sales tables
// as the grids show them.
namespace CostosUtilidades
{

// The first day of the business date's month and the first day of the month after it.
QPair<QDate, QDate> rangoInicial(const QDate& negocio);

// The two tables of the period, amounts as the cash desk shows them and "% Utilidad" with two
// decimals. A database error reaches the caller as DatabaseError.
Recordset costoEstimado(const QDate& desde, const QDate& hasta);
Recordset costoCalculado(const QDate& desde, const QDate& hasta);

} // namespace CostosUtilidades
