#pragma once

struct EstadoCierre;

// The cash side of the day close: the day's cash position in the close's grid and sales history,
// checked against the reconciliation of the closed day, with the difference kept in the
// corrections log; then the roll of the order table's control row to the next day. Runs inside the
// close's transaction, after the day was copied to the history and before the day's tables are
// emptied; opens none. A missing control row, like a database error, reaches the caller, so the
// close rolls back.
namespace EfectivoCierre
{

// The lines "Saldo Inicial", "Ingresos Efectivo", "Egresos Efectivo" and "Pagos Efectivo", the
// reconciliation's balance, the audit row "Diferencia en Saldos al Cierre" ("Efectivo") and the line
// "Nuevo Saldo".
void PosicionEfectivo(EstadoCierre& estado);

// The control row takes the current cash balance as the next opening balance and the next invoice
// number as the first of the next day; the final close also moves the business date on by one day
// and queues the row for the central server.
void RodarControl(EstadoCierre& estado);

} // namespace EfectivoCierre
