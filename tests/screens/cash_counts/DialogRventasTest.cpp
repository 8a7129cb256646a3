/*
 * Checks the monthly sales dialog against a handful of seeded sales: which rows it lists, how it
 * totals them, which years it refuses and what it exports. The fixture pins the system date and
 * points the application's home at a temporary directory before a dialog is built, because the
 * constructor already fills both grids. The tests then drive the widgets by object name and read
 * back the grids, the recorded messages and the saved workbook.
 */
#include "cash_counts/PruebaHistoriaVentas.h"

#include "screens/cash_counts/DialogRventas.h"
#include "settings/DAO_XX0100.h"
#include "support/Capturas.h"
#include "support/EscritorioFalso.h"
#include "support/LibroXlsx.h"
#include "support/MessageRecorder.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/FuentesListas.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/TextValidador.h"

#include <QComboBox>
#include <QTemporaryDir>

namespace
{

class DialogRventasPrueba : public PruebaHistoriaVentas
{
protected:
    void SetUp() override
    {
        PruebaHistoriaVentas::SetUp();
        // The dialog opens on the month of this clock, so a fixed date keeps the expected "Marzo"
        // true on whatever day the tests run.
        fuentesListas().fechaSistema = [] { return FechaSistema; };
        qputenv("BRIVANTA_HOME", carpeta.path().toUtf8());
        venta("Bandeja Paisa", -3, 81000, 75000, "2024-03-15");
        // The 0.6 makes exact and rounded sums differ: the product comes to 108000.6, shown as
        // 108.001, so adding the shown texts would give 124.201 and not 124.200,60.
        venta("Bandeja Paisa", -1, 27000.6, 25000, "2024-03-02");
        venta("Limonada", -2, 16200, 15000, "2024-03-14");
        venta("Limonada", -9, 0, 0, "2024-03-14");      // no value: not listed
        venta("Gaseosa", -1, 5000, 5000, "2024-02-10"); // another month
    }
    void TearDown() override
    {
        // The environment variable and the list sources belong to the process, not to the fixture,
        // so they are put back here or they would leak into the next test.
        qunsetenv("BRIVANTA_HOME");
        fuentesListas() = FuentesListas{};
        PruebaHistoriaVentas::TearDown();
    }

    void venta(const QString& nombre, double cantidad, double valor, double subTotal, const QString& fecha)
    {
        rvent("Ventas", nombre, cantidad, valor, fecha, "P", 1, subTotal);
    }
    static QStringList fila(const FlexGrid* g, int f)
    {
        QStringList r;
        for (int c = 0; c < g->Cols(); ++c)
            r << g->TextMatrix(f, c);
        return r;
    }
    static FlexGrid* ventas(DialogRventas& d) { return d.findChild<FlexGrid*>("TablaVentas"); }
    static FlexGrid* totales(DialogRventas& d) { return d.findChild<FlexGrid*>("TablaTotales"); }

