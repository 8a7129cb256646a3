/*
 * Checks the helpers that load a recordset into a grid and then style, search, edit and clear that
 * grid. The load tests run records through CargarGrid and read the cells back as text; most build
 * them in memory, and one test queries a database. Column widths are compared with a separate
 * calculation made here. The row tests share a fixture with a header and three rows, which the
 * editing tests extend with a form, a text box and a combo. Several helpers work on the grid's
 * current row, so the tests set it first.
 */
#include "foundation/db/Recordset.h"
#include "foundation/db/EsquemaBD.h"
#include "support/BaseDatosPrueba.h"
#include "ui/grid/modTabla.h"
#include "support/ImpresionQt.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/clsMW.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QTableView>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// The fields are opened before any row is added, and each row lists its values in the same order.
// An empty QVariant stands for a null, and an empty list gives an open recordset without records.
Recordset registros(const QStringList& campos, const QList<QVariantList>& filas)
{
    Recordset rs;
    rs.abrir(campos);
    for (const auto& f : filas)
        rs.agregarFila(f);
    return rs;
}

// The width the helpers must give a column whose widest text is `texto`: "Arial" 12 (16 pixels,
// without kerning) in twips, plus 240.
int anchoEsperado(const QString& texto)
{
    QFont arial(QStringLiteral("Arial"));
    // A size in pixels keeps the measure independent of the screen's resolution; 12 points are 16
    // pixels at 96 dots per inch.
    arial.setPixelSize(16);
    arial.setKerning(false);
    double ancho = 0;
    // A title may hold several lines, and the longest one alone decides the width.
    for (const QString& linea : texto.split(QStringLiteral("\r\n")))
        ancho = std::max(ancho, QFontMetricsF(arial).horizontalAdvance(linea));
    // One pixel is 15 twips at 96 dots per inch. A text 40 pixels wide gives 40 * 15 + 240 = 840.
    return static_cast<int>(std::lround(ancho * 15 + 240));
}

QStringList fila(const FlexGrid& g, int f)
{
    QStringList r;
    for (int c = 0; c < g.Cols(); ++c)
        r << g.TextMatrix(f, c);
    return r;
}

TEST(modTablaCargarGrid, FillsHeaderRowsAndWidthsAndClosesTheRecordset)
{
    Recordset rs = registros({"Codigo", "Nombre", "Valor"}, {{1, "Arroz con pollo", 12500.0},
                                                              {2, QVariant(), 8000.5},
                                                              {3, "Jugo", QVariant()}});
    FlexGrid grid;
    modTabla::CargarGrid(rs, grid);

    // Loading closes the caller's recordset, so a caller must take what else it needs from it
    // beforehand.
    EXPECT_FALSE(rs.isOpen());
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(fila(grid, 0), QStringList({"Codigo", "Nombre", "Valor"}));
    EXPECT_EQ(fila(grid, 1), QStringList({"1", "Arroz con pollo", "12500"}));
    // Nulls show as empty text. Reals use a decimal comma and drop an empty fraction: 8000.5
    // becomes "8000,5", while 12500.0 above becomes "12500".
    EXPECT_EQ(fila(grid, 2), QStringList({"2", "", "8000,5"}));
    EXPECT_EQ(fila(grid, 3), QStringList({"3", "Jugo", ""}));
    EXPECT_EQ(grid.ColWidth(0), anchoEsperado("Codigo"));
    EXPECT_EQ(grid.ColWidth(1), anchoEsperado("Arroz con pollo"));
    // The header competes with the cells for the width, so each text in the column is a candidate.
    EXPECT_EQ(grid.ColWidth(2), std::max({anchoEsperado("Valor"), anchoEsperado("12500"), anchoEsperado("8000,5")}));
    // Texts are aligned left; numbers keep the grid's own alignment.
    EXPECT_EQ(grid.alineacionCelda(1, 1), FlexGrid::IzquierdaCentro);
    EXPECT_EQ(grid.alineacionCelda(1, 2), -1);
    // And the common look follows.
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 0);
    EXPECT_EQ(grid.RowHeight(0), 800);
    EXPECT_TRUE(grid.Redraw());
}

// The values the engines hand back (whole numbers, reals, sums, nulls, texts) show the same on both.
class modTablaCargarDesdeConsulta : public PruebaPorMotor
{
};

