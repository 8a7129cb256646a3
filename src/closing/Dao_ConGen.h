#pragma once

#include "foundation/db/Recordset.h"
#include "orders/DatosCuenta.h"
#include "purchases/LineaCyG.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// A supplier invoice of a closed day: its lines, its taxes by rate and the total of the first
// payment kind found.
struct DatosFacturaCompra {
    QList<LineaCyG> Lineas{LineaCyG()};
    QList<ImpuestoCuenta> Impuestos{ImpuestoCuenta()};
    QList<PagoCuenta> Pagos{PagoCuenta()};
};

// The rows of the open day that the close has decided to copy, by table.
struct FilasDelDia {
    QList<qint64> comandas;
    QList<qint64> comanCyG;
};

// The history of closed days (CONGEN): the close's copy of the day tables, a closed invoice rebuilt
// as an account record, and the questions the invoice history asks. Stateless.
//
// Invoice numbers are compared with the text column IdFactura; dates are the stored "yyyy-MM-dd"
// texts. Database errors reach the caller unless an operation says otherwise.
class Dao_ConGen
{
public:
    // ---- The close ----
    // Copies the open day's order rows and outflow rows under the business date: exactly the rows of
    // `filas` when given, otherwise every row but the two control rows. Runs inside the caller's
    // transaction, or as one transaction of its own when called outside one. The day tables are not
    // changed.
    void setComandasComanCyG(const std::optional<FilasDelDia>& filas = std::nullopt);
    // Kept for the close's order of steps; it does nothing.
    void setHistoricos() {}

    // ---- A closed invoice as an account record ----
    // An empty `mesa` is looked up (the table of the invoice's first sale line) and written back; an
    // empty `fecha` matches the number on every closed day. An unknown invoice gives the empty
    // record with waiter "NN".
    DatosCuenta getCuenta(qint64 idFactura, QString& mesa, const QString& fecha);
    // The invoice's discount (absolute); a database error is told to the user and counts 0.
    double getDescuentoFactura(qint64 idFactura, const QString& mesa, const QString& fecha);
    // Minutes from the first sale line to the last payment row; across midnight adds a day.
    int getPermanenciaFactura(qint64 idFactura, const QString& mesa, const QString& fecha);

    // ---- Closed-invoice queries ----
    // One row per invoice, table, date, payment kind, customer and referrer of the range, lines of
    // value 0 or with a base that is no number left out; money columns as currency text. Both dates
    // come back in stored form, an empty last date meaning the first.
    Recordset FacturasDia(QString& fechaInicial, QString& fechaFinal);
    // Sales of the range charged to a member of staff: IDFACTURA, NOMBRE, ACCESO.
    Recordset ListaFacturasCredito(QString& fechaInicial, QString& fechaFinal);
    // The latest date the number was used on; 1 January 2000 when never (or for 0).
    QDate getFechaCuenta(qint64 idFactura);
    qint64 IdCLienteFactura(qint64 idFactura);
    // Marks the sale lines of the number, on every date, as reprinted (Detalle "Imprimir").
    void MarcarFactura(const QString& idFactura);
    // Gives every row of the invoice on that date the customer; the number of rows changed.
    int setClienteFactura(qint64 idTercero, qint64 idFactura, const QString& fecha);
    // Sale lines and payment rows of the number, every column; a database error is told to the user
    // and gives a closed recordset.
    Recordset ConsultarFactura(qint64 idFactura);
    // The waiter of the invoice's first row of any kind; "NN" when none.
    QString MeseroFactura(qint64 idFactura);
    DatosFacturaCompra getFacturaCompra(const QString& idFactura, qint64 idTercero);

    // ---- Sales of closed days (the roll reports' readers), from `desde` to `hasta` inclusive ----
    // One row per invoice and table: IDFACTURA, TOTAL (a number), under the common regime BASE and
    // IMPUESTO, and MESA (the sales class). Common regime: every sale line worth something; other
    // regimes: the settled sale lines, TOTAL as a positive amount. Rows of invoice 0, or of a number
    // that is no number, are not invoices and are left out. By number, or by class then number.
    Recordset RelacionFaturas(const QDate& desde, const QDate& hasta, bool agruparPorClase);
    // One row per discount row: IDFACTURA, DESCUENTO (as stored), by number.
    Recordset RelacionFaturasDescuentos(const QDate& desde, const QDate& hasta);
    // The day's units and value per product name (both positive), by name; the sales discounts
    // come as one more product "Descuentos en Ventas". Empty when the day sold nothing.
    QList<LineaComanda> ventasProductoDia(const QDate& dia);
    // The gross sales of the range, positive. A database error is told to the user and counts 0.
    double totalVentasFecha(const QDate& desde, const QDate& hasta);

private:
    QString getMesaFactura(qint64 idFactura, const QString& fecha);
    QList<LineaComanda> getProductosFactura(qint64 idFactura, const QString& mesa, const QString& fecha);
    QList<ImpuestoCuenta> getImpuestosFactura(qint64 idFactura, const QString& mesa);
    double getPagoFactura(qint64 idFactura, const QString& mesa);
    QList<PagoCuenta> getPagosFactura(qint64 idFactura, const QString& mesa, const QString& fecha);
    double getCambioFactura(qint64 idFactura);
    int getPersonasFactura(qint64 idFactura, const QString& fecha);
    QString getMeseroFactura(qint64 idFactura, const QString& fecha);
    QString getHoraFactura(qint64 idFactura, const QString& fecha);
    double getEfectivoFactura(qint64 idFactura, const QString& fecha);
    qint64 getClienteFactura(qint64 idFactura, const QString& fecha);
};
