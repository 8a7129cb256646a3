#pragma once

#include "foundation/db/Recordset.h"
#include "parties/DatosTercero.h"
#include "parties/cuentas/RegistroCxPg.h"

#include <QList>
#include <QString>

#include <functional>

// The running-account ledger CXPG: one row per movement of a party's account. A payable ("Cuenta
// Por Pagar", a credit posting) is stored negative, a receivable ("Cuenta Por Cobrar", a debit
// posting) positive; a party's balance is the sum of Valor over its "Pendiente" rows. Settled rows
// are "Cancelado" and no longer count.
//
// A movement in cash or by card ("Efectivo", "Tarjeta") also moves the till: its cash-side row in the
// day's outflows COMANCYG carries the opposite sign (money in positive, money out negative).
// Settlement writes the settled balance itself there as a "Pago Proveedores" row. Both rows carry the
// party's number in Tercero, as a purchase's rows do: the books and the export know the party by it.
//
// Every write runs in one transaction together with the outbox copies of the rows it adds, changes
// or deletes (CXPG code 11, COMANCYG code 9, for the central server); a failure leaves nothing
// half-written. Values are bound as parameters. Dates given as text may be "yyyy-MM-dd",
// "yyyy/MM/dd" or "dd/MM/yyyy". Holds no state; database errors reach the caller unless a method
// says otherwise.
class DAO_CxPg
{
public:
    // ---- Postings ----
    // Arguments: party, supervisor's name, amount (its sign is ignored), concept, movement kind
    // ("ND", "NC", "Efectivo", "Tarjeta", "Consignacion"), document reference ("0" when empty), account
    // code (0 for none) and agreed payment date (stored only when it is a date and
    // FechaPagoCreditoVentas is on). True once stored.

    // A credit: minus the amount, "Cuenta Por Pagar"; the supervisor is the logged-in user.
    bool RegistrarCredito(int idTercero, const QString& supervisor, double valor, const QString& concepto,
                          const QString& tipo, const QString& documento, qint64 codigo,
                          const QString& fechaPago);
    // A debit: plus the amount, "Cuenta Por Cobrar"; the supervisor is the name given.
    bool RegistrarDebito(int idTercero, const QString& supervisor, double valor, const QString& concepto,
                         const QString& tipo, const QString& documento, qint64 codigo,
                         const QString& fechaPago);

    // A sale of invoice `factura` paid from a prepaid account (`cuentaPrePago` its concept, "02 -
    // 52111222"): a debit of the amount on the prepaid accounts' party 2, kind "ND", document the
    // invoice, so the account's statement lists "CONSUMO FACTURA N° " and the invoice and its balance
    // falls by the amount. The balance is read and charged in one transaction, with every other
    // station's spending of the same account waiting its turn. False, with nothing written, when the
    // balance does not cover the amount (the whole balance may be spent).
    bool ConsumirPrePago(const QString& cuentaPrePago, double valor, const QString& factura);

    // ---- Balances and statements ----

