/*
 * Lists the order table with a subtotal per product and per concept in one pass over the sorted
 * rows. Two pairs of running sums follow the open product and the open concept, and a change of
 * either name writes the lines of what has just ended.
 */
#include "cash_counts/DAO_Totales.h"

#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/clsConnAdmin.h"

namespace
{

QString monto(double v)
{
    return v == 0 ? QString() : NumeroTexto::escribir(v, 0);
}

} // namespace

QList<QStringList> DAO_Totales::Totales(QString& fecha)
{
    fecha = Utilidades::FechaSql(fecha);
    QList<QStringList> lineas;
    Recordset rs =
        ConexionBD->Query(QStringLiteral("SELECT Concepto, NombreProducto, Cantidad, Valor FROM Comandas "
                                         "ORDER BY Concepto DESC, NombreProducto DESC"));
    if (rs.Eof())
        return lineas;
    QString concepto = rs.texto(QStringLiteral("Concepto"));
    QString producto = rs.texto(QStringLiteral("NombreProducto"));
    double cantidadConcepto = 0, valorConcepto = 0, cantidadProducto = 0, valorProducto = 0;
    // Both lambdas read the running variables by reference, so they must run before those take the
    // new row's values.
    auto lineaProducto = [&] {
        lineas << QStringList{producto, NumeroTexto::escribirSimple(cantidadProducto), monto(valorProducto),
                              concepto};
    };
    auto lineaConcepto = [&] {
        lineas << QStringList{QStringLiteral("Totales ") + concepto,
                              NumeroTexto::escribirSimple(cantidadConcepto), monto(valorConcepto), concepto};
    };
    // With Pan 2 for 4000, Pan 1 for 2000 and Cafe 1 for 1500 under Ventas, the lines are Pan 3
    // and 6000, Cafe 1 and 1500, then Totales Ventas 4 and 7500.
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString c = rs.texto(QStringLiteral("Concepto"));
        const QString p = rs.texto(QStringLiteral("NombreProducto"));
        const double q = rs.numero(QStringLiteral("Cantidad"));
        const double v = rs.numero(QStringLiteral("Valor"));
        const bool corta = c == QLatin1String("*");
        if (c != concepto) {
            if (!corta)
                lineaProducto();
            producto = p;
            cantidadProducto = q;
            valorProducto = v;
            if (!corta)
                lineaConcepto();
            concepto = c;
            cantidadConcepto = q;
            valorConcepto = v;
            // This row has already started the new sums; going on would add it twice.
            continue;
        }
        cantidadConcepto += q;
        valorConcepto += v;
        if (p != producto) {
            if (!corta)
                lineaProducto();
            producto = p;
            cantidadProducto = q;
            valorProducto = v;
        } else {
            cantidadProducto += q;
            valorProducto += v;
        }
    }
    // The product and concept still open when the rows run out are listed too.
    if (concepto != QLatin1String("*")) {
        lineaProducto();
        lineaConcepto();
    }
    return lineas;
}
