#pragma once

#include <QString>

// The withholdings of a supplier invoice: money withheld from the supplier and owed to the tax office.
// They are stored among the invoice's rows as lines named "RETENCION FUENTE" and "RETENCION ICA" whose
// value is minus the amount withheld, so that the invoice's rows add up to what the supplier is paid.
// Rows saved by earlier versions carry twice the amount, negative, in their tax field, and an ICA on
// the account of the withholding at source; they stay as stored, so every reader takes the amount
// from the value alone and the account from here.
namespace RetencionesCompra
{

inline const QString kFuente = QStringLiteral("Retencion Fuente");
inline const QString kIca = QStringLiteral("Retencion ICA");
// Industry and commerce tax withheld.
inline const QString kCuentaIca = QStringLiteral("236801001");
// Withholding at source on purchases at rates without an account of their own.
inline const QString kCuentaFuenteOtras = QStringLiteral("236540003");

bool esRetencion(const QString& nombreProducto);
bool esIca(const QString& nombreProducto);

// The account a withholding row is credited on: an ICA on its own account whatever was stored; a
// withholding at source on the account stored by the supplier's rate, or the one of other rates.
QString cuenta(const QString& nombreProducto, const QString& cuentaGuardada);

// The same two rules in SQL over the row alias `a` (a purchase row of COMANCYG or CONGEN).
QString condicionSql(const QString& alias);
QString cuentaSql(const QString& alias);

} // namespace RetencionesCompra
