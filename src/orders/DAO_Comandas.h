#pragma once

#include "foundation/db/Recordset.h"
#include "orders/DatosCuenta.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

// The order store: the day's order lines, payments, bill prints and the control row with the
// counters every station shares. Stateless; create one where it is needed. Database errors reach
// the caller unless an operation says otherwise.
class DAO_Comandas
{
public:
    // ---- Control row, counters and invoice numbering ----

    // Takes the next kitchen-ticket number (one atomic step, so two stations never share one).
    int consecutivo();
    // Sets the kitchen-ticket counter back to 1 (final day close).
    void ReiniciarConsecutivo();
    // Opening cash balance; 0 when there is no control row. A database error is shown as a warning
    // titled "Error Saldo Inicial" and gives 0.
    double saldoInicial();
    void CambiarSaldoInicial(double saldo);
    // Business date in its stored form ("yyyy-MM-dd"); empty without a control row or a valid date.
    QString fechaTrabajo();
    // The next invoice number to hand out (1 when unknown); changes nothing.
    qint64 getIdFacturaActual();
    // [0] the next invoice number, [1] the first invoice number of the day; both 0 without a control row.
    QList<qint64> LimiteFacturas();
    double getFacturaInicial();
    // The last invoice number used today.
    double getFacturaUltima();
    // The invoice number of an open account; with `modificacion` -1 an account without one takes a
    // new number (logged in the corrections log). The caller writes it into the lines.
    qint64 IdFacturaCuenta(const QString& idMesa, int modificacion);
    // Gives an invoice its server-side number once; 0 when the invoice has no rows.
    qint64 SetIdComandServer(qint64 idFactura);
    // The server-side number to print: the invoice's own, or the one it would be given next.
    qint64 getIdComandServer(qint64 idFactura);
    // Empties the day table except the control row (day close, after the day was copied to history).
    void InicializarTabla();
    void setFechaSistema(const QDate&) {}

    // ---- Account record ----

    // The record of an open account (invoice 0 and a table id) or of an invoice (its number, table
    // id known or empty). An empty table id becomes the invoice's table; invoice 0 becomes the
    // table's open number when "Numeracion Cuentas Abiertas" is on. A non-zero discount is taken as
    // the account's discount; 0 looks it up.
    DatosCuenta getCuenta(qint64& idFactura, QString& idMesa, double descuento);

    QList<LineaComanda> getLineasCuenta(const QString& idMesa, qint64 idFactura);
    double getValorRecibido(qint64 idFactura, const QString& idMesa);
    QList<PagoCuenta> getPagosCuenta(qint64 idFactura, const QString& idMesa);
    double getCambioEfectivo(qint64 idFactura);
    QList<ImpuestoCuenta> getImpuestosCuenta(qint64 idFactura, const QString& idMesa, double factor);
    int getPersonasCuenta(const QString& idMesa, qint64 idFactura);
    // The invoice's first waiter, "NN" when none. With invoice 0 and a table id, the waiter of that
    // table's pending sale rows (an open account without a number).
    QString getMeseroFactura(qint64 idFactura, const QString& idMesa = QString());
    // Minutes from the first order to the last order (open account: its pending rows only) or to
    // the last payment (invoice).
    int getTiempoPermanencia(const QString& idMesa, qint64 idFactura);
    QString getFechaCuenta(qint64 idFactura, const QString& idMesa);
    QString getUltimaHora(qint64 idFactura, const QString& idMesa);
    int getClienteCuenta(qint64 idFactura, const QString& idMesa);
    int getRecomendadorCuenta(qint64 idFactura, const QString& idMesa);
    QString getMesaFactura(qint64 idFactura);
    QString getFacturaMesa(const QString& idMesa);
    QString getDetalleDomicilio(const QString& idMesa);
    DatosTercero getClienteDomicilio(qint64 idFactura);
    Recordset ImpuestosPreFactura(const QString& idMesa);

private:
    // Takes the next invoice number in one atomic step: the number taken, or -1 when there is no
    // control row or its counter is not above 0.
    qint64 SiguienteIdFactura();
};
