/*
 * Checks the screen where an inventory list is counted: loading its sheet, entering counts by keys
 * or touch, saving, printing and assigning ingredients to lists. A test picks a list in the combo,
 * calls VerRegistro to fill the sheet, enters counts through the editor or the faked keypad, and
 * then calls Grabar. Results are read from three places: the sheet behind hoja(), the rows written
 * to the database and the messages recorded by the fixture. The fixture's four ingredients give
 * the row order that the tests rely on.
 */
#include "inventory/PruebaInventario.h"

#include "printing/ObjetoImpresora.h"
#include "screens/inventory/FrmIInv.h"
#include "support/FabricaImpresorasFalsa.h"
#include "support/ListaImpresorasFalsa.h"
#include "support/TecladoNumerico.h"
#include "support/TextoImpreso.h"
#include "ui/touch/BtnGeneral.h"

#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

namespace
{

// The screen recording each posting before making it; it presses "Grabar" again after the first.
class FrmIInvPrueba : public FrmIInv
{
public:
    QStringList llamadas;

protected:
    void registrar(const QString& codigo, double cantidad) override
    {
        llamadas << QString("%1=%2").arg(codigo).arg(cantidad);
        // The entry is appended before this check, so the size is 1 only during the first posting.
        // The nested Grabar therefore runs once and cannot recurse, and anything it posted would
        // show up as extra entries in llamadas.
        if (llamadas.size() == 1)
            Grabar();
        FrmIInv::registrar(codigo, cantidad);
    }
};

class PantallaConteo : public PruebaInventario
{
protected:
    void SetUp() override
    {
        PruebaInventario::SetUp();
        conn().comando("UPDATE XX0100 SET DESCRIPCION = 'COCINA' WHERE NOMBRE = 'Inventario1'");
        conn().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES ('Inventario2', 'BAR')");
        // The third argument ties a presentation to its base ingredient and the last one is the
        // list number. The first three ingredients make up list 1 in rows 0 to 2, while VINO with
        // 0 belongs to no list.
        insumo("10010001", "ARROZ", "", 1, 1);
        insumo("10010002", "ARROZ BOLSA", "10010001", 500, 1);
        insumo("10010003", "SAL", "", 1, 1);
        insumo("10020001", "VINO", "", 1, 0);
    }
    // The screen shown with the sheet of the first list loaded, as "Ver Registro" loads it.
    static QTableWidget* verCocina(FrmIInvPrueba& f)
    {
        // The window is shown before the sheet is used because the touch tests take cell
        // rectangles from the laid-out table.
        f.show();
        f.findChild<QComboBox*>("cmbCategorias")->setCurrentIndex(0);
        f.VerRegistro();
        return f.findChild<QTableWidget*>("mshTablaRegistro");
    }
};

TEST_P(PantallaConteo, SavingPostsBaseThenPresentationThenBaseAndCloses)
{
    FrmIInvPrueba f;
    f.show();
    f.findChild<QComboBox*>("cmbCategorias")->setCurrentIndex(0);
    f.VerRegistro();
    ASSERT_EQ(f.hoja().filas(), 3);
    // Return moves the editor down a row, so a single editarFila serves both counts: 2.5 goes to
    // row 0 and 3 to row 1. Row 2 stays empty on purpose for the check on 10010003.
    f.editarFila(0);
    f.teclaEditor(0, "2.5");
    f.teclaEditor(Qt::Key_Return, QString());
    f.teclaEditor(0, "3");
    f.teclaEditor(Qt::Key_Return, QString());
    // The count is typed with a point, shown on the sheet with a comma, and posted as the number
    // 2.5.
    EXPECT_EQ(f.hoja().fila(0)[HojaConteo::Registro], "2,5");

    f.Grabar();
    // The base ingredient is posted, then its presentation, then the base once more. The repeat
    // leaves a single count row for 10010001 in MOVINV, as the next query checks.
    EXPECT_EQ(f.llamadas, QStringList({"10010001=2.5", "10010002=3", "10010001=2.5"}))
        << "the second press during the save posts nothing";
    EXPECT_EQ(filas("SELECT COUNT(*) FROM MOVINV WHERE Concepto = 'Registro Inventario' AND Codigo = '10010001'"),
              1);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM MOVINV WHERE Codigo = '10010003'"), 0) << "an empty cell posts nothing";
    EXPECT_GT(filas("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 19"), 0);
    ASSERT_FALSE(mensajes.mensajes.isEmpty());
    EXPECT_EQ(mensajes.mensajes.last().titulo, "Registro de Inventario");
    EXPECT_EQ(mensajes.mensajes.last().botones, BotonesMensaje::SiNo);
    EXPECT_FALSE(f.isVisible());
}

// Without a keyboard: a touch on a row's count cell asks the count on the keypad at once, and the
// count given there ("0,25") is the one the sheet shows and the save posts.
TEST_P(PantallaConteo, ATouchOnACountCellTakesTheCountFromTheKeypad)
{
    FrmIInvPrueba f;
    QTableWidget* t = verCocina(f);
    ASSERT_EQ(f.hoja().filas(), 3);
    TecladoNumerico teclado;
    teclado.teclas = "0,25";
    // No editor has been opened yet, so the click goes to the viewport, at the centre of the count
    // cell of row 0.
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {},
                      t->visualItemRect(t->item(0, HojaConteo::Registro)).center());
    ASSERT_EQ(teclado.mensajes.size(), 1);
    EXPECT_EQ(teclado.mensajes[0].tipo, "numero");
    EXPECT_EQ(f.hoja().fila(0)[HojaConteo::Registro], "0,25");
    EXPECT_EQ(f.hoja().filaEditor(), 1) << "the editor moves on as after Enter";