TEST_P(modTablaCargarDesdeConsulta, ShowsEngineValuesTheSameWay)
{
    // The placeholder for the key column is translated for the engine under test, so one statement
    // serves every engine.
    conn().comando(EsquemaBD::traducir("CREATE TABLE lineas (id @IDENTITY@, nombre TEXT, cantidad BIGINT, valor DOUBLE PRECISION)",
                                       conn().motor()));
    conn().comando("INSERT INTO lineas (nombre, cantidad, valor) VALUES (?, ?, ?)", {"Arroz", 2, 12500.5});
    conn().comando("INSERT INTO lineas (nombre, cantidad, valor) VALUES (?, ?, ?)", {QVariant(), 3, 1500.0});
    // The quoted aliases keep their capitals and blanks, which some engines would otherwise
    // change. Ordering by id fixes which record lands on which row.
    Recordset rs = conn().Query("SELECT nombre AS \"Nombre\", cantidad AS \"Cantidad\", valor AS \"Valor Total\", "
                                "cantidad * valor AS \"Subtotal\" FROM lineas ORDER BY id");
    FlexGrid grid;
    modTabla::CargarGrid(rs, grid);
    EXPECT_EQ(fila(grid, 0), QStringList({"Nombre", "Cantidad", "Valor Total", "Subtotal"}));
    // The subtotal is 2 * 12500.5 = 25001, a real that must show without decimals.
    EXPECT_EQ(fila(grid, 1), QStringList({"Arroz", "2", "12500,5", "25001"}));
    EXPECT_EQ(fila(grid, 2), QStringList({"", "3", "1500", "4500"}));
    EXPECT_EQ(modTabla::BuscarColumna("valor total", grid), 2);

    Recordset suma = conn().Query("SELECT SUM(cantidad) AS \"Total\" FROM lineas");
    // The same grid is loaded again, so the one-column sum must replace the earlier contents. The
    // sum is 2 + 3 and must show as a plain 5, whatever number type the engine returns.
    modTabla::CargarGrid(suma, grid);
    EXPECT_EQ(grid.TextMatrix(1, 0), "5");
}

INSTANCIAR_POR_MOTOR(modTablaCargarDesdeConsulta);

TEST(modTablaCargarGrid, NumberOptions)
{
    struct Caso {
        bool entero;
        const char* formato;
        QVariant valor;
        const char* esperado;
    };
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. With the whole-number
    // option a text with a decimal comma is read as a number; without it, texts such as "007" stay
    // as they are. The pattern is written with a decimal point, but the result uses the comma,
    // with points between thousands.
    const Caso casos[] = {
        {true, "", 2.5, "2"},
        {true, "", 3.5, "4"},
        {true, "", QStringLiteral("2,5"), "2"},
        {true, "", 3000000000.4, "3000000000"}, // beyond 32 bits still a whole number
        {false, "Scientific", 123456.0, "123456"},
        {false, "Scientific", 1234567.0, "1,23E+06"},
        {false, "Scientific", QStringLiteral("12,5"), "12,5"},
        {false, "#,##0.00", 1500.0, "1.500,00"},
        {false, "", QStringLiteral("007"), "007"},
    };
    for (const Caso& caso : casos) {
        Recordset rs = registros({"V"}, {{caso.valor}});
        FlexGrid grid;
        modTabla::CargarGrid(rs, grid, caso.entero, QString::fromUtf8(caso.formato));
        EXPECT_EQ(grid.TextMatrix(1, 0), QString::fromUtf8(caso.esperado)) << caso.valor.toString().toStdString();
    }
}

TEST(modTablaCargarGrid, ScientificWidthIsAlwaysMeasuredInExponentForm)
{
    Recordset rs = registros({"V"}, {{5.0}});
    FlexGrid grid;
    modTabla::CargarGrid(rs, grid, false, "Scientific");
    EXPECT_EQ(grid.TextMatrix(1, 0), "5");
    // The expected width comes from a text that is not in the cell: the value shows as 5, yet the
    // column keeps room for its exponent form.
    EXPECT_EQ(grid.ColWidth(0), anchoEsperado("5,00E+00"));
}

