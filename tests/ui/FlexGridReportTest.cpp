/*
 * Drives a report grid through its public calls and through simulated clicks and keys, then checks
 * what the user sees and what the grid keeps behind it. The report holds two grids: a visible one
 * that searches narrow down, and a full copy from which each new search draws its rows. A hidden
 * column 0 in the visible grid names the row of the copy that a shown row stands for, and most
 * checks turn on that number staying right after a search, a sort, an added row or a removed one.
 * Test doubles stand in for messages, the file dialog, the desktop and the printer.
 */
#include "foundation/base/Reloj.h"
#include "foundation/db/Recordset.h"
#include "settings/VariablesGlobales.h"
#include "support/EscritorioFalso.h"
#include "support/ImpresionQt.h"
#include "support/LibroXlsx.h"
#include "support/MessageRecorder.h"
#include "support/PrinterFalso.h"
#include "support/SelectorArchivoFalso.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/FlexGridModelo.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/grid/UtilidadesFormularios.h"
#include "ui/touch/TextValidador.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace
{

// The recordset comes back open, with one row per list in the order given. Tests rely on that to
// see whether loading closes it.
Recordset registros(const QStringList& campos, const QList<QVariantList>& filas)
{
    Recordset rs;
    rs.abrir(campos);
    for (const QVariantList& f : filas)
        rs.agregarFila(f);
    return rs;
}

// Fixture for most tests here. Two column numberings meet in it: the grids count the hidden
// row-number column as 0, while many calls of the report start at the host's first column, so host
// column 1 is grid column 2.
class Reporte : public ::testing::Test
{
protected:
    // Settings are global to the program, so they are put back after a test or the next one would
    // inherit them.
    void TearDown() override { RestablecerVariablesGlobales(); }

    FlexGrid& consulta() { return *reporte.TablaConsulta(); }
    FlexGrid& auxiliar() { return *reporte.TablaAuxiliar(); }

    // The recordset dies when this returns, so whatever a test reads later is what the grids
    // themselves keep.
    void cargar(const QStringList& campos, const QList<QVariantList>& filas)
    {
        Recordset rs = registros(campos, filas);
        reporte.CargarTabla(rs);
    }

    // One column of texts, from row 1 on.
    static QStringList columna(const FlexGrid& grid, int c)
    {
        // Row 0 holds the titles and is skipped; a grid with nothing but titles gives an empty
        // list.
        QStringList r;
        for (int f = 1; f < grid.Rows(); ++f)
            r << grid.TextMatrix(f, c);
        return r;
    }

    // Needed before any simulated click: the fixed size and the processed events let the layout
    // settle, so that rectCelda gives places where the cells really are.
    void mostrar()
    {
        reporte.resize(700, 420);
        reporte.show();
        QApplication::processEvents();
    }

    // rectCelda answers in the grid's coordinates, but mouse events go to the table's viewport,
    // which has its own origin; without the mapping a click could land in a neighbouring cell.
    QPoint centroCelda(int fila, int col)
    {
        return consulta().vista()->viewport()->mapFrom(&consulta(), consulta().rectCelda(fila, col).center());
    }
    void clicCelda(int fila, int col)
    {
        QTest::mouseClick(consulta().vista()->viewport(), Qt::LeftButton, {}, centroCelda(fila, col));
    }
    // Row 0 is shown by the horizontal header, not by the table's body, so clicks on titles must
    // be sent to the header's viewport.
    QWidget* bandaTitulos() { return consulta().vista()->horizontalHeader()->viewport(); }
    QPoint centroTitulo(int col)
    {
        return bandaTitulos()->mapFrom(&consulta(), consulta().rectCelda(0, col).center());
    }
    void clicTitulo(int col) { QTest::mouseClick(bandaTitulos(), Qt::LeftButton, {}, centroTitulo(col)); }
    // A user's double click starts with an ordinary click, so one is sent first and the title gets
    // both.
    void dobleClicTitulo(int col)
    {
        clicTitulo(col);
        QTest::mouseDClick(bandaTitulos(), Qt::LeftButton, {}, centroTitulo(col));
    }

    // Looks a child up by its object name at any depth. The result is null when the name or the
    // type does not match, so renaming a control inside the report breaks the tests that ask for
    // it.
    template <class T> T* hijo(const char* nombre)
    {
        return reporte.findChild<T*>(QString::fromLatin1(nombre));
    }

    // Declared before the report, so it is built first and destroyed last, and is there to record
    // messages for the report's whole life.
    MessageRecorder mensajes;
    FlexGridReport reporte;
};

// Products, their code and price: the grid most tests look at.
const QStringList kCampos = {"Codigo", "Producto", "Valor"};
// In the copy these are rows 1 to 5 in this order: A1, A2, P7, Z9, C3. Z9 has a null product and
// C3 holds the check mark "(v)"; later tests count on these positions.
const QList<QVariantList> kProductos = {
    {"A1", "arroz integral blanco", 4500},
    {"A2", "blanco arroz", 3900.5},
    {"P7", "papa criolla 500 g", 2100},
    {"Z9", QVariant(), 10},
    {"C3", "(v)", 700},
};

// A load of 250 rows fills both grids alike, reports its progress and closes the recordset, while
// nulls and check marks get their own treatment.
TEST_F(Reporte, LoadsBothGridsWithRowNumbersAndClosesTheRecordset)
{
    QList<QVariantList> filas;
    for (int i = 1; i <= 250; ++i)
        filas << QVariantList{i, QStringLiteral("Insumo %1").arg(i), i * 1.5};
    // List index 4 becomes grid row 5, since the titles take row 0; in the same way index 6
    // becomes row 7.
    filas[4][1] = QVariant(); // a null leaves its cell empty
    filas[6][1] = "(v)";
    Recordset rs = registros(kCampos, filas);
    QProgressBar* barra = reporte.ProgressBar();
    // The spy is attached before the load because the progress signals are raised during it.
    QSignalSpy avance(barra, &QProgressBar::valueChanged);

    reporte.CargarTabla(rs);

    EXPECT_FALSE(rs.isOpen());
    EXPECT_EQ(reporte.ContadorFilas(), 251);
    EXPECT_EQ(reporte.RowsAux(), 251);
    // ContadorColumnas includes the row-number column, 3 + 1 = 4, while Cols gives just the host's
    // 3.
    EXPECT_EQ(reporte.ContadorColumnas(), 4);
    EXPECT_EQ(reporte.Cols(), 3);
    for (FlexGrid* grid : {&consulta(), &auxiliar()}) {
        EXPECT_EQ(grid->TextMatrix(0, 0), "");
        EXPECT_EQ(grid->TextMatrix(0, 1), "Codigo");
        EXPECT_EQ(grid->TextMatrix(0, 3), "Valor");
        QStringList numeros;
        for (int i = 1; i <= 250; ++i)
            numeros << QString::number(i);
        EXPECT_EQ(columna(*grid, 0), numeros);
    }
    // The row-number column exists but has no width: it is kept for the code, not for the user.
    EXPECT_EQ(consulta().ColWidth(0), 0);
    EXPECT_GT(consulta().ColWidth(2), consulta().ColWidth(1));
    EXPECT_EQ(consulta().FixedRows(), 1);
    // Host column 2 is Valor: row 3 holds 3 * 1.5 = 4.5, written with a decimal comma.
    EXPECT_EQ(reporte.TextMatrix(3, 2), "4,5");

    QList<int> valores;
    for (const auto& a : avance)
        valores << a.at(0).toInt();
    // Looks for single values instead of the full list, so the test does not fix how often the bar
    // moves, just that it passes 100 and 200.
    EXPECT_TRUE(valores.contains(100));
    EXPECT_TRUE(valores.contains(200));
    EXPECT_FALSE(barra->isVisible());

    EXPECT_EQ(reporte.TextMatrix(5, 1), "");
    // The check mark: a picture in the visible cell, its text pushed out of sight; the copy keeps "(v)".
    EXPECT_EQ(reporte.TextMatrix(7, "Producto"), "\r\n\r\n(v)");
    ASSERT_NE(consulta().modelo()->formato(7, 2), nullptr);
    EXPECT_FALSE(consulta().modelo()->formato(7, 2)->imagen.isNull());
    // Host column 1 of the copy is the same product cell as grid column 2 above, here without the
    // line breaks.
    EXPECT_EQ(reporte.ValorAuxiliar(7, 1), "(v)");

    // Cells by title, whatever the case and blanks; a title nobody bears gives nothing.
    EXPECT_EQ(reporte.TextMatrix(2, " codigo\r\n"), "2");
    // An unknown title is answered quietly with an empty text, whereas a row that is not a number,
    // as "abc" below, also raises a message.
    EXPECT_EQ(reporte.TextMatrix(2, "Precio"), "");
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    EXPECT_EQ(reporte.TextMatrix("abc", 0), "");
    ASSERT_EQ(mensajes.textos(), QStringList({"Error en dato de fila numero abc"}));
}

// The first load leaves 6 rows, so the second one has to clear them. With no rows to load the
// columns are still counted, 3 + 1, but the titles stay blank and the recordset is not closed.
TEST_F(Reporte, AnEmptyRecordsetLeavesOneTitleRowAndStaysOpen)
{
    cargar(kCampos, kProductos);
    Recordset vacio = registros(kCampos, {});
    reporte.CargarTabla(vacio);
    EXPECT_TRUE(vacio.isOpen());
    EXPECT_EQ(reporte.ContadorFilas(), 1);
    EXPECT_EQ(reporte.RowsAux(), 1);
    EXPECT_EQ(reporte.ContadorColumnas(), 4);
    EXPECT_EQ(consulta().TextMatrix(0, 1), "");
}

TEST_F(Reporte, SearchKeepsTheRowsWhoseCellHoldsTheWordsInOrder)
{
    cargar(kCampos, kProductos);
    // Words must appear in the order typed, with anything between them: "arroz blanco" finds
    // "arroz integral blanco" but not "blanco arroz". Case does not matter. "#" stands for a
    // digit, so it finds "500 g"; "[ac]?" wants an a or c followed by any character, which "(v)"
    // and the empty product lack. A lone "[" is no valid pattern and keeps all the rows.
    const struct {
        const char* busqueda;
        const char* columna;
        QStringList codigos;
    } casos[] = {
        {"arroz blanco", "Producto", {"A1"}},
        {"ARROZ", "producto", {"A1", "A2"}},
        {"", "Producto", {"A1", "A2", "P7", "Z9", "C3"}},
        {"[", "Producto", {"A1", "A2", "P7", "Z9", "C3"}},
        {"#", "Producto", {"P7"}},
        {"[ac]?", "2", {"A1", "A2", "P7"}}, // grid column 2 by number
        {"9", "Valor", {"A2"}},
        {"x", "Precio", {"A1", "A2", "P7", "Z9", "C3"}}, // no such column: nothing to test, every row stays
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.busqueda);
        // Each search starts again from the copy, not from the rows left by the one before: the
        // second case shows A2, which the first had hidden.
        reporte.Filtrar(QString::fromUtf8(caso.busqueda), QString::fromUtf8(caso.columna));
        EXPECT_EQ(columna(consulta(), 1), caso.codigos);
        EXPECT_EQ(reporte.RowsAux(), 6);
    }
    // A column beyond the grid leaves it as it is.
    reporte.Filtrar("arroz", "Producto");
    // Differs from the unknown title "Precio" in the table above, which brings all rows back: with
    // number 40 the two rows of the previous search remain.
    reporte.Filtrar("zzz", "40");
    EXPECT_EQ(columna(consulta(), 1), QStringList({"A1", "A2"}));

    // A matching check-mark row shows its picture again.
    reporte.Filtrar("c", "Codigo");
    // C3 moves from row 5 to row 1, so the picture has to be set on the new row and not left at
    // the old position.
    ASSERT_EQ(columna(consulta(), 1), QStringList({"C3"}));
    EXPECT_EQ(consulta().TextMatrix(1, 2), "\r\n\r\n(v)");
    ASSERT_NE(consulta().modelo()->formato(1, 2), nullptr);
    EXPECT_FALSE(consulta().modelo()->formato(1, 2)->imagen.isNull());
}