    f.Grabar();
    EXPECT_EQ(f.llamadas.value(0), "10010001=0.25");
    EXPECT_EQ(numero("SELECT Cantidad FROM MOVINV WHERE Concepto = 'Registro Inventario' AND Codigo = '10010001'"),
              0.25);
}

// After a count the box waits on the next row's count cell: one touch there, where the finger finds
// the box, asks that row's count, also when the sheet had to scroll to show the row.
TEST_P(PantallaConteo, AfterACountOneTouchOnTheNextRowAsksItsCount)
{
    FrmIInvPrueba f;
    QTableWidget* t = verCocina(f);
    ASSERT_EQ(f.hoja().filas(), 3);
    // Room for one row only: the next row is scrolled into view.
    t->setFixedHeight(t->horizontalHeader()->height() + t->rowHeight(0) + t->horizontalScrollBar()->sizeHint().height() + 4);
    // Lets the event loop apply the new height, since the cell rectangles read later depend on it.
    QTest::qWait(20);
    TecladoNumerico teclado;
    const auto tocarConteo = [t](int fila) {
        const QPoint centro = t->visualItemRect(t->item(fila, HojaConteo::Registro)).center();
        // QTest::mouseClick delivers to the widget it is given, without looking for what lies on
        // top. The helper therefore finds the child at that point, such as an editor box over the
        // cell, and falls back to the viewport. The point is then mapped into the coordinates of
        // the chosen widget.
        QWidget* bajoDedo = t->viewport()->childAt(centro);
        QWidget* blanco = bajoDedo ? bajoDedo : t->viewport();
        QTest::mouseClick(blanco, Qt::LeftButton, {}, blanco->mapFrom(t->viewport(), centro));
    };
    teclado.teclas = "3";
    tocarConteo(0);
    ASSERT_EQ(f.hoja().filaEditor(), 1);
    teclado.teclas = "2";
    tocarConteo(1);
    // Two touches, two requests: a first touch that merely focused the waiting box would leave
    // this at 1.
    EXPECT_EQ(teclado.mensajes.size(), 2) << "one touch on the next row asks its count";
    EXPECT_EQ(f.hoja().fila(0)[HojaConteo::Registro], "3");
    EXPECT_EQ(f.hoja().fila(1)[HojaConteo::Registro], "2");
}

// Counting down a sheet longer than the screen: the sheet scrolls by itself to show the next row, and
// the count then given for that row is the one it keeps, not dropped with the scroll.
TEST_P(PantallaConteo, ACountGivenAfterTheSheetScrolledToTheNextRowIsKept)
{
    // Adds codes 10010004 to 10010009 to list 1, so the sheet has nine rows, more than the height
    // set below can show.
    for (int i = 4; i <= 9; ++i)
        insumo(QString("1001000%1").arg(i), QString("ESPECIA %1").arg(i), "", 1, 1);
    FrmIInvPrueba f;
    QTableWidget* t = verCocina(f);
    ASSERT_GT(f.hoja().filas(), 6);
    // Leaves room for three and a half rows, so the later rows of the loop are reachable only once
    // the sheet has scrolled.
    t->setFixedHeight(t->horizontalHeader()->height() + 3 * t->rowHeight(0) + t->rowHeight(0) / 2 +
                      t->horizontalScrollBar()->sizeHint().height());
    QTest::qWait(20);
    TecladoNumerico teclado;
    for (int fila = 0; fila < 6; ++fila) {
        SCOPED_TRACE(fila);
        teclado.teclas = QString::number(fila + 1);
        // The rectangle is taken anew on each pass because the previous count may have scrolled
        // the sheet. Row 3, for example, gets the count 4 and must have raised the fourth keypad
        // request.
        const QPoint centro = t->visualItemRect(t->item(fila, HojaConteo::Registro)).center();
        QWidget* bajoDedo = t->viewport()->childAt(centro);
        QWidget* blanco = bajoDedo ? bajoDedo : t->viewport();
        QTest::mouseClick(blanco, Qt::LeftButton, {}, blanco->mapFrom(t->viewport(), centro));
        ASSERT_EQ(teclado.mensajes.size(), fila + 1) << "one touch asks the count";
        EXPECT_EQ(f.hoja().fila(fila)[HojaConteo::Registro], QString::number(fila + 1));
    }
    EXPECT_GT(t->verticalScrollBar()->value(), 0) << "the sheet scrolled on its own";
}

