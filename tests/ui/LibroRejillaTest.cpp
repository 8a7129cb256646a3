/*
 * Exports a grid to an .xlsx file in a temporary folder and checks the result. The layout tests
 * fill the grid, export it and read the file back by cell address or as raw XML. They share one
 * layout: business heading in rows 1 to 4, report title in row 6, column titles in row 7 and data
 * from row 8. The heading and the operating mode come from global variables, so the fixture resets
 * them before and after each test.
 */
#include "settings/VariablesGlobales.h"
#include "support/ImpresionQt.h"
#include "support/LibroXlsx.h"
#include "support/MessageRecorder.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/LibroRejilla.h"

#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// A report-like grid: column 0 numbers the rows and is 0 wide, the rest are the host's columns.
class ExportarTabla : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RestablecerVariablesGlobales();
        NombreEstablecimiento = QStringLiteral("Asadero Doña Tomasa");
        NumeroIdentificacion = QStringLiteral("900123456-7");
        Direccion = QStringLiteral("Calle 10 # 5-20");
        Telefono1 = QStringLiteral("6012345");
    }
    void TearDown() override { RestablecerVariablesGlobales(); }

    // Puts the titles one column to the right of their list position, because column 0 holds the
    // row number. The first title therefore lands in sheet column B.
    void llenar(const QStringList& titulos, const QList<QStringList>& filas)
    {
        grid.setCols(static_cast<int>(titulos.size()) + 1);
        // Back to the title row alone, so that a test filling the grid repeatedly does not pile up
        // rows from the previous round.
        grid.setRows(1);
        grid.setFixedCols(0);
        for (int c = 0; c < titulos.size(); ++c)
            grid.setTextMatrix(0, c + 1, titulos[c]);
        // The tabs separate the cells of a row, with the row number first to match the shifted
        // titles. A tab inside a value would push the rest of its row to the right.
        for (int f = 0; f < filas.size(); ++f)
            grid.AddItem(QString::number(f + 1) + QLatin1Char('\t') + filas[f].join(QLatin1Char('\t')));
        grid.setColWidth(0, 0);
    }

    // The default name is shared, so a second export in the same test writes over the first file.
    QString ruta(const QString& nombre = QStringLiteral("reporte.xlsx")) const
    {
        return carpeta.filePath(nombre);
    }

    QTemporaryDir carpeta;
    FlexGrid grid;
    MessageRecorder mensajes;
};

