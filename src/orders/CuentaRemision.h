#pragma once

#include <QString>

// A remission (goods delivered on a delivery note) reaches the books with the day's sales: the sales
// total counts it, and its value is debited on this account, the one the accounting export has always
// posted remissions on, so that the day's voucher, the export and the vouchers from history agree.
namespace CuentaRemision
{

inline const QString kCuenta = QStringLiteral("220501001");

} // namespace CuentaRemision