// Titles such as "2015" and "05" could be taken for column numbers. Read that way, both would lie
// beyond this grid of 4 columns and the search would change nothing.
TEST_F(Reporte, ClickingATitleChoosesTheSearchColumnEvenWhenItReadsAsANumber)
{
    // The search header must be on for a title click to choose a column; with it off, such a click
    // has no visible effect on the search.
    reporte.setFiltro(true);
    cargar({"Proveedor", "2015", "05"},
           {{"Abcde SAS", "x1", "9"}, {"Lacteos", "abc", "05"}, {"Carnes", "", "1"}});
    mostrar();
    auto* etiqueta = hijo<QLabel>("LabelFiltro");
    auto* caja = hijo<QLineEdit>("TextBuscar");
    ASSERT_TRUE(etiqueta && caja);
    EXPECT_EQ(etiqueta->text(), "Filtro de Busqueda");
    EXPECT_EQ(caja->text(), "Buscar");

    // Enter before any title was chosen does nothing.
    QTest::keyClick(caja, Qt::Key_Return);
    // Three rows and the titles: all still shown.
    EXPECT_EQ(reporte.ContadorFilas(), 4);

    clicTitulo(1);
    EXPECT_EQ(etiqueta->text(), "Filtro Proveedor");
    EXPECT_EQ(reporte.TituloFiltro(), "Proveedor");
    EXPECT_EQ(caja->text(), "");
    QTest::keyClicks(caja, "abc");
    QTest::keyClick(caja, Qt::Key_Return);
    EXPECT_EQ(columna(consulta(), 1), QStringList({"Abcde SAS"}));

    // "ABC" tells the two columns apart: in Proveedor it would find "Abcde SAS", in 2015 it finds
    // the row of Lacteos. The typed keys are added to the box's text, so the title click has to
    // clear the previous search first. The magnifier button is used here in place of Enter.
    for (const auto& [col, busqueda, esperado] :
         {std::tuple{2, "ABC", QStringList({"Lacteos"})}, std::tuple{3, "05", QStringList({"Lacteos"})}}) {
        clicTitulo(col);
        QTest::keyClicks(caja, busqueda);
        hijo<QToolButton>("imgLupa")->click();
        EXPECT_EQ(columna(consulta(), 1), esperado) << col;
    }
    // An empty search shows every row again.
    clicTitulo(2);
    QTest::keyClick(caja, Qt::Key_Return);
    EXPECT_EQ(reporte.ContadorFilas(), 4);
}

