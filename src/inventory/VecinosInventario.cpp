#include "inventory/VecinosInventario.h"

#include "foundation/Reloj.h"
#include "foundation/clsConnAdmin.h"
#include "inventory/BaseInventario.h"

using namespace BaseInventario;

namespace VecinosInventario
{

namespace
{

// Recipes nest products inside products; a loop in the data must not hang the expansion.
constexpr int kProfundidadMaxima = 8;

bool tieneRecetaFija(const QString& codigo)
{
    return !bd().Query(
                    QStringLiteral("SELECT 1 FROM RZS WHERE IdProducto = ? AND UPPER(tipo) = 'FIJO' LIMIT 1"),
                    {texto(codigo)})
                .Eof();
}

QString nombreInsumo(const QString& codigo)
{
    Recordset rs = bd().Query(QStringLiteral("SELECT nombre FROM INSUMOS WHERE codigo = ?"), {texto(codigo)});
    return rs.Eof() ? QString() : rs.texto(QStringLiteral("nombre"));
}

void expandir(const QString& codigo, double factor, int profundidad, QList<RegistroInsumo>& salida)
{
    Recordset rs = bd().Query(QStringLiteral("SELECT IdInsumo, insumo, cantidad FROM RZS "
                                             "WHERE IdProducto = ? AND UPPER(tipo) = 'FIJO'"),
                              {texto(codigo)});
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString sub = rs.texto(QStringLiteral("IdInsumo"));
        const double cantidad = factor * numeroO(rs.Fields(QStringLiteral("cantidad")));
        if (sub != codigo && profundidad < kProfundidadMaxima && tieneRecetaFija(sub)) {
            expandir(sub, cantidad, profundidad + 1, salida);
            continue;
        }
        RegistroInsumo r;
        r.codigo = sub;
        r.nombre = nombreInsumo(sub);
        if (r.nombre.isEmpty())
            r.nombre = rs.texto(QStringLiteral("insumo"));
        r.cantidad = cantidad;
        salida << r;
    }
}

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

void registrarCorreccion(const QString& nombre, const QString& accion, const QString& estado, double cantidad,
                         const QString& factura, const QString& mesa)
{
    bd().comando(
        QStringLiteral("INSERT INTO Correcciones (idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, "
                       "Estado, responsable, Concepto, idFactura) VALUES (?, ?, ?, 0, ?, ?, ?, ?, ?, ?)"),
        {texto(mesa), texto(nombre), cantidad, fechaNegocio(), hora(), texto(estado), usuario(),
         texto(accion), factura.toLongLong()});
}

void setRelacionInsumo(const QList<LineaReceta>& lineas)
{
    if (lineas.isEmpty())
        return;
    bd().comando(QStringLiteral("DELETE FROM RZS WHERE IdInsumo = ? AND tipo = 'RELACION'"),
                 {QString::number(lineas.first().IdInsumo)});
    for (const LineaReceta& l : lineas) {
        if (l.insumo.isEmpty())
            continue;
        bd().comando(
            QStringLiteral("INSERT INTO RZS (IdInsumo, IdProducto, producto, insumo, medida, cantidad, "
                           "tipo, Actualiza) VALUES (?, ?, ?, ?, ?, ?, 'RELACION', 'X')"),
            {QString::number(l.IdInsumo), QString::number(l.IdProducto), texto(l.producto), texto(l.insumo),
             texto(l.medida), l.cantidad});
        registrarCorreccion(l.insumo, QStringLiteral("Modificacion Receta ") + l.producto,
                            QStringLiteral("Rzs"), l.cantidad, QStringLiteral("0"), QStringLiteral("0"));
    }
}

QList<LineaReceta> getRecetaFija(const QString& codigoProducto)
{
    Recordset rs =
        bd().Query(QStringLiteral("SELECT R.IdProducto, R.IdInsumo, I.nombre, I.medida, R.cantidad, "
                                  "I.Costo, I.CostoEstimado FROM RZS R INNER JOIN INSUMOS I "
                                  "ON I.codigo = R.IdInsumo WHERE R.IdProducto = ? AND "
                                  "UPPER(R.tipo) = 'FIJO' ORDER BY I.nombre"),
                   {texto(codigoProducto)});
    QList<LineaReceta> lineas;
    for (; !rs.Eof(); rs.MoveNext()) {
        LineaReceta l;
        l.IdProducto = rs.texto(QStringLiteral("IdProducto")).toLongLong();
        l.IdInsumo = rs.texto(QStringLiteral("IdInsumo")).toLongLong();
        l.insumo = rs.texto(QStringLiteral("nombre"));
        l.medida = rs.texto(QStringLiteral("medida"));
        l.cantidad = numeroO(rs.Fields(QStringLiteral("cantidad")));
        l.costo = numeroO(rs.Fields(QStringLiteral("Costo")));
        l.costoEstimado = numeroO(rs.Fields(QStringLiteral("CostoEstimado")));
        lineas << l;
    }
    if (lineas.isEmpty())
        lineas << LineaReceta();
    return lineas;
}

QList<RegistroInsumo> getInsumosProducto(const QString& codigoProducto)
{
    QList<RegistroInsumo> salida;
    expandir(codigoProducto, 1.0, 0, salida);
    if (salida.isEmpty()) {
        RegistroInsumo r;
        r.nombre = nombreInsumo(codigoProducto);
        if (!r.nombre.isEmpty())
            r.codigo = codigoProducto;
        r.cantidad = 1.0;
        salida << r;
    }
    return salida;
}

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

double conGenCostoInsumo(const QString& nombre)
{
    Recordset rs =
        bd().Query(QStringLiteral("SELECT (Valor - COALESCE(ImpVr, 0)) / Cantidad AS costo FROM CONGEN "
                                  "WHERE UPPER(NombreProducto) = UPPER(?) AND "
                                  "Concepto = 'Compras y Gastos' AND Cantidad <> 0 "
                                  "ORDER BY Fecha DESC, IDCOMANDA DESC LIMIT 1"),
                   {texto(nombre)});
    return rs.Eof() ? 0.0 : numeroO(rs.Fields(0));
}

} // namespace VecinosInventario
