#pragma once

#include "closing/EstadoCierre.h"

// The final close's export of the sales history: every Rvent row of the business date queued in the
// outbox for the central server (table code 7), in line-number order, and on a client terminal a
// second copy for its server site, many rows to a statement. Runs inside the close's transaction;
// database errors reach the close.
namespace ExportacionRVent
{

// Campo1..Campo12: Id, Concepto, NombreProducto, Cantidad, Valor, Hora, the business date, Item,
// Costo, SubTotal, Codigo, Tercero.
void ExportarRVent(const EstadoCierre& cierre);

} // namespace ExportacionRVent
