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

// What paid a purchase: the drawer, the supplier's credit (the payable) or the bank.
inline QString pago(const QString& especie)
{
    const QString k = especie.trimmed();
    if (k.compare(QLatin1String("Efectivo"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("110505001");
    if (k.compare(QStringLiteral("Crédito"), Qt::CaseInsensitive) == 0 ||
        k.compare(QLatin1String("Credito"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("220101001");
    return QStringLiteral("111005001");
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
