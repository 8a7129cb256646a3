// The staff over closed days: sales per waiter and day, units per waiter, money per cashier, the
// tip share, kitchen times and one waiter's sales of the month.
#include "history/Dao_ConGen.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/Reloj.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/Crosstab.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "history/RangoHistoria.h"
#include "orders/DAO_Comandas.h"

#include <QHash>

// Gives one row per waiter, with the month's total and a column for each day that has sales. The
// query groups by waiter and day, while the window SUM repeats the waiter's whole month on each of
// those rows, so TOTAL can serve as a row key of the pivot. Sales of 100 on day 03 and 250 on day
// 07 come as two rows, both with TOTAL 350, and become one row with columns 03 and 07. A database
// error shows a warning and gives an empty Recordset.
Recordset Dao_ConGen::VentasMeseroMes(int mes, int anio)
{
    try {
        // A line without waiter (empty or null) belongs to nobody's sales.
        Recordset rs = ConexionBD->Query(
            QStringLiteral(
                "SELECT Mesero AS \"MESERO\", FORMAT(SUM(SUM(Valor)) OVER (PARTITION BY Mesero), "
                "'$###,###,###') AS \"TOTAL\", FORMAT(Fecha, 'dd') AS \"DIA\", "
                "FORMAT(SUM(Valor), '$###,###,###') AS \"VALOR\" FROM CONGEN "
                "WHERE MONTH(Fecha) = ? AND YEAR(Fecha) = ? AND NOT Mesero = '' AND Concepto = 'Ventas' "
                "GROUP BY Mesero, FORMAT(Fecha, 'dd') ORDER BY Mesero"),
            {mes, anio});
        return Crosstab::pivotar(rs, {QStringLiteral("MESERO"), QStringLiteral("TOTAL")},
                                 QStringLiteral("DIA"), QStringLiteral("VALOR"));
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), QStringLiteral("Error ConGen ventas mesero mes"));
        return Recordset();
    }
}

// One row per product with its units over the whole range and a column per waiter. There is no
// catch here, so a DatabaseError reaches the caller.
Recordset Dao_ConGen::ventasProductoMesero(const QDate& desde, const QDate& hasta, const QString& negocio)
{
    QVariantList p;
    QString cruce;
    // With a negocio the inner join also leaves out lines whose product name is not in PRODUCTOS;
    // without one, every sold name counts.
    if (!negocio.isEmpty()) {
        cruce = QStringLiteral(
            "INNER JOIN PRODUCTOS P ON P.NombreProducto = C.NombreProducto AND P.Negocio = ? ");
        // The join stands before the WHERE in the SQL text, so its value has to be bound before
        // the two dates.
        p << negocio;
    }
    p << RangoHistoria::guardada(desde) << RangoHistoria::guardada(hasta);
    Recordset rs = ConexionBD->Query(
        QStringLiteral(
            "SELECT C.NombreProducto AS \"NOMBREPRODUCTO\", SUM(SUM(C.Cantidad)) OVER (PARTITION BY "
            "C.NombreProducto) AS \"TOTAL\", C.Mesero AS \"MESERO\", SUM(C.Cantidad) AS \"NUMERO\" "
            "FROM CONGEN C ") +
            cruce +
            QStringLiteral("WHERE C.Concepto = 'Ventas' AND C.Fecha >= ? AND C.Fecha <= ? "
                           "GROUP BY C.NombreProducto, C.Mesero ORDER BY C.NombreProducto, C.Mesero"),
        p);
    return Crosstab::pivotar(rs, {QStringLiteral("NOMBREPRODUCTO"), QStringLiteral("TOTAL")},
                             QStringLiteral("MESERO"), QStringLiteral("NUMERO"));
}

// Money received on one day, a row per concept and cashier and a column per Detalle. Receipts are
// stored negative, hence the ABS.
Recordset Dao_ConGen::getVentaCajeroRs(const QString& fecha)
{
    Recordset rs = ConexionBD->Query(
        QStringLiteral(
            "SELECT NombreProducto AS \"nombreProducto\", Mesero AS \"mesero\", Detalle AS \"detalle\", "
            "SUM(ABS(Valor)) AS \"valor\" FROM CONGEN WHERE Concepto = 'Caja Recibido' AND Valor <> 0 "
            "AND Fecha = ? GROUP BY Mesero, NombreProducto, Detalle ORDER BY Mesero, NombreProducto, "
            "Detalle"),
        {Utilidades::FechaSql(fecha)});
    return Crosstab::pivotar(rs, {QStringLiteral("nombreProducto"), QStringLiteral("mesero")},
                             QStringLiteral("detalle"), QStringLiteral("valor"));
}

