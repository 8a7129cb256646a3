#include "inventory/VecinosInventario.h"

#include "foundation/base/Reloj.h"
#include "foundation/db/clsConnAdmin.h"
#include "inventory/BaseInventario.h"

using namespace BaseInventario;

namespace VecinosInventario
{

namespace
{

// The date condition on the sales history shared by the two period sums.
QString condicionPeriodo(const QString& desde, const QString& hasta, QVariantList& valores)
{
    const QString d = fechaIso(desde);
    const QString h = fechaIso(hasta);
    if (d.isEmpty()) {
        if (h.isEmpty())
            return QStringLiteral("1 = 1");
        valores << h;
        return QStringLiteral("Fecha <= ?");
    }
    if (d == h) {
        valores << d;
        return QStringLiteral("Fecha = ?");
    }
    valores << d << h;
    return QStringLiteral("Fecha > ? AND Fecha <= ?");
}

} // namespace

ConteoVenta rventRegistroInventario(const QString& nombre, const QString& fecha)
{
    QString sql = QStringLiteral("SELECT NombreProducto, Cantidad, Fecha FROM Rvent WHERE "
                                 "Concepto = 'Registro Inventario' AND UPPER(NombreProducto) = UPPER(?)");
    QVariantList valores{texto(nombre)};
    const QString hasta = fechaIso(fecha);
    if (!hasta.isEmpty()) {
        sql += QStringLiteral(" AND Fecha <= ?");
        valores << hasta;
    }
    sql += QStringLiteral(" ORDER BY Fecha DESC, id DESC LIMIT 1");
    Recordset rs = bd().Query(sql, valores);
    ConteoVenta c;
    c.nombre = nombre;
    if (rs.Eof()) {
        c.fecha = QDate(Reloj::hoy().year(), 1, 1).toString(QStringLiteral("yyyy-MM-dd"));
        return c;
    }
    c.nombre = rs.texto(QStringLiteral("NombreProducto"));
    c.cantidad = numeroO(rs.Fields(QStringLiteral("Cantidad")));
    c.fecha = fechaIso(rs.Fields(QStringLiteral("Fecha")));
    return c;
}

double rventCantidadVendida(const QString& nombre, const QString& desde, const QString& hasta)
{
    QVariantList valores{texto(nombre)};
    const QString sql =
        QStringLiteral("SELECT SUM(Cantidad) FROM Rvent WHERE UPPER(NombreProducto) = UPPER(?) AND "
                       "(Concepto = 'Ventas' OR Concepto = 'Inventario Cortesia') AND ") +
        condicionPeriodo(desde, hasta, valores);
    return numeroO(bd().Query(sql, valores).Fields(0));
}

double rventCantidadComprada(const QString& nombre, const QString& desde, const QString& hasta)
{
    QVariantList valores{texto(nombre)};
    const QString sql =
        QStringLiteral("SELECT SUM(Cantidad) FROM Rvent WHERE UPPER(NombreProducto) = UPPER(?) AND "
                       "Concepto = 'Compras y Gastos' AND Cantidad <> 0 AND ") +
        condicionPeriodo(desde, hasta, valores);
    return numeroO(bd().Query(sql, valores).Fields(0));
}

} // namespace VecinosInventario
