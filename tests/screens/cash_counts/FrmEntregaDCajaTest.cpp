/*
 * Exercises the drawer count screen and the history of stored counts. The first count of a date
 * asks for confirmation and closes only the screen; a later one is a handover that needs another
 * cashier's key and ends the program, as a final count also does. The fixture replaces the
 * program's end with a counter and the password box with a prepared answer, so these paths run
 * unattended. Most checks read the EntrEfectivo table, where a count takes 16 rows plus one per
 * denomination.
 */
#include "cash_counts/PruebaEntregas.h"

#include "printing/ObjetoImpresora.h"
#include "screens/cash_counts/FrmEntregaDCaja.h"
#include "screens/cash_counts/FrmHistorialEntregas.h"
#include "support/Capturas.h"
#include "support/DedoTactil.h"
#include "support/FabricaImpresorasFalsa.h"
#include "support/ListaImpresorasFalsa.h"
#include "support/TextoImpreso.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/shell/FinPrograma.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/dlgInputBox.h"

#include <QApplication>
#include <QCursor>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <utility>

#include <memory>

namespace
{

class FrmEntregaDCajaTest : public PruebaEntregas
{
protected:
    void SetUp() override
    {
        PruebaEntregas::SetUp();
        // Ending the program would end the test run, so the request is only counted.
        FinPrograma::vincular([this] { ++fin; });
        // Answers the password box with whatever clave holds at that moment and logs what was
        // asked; an empty clave acts as a cancelled box.
        dlgInputBox::vincularRespuesta([this](const QString& mensaje, const QString& titulo) {
            pedidas << mensaje + "|" + titulo;
            return clave;
        });
    }
    void TearDown() override
    {
        // The screen goes first, while its hooks and the base fixture still exist. The hooks
        // capture this fixture and must then be released before it is destroyed.
        pantalla.reset();
        dlgInputBox::vincularRespuesta({});
        FinPrograma::vincular({});
        PruebaEntregas::TearDown();
    }
    FrmEntregaDCaja& abrir()
    {
        pantalla = std::make_unique<FrmEntregaDCaja>();
        pantalla->show();
        // Lets the pending show and focus events run, so that keys sent next reach the key field.
        QCoreApplication::processEvents();
        return *pantalla;
    }
    template <typename T> T* hijo(const QString& nombre)
    {
        T* h = pantalla->findChild<T*>(nombre);
        // A fatal assertion is not possible in a function that returns a value, so a missing child
        // is reported here and the null pointer is still returned.
        EXPECT_NE(h, nullptr) << nombre.toStdString();
        return h;
    }
    QLineEdit* txt() { return hijo<QLineEdit>("Txt"); }
    QLineEdit* text1() { return hijo<QLineEdit>("Text1"); }
    QLabel* imagen(int i) { return hijo<QLabel>(QString("Image1(%1)").arg(i)); }
    void tecla(Qt::Key k) { QTest::keyClick(txt(), k); }
    void teclear(const QString& cantidad) { QTest::keyClicks(text1(), cantidad); }
    void cantidad(const QString& texto)
    {
        teclear(texto);
        QTest::keyClick(text1(), Qt::Key_Return);
    }
    // Emits the signal directly, without passing through the mouse or touch handling of the
    // button.
    void pulsar(const char* boton) { emit hijo<BtnGeneral>(boton)->Click(); }
    QStringList grid()
    {
        QStringList r;
        FlexGrid* g = hijo<FlexGrid>("MSFlexGrid1");
        // The heading row is included, so an empty count still yields one entry.
        for (int f = 0; f < g->Rows(); ++f)
            r << g->TextMatrix(f, 0) + "|" + g->TextMatrix(f, 1) + "|" + g->TextMatrix(f, 2);
        return r;
    }
    // The highlight stands on the picture of that index.
    bool resaltada(int i) { return hijo<QPushButton>("Command1")->geometry().topLeft() == imagen(i)->pos(); }
    void primerConteoPrevio()
    {
        // With a count already stored for the date, the next one registered on screen becomes a
        // handover.
        contar({{0, "1"}}).registrar(ConteoEfectivo::Tipo::PrimerConteo, QString(), QString());
    }

