#pragma once

#include "foundation/db/Recordset.h"
#include "parties/DatosTercero.h"
#include "parties/cuentas/clsReserva.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// Table reservations (RESERVAS) with their deposits. A deposit is kept twice: its total and kind on
// the reservation, and each part (cash, card, bank transfer) as a payable of the reservation-deposit
// party 1 in the running-account ledger, with the reservation id as document reference. A deposit
// applied to its table's bill is one of the invoice's payments, the customer's advance spent: the
// settlement settles its postings by that invoice, and reversing the invoice undoes it.
//
// Every operation that writes runs in one transaction (the ledger postings, their outbox copies and
// the audit row included). Values are bound as parameters; a date argument given as text may be
// "yyyy-MM-dd", "yyyy/MM/dd" or "dd/MM/yyyy". Times are kept as "HH:mm:ss". Holds no state; database
// errors reach the caller.
class DAO_Reservas
{
public:
    // Reservations of the business date whose time is now or later, whatever their state.
    int getNumReservasHoy();
    // The distinct reserved days of the month as "yyyy/MM/dd", by date; one empty text when none.
    QStringList ListaResevas(int mes, int anio);
    // The day's reservations. Only pending: idcodigo, Nombre, Pago (the deposit as currency),
    // Detalles, Mesa, "Fecha Registro". All: idcodigo, Nombre, Telefono, hora, Personas, Pago,
    // Detalles, Mesa, Especie, Estado. By time.
    Recordset ConsultarDia(const QString& fecha, bool soloPendientes);
    // The reservations registered (not reserved) on that date, in id order, without deposit parts.
    QList<clsReserva> RegistroDia(const QString& fecha);
    // The highest reservation id plus one (1 for the first).
    int NuevoIdReserva();
    // 1 when the day has a pending reservation, else 0.
    int ContadorReservasDia(const QString& fecha);
    // The reservation with its deposit parts as posted (every state and day, whatever the total); an
    // empty record (idCodigo 0) when the id is not there.
    clsReserva getReserva(int idReserva);

    // Stores a new pending reservation for the party and posts each deposit part above zero (cash,
    // card, transfer, in that order). Returns its id.
    int RegistrarReserva(const DatosTercero& tercero, const QDate& fechaReserva, const QString& hora,
                         int personas, const QString& mesa, const QString& detalles, double efectivo,
                         double tarjeta, double consignacion);
    // Changes the reservation (pending again) and its deposit, logging the old values in the audit
    // log. With `agregar` the new parts are added to the deposit; without it the parts posted on the
    // business date are replaced (earlier days' postings stay). Throws DatabaseError for an id that is
    // not there, writing nothing.
    void ModificarReserva(int idReserva, const DatosTercero& tercero, const QDate& fechaReserva,
                          const QString& hora, int personas, const QString& mesa, const QString& detalles,
                          bool agregar, double efectivo, double tarjeta, double consignacion);

    // Marks the reservation fulfilled; with a deposit, settles its postings and applies the deposit to
    // the invoice (0 when closed without one) as a card outflow row. Throws DatabaseError for an id
    // that is not there, writing nothing.
    void Cumplir(int idReserva, int factura);
    // The reservation whose deposit a settlement of that table's account applies: a pending one of
    // the business date with a deposit whose table text names the table ("2", "Mesa 2", "2 y 3"),
    // the earliest hour first; an empty record (idCodigo 0) when there is none.
    clsReserva abonoParaMesa(const QString& mesa);
    // Inside the settlement's transaction: the reservation fulfilled with `aplicado` of its deposit
    // paying the invoice (its postings settled by it, no outflow row: the invoice's payment row is the
    // advance spent) and the rest of the deposit, if any, refunded in cash. Re-reads the
    // reservation first and throws DatabaseError, writing nothing, when it is no longer pending or its
    // deposit is not the `abono` the payment panel showed (another station applied, changed or
    // cancelled it), so that a deposit is applied once.
    void AplicarAbono(int idReserva, qint64 factura, double abono, double aplicado);
    // A reservation that was not kept, cancelled ("Anulada"): with `devolver` each deposit part is
    // refunded the way it was paid; without it the business keeps the deposit. The postings are
    // settled either way and the cancellation is logged with the cashier's choice. Throws
    // DatabaseError, writing nothing, when the reservation is no longer pending.
    void Anular(int idReserva, bool devolver);
    // Undoes the application of every reservation deposit applied to the invoice: removes the
    // outflow rows a database of before wrote for it, reopens the postings and the reservations, and takes back the cash refund of the
    // part the invoice did not use, so the whole deposit is owed again. Nothing when none was applied.
    void ReversarReserva(int factura);
    // Pending reservations registered before the business date, the latest registered first: the 15
    // latest, and those registered on the same day as the fifteenth.
    QList<clsReserva> SinCumplir();
    // "Las Reservas para hoy son :" and one line per reservation of the business date.
    QString getDetalleHoy();

    // The deposit's kind for its new parts: "Consignacion", "Tarjeta", "Efectivo" or "Mixto"; empty
    // when they do not sum above zero.
    static QString especieAbono(double efectivo, double tarjeta, double consignacion);

private:
    // Fulfils a reservation read as pending inside the caller's transaction.
    void cumplirLeida(int idReserva, qint64 factura, double aplicado);
    // The same when its deposit paid the invoice: its postings settled by the invoice.
    void aplicarLeida(int idReserva, qint64 factura);
    void postearAbono(int idReserva, const QDate& fechaReserva, double efectivo, double tarjeta,
                      double consignacion);
};
