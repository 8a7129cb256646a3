#pragma once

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
inline const QString kMedioConsumo = QStringLiteral("Cupo Credito");
// Advances received from customers, when the account map names none.
inline const QString kCuentaPorDefecto = QStringLiteral("280505001");

// True for the outflow row (alias `a`, of COMANCYG or CONGEN) of a prepaid deposit or refund.
QString condicionSql(const QString& alias);

// The advances account: the first account that the account map XX0101 gives the concept
// "Abono Pre-Pago" (any detail; letters compared without case), else 280505001.
QString Cuenta();

} // namespace AnticiposPrePago