    std::unique_ptr<FrmEntregaDCaja> pantalla;
    // The answer given to the password box; tests change it between attempts.
    QString clave;
    // Each request of the password box, as "message|title".
    QStringList pedidas;
    // How many times the program was asked to end.
    int fin = 0;
    Capturas capturas{GetParam() == "sqlite"};
};

TEST_P(FrmEntregaDCajaTest, TheDrawerIsCountedWithTheArrowsEnterAndTouches)
{
    FrmEntregaDCaja& f = abrir();
    EXPECT_EQ(f.windowTitle(), "Inventario de Valores en Efectivo");
    EXPECT_EQ(hijo<QLabel>("Label3")->text(), "Ultima Factura Emitida Nº 103");
    EXPECT_EQ(hijo<QLabel>("lblTotalRegistrado")->text(), "$ ");
    EXPECT_EQ(grid(), QStringList({"Denominacion|Cantidad|    Valor"}));
    EXPECT_EQ(f.focusWidget(), txt()); // the arrows work at once
    EXPECT_TRUE(resaltada(0));

    tecla(Qt::Key_Right);
    EXPECT_TRUE(resaltada(1));
    tecla(Qt::Key_Return);
    EXPECT_TRUE(f.entradaAbierta());
    EXPECT_TRUE(text1()->isVisible());
    EXPECT_FALSE(imagen(0)->isVisible());
    teclear("3a"); // a letter is refused
    EXPECT_EQ(text1()->text(), "3");
    capturas.guardar(&f, "entrega_cantidad");
    QTest::keyClick(text1(), Qt::Key_Return);
    EXPECT_FALSE(f.entradaAbierta());
    EXPECT_TRUE(imagen(0)->isVisible());
    // Registering sends the highlight back to the first picture, so the next arrows count from
    // index 0 and not from the picture just used.
    EXPECT_TRUE(resaltada(0));
    // The highlight shows the chosen picture without covering it: a finger there meets the picture.
    EXPECT_EQ(imagen(0)->parentWidget()->childAt(imagen(0)->geometry().center()), imagen(0));

    // A step down advances three pictures: 0, 3, 6, and index 6 is the 500.
    tecla(Qt::Key_Down);
    tecla(Qt::Key_Down);
    EXPECT_TRUE(resaltada(6));
    tecla(Qt::Key_Return);
    cantidad("4");
    // A touch on the 50 coin opens its entry; the highlighted picture registers it.
    QTest::mouseClick(imagen(9), Qt::LeftButton);
    EXPECT_TRUE(f.entradaAbierta());
    teclear("10");
    hijo<QPushButton>("Command1")->click();
    EXPECT_EQ(grid(), QStringList({"Denominacion|Cantidad|    Valor", "20.000|3|60.000", "500|4|2.000",
                                   "50|10|500"}));
    // 60.000 + 2.000 + 500.
    EXPECT_EQ(hijo<QLabel>("lblTotalRegistrado")->text(), "$ 62.500");
    capturas.guardar(&f, "entrega_conteo");

    // The fingers count on the keypad beside the entry: a letter has no key, Enter registers.
    tecla(Qt::Key_Return);
    auto* keypad = hijo<QWidget>("kpdCantidad");
    ASSERT_TRUE(keypad->isVisible());
    // The keypad's dot key writes a decimal comma.
    for (const char* k : {"cmdNum(2)", "cmdDot", "cmdNum(5)", "cmdDot"})
        keypad->findChild<QPushButton*>(k)->click();
    EXPECT_EQ(text1()->text(), "2,5"); // the second comma is refused
    // One press empties the whole entry, not just its last character.
    keypad->findChild<QPushButton*>("cmdBack")->click();
    EXPECT_TRUE(text1()->text().isEmpty());
    keypad->findChild<QPushButton*>("cmdNum(2)")->click();
    // On this keypad the sign key does the work of Enter and registers the quantity for the
    // highlighted 50.000.
    keypad->findChild<QPushButton*>("cmdSign")->click();
    EXPECT_FALSE(f.entradaAbierta());
    EXPECT_FALSE(keypad->isVisible());
    EXPECT_TRUE(grid().contains("50.000|2|100.000")) << grid().join(' ').toStdString();

    // "Cerrar" stores nothing.
    pulsar("cmdCerrar");
    EXPECT_FALSE(f.isVisible());
    // The lines counted so far lived only on the screen; closing must not write them.
    EXPECT_EQ(filas("EntrEfectivo"), 0);
}

// The entry's "Cancelar" is the finger's way out: a figure started on the keypad is counted nowhere.
TEST_P(FrmEntregaDCajaTest, TheEntrysCancelGoesBackToThePicturesCountingNothing)
{
    FrmEntregaDCaja& f = abrir();
    tecla(Qt::Key_Return);
    auto* keypad = hijo<QWidget>("kpdCantidad");
    keypad->findChild<QPushButton*>("cmdNum(7)")->click();
    auto* cancelar = hijo<BtnGeneral>("cmdCancelarCantidad");
    ASSERT_TRUE(cancelar->isVisible());
    // 48 is the smallest side accepted here for a target meant for a finger.
    EXPECT_GE(cancelar->height(), 48);
    EXPECT_GE(cancelar->width(), 48);
    EXPECT_TRUE(cancelar->parentWidget()->rect().contains(cancelar->geometry()));
    // The button must lie clear of everything else used during the entry. The casts give the list
    // a single element type.
    for (QWidget* otro : {keypad, static_cast<QWidget*>(text1()), static_cast<QWidget*>(hijo<QLabel>("Label1")),
                          static_cast<QWidget*>(hijo<QPushButton>("Command1"))})
        EXPECT_FALSE(otro->geometry().intersects(cancelar->geometry())) << otro->objectName().toStdString();
    capturas.guardar(&f, "entrega_cancelar");

    // Uses a simulated touch instead of the signal, so the button also has to be reachable where
    // it is drawn.
    DedoTactil::tocar(DedoTactil::boton(cancelar, "Cancelar"));
    EXPECT_FALSE(f.entradaAbierta());
    EXPECT_FALSE(keypad->isVisible());
    EXPECT_FALSE(cancelar->isVisible());
    EXPECT_TRUE(imagen(0)->isVisible());
    EXPECT_EQ(grid(), QStringList({"Denominacion|Cantidad|    Valor"}));
    EXPECT_EQ(hijo<QLabel>("lblTotalRegistrado")->text(), "$ ");
}

// Every key in the key field sends the pointer to the screen's top-left corner, so that a pointer
// resting over a picture does not choose it again behind the arrows' back.
TEST_P(FrmEntregaDCajaTest, EveryKeyInTheKeyFieldSendsThePointerToTheCorner)
{
    FrmEntregaDCaja& f = abrir();
    // Starting outside the window keeps the pointer off the pictures, so only the arrows can move
    // the highlight.
    const QPoint fuera = f.frameGeometry().bottomRight() + QPoint(20, 20);
    for (const Qt::Key k : {Qt::Key_Right, Qt::Key_A, Qt::Key_Down}) {
        // Moved away again for each key; otherwise the corner reached by the first key would
        // satisfy the later checks.
        QCursor::setPos(fuera);
        tecla(k);
        EXPECT_EQ(QCursor::pos(), QPoint(0, 0)) << k;
    }
    EXPECT_TRUE(resaltada(4)); // the arrows still chose: right, then down
}

TEST_P(FrmEntregaDCajaTest, AHandoverNeedsTheKeyOfAnotherCashierAndEndsTheProgram)
{
    primerConteoPrevio();
    abrir();
    tecla(Qt::Key_Return);
    cantidad("2");
    const struct {
        const char* clave;
        const char* mensaje;
    } rechazos[] = {
        {"1234", "La clave debe ser un valor mayor a 4 digitos"},
        {"", "La clave debe ser un valor mayor a 4 digitos"}, // the input box cancelled
        {"abc12", "clave de acceso no valida"},
        {"1999999", "clave de acceso no valida"},
        {"101'93", "clave de acceso no valida"},
        {"1019397", "Usuario no valido para la operacion \n\rDebe aprobar un usuario distinto"},
        {"1025555", "Usuario no Valido para la aprobacion"},
    };
    for (const auto& r : rechazos) {
        SCOPED_TRACE(r.clave);
        clave = r.clave;
        // Cleared so that the size check below sees the message of this attempt alone.
        mensajes.mensajes.clear();
        pulsar("cmdRegistrar");
        ASSERT_EQ(mensajes.mensajes.size(), 1);
        EXPECT_EQ(mensajes.mensajes[0].texto, r.mensaje);
        // Still the 17 rows of the earlier count, 16 plus one denomination: a refusal writes
        // nothing, and the screen stays open for another try.
        EXPECT_EQ(filas("EntrEfectivo"), 17);
        EXPECT_EQ(fin, 0);
        EXPECT_TRUE(pantalla->isVisible());
    }
    EXPECT_EQ(pedidas.value(0), " Ingrese el Password |BrivantaPOS");

    clave = "1037777";
    mensajes.mensajes.clear();
    pulsar("cmdRegistrar");
    // The new count also has 17 rows, and the approver's name is on all but one of them.
    EXPECT_EQ(filas("EntrEfectivo", "Aprueba = 'CARLOS CAJERO'"), 16); // the notes row holds the notes
    EXPECT_EQ(filas("EntrEfectivo", "Concepto = '50.000' AND Cantidad = 2 AND Valor = 100000"), 1);
    ASSERT_FALSE(mensajes.mensajes.isEmpty());
    EXPECT_EQ(mensajes.mensajes.last().texto,
              "Registrados $100.000\n\r Aprobado por CARLOS CAJERO\n\r El sistema "
              "se cerrara para que CARLOS CAJERO  inicie sesion");
    // The approver has to log in next, so the handover both closes the screen and ends the
    // program.
    EXPECT_EQ(fin, 1);
    EXPECT_FALSE(pantalla->isVisible());
}

TEST_P(FrmEntregaDCajaTest, TheFirstCountIsConfirmedAndClosesTheScreenOnly)
{
    // With this setting on, an accepted first count replaces the opening balance; the final count
    // further down leaves it alone even so.
    ActualizarSaldoEntrega = true;
    abrir();
    tecla(Qt::Key_Return);
    cantidad("3");
    hijo<QPlainTextEdit>("txtObservaciones")->setPlainText("Sin novedad");
    // Declining must store nothing and keep the count, which is why the second press below needs
    // no new typing.
    mensajes.respuestas = {false};
    pulsar("cmdRegistrar");
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    // 3 x 50.000.
    EXPECT_EQ(mensajes.mensajes[0].texto, "Esta Seguro que desea aprobar el valor de $150.000 en caja");
    EXPECT_EQ(mensajes.mensajes[0].titulo, "Aprobacion");
    EXPECT_EQ(filas("EntrEfectivo"), 0);
    EXPECT_TRUE(pantalla->isVisible());

    mensajes.respuestas = {true};
    pulsar("cmdRegistrar");
    // Nobody approves a first count, so the column stays empty except in the notes row, which uses
    // it for the notes.
    EXPECT_EQ(filas("EntrEfectivo", "Aprueba = ''"), 16);
    EXPECT_EQ(filas("EntrEfectivo", "Concepto = 'Observaciones' AND Aprueba = 'Sin novedad'"), 1);
    EXPECT_EQ(saldoInicial(), 150000.0); // "Aplica": the count is the new opening balance
    EXPECT_EQ(pantalla->result(), QDialog::Accepted);
    EXPECT_EQ(fin, 0);
}

TEST_P(FrmEntregaDCajaTest, AnotherStationsFirstCountKeepsOursOnScreen)
{
    abrir();
    tecla(Qt::Key_Return);
    cantidad("1");
    // The question is on screen when the other station stores the date's first count.
    struct Intermedio : MessageRecorder {
        std::function<void()> antes;
        RespuestaMensaje MensajeSimple(const QString& t, const QString& ti, IconoMensaje i,
                                       BotonesMensaje b) override
        {
            if (b == BotonesMensaje::AceptarCancelar && antes)
                std::exchange(antes, {})();
            return MessageRecorder::MensajeSimple(t, ti, i, b);
        }
    } intermedio;
    intermedio.respuestas = {true};
    intermedio.antes = [this] {
        // Written straight to the database, bypassing the screen, as another station's count would
        // arrive.
        contar({{1, "1"}}).registrar(ConteoEfectivo::Tipo::Final, "OTRA", QString());
    };
    pulsar("cmdRegistrar");
    // The question itself, then the notice that the other station was quicker.
    ASSERT_EQ(intermedio.mensajes.size(), 2);
    EXPECT_TRUE(intermedio.mensajes[1].texto.startsWith("Otra estación acaba de registrar el primer conteo"));
    EXPECT_EQ(filas("EntrEfectivo", "Concepto = '50.000'"), 0);
    EXPECT_TRUE(pantalla->isVisible());
    // The counted line survives, so the cashier does not have to count the drawer again.
    EXPECT_EQ(pantalla->conteo().lineas().size(), 1);
}

TEST_P(FrmEntregaDCajaTest, TheFinalCountIsApprovedByTheUserAndKeepsTheBalance)
{
    ActualizarSaldoEntrega = true;
    abrir();
    pulsar("cmdRegistroFinal");
    // No password is needed: the approver is the user of the session.
    EXPECT_EQ(filas("EntrEfectivo", "Concepto = 'Saldo Inicial' AND Aprueba = 'ANA CAJERA'"), 1);
    // No denomination was counted, so only the 16 fixed rows are stored, and the message below
    // shows no amount after the peso sign.
    EXPECT_EQ(filas("EntrEfectivo"), 16);
    EXPECT_EQ(saldoInicial(), 100000.0);
    ASSERT_FALSE(mensajes.mensajes.isEmpty());
    EXPECT_EQ(mensajes.mensajes.last().texto,
              "Registrados $\n\r Aprobado por ANA CAJERA\n\r El sistema se cerrara "
              "para que ANA CAJERA  inicie sesion");
    EXPECT_EQ(fin, 1);
}

TEST_P(FrmEntregaDCajaTest, TheRightsShowTheReportsAndPrintThePartialClose)
{
    // Without rights, both report buttons stay hidden.
    usuario("ANA CAJERA", {});
    abrir();
    EXPECT_FALSE(hijo<BtnGeneral>("cmdHistorialEntregas")->isVisible());
    EXPECT_FALSE(hijo<BtnGeneral>("cmdParcial")->isVisible());
    // The screen is built anew so that it opens with the rights granted next.
    pantalla.reset();

    usuario("ANA CAJERA", {"Consultar Saldo Caja", "Consultar Entrega Efectivo"});
    ListaImpresorasFalsa lista{{"Caja"}};
    FabricaImpresorasFalsa fabrica;
    ImprimirFacturaEn = "Caja";
    abrir();
    EXPECT_TRUE(hijo<BtnGeneral>("cmdHistorialEntregas")->isVisible());
    pulsar("cmdParcial"); // every report switched off: nothing to print, and the user is told
    EXPECT_TRUE(fabrica.impresos().isEmpty());
    EXPECT_EQ(mensajes.textos().last(), ConteoEfectivo::avisoSinParciales());
    // Takes effect with the screen already open, because the setting is consulted when the button
    // is pressed.
    ImprimirCuadreCaja = true;
    pulsar("cmdParcial");
    ASSERT_EQ(fabrica.impresos().size(), 1);
    EXPECT_TRUE(textoImpreso(*fabrica.impresos()[0].impresora).join('\n').contains("CUADRE DE CAJA"));

    // "Historial" opens the day's list.
    int filasHistorial = -1;
    // The history is modal and blocks the press below, so its inspection and closing are queued
    // first.
    QTimer::singleShot(0, [&] {
        auto* h = qobject_cast<FrmHistorialEntregas*>(QApplication::activeModalWidget());
        ASSERT_NE(h, nullptr);
        filasHistorial = h->findChild<FlexGridReport*>("listaEntregas")->rows();
        h->close();
    });
    pulsar("cmdHistorialEntregas");
    EXPECT_EQ(filasHistorial, 1);

    tecla(Qt::Key_Return);
    cantidad("1");
    mensajes.respuestas = {true};
    pulsar("cmdRegistrar");
    ASSERT_EQ(fabrica.impresos().size(), 2); // the partial close, after the count was stored
    const QString cierre = textoImpreso(*fabrica.impresos()[1].impresora).join('\n');
    EXPECT_TRUE(cierre.contains("Cierre Parcial"));
    // The amount counted a moment ago appears on paper, which requires the count to be stored
    // before printing.
    EXPECT_TRUE(cierre.contains("50.000,00")) << cierre.toStdString();
    EXPECT_EQ(filas("EntrEfectivo"), 17);
}

// ---- The count history ----

using FrmHistorialEntregasTest = FrmEntregaDCajaTest;

// The same fixture under a second name, so the history tests form their own suite and need their
// own instantiation at the end.
TEST_P(FrmHistorialEntregasTest, TheDayListsEachCountAndColoursTheDifferenceBySign)
{
    FrmHistorialEntregas vacia;
    auto* lista = vacia.findChild<FlexGridReport*>("listaEntregas");
    // Just the headings, as the date has no counts yet.
    EXPECT_EQ(lista->rows(), 1);

    // 47.550 is what the drawer should hold: a shortage, a surplus and an exact count.
    contar({{1, "2"}}).registrar(ConteoEfectivo::Tipo::PrimerConteo, QString(), QString());
    contar({{0, "1"}}).registrar(ConteoEfectivo::Tipo::Entrega, "CARLOS CAJERO", "Entrega turno noche");
    contar({{1, "2"}, {3, "1"}, {4, "1"}, {6, "1"}, {9, "1"}})
        .registrar(ConteoEfectivo::Tipo::Final, "ANA CAJERA", QString());
    FrmHistorialEntregas h;
    h.resize(1024, 700);
    h.show();
    lista = h.findChild<FlexGridReport*>("listaEntregas");
    // The heading, two counts of one denomination with 16 fixed rows each, and one of five
    // denominations: 56 rows.
    ASSERT_EQ(lista->rows(), 1 + 17 + 17 + 21);
    EXPECT_EQ(lista->TextMatrix(1, 0), "20.000");
    EXPECT_EQ(lista->TextMatrix(2, 0), "Saldo Inicial");
    EXPECT_EQ(lista->TextMatrix(2, 1), "$ 100.000,00");
    EXPECT_EQ(lista->TextMatrix(2, 2), "22:00.00");
    EXPECT_EQ(lista->TextMatrix(2, 3), "ANA CAJERA");
    // Notes close each count, so the first ends at row 17 and the second at row 34.
    EXPECT_EQ(lista->TextMatrix(17, 0), "Observaciones");
    // In the notes row the approver column carries the notes; the row before it still shows the
    // approver.
    EXPECT_EQ(lista->TextMatrix(34, 4), "Entrega turno noche");
    EXPECT_EQ(lista->TextMatrix(33, 4), "CARLOS CAJERO");
    QList<QColor> diferencias;
    QList<QString> valores;
    for (int r = 1; r < lista->rows(); ++r) {
        const QColor fondo = lista->TablaConsulta()->fondoCelda(r, 1);
        if (lista->TextMatrix(r, 0) == "Diferencia") {
            diferencias << fondo;
            valores << lista->TextMatrix(r, 1);
        } else {
            // Colour is reserved for the difference rows; all other rows keep a white amount.
            EXPECT_EQ(fondo, QColor(Qt::white)) << r;
        }
    }
    // Red marks a shortage, green a surplus and magenta an exact count, in the order the counts
    // were stored.
    EXPECT_EQ(diferencias, (QList<QColor>{QColor(255, 0, 0), QColor(0, 255, 0), QColor(255, 0, 255)}));
    EXPECT_EQ(valores, (QList<QString>{"-$ 7.550,00", "$ 2.450,00", "$ 0,00"}));

    // Five columns adding up to four thirds of the grid less 500 twips.
    emit h.findChild<BtnGeneral*>("CommandConsulta")->Click();
    int suma = 0;
    for (int c = 0; c < 5; ++c)
        suma += lista->ColWidth(c);
    EXPECT_NEAR(suma, (lista->Width() - 500) * 4 / 3.0, 5);

    QString titulo;
    // The signal passes the title by reference, and the screen fills it in before an export;
    // emitting it by hand shows the result without exporting.
    emit lista->AntesExportar(titulo);
    EXPECT_EQ(titulo, "Entrega de caja fecha 15/03/2024");
    Capturas(GetParam() == "sqlite").guardar(&h, "entrega_historial");

    // Another date, once asked for, replaces the list.
    h.findChild<QDateEdit*>("dtpFecha")->setDate(QDate(2024, 3, 14));
    // Choosing a date alone leaves the old rows in place until the query button is pressed.
    EXPECT_EQ(lista->rows(), 56);
    emit h.findChild<BtnGeneral*>("CommandConsulta")->Click();
    EXPECT_EQ(lista->rows(), 1);
    emit lista->AntesExportar(titulo);
    // The title follows the newly queried date.
    EXPECT_EQ(titulo, "Entrega de caja fecha 14/03/2024");
}

// Both suites run once per database engine, and the engine's name is the test parameter.
INSTANCIAR_POR_MOTOR(FrmEntregaDCajaTest);
INSTANCIAR_POR_MOTOR(FrmHistorialEntregasTest);

} // namespace