// A shown row and its row in the copy can have different numbers. These writes go through the
// report, by call and by editor, and must reach both.
TEST_F(Reporte, WritesAfterASearchOrASortLandInTheRowTheyCameFrom)
{
    cargar(kCampos, kProductos);
    reporte.Filtrar("blanco", "Producto");
    ASSERT_EQ(columna(consulta(), 1), QStringList({"A1", "A2"}));
    reporte.setTextMatrix(2, "Valor", "4000");
    EXPECT_EQ(consulta().TextMatrix(2, 3), "4000");
    EXPECT_EQ(auxiliar().TextMatrix(2, 3), "4000"); // A2 is the copy's row 2

    mostrar();
    reporte.Filtrar("papa", "Producto");
    ASSERT_EQ(reporte.ContadorFilas(), 2);
    // The click sets the cell being edited; the empty argument below then opens the combo on that
    // cell.
    clicCelda(1, 2);
    reporte.ComboAddItem("Papa pastusa");
    reporte.UbicarComboboxTabla("");
    auto* combo = hijo<QComboBox>("Combo");
    ASSERT_TRUE(combo && combo->isVisible());
    combo->setEditText("Papa pastusa");
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    EXPECT_FALSE(combo->isVisible());
    EXPECT_EQ(consulta().TextMatrix(1, 2), "Papa pastusa");
    EXPECT_EQ(auxiliar().TextMatrix(3, 2), "Papa pastusa"); // P7 is the copy's row 3, not row 1
    EXPECT_EQ(auxiliar().TextMatrix(1, 2), "arroz integral blanco");

    // After a sort the numbers still name the right rows.
    reporte.Filtrar("", "Producto");
    // Host column 2 is grid column 3, Valor. Sort 2 gives the values downwards: 4500, 4000
    // (written above), 2100, 700, 10, which puts C3 before Z9.
    reporte.setCol("2");
    reporte.setSort(2);
    ASSERT_EQ(columna(consulta(), 1), QStringList({"A1", "A2", "P7", "C3", "Z9"}));
    // Row 5 is now Z9, which was loaded as row 4. Had the text gone to another row of the copy,
    // the search for "z" below, which reads from the copy, would show Z9 without it.
    reporte.setTextMatrix(5, "Producto", "Zanahoria");
    reporte.Filtrar("z", "Codigo");
    EXPECT_EQ(columna(consulta(), 2), QStringList({"Zanahoria"}));
}