    QTemporaryDir carpeta;
    MessageRecorder mensajes;
};

TEST_P(DialogRventasPrueba, OpensOnTheBusinessMonthWithItsListAndTotals)
{
    DialogRventas d;
    EXPECT_EQ(d.findChild<QComboBox*>("ComboMes")->currentText(), "Marzo");
    EXPECT_EQ(d.findChild<TextValidador*>("TextAno")->Text(), "2024");
    const FlexGrid* g = ventas(d);
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(fila(g, 0),
              QStringList({"Nombre Producto", "Cantidad", "Valor", "Impuesto", "Valor sin\r\n   Iva"}));
    // The two sales fold into one row: -3 and -1 give -4, and the tax is the value less the
    // subtotal, 108000.6 - 100000 = 8000.6.
    EXPECT_EQ(fila(g, 1), QStringList({"Bandeja Paisa", "-4", "108.001", "8.001", "100.000"}));
    // The quantity stays at -2 because the sale of -9 without value is left out of the sum as well
    // as the list.
    EXPECT_EQ(fila(g, 2), QStringList({"Limonada", "-2", "16.200", "1.200", "15.000"}));
    // Summed from the amounts, not from the rounded texts.
    EXPECT_EQ(fila(totales(d), 0),
              QStringList({"TOTALES", "", "$ 124.200,60", "$ 9.200,60", "$ 115.000,00"}));
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

TEST_P(DialogRventasPrueba, AMonthWithoutSalesAndAMonthNotInTheListShowZeroTotals)
{
    DialogRventas d;
    auto* combo = d.findChild<QComboBox*>("ComboMes");
    // "Abril" is a real month with no rows and "Marzoo" matches no entry; either way only the
    // header row may remain.
    for (const QString& mes : {QString("Abril"), QString("Marzoo")}) {
        combo->setEditText(mes);
        d.findChild<BtnGeneral*>("CommandButton1")->Click();
        EXPECT_EQ(ventas(d)->Rows(), 1) << mes.toStdString();
        EXPECT_EQ(fila(totales(d), 0), QStringList({"TOTALES", "", "$ 0,00", "$ 0,00", "$ 0,00"}));
    }
}

TEST_P(DialogRventasPrueba, AYearThatIsNotANumberIsRefusedAndNothingIsQueried)
{
    DialogRventas d;
    for (const QString& ano : {QString(), QString("20x4")}) {
        d.findChild<TextValidador*>("TextAno")->setText(ano);
        d.Consultar();
    }
    // One warning per refused year. The assertion also protects the index on the next line.
    ASSERT_EQ(mensajes.mensajes.size(), 2);
    EXPECT_EQ(mensajes.mensajes[0].tipo, "advertencia");
    EXPECT_EQ(ventas(d)->Rows(), 3); // the list shown stays
}

TEST_P(DialogRventasPrueba, ExportWritesThePlainWorkbookAndOpensIt)
{
    DAO_XX0100().setVariable("Nombre Establecimiento", "Asadero Doña Tomasa");
    DAO_XX0100().setVariable("Numero Identificacion", "900123456");
    EscritorioFalso escritorio;
    DialogRventas d;
    d.findChild<BtnGeneral*>("CommandButton2")->Click();

    // The file name carries the chosen month, and the folder is the one set as home in SetUp.
    const QString ruta = carpeta.filePath("VentasMarzo.xlsx");
    EXPECT_EQ(escritorio.abiertos, QStringList({ruta}));
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].texto, "Datos totalmente exportados");
    EXPECT_EQ(mensajes.mensajes[0].titulo, "Proceso completo");

    LibroXlsx libro(ruta);
    ASSERT_TRUE(libro.abierto);
    EXPECT_EQ(libro.texto("A1"), "Nombre Establecimiento: ");
    EXPECT_EQ(libro.texto("D1"), "Asadero Doña Tomasa");
    EXPECT_EQ(libro.texto("A3"), "Tipo Identificacion: ");
    EXPECT_EQ(libro.texto("D3"), "900123456");
    EXPECT_EQ(libro.texto("A5"), "Nombre Producto");
    EXPECT_TRUE(libro.texto("E5").startsWith("Valor sin")); // the line break travels escaped
    EXPECT_EQ(libro.texto("A6"), "Bandeja Paisa");
    EXPECT_TRUE(libro.celda("C6").numero);
    // The cell holds the rounded figure as a number, without the thousands dot of the grid.
    EXPECT_EQ(libro.texto("C6"), "108001");
    EXPECT_EQ(libro.texto("A7"), "Limonada");
    // Headings sit in row 5 and products in rows 6 and 7; no totals row follows them.
    EXPECT_FALSE(libro.hay("A8"));
    const QString hoja = libro.parte("xl/worksheets/sheet1.xml");
    // The header codes appear escaped as XML: L and R pick the left and right sections, P is the
    // page number.
    EXPECT_TRUE(hoja.contains("<oddHeader>&amp;LAuxiliar Ventas Marzo&amp;RPagina &amp;P</oddHeader>"));
    EXPECT_TRUE(hoja.contains("<mergeCell ref=\"A1:C1\"/>"));
}

TEST_P(DialogRventasPrueba, Captura)
{
    Capturas capturas(GetParam() == "sqlite");
    if (!capturas.activas())
        GTEST_SKIP() << "Solo toma una imagen: BRIVANTA_CAPTURAS no está definida o el motor no es SQLite";
    DialogRventas d;
    d.show();
    capturas.guardar(&d, "resumen_ventas_mes");
}

INSTANCIAR_POR_MOTOR(DialogRventasPrueba);

} // namespace
