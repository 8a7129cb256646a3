/*
 * Recognises the outflow rows that belong to customers' advances and finds the accounts they are
 * posted to. The two condition functions only build SQL text for the caller's WHERE or CASE, with
 * `condicionSql` containing `esReservaSql`. The two account functions query the account map on
 * each call and fall back to a fixed account.
 */
#include "parties/cuentas/AnticiposPrePago.h"

#include "foundation/db/Recordset.h"
#include "foundation/db/clsConnAdmin.h"

namespace AnticiposPrePago
{

namespace
{

// The ledger writes the party's name, a blank and its number.
QString deTercero(const QString& alias, int tercero)
{
    // The blank before the number is what separates parties: "Name 2" ends in " 2" but "Name 12"
    // does not. COALESCE makes a missing name false instead of NULL.
    return QStringLiteral("COALESCE(%1.Mesero, '') LIKE '% %2'").arg(alias).arg(tercero);
}

QString cuentaDelMapa(const QString& concepto, const QString& porDefecto)
{
    // Entries with a blank account are passed over, and among several usable ones the lowest
    // Registro wins.
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT CodigoContable FROM XX0101 WHERE UPPER(TRIM(Concepto)) = UPPER(?) AND "
                       "LENGTH(TRIM(COALESCE(CodigoContable, ''))) > 0 ORDER BY Registro LIMIT 1"),
        {concepto});
    return rs.Eof() ? porDefecto : rs.texto(QStringLiteral("CodigoContable")).trimmed();
}

} // namespace

QString esReservaSql(const QString& alias)
{
    const QString a = alias;
    // The leading wildcard also lets in the refunds, whose text is "Devolucion Abono Reserva".
    const QString libro = QStringLiteral("%1.NombreProducto IN ('Cuenta Por Pagar', 'Cuenta Por Cobrar') AND "
                                         "COALESCE(%1.Detalle, '') LIKE '%Abono Reserva%'")
                              .arg(a);
    // The application carries the reservation's number, as its deposit postings do.
    const QString aplicacion =
        QStringLiteral("%1.NombreProducto = 'Pago Proveedores' AND EXISTS (SELECT 1 FROM CXPG G WHERE "
                       "G.IdEmpleado = %2 AND G.IdFactura = %1.IdFactura AND G.Concepto LIKE 'Abono Reserva%')")
            .arg(a)
            .arg(kTerceroReservas);
    // The alias must not be `G`, which the subquery uses for CXPG.
    return QStringLiteral("(%1.Concepto = 'Pago Proveedores' AND %2 AND ((%3) OR (%4)))")
        .arg(a, deTercero(a, kTerceroReservas), libro, aplicacion);
}

QString condicionSql(const QString& alias)
{
    // Unlike a reservation, a prepaid row needs no particular Detalle: the party's number is
    // enough.
    const QString prepago =
        QStringLiteral("(%1.Concepto = 'Pago Proveedores' AND %1.NombreProducto IN ('Cuenta Por Pagar', "
                       "'Cuenta Por Cobrar') AND %2)")
            .arg(alias, deTercero(alias, kTercero));
    return QStringLiteral("(") + prepago + QStringLiteral(" OR ") + esReservaSql(alias) + QLatin1Char(')');
}

QString Cuenta()
{
    return cuentaDelMapa(kConcepto, kCuentaPorDefecto);
}

QString CuentaRetenido()
{
    return cuentaDelMapa(kConceptoRetenido, kCuentaRetenidoPorDefecto);
}

} // namespace AnticiposPrePago
