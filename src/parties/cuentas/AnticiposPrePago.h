#pragma once

#include "settings/ClasePago.h"

#include <QString>

// Prepaid deposits in the books: money a customer left in advance is owed to that customer until a
// sale spends it, so it is posted to the customers' advances account, never as a payment to a
// supplier. A deposit (or a refund) in cash or by card reaches the day's outflow rows (COMANCYG,
// then CONGEN) as a "Pago Proveedores" row of the running account of the prepaid pseudo party 2
// (its Mesero ends in the party's number); a sale paid from a prepaid balance is a payment received
// through the medium "Cupo Credito".
namespace AnticiposPrePago
{

// The pseudo party whose running account holds every prepaid account.
inline constexpr int kTercero = 2;
// What the day close and the export call the deposits, and the account map's concept for them.
inline const QString kConcepto = QStringLiteral("Abono Pre-Pago");
// The payment medium that spends a prepaid balance.
inline const QString kMedioConsumo = ClasePago::kMedioConsumo;
// Advances received from customers, when the account map names none.
inline const QString kCuentaPorDefecto = QStringLiteral("280505001");

// A reservation's deposit is an advance too. The reservations' pseudo party 1 keeps it in its running
// account like the prepaid ones ("Abono Reserva <date>", a refund "Devolucion Abono Reserva <date>").
// Applied to its table's bill, the deposit is one of the invoice's payments, medium `kMedioReserva`
// and kind `kEspecieAnticipo`: no money moved that day, so it is neither cash nor card, and it spends
// the advance, whose postings it settles (kind `kEspecieAplicado`, the invoice in their code).
// Databases of before kept it as a card payment with a card outflow "Pago Proveedores" taking it back
// out of the day's card takings; those rows are read as they were written.
inline constexpr int kTerceroReservas = 1;
inline const QString kConceptoReservas = QStringLiteral("Abono Reserva");
// The payment medium (method code) of a reservation's deposit applied to its bill.
inline constexpr int kMedioReserva = ClasePago::kMedioReserva;
// The kind of payment ("Especie") of what an advance paid: the sale was paid before the day it is billed.
inline const QString kEspecieAnticipo = ClasePago::kEspecieAnticipo;
// The kind a deposit posting takes when the deposit paid an invoice.
inline const QString kEspecieAplicado = QStringLiteral("Aplicado");
// A deposit kept on cancelling a reservation: it leaves the advances for income.
inline const QString kDetalleRetenido = QStringLiteral("Retenido");
// The account map's concept for that income, and the account when the map names none: the income
// the business already takes for forfeits ("Multa").
inline const QString kConceptoRetenido = QStringLiteral("Abono Reserva Retenido");
inline const QString kCuentaRetenidoPorDefecto = QStringLiteral("429505001");

// True for the outflow row (alias `a`, of COMANCYG or CONGEN) of a prepaid deposit or refund, or of
// a reservation's deposit, refund or application to its bill.
QString condicionSql(const QString& alias);

// True for the rows of `condicionSql` that belong to a reservation.
QString esReservaSql(const QString& alias);

// The income account of a kept reservation deposit.
QString CuentaRetenido();

// The advances account: the first account that the account map XX0101 gives the concept
// "Abono Pre-Pago" (any detail; letters compared without case), else 280505001.
QString Cuenta();

} // namespace AnticiposPrePago
