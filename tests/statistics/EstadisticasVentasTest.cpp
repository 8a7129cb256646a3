/*
 * Checks the sales statistics model against known history rows. The database cases seed through
 * PruebaEstadisticas, then load a table for a month and read it with the model's static helpers,
 * texto for cells and barras for chart figures, so seeding has to come before loading. A second
 * suite covers the rules that need no seeded data: layout, year parsing, month names and column
 * widths.
 */
#include "statistics/EstadisticasVentasModelo.h"

#include "statistics/PruebaEstadisticas.h"
#include "support/MessageRecorder.h"

#include <gtest/gtest.h>

namespace
{

using Modelo = EstadisticasVentasModelo;

class EstadisticasVentas : public PruebaEstadisticas
{
protected:
    // The column of a table by title, failing the test when it is missing.
    static int col(const TablaEstadistica& t, const QString& titulo)
    {
        const int c = t.columna(titulo);
        EXPECT_GE(c, 0) << titulo.toStdString();
        return c;
    }
    static QString celda(const TablaEstadistica& t, int fila, const QString& titulo)
    {
        return Modelo::texto(t, fila, col(t, titulo));
    }

    // GoogleTest builds a new fixture for each test, so a concepto set in one does not reach the
    // next.
    Modelo modelo;
};

TEST_P(EstadisticasVentas, PaymentMediumViewHasItsColumnsDaysAndSummaryRows)
{
    sembrarMediosPago();
    const TablaEstadistica t = modelo.CargarMediosPago(3, 2016);
    EXPECT_EQ(t.titulos, QStringList({"Dia", "Total Venta Bruta", "Total Venta Neta", "OCUPACION", "Propinas",
                                      "Descuentos", "Ventas Efectivo", "Ventas Tarjeta", "XX"}));
    ASSERT_EQ(t.filas.size(), 22);
    EXPECT_EQ(t.filasDatos(), 20);
    EXPECT_EQ(Modelo::texto(t, 0, 0), "01");
    EXPECT_EQ(Modelo::texto(t, 19, 0), "20");
    EXPECT_EQ(Modelo::texto(t, 20, 0), "Total");
    EXPECT_EQ(Modelo::texto(t, 21, 0), "Promedio");
    EXPECT_EQ(Modelo::opcionesGrafico(t),
              QStringList({"Total Venta Bruta", "Total Venta Neta", "OCUPACION", "Propinas", "Descuentos",
                           "Ventas Efectivo", "Ventas Tarjeta"}));

    // Day cells: whole pesos grouped, a day without figure empty, occupancy as a count.
    EXPECT_EQ(celda(t, 0, "Total Venta Bruta"), "3.456.789");
    // Cash is 60 % of the day: 0.6 x 3,456,789 = 2,074,073.4, shown without its fraction. The
    // seeded receipts are negative, so the view turns the sign.
    EXPECT_EQ(celda(t, 0, "Ventas Efectivo"), "2.074.073");
    EXPECT_EQ(celda(t, 0, "Total Venta Neta"), "3.456.789");
    // The row index is the day minus one: row 4 is day 5, without tips, and row 6 is day 7,
    // without occupancy. A missing amount reads empty, a missing count reads 0.
    EXPECT_EQ(celda(t, 4, "Propinas"), "");
    EXPECT_EQ(celda(t, 6, "OCUPACION"), "0");
    EXPECT_EQ(celda(t, 7, "OCUPACION"), "18");
    EXPECT_EQ(celda(t, 0, "Descuentos"), "");
    EXPECT_EQ(celda(t, 2, "Descuentos"), "5.000");
    // The hidden column holds everything else the filter admits: gross sales, tips, occupancy rows.
    EXPECT_EQ(celda(t, 4, "XX"), "500.000");

    // Totals and averages over the cells that show a figure: the day without tips does not count,
    // the day without occupancy does.
    FacturacionDecimales = false;
    // Tips add up to 1,000 x (210 - 5) = 205,000 over 19 days, an average of 10,789.47. Occupancy
    // adds up to 393 over all 20 days, day 7 counting as 0: 19.65, shown as 20.
    EXPECT_EQ(celda(t, 20, "Propinas"), "205.000");
    EXPECT_EQ(celda(t, 21, "Propinas"), "10.789");
    EXPECT_EQ(celda(t, 20, "OCUPACION"), "393");
    EXPECT_EQ(celda(t, 21, "OCUPACION"), "20");
    EXPECT_EQ(celda(t, 20, "Descuentos"), "5.000");
    EXPECT_EQ(celda(t, 21, "Descuentos"), "5.000");
    EXPECT_EQ(celda(t, 20, "Total Venta Bruta"), "24.356.789");
    // The table is not loaded again: the setting acts when the text is made. It adds decimals to
    // the summary rows, while the day cells stay whole.
    FacturacionDecimales = true;
    EXPECT_EQ(celda(t, 21, "Propinas"), "10.789,47");
    EXPECT_EQ(celda(t, 21, "OCUPACION"), "19,65");
    EXPECT_EQ(celda(t, 20, "Total Venta Bruta"), "24.356.789,00");
    EXPECT_EQ(celda(t, 0, "Total Venta Bruta"), "3.456.789");
}

TEST_P(EstadisticasVentas, AMonthWithoutRowsGivesOnlyEmptySummaryRows)
{
    sembrarMediosPago();
    // The seed reaches only March and 1 April, so May has no days. The two summary rows are still
    // there, and the Total shows blanks, not zeros.
    const TablaEstadistica t = modelo.CargarMediosPago(5, 2016);
    EXPECT_EQ(t.filasDatos(), 0);
    ASSERT_EQ(t.filas.size(), 2);
    for (int c = 1; c < t.columnas(); ++c)
        EXPECT_EQ(Modelo::texto(t, 0, c), "");
    EXPECT_TRUE(Modelo::barras(t, "Total Venta Bruta").isEmpty());
}

TEST_P(EstadisticasVentas, BarsAreThousandsWithoutFractionExceptOccupancy)
{
    sembrarMediosPago();
    const TablaEstadistica t = modelo.CargarMediosPago(3, 2016);
    const auto bruta = Modelo::barras(t, "Total Venta Bruta");
    ASSERT_EQ(bruta.size(), 20);
    EXPECT_EQ(bruta[0].etiqueta, "01");
    // 3,456,789 becomes 3456: the rest is dropped, not rounded up to 3457.
    EXPECT_EQ(bruta[0].valor, 3456);
    EXPECT_EQ(bruta[1].valor, 200);
    const auto ocupacion = Modelo::barras(t, "OCUPACION");
    EXPECT_EQ(ocupacion[0].valor, 11);
    EXPECT_EQ(ocupacion[6].valor, 0);
    // An empty cell charts as 0.
    EXPECT_EQ(Modelo::barras(t, "Propinas")[4].valor, 0);
    EXPECT_EQ(Modelo::barras(t, "Descuentos")[2].valor, 5);
    EXPECT_EQ(Modelo::tituloGrafico("Propinas"), "Comportamiento Propinas");
}

TEST_P(EstadisticasVentas, ProductViewKeepsTheTickedGroupsOnly)
{
    sembrarProductos();
    modelo.concepto = QStringLiteral("Ventas");
    // The code before the dash selects the products whose own code starts with it: 11001 is in 110
    // and 12005 in 120. Gaseosa, 13002, is left out because 130 is not ticked. Only days with a
    // figure get a column.
    const TablaEstadistica t = modelo.CargarProductosMes(3, 2016, {"110 - Entradas", "120 - Platos"});
    EXPECT_EQ(t.titulos, QStringList({"NombreProducto", "Total Ventas", "03", "09", "17"}));
    ASSERT_EQ(t.filasDatos(), 2);
    EXPECT_EQ(Modelo::texto(t, 0, 0), "Bandeja");
    EXPECT_EQ(Modelo::texto(t, 1, 0), "sopa del dia");
    EXPECT_EQ(celda(t, 0, "Total Ventas"), "80.000");
    // Two rows of 25,000 on the 3rd join in one cell; the 30,000 of the 9th completes the 80,000.
    EXPECT_EQ(celda(t, 0, "03"), "50.000");
    EXPECT_EQ(celda(t, 0, "17"), "");
    EXPECT_EQ(celda(t, 1, "09"), "");
    EXPECT_EQ(celda(t, 1, "17"), "8.000");
    FacturacionDecimales = false;
    // A day's average is over the products that have a figure that day.
    EXPECT_EQ(celda(t, 2, "03"), "62.000");
    EXPECT_EQ(celda(t, 3, "03"), "31.000");
    EXPECT_EQ(celda(t, 3, "Total Ventas"), "50.000");
    EXPECT_EQ(Modelo::barras(t, "Total Ventas")[0].etiqueta, "Bandeja");
    EXPECT_EQ(Modelo::barras(t, "Total Ventas")[0].valor, 80);

    // Purchases are listed under "Total Ventas" too.
    modelo.concepto = QStringLiteral("Compras y Gastos");
    // A bare code works as well as one followed by its name. The purchase is seeded as -40,000 and
    // shown positive.
    const TablaEstadistica compras = modelo.CargarProductosMes(3, 2016, {"110"});
    ASSERT_EQ(compras.filasDatos(), 1);
    EXPECT_EQ(Modelo::texto(compras, 0, 0), "Papa");
    EXPECT_EQ(celda(compras, 0, "Total Ventas"), "40.000");
}

TEST_P(EstadisticasVentas, ProductViewWithoutGroupsOrWithAStrangeCodeFindsNothing)
{
    sembrarProductos();
    modelo.concepto = QStringLiteral("Ventas");
    // With no group ticked the table has not even titles, unlike the payment view of an empty
    // month, which keeps its summary rows.
    const TablaEstadistica vacia = modelo.CargarProductosMes(3, 2016, {});
    EXPECT_TRUE(vacia.titulos.isEmpty());
    EXPECT_TRUE(vacia.filas.isEmpty());
    // A code is a value, never SQL.
    const TablaEstadistica rara = modelo.CargarProductosMes(3, 2016, {"1' OR '1'='1"});
    EXPECT_EQ(rara.filasDatos(), 0);
}

TEST_P(EstadisticasVentas, GroupsAreTheCodesOfLengthThree)
{
    conn().comando(QStringLiteral("DELETE FROM PUAB"));
    EXPECT_TRUE(modelo.CargarGrupos().isEmpty());
    sembrarProductos();
    const auto grupos = modelo.CargarGrupos();
    // Four codes were seeded; 1101 has four characters and is left out. The others come in code
    // order.
    ASSERT_EQ(grupos.size(), 3);
    EXPECT_EQ(grupos[0].codigo, "110");
    EXPECT_EQ(grupos[2].nombre, "Bebidas");
}

TEST(EstadisticasVentasReglas, GroupBoxesButtonCaptionAndYear)
{
    // Each box sits 720 below the one before, starting at 480. The button takes the next slot,
    // 7680 for ten boxes, and the frame is one slot plus 120 more, 8520.
    const auto d = Modelo::disponerGrupos(10);
    ASSERT_EQ(d.topes.size(), 10);
    EXPECT_EQ(d.topes.first(), 480);
    EXPECT_EQ(d.topes[1], 480 + 720);
    EXPECT_EQ(d.topes.last(), 480 + 9 * 720);
    EXPECT_EQ(d.topeBoton, 480 + 10 * 720);
    EXPECT_EQ(d.altoMarco, 480 + 11 * 720 + 120);
    EXPECT_EQ(Modelo::captionGrupos(true), "Generar");
    EXPECT_EQ(Modelo::captionGrupos(false), "Lista Completa");

    // An expected 0 marks a refusal. A grouping dot and outer spaces are accepted, but four digits
    // must remain and a leading zero is refused.
    const QList<QPair<QString, int>> anios = {{"2016", 2016}, {"2.016", 2016}, {" 1999 ", 1999}, {"16", 0},
                                              {"", 0},         {"20166", 0},     {"abcd", 0},       {"0999", 0}};
    for (const auto& [texto, esperado] : anios) {
        int anio = 0;
        EXPECT_EQ(Modelo::leerAnio(texto, &anio), esperado != 0) << texto.toStdString();
        if (esperado) {
            EXPECT_EQ(anio, esperado);
        }
    }
}

TEST(EstadisticasVentasReglas, MonthNamesAndColumnToggle)
{
    EXPECT_EQ(Modelo::NombreMes("1", "x"), "Enero");
    EXPECT_EQ(Modelo::NombreMes("12", "x"), "Diciembre");
    EXPECT_EQ(Modelo::NombreMes("13", "x"), "x");
    EXPECT_EQ(Modelo::NombreMes("", "Marzo"), "Marzo");

    QList<int> anchos(15, 0);
    anchos[0] = 1000;
    anchos[3] = 1500;
    QStringList totales(15);
    totales[4] = " 12.500 ";
    totales[5] = "12";
    const QList<int> alternados = Modelo::AlternarColumnas(anchos, totales, 1);
    EXPECT_EQ(alternados[0], 1000);
    EXPECT_EQ(alternados[3], 0);
    // Visible and hidden columns swap: column 3 loses its 1500, and column 4 opens to fit its
    // total, 6 characters once trimmed: 300 + 600 = 900. Column 5, whose total is just "12", stays
    // closed.
    EXPECT_EQ(alternados[4], 300 + 100 * 6);
    EXPECT_EQ(alternados[5], 0);
    // Only from the first two columns.
    EXPECT_EQ(Modelo::AlternarColumnas(anchos, totales, 2), anchos);
}

INSTANCIAR_POR_MOTOR(EstadisticasVentas);

} // namespace
