/*
 * Exercises the grid widget through its public calls and checks the outcome twice where it
 * matters: in the grid's own getters and in the inner QTableView that draws it. Each test gets a
 * fresh grid from the fixture, usually fills it with tab-separated text, and then changes, sorts,
 * scrolls or clicks it. Checks on drawn geometry, mouse, keys or scrolling show the grid first,
 * because they depend on a finished layout. The grid is a widget held by value in the fixture, so
 * a QApplication must exist before any test is set up. Sizes given to the grid are in twips, 15 to
 * a pixel, while the view's are in pixels.
 */
#include "support/ImpresionQt.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/FlexGridModelo.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A grid of one fixed header row and no fixed column, with the given data rows (tab-separated).
class FlexGridPrueba : public ::testing::Test
{
protected:
    // Columns are sized before any text is written, because a write outside the grid is ignored.
    // The count is the tabs in the titles plus one, so "A\tB" gives 2.
    void llenar(const QString& titulos, const QStringList& filas)
    {
        grid.setCols(static_cast<int>(titulos.count(QLatin1Char('\t'))) + 1);
        // Cutting back to the header drops the blank row of a new grid and any data from an
        // earlier fill. Without it AddItem would append below those rows, and the sort test could
        // not refill the same grid in a loop.
        grid.setRows(1);
        // A new grid has one fixed column, which would otherwise take column 0 out of the ordinary
        // cells.
        grid.setFixedCols(0);
        const QStringList t = titulos.split(QLatin1Char('\t'));
        for (int c = 0; c < t.size(); ++c)
            grid.setTextMatrix(0, c, t[c]);
        for (const QString& f : filas)
            grid.AddItem(f);
    }

    void mostrar()
    {
        // The size is set so that 200 rows cannot fit, which the scrolling tests rely on.
        grid.resize(600, 400);
        grid.show();
        // Lets the pending show, resize and layout events run before a test reads positions or
        // sends clicks.
        QApplication::processEvents();
    }

    // The header text comes first in the list, so callers that want only the data use mid(1).
    QStringList columna(int c) const
    {
        QStringList r;
        for (int f = 0; f < grid.Rows(); ++f)
            r << grid.TextMatrix(f, c);
        return r;
    }

    // rectCelda answers in the grid's coordinates, while QTest needs those of the widget that gets
    // the click. This fits cells in the scrolling area only; fixed cells are drawn by the headers,
    // which have their own viewports.
    QPoint centroCelda(int fila, int col) const
    {
        return grid.vista()->viewport()->mapFrom(&grid, grid.rectCelda(fila, col).center());
    }

    FlexGrid grid;
};

TEST_F(FlexGridPrueba, NewGridHasTwoByTwoWithOneFixedRowAndColumn)
{
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Cols(), 2);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 1);
    // The current cell starts at the first cell that is not fixed, here (1, 1), and not at (0, 0).
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.ColWidth(0), FlexGrid::kAnchoColumnaDefecto);
}

TEST_F(FlexGridPrueba, GrowingAndShrinkingKeepsTheCellsThatRemain)
{
    llenar("A\tB", {"1\tx", "2\ty"});
    grid.setCols(3);
    EXPECT_EQ(grid.TextMatrix(2, 1), "y");
    EXPECT_EQ(grid.TextMatrix(2, 2), "");
    // Rows are cut from the end, so the row "2" goes while the header and the row "1" stay.
    grid.setRows(2);
    EXPECT_EQ(columna(0), QStringList({"A", "1"}));
    grid.setRows(4);
    EXPECT_EQ(grid.TextMatrix(3, 0), "");
    // Out of the grid: reads empty, writes nothing.
    EXPECT_EQ(grid.TextMatrix(9, 0), "");
    grid.setTextMatrix(9, 0, "z");
    EXPECT_EQ(grid.Rows(), 4);
}

TEST_F(FlexGridPrueba, FixedCountsNeverExceedTheGrid)
{
    grid.setRows(1);
    EXPECT_EQ(grid.FixedRows(), 1);
    // Asking for 3 fixed rows in a grid of 1 is cut down to 1. Shrinking the grid pulls the fixed
    // count down as well, to 0 when no rows are left.
    grid.setFixedRows(3);
    EXPECT_EQ(grid.FixedRows(), 1);
    grid.setRows(0);
    EXPECT_EQ(grid.FixedRows(), 0);
    grid.setCols(0);
    EXPECT_EQ(grid.FixedCols(), 0);
}

