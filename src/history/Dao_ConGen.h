#pragma once

#include "foundation/db/Recordset.h"
#include "orders/DatosCuenta.h"
#include "parties/DatosTercero.h"
#include "purchases/LineaCyG.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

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
    // The forms taking date texts write the dates back in stored form, an empty last date meaning the
    // first; they answer as the forms taking dates.
    //
    // One row per invoice and table: IDFACTURA, TOTAL (a number), under the common regime BASE and
    // IMPUESTO, and MESA (the sales class). Common regime: every sale line worth something; other
    // regimes: the settled sale lines, TOTAL as a positive amount. Rows of invoice 0, or of a number
    // that is no number, are not invoices and are left out. By number, or by class then number.
    Recordset RelacionFaturas(const QDate& desde, const QDate& hasta, bool agruparPorClase);
    Recordset RelacionFaturas(QString& fechaInicial, QString& fechaFinal, bool agruparPorClase);
    // One row per discount row: IDFACTURA, DESCUENTO (as stored), by number.
    Recordset RelacionFaturasDescuentos(const QDate& desde, const QDate& hasta);
    Recordset RelacionFaturasDescuentos(QString& fechaInicial, QString& fechaFinal);
    // One day's invoices with their sales discounts counted in: IDFACTURA, BASE, IMPUESTO, TOTAL
    // (numbers), by number.
    Recordset RelacionFacturas(QString& fecha);
    // The day's units and value per product name (both positive), by name; the sales discounts
    // come as one more product "Descuentos en Ventas". Empty when the day sold nothing.
    QList<LineaComanda> ventasProductoDia(const QDate& dia);
    QList<LineaComanda> ventasProductoDia(QString& fecha);
    // Settled sales per tax rate (rates of one character left out): base of whole pesos, tax, and
    // their sum; the count stays 0. One day when the last date is empty or the same; a business
    // line, else a category, keeps only that product's lines. One empty entry when none.
    QList<ImpuestoCuenta> getImpuestosVentas(const QString& fechaInicial, const QString& fechaFinal,
                                             const QString& negocio, const QString& categoria);
    // Every row of the number on any date, by table: quantity, value, name, table, kind and time;
    // index 0 empty.
    QList<LineaComanda> getLineasFactura(qint64 idFactura);
    // Table and time of the number's last row under that table; empty when none.
    LineaComanda getMesaHoraFactura(qint64 idFactura, const QString& idMesa);
    // The party a delivery invoice was charged to ("P" and its id in Detalle2 of the sale lines);
    // the empty record when none or when the id does not read.
    DatosTercero getTerceroDomicilio(qint64 idFactura);
    // The gross sales of the range, positive. A database error is told to the user and counts 0.
    double totalVentasFecha(const QDate& desde, const QDate& hasta);
    double totalVentasFecha(const QString& desde, const QString& hasta);
    // The money of the range's settled invoices: their first and last number, how many, what they
    // received for sales, and everything received (sales, tips, delivery fees) by payment medium,
    // by medium. Database errors reach the caller.
    struct ResumenCaja {
        qint64 primeraFactura = 0;
        qint64 ultimaFactura = 0;
        int facturas = 0;
        double ventas = 0;
        QList<QPair<QString, double>> medios;
    };
    ResumenCaja resumenCaja(const QDate& desde, const QDate& hasta);

    // ---- Purchases of closed days ----
    // Cost per unit of measure of the item's newest purchase: value over quantity times the measure
    // of its INVENTAR row; rows of quantity or measure 0 skipped, 0 when never bought. A database
    // error is told to the user and counts 0.
    double CostoInsumo(const QString& nombre);
    // The lines of a supplier's credit invoice, closed days first, then the open day's (any party
    // there): FECHA, CNT, PRODUCTO, CUENTA (money text), RESPONSABLE; when there are lines, a blank
    // row and a row "TOTAL CUENTA" with the caller's total follow, ready for a report grid.
    Recordset CuentaProveedor(const QString& documento, qint64 idTercero, qint64 total);
    // The item's purchases and transfers of the open day, then its 30 newest of closed days, newest
    // first: Fecha, CANTIDAD, PRECIO and "Valor Unitario" (net of tax, money text).
    Recordset HistoricoCompras(const QString& nombre, const QString& fechaNoUsada = QString());
    // Purchases of one item code by every supplier: DETALLE, Precio, UNITARIO (money texts),
    // idFactura, Fecha; by document and supplier. The dates come back in stored form.
    Recordset getInsumoProveedorRs(const QString& codigo, QString& fechaInicial, QString& fechaFinal);
    // Every row carrying the supplier, of any concept: NOMBREPRODUCTO, Precio, UNITARIO, idFactura,
    // Fecha; by document. The dates come back in stored form.
    Recordset getProveedorInsumoRs(qint64 idTercero, QString& fechaInicial, QString& fechaFinal);

    // ---- Exports for accounting ----
    // Sale and remission lines of the range with payment medium, entity, patient and seller; a
    // database error is told to the user and gives a closed recordset.
    Recordset getVentasParaExportacionRs(const QDate& desde, const QDate& hasta);
    // The voucher rows of the range for an outside accounting package, twenty fixed columns, one
    // debit or credit per sale line, payment, outflow and remission, by document number. The dates
    // are texts as the screens show them (dd/MM/yyyy) or in stored form.
    Recordset getDatosComprobantes(const QString& fechaInicial, const QString& fechaFinal);

    // ---- Staff and service statistics ----
    // Sales per waiter and day of a month: MESERO, TOTAL and one column per day with sales ("01"..),
    // money texts. A database error is told to the user and gives a closed recordset.
    Recordset VentasMeseroMes(int mes, int anio);
    // Units sold per product and waiter: NOMBREPRODUCTO, TOTAL and one column per waiter; an empty
    // business line takes every line.
    Recordset ventasProductoMesero(const QDate& desde, const QDate& hasta, const QString& negocio);
    // Money received on the day per cashier and row kind: nombreProducto, mesero and one column per
    // payment medium.
    Recordset getVentaCajeroRs(const QString& fecha);
    // Each waiter's share of the tips of the range, by the waiter's part of each invoice's sales
    // (equal parts when the invoice's sales add up to 0): name and value, by name; one empty entry
    // when there are no tips.
    QList<LineaComanda> getPropinasMeseroRs(const QDate& desde, const QDate& hasta);
    // Service minutes (DAO_Comandas::kMinutosServicio) per product of the dispatched lines: NOMBREPRODUCTO, 'TIEMPO MAXIMO',
    // 'TIEMPO MINIMO', PROMEDIO, DATOS. The dates come back in stored form.
    Recordset getTiemposServicioRs(QString& fechaInicial, QString& fechaFinal);
    // The waiter's sales of the current month number, in every year, after the 15th when today is
    // past it, else after today. A database error is told to the user and counts 0.
    double totalVentas(const QString& mesero);
    // Totals the history does not keep: they answer an empty value.
    QVariant TotalVentasEfectivo() { return {}; }
    QVariant TotalVentasTarjeta() { return {}; }
    QVariant TotalCreditoCliente() { return {}; }
    QVariant TotalCreditoEmpleados() { return {}; }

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
    // The greatest party id of the invoice's rows in `columna` (Tercero: the customer; Usuario: the
    // delivery's party); 0 when none reads as one.
    qint64 getTerceroFactura(qint64 idFactura, const QString& fecha, const QString& columna);
};