// Splits each tip among the waiters of its invoice in proportion to what each sold on it, and adds
// up the shares per waiter. A tip of 10,000 on an invoice of 100,000, where one waiter sold 70,000
// and another 30,000, gives 7,000 and 3,000. The inner joins drop a tip whose invoice has no sales
// inside the range.
QList<LineaComanda> Dao_ConGen::getPropinasMeseroRs(const QDate& desde, const QDate& hasta)
{
    const QString a = RangoHistoria::guardada(desde);
    const QString b = RangoHistoria::guardada(hasta);
    // Each tip row with every waiter of its invoice, the waiter's sales on it and the invoice's. The
    // shares are worked out here, so no table is created: stations may run it at the same time.
    Recordset rs = ConexionBD->Query(
        QStringLiteral(
            "SELECT C.IDCOMANDA AS propina, ABS(C.Valor) AS valor, M.Mesero AS mesero, M.Venta AS venta, "
            "F.Venta AS total FROM CONGEN C "
            "INNER JOIN (SELECT idFactura, Mesero, SUM(Valor) AS Venta FROM CONGEN WHERE Concepto = 'Ventas' "
            "AND Fecha >= ? AND Fecha <= ? GROUP BY idFactura, Mesero) M ON M.idFactura = C.idFactura "
            "INNER JOIN (SELECT idFactura, SUM(Valor) AS Venta FROM CONGEN WHERE Concepto = 'Ventas' "
            "AND Fecha >= ? AND Fecha <= ? GROUP BY idFactura) F ON F.idFactura = C.idFactura "
            "WHERE C.NombreProducto = 'Valor recibido propinas' AND C.Fecha >= ? AND C.Fecha <= ? "
            "ORDER BY M.Mesero, C.IDCOMANDA"),
        {a, b, a, b, a, b});
    // The joins give one row per tip and waiter, so counting the rows of a tip gives the number of
    // waiters sharing it. This has to be complete before the loop below divides by it.
    QHash<qint64, int> meserosPorPropina;
    // Read by position: propina must stay the first column of the SELECT.
    for (const QVariantList& fila : rs.filas())
        ++meserosPorPropina[fila[0].toLongLong()];
    QList<LineaComanda> r;
    for (; !rs.Eof(); rs.MoveNext()) {
        const double propina = rs.numero(QStringLiteral("valor"));
        const double total = rs.numero(QStringLiteral("total"));
        // An invoice whose sales add up to 0 shares its tip equally among its waiters.
        const double parte =
            total != 0.0
                ? propina * rs.numero(QStringLiteral("venta")) / total
                : propina / meserosPorPropina.value(rs.Fields(QStringLiteral("propina")).toLongLong(), 1);
        const QString mesero = rs.texto(QStringLiteral("mesero"));
        // A change of name opens a new line. This relies on the query ordering by waiter first; in
        // another order one waiter would end up in several lines.
        if (r.isEmpty() || r.last().Mesero != mesero) {
            LineaComanda l;
            l.Mesero = mesero;
            r.append(l);
        }
        r.last().Valor += parte;
    }
    // The list has at least one element: without tips it holds a single blank line.
    if (r.isEmpty())
        r.append(LineaComanda());
    return r;
}

// Longest, shortest and average service time per product, in minutes. The caller's two strings are
// rewritten by normalizar and then bound as they stand. The inner query names the time expression
// t so that the outer one can filter on it; lines with a time of zero, below zero or null do not
// count. The CAST keeps the decimals of the average: 7 minutes over 2 lines give 3.5, not 3. The
// single quotes are part of the names of the maximum and minimum columns.
Recordset Dao_ConGen::getTiemposServicioRs(QString& fechaInicial, QString& fechaFinal)
{
    RangoHistoria::normalizar(fechaInicial, fechaFinal);
    return ConexionBD->Query(
        QStringLiteral(
            "SELECT NombreProducto AS \"NOMBREPRODUCTO\", MAX(t) AS \"'TIEMPO MAXIMO'\", "
            "MIN(t) AS \"'TIEMPO MINIMO'\", CAST(SUM(t) AS DOUBLE PRECISION) / COUNT(*) AS \"PROMEDIO\", "
            "COUNT(*) AS \"DATOS\" FROM (SELECT NombreProducto, ") +
            DAO_Comandas::kMinutosServicio +
            QStringLiteral(" AS t FROM CONGEN WHERE Concepto = 'Ventas' AND Fecha >= ? AND Fecha <= ?) lineas "
                           "WHERE t > 0 GROUP BY NombreProducto ORDER BY NombreProducto"),
        {fechaInicial, fechaFinal});
}

double Dao_ConGen::totalVentas(const QString& mesero)
{
    const QDate hoy = Reloj::hoy();
    const int desdeDia = hoy.day() > 15 ? 15 : hoy.day();
    try {
        Recordset rs = ConexionBD->Query(
            QStringLiteral("SELECT SUM(Valor) AS ventas FROM CONGEN WHERE Concepto = 'Ventas' AND Mesero = ? "
                           "AND MONTH(Fecha) = ? AND DAY(Fecha) > ? GROUP BY Mesero"),
            {mesero, hoy.month(), desdeDia});
        // Because of the GROUP BY, a waiter without matching lines yields no row at all, and that
        // counts as 0.
        return rs.Eof() ? 0.0 : rs.numero(QStringLiteral("ventas"));
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), QStringLiteral("Error Total Ventas Congen"));
        return 0.0;
    }
}
