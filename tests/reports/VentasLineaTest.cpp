/*
 * Checks the printed sales by line, plain and grouped by category, and the report of units that
 * left the kitchen with side dishes included. The fixture seeds a working day and two more
 * products, and its helpers build the expected lines in the same columns as the paper. Tests add
 * sales, print, and compare the body of the single document with those lines. The day's seed
 * already holds 3 JUGO for 15.000 and 2 SOPA for 24.000, which the expected sums include.
 */
#include "PruebaReportes.h"

namespace
{

class VentasLinea : public PruebaReportes
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, as the day and the products are added to what it prepares.
        PruebaReportes::SetUp();
        diaDeTrabajo();
        producto("103", "HAMBURGUESA DOBLE CON QUESO", "");
        producto("104", "LIMONADA", "BEBIDAS");
    }
    static QString item(const QString& nombre, const QString& cantidad, const QString& monto)
    {
        // Right-aligns both figures by moving their start: "18.000" has 6 characters, so it starts
        // at column 34 and ends at 39, while a one-digit quantity stands at 28.
        return enColumnas({{1, nombre},
                           {29 - static_cast<int>(cantidad.size()), cantidad},
                           {40 - static_cast<int>(monto.size()), monto}});
    }
    static QStringList bruta(const QString& monto)
    {
        const QString reglaBruta = enColumnas({{21, QString(19, '=')}});
        return {"", "", reglaBruta, valor("", "TOTAL VENTA BRUTA     " + monto), reglaBruta};
    }
    // From the column heading to the second rule around the gross sales.
    QStringList cuerpo()
    {
        QStringList texto = documentoUnico();
        const qsizetype desde = texto.indexOf(enColumnas({{1, "DESCRIPCION"}, {26, "CANT"}, {33, "TOTAL"}}));
        const qsizetype hasta = texto.lastIndexOf(enColumnas({{21, QString(19, '=')}}));
        // Drops the heading and keeps the closing rule: with the heading at 10 and the rule at 30,
        // it takes 20 lines, 11 to 30. If either mark is missing the whole text is returned, so
        // the failed comparison shows what was printed.
        return desde < 0 || hasta < desde ? texto : texto.mid(desde + 1, hasta - desde);
    }
};

TEST_P(VentasLinea, ListsEachProductWithItsUnitsAndValueThenTheGrossSales)
{
    linea("16", "HAMBURGUESA DOBLE CON QUESO", 1, 18000, 9, "Cancelado", "103");
    linea("16", "PLATO FUERA DE CARTA", 1, 6000, 9, "Cancelado", "999"); // not in the catalogue
    linea("16", "LIMONADA", 1, 0, 9, "Cancelado", "104");                // a courtesy
    impresion.VentaDiaria("");

    // A name is broken after 18 characters, here at a space, and the rest goes on the next line
    // without figures. The courtesy has no line because its value is zero.
    QStringList esperado{regla(),
                         item("HAMBURGUESA DOBLE ", "1", "18.000"),
                         "CON QUESO",
                         item("JUGO", "3", "15.000"),
                         item("SOPA DE POLLO CON ", "2", "24.000"),
                         "ARROZ"};
    // The listed products add up to 57.000; the product outside the catalogue has no line but its
    // 6.000 still counts in the gross sales.
    esperado << bruta("63.000");
    EXPECT_EQ(cuerpo(), esperado);
    EXPECT_EQ(documentoUnico().mid(2, 4),
              QStringList({"ana", "", enColumnas({{12, "VENTAS POR LINEA"}}), ""}));
}

TEST_P(VentasLinea, GroupedByCategoryOnlyTheLastSubtotalIsRightAligned)
{
    AgrupaVentasLinea = true;
    linea("16", "HAMBURGUESA DOBLE CON QUESO", 1, 18000, 9, "Cancelado", "103"); // no category: sorts first
    linea("16", "LIMONADA", 2, 7000, 9, "Cancelado", "104");
    impresion.VentaDiaria("");

    // The group without a category has no heading of its own, so its items come straight after the
    // column heading.
    QStringList esperado{item("HAMBURGUESA DOBLE ", "1", "18.000"),
                         "CON QUESO",
                         regla(),
                         "Total 18.000",
                         regla(),
                         "BEBIDAS",
                         regla(),
                         item("JUGO", "3", "15.000"),
                         item("LIMONADA", "2", "7.000"),
                         regla(),
                         "Total 22.000",
                         regla(),
                         "PLATOS",
                         regla(),
                         item("SOPA DE POLLO CON ", "2", "24.000"),
                         "ARROZ",
                         regla(),
                         valor("Total ", "24.000")};
    // The subtotals 18.000, 22.000 and 24.000 add up to the gross 64.000.
    esperado << bruta("64.000");
    EXPECT_EQ(cuerpo(), esperado);
}

TEST_P(VentasLinea, ADayWithoutSalesPrintsTheHeadingAndAZeroGrossSale)
{
    conn().comando("DELETE FROM Comandas WHERE Concepto = 'Ventas'");
    for (const bool agrupa : {false, true}) {
        AgrupaVentasLinea = agrupa;
        // The body is read from a single document, so the one printed in the previous pass must go
        // first.
        fabrica.intentos.clear();
        impresion.VentaDiaria("");
        // Without groups there is nothing to put a rule around, so only the plain listing keeps
        // the one under the heading.
        QStringList esperado = agrupa ? QStringList() : QStringList{regla()};
        esperado << bruta("0");
        EXPECT_EQ(cuerpo(), esperado) << agrupa;
    }
}

TEST_P(VentasLinea, SideDishOutputsListProductsAndSideDishesByName)
{
    // Each sold unit of product 102 or 501 brings its side dishes along. JUGO appears both as a
    // product and as a side dish and gets one line: 3 sold plus 2 served make 5.
    conn().comando(
        "INSERT INTO Acompanamientos (CodInsumo, Acompanamiento, Cantidad) VALUES ('102', 'JUGO', 2)");
    conn().comando("INSERT INTO Acompanamientos (CodInsumo, Acompanamiento, Cantidad) VALUES ('501', 'ARROZ "
                   "BLANCO', 1.5)");
    NombreEstablecimiento = "La Terraza";
    impresion.VentaDiariaConAcompanamientos("");

    const QString descripcion = enColumnas({{1, "DESCRIPCION"}, {34, "CANT"}});
    const QStringList texto = documentoUnico();
    const qsizetype desde = texto.indexOf(descripcion);
    ASSERT_GE(desde, 0);
    // A long name goes on whole words under its line, as in the sales by line.
    EXPECT_EQ(texto.mid(desde, 6),
              QStringList({descripcion, regla(), enColumnas({{1, "ARROZ BLANCO"}, {38, "1,5"}}),
                           enColumnas({{1, "JUGO"}, {40, "5"}}), enColumnas({{1, "SOPA DE POLLO CON"}, {40, "2"}}),
                           "ARROZ"}));
    EXPECT_EQ(texto.mid(0, 7),
              QStringList({enColumnas({{15, "LA TERRAZA"}}), "", enColumnas({{11, "SALIDAS POR VENTAS"}}), "",
                           "", "07/03/2025", ""}));
}

TEST_P(VentasLinea, ReadTheDataFirstAndPrintNothingWithoutAPrinter)
{
    // With no printers in the list, both reports must give up silently: no print job is tried and
    // no message is shown.
    lista.fijar({});
    impresion.VentaDiaria("");
    impresion.VentaDiariaConAcompanamientos("");
    EXPECT_TRUE(fabrica.intentos.isEmpty());
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

INSTANCIAR_POR_MOTOR(VentasLinea);

} // namespace
