#include "statistics/RelacionFacturasModelo.h"

#include "foundation/base/Utilidades.h"
#include "foundation/db/FuncionesAccess.h"
#include "foundation/db/clsConnAdmin.h"

#include <QDate>

namespace
{

constexpr double kFactorIva = 1.08;

QString total(double v)
{
    return FuncionesAccess::format(v, QStringLiteral("###,###,###")).toString();
}

QString monto(double v)
{
    const QString t = Utilidades::FormatoMoneda(v);
    return t.isEmpty() ? QStringLiteral("0") : t;
}

} // namespace

QStringList RelacionFacturasModelo::titulos()
{
    return {QStringLiteral("Fecha"),     QStringLiteral("Mesa"),  QStringLiteral("Base"),
            QStringLiteral("Iva"),       QStringLiteral("Total"), QStringLiteral("Especie"),
            QStringLiteral("No Factura")};
}

void RelacionFacturasModelo::consultar(int mes, int ano)
{
    m_lineas.clear();
    m_tarjeta = Totales();
    m_otros = Totales();
    if (mes < 1 || mes > 12)
        return;
    const QDate inicio(ano, mes, 1);
    Recordset rs = ConexionBD->Query(
        QStringLiteral(
            "SELECT Fecha, idMesa, Valor, Especie, idFactura FROM CONGEN "
            "WHERE Fecha >= ? AND Fecha < ? AND SUBSTR(NombreProducto, 1, 21) = 'Valor recibido ventas' "
            "ORDER BY Fecha, IDCOMANDA"),
        {Utilidades::FechaSql(inicio), Utilidades::FechaSql(inicio.addMonths(1))});
    m_lineas.reserve(rs.RecordCount());
    for (const QVariantList& f : rs.filas()) {
        Linea l;
        l.fecha = Utilidades::LeerFecha(f[0]).toString(QStringLiteral("dd/MM/yyyy"));
        l.mesa = f[1].toString();
        // The money received is stored as a negative value.
        l.total = -f[2].toDouble();
        l.base = l.total / kFactorIva;
        l.iva = l.total - l.base;
        l.especie = f[3].toString();
        l.factura = f[4].toString();
        Totales& t = l.especie == QLatin1String("Tarjeta") ? m_tarjeta : m_otros;
        t.base += l.base;
        t.iva += l.iva;
        t.total += l.total;
        m_lineas.append(l);
    }
}

RelacionFacturasModelo::Totales RelacionFacturasModelo::mes() const
{
    return {m_tarjeta.base + m_otros.base, m_tarjeta.iva + m_otros.iva, m_tarjeta.total + m_otros.total};
}

QStringList RelacionFacturasModelo::textos(const Linea& l)
{
    return {l.fecha, l.mesa, monto(l.base), monto(l.iva), monto(l.total), l.especie, l.factura};
}

QList<QStringList> RelacionFacturasModelo::textosTotales() const
{
    auto linea = [](const QString& nombre, const QString& flecha, const Totales& t) {
        return QStringList{nombre, flecha, total(t.base), total(t.iva), total(t.total), QString(), QString()};
    };
    return {linea(QStringLiteral("Tarjeta"), QStringLiteral("---->"), m_tarjeta),
            linea(QStringLiteral("Efectivo"), QStringLiteral("--->"), m_otros),
            linea(QStringLiteral("Total"), QStringLiteral("---->"), mes())};
}

bool RelacionFacturasModelo::mostrarProgreso(int filasGrid, bool quedan)
{
    return quedan && filasGrid % 50 == 0;
}

QString RelacionFacturasModelo::textoProgreso(int lineas, int filasConsulta)
{
    return QStringLiteral("Espere!!\r\n") + Utilidades::FormatoCantidad(lineas) + QStringLiteral(" de ") +
           Utilidades::FormatoCantidad(filasConsulta);
}
