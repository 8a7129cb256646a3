#pragma once

#include <QString>
#include <QVariant>

struct EstadoCierre;

// The accounting voucher of the business day in `Konta`: the day close posts each summary line it
// has just added to its grid as one journal line (two for received tips), all under the day's
// voucher number. Runs inside the close's transaction and opens none; database errors reach the
// caller.
namespace ComprobanteDiario
{

// The tips counter-entry: tips (and delivery charges) received are owed to the staff.
inline constexpr const char* kPropinasPorPagar = "237095001";
// The sales, and the sales tax the invoices charged (common regime), owed to the tax office.
inline constexpr const char* kCuentaVentas = "414015001";
inline constexpr const char* kImpuestoVentasPorPagar = "240820";
// The name of the sales tax line.
QString nombreImpuestoVentas();

// Posts the last row of the close's grid. Nothing is posted when the row has no value or neither
// of its account columns (5 debit, 6 credit) holds a nine-character code; with both, the line is a
// credit on column 6. The amount is the row's value rounded as the grid shows it. The merchandise
// purchases total (debit 620501001) leaves out the purchases already posted on their own accounts;
// a negative amount is posted on the other side; a withholding is credited on its own account. The
// sales total ("Venta Diaria") credits the invoices' taxes of the day (`ImpuestoVentas`, common
// regime) to 240820 and the rest to the sales. A received-tips line, and a delivery charge received
// (a delivery account's tip), adds the opposite line on 237095001; a prepaid deposit ("Abono
// Pre-Pago") the opposite line on the customers' advances account.
void RegistrarLineaKonta(const EstadoCierre& estado);

// Appends one journal line of the day's voucher as given (the close's voucher number and business
// date, type "Diario"); a null `tercero` leaves the party unset.
void AgregarLinea(const EstadoCierre& estado, const QString& codigo, const QString& nombre, double debito,
                  double credito, const QString& concepto, const QVariant& tercero = QVariant());

} // namespace ComprobanteDiario
