#pragma once

#include "foundation/db/Recordset.h"

#include <QString>

// The cash counts and shift handovers of every business date (EntrEfectivo): one row per counted
// denomination, then the sixteen rows of the count's summary. Rows are only appended, each queued
// for the central server (table code 18) with it. Stateless; database errors reach the caller
// unless an operation says otherwise.
class DAO_EntrEfectivo
{
public:
    static constexpr int kTablaEntrEfectivo = 18;
    // The handover notes the "Observaciones" row keeps.
    static constexpr int kLargoObservaciones = 149;

    // One count row of the business date: the denomination as the count shows it ("50.000"), the
    // pieces and the counted value, both stored as whole numbers (halves away from zero),
    // and the approver (empty for the first count of a date).
    void registrarEntrega(const QString& concepto, double cantidad, double valor, const QString& aprueba);
    // The last "Saldo En Caja" amount; 0 without one. A failed read is shown as a warning titled
    // "Saldo Entrega" and gives 0.
    double saldoEntrega();
    // The sixteen summary rows of a count of `total` counted pesos, and the handover e-mail when
    // "Email Entrega de Caja" is on, in one transaction. The expected cash is the whole business
    // day's cash position, the one the cash register shows (`DAO_Comandas::posicionEfectivo`):
    // split payments' cash parts and delivery fees included. The notes are kept trimmed and cut to 149 characters;
    // the e-mail carries them whole and leaves the cash tips out of its balance.
    void registrarEntregaTotal(double total, const QString& aprueba, const QString& observaciones);
    // Concepto, Valor, Hora, Responsable and Aprueba of every row of that day, in order of entry.
    // A text that is not a date is an error.
    Recordset historialEntregas(const QString& fecha);
    // The time ("HH:mm.ss") of the business date's latest count; "00:00:00" without one.
    QString UltimaHora();
    // The cash counted at that time of the business date; the opening balance when none.
    double saldoHora(const QString& hora);

private:
    void agregarFila(const QString& concepto, qint64 cantidad, double valor, const QString& aprueba);
};