TEST_P(PantallaConteo, PrintPrintsTheRegisterOfTheChosenList)
{
    ListaImpresorasFalsa lista{{"Caja"}};
    FabricaImpresorasFalsa fabrica;
    ImprimirFacturaEn = "Caja";
    // Both ingredients have a count on the same day, but VINO is in no list, so only ARROZ may
    // appear on the register of COCINA.
    conn().comando("INSERT INTO MOVINV (Codigo, Nombre, Concepto, Cantidad, Fecha) VALUES "
                   "('10010001', 'ARROZ', 'Registro Inventario', 2.5, '2025-03-06'), "
                   "('10020001', 'VINO', 'Registro Inventario', 4, '2025-03-06')");
    FrmIInvPrueba f;
    f.show();
    f.findChild<QComboBox*>("cmbCategorias")->setCurrentIndex(0);
    f.Imprimir();
    const auto impresos = fabrica.impresos();
    ASSERT_EQ(impresos.size(), 1); // no right to consult the inconsistencies
    const QStringList texto = textoImpreso(*impresos.first().impresora);
    EXPECT_TRUE(texto.contains("COCINA"));
    EXPECT_EQ(texto.filter("ARROZ").size(), 1);
    EXPECT_TRUE(texto.filter("VINO").isEmpty());
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    // The printer object is global and would otherwise carry its state into the tests that follow.
    ObjetoImpresora::global().reiniciar();
}

TEST_P(PantallaConteo, ADatabaseErrorStopsTheSaveAndKeepsTheSheet)
{
    // The failure is tied to SAL, the last row of the sheet. ARROZ is posted before it, which lets
    // the test tell a save that stops midway from one that never began.
    fallarInsercion("MOVINV", "Codigo", "10010003");
    FrmIInv f;
    f.show();
    f.findChild<QComboBox*>("cmbCategorias")->setCurrentIndex(0);
    f.VerRegistro();
    f.editarFila(0);
    f.teclaEditor(0, "2");
    f.teclaEditor(Qt::Key_Return, QString());
    f.editarFila(2);
    f.teclaEditor(0, "7");
    f.teclaEditor(Qt::Key_Return, QString());
    f.Grabar();
    EXPECT_EQ(filas("SELECT COUNT(*) FROM MOVINV WHERE Concepto = 'Registro Inventario' AND Codigo = '10010001'"),
              1) << "the posting made before the error stays";
    ASSERT_FALSE(mensajes.mensajes.isEmpty());
    EXPECT_TRUE(mensajes.mensajes.last().texto.contains("disco lleno")) << mensajes.mensajes.last().texto.toStdString();
    EXPECT_TRUE(f.isVisible());
    // The saving state must be cleared after an error too. With the window still open and the 7
    // still on the sheet, the user can then press save again.
    EXPECT_FALSE(f.grabando());
    EXPECT_EQ(f.hoja().fila(2)[HojaConteo::Registro], "7");
    // A completed save leaves rows for table 19 here; a save cut short by the error must leave
    // none.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 19"), 0);
}

TEST_P(PantallaConteo, ViewingWithoutAListAsksForOne)
{
    FrmIInv f;
    f.VerRegistro();
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].texto, "Seleccione una categoria de invantario");
    EXPECT_EQ(mensajes.mensajes[0].titulo, "Error de datos");
    EXPECT_FALSE(f.findChild<BtnGeneral*>("ButtonGrabar")->isVisibleTo(&f));
}

TEST_P(PantallaConteo, AssigningAListWritesItAtOnce)
{
    conn().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES ('Inventario3', 'VACIA')");
    FrmIInv f;
    f.ListaInventario();
    auto* t = f.findChild<QTableWidget*>("mshTablaAsignacionLista");
    // Three fixed columns plus the three lists COCINA, BAR and VACIA make six. The last has no
    // ingredients and still gets its column.
    ASSERT_EQ(t->columnCount(), 6) << "CODIGO, NOMBRE, NINGUNO and every list, even an empty one";
    EXPECT_EQ(t->horizontalHeaderItem(5)->text(), "VACIA");
    ASSERT_EQ(t->rowCount(), 4);
    EXPECT_EQ(t->item(3, 2)->text(), "XXX");

    // The list number is the column less 2: column 4 writes list 2, and column 2, NINGUNO, writes
    // 0. The mark moves from the old column to the new one without the table being reloaded.
    f.asignar(3, 4); // VINO to list 2
    EXPECT_EQ(filas("SELECT Inventario FROM INSUMOS WHERE codigo = '10020001'"), 2);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM Correcciones WHERE Concepto = 'Modificacion Inusmo'"), 1);
    EXPECT_EQ(t->item(3, 4)->text(), "XXX");
    EXPECT_EQ(t->item(3, 2)->text(), "");

    f.asignar(0, 2); // ARROZ to none
    EXPECT_EQ(filas("SELECT Inventario FROM INSUMOS WHERE codigo = '10010001'"), 0);
    f.asignar(0, 1); // the name column does nothing
    // Still one correction for each of the two real assignments; the call on the name column added
    // none.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM Correcciones WHERE Concepto = 'Modificacion Inusmo'"), 2);
}

INSTANCIAR_POR_MOTOR(PantallaConteo);

} // namespace