    // The sum of the party's pending rows (0 without any).
    double getSaldoTercero(int idTercero);
    // The balance of a prepaid account (party 2, concept tipo + " - " + cuenta), every state counted;
    // money available shows negative.
    double getSaldoPrePago(const QString& tipo, const QString& cuenta);
    // VAL (the amount with its sign reversed: deposits positive, a number), DETALLE ("CONSUMO FACTURA
    // N° " and the invoice, or "ABONO " and the movement kind) and FECHA (as stored) of every movement
    // of the prepaid account.
    Recordset getCuentaPrePago(const QString& tipo, const QString& cuenta);
    // One row per party with pending rows (IDEMPLEADO, NOMBRE, Documento, TOTAL as currency, the latest
    // "Fecha Pago", i = 0), by name, then the row TOTAL (i = 1) over the listed parties. Only customers,
    // else suppliers, else employees, else "other" parties, by the first flag set; all with none.
    Recordset ListaDeudas(bool clientes, bool proveedores, bool empleados, bool otros);
    // The receivables (balance above 0 as the amounts are shown) that carry a payment date: party,
    // name, balance, document and the latest payment date ("yyyy-MM-dd"). One empty record when none.
    QList<RegistroCxPg> ListaCartera();
    // idcomanda, idempleado, fecha, concepto, valor, Supervisor, Hora of the party's pending rows dated
    // on or before the date (all of them for an empty date), by date and posting order. On an error: a
    // warning "Error CxPg Cuenta tercero" and an empty result.
    Recordset CuentaTercero(int idTercero, const QString& fecha);
    // fecha, concepto, VALORES (currency), TIPO, fechapago of the party's settled rows, between the two
    // dates when both are given. Guarded like CuentaTercero.
    Recordset getCuentaCerradaTerceroRs(int idTercero, const QString& desde, const QString& hasta);
    // The same settled rows with the amount as a number: fecha, concepto, valor, TIPO, fechapago.
    Recordset PagosCerradosTercero(int idTercero);
    // IDTERCERO, NOMBRE, CUENTA ("$###,###,###", negative: owed) of each supplier with pending
    // purchases on credit.
    Recordset CuentasProveedores();
    // IDFACTURA, CUENTA, FECHA, SUPERVISOR of the party's pending rows.
    Recordset FacturasCuentasProveedores(int idTercero);
    // The sum of the supplier's pending rows of that invoice reference, as stored (owed: negative);
    // 0 when none.
    double saldoFacturaProveedor(const QString& documento, int idTercero);
    // ID, NOMBRE, DEUDA, "FACTURA N°", FECHA, CONCEPTO of the pending credit sales and courtesies dated
    // in the period, in posting order.
    Recordset getCreditos(const QString& desde, const QString& hasta);
    // precio, concepto: pending amounts of the party name up to the date, one row per concept.
    // On an error (an empty or wrong date too): a warning "Error CxPg lista totales", empty result.
    Recordset listaTotales(const QString& nombre, const QString& fecha);
    // fecha, cantidad, concepto, valor, ok of the party name's pending rows up to the date whose concept
    // contains the text (letter case aside), by date. Guarded with "Error CxPg lista filtro".
    Recordset listaFiltro(const QString& nombre, const QString& fecha, const QString& parteConcepto);
    // The sum of the "Efectivo" movements dated that day, in every state; 0 after a warning
    // "Error pago proveedores en CxPg" when the query fails.
    double totalCxPg(const QString& fecha);
    // The document reference of the first posting as a 16-bit number; 0 after a warning
    // "Error consecutivo" when there is none or it is not such a number.
    int consecutivo();
    // The agreed payment date ("dd/MM/yyyy") of the credit sale of that invoice posted on that date;
    // 01/01/3000 when none was agreed; empty when the invoice was not sold on credit.
    QString getFechaLimitePago(int factura, const QString& fecha);

    // ---- Settlement and removal ----

    // Settles the party's pending rows dated on or before the date (all of them for an empty date)
    // with the kind, writes the settled balance as one outflow row and prints its voucher. False when
    // nothing was pending.
    bool cerrarCuenta(int idTercero, const QString& especie, const QString& fecha);
    // The cash the till holds, read inside the settlement's transaction.
    using EfectivoEnCaja = std::function<double()>;
    // A cash settlement the till cannot cover: nothing was written.
    struct EfectivoInsuficiente {
        double pago = 0;
        double enCaja = 0;
    };
    // Settles the pending rows of one supplier invoice with one outflow row each, and prints the
    // receipt when ImprimirNotificacionesCxPg is on and something was settled. False after an error
    // message "Error N (...) in procedure cerrarCuentaProveedor of Módulo de clase DAO_CxPg"; then
    // nothing is settled. In "Efectivo" with `enCaja` given, a payment above the cash it reads throws
    // EfectivoInsuficiente and nothing is settled: the till is never left below nothing.
    bool cerrarCuentaProveedor(const QString& documento, const QString& especie, const DatosTercero& tercero,
                               const EfectivoEnCaja& enCaja = {});
    // Settles one pending row with its outflow row. A row that is not there or no longer pending is
    // refused with a DatabaseError and nothing is written, so a row is never paid twice.
    void setCerrarRegistro(int idComanda, const QString& especie);
    // True while the row is there and still "Pendiente".
    bool estaPendiente(int idComanda);
    // Removes the credit-sale rows of a reversed invoice (every state), queueing their deletion;
    // courtesy rows and earlier outflow rows stay.
    void EliminarVenta(int factura, int idTercero);
    // Removes the credit-purchase rows ("Compras y Gastos") of a supplier invoice entered again.
    void EliminarCompra(const QString& documento, int idTercero);
    // True when the supplier's credit purchase ("Compras y Gastos") with that invoice reference has
    // been settled; another supplier's invoice of the same number does not count.
    bool ExisteFacturaProveedor(const QString& documento, int idTercero);
    // Especie, Valor, Fecha, FechaPago and Nombre of the settled credit purchase of the party and
    // reference; an empty record when there is none.
    RegistroCxPg getPagoCompra(int idTercero, const QString& documento);
    // The same for the settled credit sale or courtesy of an invoice.
    RegistroCxPg getPagoVentaCredito(int factura);

private:
    bool registrar(bool credito, int idTercero, const QString& supervisor, double valor,
                   const QString& concepto, const QString& tipo, const QString& documento, qint64 codigo,
                   const QString& fechaPago);
    int registrarPago(double valor, qint64 idTercero, const QString& mesero, const QString& especie,
                      const QVariant& idFactura);
    void eliminar(const QString& condicion, const QVariantList& valores);
};
