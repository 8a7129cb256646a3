#pragma once

#include <QString>

// Where a purchase or expense row is posted, the same in every voucher: its own account when it has
// one (nine digits), merchandise purchases otherwise, and the VAT it paid on the account of its rate.
namespace CuentasCompra
{

inline const QString kMercancia = QStringLiteral("620501001");

inline QString gasto(const QString& cuentaGuardada)
{
    const QString c = cuentaGuardada.trimmed();
    return c.size() == 9 ? c : kMercancia;
}

inline QString ivaPagado(const QString& impuesto)
{
    if (impuesto == QLatin1String("Iva 16"))
        return QStringLiteral("240801005");
    if (impuesto == QLatin1String("Iva 10"))
        return QStringLiteral("240801010");
    return QStringLiteral("240801015");
}

} // namespace CuentasCompra
