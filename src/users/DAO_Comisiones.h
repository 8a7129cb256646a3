#pragma once

#include "foundation/db/Recordset.h"

#include <QString>

// The staff commission history (table Comisiones) and the open day's commission figures of the
// stored query RendimientoEmpleado, which computes rate and amount per sold line; this class only
// copies, sums and lists them. Every value reaches the database as a bound parameter. Holds no state;
// database errors reach the caller.
class DAO_Comisiones
{
public:
    // Appends the open day's lines, dated on the business date, to the history: one row per line and
    // PW row of the seller's name (a name without a PW row is left out). Calling it twice stores the
    // day twice; nothing is replaced.
    void setComisionesDia();
    // Per employee with a PW row: IDTERCERO, VALOR (the day's summed TURNO) and NOMBRE.
    Recordset getComisionesDiaRs();
    // The history of a date range, both dates included: per employee, product and rate the summed
    // sales (VENDIDO), discounts (DESCUENTO) and earnings (HONORARIOS); then, per employee who has a
    // history row up to the end date, each running-account movement of the range other than the
    // commission credits, as "CONCEPTO yyyy-MM-dd" with its value's sign turned (what the business
    // owes shows positive). Columns EMPLEADO, CONCEPTO, VENDIDO, DESCUENTO, COMISION, HONORARIOS,
    // by employee. A text that is no date is refused with a DatabaseError.
    Recordset getComisionesHistoricasRs(const QString& fechaInicial, const QString& fechaFinal);
};