TEST_F(FlexGridPrueba, AddItemSplitsTabsInsertsAndDropsExtraTexts)
{
    llenar("A\tB", {"1\tx\tsobra", "2"});
    EXPECT_EQ(grid.TextMatrix(1, 1), "x");
    EXPECT_EQ(grid.TextMatrix(2, 0), "2");
    EXPECT_EQ(grid.TextMatrix(2, 1), "");
    // With an index the row goes in before the one that had it, so "nuevo" becomes row 1 and "1"
    // moves to row 2. Without an index it is appended.
    grid.AddItem("nuevo\tn", 1);
    EXPECT_EQ(columna(0), QStringList({"A", "nuevo", "1", "2"}));
    grid.AddItem("fuera", 9); // beyond the end: refused
    EXPECT_EQ(grid.Rows(), 4);
}

TEST_F(FlexGridPrueba, RemoveItemTakesOnlyNonFixedRows)
{
    llenar("A", {"1", "2", "3"});
    grid.RemoveItem(2);
    EXPECT_EQ(columna(0), QStringList({"A", "1", "3"}));
    // Row 0 is the fixed header, so the call is refused and the count stays at 3.
    grid.RemoveItem(0);
    EXPECT_EQ(grid.Rows(), 3);
}

TEST_F(FlexGridPrueba, ClearEmptiesTextsAndFormatsButKeepsTheShape)
{
    llenar("A\tB", {"1\tx"});
    grid.setColWidth(1, 2000);
    grid.setFondoCelda(1, 0, Qt::red);
    // Header texts are emptied along with the data, but the width set above survives because it
    // counts as shape.
    grid.Clear();
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Cols(), 2);
    EXPECT_EQ(grid.TextMatrix(0, 0), "");
    EXPECT_FALSE(grid.fondoCelda(1, 0).isValid());
    EXPECT_EQ(grid.ColWidth(1), 2000);
}

TEST_F(FlexGridPrueba, CellFormatsGoToTheCurrentCellOrTheWholeSelection)
{
    llenar("A\tB\tC", {"1\t2\t3", "4\t5\t6"});
    grid.setRow(1);
    grid.setCol(1);
    grid.setCellBackColor(Qt::red);
    grid.setCellFontBold(true);
    EXPECT_EQ(grid.CellBackColor(), QColor(Qt::red));
    EXPECT_TRUE(grid.CellFontBold());
    EXPECT_FALSE(grid.fondoCelda(1, 0).isValid());

    // From here the cell setters act on the rectangle from Row, Col to RowSel, ColSel; before,
    // they touched the current cell alone.
    grid.setFillStyle(1);
    grid.setRow(1);
    grid.setCol(0);
    // The far corner has to be set after setRow and setCol, since moving the current cell
    // collapses the selection. The block is now rows 1 to 2 by columns 0 to 1, which leaves "3" in
    // column 2 alone.
    grid.setRowSel(2);
    grid.setColSel(1);
    grid.setCellBackColor(Qt::blue);
    grid.setText("z");
    for (int f = 1; f <= 2; ++f)
        for (int c = 0; c <= 1; ++c) {
            EXPECT_EQ(grid.fondoCelda(f, c), QColor(Qt::blue)) << f << "," << c;
            EXPECT_EQ(grid.TextMatrix(f, c), "z");
        }
    EXPECT_EQ(grid.TextMatrix(1, 2), "3");
    // Setting the row collapses the selection again.
    grid.setRow(2);
    EXPECT_EQ(grid.RowSel(), 2);
    EXPECT_EQ(grid.ColSel(), 0);
}

TEST_F(FlexGridPrueba, SortCodesOrderRowsAsTheirKindSays)
{
    struct Caso {
        int orden;
        QStringList esperado;
    };
    // The dot in "1.500" groups thousands: the numeric order puts it after 10, as 1500, where 1.5
    // would come before 9. Numeric order also puts "a", "B" and "" first in the order they were
    // entered, as equal keys. Generic order places numbers before texts, and only the exact text
    // order puts "B" before "a" by case.
    const QStringList datos = {"10", "a", "9", "B", "1.500", ""};
    const Caso casos[] = {
        {FlexGrid::GenericoAscendente, {"9", "10", "1.500", "", "a", "B"}},
        {FlexGrid::GenericoDescendente, {"B", "a", "", "1.500", "10", "9"}},
        {FlexGrid::NumericoAscendente, {"a", "B", "", "9", "10", "1.500"}},
        {FlexGrid::TextoAscendente, {"", "1.500", "10", "9", "a", "B"}},
        {FlexGrid::TextoExactoAscendente, {"", "1.500", "10", "9", "B", "a"}},
        {FlexGrid::TextoDescendente, {"B", "a", "9", "10", "1.500", ""}},
    };
    for (const Caso& caso : casos) {
        llenar("Valor", datos);
        grid.setCol(0);
        // This leaves a selection of one row, and the sort then covers all the data rows. The key
        // is taken from the current column.
        grid.setRow(1);
        grid.setSort(caso.orden);
        EXPECT_EQ(columna(0).mid(1), caso.esperado) << caso.orden;
    }
}