TEST(modTablaCargarGrid, WidthsTakeTheWidestLineAndNoKerning)
{
    // The letter pairs in AVATAR are ones that kerning usually draws together, so a measure with
    // kerning would come out narrower than expected.
    Recordset rs = registros({"Valor\r\nTotal", "T"}, {{"x", "AVATAR"}});
    FlexGrid grid;
    modTabla::CargarGrid(rs, grid);
    EXPECT_EQ(grid.ColWidth(0), anchoEsperado("Valor\r\nTotal"));
    // If the line break were ignored and both words measured as one line, the column would be as
    // wide as this.
    EXPECT_LT(grid.ColWidth(0), anchoEsperado("ValorTotal"));
    EXPECT_EQ(grid.ColWidth(1), anchoEsperado("AVATAR"));
}

TEST(modTablaCargarGrid, FirstFontPairForAColumnWins)
{
    Recordset rs = registros({"A", "B"}, {{"x", "y"}, {QVariant(), "z"}});
    FlexGrid grid;
    modTabla::CargarGrid(rs, grid, false, QString(),
                         {{1, QFont("Wingdings", 12)}, {1, QFont("Courier", 20)}, {0, QFont("Times", 9)}});
    // The CellFont readers report on the current cell, so row and column are set before each look.
    grid.setRow(1);
    grid.setCol(1);
    EXPECT_EQ(grid.CellFontName(), "Wingdings");
    EXPECT_DOUBLE_EQ(grid.CellFontSize(), 12);
    grid.setCol(0);
    EXPECT_EQ(grid.CellFontName(), "Times");
    grid.setRow(2); // a null cell takes no font
    EXPECT_EQ(grid.CellFontName(), grid.FontName());
}

TEST(modTablaCargarGrid, StartsAtTheCurrentRecordAndLoadsPastSixteenBits)
{
    QList<QVariantList> filas;
    // 40,000 passes 32,767, the largest signed 16-bit number. Each value equals its position, so a
    // lost or shifted record would show.
    for (int i = 0; i < 40000; ++i)
        filas.append(QVariantList{i});
    Recordset rs = registros({"N"}, filas);
    rs.MoveNext();
    FlexGrid grid;
    modTabla::CargarGrid(rs, grid);
    EXPECT_EQ(grid.Rows(), 40000); // header and the 39,999 records after the first
    EXPECT_EQ(grid.TextMatrix(1, 0), "1");
    EXPECT_EQ(grid.TextMatrix(39999, 0), "39999");
}

TEST(modTablaCargarGrid, EmptyRecordsetLeavesHeaderOnlyWithoutTheLook)
{
    Recordset rs = registros({"Nombre", "Cantidad"}, {});
    FlexGrid grid;
    modTabla::CargarGrid(rs, grid);
    EXPECT_EQ(grid.Rows(), 1);
    // Titles and widths are set even without records; only the styling is left out, which the
    // missing bold and wheel hook below show.
    EXPECT_EQ(grid.ColWidth(1), anchoEsperado("Cantidad"));
    grid.setRow(0);
    grid.setCol(0);
    EXPECT_FALSE(grid.CellFontBold());
    EXPECT_EQ(grid.findChild<clsMW*>(), nullptr);
    EXPECT_FALSE(rs.isOpen());
}

TEST(modTablaFormatoGrid, StylesOnlyGridsWithDataAndHooksTheWheelOnce)
{
    FlexGrid grid;
    // With the header as its only row the grid counts as empty, so FormatoGrid must return before
    // changing anything.
    grid.setRows(1);
    modTabla::FormatoGrid(grid, 8);
    EXPECT_EQ(grid.FixedCols(), 1); // untouched
    EXPECT_EQ(grid.findChild<clsMW*>(), nullptr);

    // Loading twice also formats twice. The second pass has to find the hook of the first, or
    // hooks would pile up on the grid.
    for (int vez = 0; vez < 2; ++vez) {
        Recordset rs = registros({"Valor\r\nTotal", "B"}, {{1, 2}});
        modTabla::CargarGrid(rs, grid);
    }
    // The hook is a child of the grid, which is how it can be found here; Qt also deletes it
    // together with the grid.
    EXPECT_EQ(grid.findChildren<clsMW*>().size(), 1);
    EXPECT_EQ(grid.BackColorFixed(), QColor(255, 255, 255));
    EXPECT_EQ(grid.GridColor(), QColor(190, 190, 190));
    EXPECT_EQ(grid.SelectionMode(), FlexGrid::SeleccionPorFila);
    EXPECT_EQ(grid.AllowUserResizing(), 1);
    EXPECT_TRUE(grid.WordWrap());
    // 720 twips are 48 pixels at 96 dots per inch.
    EXPECT_EQ(grid.RowHeightMin(), 720); // rows a finger picks
    EXPECT_EQ(grid.FontName(), "Arial");
    EXPECT_DOUBLE_EQ(grid.FontSize(), 8);
    for (int c = 0; c < 2; ++c) {
        EXPECT_EQ(grid.alineacionCelda(0, c), FlexGrid::CentroCentro);
        grid.setRow(0);
        grid.setCol(c);
        EXPECT_TRUE(grid.CellFontBold());
    }
}

