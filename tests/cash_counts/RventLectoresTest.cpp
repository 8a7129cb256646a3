/*
 * Checks the queries of DAO_Rvent that read history: the latest inventory count, quantities
 * between two dates, crosstabs by day, month or hour, and tables of cost and profit. Each test
 * inserts just the rows it needs, through rvent, compra, venta or its own SQL, and does not call
 * sembrarHistoria. Results come back as numbers or as a Recordset, which tabla flattens to text so
 * that headings, column order and empty cells are compared at once. Many rows are decoys, placed
 * just outside a date, area or concept to show that a query leaves them out.
 */
#include "PruebaHistoriaVentas.h"

#include "cash_counts/DAO_Rvent.h"
#include "foundation/base/Reloj.h"
#include "foundation/db/DatabaseError.h"

namespace
{

class RventLectores : public PruebaHistoriaVentas
{
protected:
    // TearDown runs even when an ASSERT has cut a test short, so a clock fixed inside a test does
    // not carry over to the next one.
    void TearDown() override
    {
        Reloj::fijar(QDateTime());
        PruebaHistoriaVentas::TearDown();
    }

    // codigoC decides how a row is classed: in the crosstabs below the codes starting with 62 come
    // out as Compra and the one starting with 51 as Gasto.
    void compra(const QString& nombre, double cantidad, double valor, const QString& fecha,
                const QString& codigoC)
    {
        conn().comando("INSERT INTO Rvent (Concepto, NombreProducto, Cantidad, Valor, Fecha, CodigoC) "
                       "VALUES ('Compras y Gastos', ?, ?, ?, ?, ?)",
                       {nombre, cantidad, valor, fecha, codigoC});
    }
    // valor includes the tax and subTotal does not; costo feeds the final cost table and costoP
    // the estimated one. Most tests pass cantidad below zero, as a closing stores it.
    void venta(const QString& nombre, double cantidad, double valor, double subTotal, const QString& fecha,
               double costo = 0, double costoP = 0)
    {
        conn().comando(
            "INSERT INTO Rvent (Concepto, NombreProducto, Cantidad, Valor, SubTotal, Fecha, Costo, "
            "CostoP) VALUES ('Ventas', ?, ?, ?, ?, ?, ?, ?)",
            {nombre, cantidad, valor, subTotal, fecha, costo, costoP});
    }

    // The recordset as rows of "|"-joined cells, its column names first.
    static QStringList tabla(const Recordset& rs)
    {
        // The headings come first even when there are no rows, so an empty result can still be
        // checked for its columns.
        QStringList r{rs.columnas().join("|")};
        for (const QVariantList& f : rs.filas()) {
            QStringList celdas;
            for (const QVariant& v : f)
                celdas << (v.isNull() ? QString() : v.toString());
            // A NULL cell becomes empty text, so "Limonada|3||3" means a total of 3, nothing in
            // the first day's column and 3 in the second.
            r << celdas.join("|");
        }
        return r;
    }