TEST_F(FlexGridPrueba, SortMovesWholeRowsWithFormatsWithinTheSelectedRange)
{
    llenar("Nombre\tValor", {"c\t3", "a\t1", "b\t2", "z\t0"});
    grid.setFondoCelda(1, 1, Qt::red); // row "c"
    grid.setRowHeight(1, 600);
    grid.setRow(1);
    // Must follow setRow, which would pull RowSel back to the current row.
    grid.setRowSel(3); // rows 1 to 3 only
    grid.setCol(0);
    grid.setSort(FlexGrid::GenericoAscendente);
    EXPECT_EQ(columna(0), QStringList({"Nombre", "a", "b", "c", "z"}));
    EXPECT_EQ(columna(1), QStringList({"Valor", "1", "2", "3", "0"}));
    // Row "c" went from row 1 to row 3, and its red cell and its height went with it. The height
    // is checked both as stored and as the size of the view's section.
    EXPECT_EQ(grid.fondoCelda(3, 1), QColor(Qt::red));
    EXPECT_EQ(grid.RowHeight(3), 600);
    EXPECT_EQ(grid.vista()->verticalHeader()->sectionSize(3), FlexGrid::twipsAPixeles(600));
}

TEST_F(FlexGridPrueba, SortIsStableForEqualKeys)
{
    llenar("K\tOrden", {"1\ta", "0\tb", "1\tc", "0\td"});
    grid.setCol(0);
    grid.setRow(1);
    grid.setSort(FlexGrid::NumericoAscendente);
    // Both "0" rows come first and keep their order b, d; the "1" rows follow as a, c.
    EXPECT_EQ(columna(1).mid(1), QStringList({"b", "d", "a", "c"}));
}

TEST_F(FlexGridPrueba, SizesInTwipsAndZeroHides)
{
    llenar("A\tB\tC", {"1\t2\t3", "4\t5\t6"});
    grid.setColWidth(1, 1500);
    EXPECT_EQ(grid.ColWidth(1), 1500);
    // 1500 twips at 15 to a pixel make 100 pixels.
    EXPECT_EQ(grid.vista()->horizontalHeader()->sectionSize(1), 100);
    grid.setColWidth(2, 0);
    EXPECT_TRUE(grid.vista()->isColumnHidden(2));
    grid.setColWidth(2, 10); // a hairline key column: hidden, its width kept
    EXPECT_TRUE(grid.vista()->isColumnHidden(2));
    EXPECT_EQ(grid.ColWidth(2), 10);
    // A negative width goes back to the default and shows the column again.
    grid.setColWidth(2, -1);
    EXPECT_FALSE(grid.vista()->isColumnHidden(2));
    EXPECT_EQ(grid.ColWidth(2), FlexGrid::kAnchoColumnaDefecto);

    grid.setRowHeight(2, 0);
    EXPECT_TRUE(grid.vista()->isRowHidden(2));
    EXPECT_EQ(grid.RowHeight(2), 0);
    grid.setRowHeightMin(800);
    // 800 / 15 is 53.3, cut to 53 pixels, and 53 * 15 reads back as 795.
    EXPECT_EQ(grid.RowHeight(1), 795); // a default row grows to the least height, in whole pixels
    EXPECT_EQ(grid.vista()->verticalHeader()->sectionSize(1), FlexGrid::twipsAPixeles(800));
    grid.setRowHeightMin(450); // a screen's lower least height still leaves rows a finger picks
    // 450 twips would be 30 pixels, but the row stays at 720, which is 48. Row 2, hidden by its
    // height of 0, is not brought back by either least height.
    EXPECT_EQ(grid.RowHeight(1), 720);
    EXPECT_TRUE(grid.vista()->isRowHidden(2));
    // The header row is drawn in the fixed band, not among the cells.
    EXPECT_TRUE(grid.vista()->isRowHidden(0));
}