TEST_F(Reporte, TitleDoubleClicksSortAscendingDescendingAscendingNumbersByValue)
{
    cargar({"Codigo", "Cantidad"}, {{"a", "10"}, {"b", "9"}, {"c", "100"}, {"d", "1.500"}, {"e", "abc"}});
    mostrar();
    // Numbers are ordered by value and "1.500" counts as 1500, since the dot separates thousands;
    // as plain text "10" and "100" would come before "9". A text that is no number goes after the
    // numbers. The second double click reverses the order and the third returns to the first.
    const QList<QStringList> esperados = {
        {"9", "10", "100", "1.500", "abc"},
        {"abc", "1.500", "100", "10", "9"},
        {"9", "10", "100", "1.500", "abc"},
    };
    for (const QStringList& esperado : esperados) {
        dobleClicTitulo(2);
        EXPECT_EQ(columna(consulta(), 2), esperado);
        EXPECT_EQ(columna(auxiliar(), 2), esperado);
    }
    // Each visible row still names its row of the copy.
    EXPECT_EQ(columna(consulta(), 0), QStringList({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(columna(auxiliar(), 0), QStringList({"1", "2", "3", "4", "5"}));

    // A double click in the body is passed on to the host as a signal and must not sort, so the
    // order of the last title click is checked again below.
    QSignalSpy doble(&reporte, &FlexGridReport::DblClk);
    QTest::mouseDClick(consulta().vista()->viewport(), Qt::LeftButton, {}, centroCelda(2, 1));
    EXPECT_EQ(doble.count(), 1);
    EXPECT_EQ(columna(consulta(), 2), esperados.last());
}

TEST_F(Reporte, TheTextEditorOpensOverTheClickedCellAndEnterWritesBothGrids)
{
    cargar(kCampos, kProductos);
    mostrar();
    reporte.Filtrar("a", "Codigo");
    // The edited cell is given in grid numbering, so column 2 here is Producto, and row 2 is A2,
    // the second code with an "a".
    clicCelda(2, 2);
    EXPECT_EQ(reporte.FilaEdicion(), 2);
    EXPECT_EQ(reporte.ColumnaEdicion(), 2);
    reporte.UbicarTextBox("");
    auto* editor = hijo<TextValidador>("txtPivote");
    ASSERT_TRUE(editor && editor->isVisible());
    EXPECT_EQ(editor->Text(), "blanco arroz");
    const QRect celda = consulta().rectCelda(2, 2);
    // The editor is a child of the report, not of the grid, so the cell's corner is mapped to the
    // report's coordinates before comparing.
    EXPECT_EQ(editor->geometry().topLeft(), consulta().mapTo(&reporte, celda.topLeft()));
    EXPECT_EQ(editor->width(), celda.width());

    QList<int> teclas;
    // The key code travels by reference: the host may set it to 0 and the key is dropped. Enter
    // passes through the same signal as 13, before the editor closes.
    QObject::connect(&reporte, &FlexGridReport::TextPivoteKeyPress, &reporte, [&](int& codigo) {
        teclas << codigo;
        if (codigo == 'x')
            codigo = 0; // the host refuses the letter
    });
    editor->setText("arroz blanco");
    QTest::keyClick(editor->TextPrincipal(), Qt::Key_X);
    EXPECT_EQ(editor->Text(), "arroz blanco");
    QTest::keyClick(editor->TextPrincipal(), Qt::Key_Return);
    EXPECT_EQ(teclas, QList<int>({'x', 13}));
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(consulta().TextMatrix(2, 2), "arroz blanco");
    EXPECT_EQ(auxiliar().TextMatrix(2, 2), "arroz blanco");

    // A host column by number: "1" is grid column 2 of the same row; "-1" keeps the column.
    reporte.UbicarTextBox("2");
    // Host column 2 is grid column 3; the row stays the one that was clicked.
    EXPECT_EQ(reporte.ColumnaEdicion(), 3);
    reporte.UbicarTextBox("-1");
    EXPECT_EQ(reporte.ColumnaEdicion(), 3);
    reporte.UbicarTextBox("Producto");
    EXPECT_EQ(reporte.ColumnaEdicion(), 2);

    // A grid of the row-number column alone opens nothing.
    FlexGridReport solo;
    solo.setCols(0);
    solo.UbicarTextBox("0");
    // This report is not shown, so isVisible would be false in any case; isVisibleTo tells whether
    // the editor itself was left hidden.
    EXPECT_FALSE(solo.findChild<TextValidador*>("txtPivote")->isVisibleTo(&solo));
}

// The editor lies over the cell and does not move with the rows; left open after a scroll, it
// would cover a different row from the one it writes. Eighty rows do not fit in the window's
// height, which gives the bar room to move.
TEST_F(Reporte, ScrollingHidesTheTextEditor)
{
    QList<QVariantList> filas;
    for (int i = 1; i <= 80; ++i)
        filas << QVariantList{i, QStringLiteral("Producto %1").arg(i), i};
    cargar(kCampos, filas);
    mostrar();
    clicCelda(1, 2);
    reporte.UbicarTextBox("");
    auto* editor = hijo<TextValidador>("txtPivote");
    ASSERT_TRUE(editor->isVisible());
    QSignalSpy desplazado(&reporte, &FlexGridReport::Scroll);
    consulta().vista()->verticalScrollBar()->setValue(5);
    EXPECT_GE(desplazado.count(), 1);
    EXPECT_FALSE(editor->isVisible());
}

// Here the host uses no recordset: it clears the grid, sets the columns, writes the titles and
// adds rows as texts split at tabs. The order matters, because the titles need their columns
// first.
TEST_F(Reporte, HostsBuildRowsThemselvesAndReadTheClickedRow)
{
    reporte.Limpiar();
    reporte.setCols(3);
    for (int k = 0; k < 3; ++k)
        reporte.ValorS(0, k, QStringList({"Nombre", "Cantidad", "Medida"})[k]);
    reporte.AddItem("Harina\t2,5\tkg");
    reporte.AddItem("Huevos\t30\tund");
    reporte.setRow(reporte.rows() - 1);
    // With -1 the colour goes to the current row, which the line above set to the last one, row 2,
    // in both grids.
    reporte.PintarFila(-1, QColor(255, 200, 200));
    reporte.FormatoTabla();

    EXPECT_EQ(reporte.rows(), 3);
    EXPECT_EQ(columna(consulta(), 0), QStringList({"1", "2"}));
    EXPECT_EQ(columna(auxiliar(), 1), QStringList({"Harina", "Huevos"}));
    // Texts are set to the left, while a number such as "2,5" keeps -1, meaning no alignment of
    // its own.
    EXPECT_EQ(consulta().alineacionCelda(1, 1), FlexGrid::IzquierdaCentro);
    EXPECT_EQ(consulta().alineacionCelda(1, 2), -1);
    EXPECT_EQ(consulta().fondoCelda(2, 3), QColor(255, 200, 200));
    EXPECT_EQ(auxiliar().fondoCelda(2, 1), QColor(255, 200, 200));

    mostrar();
    QSignalSpy seleccion(&reporte, &FlexGridReport::SelectRow);
    clicCelda(2, 1);
    EXPECT_EQ(seleccion.count(), 1);
    // The clicked row without its row number; the list ends with one empty text after the last
    // cell.
    EXPECT_EQ(reporte.ListArray(), QStringList({"Huevos", "30", "und", ""}));
    // The title row with the search header off raises nothing.
    clicTitulo(1);
    EXPECT_EQ(seleccion.count(), 1);

    // Column and row members of both grids.
    reporte.setCol("1");
    // Host column 1 becomes grid column 2 in both grids, and Col turns it back into the host's
    // number, as text.
    EXPECT_EQ(consulta().Col(), 2);
    EXPECT_EQ(auxiliar().Col(), 2);
    EXPECT_EQ(reporte.Col(), "1");
    // The sign of the width is dropped, so -300 is stored as 300; host column 0 is grid column 1.
    reporte.setColWidth(0, -300);
    EXPECT_EQ(consulta().ColWidth(1), 300);
    EXPECT_EQ(auxiliar().ColWidth(1), 300);
    EXPECT_EQ(reporte.ColWidth("nombre"), 300);
    // Unlike setCol, this count is passed on unshifted, so the row-number column is one of the
    // two.
    reporte.setFixedCols(2);
    EXPECT_EQ(consulta().FixedCols(), 2);
    EXPECT_EQ(auxiliar().FixedCols(), 2);
    // Values below zero are raised to 0.
    reporte.setProgressBarValue(-5);
    EXPECT_EQ(reporte.ProgressBarValue(), 0);
    EXPECT_FALSE(reporte.ProgressBarVisible());
}

// AddItems must give the same result as a loop of AddItem. One report is filled each way and the
// two are compared cell by cell, first after adding and again after further changes.
TEST_F(Reporte, RowsAddedTogetherLeaveBothGridsAsAddingThemOneByOne)
{
    // Blank cells, numbers, a number-like text, fewer and more cells than columns, a blank row and
    // cells holding a tab, one of them the very same text in two rows after a row's earlier tab;
    // and the same cells given without tabs, which both grids keep as the caller's own lists.
    const QString compartida = QStringLiteral("c\td");
    const QList<QStringList> conTabuladores = {
        {"Mesa 4", "12.500", "", "x"},
        {"1.234,5", "Ana"},
        {},
        {"", "", "", ""},
        {"7", "-3,25", "a\tb", "sobra", "de más"},
        {"$ 8.000", "0", "12:30", "2026-12-13"},
        {"e\tf", compartida},
        {"g", compartida},
    };
    // Joining and splitting again turns a cell such as "a\tb" into two cells. The blank row is
    // kept as it is, because splitting an empty text would give one empty cell instead of none.
    const QList<QStringList> sinTabuladores = [&] {
        QList<QStringList> r;
        for (const QStringList& f : conTabuladores)
            r << (f.isEmpty() ? f : f.join(QLatin1Char('\t')).split(QLatin1Char('\t')));
        return r;
    }();
    for (const auto* conjunto : {&conTabuladores, &sinTabuladores}) {
        SCOPED_TRACE(conjunto == &conTabuladores ? "con tabuladores" : "sin tabuladores");
        const QList<QStringList>& filas = *conjunto;
        FlexGridReport uno;
        // Both reports get the same start: two rows, a search that leaves just "Otra", row 2 of
        // the copy, and row 1 as the current one.
        for (FlexGridReport* r : {&reporte, &uno}) {
            r->Limpiar();
            r->setCols(4);
            for (int k = 0; k < 4; ++k)
                r->ValorS(0, k, QStringList({"Mesa", "Valor", "Nota", "Hora"})[k]);
            // The first rows right under the titles, then more after a search.
            if (r == &reporte) {
                r->AddItems({{"Previa", "1"}, {"Otra", "2"}});
            } else {
                r->AddItem("Previa\t1");
                r->AddItem("Otra\t2");
            }
            // Rows added while a search shows part of the copy name their row of the copy.
            r->Filtrar("Otra", "Mesa");
            r->setRow(1);
        }
        for (const QStringList& f : filas)
            uno.AddItem(f.join(QLatin1Char('\t')));
        // Kept to compare with at the end: the grids may hold on to the caller's lists, so a later
        // write to a cell must not show up in them.
        const QList<QStringList> dadas = filas;
        reporte.AddItems(filas);
        // An empty list has to change nothing; the other report gets no matching call, so any
        // effect would show as a difference.
        reporte.AddItems({});

        // The sizes are asserted first because the loops below index both grids by them. A failed
        // ASSERT leaves just this lambda, not the whole test.
        const auto comparar = [&] {
            for (auto [masivo, fila_a_fila] : {std::pair{&consulta(), uno.TablaConsulta()},
                                               std::pair{&auxiliar(), uno.TablaAuxiliar()}}) {
                SCOPED_TRACE(masivo->objectName().toStdString());
                ASSERT_EQ(masivo->Rows(), fila_a_fila->Rows());
                ASSERT_EQ(masivo->Cols(), fila_a_fila->Cols());
                EXPECT_EQ(masivo->Row(), fila_a_fila->Row());
                EXPECT_EQ(masivo->Col(), fila_a_fila->Col());
                EXPECT_EQ(masivo->FixedRows(), fila_a_fila->FixedRows());
                for (int c = 0; c < masivo->Cols(); ++c)
                    EXPECT_EQ(masivo->ColWidth(c), fila_a_fila->ColWidth(c)) << "columna " << c;
                for (int f = 0; f < masivo->Rows(); ++f) {
                    EXPECT_EQ(masivo->RowHeight(f), fila_a_fila->RowHeight(f)) << "fila " << f;
                    for (int c = 0; c < masivo->Cols(); ++c) {
                        SCOPED_TRACE(testing::Message() << "celda " << f << "," << c);
                        EXPECT_EQ(masivo->TextMatrix(f, c), fila_a_fila->TextMatrix(f, c));
                        EXPECT_EQ(masivo->alineacionCelda(f, c), fila_a_fila->alineacionCelda(f, c));
                    }
                }
            }
        };
        comparar();
        // The search showed one row; the new ones follow it, numbered after the copy's two.
        EXPECT_EQ(columna(consulta(), 0), QStringList({"2", "3", "4", "5", "6", "7", "8", "9", "10"}));
        // Shown row 6 is the list that begins with "7". Its "a\tb" fills columns 3 and 4, so
        // "sobra" and "de más" fall beyond the four host columns and are dropped.
        EXPECT_EQ(consulta().TextMatrix(6, 3), "a");
        EXPECT_EQ(consulta().TextMatrix(6, 4), "b");
        EXPECT_EQ(consulta().TextMatrix(9, 3), "d");

        // Cells written, a sort, a column more and a new search change both alike, and never the
        // caller's lists.
        for (FlexGridReport* r : {&reporte, &uno}) {
            // These changes go straight to the two grids, not through the report, so each grid has
            // to cope with edits to cells it may share with the caller.
            r->TablaConsulta()->setTextMatrix(3, 2, "nuevo");
            r->TablaAuxiliar()->setTextMatrix(4, 0, "40");
            r->TablaConsulta()->setRow(1);
            r->TablaConsulta()->setCol(1);
            r->TablaConsulta()->setSort(FlexGrid::GenericoDescendente);
            r->setCols(6);
            r->Filtrar("7", "Mesa");
        }
        comparar();
        EXPECT_EQ(filas, dadas);
    }
}

// A long list repeats its texts and its rows' patterns; the rows keep their alignments apart all the
// same: one changed later changes no other.
TEST_F(Reporte, RowsAlikeKeepTheirAlignmentsApart)
{
    // Rows 1 and 2 are identical and could share one stored pattern, which makes them the pair to
    // test.
    reporte.Limpiar();
    reporte.setCols(3);
    for (int k = 0; k < 3; ++k)
        reporte.ValorS(0, k, QStringList({"Nombre", "Valor", "Nota"})[k]);
    reporte.AddItems({{"Ana", "1", "x"}, {"Ana", "1", "x"}, {"Ana", "2", "3"}, {"5", "Luis", "x"}});
    const int izquierda = FlexGrid::IzquierdaCentro;
    // One list per row, starting with the row-number column. Texts get the left alignment and
    // numbers keep -1: the third row ends in "3", so its last value is -1, and the fourth begins
    // with "5", so its first host cell is too.
    const QList<QList<int>> esperadas = {{-1, izquierda, -1, izquierda},
                                         {-1, izquierda, -1, izquierda},
                                         {-1, izquierda, -1, -1},
                                         {-1, -1, izquierda, izquierda}};
    auto alineaciones = [&](int f) {
        QList<int> r;
        for (int c = 0; c < consulta().Cols(); ++c)
            r << consulta().alineacionCelda(f, c);
        return r;
    };
    for (int f = 1; f <= 4; ++f)
        EXPECT_EQ(alineaciones(f), esperadas[f - 1]) << "fila " << f;
    consulta().setAlineacionCelda(2, 2, FlexGrid::DerechaCentro);
    EXPECT_EQ(alineaciones(1), esperadas[0]);
    EXPECT_EQ(consulta().alineacionCelda(2, 2), FlexGrid::DerechaCentro);
}

// The click lands below the titles where no row exists. Both grids gain a blank row together, but
// no selection is raised for it.
TEST_F(Reporte, ClickingUnderTheTitlesOfAnEmptyGridGivesItARow)
{
    reporte.setCols(2);
    reporte.ValorS(0, 0, "Empaque");
    mostrar();
    QSignalSpy seleccion(&reporte, &FlexGridReport::SelectRow);
    QTest::mouseClick(consulta().vista()->viewport(), Qt::LeftButton, {}, QPoint(20, 100));
    EXPECT_EQ(reporte.rows(), 2);
    EXPECT_EQ(reporte.RowsAux(), 2);
    EXPECT_EQ(seleccion.count(), 0);
}

TEST_F(Reporte, RemovingARowTakesItsRowOfTheCopyAndNeverTheTitles)
{
    cargar(kCampos, kProductos);
    mostrar();
    // Colours A2, the row removed further down, so a colour left behind at its position would be
    // noticed.
    reporte.PintarFila(2, Qt::yellow);
    // With the title row current, nothing is removed.
    reporte.setRow(0);
    reporte.EliminarFila(reporte.row());
    EXPECT_EQ(reporte.ContadorFilas(), 6);
    EXPECT_EQ(consulta().TextMatrix(0, 1), "Codigo");

    reporte.Filtrar("a", "Codigo");
    clicCelda(2, 1);
    // The search shows A1 and A2, so row 2 is A2. It leaves both grids, and the copy's rows are
    // numbered again without a gap, 1 to 4; otherwise later writes would reach the wrong rows.
    reporte.EliminarFila(reporte.row());
    EXPECT_EQ(columna(consulta(), 1), QStringList({"A1"}));
    EXPECT_EQ(columna(auxiliar(), 1), QStringList({"A1", "P7", "Z9", "C3"}));
    EXPECT_EQ(columna(auxiliar(), 0), QStringList({"1", "2", "3", "4"}));

    reporte.Filtrar("", "Codigo");
    EXPECT_EQ(columna(consulta(), 1), QStringList({"A1", "P7", "Z9", "C3"}));
    // The colours went with their row.
    EXPECT_FALSE(consulta().fondoCelda(2, 1).isValid());

    // Hiding a column keeps its texts in both grids.
    reporte.EliminaColumna("Producto");
    // The column is given width 0 and not taken out, so the numbers of the columns after it stay
    // valid.
    EXPECT_EQ(consulta().ColWidth(2), 0);
    EXPECT_EQ(auxiliar().ColWidth(2), 0);
    EXPECT_EQ(consulta().TextMatrix(2, 2), "papa criolla 500 g");
}

// The row given is one of the copy, and a column number counts as in the grid, so 2 is Producto.
// The report has to find which shown row, if any, carries that number.
TEST_F(Reporte, PaintingACellOfTheCopyPaintsTheVisibleRowThatStandsForIt)
{
    cargar(kCampos, kProductos);
    reporte.ColorearCelda(Qt::green, 3, 2);
    EXPECT_EQ(auxiliar().fondoCelda(3, 2), QColor(Qt::green));
    EXPECT_EQ(consulta().fondoCelda(3, 2), QColor(Qt::green));

    reporte.Filtrar("p", "Codigo");
    // P7 is row 3 of the copy but row 1 of the visible grid, so the two grids are painted at
    // different rows.
    reporte.ColorearCelda(Qt::red, 3, "Valor");
    EXPECT_EQ(auxiliar().fondoCelda(3, 3), QColor(Qt::red));
    EXPECT_EQ(consulta().fondoCelda(1, 3), QColor(Qt::red));

    // The -1 values are replaced through the references with 1 and 3, here the last row and column
    // of a grid of 2 rows and 4 columns.
    int fila = -1, col = -1, desdeCol = 1, desdeFila = 1;
    reporte.ColorearFilaColumna(consulta(), Qt::blue, fila, col, desdeCol, desdeFila);
    EXPECT_EQ(fila, 1);
    EXPECT_EQ(col, 3);
    EXPECT_EQ(consulta().fondoCelda(1, 1), QColor(Qt::blue));
}

// A tab follows each cell, the last one too, and lines end in CR LF. "1.500" is copied as 1500,
// without its thousands dot, and the hidden row numbers go along.
TEST_F(Reporte, CopyPutsTheShownRowsOnTheClipboardWithPlainNumbers)
{
    cargar({"Codigo", "Valor"}, {{7, "1.500"}, {8, "(v)"}});
    reporte.Filtrar("7", "Codigo");
    hijo<QToolButton>("cmdCopy")->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "\tCodigo\tValor\t\r\n1\t7\t1500\t\r\n");
    EXPECT_EQ(mensajes.textos(), QStringList({"Las filas del Flexgrid se copiaron al portapapeles "}));

    reporte.Filtrar("8", "Codigo");
    hijo<QToolButton>("cmdCopy")->click();
    // The mark's cell holds two line breaks before "(v)"; they are copied as two spaces, since a
    // break would split the row when pasted.
    EXPECT_TRUE(QApplication::clipboard()->text().endsWith("2\t8\t  (v)\t\r\n"));
}

// Adds what an export touches outside the grid: a temporary folder, a fixed clock, the desktop
// that opens files and the file dialog.
class ExportarReporte : public Reporte
{
protected:
    void SetUp() override
    {
        qputenv("TEMP", carpeta.path().toUtf8());
        // The default title carries the time, so 14:05:09 is fixed to get the known ending 140509.
        Reloj::fijar(QDateTime(QDate(2024, 3, 1), QTime(14, 5, 9)));
    }
    // Overriding TearDown replaces the base one, so it is called by hand to put the global
    // settings back as well.
    void TearDown() override
    {
        Reloj::fijar(QDateTime());
        qunsetenv("TEMP");
        Reporte::TearDown();
    }

    QTemporaryDir carpeta;
    EscritorioFalso escritorio;
    // While its answer is unset, the dialog behaves as if the user had cancelled.
    SelectorArchivoFalso selector;
};

TEST_F(ExportarReporte, TheButtonAsksWhereAndWritesTheShownRowsThereAndOpensThem)
{
    cargar(kCampos, kProductos);
    reporte.Filtrar("arroz", "Producto");
    // Cancelled: nothing is written anywhere and nothing said.
    hijo<QToolButton>("cmdExcel")->click();
    EXPECT_EQ(selector.titulos, QStringList({"Exportar a Excel"}));
    EXPECT_TRUE(QDir(carpeta.path()).entryList({"*.xlsx"}).isEmpty());
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    EXPECT_TRUE(escritorio.abiertos.isEmpty());

    // A name typed without its extension gets it.
    selector.respuesta = carpeta.filePath("arroces");
    // The second try writes the file, opens it and confirms with one message; the bar is hidden
    // again and back at 0.
    hijo<QToolButton>("cmdExcel")->click();
    const QString ruta = carpeta.filePath("arroces.xlsx");
    ASSERT_TRUE(QFile::exists(ruta));
    EXPECT_EQ(escritorio.abiertos, QStringList({ruta}));
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].tipo, "exito");
    EXPECT_EQ(mensajes.mensajes[0].texto, "Datos totalmente exportados");
    EXPECT_EQ(mensajes.mensajes[0].titulo, "Proceso completo");
    EXPECT_EQ(reporte.NombreArchivo, "Reporte BrivantaPOS 140509");
    EXPECT_FALSE(reporte.ProgressBar()->isVisible());
    EXPECT_EQ(reporte.ProgressBarValue(), 0);

    LibroXlsx libro(ruta);
    // The title is in B6 in capitals, the column titles are in row 7 and the data starts in row 8.
    // Producto falls in column C and Valor in D.
    EXPECT_EQ(libro.texto("B6"), "REPORTE BRIVANTAPOS 140509");
    EXPECT_EQ(libro.texto("C7"), "Producto");
    EXPECT_EQ(libro.texto("C8"), "arroz integral blanco");
    EXPECT_EQ(libro.texto("C9"), "blanco arroz");
    // The price goes out as a real number, 3900.5, not as the text with a decimal comma that the
    // grid shows.
    EXPECT_TRUE(libro.celda("D9").numero);
    EXPECT_EQ(libro.texto("D9"), "3900.5");
    // Two rows match the search, in rows 8 and 9; rows hidden by it are not exported.
    EXPECT_TRUE(libro.fila(10).isEmpty());
}

