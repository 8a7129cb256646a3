#include "cash_counts/DAO_Rvent.h"

#include "foundation/base/Utilidades.h"
#include "foundation/db/Crosstab.h"
#include "foundation/db/FuncionesAccess.h"
#include "foundation/db/clsConnAdmin.h"

#include <QDate>
#include <QHash>

// The month crosstabs of the statistics. Each statement groups the rows by heading and column in the
// database; the crosstab is then turned in code, so that the column names are the same on both
// engines and in any locale.

namespace
{

const QStringList kMeses = {QStringLiteral("Ene"), QStringLiteral("Feb"), QStringLiteral("Mar"),
                            QStringLiteral("Abr"), QStringLiteral("May"), QStringLiteral("Jun"),
                            QStringLiteral("Jul"), QStringLiteral("Ago"), QStringLiteral("Sep"),
                            QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dic")};

const QString kCodigoMercancia = QStringLiteral("620501001");

// The stored dates of a month (mes 1..12) or of the whole year (mes 0 or less): from `desde`
// included to `hasta` excluded. A month above 12 gives an empty range.
void rango(int mes, int ano, QVariantList& valores)
{
    if (mes > 12) {
        valores << QString() << QString();
        return;
    }
    const QDate inicio(ano, mes > 0 ? mes : 1, 1);
    const QDate fin = mes > 0 ? inicio.addMonths(1) : inicio.addYears(1);
    valores << Utilidades::FechaSql(inicio) << Utilidades::FechaSql(fin);
}

// The grouped rows (heading fields, `columna`, `valor`) as a crosstab: the heading fields, "total"
// (the sum of the row) and one column per value of `columna`. `columnas` fixes them when given.
Recordset cruzar(const Recordset& agrupado, const QStringList& encabezados, bool comoTexto,
                 const QVariantList& columnas = {},
                 const std::function<QString(const QVariant&)>& nombreColumna = {})
{
    // The row total goes right after the headings, the same for every row of a heading.
    QHash<QString, double> totales;
    const int iValor = agrupado.indiceCampo(QStringLiteral("valor"));
    auto clave = [&](const QVariantList& f) {
        QString k;
        for (int i = 0; i < encabezados.size(); ++i)
            k += f[i].toString() + QChar(0x1f);
        return k;
    };
    for (const QVariantList& f : agrupado.filas())
        totales[clave(f)] += f[iValor].toDouble();

    QStringList campos = encabezados;
    campos << QStringLiteral("total") << QStringLiteral("columna") << QStringLiteral("valor");
    Recordset origen;
    origen.abrir(campos);
    auto figura = [comoTexto](double v) {
        return comoTexto ? FuncionesAccess::format(v, QStringLiteral("Standard")) : QVariant(v);
    };
    for (const QVariantList& f : agrupado.filas()) {
        QVariantList fila = f.mid(0, encabezados.size());
        fila << figura(totales.value(clave(f))) << f[agrupado.indiceCampo(QStringLiteral("columna"))]
             << figura(f[iValor].toDouble());
        origen.agregarFila(fila);
    }
    return Crosstab::pivotar(origen, encabezados + QStringList{QStringLiteral("total")},
                             QStringLiteral("columna"), QStringLiteral("valor"), columnas, nombreColumna);
}

// The pivot column: the day of the month ("01".."31"), or the month of the year (mes 0 or less).
QString columnaPeriodo(int mes)
{
    return mes <= 0 ? QStringLiteral("CAST(SUBSTR(Fecha, 6, 2) AS INTEGER)")
                    : QStringLiteral("SUBSTR(Fecha, 9, 2)");
}

// The grouped rows as the crosstab of their period: the days that have rows, or the twelve months.
Recordset cruzarPeriodo(const Recordset& agrupado, const QStringList& encabezados, bool comoTexto, int mes)
{
    if (mes > 0)
        return cruzar(agrupado, encabezados, comoTexto);
    QVariantList meses;
    for (int m = 1; m <= 12; ++m)
        meses << m;
    return cruzar(agrupado, encabezados, comoTexto, meses,
                  [](const QVariant& m) { return kMeses.value(m.toInt() - 1); });
}

// Which purchase and expense rows a crosstab keeps, and whether it tells them apart.
enum class Clase { Gastos, Compras, Ambos };

Recordset comprasGastos(Clase clase, bool valores, bool comoTexto, int ano, int mes, int filtro)
{
    const QString columna = columnaPeriodo(mes);
    const QString tipo =
        QStringLiteral("CASE WHEN CodigoC <> '%1' THEN 'Gasto' ELSE 'Compra' END").arg(kCodigoMercancia);
    QString condicion = QStringLiteral("Concepto = 'Compras y Gastos' AND Fecha >= ? AND Fecha < ?");
    QVariantList parametros;
    rango(mes, ano, parametros);
    if (clase == Clase::Gastos)
        condicion += QStringLiteral(" AND CodigoC <> ?");
    else if (clase == Clase::Compras)
        condicion += QStringLiteral(" AND CodigoC = ?");
    if (clase != Clase::Ambos)
        parametros << kCodigoMercancia;
    if (filtro > 0) {
        condicion += QStringLiteral(
            " AND EXISTS (SELECT 1 FROM INVENTAR I WHERE I.Nombre = Rvent.NombreProducto AND I.Filtro = ?)");
        parametros << filtro;
    }
    QStringList encabezados{QStringLiteral("NombreProducto")};
    QString seleccion = QStringLiteral("NombreProducto AS \"NombreProducto\"");
    if (clase == Clase::Ambos) {
        encabezados << QStringLiteral("Tipo");
        seleccion += QStringLiteral(", ") + tipo + QStringLiteral(" AS \"Tipo\"");
    }
    const QString figura = valores ? QStringLiteral("Valor") : QStringLiteral("Cantidad");
    const QString grupo =
        clase == Clase::Ambos ? QStringLiteral("NombreProducto, ") + tipo : QStringLiteral("NombreProducto");
    const Recordset agrupado = ConexionBD->Query(
        QStringLiteral("SELECT %1, %2 AS \"columna\", SUM(%3) AS \"valor\" FROM Rvent WHERE %4 "
                       "GROUP BY %5, %2 ORDER BY %5, %2")
            .arg(seleccion, columna, figura, condicion, grupo),
        parametros);
    return cruzarPeriodo(agrupado, encabezados, valores && comoTexto, mes);
}

Recordset ventasPorPeriodo(int mes, int ano, const QString& negocio, bool valores, bool comoTexto)
{
    QVariantList parametros;
    rango(mes, ano, parametros);
    QString condicion = QStringLiteral("Concepto = 'Ventas' AND Fecha >= ? AND Fecha < ?");
    if (!negocio.isEmpty()) {
        condicion += QStringLiteral(" AND EXISTS (SELECT 1 FROM PRODUCTOS P WHERE P.NombreProducto = "
                                    "Rvent.NombreProducto AND P.Negocio = ?)");
        parametros << negocio;
    }
    // A sale line keeps its units with the sign of a stock outflow: units sold are that figure turned.
    const Recordset agrupado = ConexionBD->Query(
        QStringLiteral("SELECT NombreProducto AS \"NombreProducto\", %3 AS \"columna\", "
                       "SUM(%1) AS \"valor\" FROM Rvent WHERE %2 GROUP BY NombreProducto, %3 "
                       "ORDER BY NombreProducto, %3")
            .arg(valores ? QStringLiteral("Valor") : QStringLiteral("-Cantidad"), condicion,
                 columnaPeriodo(mes)),
        parametros);
    return cruzarPeriodo(agrupado, {QStringLiteral("NombreProducto")}, valores && comoTexto, mes);
}

} // namespace

Recordset DAO_Rvent::UnidadesVendidasProductoMes(int mes, int ano, const QString& negocio)
{
    return ventasPorPeriodo(mes, ano, negocio, false, false);
}

Recordset DAO_Rvent::ValorVendidasProductoMes(int mes, int ano, const QString& negocio, bool enTexto)
{
    return ventasPorPeriodo(mes, ano, negocio, true, enTexto);
}

Recordset DAO_Rvent::UnidadesVendidasProductoDia(QString& fecha, const QString& negocio)
{
    fecha = Utilidades::FechaSql(fecha);
    QVariantList parametros{fecha};
    if (!negocio.isEmpty())
        parametros << negocio;
    // Only lines of products that still exist, each counted once however many share its name; units
    // sold are the order lines' outflow turned.
    const QString hora = QStringLiteral("SUBSTR(C.Hora, 1, 2) || ' Hrs'");
    const Recordset agrupado = ConexionBD->Query(
        QStringLiteral("SELECT C.NombreProducto AS \"NombreProducto\", %1 AS \"columna\", "
                       "SUM(-C.Cantidad) AS \"valor\" FROM CONGEN C "
                       "WHERE C.Concepto = 'Ventas' AND C.Fecha = ? AND EXISTS (SELECT 1 FROM PRODUCTOS P "
                       "WHERE P.NombreProducto = C.NombreProducto%2) "
                       "GROUP BY C.NombreProducto, %1 ORDER BY C.NombreProducto, %1")
            .arg(hora, negocio.isEmpty() ? QString() : QStringLiteral(" AND P.Negocio = ?")),
        parametros);
    return cruzar(agrupado, {QStringLiteral("NombreProducto")}, false);
}

Recordset DAO_Rvent::getUnidadesGastosMes(int ano, int mes, int filtro)
{
    return comprasGastos(Clase::Gastos, false, false, ano, mes, filtro);
}

Recordset DAO_Rvent::getValorGastosMes(int ano, int mes, int filtro, bool enTexto)
{
    return comprasGastos(Clase::Gastos, true, enTexto, ano, mes, filtro);
}

Recordset DAO_Rvent::getUnidadesCompradasMes(int ano, int mes, int filtro)
{
    return comprasGastos(Clase::Compras, false, false, ano, mes, filtro);
}

Recordset DAO_Rvent::getValorComprasMes(int ano, int mes, int filtro, bool enTexto)
{
    return comprasGastos(Clase::Compras, true, enTexto, ano, mes, filtro);
}

Recordset DAO_Rvent::getUnidadesComprasGastosMes(int ano, int mes, int filtro)
{
    return comprasGastos(Clase::Ambos, false, false, ano, mes, filtro);
}

Recordset DAO_Rvent::getValorCompraGastosMes(int ano, int mes, int filtro, bool enTexto)
{
    return comprasGastos(Clase::Ambos, true, enTexto, ano, mes, filtro);
}
