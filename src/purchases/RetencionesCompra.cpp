/*
 * Recognises withholding rows by product name and picks their account, once for values in memory
 * and once as SQL text. The two forms must change together, or queries and screens would disagree.
 */
#include "purchases/RetencionesCompra.h"

namespace RetencionesCompra
{

bool esRetencion(const QString& nombreProducto)
{
    return nombreProducto.trimmed().compare(kFuente, Qt::CaseInsensitive) == 0 || esIca(nombreProducto);
}

bool esIca(const QString& nombreProducto)
{
    return nombreProducto.trimmed().compare(kIca, Qt::CaseInsensitive) == 0;
}

QString cuenta(const QString& nombreProducto, const QString& cuentaGuardada)
{
    if (esIca(nombreProducto))
        return kCuentaIca;
    // Only a stored account of nine characters is kept: " 236540001 " gives "236540001", while
    // "2365" falls back to 236540003.
    return cuentaGuardada.trimmed().size() == 9 ? cuentaGuardada.trimmed() : kCuentaFuenteOtras;
}

QString condicionSql(const QString& alias)
{
    return QStringLiteral("UPPER(TRIM(COALESCE(%1.NombreProducto, ''))) IN ('%2', '%3')")
        .arg(alias, kFuente.toUpper(), kIca.toUpper());
}

QString cuentaSql(const QString& alias)
{
    // The ICA test comes first so that a stored account cannot override its own. COALESCE turns a
    // NULL name or account into an empty text, which matches neither test.
    return QStringLiteral("CASE WHEN UPPER(TRIM(COALESCE(%1.NombreProducto, ''))) = '%2' THEN '%3' "
                          "WHEN LENGTH(TRIM(COALESCE(%1.CodigoC, ''))) = 9 THEN TRIM(%1.CodigoC) ELSE '%4' END")
        .arg(alias, kIca.toUpper(), kCuentaIca, kCuentaFuenteOtras);
}

} // namespace RetencionesCompra
