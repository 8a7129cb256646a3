/*
 * Exercises merging CXPG rows, rebuilding RVMes from CONGEN and writing the monthly purchases
 * summary. Each test inserts rows through the fixture's helpers, runs a routine on an object from
 * rutinas(), then compares the whole table or column, read back as text, with a literal list.
 * Notices from the routines collect in m_avisos and are checked too. Insertion order matters: the
 * merge keeps the first row of a group, while the summary writes on the last.
 */
#include "PruebaComprobante.h"

#include "accounting/MantenimientoHistoria.h"

namespace
{

class MantenimientoHistoriaPrueba : public PruebaComprobante
{
protected:
    // Each call builds a new object on the fixture's connection; its notices reach m_avisos
    // through the captured this, so it must not outlive the fixture.
    MantenimientoHistoria rutinas()
    {
        return MantenimientoHistoria(conn(), [this](const QString& t) { m_avisos << t; });
    }

    // Nombre is the same for every party, so only IdEmpleado tells 17 from 18; the QVariant
    // arguments let a test store NULL.
    void fila(const QVariant& tercero, const QVariant& tipo, const QString& fecha, const QString& estado,
              double valor, int cantidad, const QVariant& factura)
    {
        conn().comando(
            "INSERT INTO CXPG (IdEmpleado, Nombre, IdProducto, Fecha, Estado, Valor, Cantidad, IdFactura) "
            "VALUES (?, 'Lacteos Sur', ?, ?, ?, ?, ?, ?)",
            {tercero, tipo, fecha, estado, valor, cantidad, factura});
    }

    // IdProducto|Fecha|Estado|Valor|Cantidad|IdFactura of every CXPG row, in key order.
    QStringList cxpg()
    {
        // Hides the base class's inserting cxpg, so rows for these tests go in through fila.
        QStringList r;
        for (Recordset rs = conn().Query("SELECT * FROM CXPG ORDER BY IdComanda"); !rs.Eof(); rs.MoveNext())
            r << QStringList{rs.texto("IdProducto"), rs.texto("Fecha"),
                             rs.texto("Estado"),     QString::number(rs.numero("Valor")),
                             rs.texto("Cantidad"),   rs.texto("IdFactura")}
                     .join('|');
        return r;
    }

    // The default ok leaves the row pending for ReconstruirRVMes, which skips rows holding X/X and
    // puts that mark on those it sums.
    void historia(const QString& concepto, const QVariant& producto, double cantidad, double valor,
                  const QString& fecha, const QString& ok = QString(""))
    {
        conn().comando("INSERT INTO CONGEN (Concepto, NombreProducto, Cantidad, Valor, Fecha, ok) "
                       "VALUES (?, ?, ?, ?, ?, ?)",
                       {concepto, producto, cantidad, valor, fecha, ok});
    }

    QStringList rvmes()
    {
        QStringList r;
        // QString::number keeps six significant digits here, so an amount of 1000000 would read
        // back as 1e+06; keep test values smaller.
        for (Recordset rs = conn().Query("SELECT * FROM RVMes ORDER BY id"); !rs.Eof(); rs.MoveNext())
            r << QStringList{rs.texto("Concepto"),
                             rs.texto("NombreProducto"),
                             QString::number(rs.numero("Cantidad")),
                             QString::number(rs.numero("Valor")),
                             rs.texto("Fecha"),
                             rs.texto("Codigo"),
                             rs.texto("TNpMes")}
                     .join('|');
        return r;
    }