TEST_F(FlexGridPrueba, FixedBandTakesTheHeightOfTheFixedRowsAndWidthOfTheFixedColumns)
{
    llenar("A\tB\tC", {"1\t2\t3"});
    grid.setRowHeight(0, 800);
    grid.setFixedCols(1);
    grid.setColWidth(0, 1500);
    mostrar();
    // The horizontal header stands for the fixed rows and the vertical header for the fixed
    // columns, so their sizes must match row 0 and column 0.
    EXPECT_EQ(grid.vista()->horizontalHeader()->height(), FlexGrid::twipsAPixeles(800));
    EXPECT_EQ(grid.vista()->verticalHeader()->width(), 100);
    // Cells line up: the fixed column's right edge is the next column's left edge.
    const QRect fija = grid.rectCelda(1, 0);
    const QRect siguiente = grid.rectCelda(1, 1);
    // QRect::right() and bottom() give the last pixel inside the rectangle, hence the + 1 for
    // cells that touch.
    EXPECT_EQ(fija.right() + 1, siguiente.left());
    EXPECT_EQ(grid.rectCelda(0, 1).bottom() + 1, siguiente.top());
    grid.setRow(1);
    grid.setCol(1);
    // CellLeft is in twips, so the pixel position is multiplied by 15.
    EXPECT_EQ(grid.CellLeft(), siguiente.left() * 15);
    EXPECT_EQ(grid.CellWidth(), grid.ColWidth(1));
}

TEST_F(FlexGridPrueba, SettingTheCurrentCellRaisesTheCellEventsOnce)
{
    llenar("A\tB", {"1\t2", "3\t4"});
    grid.setRow(1);
    grid.setCol(0);
    // The spies are created after the first setRow and setCol so that those moves are not counted.
    QSignalSpy salir(&grid, &FlexGrid::LeaveCell);
    QSignalSpy entrar(&grid, &FlexGrid::EnterCell);
    QSignalSpy cambio(&grid, &FlexGrid::RowColChange);
    grid.setRow(2);
    grid.setRow(2); // no change, no event
    EXPECT_EQ(salir.count(), 1);
    EXPECT_EQ(entrar.count(), 1);
    EXPECT_EQ(cambio.count(), 1);
    // A current cell set by code may be a fixed one.
    grid.setRow(0);
    EXPECT_EQ(grid.Row(), 0);
    // Row 7 does not exist in a grid of 3 rows; the request is ignored and the current row stays
    // 0.
    grid.setRow(7);
    EXPECT_EQ(grid.Row(), 0);
}

TEST_F(FlexGridPrueba, ClickingACellMakesItCurrentAndReportsThePointer)
{
    llenar("A\tB\tC", {"1\t2\t3", "4\t5\t6"});
    mostrar();
    QSignalSpy clic(&grid, &FlexGrid::Click);
    QSignalSpy abajo(&grid, &FlexGrid::MouseDown);
    QTest::mouseClick(grid.vista()->viewport(), Qt::LeftButton, {}, centroCelda(2, 1));
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.MouseRow(), 2);
    EXPECT_EQ(grid.MouseCol(), 1);
    EXPECT_EQ(clic.count(), 1);
    ASSERT_EQ(abajo.count(), 1);
    EXPECT_EQ(abajo.at(0).at(0).toInt(), 1);

    // The header row: the pointer is reported, the current cell stays.
    QWidget* banda = grid.vista()->horizontalHeader()->viewport();
    const QPoint titulo = banda->mapFrom(&grid, grid.rectCelda(0, 2).center());
    QTest::mouseClick(banda, Qt::LeftButton, {}, titulo);
    EXPECT_EQ(grid.MouseRow(), 0);
    EXPECT_EQ(grid.MouseCol(), 2);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(clic.count(), 2);

    // The right button does not move the current cell.
    QTest::mouseClick(grid.vista()->viewport(), Qt::RightButton, {}, centroCelda(1, 0));
    EXPECT_EQ(grid.Row(), 2);
    // Click is raised for the left button only, so the count remains 2.
    EXPECT_EQ(clic.count(), 2);
}