TEST(modTablaBuscarColumna, MatchesWithoutCaseBlanksOrLineBreaks)
{
    FlexGrid grid;
    grid.setCols(3);
    grid.setTextMatrix(0, 0, "Nombre");
    grid.setTextMatrix(0, 1, "Valor\r\nTotal");
    grid.setTextMatrix(0, 2, " Cantidad ");
    // Outer blanks and line breaks are dropped before comparing, but inner blanks count. The title
    // "Valor\r\nTotal" becomes "ValorTotal", so "Valor Total" is not found and gives -1.
    const std::pair<const char*, int> casos[] = {
        {"ValorTotal", 1}, {"valortotal", 1}, {"  CANTIDAD", 2}, {"nombre", 0}, {"Valor Total", -1}, {"Precio", -1},
    };
    for (const auto& [titulo, esperado] : casos)
        EXPECT_EQ(modTabla::BuscarColumna(titulo, grid), esperado) << titulo;
    // Unlike the search, this returns the title untouched, with its line break.
    EXPECT_EQ(modTabla::TituloColumna(1, grid), "Valor\r\nTotal");
}

class modTablaFilas : public ::testing::Test
{
protected:
    void SetUp() override
    {
        grid.setCols(2);
        // Without a fixed column, column 0 is an ordinary data column like the other.
        grid.setFixedCols(0);
        grid.setRows(1);
        grid.setTextMatrix(0, 0, "A");
        grid.setTextMatrix(0, 1, "B");
        // The tab separates the cells of a new row, so each text fills both columns.
        for (const char* f : {"1\tuno", "2\tdos", "3\ttres"})
            grid.AddItem(f);
    }
    FlexGrid grid;
};

TEST_F(modTablaFilas, ColorearFilaPaintsEveryCellOfTheRowAndEndsOnTheLastColumn)
{
    // Without a row number the last row is painted, here row 3.
    modTabla::ColorearFila(grid, QColor(255, 128, 128));
    // Painting moves the current cell to the last column of the painted row. Code that needs the
    // earlier position has to save and restore it.
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.fondoCelda(3, 0), QColor(255, 128, 128));
    EXPECT_EQ(grid.fondoCelda(3, 1), QColor(255, 128, 128));
    // An invalid colour means that the cell has none of its own.
    EXPECT_FALSE(grid.fondoCelda(2, 0).isValid());
    modTabla::ColorearFila(grid, Qt::green, 1);
    EXPECT_EQ(grid.fondoCelda(1, 0), QColor(Qt::green));
    modTabla::ColorearFila(grid, Qt::blue, 9); // no such row: nothing painted
    EXPECT_EQ(grid.fondoCelda(1, 0), QColor(Qt::green));
}

TEST_F(modTablaFilas, EliminarFilaGridMovesTextsUpAndLeavesFormats)
{
    grid.setFondoCelda(1, 0, Qt::red);
    grid.setRow(1);
    // The current row is removed by copying the texts below it up one row and dropping the last
    // row. Cell formats are not copied along.
    modTabla::EliminarFilaGrid(grid);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(fila(grid, 1), QStringList({"2", "dos"}));
    EXPECT_EQ(fila(grid, 2), QStringList({"3", "tres"}));
    EXPECT_EQ(grid.fondoCelda(1, 0), QColor(Qt::red)); // the colour stays on its row

    // Row 2 is now the last one, so there is nothing to move up and only the row count shrinks.
    grid.setRow(2);
    modTabla::EliminarFilaGrid(grid);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(fila(grid, 1), QStringList({"2", "dos"}));

    // With the header current nothing moves: the titles stay titles.
    grid.setRow(0);
    modTabla::EliminarFilaGrid(grid);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(fila(grid, 0), QStringList({"A", "B"}));
}