    QStringList m_avisos;
};

TEST_P(MantenimientoHistoriaPrueba, MergeJoinsOnlyRowsOfOnePartyKindDateAndState)
{
    fila(17, "FC-100", "2015-03-05", "Pendiente", 1000, 1, "A1"); // another year
    fila(17, "FC-100", "2016-03-05", "Pendiente", 2000, 1, "A2"); // survivor
    fila(17, "FC-100", "2016-03-05", "Cancelado", 500, 1, "A3");  // another state
    fila(17, "FC-100", "2016-03-05", "Pendiente", 300, 2, "A4");
    fila(17, "  ", "2016-03-05", "Pendiente", 70, 1, "A5");            // no kind: never merged
    fila(18, "FC-100", "2016-03-05", "Pendiente", 90, 1, "A6");        // another party
    fila(17, "FC-100", "2016-03-05", "Pendiente", 200, 1, QVariant()); // no invoice: merged too
    const QStringList antes = cxpg();

    EXPECT_EQ(rutinas().UnificarCxPg(false), 1);
    EXPECT_EQ(cxpg(), antes);
    // The group is A2, A4 and the row with no invoice: 2000 + 300 + 200 = 2500.
    EXPECT_EQ(m_avisos,
              (QStringList{"Lacteos Sur (tercero 17), FC-100, 05/03/2016, Pendiente: 3 filas, valor 2.500",
                           "Grupos por unir: 1. Nada se cambió; use --aplicar para unirlos."}));

    m_avisos.clear();
    EXPECT_EQ(rutinas().UnificarCxPg(true), 1);
    // The group's lowest key survives with its own invoice A2, the summed value and quantity 1 + 2
    // + 1 = 4.
    EXPECT_EQ(cxpg(),
              (QStringList{"FC-100|2015-03-05|Pendiente|1000|1|A1", "FC-100|2016-03-05|Pendiente|2500|4|A2",
                           "FC-100|2016-03-05|Cancelado|500|1|A3", "  |2016-03-05|Pendiente|70|1|A5",
                           "FC-100|2016-03-05|Pendiente|90|1|A6"}));
    EXPECT_EQ(m_avisos.last(), "Grupos unidos: 1; filas eliminadas: 2");
    EXPECT_EQ(rutinas().UnificarCxPg(true), 0);
}

TEST_P(MantenimientoHistoriaPrueba, RebuildSumsEachProductMonthOfEveryYearOnce)
{
    historia("Ventas", "Arepa", 0.5, 0.5, "2016-03-10");
    historia("Ventas", "Arepa", 0.5, 0.5, "2016-03-20");
    historia("Ventas", "Arepa", 1, 1000, "2015-03-05");
    historia("Ventas", "Arepa", 9, 9, "2016-03-11", "X/X"); // already summed
    historia("Ventas", QVariant(), 1, 100, "2016-03-12");   // no name: a group of its own
    historia("Ventas", "Jugo", 2, 6000, "2016-08-02");
    historia("Compras y Gastos", "Tomate", 3, 4500, "2016-03-04");

    EXPECT_EQ(rutinas().ReconstruirRVMes(), 5);
    // Amounts are rounded after summing: 0.5 + 0.5 gives 1, where rounding each row first would
    // give 2. Each group is dated the last day of its month, with the month in Codigo. Compras y
    // Gastos is stored as Compras y Gasrtos, the text EjecutarResumenComprasMes selects.
    const QStringList primera{"Ventas|Arepa|1|1000|2015-03-31|03|", "Ventas|Arepa|1|1|2016-03-31|03|",
                              "Ventas||1|100|2016-03-31|03|", "Ventas|Jugo|2|6000|2016-08-31|08|",
                              "Compras y Gasrtos|Tomate|3|4500|2016-03-31|03|"};
    EXPECT_EQ(rvmes(), primera);
    EXPECT_EQ(columna("CONGEN", "ok", "IDCOMANDA").count("X/X"), 7);
    EXPECT_EQ(m_avisos.last(), "Reconstrucción de RVMes terminada: 5 filas agregadas.");

    historia("Ventas", "Arepa", 2.5, 2.5, "2016-03-25");
    // Only the unmarked row is summed, and it becomes a second March row for Arepa instead of
    // being added to the first.
    EXPECT_EQ(rutinas().ReconstruirRVMes(), 1);
    EXPECT_EQ(rvmes(), primera + QStringList{"Ventas|Arepa|3|3|2016-03-31|03|"}); // 2.5 away from zero
}

TEST_P(MantenimientoHistoriaPrueba, PurchasesSummaryWritesEachProductsTotalsOnItsLastRow)
{
    const struct {
        const char* concepto;
        const char* producto;
        double cantidad, valor;
    } filas[] = {
        {"Compras y Gasrtos", "Tomate", 2, 1500},
        {"Compras y Gasrtos", "Cebolla", 0, 700},
        {"Compras y Gasrtos", "Tomate", 3, 2500},
        {"Compras y Gastos", "Tomate", 4, 100}, // the month close's
    };
    for (const auto& f : filas)
        conn().comando("INSERT INTO RVMes (Concepto, NombreProducto, Cantidad, Valor) VALUES (?, ?, ?, ?)",
                       {f.concepto, f.producto, f.cantidad, f.valor});
    MantenimientoHistoria m = rutinas();
    m.EjecutarResumenComprasMes();
    // Tomate gives 2 + 3 = 5 and 1500 + 2500 = 4000, on its second row; Cebolla's zero quantity
    // prints as blank; the Compras y Gastos row is neither summed nor written.
    EXPECT_EQ(columna("RVMes", "TNpMes", "id"), (QStringList{"", " X 700", "5 X 4.000", ""}));
    EXPECT_EQ(m_avisos, QStringList{"Resumen de compras del mes terminado: 2 productos."});
}

INSTANCIAR_POR_MOTOR(MantenimientoHistoriaPrueba);

} // namespace