TEST_F(ExportarReporte, TheHostNamesTheTitleOrThePath)
{
    cargar(kCampos, kProductos);
    // The host changes the title through the reference just before the export, and the workbook
    // and the proposed file name both use it.
    QObject::connect(&reporte, &FlexGridReport::AntesExportar, &reporte,
                     [](QString& titulo) { titulo = QStringLiteral("Lista de Precios"); });
    QString ruta = carpeta.filePath("precios.xlsx");
    reporte.ExportarExcel(ruta);
    EXPECT_EQ(ruta, carpeta.filePath("precios.xlsx"));
    EXPECT_EQ(escritorio.abiertos, QStringList({ruta}));
    EXPECT_EQ(LibroXlsx(ruta).texto("B6"), "LISTA DE PRECIOS");

    // With an empty path the dialog is asked and its answer is written back into the host's
    // variable. The path given earlier needed no dialog, which is why a single proposed name is
    // recorded below.
    QString vacia;
    selector.respuesta = carpeta.filePath("lista.xlsx");
    reporte.ExportarExcel(vacia);
    EXPECT_EQ(vacia, carpeta.filePath("lista.xlsx"));
    EXPECT_EQ(LibroXlsx(vacia).texto("B6"), "LISTA DE PRECIOS");
    // The file dialog proposes the title as the workbook's name, not the folder's.
    EXPECT_EQ(selector.nombres, QStringList({"Lista de Precios.xlsx"}));
}

