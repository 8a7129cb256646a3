/*
 * Derives receivable accounts from the payment media in MediosPago, for one medium by name or as
 * WHEN clauses for a query. Both routes let `cuentaDe` decide from the medium's Usuario list.
 */
#include "parties/cuentas/CarteraVentas.h"

#include "settings/VariablesGlobales.h"

namespace CarteraVentas
{

namespace
{

// Only the first entry counts: "CLIENTE,MESERO" gives the customers' account, "MESERO,CLIENTE" the
// staff one. A blank list gives an empty account.
QString cuentaDe(const MedioPago& m)
{
    const QString usuario = m.Usuario.trimmed();
    if (usuario.isEmpty())
        return {};
    return usuario.split(QLatin1Char(',')).value(0).trimmed() == QLatin1String("CLIENTE") ? kCuentaClientes
                                                                                         : kCuentaEmpleados;
}

// Doubles single quotes, so a name containing one stays inside its SQL literal.
QString literal(QString texto)
{
    return QLatin1Char('\'') + texto.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

} // namespace

QString cuentaMedio(const QString& medio)
{
    for (const MedioPago& m : MediosPago)
        if (m.Descripcion == medio)
            return cuentaDe(m);
    return {};
}

QString cuandoSql(const QString& campo)
{
    QString sql;
    for (const MedioPago& m : MediosPago)
        if (const QString cuenta = cuentaDe(m); !cuenta.isEmpty() && !m.Descripcion.isEmpty())
            sql += QStringLiteral(" WHEN %1 = %2 THEN %3").arg(campo, literal(m.Descripcion), literal(cuenta));
    return sql;
}

} // namespace CarteraVentas