TEST_F(FlexGridPrueba, DoubleClickRaisesDblClickAfterOneClick)
{
    llenar("A", {"1", "2"});
    mostrar();
    QSignalSpy clic(&grid, &FlexGrid::Click);
    QSignalSpy doble(&grid, &FlexGrid::DblClick);
    QTest::mouseDClick(grid.vista()->viewport(), Qt::LeftButton, {}, centroCelda(1, 0));
    EXPECT_EQ(doble.count(), 1);
    // The second press and release of the pair must not raise another Click.
    EXPECT_LE(clic.count(), 1);
}

TEST_F(FlexGridPrueba, KeyHandlersSeeVirtualCodesAndMaySwallowKeys)
{
    llenar("A", {"1", "2", "3"});
    mostrar();
    grid.setRow(1);
    grid.setCol(0);
    QList<int> bajadas, tecleos;
    // The code is passed by reference so that a handler can change it, which works only with a
    // direct call; a queued connection could not hand the change back.
    QObject::connect(&grid, &FlexGrid::KeyDown, &grid, [&](int& codigo, int) {
        bajadas << codigo;
        if (codigo == 46)
            codigo = 0; // the screen takes Delete for itself
    });
    QObject::connect(&grid, &FlexGrid::KeyPress, &grid, [&](int& ascii) { tecleos << ascii; });
    QTest::keyClick(grid.vista(), Qt::Key_A);
    QTest::keyClick(grid.vista(), Qt::Key_Return);
    QTest::keyClick(grid.vista(), Qt::Key_Delete);
    QTest::keyClick(grid.vista(), Qt::Key_Down);
    // These are virtual key codes, not Qt::Key values: 65 for A, 13 for Return, 46 for Delete and
    // 40 for Down. KeyPress follows only for the keys that give a character, 'a' and 13.
    EXPECT_EQ(bajadas, QList<int>({65, 13, 46, 40}));
    EXPECT_EQ(tecleos, QList<int>({'a', 13}));
    // The arrow moved the current cell, typing did not.
    EXPECT_EQ(grid.Row(), 2);
}

TEST_F(FlexGridPrueba, MergedRowsShowEqualNeighboursAsOneCell)
{
    llenar("A\tB\tC\tD", {"===\t===\t===\tx", "1\t1\t2\t2"});
    grid.setMergeRow(1, true);
    EXPECT_EQ(grid.vista()->columnSpan(1, 0), 1); // MergeCells still 0
    grid.setMergeCells(1);
    // Merging takes both the grid's mode and the row's flag. Columns 0 to 2 hold "===", so the
    // span is 3, and it grows to 4 once column 3 gets the same text.
    EXPECT_EQ(grid.vista()->columnSpan(1, 0), 3);
    EXPECT_EQ(grid.vista()->columnSpan(2, 0), 1); // row without its flag
    grid.setTextMatrix(1, 3, "===");
    EXPECT_EQ(grid.vista()->columnSpan(1, 0), 4);
    grid.setMergeRow(1, false);
    EXPECT_EQ(grid.vista()->columnSpan(1, 0), 1);
}

TEST_F(FlexGridPrueba, RedrawOffAnnouncesNothingUntilItIsOnAgain)
{
    llenar("A", {"1"});
    QSignalSpy cambios(grid.modelo(), &QAbstractItemModel::dataChanged);
    grid.setMergeCells(1);
    grid.setRedraw(false);
    grid.setTextMatrix(1, 0, "x");
    grid.setFondoCelda(1, 0, Qt::red);
    grid.AddItem("y");
    grid.setMergeRow(1, true);
    EXPECT_EQ(cambios.count(), 0);
    EXPECT_EQ(grid.TextMatrix(1, 0), "x"); // the data itself is there at once
    grid.setRedraw(true);
    EXPECT_TRUE(grid.Redraw());
    grid.setTextMatrix(1, 0, "z");
    // Exactly one signal, from the write just above: switching the redraw back on does not itself
    // raise dataChanged.
    EXPECT_EQ(cambios.count(), 1);
}

TEST_F(FlexGridPrueba, TopRowScrollsAndScrollIsRaised)
{
    QStringList filas;
    for (int i = 1; i <= 200; ++i)
        filas << QString::number(i);
    llenar("N", filas);
    mostrar();
    QSignalSpy desplazado(&grid, &FlexGrid::Scroll);
    // Row 0 is in the fixed band, so the first row that scrolls is 1.
    EXPECT_EQ(grid.TopRow(), 1);
    grid.setTopRow(50);
    EXPECT_EQ(grid.TopRow(), 50);
    EXPECT_GE(desplazado.count(), 1);
    // Setting the current row by code does not scroll.
    grid.setRow(180);
    EXPECT_EQ(grid.TopRow(), 50);
    grid.MostrarCelda(180, 0);
    // Only a change is checked, since the row that ends up on top depends on how many fit in the
    // view.
    EXPECT_NE(grid.TopRow(), 50);
}

