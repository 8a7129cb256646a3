/*
 * Drives the cash register screen over a seeded business day, 15 March 2024, and checks its
 * figures, attendance panel, reconciliation grid and calendar. The fixture owns one screen, finds
 * its widgets by object name and imitates a touch on a grid by setting the current cell and
 * emitting the click. Screens opened from it are replaced by a dialog that closes itself, so a
 * click on a button returns without a user. What the tests expect is read from captions, row
 * heights, the screen's state and the database.
 */
#include "cash/PruebaCaja.h"
#include "history/Dao_ConGen.h"
#include "screens/cash/FrmCaja.h"
#include "screens/users/TablaOpciones.h"
#include "support/Capturas.h"
#include "ui/grid/FlexGrid.h"
#include "ui/touch/Almanaque.h"
#include "ui/touch/EstiloTactil.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace
{

// A screen opened from the cash register that closes itself as soon as it shows.
class Sustituta : public QDialog
{
protected:
    void showEvent(QShowEvent* e) override
    {
        QDialog::showEvent(e);
        // Queued, so the dialog is rejected from the event loop after showEvent has returned and
        // not while it is still being shown.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    }
};

class FrmCajaTest : public PruebaCaja
{
protected:
    void SetUp() override
    {
        PruebaCaja::SetUp();
        sembrarDia();
        conn().comando("UPDATE Comandas SET ImpX = 'IVA 8%' WHERE Concepto = 'Ventas'");
        conn().comando(
            "INSERT INTO CXPG (Nombre, IdProducto, Valor, Fecha) VALUES ('Proveedor Andino', 'ND', "
            "-12000, ?)",
            {dia()});
    }
    void TearDown() override
    {
        // The screen is destroyed before the base fixture takes down what the screen works on.
        caja.reset();
        PruebaCaja::TearDown();
    }
    FrmCaja& abrir(const QSize& tamano = QSize(1024, 700))
    {
        caja = std::make_unique<FrmCaja>();
        caja->resize(tamano);
        caja->show();
        return *caja;
    }
    // Reports a missing widget by name but still returns the null pointer, which callers use
    // directly, so the name and type given must match the screen's.
    template <typename T = QPushButton> T* hijo(const char* nombre)
    {
        T* h = caja->findChild<T*>(QString::fromLatin1(nombre));
        EXPECT_NE(h, nullptr) << nombre;
        return h;
    }
    QString caption(const char* nombre) { return hijo(nombre)->text(); }
    FlexGrid* cuadre() { return hijo<FlexGrid>("FlexCuadre"); }
    // The grid row whose first cell reads `texto` (from row `desde`); -1 when none.
    int fila(const QString& texto, int desde = 1)
    {
        // Starts at row 1 by default to pass over the header row.
        for (int r = desde; r < cuadre()->Rows(); ++r)
            if (cuadre()->TextMatrix(r, 0) == texto)
                return r;
        return -1;
    }
    void tocar(FlexGrid* g, int r, int c = 0)
    {
        // Click carries no position, so the row and column have to be set before it is emitted.
        g->setRow(r);
        g->setCol(c);
        emit g->Click();
    }
    // A snapshot of all row heights; a folded row has height 0, so two equal lists mean that no
    // block opened or closed.
    QList<int> altos()
    {
        QList<int> a;
        for (int r = 0; r < cuadre()->Rows(); ++r)
            a << cuadre()->RowHeight(r);
        return a;
    }

    std::unique_ptr<FrmCaja> caja;
    Capturas capturas{GetParam() == "sqlite"};
};

TEST_P(FrmCajaTest, OpeningShowsTheDayAndWarnsOfTheUnbalancedInvoicing)
{
    FrmCaja& f = abrir();
    EXPECT_EQ(f.windowTitle(), "Informacion Administrativa");
    EXPECT_EQ(caption("CmdSaldoI"), "100.000");
    EXPECT_EQ(caption("CmdVrefec"), "84.800");
    EXPECT_EQ(caption("CmdFacturar"), "7.200");
    EXPECT_EQ(caption("cmdDescuentos"), "4.800");
    EXPECT_EQ(hijo<QLabel>("Lblfact")->text(), "103");
    EXPECT_TRUE(hijo("CmdSaldo")->isVisible());
    EXPECT_FALSE(hijo("CmdCierre")->isVisible()); // a pending table and the discount's imbalance
    // Having opened the screen, the imbalance must be on record exactly once.
    EXPECT_EQ(filas("Correcciones", "NombreProducto = 'Balance Inconsistente'"), 1);
    capturas.guardar(&f, "caja_posicion_1024");
    f.resize(1366, 700);
    capturas.guardar(&f, "caja_posicion_1366");
}

TEST_P(FrmCajaTest, ClosingAnOpenedScreenRefreshesAndWithdrawsTheConfirmation)
{
    const TablaOpciones::Fabrica antes =
        TablaOpciones::reemplazar("FrmCCyGG", [] { return static_cast<QWidget*>(new Sustituta); });
    FrmCaja& f = abrir();
    // Changes the opening balance behind the open screen; the new caption can only come from a
    // fresh read when the opened dialog closes.
    conn().comando("UPDATE Comandas SET Valor = 250000 WHERE NombreProducto = 'Registro de Control'");
    f.estado().AsistenciaConfirmada = "Si";
    hijo("CmdCyG")->click();
    EXPECT_EQ(caption("CmdSaldoI"), "250.000");
    EXPECT_EQ(f.estado().AsistenciaConfirmada, "No");
    TablaOpciones::reemplazar("FrmCCyGG", antes);

    // "Registro Entrega Efectivo" opens the cash count.
    int abiertas = 0;
    // This factory holds a reference to the local counter, so it must be replaced again before the
    // test ends.
    const TablaOpciones::Fabrica conteo = TablaOpciones::reemplazar("FrmEntregaDCaja", [&abiertas] {
        ++abiertas;
        return static_cast<QWidget*>(new Sustituta);
    });
    hijo("facturax")->click();
    TablaOpciones::reemplazar("FrmEntregaDCaja", conteo);
    EXPECT_EQ(abiertas, 1);
}

// "Cerrar" inside the main window's work area, framed as the menu frames its screens, ends the
// screen and its frame and nothing else: the frame, closing as the screen is destroyed, finds no
// part of the screen still listening.
TEST_P(FrmCajaTest, ClosingTheScreenInsideTheWorkAreaEndsOnlyTheScreen)
{
    QMdiArea area;
    area.resize(1024, 768);
    area.show();
    // Not kept in the fixture's unique_ptr: the screen deletes itself on closing, and a second
    // owner would delete it twice.
    auto* pantalla = new FrmCaja;
    pantalla->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QMdiSubWindow> marco = area.addSubWindow(pantalla);
    marco->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(pantalla, &QObject::destroyed, marco, &QWidget::close);
    marco->showMaximized();
    area.setActiveSubWindow(marco);
    // A QPointer turns null when its object is destroyed, which is how the end of the screen and
    // of its frame is seen below.
    QPointer<FrmCaja> viva(pantalla);

    pantalla->findChild<QPushButton*>("cmdCerrarCaja")->click();
    // Deletion on close is deferred. The first round deletes the screen, whose destroyed signal
    // closes the frame; the second covers the deletion which that close may queue in turn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(viva.isNull());
    EXPECT_TRUE(marco.isNull());
    EXPECT_TRUE(area.isVisible());
}

TEST_P(FrmCajaTest, TheAttendancePanelMarksNotesAndConfirms)
{
    // A leading x in Detalle stores the mark "No": "xcita médica" is shown as "No" with the note
    // "cita médica". The other two have no x.
    for (const auto& [nombre, salida, notas] :
         QList<std::tuple<QString, QString, QString>>{{"Pedro Gomez", "19:00:00", ""},
                                                      {"Luisa Fernanda Rios", "12:00:00", "xcita médica"},
                                                      {"ANA CAJERA", "22:00:00", ""}})
        conn().comando("INSERT INTO Program (Fecha, Nombre, Entrada, Salida, Accesos, lugar, Dia, Detalle) "
                       "VALUES (?, ?, '10:00:00', ?, 2, 'Brivanta Demo', 'Abierto', ?)",
                       {dia(), nombre, salida, notas});
    FrmCaja& f = abrir();
    EXPECT_FALSE(hijo<QWidget>("panelAsistencia")->isVisible());
    f.CargarAsistencia();
    FlexGrid* g = hijo<FlexGrid>("MSFlexGrid1");
    // One header row and three people; fatal because the rows are indexed below.
    ASSERT_EQ(g->Rows(), 4);
    // Each column is a target of its own (the mark, the name, the notes): a finger wide.
    for (int c = 0; c < g->Cols(); ++c)
        EXPECT_GE(FlexGrid::twipsAPixeles(g->ColWidth(c)), EstiloTactil::kLadoMinimo) << c;
    // The panel must be at least as wide as its three columns together, or part of the grid would
    // be cut off.
    EXPECT_GE(hijo<QWidget>("panelAsistencia")->minimumWidth(),
              FlexGrid::twipsAPixeles(g->ColWidth(0) + g->ColWidth(1) + g->ColWidth(2)));
    EXPECT_EQ(g->TextMatrix(0, 2), "          Notas ");
    EXPECT_EQ(g->TextMatrix(2, 0), "No");
    EXPECT_EQ(g->TextMatrix(2, 2), "cita médica");
    EXPECT_EQ(g->fondoCelda(2, 1), QColor(255, 128, 128));
    EXPECT_TRUE(hijo("Command2")->isVisible());
    capturas.guardar(&f, "caja_asistencia");

    tocar(g, 2, 0); // the mark itself toggles
    EXPECT_EQ(g->TextMatrix(2, 0), "Si");
    tocar(g, 2, 0);
    EXPECT_EQ(g->TextMatrix(2, 0), "No");
    // Row 1 starts as "Si", so one touch on the name leaves it at "No" and colours the row.
    tocar(g, 1, 1); // the name toggles the mark
    EXPECT_EQ(g->TextMatrix(1, 0), "No");
    EXPECT_EQ(g->fondoCelda(1, 2), QColor(255, 128, 128));
    tocar(g, 1, 2); // the notes do not, they open the text box
    EXPECT_EQ(g->TextMatrix(1, 0), "No");
    QLineEdit* notas = hijo<QLineEdit>("txtNotas");
    QTest::keyClicks(notas, "se");
    QKeyEvent enie(QEvent::KeyPress, Qt::Key_Ntilde, Qt::NoModifier, "ñ"); // kept, as any letter
    QApplication::sendEvent(notas, &enie);
    QTest::keyClicks(notas, "al");
    EXPECT_EQ(g->TextMatrix(1, 2), "señal");

    hijo("Command2")->click();
    EXPECT_EQ(f.estado().AsistenciaConfirmada, "Si");
    EXPECT_FALSE(hijo<QWidget>("panelAsistencia")->isVisible());
    // Confirming writes the panel back: the mark "No" puts the x in front of the note again, so
    // "señal" is stored as "xseñal".
    EXPECT_EQ(conn().Query("SELECT Detalle FROM Program WHERE Nombre = 'Pedro Gomez'").texto("Detalle"),
              "xseñal");
}

TEST_P(FrmCajaTest, TheReconciliationFoldsItsBlocks)
{
    FrmCaja& f = abrir();
    EXPECT_FALSE(hijo<QWidget>("FrmCuadre")->isVisible());
    hijo("cmdCuadre")->click();
    ASSERT_TRUE(cuadre()->isVisible());
    EXPECT_EQ(hijo<QLabel>("Label2")->text(), "Brivanta Demo\nCuadre de Caja\n15/03/2024");
    EXPECT_EQ(cuadre()->Cols(), 5);
    // The title and the total enclose the block of sales; its detail rows are the ones strictly
    // between them.
    const int ventas = fila("Ventas");
    const int total = fila("Valor recibido ventas");
    // Ensures at least one detail row, so that ventas + 1 below is inside the block and not the
    // total itself.
    ASSERT_GT(total, ventas + 1);
    EXPECT_EQ(cuadre()->RowHeight(ventas + 1), 0);
    // The closing line, in the titles' large type, is read whole.
    const QString finTexto = cuadre()->TextMatrix(cuadre()->Rows() - 1, 0);
    EXPECT_EQ(finTexto, "Fin del Movimiento 15/03/2024");
    QFont grande(QStringLiteral("Arial"), 16);
    grande.setBold(true);
    // Column widths are in twips, taken here as 15 to a pixel.
    EXPECT_GT(cuadre()->ColWidth(0) / 15, QFontMetrics(grande).horizontalAdvance(finTexto));

    const QList<int> inicial = altos();
    // The header, the first row and a detail row do not act as switches, so touching them must
    // leave the heights unchanged.
    for (int r : {0, 1, ventas + 1}) {
        tocar(cuadre(), r);
        EXPECT_EQ(altos(), inicial) << r;
    }
    tocar(cuadre(), ventas);
    for (int r = ventas + 1; r < total; ++r)
        EXPECT_EQ(cuadre()->RowHeight(r), CuadreCaja::kAltoFila);
    capturas.guardar(&f, "caja_cuadre_ventas");
    tocar(cuadre(), ventas);
    EXPECT_EQ(altos(), inicial);
    tocar(cuadre(), total); // the total opens the same block from below
    EXPECT_EQ(cuadre()->RowHeight(ventas + 1), CuadreCaja::kAltoFila);
    // Folding and unfolding concern the detail rows; the title stays visible as the place to
    // touch.
    EXPECT_EQ(cuadre()->RowHeight(ventas), CuadreCaja::kAltoFila);

    const int notas = fila("Notas Debito y Credito");
    const int fin = cuadre()->Rows() - 1;
    EXPECT_EQ(cuadre()->RowHeight(notas + 1), CuadreCaja::kAltoFila); // the notes start open
    tocar(cuadre(), notas);
    EXPECT_EQ(cuadre()->RowHeight(notas + 1), 0);
    EXPECT_EQ(cuadre()->RowHeight(fin), CuadreCaja::kAltoFila);
    // The last row has no block under it, so touching it can only reopen the notes above.
    tocar(cuadre(), fin); // upwards only
    EXPECT_EQ(cuadre()->RowHeight(notas + 1), CuadreCaja::kAltoFila);

    hijo("cmdCerrarCuadre")->click();
    EXPECT_TRUE(hijo("CmdSaldoI")->isVisible());
}

TEST_P(FrmCajaTest, TheSwitchShowsTheCalendarTodayAndClosedDates)
{
    Dao_ConGen().setComandasComanCyG();
    // Gives 14 March an opening balance of 100000 in the history, which the closed reconciliation
    // of that date must show as its cash balance.
    conn().comando(
        "INSERT INTO Rvent (Concepto, NombreProducto, Valor, Fecha) VALUES ('Efectivo', 'Saldo Inicial', "
        "100000, '2024-03-14')");
    FrmCaja& f = abrir();
    hijo("cmdCuadre")->click();
    Almanaque* calendario = hijo<Almanaque>("MonthView1");
    hijo("Command6")->click();
    EXPECT_TRUE(calendario->isVisible());
    EXPECT_FALSE(cuadre()->isVisible());
    EXPECT_EQ(caption("Command6"), "Hoy");
    capturas.guardar(&f, "caja_cuadre_calendario");

    // Moves the calendar away from the business date first, so that returning to 15 March shows
    // the button "Hoy" does not keep the calendar's date.
    calendario->setValue(QDate(2024, 3, 1));
    hijo("Command6")->click();
    EXPECT_FALSE(calendario->isVisible());
    EXPECT_TRUE(cuadre()->isVisible());
    EXPECT_EQ(caption("Command6"), "Historico");
    EXPECT_EQ(f.estado().FechaCuadre, QDate(2024, 3, 15));
    EXPECT_EQ(cuadre()->Cols(), 5);

    // A date of the calendar is always a closed date, the business date included.
    hijo("Command6")->click();
    emit calendario->ChangeValue(QDate(2024, 3, 15));
    // The column count tells the two views apart: 4 for a closed date, 5 for the day in progress,
    // even when both are for 15 March.
    EXPECT_EQ(cuadre()->Cols(), 4);
    EXPECT_TRUE(cuadre()->isVisible());
    EXPECT_EQ(f.estado().FechaCuadre, QDate(2024, 3, 15));
    capturas.guardar(&f, "caja_cuadre_cerrado");

    emit calendario->ChangeValue(QDate(2024, 3, 14));
    EXPECT_EQ(f.estado().SaldoCuadreEfectivo, 100000);
    // While EnCierre is set, asking for the historical reconciliation must not bring the closed
    // panel back onto the screen.
    f.estado().EnCierre = true;
    hijo("cmdCerrarCuadre")->click();
    f.CuadreHistorico();
    EXPECT_FALSE(cuadre()->isVisible() && hijo<QWidget>("FrmCuadre")->isVisible());
}

INSTANCIAR_POR_MOTOR(FrmCajaTest);

} // namespace