    DAO_Rvent dao;
};

// The name is matched without regard to case and comes back as stored. The date is passed by
// reference and rewritten in year-month-day form, so callers have to pass a variable.
TEST_P(RventLectores, LatestCountByNameWithItsStoredDate)
{
    // A year far from the seeded rows shows where the last expected date comes from: an item
    // without a count gets 1 January of the clock's year.
    Reloj::fijar(QDateTime(QDate(2031, 6, 9), QTime(10, 0)));
    rvent("Registro Inventario", "Papa Pastusa", 7, 0, "2024-03-01");
    rvent("Registro Inventario", "Papa Pastusa", 4.5, 0, "2024-03-10");

    QString fecha = "05/03/2024";
    // The count of the 10th lies after the date asked for, so the answer is the 7 of the 1st.
    ConteoRegistrado c = dao.RegistroInventario("papa pastusa", fecha);
    EXPECT_EQ(QStringList({c.nombre, c.cantidad, c.fecha}), QStringList({"Papa Pastusa", "7", "2024-03-01"}));
    EXPECT_EQ(fecha, "2024-03-05");

    // With an empty date there is no upper limit, so the newest count is taken, and the variable
    // stays empty.
    QString sinFecha;
    c = dao.RegistroInventario("Papa Pastusa", sinFecha);
    EXPECT_EQ(QStringList({c.cantidad, c.fecha}), QStringList({"4.5", "2024-03-10"}));
    EXPECT_TRUE(sinFecha.isEmpty());

    QString otra = "2024-03-05";
    c = dao.RegistroInventario("Jugo D'Mora", otra); // never counted; a quote in the name is data
    EXPECT_EQ(QStringList({c.nombre, c.cantidad, c.fecha}), QStringList({"Jugo D'Mora", "0", "2031-01-01"}));
}

TEST_P(RventLectores, QuantityWindows)
{
    rvent("Ventas", "D'Luigi", 2, 100, "2024-03-05");
    rvent("Inventario Cortesia", "D'Luigi", 1, 0, "2024-03-06");
    rvent("Produccion", "D'Luigi", 10, 0, "2024-03-05");
    rvent("Compras y Gastos", "D'Luigi", 6, 900, "2024-03-05");
    rvent("Compras y Gastos", "D'Luigi", 0, 500, "2024-03-07"); // no quantity: never counts
    rvent("Compras y Gastos", "D'Luigi", 3, 450, "2024-03-08");

    // que is printed when a case fails, since the loop below would otherwise not tell which query
    // was wrong.
    struct Caso {
        const char* que;
        double obtenido;
        double esperado;
    };
    const QString n = "D'Luigi";
    // "Since" leaves the starting day out: from the 5th only the courtesy of the 6th counts,
    // giving 1. The production query includes its starting day, 10 + 1 = 11, and it counts the
    // courtesy too. A window leaves out its start and includes its end, except when both are the
    // same day, which then counts in full, in whichever form each date is written.
    const Caso casos[] = {
        {"sold since the only sale's day", dao.cantidad_vendida_desde(n, "2024-03-05"), 1},
        {"sold since the day before", dao.cantidad_vendida_desde(n, "04/03/2024"), 3},
        {"produced from the sale's day", dao.CantidadProducidaDesde(n, "2024-03-05"), 11},
        {"produced from the next day", dao.CantidadProducidaDesde(n, "2024-03-06"), 1},
        {"bought since", dao.cantidad_comprada_desde(n, "2024-03-05"), 3},
        {"one day written two ways", dao.cantidad_vendida_desde_hasta(n, "05/03/2024", "2024-03-05"), 2},
        {"bought that day", dao.cantidad_comprada_desde_hasta(n, "2024-03-05", "05/03/2024"), 6},
        {"after the start up to the end", dao.cantidad_vendida_desde_hasta(n, "2024-03-04", "2024-03-06"), 3},
        {"end before the start", dao.cantidad_vendida_desde_hasta(n, "2024-03-06", "2024-03-01"), 0},
        {"bought in a window", dao.cantidad_comprada_desde_hasta(n, "2024-03-05", "2024-03-08"), 3},
        {"another name", dao.cantidad_vendida_desde_hasta("Otro", "2024-03-01", "2024-03-31"), 0},
    };
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(c.obtenido, c.esperado) << c.que;
}

// A month gets a column only for days with sales in the result, while month 0 gives the whole year
// with all twelve months. The area comes from PRODUCTOS, matched by product name, and an empty
// area means no filter.
TEST_P(RventLectores, SalesCrosstabsByDayAndArea)
{
    conn().comando(
        "INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio) VALUES ('1', 'Bandeja', 'Cocina'), "
        "('2', 'Limonada', 'D''Luigi')");
    // The close keeps a sale's units as the order line's outflow, below zero; the crosstab shows units sold.
    venta("Bandeja", -2, 50000, 46000, "2024-03-01");
    venta("Bandeja", -1, 25000, 23000, "2024-03-15");
    venta("Limonada", -3, 9000.5, 9000.5, "2024-03-15");
    venta("Limonada", -9, 1, 1, "2024-04-01"); // another month

    EXPECT_EQ(tabla(dao.UnidadesVendidasProductoMes(3, 2024, "")),
              QStringList({"NombreProducto|total|01|15", "Bandeja|3|2|1", "Limonada|3||3"}));
    // The 1st has no column here, because with the area filter only the Limonada sale of the 15th
    // is left.
    EXPECT_EQ(tabla(dao.ValorVendidasProductoMes(3, 2024, "D'Luigi")),
              QStringList({"NombreProducto|total|15", "Limonada|9.000,50|9.000,50"}));
    EXPECT_EQ(dao.UnidadesVendidasProductoMes(3, 2024, "Bar").RecordCount(), 0);
    // The whole year by month; values as numbers for a model that formats them itself.
    EXPECT_EQ(tabla(dao.UnidadesVendidasProductoMes(0, 2024, "")),
              QStringList({"NombreProducto|total|Ene|Feb|Mar|Abr|May|Jun|Jul|Ago|Sep|Oct|Nov|Dic",
                           "Bandeja|3|||3|||||||||", "Limonada|12|||3|9||||||||"}));
    // With false as last argument the cells stay Double instead of text such as "9.000,50". Row 1
    // is Limonada and cell 3 is day 15, after the name, the total and day 01.
    const Recordset numeros = dao.ValorVendidasProductoMes(3, 2024, "", false);
    EXPECT_EQ(numeros.filas()[1][1].typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(numeros.filas()[1][3].toDouble(), 9000.5);
}

// This crosstab reads the order lines in CONGEN, not Rvent. Lines are grouped by the hour alone:
// 20:15 and 20:59 fall together as 2 + 4 = 6, and 13:05 adds 1 for a total of 7. A line whose name
// is not in PRODUCTOS drops out.
TEST_P(RventLectores, HourCrosstabOfAClosedDay)
{
    conn().comando(
        "INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio) VALUES ('1', 'Bandeja', 'Cocina')");
    auto linea = [&](const QString& nombre, double cantidad, const QString& hora, const QString& fecha) {
        conn().comando("INSERT INTO CONGEN (Concepto, NombreProducto, Cantidad, Hora, Fecha) "
                       "VALUES ('Ventas', ?, ?, ?, ?)",
                       {nombre, cantidad, hora, fecha});
    };
    // Order lines keep their units below zero, as outflows.
    linea("Bandeja", -2, "20:15:00", "2024-03-15");
    linea("Bandeja", -1, "13:05:00", "2024-03-15");
    linea("Bandeja", -4, "20:59:00", "2024-03-15");
    linea("Sin Producto", -1, "20:00:00", "2024-03-15"); // no product of that name
    linea("Bandeja", -5, "20:00:00", "2024-03-14");
    QString fecha = "15/03/2024";
    EXPECT_EQ(tabla(dao.UnidadesVendidasProductoDia(fecha, "")),
              QStringList({"NombreProducto|total|13 Hrs|20 Hrs", "Bandeja|7|1|6"}));
    // The caller's variable has been rewritten in the stored form, so the next call reuses it that
    // way.
    EXPECT_EQ(fecha, "2024-03-15");
    EXPECT_EQ(dao.UnidadesVendidasProductoDia(fecha, "Bar").RecordCount(), 0);
}

// These methods take the year first and then the month, the reverse of the sales crosstabs. The
// third argument selects by INVENTAR.Filtro, and 0 means no selection.
TEST_P(RventLectores, PurchaseAndExpenseCrosstabs)
{
    compra("Papa", 10, 30000, "2024-03-01", "620501001");
    compra("Papa", 5, 15000, "2024-03-15", "620501001");
    compra("Papa", 2, 6000, "2024-11-02", "620501001");
    compra("Gas", 1, 80000, "2024-03-15", "513505001");
    compra("Papa", 1, 1, "2023-03-15", "620501001"); // another year
    conn().comando("INSERT INTO INVENTAR (Nombre, Filtro) VALUES ('Papa', 3), ('Gas', 4)");

    EXPECT_EQ(tabla(dao.getUnidadesCompradasMes(2024, 3, 0)),
              QStringList({"NombreProducto|total|01|15", "Papa|15|10|5"}));
    EXPECT_EQ(tabla(dao.getValorGastosMes(2024, 3, 0)),
              QStringList({"NombreProducto|total|15", "Gas|80.000,00|80.000,00"}));
    // Filter 4 keeps Gas alone, so the 1st, when only Papa was bought, loses its column as well.
    EXPECT_EQ(tabla(dao.getUnidadesComprasGastosMes(2024, 3, 4)),
              QStringList({"NombreProducto|Tipo|total|15", "Gas|Gasto|1|1"}));

    const QString meses = "Ene|Feb|Mar|Abr|May|Jun|Jul|Ago|Sep|Oct|Nov|Dic";
    // For Papa, March is 30.000 + 15.000 and November 6.000, which makes 51.000; the row of 2023
    // is left out.
    EXPECT_EQ(tabla(dao.getValorCompraGastosMes(2024, 0, 0)),
              QStringList({"NombreProducto|Tipo|total|" + meses, "Gas|Gasto|80.000,00|||80.000,00|||||||||",
                           "Papa|Compra|51.000,00|||45.000,00||||||||6.000,00|"}));
    // A year without rows still has its twelve months, in any locale.
    const QLocale antes;
    // Under the C locale month names taken from the system would be English, so this shows that
    // the headings do not depend on it. The earlier default is put back before the comparison.
    QLocale::setDefault(QLocale::c());
    const Recordset vacio = dao.getUnidadesGastosMes(2019, 0, 0);
    QLocale::setDefault(antes);
    EXPECT_EQ(tabla(vacio), QStringList({"NombreProducto|total|" + meses}));
}

// March has 81.000 charged and 75.000 before tax, so the tax is 6.000. The summary keeps the units
// below zero, at -3, while the cost table shows them as 3.
TEST_P(RventLectores, MonthSummaryAndCostOfSales)
{
    venta("Bandeja", -2, 54000, 50000, "2024-03-01", 12000, 10000);
    venta("Bandeja", -1, 27000, 25000, "2024-03-20", 15000, 10000);
    venta("Limonada", -4, 0, 0, "2024-03-02"); // value 0: not in the summary
    venta("Gaseosa", -1, 5000, 5000, "2024-04-01", 2000, 2500);

    const Recordset r = dao.ResumenVentas(3, 2024);
    ASSERT_EQ(tabla(r).first(), "NOMBREPRODUCTO|CN|VAL|IMPUESTO|TOTAL");
    ASSERT_EQ(r.RecordCount(), 1);
    const QVariantList f = r.filas().first();
    EXPECT_EQ(f[0].toString(), "Bandeja");
    EXPECT_DOUBLE_EQ(f[1].toDouble(), -3);
    EXPECT_DOUBLE_EQ(f[2].toDouble(), 81000);
    EXPECT_DOUBLE_EQ(f[3].toDouble() + f[4].toDouble(), f[2].toDouble());
    EXPECT_DOUBLE_EQ(f[3].toDouble(), 6000);
    // Here month 0 does not mean the whole year, unlike in the crosstabs: it gives no rows
    // although 2024 has sales.
    EXPECT_EQ(dao.ResumenVentas(0, 2024).RecordCount(), 0);

    // By hand: 3 units for 75.000; final cost 2 x 12.000 + 15.000 = 39.000, estimated 3 x 10.000.
    const Recordset final = dao.TablaCostoUtilidad("01/03/2024", "2024-04-01", true);
    ASSERT_EQ(tabla(final).first(), "Producto|Cantidad|Venta|Costo Unitario|Costo Total|Utilidad|% Utilidad");
    // Limonada is among the three, so a product sold for 0 stays in the cost table although the
    // month summary leaves it out.
    ASSERT_EQ(final.RecordCount(), 3); // the first of April is inside the range
    const QVariantList b = final.filas().first();
    EXPECT_EQ(b[0].toString(), "Bandeja");
    // In heading order after the name: 39.000 / 3 = 13.000 a unit, 75.000 - 39.000 = 36.000
    // profit, and 36.000 / 75.000 = 48 %.
    const double esperado[] = {3, 75000, 13000, 39000, 36000, 48};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(b[i + 1].toDouble(), esperado[i], 0.005) << i;
    // The estimated table takes CostoP instead of Costo: 3 x 10.000 = 30.000, leaving 45.000 of
    // 75.000, or 60 %.
    const QVariantList e = dao.TablaCostoUtilidadEstiado("2024-03-01", "2024-03-31").filas().first();
    EXPECT_NEAR(e[4].toDouble(), 30000, 0.005);
    EXPECT_NEAR(e[6].toDouble(), 60, 0.005);
    // A text that is not a date ends in an exception instead of an empty table, so callers must be
    // ready to catch it.
    EXPECT_THROW(dao.TablaCostoUtilidad("ayer", "2024-03-31"), DatabaseError);
}

TEST_P(RventLectores, CourtesiesAndSideDishes)
{
    rvent("Cortesia", "Limonada", -2, 0, "2024-03-04", "12", 0);
    rvent("Consumo Empleados", "Limonada", -1, 0, "2024-03-05", "12", 0);
    rvent("Consumo Empleados", "Tinto", 3, 0, "2024-03-05", "14", 0);
    rvent("Cortesia", "Insumo", -1, 0, "2024-03-05", "INS00001", 0); // code not numeric
    rvent("Valor recibido ventas", "Valor recibido ventas", 1, 0, "2024-03-05", "1", 0);
    // Each concept becomes a column, and units are shown without their sign: -2 reads 2, and the
    // Tinto stored as 3 stays 3. The received-value row is left out although its code is numeric.
    auto c = dao.Cortesias("3", "2024");
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(tabla(*c), QStringList({"nombre|Consumo Empleados|Cortesia", "Limonada|1|2", "Tinto|3|"}));
    // Month and year arrive as text, and a month that is not a number gives an empty optional
    // rather than a table without rows.
    EXPECT_FALSE(dao.Cortesias("marzo", "2024").has_value());

    conn().comando("INSERT INTO Rvent (Concepto, NombreProducto, Cantidad, SubTotal, Costo, Fecha) VALUES "
                   "('Acompañamiento de D''Luigi', 'Papas', -2, 6000, 1000, '2024-03-05')");
    // The rows are found by the concept "Acompañamiento de " followed by the dish's name. The
    // quantity keeps its sign, so the total cost is -2 x 1.000 = -2.000, and the profit is the
    // sale plus that: 6.000 - 2.000 = 4.000. The SUB TOTAL is the price of one unit, 6.000 / 2.
    const Recordset a = dao.TablaCostoUtilidadAcompanamiento("2024-03-01", "2024-03-31", "D'Luigi");
    EXPECT_EQ(tabla(a), QStringList({"NombreProducto|Cantidad|Costo Promedio|SUB TOTAL|VENTA TOTAL|COSTO "
                                     "TOTAL|UTILIDAD",
                                     "Papas|-2|$ 1.000,00|$ 3.000,00|$ 6.000,00|-$ 2.000,00|$ 4.000,00"}));
}

INSTANCIAR_POR_MOTOR(RventLectores);

} // namespace