TEST(NombreLibro, ATitleBecomesAFileNameAFolderAccepts)
{
    // Each character that a file name cannot hold becomes one dash, so "<caja>?*|" turns into
    // "-caja----". A blank title falls back to "Libro", and a final dot is removed before the
    // extension is added.
    const struct {
        const char* titulo;
        const char* nombre;
    } casos[] = {
        {"Lista de Precios", "Lista de Precios.xlsx"},
        {"Resumen de caja de 14/03/2024 a 15/03/2024", "Resumen de caja de 14-03-2024 a 15-03-2024.xlsx"},
        {"Ventas: \"hoy\" <caja>?*|", "Ventas- -hoy- -caja----.xlsx"},
        {"  ", "Libro.xlsx"},
        {"Reporte.", "Reporte.xlsx"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(SelectorArchivo::nombreLibro(QString::fromUtf8(c.titulo)), QString::fromUtf8(c.nombre)) << c.titulo;
}

TEST_F(ExportarReporte, AWorkbookNoProgramOpensIsNamed)
{
    cargar(kCampos, kProductos);
    escritorio.responde = false;
    QString ruta = carpeta.filePath("precios.xlsx");
    reporte.ExportarExcel(ruta);
    ASSERT_TRUE(QFile::exists(ruta));
    // The export is confirmed first, as usual; the second message tells the user where the file
    // is, since nothing opened it.
    ASSERT_EQ(mensajes.mensajes.size(), 2);
    EXPECT_EQ(mensajes.mensajes[1].tipo, "exito");
    EXPECT_EQ(mensajes.mensajes[1].texto, "El libro quedó guardado en " + QDir::toNativeSeparators(ruta));
}

TEST_F(ExportarReporte, AWorkbookThatCouldNotBeWrittenIsNeitherConfirmedNorOpened)
{
    cargar(kCampos, kProductos);
    // The folder "falta" does not exist, so the write fails: one warning, no confirmation, nothing
    // opened, and the bar is hidden all the same.
    QString ruta = carpeta.filePath("falta/reporte.xlsx");
    reporte.ExportarExcel(ruta);
    EXPECT_TRUE(escritorio.abiertos.isEmpty());
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].tipo, "advertencia");
    EXPECT_FALSE(reporte.ProgressBar()->isVisible());
}

