#include "purchases/DAO_Konta.h"

#include "foundation/db/clsConnAdmin.h"

Recordset DAO_Konta::CuentasArbolPuc(const QString& prefijo)
{
    // The prefix is bound and its LIKE wildcards escaped, so a typed "%" or "_" matches itself.
    QString patron = prefijo;
    patron.replace(QLatin1Char('!'), QLatin1String("!!"))
        .replace(QLatin1Char('%'), QLatin1String("!%"))
        .replace(QLatin1Char('_'), QLatin1String("!_"));
    return ConexionBD->Query(
        QStringLiteral("SELECT codigo, nombre FROM Puc WHERE CAST(codigo AS TEXT) LIKE ? "
                       "ESCAPE '!' ORDER BY CAST(codigo AS TEXT)"),
        {patron + QLatin1Char('%')});
}
