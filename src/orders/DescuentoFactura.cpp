#include "orders/DescuentoFactura.h"

#include "foundation/base/Reparto.h"
#include "foundation/db/clsConnAdmin.h"

#include <cmath>

namespace DescuentoFactura
{

QList<Linea> aplicar(const QList<Linea>& lineas, double descuento)
{
    const int decimales = Reparto::decimalesDinero();
    double total = 0.0;
    QList<double> pesos;
    pesos.reserve(lineas.size());
    for (const Linea& l : lineas) {
        total += l.valor;
        pesos << l.valor;
    }
    if (!(descuento > 0.0) || lineas.isEmpty() || std::fabs(total) < 0.005)
        return lineas;
    const double objetivo = Reparto::redondear(total - descuento, decimales);
    const double factor = objetivo / total;
    // One rounding for the whole account, a line of negative value (a correction) among the others
    // too: each line rounded alone could leave the account a peso off.
    const QList<double> valores = Reparto::repartir(objetivo, pesos, decimales);
    QList<Linea> r;
    r.reserve(lineas.size());
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        Linea l;
        l.valor = valores[i];
        l.impuesto = lineas[i].impuesto != 0.0 ? Reparto::redondear(lineas[i].impuesto * factor, decimales) : 0.0;
        // A line's tax never exceeds its value.
        if (std::fabs(l.impuesto) > std::fabs(l.valor))
            l.impuesto = l.valor;
        r << l;
    }
    return r;
}

QHash<QString, double> porFactura(const QString& tabla, const QVariant& desde, const QVariant& hasta)
{
    const bool conFechas = desde.isValid() && hasta.isValid();
    QHash<QString, double> descuentos;
    for (Recordset rs = ConexionBD->Query(
             QStringLiteral("SELECT IdFactura, SUM(Valor) AS valor FROM %1 WHERE Concepto = 'Descuentos en Ventas' "
                            "AND NombreProducto = 'Descuentos en Ventas'%2 GROUP BY IdFactura")
                 .arg(tabla.compare(QStringLiteral("CONGEN"), Qt::CaseInsensitive) == 0 ? QStringLiteral("CONGEN")
                                                                                       : QStringLiteral("COMANCYG"),
                      conFechas ? QStringLiteral(" AND Fecha >= ? AND Fecha <= ?") : QString()),
             conFechas ? QVariantList{desde, hasta} : QVariantList{});
         !rs.Eof(); rs.MoveNext()) {
        // As the relation's discount section counts them: only a discount granted takes anything off.
        if (rs.numero(QStringLiteral("valor")) > 0.0)
            descuentos[QString::number(static_cast<qint64>(rs.numero(QStringLiteral("IdFactura"))))] =
                rs.numero(QStringLiteral("valor"));
    }
    return descuentos;
}

} // namespace DescuentoFactura