TEST_F(modTablaFilas, LimpiarGridLeavesOneEmptyRow)
{
    modTabla::LimpiarGrid(grid);
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.Cols(), 2);
    // The titles are cleared too, so a caller that wants them back must set them again; only the
    // number of columns survives.
    EXPECT_EQ(fila(grid, 0), QStringList({"", ""}));
}

class modTablaEdicion : public modTablaFilas
{
protected:
    void SetUp() override
    {
        modTablaFilas::SetUp();
        // The box and the combo are placed in the form's coordinates, so the grid has to be a
        // child of the same form.
        grid.setParent(&formulario);
        // The offset of 30 and 20 makes grid and form coordinates differ, so a helper that mixed
        // them up would fail the position checks.
        grid.setGeometry(30, 20, 400, 300);
        caja = new QLineEdit(&formulario);
        caja->hide();
        combo = new QComboBox(&formulario);
        combo->setEditable(true);
        combo->hide();
        formulario.resize(600, 400);
        // A child widget only counts as visible while its form is shown, and the tests check
        // isVisible.
        formulario.show();
        QApplication::processEvents();
    }
    // A QWidget deletes its children, but the grid is a member of the fixture. The form is
    // destroyed before the base class's grid, so the grid must be detached first or it would be
    // deleted wrongly.
    void TearDown() override { grid.setParent(nullptr); }

    QWidget formulario;
    QLineEdit* caja = nullptr;
    QComboBox* combo = nullptr;
};

TEST_F(modTablaEdicion, EditarCeldaTextoLaysTheBoxOverTheCellWithItsTextSelected)
{
    grid.setRow(2);
    // The -1 keeps the current row, here 2, while column 1 becomes the current one.
    modTabla::EditarCeldaTexto(grid, *caja, -1, 1);
    // rectCelda is relative to the grid, so the grid's position is added to compare with the box,
    // which is placed relative to the form.
    const QRect celda = grid.rectCelda(2, 1).translated(grid.pos());
    EXPECT_TRUE(caja->isVisible());
    EXPECT_EQ(caja->geometry(), celda);
    EXPECT_EQ(caja->text(), "dos");
    EXPECT_EQ(caja->selectedText(), "dos");
    EXPECT_EQ(grid.Col(), 1);
}

TEST_F(modTablaEdicion, NothingIsEditedWhileTheHeaderIsCurrent)
{
    grid.setRow(0);
    modTabla::EditarCeldaTexto(grid, *caja, -1, 1);
    EXPECT_FALSE(caja->isVisible());
    // Unless the caller allows the header row.
    modTabla::UbicarEnCelda(grid, *caja, -1, 1, true);
    EXPECT_TRUE(caja->isVisible());
    EXPECT_EQ(caja->pos(), grid.rectCelda(0, 1).translated(grid.pos()).topLeft());
}

TEST_F(modTablaEdicion, EditarCeldaComboShowsTheCellText)
{
    grid.setRow(3);
    modTabla::EditarCeldaCombo(grid, *combo, -1, 1);
    EXPECT_TRUE(combo->isVisible());
    EXPECT_EQ(combo->currentText(), "tres");
    EXPECT_EQ(combo->x(), grid.rectCelda(3, 1).translated(grid.pos()).x());
    // On the header row it is shown where it was, with the current cell's text.
    combo->move(5, 5);
    grid.setRow(0);
    modTabla::EditarCeldaCombo(grid, *combo, -1, 0);
    EXPECT_EQ(combo->pos(), QPoint(5, 5));
    EXPECT_TRUE(combo->isVisible());
}

// Stands for the report grid: anything with Limpiar and setRows.
class ReportePrueba : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
    void Limpiar() { limpiado = true; }
    void setRows(int n) { filas = n; }
    bool limpiado = false;
    // Starts at a value other than 1, so the test can tell that setRows(1) was really called.
    int filas = 7;
};

TEST(modTablaLimpiarTablas, EmptiesEveryReportGridOfTheForm)
{
    QWidget formulario;
    auto* a = new ReportePrueba(&formulario);
    // This one sits inside another widget, so the search must reach below the form's direct
    // children.
    auto* b = new ReportePrueba(new QWidget(&formulario));
    modTabla::LimpiarTablas<ReportePrueba>(formulario);
    for (auto* r : {a, b}) {
        EXPECT_TRUE(r->limpiado);
        EXPECT_EQ(r->filas, 1);
    }
}

} // namespace

#include "modTablaTest.moc"
