#pragma once

#include "cash/EstadoCaja.h"
#include "closing/FlexMes.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// The progress of the close on a scale of 0 to 100 (the close reports 5, 10, 15, 20, 45, 65, 75, 85
// and 100). The screen shows it and lets the event queue run so that it repaints meanwhile.
using ProgresoCierre = std::function<void(int porcentaje)>;

// What the steps of one day close share while it runs: who closes which business day and how, the
// summary grid, the running line number and the line being built. Widget-free. The close creates
// one for its run; every step works inside the close's transaction and opens none, so nothing here
// needs undoing when the close rolls back.
struct EstadoCierre {
    EstadoCierre(const QDate& fechaNegocio, const QString& usuario, bool cierreFinal);
    EstadoCierre(const EstadoCierre&) = delete;
    EstadoCierre& operator=(const EstadoCierre&) = delete;

    // ---- Fixed for the whole close ----
    // The business day being closed; every row the close writes carries it, also on the final
    // close, whose next date takes effect at the next start.
    const QDate FechaNegocio;
    // The full name of the user who closes (the audit rows' waiter and responsible).
    const QString Usuario;
    // The final close moves the business date on; the partial close keeps it.
    const bool Final;
    // The day's voucher number, "Aut" followed by the date as dd/MM/yyyy, on every voucher line.
    const QString NumeroComp;
    // The business date as the voucher lines write it in their `Concepto` (dd/MM/yyyy).
    QString fechaTexto() const;

    // ---- Summary grid and progress ----
    FlexMes Grilla;
    ProgresoCierre Progreso;
    // Tells the screen how far the close has come; nothing when no screen listens.
    void AvanzarProgreso(int porcentaje) const;

    // ---- The line being built, shared by every section ----
    QStringList ConceptosResumen;
    QStringList DetallesResumen;
    int IndiceConcepto = 0;
    int IndiceDetalle = 0;
    double CantidadLinea = 0;
    double ValorLinea = 0;
    // The sum of the section's rows.
    double TotalSeccion = 0;
    // Column 0 of the section's total line and its history concept.
    QString TituloSeccion;
    // Column 1 of the section's total line and its history product name.
    QString LeyendaTotal;
    // The last line number used in the sales history; only grows during the close.
    int ItemResumen = 0;
    QString CodigoProductoLinea;
    QString CuentaLinea;
    QString TerceroLinea;
    // The purchase lines posted on their own accounts, whole pesos; taken out of the merchandise
    // purchases total when that is posted.
    qint64 ComprasConCuenta = 0;
    // The taxes the day's invoices charged, each invoice's as it printed (common regime; 0 in the
    // simplified one): the voucher's sales total owes them to the tax office.
    double ImpuestoVentas = 0;
    // The debit and credit accounts of the supplier-payment and transfer lines: a group of value 0
    // keeps those of the line before it, also across the two sections.
    QString CuentaDebito;
    QString CuentaCredito;

    // ---- Taxable bases of the day's sales by tax name (common regime) ----
    // Slots 0..7 one tax name each in order of appearance, slot 8 the totals over every name.
    static constexpr int kRanurasImpuesto = 10;
    std::array<QString, kRanurasImpuesto> NombresImpuesto{};
    std::array<double, kRanurasImpuesto> BasesImpuesto{};
    std::array<double, kRanurasImpuesto> ValoresImpuesto{};

    // ---- Cash ----
    // The reconciliation of the closed day, built without a screen.
    EstadoCaja Caja;
    // The opening cash balance of the day, whole pesos (halves away from zero).
    qint64 SaldoInicial = 0;
    double IngresosEfectivo = 0;
    // Negative or 0.
    double EgresosEfectivo = 0;
};