TEST_F(ExportarTabla, WritesHeadingTitleTitlesAndRowsWhereTheLayoutPutsThem)
{
    // The values cover a text that looks like a formula, a point for thousands, a decimal comma,
    // an empty cell and a negative number.
    llenar({"Codigo", "Nombre", "Valor"},
           {{"7", "=SUMA(A1)", "1.500"}, {"8", "Arroz", "2.250,5"}, {"9", "", "-3"}});
    ASSERT_TRUE(LibroRejilla::ExportarTablaExcel(ruta(), grid, QStringLiteral("Lista de precios")));
    EXPECT_TRUE(mensajes.mensajes.isEmpty());

    LibroXlsx libro(ruta());
    ASSERT_TRUE(libro.abierto);
    // Column A (the row numbers) is hidden, so the heading goes to column B.
    EXPECT_EQ(libro.texto("B1"), "ASADERO DOÑA TOMASA");
    EXPECT_EQ(libro.texto("B2"), "NIT: 900123456-7");
    EXPECT_EQ(libro.texto("B3"), "CALLE 10 # 5-20");
    EXPECT_EQ(libro.texto("B4"), "TELEFONO: 6012345");
    EXPECT_TRUE(libro.fila(5).isEmpty());
    EXPECT_EQ(libro.texto("B6"), "LISTA DE PRECIOS");
    EXPECT_EQ(libro.fila(6), QStringList({"B6"}));

    EXPECT_EQ(libro.texto("B7"), "Codigo");
    EXPECT_EQ(libro.texto("C7"), "Nombre");
    EXPECT_EQ(libro.texto("D7"), "Valor");

    // Numbers as numbers, the row numbers too; texts with "=" made harmless.
    const struct {
        const char* celda;
        const char* valor;
        bool numero;
    } esperadas[] = {
        {"A8", "1", true},      {"B8", "7", true},      {"C8", "(x)", false}, {"D8", "1500", true},
        {"C9", "Arroz", false}, {"D9", "2250.5", true}, {"D10", "-3", true},
    };
    for (const auto& e : esperadas) {
        SCOPED_TRACE(e.celda);
        const auto celda = libro.celda(QString::fromLatin1(e.celda));
        // "(x)" only marks the row whose expected text is given here: the leading "=" of
        // "=SUMA(A1)" becomes a point, so the cell holds text and no formula.
        if (QLatin1String(e.valor) == QLatin1String("(x)"))
            EXPECT_EQ(celda.valor, ".SUMA(A1)");
        else
            EXPECT_EQ(celda.valor, QString::fromLatin1(e.valor));
        EXPECT_EQ(celda.numero, e.numero);
        EXPECT_TRUE(celda.formula.isEmpty());
    }
    // An empty grid value leaves no cell in the sheet at all, not a cell with an empty text.
    EXPECT_FALSE(libro.hay("C10"));
    EXPECT_TRUE(libro.fila(11).isEmpty());

    // The table: titles' row to one empty row under the data.
    const QString tabla = libro.parte("xl/tables/table1.xml");
    EXPECT_TRUE(tabla.contains(R"(ref="A7:D11")")) << tabla.toStdString();
    EXPECT_TRUE(tabla.contains(R"(displayName="Tabla2")"));
    EXPECT_TRUE(tabla.contains(R"(name="TableStyleLight9")"));

    const QString hoja = libro.parte("xl/worksheets/sheet1.xml");
    EXPECT_TRUE(hoja.contains(R"(<col min="1" max="1" width="0" style="1" hidden="1")"))
        << hoja.toStdString();
    EXPECT_TRUE(hoja.contains(R"(orientation="landscape")"));
    // The frozen area is column A plus rows 1 to 7, so the titles stay in view while the data
    // scrolls.
    EXPECT_TRUE(hoja.contains(R"(xSplit="1" ySplit="7")"));
    EXPECT_TRUE(hoja.contains(R"(state="frozen")"));
    // In a sheet header &L and &R start the left and right sections and &P is the page number; the
    // ampersands appear escaped because this is the raw XML.
    EXPECT_TRUE(hoja.contains("<oddHeader>&amp;LAuxiliar Lista de precios&amp;RPagina &amp;P</oddHeader>"));
    // The column repeated on each printed page is the one after the heading's: heading in B gives
    // C here, and heading in A gives B when column A is shown.
    EXPECT_TRUE(libro.parte("xl/workbook.xml").contains("Hoja1!$C:$C,Hoja1!$1:$7"));
}

TEST_F(ExportarTabla, AGridOfTitlesOnlyGivesATableOfTitlesAndOneEmptyRow)
{
    llenar({"Codigo", "Nombre"}, {});
    grid.setColWidth(0, 600); // every column shown: the heading stays in column A
    ASSERT_TRUE(LibroRejilla::ExportarTablaExcel(ruta(), grid, QStringLiteral("Vacio")));
    LibroXlsx libro(ruta());
    EXPECT_EQ(libro.texto("A6"), "VACIO");
    EXPECT_EQ(libro.texto("B7"), "Codigo");
    EXPECT_TRUE(libro.fila(8).isEmpty());
    // Titles in row 7 plus the one empty row give A7:C8; the three columns are the row numbers and
    // the two titles.
    EXPECT_TRUE(libro.parte("xl/tables/table1.xml").contains(R"(ref="A7:C8")"));
    EXPECT_TRUE(libro.parte("xl/workbook.xml").contains("Hoja1!$B:$B,Hoja1!$1:$7"));
}

TEST_F(ExportarTabla, EveryColumnHiddenWritesNoHeadingAndRepeatsColumnA)
{
    llenar({"Codigo"}, {{"1"}});
    // A width of 9 already counts as hidden, not just 0. With column 0 hidden too, no visible
    // column is left to hold the heading.
    grid.setColWidth(1, 9);
    ASSERT_TRUE(LibroRejilla::ExportarTablaExcel(ruta(), grid, QStringLiteral("Oculto")));
    LibroXlsx libro(ruta());
    for (int f = 1; f <= 6; ++f)
        EXPECT_TRUE(libro.fila(f).isEmpty()) << f;
    EXPECT_TRUE(libro.parte("xl/workbook.xml").contains("Hoja1!$A:$A,Hoja1!$1:$7"));
}

