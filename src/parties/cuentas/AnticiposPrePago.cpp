#include "parties/cuentas/AnticiposPrePago.h"

#include "foundation/db/Recordset.h"
#include "foundation/db/clsConnAdmin.h"

namespace AnticiposPrePago
{

QString condicionSql(const QString& alias)
{
    // The ledger writes the party's name, a blank and its number.
    const QString mesero = QStringLiteral("'% ") + QString::number(kTercero) + QLatin1Char('\'');
    return QStringLiteral("(%1.Concepto = 'Pago Proveedores' AND %1.NombreProducto IN ('Cuenta Por Pagar', "
                          "'Cuenta Por Cobrar') AND COALESCE(%1.Mesero, '') LIKE ")
               .arg(alias) +
           mesero + QLatin1Char(')');
}

QString Cuenta()
{
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT CodigoContable FROM XX0101 WHERE UPPER(TRIM(Concepto)) = UPPER(?) AND "
                       "LENGTH(TRIM(COALESCE(CodigoContable, ''))) > 0 ORDER BY Registro LIMIT 1"),
        {kConcepto});
    return rs.Eof() ? kCuentaPorDefecto : rs.texto(QStringLiteral("CodigoContable")).trimmed();
}

} // namespace AnticiposPrePago