// A new least height reaches every row of a list already shown, its own heights kept, and the
// scrolling follows it as if the list had been filled with that height from the start.
TEST_F(FlexGridPrueba, ANewLeastHeightResizesAShownListAndItsScrolling)
{
    QStringList filas;
    for (int i = 1; i <= 200; ++i)
        filas << QString::number(i);
    llenar("N", filas);
    // 1200 twips are 80 pixels, above the coming least height of 48, so this row must keep its own
    // size.
    grid.setRowHeight(1, 1200);
    mostrar();
    grid.setRowHeightMin(720);
    QApplication::processEvents();

    // The reference grid gets the least height before it has data and before it is shown, the
    // opposite order to the grid under test. Both must end with the same layout.
    FlexGrid llena;
    llena.setCols(1);
    llena.setRows(1);
    llena.setFixedCols(0);
    llena.setRowHeightMin(720);
    llena.setTextMatrix(0, 0, QStringLiteral("N"));
    for (const QString& f : filas)
        llena.AddItem(f);
    llena.setRowHeight(1, 1200);
    llena.resize(600, 400);
    llena.show();
    QApplication::processEvents();

    const QHeaderView* filasVista = grid.vista()->verticalHeader();
    EXPECT_EQ(filasVista->sectionSize(1), FlexGrid::twipsAPixeles(1200));
    for (const int f : {2, 100, 200})
        EXPECT_EQ(filasVista->sectionSize(f), FlexGrid::twipsAPixeles(720)) << f;
    // One row of 80 pixels and 199 of 48 add up to 9632; a row left at its old height would show
    // here and in the scroll range.
    EXPECT_EQ(filasVista->length(), llena.vista()->verticalHeader()->length());
    EXPECT_EQ(grid.vista()->verticalScrollBar()->maximum(), llena.vista()->verticalScrollBar()->maximum());
    grid.setTopRow(150);
    EXPECT_EQ(grid.TopRow(), 150);
    // Asks the view which row lies at its top pixel, so TopRow is not checked against itself
    // alone.
    EXPECT_EQ(grid.vista()->rowAt(0), 150);
}

TEST_F(FlexGridPrueba, LeftColScrollsPastTheFixedColumns)
{
    QString titulos = QStringLiteral("F");
    QString datos = QStringLiteral("f");
    for (int c = 1; c < 20; ++c) {
        titulos += QStringLiteral("\tC%1").arg(c);
        datos += QStringLiteral("\t%1").arg(c);
    }
    llenar(titulos, {datos});
    grid.setFixedCols(1);
    mostrar();
    grid.setLeftCol(5);
    EXPECT_EQ(grid.LeftCol(), 5);
    grid.setColWidth(3, 0); // a hidden column in between changes nothing
    grid.setLeftCol(8);
    EXPECT_EQ(grid.LeftCol(), 8);
    // Column 8 must start right where the fixed column ends, so hidden column 3 may not shift the
    // scroll position.
    EXPECT_EQ(grid.rectCelda(1, 8).left(), grid.rectCelda(1, 0).right() + 1);
}

TEST_F(FlexGridPrueba, HoldsAHundredThousandRows)
{
    grid.setCols(3);
    grid.setRows(1);
    // Keeps the view from being told about each of the 100000 insertions.
    grid.setRedraw(false);
    for (int i = 1; i <= 100000; ++i)
        grid.AddItem(QStringLiteral("%1\tProducto %1\t%2").arg(i).arg(i * 1500));
    grid.setRedraw(true);
    mostrar();
    EXPECT_EQ(grid.Rows(), 100001);
    EXPECT_EQ(grid.TextMatrix(100000, 1), "Producto 100000");
    grid.setTopRow(99990);
    // Compared with the row the view really has on top, not with 99990, because near the end of
    // the list the scroll may stop earlier.
    EXPECT_EQ(grid.TopRow(), grid.vista()->rowAt(0));
    // Rendering to a pixmap makes the grid paint itself at this size.
    EXPECT_FALSE(grid.grab().isNull());
}

} // namespace
