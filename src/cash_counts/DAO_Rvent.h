#pragma once

#include "cash_counts/RegistroRVent.h"
#include "foundation/db/Recordset.h"

#include <QList>
#include <QString>

// The sales history (Rvent): the rows one by one (a summary line of the day close, the costs of the
// day's sales), the day close's set-based summaries of the open day, the copy of the purchases'
// account codes, the month summary (RVMes) and the closing-report query. Stateless.
//
// The writers run inside the caller's transaction and open none: the day close commits or rolls
// back the whole summary. Database errors reach the caller, except in setCierreMes.
class DAO_Rvent
{
public:
    // ---- Rows one by one ----
    // Every row of the history, in the order the database gives; one cleared record when none.
    QList<RegistroRVent> getRegistros();
    RegistroRVent RegistroVacio() const { return RegistroRVent(); }
    // Appends one summary line: its name, value, net value, concept, quantity and code, dated with the
    // business date and the clock's time, with the given item. The record's id, date, time, cost and
    // party are not stored. A record without a name writes nothing.
    void setRegistro(const RegistroRVent& registro, double item);
    // Fills the unit costs of the business date's "Ventas" rows whose cost is still 0 from their
    // product's recipe, as one transaction (a savepoint inside the caller's).
    void setCostoVentas();

    // ---- The day close's summaries of the open day (business date) ----
    // "Ventas Hora" rows, then "Ventas Mesa" rows.
    void setVentasHora();
    // "Egresos Terceros": one row per detail, payment kind, date and supplier of the purchases.
    void setComprasProveedor();
    // Sales by preparation area, then by category.
    void setVentasAreaCategoria();
    // Discounts by area, then by category, of the lines whose taxable base is a number.
    void setDescuentosAreaCategoria();
    // Taxes by area and rate, then by category and rate, of the same lines.
    void setImpuestosAreaCategoria();
    // Kept for the close's order of steps; it does nothing.
    void setHistoricos() {}
    // Each of the business date's rows named like one of the day's purchases or expenses in the
    // closed-day history takes that name's latest account code.
    void setCodContable();
    // Appends to RVMes the sums of month `mes` of `anio` (0 is December of the year before), dated
    // with the month's last day. A month outside 0..12 or a failing statement is told to the user
    // and writes nothing; false then.
    bool setCierreMes(int mes, int anio);

    // ---- The closing report ----
    // The history of the range as numbered sections (columns NOMBREPRODUCTO, CANT, Concepto, VAL,
    // identificador), ordered by section, concept and name; which optional sections come is decided
    // by the "Imprimir Consolidado Cierre ..." settings. Both dates come back in stored form; an empty
    // last date, or one equal to the first, means the first date. A text that is not a date throws
    // DatabaseError with a Spanish message.
    Recordset DatosCierre(QString& primeraFecha, QString& ultimaFecha);
};
