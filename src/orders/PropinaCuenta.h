#pragma once

#include <QString>

// The one tip rule the order screen's totals, the bill and the settlement share, so that what the
// screen asks for is what the bill shows and the invoice charges. A delivery account pays the
// delivery charge in the tip's place. A dining table pays a tip while the suggested tip is in use; a
// counter account only when, besides, "Cobrar propina en mostrador" is on. Any other account is
// charged no tip at all, not even one typed by the cashier.
namespace PropinaCuenta
{

// A delivery account: the delivery ids and the new delivery not yet numbered.
bool esDomicilio(const QString& mesa);
// A counter account: the counter ids and the new counter sale not yet numbered.
bool esMostrador(const QString& mesa);
// Whether the account carries a tip (or the delivery charge) at all.
bool aplica(const QString& mesa);
// Whether the cashier may type the account's tip (a delivery charge is a setting, not a tip).
bool editable(const QString& mesa);
// The tip charged: 0 where none applies; the delivery charge on a delivery account; otherwise
// `escrita` when it is 0 or more (typed by the cashier), or the service percent of `base` (the
// account's value before taxes, after any discount) rounded as billed amounts are.
double valor(const QString& mesa, double base, double escrita = -1.0);

} // namespace PropinaCuenta