// The print button just signals the host. Imprimir is a separate call that lays the rows out in
// pages, with the column titles on each page checked and the report's name at the top of the
// first.
TEST_F(Reporte, PrintingIsTheHostsButTheGridCanPrintItselfOnAPrinter)
{
    QList<QVariantList> filas;
    for (int i = 1; i <= 60; ++i)
        filas << QVariantList{QStringLiteral("C%1").arg(i), QStringLiteral("Producto %1").arg(i), i * 100};
    cargar(kCampos, filas);

    QSignalSpy imprimir(&reporte, &FlexGridReport::ImprimirClick);
    hijo<QToolButton>("cmdPrint")->click();
    EXPECT_EQ(imprimir.count(), 1);

    PrinterFalso impresora(14400, 4000); // room for some 20 rows of 8 points a page
    reporte.NombreArchivo = "Saldos Insumos";
    ASSERT_TRUE(reporte.Imprimir(impresora));
    EXPECT_TRUE(impresora.terminado);
    ASSERT_GE(impresora.paginas.size(), 3);
    const QStringList primera = impresora.lineas(0);
    EXPECT_EQ(primera.value(0), "Saldos Insumos");
    EXPECT_EQ(primera.value(1), "Codigo | Producto | Valor");
    EXPECT_EQ(primera.value(2), "C1 | Producto 1 | 100");
    EXPECT_EQ(primera.last(), "Pagina 1");
    const QStringList segunda = impresora.lineas(1);
    EXPECT_EQ(segunda.value(0), "Codigo | Producto | Valor");
    EXPECT_EQ(segunda.last(), "Pagina 2");
    int filasImpresas = 0;
    // The pattern wants digits right after the C, so it counts "C12 | ..." but not the title line
    // "Codigo | ...". A total of 60 means that no row was lost or printed twice at a page break.
    for (int p = 0; p < impresora.paginas.size(); ++p)
        filasImpresas +=
            static_cast<int>(impresora.lineas(p).filter(QRegularExpression("^C\\d+ \\|")).size());
    EXPECT_EQ(filasImpresas, 60);

    PrinterFalso apagada;
    apagada.disponible = false;
    EXPECT_FALSE(reporte.Imprimir(apagada));
}

