/*
 * Turns sales history rows into summary tables by grouping and summing them in SQL, so that what
 * the methods here do in memory is limited to preparing the bounds and pivoting the courtesies.
 * The two cost tables share one query and differ in the view they read. Reports over a free period
 * take two dates, both included, and refuse unreadable ones; reports over a month use a range that
 * excludes its end. No state is kept between calls.
 */
#include "cash_counts/DAO_Rvent.h"

#include "foundation/base/Utilidades.h"
#include "foundation/db/Crosstab.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"

#include <QDate>

// Cost and profit of the sales, the month summary and the courtesies.

namespace
{

// An empty result from FechaSql means the text could not be read as a date. Throwing here, while
// the parameter list is still being built, stops the report before its statement runs.
QString fechaExigida(const QString& texto)
{
    const QString f = Utilidades::FechaSql(texto);
    if (f.isEmpty())
        throw DatabaseError(0, QStringLiteral("La fecha \"%1\" no es válida").arg(texto));
    return f;
}

// The period's rows of a cost view totalled by product; the ratios are taken again over the totals.
Recordset costoPorProducto(const QString& vista, const QString& desde, const QString& hasta)
{
    // Ratios come from the sums because averaging row ratios would ignore quantities: 1 unit
    // costing 100 and 9 costing 1800 give 1900 / 10 = 190 per unit. With sales of 4000 the margin
    // is 100 * 2100 / 4000 = 52.5. The CASE branches give 0 where the divisor is 0. The view name
    // is spliced in because an identifier cannot be a bound parameter.
    return ConexionBD->Query(
        QStringLiteral(
            "SELECT \"Producto\", SUM(\"Cantidad\") AS \"Cantidad\", SUM(\"Venta\") AS \"Venta\", "
            "CASE WHEN SUM(\"Cantidad\") = 0 THEN 0 ELSE SUM(\"Costo Total\") / SUM(\"Cantidad\") END "
            "AS \"Costo Unitario\", SUM(\"Costo Total\") AS \"Costo Total\", "
            "SUM(\"Venta\") - SUM(\"Costo Total\") AS \"Utilidad\", "
            "CASE WHEN SUM(\"Venta\") = 0 THEN 0 "
            "ELSE 100 * (SUM(\"Venta\") - SUM(\"Costo Total\")) / SUM(\"Venta\") END AS \"% Utilidad\" "
            "FROM %1 WHERE \"Fecha\" >= ? AND \"Fecha\" <= ? GROUP BY \"Producto\" ORDER BY \"Producto\"")
            .arg(vista),
        {fechaExigida(desde), fechaExigida(hasta)});
}

// The stored dates of a month: from the first included to the first of the next excluded; empty
// (no row) for a month outside 1..12.
QVariantList mesCompleto(int mes, int ano)
{
    if (mes < 1 || mes > 12)
        return {QString(), QString()};
    // Starting from day 1 lets addMonths handle month lengths and the turn of the year: December
    // 2023 runs from 2023-12-01 to before 2024-01-01.
    const QDate inicio(ano, mes, 1);
    return {Utilidades::FechaSql(inicio), Utilidades::FechaSql(inicio.addMonths(1))};
}

} // namespace

Recordset DAO_Rvent::TablaCostoUtilidad(const QString& desde, const QString& hasta, bool)
{
    return costoPorProducto(QStringLiteral("CostoVentaFinal"), desde, hasta);
}

Recordset DAO_Rvent::TablaCostoUtilidadEstiado(const QString& desde, const QString& hasta)
{
    return costoPorProducto(QStringLiteral("CostoVentaEstimado"), desde, hasta);
}

Recordset DAO_Rvent::ResumenVentas(int mes, int ano)
{
    // Tax is the difference of two sums: a Valor of 10800 with a SubTotal of 10000 gives 800.
    return ConexionBD->Query(
        QStringLiteral(
            "SELECT NombreProducto AS \"NOMBREPRODUCTO\", SUM(Cantidad) AS \"CN\", SUM(Valor) AS \"VAL\", "
            "SUM(Valor) - SUM(SubTotal) AS \"IMPUESTO\", SUM(SubTotal) AS \"TOTAL\" FROM Rvent "
            "WHERE Valor <> 0 AND Concepto = 'Ventas' AND Fecha >= ? AND Fecha < ? "
            "GROUP BY NombreProducto ORDER BY NombreProducto"),
        mesCompleto(mes, ano));
}

std::optional<Recordset> DAO_Rvent::Cortesias(const QString& mes, const QString& ano)
{
    bool mesOk = false, anoOk = false;
    const int m = mes.trimmed().toInt(&mesOk);
    const int a = ano.trimmed().toInt(&anoOk);
    // Only text that is not a whole number ends here; month "13" passes and yields a result
    // without rows.
    if (!mesOk || !anoOk)
        return std::nullopt;
    const Recordset agrupado = ConexionBD->Query(
        QStringLiteral(
            "SELECT NombreProducto AS \"nombre\", Concepto AS \"Concepto\", SUM(ABS(Cantidad)) AS "
            "\"unidades\" "
            "FROM Rvent WHERE Concepto <> 'Ventas' AND Valor = 0 AND ISNUMERIC(Codigo) = 1 "
            "AND UPPER(NombreProducto) NOT IN ('VALOR RECIBIDO VENTAS', 'VALOR RECIBIDO PROPINAS') "
            "AND Fecha >= ? AND Fecha < ? GROUP BY NombreProducto, Concepto "
            "ORDER BY NombreProducto, Concepto"),
        mesCompleto(m, a));
    // The concepts found in the month become the columns, so callers cannot rely on a fixed set.
    return Crosstab::pivotar(agrupado, {QStringLiteral("nombre")}, QStringLiteral("Concepto"),
                             QStringLiteral("unidades"));
}

// With -4 units at cost 500 and a SubTotal of 10000, the total cost is -2000, so adding it gives a
// profit of 8000. NULLIF makes the averages null when units sum to 0, avoiding a division by zero.
Recordset DAO_Rvent::TablaCostoUtilidadAcompanamiento(const QString& desde, const QString& hasta,
                                                      const QString& nombre)
{
    // Units are stored negative on these rows, so cost times units is a negative cost. The unit
    // figures are taken without sign, the average cost as the average price already was.
    return ConexionBD->Query(
        QStringLiteral(
            "SELECT R.NombreProducto AS \"NombreProducto\", SUM(R.Cantidad) AS \"Cantidad\", "
            "FORMAT(ABS(SUM(R.Costo * R.Cantidad) / NULLIF(SUM(R.Cantidad), 0)), 'Currency') AS \"Costo "
            "Promedio\", "
            "FORMAT(ABS(SUM(R.SubTotal) / NULLIF(SUM(R.Cantidad), 0)), 'Currency') AS \"SUB TOTAL\", "
            "FORMAT(SUM(R.SubTotal), 'Currency') AS \"VENTA TOTAL\", "
            "FORMAT(SUM(R.Costo * R.Cantidad), 'Currency') AS \"COSTO TOTAL\", "
            "FORMAT(SUM(R.SubTotal + R.Costo * R.Cantidad), 'Currency') AS \"UTILIDAD\" "
            "FROM Rvent R WHERE R.Concepto = ? AND R.Fecha >= ? AND R.Fecha <= ? GROUP BY R.NombreProducto "
            "ORDER BY R.NombreProducto"),
        {QStringLiteral("Acompañamiento de ") + nombre, fechaExigida(desde), fechaExigida(hasta)});
}
