/*
 * Runs the queries behind two consultation dialogs, each in two steps: an elegir method keeps the
 * party or item of a search row, and a query method then uses whatever was kept last, with the
 * range of days as ISO text. Without a kept subject the query skips the database and returns an
 * open, empty Recordset with named columns. In ComprasProveedorModelo the item and the supplier
 * are independent, so choosing one leaves the other in place.
 */
#include "parties/panel/ConsultasCuentasModelo.h"

#include "history/Dao_ConGen.h"
#include "inventory/DAO_Inventar.h"
#include "parties/DAO_Terceros.h"
#include "parties/cuentas/DAO_CxPg.h"

namespace
{

// A result with the reader's columns and no row: what a query without its subject lists.
Recordset sinFilas(const QStringList& columnas)
{
    Recordset r;
    r.abrir(columnas);
    return r;
}

QString iso(const QDate& dia)
{
    // Gives year-month-day text; an invalid QDate yields an empty string.
    return dia.toString(Qt::ISODate);
}

} // namespace

QString HistoricoCxPgModelo::elegir(const QStringList& valores)
{
    // value() answers an empty string for a missing cell and toInt() gives 0 for text that is no
    // number, so a short row leaves no party and consultar lists nothing.
    m_idTercero = valores.value(0).toInt();
    return valores.value(2);
}

Recordset HistoricoCxPgModelo::consultar(const QDate& desde, const QDate& hasta) const
{
    if (m_idTercero <= 0)
        return sinFilas({QStringLiteral("fecha"), QStringLiteral("concepto"), QStringLiteral("VALORES"),
                         QStringLiteral("TIPO"), QStringLiteral("fechapago")});
    return DAO_CxPg().getCuentaCerradaTerceroRs(m_idTercero, iso(desde), iso(hasta));
}

QString HistoricoCxPgModelo::nombreArchivo(const QString& textoNombre)
{
    return QStringLiteral("Historico de cuentas ") + textoNombre;
}

QString ComprasProveedorModelo::elegirInsumo(const QStringList& valores)
{
    const QString codigo = valores.value(0);
    // Expense concepts come with code 0, which no ingredient has.
    m_insumo = codigo.isEmpty() || codigo == QLatin1String("0") ? RegistroInsumo()
                                                                : DAO_Inventar().getInsumo(codigo, false);
    // The name is returned for an expense concept too: the box can show it while porInsumo lists
    // no rows.
    return valores.value(1);
}

QString ComprasProveedorModelo::elegirProveedor(const QStringList& valores)
{
    m_proveedor = DAO_Terceros().getTercero(valores.value(0).toInt());
    return m_proveedor.nombre;
}

Recordset ComprasProveedorModelo::porInsumo(const QDate& desde, const QDate& hasta) const
{
    // Expense lines may carry no item code: an empty code would list them as if they were the item's.
    if (m_insumo.codigo.isEmpty())
        return sinFilas({QStringLiteral("DETALLE"), QStringLiteral("Precio"), QStringLiteral("UNITARIO"),
                         QStringLiteral("idFactura"), QStringLiteral("Fecha")});
    QString inicio = iso(desde);
    QString fin = iso(hasta);
    return Dao_ConGen().getInsumoProveedorRs(m_insumo.codigo, inicio, fin);
}

Recordset ComprasProveedorModelo::porProveedor(const QDate& desde, const QDate& hasta) const
{
    if (m_proveedor.idTercero <= 0)
        return sinFilas({QStringLiteral("NOMBREPRODUCTO"), QStringLiteral("Precio"),
                         QStringLiteral("UNITARIO"), QStringLiteral("idFactura"), QStringLiteral("Fecha")});
    QString inicio = iso(desde);
    QString fin = iso(hasta);
    return Dao_ConGen().getProveedorInsumoRs(m_proveedor.idTercero, inicio, fin);
}