TEST_F(ExportarTabla, InRetailModeValorColumnsBecomeTheUnitPriceFormula)
{
    ModoFuncionamiento = 4;
    // After the row numbers in A the titles take B to F, so "Valor venta" is column E and "valor
    // costo" is column F.
    llenar({"Producto", "Total", "Cantidad", "Valor venta", "valor costo"},
           {{"Gaseosa", "6000", "3", "2000", "900"}});
    ASSERT_TRUE(LibroRejilla::ExportarTablaExcel(ruta(), grid, QStringLiteral("Detal")));
    LibroXlsx libro(ruta());
    EXPECT_EQ(libro.celda("E8").formula, "IF(D8=0, 0, $D$8/D8)");
    // The title is matched as written: "valor" in lower case keeps its texts.
    EXPECT_TRUE(libro.celda("F8").formula.isEmpty());
    EXPECT_EQ(libro.texto("F8"), "900");

    // The same grid exported again under another mode gives the plain value, so the mode is read
    // at export time and the grid itself is not altered.
    ModoFuncionamiento = 0;
    ASSERT_TRUE(LibroRejilla::ExportarTablaExcel(ruta(), grid, QStringLiteral("Detal")));
    EXPECT_EQ(LibroXlsx(ruta()).texto("E8"), "2000");
}

TEST_F(ExportarTabla, TheBarAdvancesAboutEveryFifthOfTheRows)
{
    QProgressBar barra;
    const struct {
        int datos;
        QList<int> valores;
    } casos[] = {
        {99, {1, 2, 3, 4, 5}}, // 100 rows: a step of 20, after sheet rows 20, 40, 60, 80 and 100
        {1, {1}},              // 2 rows: a step of 0, after every row
        {3, {1, 2, 3}},        // 4 rows: a step of 1 (0,8 to the nearest)
        {44, {1, 2, 3, 4, 5}}, // 45 rows: a step of 9; the sixth growth is refused
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.datos);
        QList<QStringList> filas;
        for (int i = 0; i < caso.datos; ++i)
            filas << QStringList{QString::number(i)};
        llenar({"N"}, filas);
        // The range must be widened before the value is set: the previous round left a maximum of
        // 5, and a progress bar ignores a value outside its range. Starting from 50 makes the
        // export's return to 0 a real change; a bar already at 0 would emit no signal.
        barra.setRange(0, 100);
        barra.setValue(50);
        // Created after the bar is prepared, so it records only the changes made by the export.
        QSignalSpy cambios(&barra, &QProgressBar::valueChanged);
        ASSERT_TRUE(LibroRejilla::ExportarTablaExcel(ruta(), grid, QStringLiteral("P"), QVariant(), &barra));
        QList<int> valores;
        for (const auto& c : cambios)
            valores << c.at(0).toInt();
        // Stops the test before takeFirst, which must not be called on an empty list.
        ASSERT_FALSE(valores.isEmpty());
        EXPECT_EQ(valores.takeFirst(), 0);
        EXPECT_EQ(valores, caso.valores);
        EXPECT_EQ(barra.maximum(), 5);
    }
}

TEST_F(ExportarTabla, AFileThatCannotBeWrittenIsToldAndReportedAsFailure)
{
    llenar({"Codigo"}, {{"1"}});
    // The folders in this path are never created, so the file cannot be opened for writing.
    const QString imposible = carpeta.filePath(QStringLiteral("no/existe/reporte.xlsx"));
    EXPECT_FALSE(LibroRejilla::ExportarTablaExcel(imposible, grid, QStringLiteral("X")));
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(mensajes.mensajes[0].texto.startsWith("No se pudo guardar el libro"));
    EXPECT_FALSE(QFile::exists(imposible));
}

TEST_F(ExportarTabla, RepeatedAndEmptyTitlesStillMakeAValidTable)
{
    // Table column names must be filled and differ by more than case. The second "valor" therefore
    // gets a 2, and an empty title is named after its position: A, never titled, is Columna1 and D
    // is Columna4, not Columna2.
    llenar({"Valor", "valor", ""}, {{"1", "2", "3"}});
    ASSERT_TRUE(LibroRejilla::ExportarTablaExcel(ruta(), grid, QStringLiteral("T")));
    LibroXlsx libro(ruta());
    EXPECT_EQ(libro.texto("A7"), "Columna1");
    EXPECT_EQ(libro.texto("B7"), "Valor");
    EXPECT_EQ(libro.texto("C7"), "valor2");
    EXPECT_EQ(libro.texto("D7"), "Columna4");
}

} // namespace