// The setting is read from and written to the host's properties. When the key is absent, Filtro
// goes back to false instead of keeping its last value.
TEST_F(Reporte, KeepsItsSearchHeaderSettingWithTheHostWindow)
{
    QSignalSpy cambio(&reporte, &FlexGridReport::PropiedadCambiada);
    reporte.LeerPropiedades({{"Filtro", true}});
    EXPECT_TRUE(reporte.Filtro());
    EXPECT_TRUE(hijo<QWidget>("Header")->isVisibleTo(&reporte));
    EXPECT_EQ(reporte.EscribirPropiedades().value("Filtro").toBool(), true);
    reporte.LeerPropiedades({});
    EXPECT_FALSE(reporte.Filtro());
    EXPECT_FALSE(hijo<QWidget>("Header")->isVisibleTo(&reporte));
    EXPECT_GE(cambio.count(), 2);
}

} // namespace

// A picture of a loaded, searched report grid for a person to look at: written only when
// BRIVANTA_CAPTURAS names a folder.
TEST(CapturasReporte, GrillaCargadaYFiltrada)
{
    const QString carpeta = qEnvironmentVariable("BRIVANTA_CAPTURAS");
    if (carpeta.isEmpty())
        GTEST_SKIP() << "BRIVANTA_CAPTURAS no está definida";
    QDir().mkpath(carpeta);
    FlexGridReport reporte;
    reporte.setFiltro(true);
    QList<QVariantList> filas;
    const char* nombres[] = {"Arroz blanco",    "Arroz integral", "Azúcar refinada",
                             "Leche entera",    "Papa criolla",   "Pollo entero",
                             "Queso campesino", "Tomate chonto",  "Aceite de girasol"};
    int i = 0;
    for (const char* n : nombres) {
        ++i;
        // Codes are padded to three digits, INS001 onwards. Each third row is measured in kg and
        // the odd ones carry the check mark, so the pictures show both kinds of cell.
        filas << QVariantList{QStringLiteral("INS%1").arg(i, 3, 10, QLatin1Char('0')), QString::fromUtf8(n),
                              i % 3 == 0 ? QStringLiteral("kg") : QStringLiteral("und"), i * 1250.5,
                              i % 2 ? QStringLiteral("(v)") : QString()};
    }
    Recordset rs = registros({"Codigo", "Nombre", "Medida", "Costo", "Activo"}, filas);
    reporte.CargarTabla(rs);
    reporte.resize(720, 360);
    reporte.show();
    QTest::qWait(50);
    FlexGrid& grid = *reporte.TablaConsulta();
    QWidget* banda = grid.vista()->horizontalHeader()->viewport();
    // Clicking the title of column 2, Nombre, chooses the search column; without it, Enter in the
    // box would search nothing.
    QTest::mouseClick(banda, Qt::LeftButton, {}, banda->mapFrom(&grid, grid.rectCelda(0, 2).center()));
    auto* caja = reporte.findChild<QLineEdit*>("TextBuscar");
    QTest::keyClicks(caja, "arroz");
    QTest::keyClick(caja, Qt::Key_Return);
    // The wait lets pending events and painting finish before the picture is taken.
    QTest::qWait(50);
    EXPECT_TRUE(reporte.grab().save(QDir(carpeta).filePath("reporte_filtrado.png")));
    // An empty search brings the nine rows back for the second picture.
    reporte.Filtrar("", "Nombre");
    QTest::qWait(50);
    EXPECT_TRUE(reporte.grab().save(QDir(carpeta).filePath("reporte_completo.png")));
}
