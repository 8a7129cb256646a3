/*
 * Opens the whole settings panel and works it as a person would, by touches, keys and tab changes,
 * then reads the settings back from the database or from a panel opened anew. The fixture holds
 * the dialog by a guarded pointer, as the dialog deletes itself on closing. Edits live on the
 * panel until ButtonAplicar stores them, or until the question on leaving is answered with
 * Aceptar. Messages, keypads and file choices are answered by test helpers, so no modal window
 * waits for a hand. Helper objects that replace an answer are local to their test.
 */
#include "app/PantallasMenu.h"
#include "foundation/base/PreguntaCancelable.h"
#include "screens/settings/DialogConfiguracion.h"
#include "screens/settings/VistaCortesias.h"
#include "screens/settings/VistaImpuestos.h"
#include "screens/settings/VistaMediosPago.h"
#include "screens/settings/VistaServidor.h"
#include "screens/users/TablaOpciones.h"
#include "settings/PruebaPanel.h"
#include "settings/panel/PruebaConexionServidor.h"
#include "support/MessageRecorder.h"
#include "support/SelectorArchivoFalso.h"
#include "support/TecladoNumerico.h"
#include "support/TecladoTexto.h"
#include "ui/grid/FlexGrid.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/NumeroTactil.h"
#include "ui/touch/TextValidador.h"
#include "ui/touch/dlgInputBox.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace
{

// Adds the visible dialog to the panel fixture. A test may call abrir again once the panel has
// closed, which is how it checks what was really stored.
class PanelEnPantalla : public PruebaPanel
{
protected:
    void abrir()
    {
        dialogo = new DialogConfiguracion;
        // Closing also destroys the dialog, so dialogo must be looked at through cerrado() or
        // isNull() after a button that may close it.
        dialogo->setAttribute(Qt::WA_DeleteOnClose);
        dialogo->show();
    }
    // The guarded pointer is null if the dialog has already gone, and deleting null does nothing.
    // A panel still open is removed before the base fixture is torn down.
    void TearDown() override
    {
        delete dialogo.data();
        PruebaPanel::TearDown();
    }
    // A missing widget is reported by name, but the check is not fatal and null is returned. The
    // test that asked for it will then use a null pointer, so the name printed last is the one to
    // look for.
    template <typename T> T* hijo(const QString& nombre)
    {
        T* w = dialogo->findChild<T*>(nombre);
        EXPECT_NE(w, nullptr) << nombre.toStdString();
        return w;
    }
    void pulsar(const char* boton)
    {
        // BtnGeneral is a wrapper; the part that takes the touch is the BotonTactil inside it, so
        // the click is sent there.
        QTest::mouseClick(hijo<BtnGeneral>(boton)->findChild<BotonTactil*>(), Qt::LeftButton);
    }
    void escribir(const char* caja, const QString& texto)
    {
        QLineEdit* c = hijo<QLineEdit>(caja);
        // Selecting all makes the typing replace the old content instead of adding to it.
        c->selectAll();
        teclearTexto(c, texto);
    }

    // Qt deletes a dialog closed with WA_DeleteOnClose later, from the event loop. Until then the
    // pointer is still set and only the visibility tells that it has closed, so both are asked.
    bool cerrado() const { return dialogo.isNull() || !dialogo->isVisible(); }

    MessageRecorder mensajes;
    QPointer<DialogConfiguracion> dialogo;
};

// The tab order is fixed by caption here. Adding, renaming or moving a tab means changing this
// list, and also the tab indexes the other tests use, such as 9 for "Impuestos".
TEST_P(PanelEnPantalla, FifteenTabsInOrderOpenOnTheFirstAndAnActivationKeepsTheTabInUse)
{
    // The menu's screens must be registered before TablaOpciones can be asked for the factory of
    // this dialog.
    PantallasMenu::registrar();
    ASSERT_TRUE(TablaOpciones::fabrica("DialogConfiguracion"));
    abrir();
    EXPECT_EQ(dialogo->windowTitle(), "Panel de Configuracion");
    auto* t = hijo<QTabWidget>("SSTab1");
    QStringList captions;
    for (int i = 0; i < t->count(); ++i)
        captions << t->tabText(i);
    EXPECT_EQ(captions, QStringList({"Informacion General", "Facturacion", "Manejo de Comandas",
                                     "Estructura de Factura", "Productos", "Opciones caja y cierre",
                                     "Manejo de Impresoras", "Descuentos", "Inventarios", "Impuestos", "Cortesias",
                                     "Medios de Pago Facturacion", "Domicilios", "Creditos", "Notificaciones"}));
    EXPECT_EQ(hijo<QTabWidget>("SSTabEstructuraFactura")->count(), 6);
    EXPECT_EQ(hijo<QTabWidget>("sstabDescuentos")->count(), 3);

    EXPECT_EQ(t->currentIndex(), 0);
    // Coming back from a keypad or the keyboard is an activation: the tab in use stays.
    t->setCurrentIndex(6);
    hijo<QTabWidget>("SSTab2")->setCurrentIndex(1);
    hijo<QTabWidget>("SSTabEstructuraFactura")->setCurrentIndex(3);
    // The event is sent straight to the dialog, so the check does not depend on a window manager
    // that really changes the active window.
    QEvent activacion(QEvent::WindowActivate);
    QApplication::sendEvent(dialogo, &activacion);
    EXPECT_EQ(t->currentIndex(), 6);
    EXPECT_EQ(hijo<QTabWidget>("SSTab2")->currentIndex(), 1);
    EXPECT_EQ(hijo<QTabWidget>("SSTabEstructuraFactura")->currentIndex(), 3);
    EXPECT_EQ(hijo<QCheckBox>("chkPreferencias")->toolTip(),
              "Esta opcion hace que cada que se seleccione un producto se abra una venta para seleccionar las "
              "preferencias");
    EXPECT_EQ(hijo<QCheckBox>("chkActualizarSaldoEntrega")->toolTip(),
              "Cambia el valor del saldo inicial con la primera entrega de caja");
    // Expects an empty tool tip here, unlike the two boxes above.
    EXPECT_EQ(hijo<QCheckBox>("chkCierreParcial")->toolTip(), "");
    // Every control of the four topics is on the panel.
    for (ModeloTema* tema : dialogo->modelo().temas()) {
        // Compares the model with the form: a control name known to a topic but absent from the
        // panel would be a setting nobody can reach. Check controls are sought as QAbstractButton
        // and text controls as QWidget, so the exact class is left open.
        for (const QString& c : tema->controlesCasilla())
            EXPECT_NE(dialogo->findChild<QAbstractButton*>(c), nullptr) << c.toStdString();
        for (const QString& c : tema->controlesTexto())
            EXPECT_NE(dialogo->findChild<QWidget*>(c), nullptr) << c.toStdString();
    }
}

// Checks that the panel's rules react to real input: a check box that sets others, boxes that
// filter keys, and labels that open fields.
TEST_P(PanelEnPantalla, ClicksAndKeysGoThroughTheRules)
{
    abrir();
    hijo<QTabWidget>("SSTab1")->setCurrentIndex(1);
    // A check box answers on its mark and text, not across its whole width, and the default click
    // goes to the middle of the widget. Five pixels from the left, at half the height, lands on
    // the mark.
    QTest::mouseClick(hijo<QCheckBox>("chkOpcionPropina5y10"), Qt::LeftButton,
                      {}, QPoint(5, hijo<QCheckBox>("chkOpcionPropina5y10")->height() / 2));
    // Touching the one option also switches the tip on and fills in 10 as its rate.
    EXPECT_TRUE(hijo<QCheckBox>("chkPropina")->isChecked());
    EXPECT_EQ(hijo<QLineEdit>("TxtServicio")->text(), "10");

    // Only digits enter the boxes of numbers that name something; "," and "." enter those of
    // percentages too, the point as typed.
    escribir("TextFacturaInicial", "1a.5-");
    // Of "1a.5-" the letter, the point and the minus are dropped, which leaves "15". The
    // percentage box below turns "1a2,5-" into "12,5", as the comma is allowed there.
    EXPECT_EQ(hijo<QLineEdit>("TextFacturaInicial")->text(), "15");
    escribir("TextValorDescuento", "1a2,5-");
    EXPECT_EQ(hijo<QLineEdit>("TextValorDescuento")->text(), "12,5");
    // A prefix is plain text, so its letters and point all stay.
    escribir("TextPrefijoFactura", "FE.");
    EXPECT_EQ(hijo<QLineEdit>("TextPrefijoFactura")->text(), "FE.");

    // The "%" label of tax 3 opens only the third name and rate.
    hijo<QTabWidget>("SSTab1")->setCurrentIndex(9);
    // Names count from zero: the label ending in 2 belongs to the third tax, so TxtImpuesto2 and
    // TxTax2 must be the only enabled pair of the eight.
    QTest::mouseClick(hijo<QLabel>("Lblxc2"), Qt::LeftButton);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(hijo<QLineEdit>(QString("TxtImpuesto%1").arg(i))->isEnabled(), i == 2) << i;
        EXPECT_EQ(hijo<QLineEdit>(QString("TxTax%1").arg(i))->isEnabled(), i == 2) << i;
    }
    EXPECT_EQ(dialogo->focusWidget(), hijo<QLineEdit>("TxtImpuesto2"));

    // The copies box opens and closes with the kitchen-ticket printer box.
    hijo<QTabWidget>("SSTab1")->setCurrentIndex(2);
    auto* imprimir = hijo<QCheckBox>("chkImprimecomandaMesa");
    // Shut when the panel opens. Two touches turn the check over and back, and after them the
    // copies box must be open.
    EXPECT_FALSE(hijo<QLineEdit>("txtNumcomandas")->isEnabled());
    QTest::mouseClick(imprimir, Qt::LeftButton, {}, QPoint(5, imprimir->height() / 2));
    QTest::mouseClick(imprimir, Qt::LeftButton, {}, QPoint(5, imprimir->height() / 2));
    EXPECT_TRUE(hijo<QLineEdit>("txtNumcomandas")->isEnabled());
}

// A document, a code or an invoice range keeps its digits as typed, leading zeros and all: shown so
// when the box is left, stored so, and shown so again.
TEST_P(PanelEnPantalla, NumbersThatNameSomethingKeepTheirDigitsAsTyped)
{
    // Zeros in front ("0012", "000100") would be lost if the text went through a number, and
    // "1020304050" is long enough to show any grouping of thousands.
    const struct {
        const char* caja;
        const char* clave;
        const char* digitos;
    } casos[] = {{"TextCedula", "Cedula Representante Legal", "1020304050"},
                 {"TextCodigoActividad", "Codigo Actividad Economica", "0012"},
                 {"TextFacturaInicial", "Factura Inicial", "000100"},
                 {"TextFacturaFinal", "Factura Final", "005000"}};
    abrir();
    for (const auto& c : casos) {
        escribir(c.caja, c.digitos);
        QLineEdit* caja = hijo<QLineEdit>(c.caja);
        // Sending the event directly runs what the box does on being left, without needing an
        // active window to move the focus.
        QFocusEvent fuera(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(caja, &fuera);
        EXPECT_EQ(caja->text(), c.digitos) << c.caja;
    }
    EXPECT_TRUE(mensajes.mensajes.isEmpty()) << mensajes.textos().join(" | ").toStdString();
    pulsar("ButtonAplicar");
    // Fatal, since abrir below would otherwise replace the pointer to a dialog that is still open
    // and leave that one behind. The recorded messages tell why it stayed.
    ASSERT_TRUE(cerrado()) << mensajes.textos().join(" | ").toStdString();
    for (const auto& c : casos)
        EXPECT_EQ(valor(c.clave), c.digitos) << c.clave;
    abrir();
    for (const auto& c : casos)
        EXPECT_EQ(hijo<QLineEdit>(c.caja)->text(), c.digitos) << c.caja;
}

// The keypad a touch opens lies over the box and its label: it asks under the caption the panel
// shows for the box, never with no question, whichever tab the box is on.
TEST_P(PanelEnPantalla, EveryNumberBoxAsksUnderTheCaptionTheTabShowsForIt)
{
    abrir();
    auto* pestanas = hijo<QTabWidget>("SSTab1");
    // Gives the caption a touch on the box asks under. If the touch does not lead to exactly one
    // "numero" message it gives a text such as "<0 mensajes>" instead, and the caller recognizes
    // that by its "<".
    const auto pregunta = [&](QLineEdit* caja) {
        // A box on a hidden page cannot be touched, so the page that contains it is brought
        // forward first.
        for (int i = 0; i < pestanas->count(); ++i)
            if (pestanas->widget(i)->isAncestorOf(caja))
                pestanas->setCurrentIndex(i);
        mensajes.mensajes.clear();
        QTest::mouseClick(caja, Qt::LeftButton);
        return mensajes.mensajes.size() == 1 && mensajes.mensajes[0].tipo == "numero"
                   ? mensajes.mensajes[0].texto.trimmed()
                   : QStringLiteral("<%1 mensajes>").arg(mensajes.mensajes.size());
    };
    const struct {
        const char* caja;
        const char* rotulo;
    } casos[] = {{"TextFacturaInicial", "Factura Inicial"},
                 {"TxtServicio", "Porcentaje Servicio"},
                 {"TextDomicilio", "Valor Domicilio $"}};
    for (const auto& c : casos)
        EXPECT_EQ(pregunta(hijo<QLineEdit>(c.caja)), c.rotulo) << c.caja;
    // The second pass takes the number boxes the panel itself declares, so a box added later is
    // checked without being listed here. Disabled and read-only ones are left out, as they take no
    // typing.
    int cajas = 0;
    for (QLineEdit* caja : dialogo->findChildren<QLineEdit*>())
        if (NumeroTactil::vinculada(caja) && caja->isEnabled() && !caja->isReadOnly()) {
            ++cajas;
            const QString dicha = pregunta(caja);
            EXPECT_FALSE(dicha.isEmpty() || dicha.startsWith('<')) << caja->objectName().toStdString() << " " << dicha.toStdString();
        }
    // Keeps the loop from passing by finding nothing. Should the link between boxes and keypad
    // break, the count would drop below eight.
    EXPECT_GE(cajas, 8);
}

// The same digits given on the keypad a touch opens, key by key: the box and the setting keep them as
// typed, where a number would have dropped the zeros ("12") or grouped the thousands ("1.020.304.050").
TEST_P(PanelEnPantalla, DigitsGivenOnTheKeypadKeepTheirLeadingZeros)
{
    // From here on the keypad helper gives the answers, so the messages of this test are read from
    // it and not from the fixture's recorder.
    TecladoNumerico teclado;
    abrir();
    const struct {
        const char* caja;
        const char* clave;
        const char* digitos;
    } casos[] = {{"TextCodigoActividad", "Codigo Actividad Economica", "0012"},
                 {"TextCedula", "Cedula Representante Legal", "1020304050"}};
    for (const auto& c : casos) {
        QLineEdit* caja = hijo<QLineEdit>(c.caja);
        auto* pestanas = hijo<QTabWidget>("SSTab1");
        for (int i = 0; i < pestanas->count(); ++i)
            if (pestanas->widget(i)->isAncestorOf(caja))
                pestanas->setCurrentIndex(i);
        // The keys have to be set before the touch, because the keypad is opened and answered
        // while the click is being handled.
        teclado.teclas = c.digitos;
        QTest::mouseClick(caja, Qt::LeftButton);
        // What the keypad itself showed is compared as well as the box, so a change made on the
        // way from one to the other can be told apart.
        EXPECT_EQ(teclado.tecleado, c.digitos) << c.caja;
        EXPECT_EQ(caja->text(), c.digitos) << c.caja;
    }
    // A keypad closed by its ✕ leaves the digits as they were.
    teclado.teclas = "1,5";
    QTest::mouseClick(hijo<QLineEdit>("TextCodigoActividad"), Qt::LeftButton);
    // "1,5" is not a plain run of digits: one rejection is counted and the earlier "0012" stays in
    // the box.
    EXPECT_EQ(teclado.rechazos, 1);
    EXPECT_EQ(hijo<QLineEdit>("TextCodigoActividad")->text(), "0012");
    pulsar("ButtonAplicar");
    ASSERT_TRUE(cerrado()) << teclado.textos().join(" | ").toStdString();
    for (const auto& c : casos)
        EXPECT_EQ(valor(c.clave), c.digitos) << c.clave;
}

// Makes the same two edits twice, a text and a check box, leaving once by ButtonSalir and once by
// ButtonAplicar, so the difference lies in the way out alone.
TEST_P(PanelEnPantalla, ExitWritesNothingAndApplyWritesAndCloses)
{
    fila("Nombre Establecimiento", "Antes");
    // The complete table is kept for comparison, so a stray write to any other setting is noticed
    // too.
    const auto antes = tabla();
    abrir();
    escribir("TextNombreEstablecimiento", "Donde Mi Tía's");
    hijo<QCheckBox>("chkCierreParcial")->click();
    pulsar("ButtonSalir"); // the question of leaving, answered "Cerrar"
    EXPECT_EQ(mensajes.textos(), QStringList{"¿Desea grabar los cambios?"});
    // The question is removed from the record so that the last line can require that applying
    // shows no message.
    mensajes.mensajes.clear();
    EXPECT_TRUE(cerrado());
    EXPECT_EQ(tabla(), antes);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM COMUNICACIONES"), 0);

    abrir();
    // A new panel shows the stored name, which proves that the dropped edit did not linger in
    // memory either.
    EXPECT_EQ(hijo<QLineEdit>("TextNombreEstablecimiento")->text(), "Antes");
    escribir("TextNombreEstablecimiento", "Donde Mi Tía's");
    hijo<QCheckBox>("chkCierreParcial")->click();
    pulsar("ButtonAplicar");
    EXPECT_TRUE(cerrado());
    EXPECT_EQ(valor("Nombre Establecimiento"), "Donde Mi Tía's");
    EXPECT_EQ(valor("Cierre Parcial"), "1");
    // Applying also renews the global name that other screens use, without a restart.
    EXPECT_EQ(NombreEstablecimiento, "Donde Mi Tía's");
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

// "Regimen" is chosen from its list: a touch on it opens the list, not a keyboard. A regime stored
// in other letters shows as stored; the one chosen is the one written.
TEST_P(PanelEnPantalla, TheRegimeIsChosenFromItsList)
{
    fila("Regimen", "COMUN");
    abrir();
    auto* regimen = hijo<QComboBox>("ComboRegimen");
    ASSERT_NE(regimen, nullptr);
    EXPECT_EQ(regimen->currentText(), "COMUN");
    // Goes through all tab widgets, not just the outer one, because the box may sit on a page
    // inside another page and each level has to be turned to it.
    for (QTabWidget* pestanas : dialogo->findChildren<QTabWidget*>())
        for (int i = 0; i < pestanas->count(); ++i)
            if (pestanas->widget(i)->isAncestorOf(regimen))
                pestanas->setCurrentIndex(i);
    QCoreApplication::processEvents();
    ASSERT_TRUE(regimen->isVisible());

    QTest::mouseClick(regimen, Qt::LeftButton);
    QAbstractItemView* lista = regimen->view();
    // The list opens through the event loop, so it is waited for. The generous limit matters only
    // when it does not open.
    ASSERT_TRUE(QTest::qWaitFor([lista] { return lista->isVisible(); }, 20000)) << "the touch opened no list";
    // An empty record of text questions shows that no keyboard was asked for.
    EXPECT_TRUE(mensajes.preguntasTexto.isEmpty()) << mensajes.preguntasTexto.join(" | ").toStdString();
    const QModelIndex simplificado = lista->model()->index(regimen->findText("Simplificado"), 0);
    // The finger comes back to the list a moment later, as a finger does: the list takes no touch
    // within a double tap of the one that opened it.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // Item views take the mouse on their viewport, and visualRect is given in its coordinates, so
    // the point can be used there as it is.
    const QPoint fila = lista->visualRect(simplificado).center();
    // The pointer is moved onto the row first, since a combo box list follows the pointer before
    // it accepts the click.
    QTest::mouseMove(lista->viewport(), fila);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, fila);
    EXPECT_EQ(regimen->currentText(), "Simplificado");
    pulsar("ButtonAplicar");
    EXPECT_TRUE(cerrado()) << mensajes.textos().join(" | ").toStdString();
    EXPECT_EQ(valor("Regimen"), "Simplificado");
}

// A save that breaks halfway must leave the settings table as it was, show one warning and keep
// the panel open with the text still typed.
TEST_P(PanelEnPantalla, AFailedApplyShowsTheErrorAndKeepsThePanelWithTheEdits)
{
    const auto antes = tabla();
    abrir();
    escribir("TextNombreEstablecimiento", "Donde Mi Tía's");
    // With the outbox table renamed, the part of the save that writes to it fails. This works
    // without preparing the settings table in any way.
    conn().comando("ALTER TABLE COMUNICACIONES RENAME TO COMUNICACIONES_APARTE");
    pulsar("ButtonAplicar");
    // Renamed back before anything is checked, so that a fatal check cannot leave the table
    // missing for the teardown.
    conn().comando("ALTER TABLE COMUNICACIONES_APARTE RENAME TO COMUNICACIONES");
    ASSERT_FALSE(dialogo.isNull());
    EXPECT_TRUE(dialogo->isVisible());
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].tipo, "advertencia");
    EXPECT_EQ(tabla(), antes);
    EXPECT_EQ(hijo<QLineEdit>("TextNombreEstablecimiento")->text(), "Donde Mi Tía's");
}

// Column 5 of the grid shows the tax by name, column 4 its number and column 7 the mark of a
// changed row.
TEST_P(PanelEnPantalla, TheProductTaxGridStepsAClickedProductAndApplyWritesIt)
{
    // Tax 3 is an unused slot, named "Ninguno". The product starts on tax 1, so the first step
    // must lead to "IVA 5".
    conn().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR) VALUES ('Impuesto1', 'IVA 19', '19'), "
                   "('Impuesto2', 'IVA 5', '5'), ('Impuesto3', 'Ninguno', '0')");
    conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, PrecioUnidad, ImpX) "
                   "VALUES ('A', 'Limonada', 'BEBIDAS', 4500, 1)");
    abrir();
    hijo<QTabWidget>("SSTab1")->setCurrentIndex(9);
    auto* rejilla = hijo<FlexGrid>("msgListaProductoImpuesto");
    EXPECT_FALSE(rejilla->isVisible());
    // The grid stays hidden until this button is pressed, and the button then gives way to it.
    hijo<QPushButton>("Frame3")->click();
    EXPECT_TRUE(rejilla->isVisible());
    EXPECT_FALSE(hijo<QPushButton>("Frame3")->isVisible());
    // One title row and the one product inserted above.
    ASSERT_EQ(rejilla->Rows(), 2);
    EXPECT_EQ(rejilla->TextMatrix(1, 5), "IVA 19");

    rejilla->setRow(1);
    dialogo->findChild<VistaImpuestos*>()->pulsarFila(1);
    EXPECT_EQ(rejilla->TextMatrix(1, 5), "IVA 5");
    EXPECT_EQ(rejilla->TextMatrix(1, 7), "Nuevo");
    ASSERT_TRUE(hijo<QPushButton>("cmdCambiaImpuesto")->isVisible());
    // From tax 2 the step goes back to "IVA 19" and does not stop at "Ninguno". The next press
    // gives tax 2 again, which is what gets stored.
    hijo<QPushButton>("cmdCambiaImpuesto")->click();
    EXPECT_EQ(rejilla->TextMatrix(1, 5), "IVA 19");
    hijo<QPushButton>("cmdCambiaImpuesto")->click();
    EXPECT_EQ(rejilla->TextMatrix(1, 4), "2");
    pulsar("ButtonAplicar");
    EXPECT_TRUE(cerrado());
    EXPECT_EQ(conn().Query("SELECT ImpX FROM PRODUCTOS WHERE CodigoAB = 'A'").texto("ImpX"), "2");
}

// A concept is edited in a line edit laid over the grid: Return closes it and passes the text to
// the cell.
TEST_P(PanelEnPantalla, ACourtesyConceptIsEditedInPlace)
{
    abrir();
    hijo<QTabWidget>("SSTab1")->setCurrentIndex(10);
    auto* rejilla = hijo<FlexGrid>("msgCortesias");
    EXPECT_EQ(rejilla->TextMatrix(2, 0), "2");
    EXPECT_EQ(rejilla->TextMatrix(2, 1), "Consumo Administrativo");
    // The row has to be chosen beforehand, because editar takes no argument and works on the
    // current row.
    rejilla->setRow(4);
    dialogo->findChild<VistaCortesias*>()->editar();
    auto* editor = hijo<QLineEdit>("txtConceptoCortesia");
    ASSERT_TRUE(editor->isVisible());
    teclearTexto(editor, "Socios");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(rejilla->TextMatrix(4, 1), "Socios");
    pulsar("ButtonAplicar");
    // The grid keeps "Socios" as typed, while the stored value is in capitals. Grid row 4 is
    // stored under Cortesia4.
    EXPECT_EQ(valor("Cortesia4"), "SOCIOS");
}

// Walks through the editable columns of the payment grid, and reads the outcome once from the
// table and once through a new panel.
TEST_P(PanelEnPantalla, PaymentMethodsAreEditedByColumnAndWrittenAfterTheFirst)
{
    // The code goes into VR, which later gives the order of the rows read back.
    const auto medio = [this](const char* nombre, const char* descripcion, const char* codigo, int visible) {
        conn().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2, visible) VALUES (?, ?, ?, 0, ?)",
                       {nombre, descripcion, codigo, visible});
    };
    // Codes 0, 1 and 2 give a fixed method, a free slot ("Ninguno", not visible) and a method in
    // use, in that order.
    medio("Medios de Pago Efectivo", "Efectivo", "0", 1);
    medio("Medios de Pago Tarjeta", "Ninguno", "1", 0);
    medio("Medios de Pago Efectivo", "Bonos", "2", 1);
    // The folder and its picture are deleted when the test ends, so the path is good only within
    // it.
    QTemporaryDir carpeta;
    QImage imagen(40, 30, QImage::Format_RGB32);
    imagen.fill(Qt::green);
    ASSERT_TRUE(imagen.save(carpeta.filePath("nequi.png")));
    // Answers the file choice with the prepared picture and records the filters it was asked with.
    SelectorArchivoFalso selector;
    selector.respuesta = carpeta.filePath("nequi.png");

    abrir();
    hijo<QTabWidget>("SSTab1")->setCurrentIndex(11);
    auto* rejilla = hijo<FlexGrid>("FlexMediosDP");
    auto* vista = dialogo->findChild<VistaMediosPago*>();
    auto* editor = hijo<QLineEdit>("TxtMp");
    // The titles and the three methods. Grid row 2 is therefore the free slot with code 1.
    ASSERT_EQ(rejilla->Rows(), 4);
    EXPECT_EQ(rejilla->TextMatrix(1, VistaMediosPago::Estado), "Permanente");

    // The first row's changes are shown but never stored; "Efectivo" cannot be renamed.
    vista->pulsarCelda(1, VistaMediosPago::Estado);
    EXPECT_EQ(rejilla->TextMatrix(1, VistaMediosPago::Estado), "Activo");
    vista->pulsarCelda(1, VistaMediosPago::Nombre);
    EXPECT_FALSE(editor->isVisible());

    // The free slot takes a name, a discount under 100, a picture, users and a state.
    vista->pulsarCelda(2, VistaMediosPago::Nombre);
    ASSERT_TRUE(editor->isVisible());
    teclearTexto(editor, "Nequi");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(rejilla->TextMatrix(2, VistaMediosPago::Nombre), "Nequi");
    vista->pulsarCelda(2, VistaMediosPago::Descuento);
    // The editor opens with the present discount in it, so it is selected in order to be replaced.
    editor->selectAll();
    teclearTexto(editor, "100");
    QTest::keyClick(editor, Qt::Key_Return);
    // At 100 the discount is refused and the editor stays open for another try. The next value,
    // 99.5, lies under the limit and closes it.
    EXPECT_TRUE(editor->isVisible());
    ASSERT_EQ(mensajes.textos(), QStringList({"El valor del descuento no puede ser superior al valor de la venta"}));
    EXPECT_EQ(mensajes.mensajes[0].icono, IconoMensaje::Critico);
    editor->selectAll();
    teclearTexto(editor, "99.5");
    EXPECT_EQ(editor->text(), "99.5");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(editor->isVisible());
    vista->pulsarCelda(2, VistaMediosPago::Imagen);
    EXPECT_EQ(selector.filtros, QStringList({"BMP|*.bmp|JPEG|*.jpeg|GIF|*.gif|JPG|*.jpg|Todos|*.*"}));
    vista->pulsarCelda(2, VistaMediosPago::Usuarios);
    auto* accesos = hijo<QListWidget>("ListAccesos");
    ASSERT_TRUE(accesos->isVisible());
    // Marks the first user and the last, to show that several can be chosen and that the ones
    // between stay out.
    accesos->item(0)->setSelected(true);
    accesos->item(accesos->count() - 1)->setSelected(true);
    const QString ultimo = accesos->item(accesos->count() - 1)->text();
    QTest::keyClick(accesos, Qt::Key_Return);
    // The names are joined from the end of the list to its start, with ", " after each, the final
    // one included. The first entry, CLIENTE, therefore comes last.
    EXPECT_EQ(rejilla->TextMatrix(2, VistaMediosPago::Usuarios), ultimo + ", CLIENTE, ");
    vista->pulsarCelda(2, VistaMediosPago::Usuarios);
    // Opening the list again must mark the users named in the cell, or a second Return would wipe
    // them out.
    EXPECT_TRUE(accesos->item(0)->isSelected());
    EXPECT_TRUE(accesos->item(accesos->count() - 1)->isSelected());
    QTest::keyClick(accesos, Qt::Key_Return);
    // Turns the free slot on: its visible goes from 0 to 1 in the rows read below.
    vista->pulsarCelda(2, VistaMediosPago::Estado);
    // Touched on another row on purpose; the "X" must appear for "Bonos" and for no other method.
    vista->pulsarCelda(3, VistaMediosPago::AccesoCajero);
    pulsar("ButtonAplicar");
    EXPECT_TRUE(cerrado());

    Recordset rs = conn().Query("SELECT DESCRIPCION, Vr2, visible, Usuario, acceso FROM XX0100 "
                                "WHERE NOMBRE LIKE 'Medios de Pago%' ORDER BY VR");
    QStringList filas;
    for (; !rs.Eof(); rs.MoveNext())
        filas << rs.texto("DESCRIPCION") + "|" + QString::number(rs.numero("Vr2")) + "|" + rs.texto("visible") +
                     "|" + rs.texto("Usuario") + "|" + rs.texto("acceso");
    // "Efectivo" is unchanged although its state was touched on the grid, the new method holds all
    // its columns, and "Bonos" gained just the access mark.
    EXPECT_EQ(filas, QStringList({"Efectivo|0|1||", "Nequi|99.5|1|" + ultimo + ", CLIENTE, |", "Bonos|0|1||X"}));
    abrir();
    // The model's list has no title row, so index 1 here is row 2 of the grid.
    const QImage leida = dialogo->modelo().mediosPago().filas()[1].medio.Imagen;
    ASSERT_FALSE(leida.isNull());
    // Comparing a pixel shows that the content of the picture came back, not merely some image
    // that is not null.
    EXPECT_EQ(leida.pixelColor(5, 5), QColor(Qt::green));
}

// The branch frame reads the establishment as typed on the panel, and its connection test goes to
// the server-update service's host and port.
TEST_P(PanelEnPantalla, TheBranchFrameUsesTheEstablishmentBoxesAndTestsTheConnection)
{
    // Set because the connection message uses this name as its title, checked further down.
    NombreEstablecimiento = QStringLiteral("La Fonda");
    abrir();
    // The boxes are still empty, so the registration stops before touching the database.
    QTest::mouseClick(hijo<QPushButton>("cmdRegistrarSucursal"), Qt::LeftButton);
    EXPECT_EQ(mensajes.textos(), QStringList({"Datos para registro incompletos"}));

    // A number no party has yet: the panel must be applied first, and nothing is written.
    escribir("TextNumeroIdentificacion", "900123");
    escribir("txtNombreSucursal", "Norte");
    escribir("txtCodigoSucursal", "0500100002");
    mensajes.mensajes.clear();
    QTest::mouseClick(hijo<QPushButton>("cmdRegistrarSucursal"), Qt::LeftButton);
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(mensajes.mensajes.at(0).texto.contains("Guardar"));
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM SUCYAGEN WHERE IdSyA = '0500100002'"), 0);

    QTcpServer servidor;
    // Listens on this machine, on a port the system picks, so the test needs no network and cannot
    // clash with a port in use.
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost));
    auto* vista = dialogo->findChild<VistaServidor*>();
    ASSERT_NE(vista, nullptr);
    // The address is changed in the view's parameters before the touch, so the test connection
    // goes to the local server.
    vista->parametros().host = QStringLiteral("127.0.0.1");
    vista->parametros().puerto = servidor.serverPort();
    // The spy is attached before the button is touched; a connection that ends quickly would
    // otherwise signal before anyone listens.
    QSignalSpy fin(&vista->prueba(), &PruebaConexionServidor::terminada);
    mensajes.mensajes.clear();
    QTest::mouseClick(hijo<QPushButton>("cmdProbarConexion"), Qt::LeftButton);
    ASSERT_TRUE(fin.wait(5000));
    EXPECT_EQ(mensajes.textos(), QStringList({"Conexion Exitosa"}));
    EXPECT_EQ(mensajes.mensajes.at(0).titulo, "La Fonda");

    mensajes.mensajes.clear();
    QTest::mouseClick(hijo<QPushButton>("cmdSolicitarSucursales"), Qt::LeftButton);
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    // The request for branches is queued as a row for table 13 and shows no message of its own.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 13"), 1);
}

} // namespace

// Leaving the panel with an edit not yet stored asks as the order screen does: Cancelar stays with
// the edit on screen, Cerrar leaves without it, Aceptar stores it and leaves. Untouched, it just closes.
TEST_P(PanelEnPantalla, LeavingWithAnEditNotStoredAsksWhetherToSaveIt)
{
    using R = PreguntaCancelable::Respuesta;
    // Both lists belong to this test: the first records the questions asked, the second supplies
    // the answers in order.
    QStringList preguntas;
    QList<R> respuestas;
    // With no answer left the reply is Cancelar, so an unexpected question keeps the panel open
    // and fails the check on closing.
    PreguntaCancelable::vincular([&](const QString& texto, const QString&) {
        preguntas << texto;
        return respuestas.isEmpty() ? R::Cancelar : respuestas.takeFirst();
    });
    // Undoes both links when the test ends, also when a fatal check leaves it early. Declared
    // after the lists, it is destroyed before them, so the linked function cannot outlive what it
    // refers to.
    struct Desvincular {
        ~Desvincular()
        {
            PreguntaCancelable::vincular({});
            dlgInputBox::vincularRespuesta({});
        }
    } desvincular;

    abrir();
    pulsar("ButtonSalir");
    EXPECT_TRUE(cerrado());
    EXPECT_TRUE(preguntas.isEmpty());

    // An agreement's discount typed on its grid, then "Cerrar".
    abrir();
    auto* pestanas = hijo<QTabWidget>("SSTab1");
    pestanas->setCurrentIndex(7);
    hijo<QTabWidget>("sstabDescuentos")->setCurrentIndex(2);
    auto* dias = hijo<FlexGrid>("msgDtoConvenioDia");
    QWidget* celdas = dias->vista()->viewport();
    // rectCelda gives the cell in the grid's coordinates while the click is sent to the inner
    // viewport, so the point is converted between them.
    QTest::mouseClick(celdas, Qt::LeftButton, {}, celdas->mapFrom(dias, dias->rectCelda(2, 3).center()));
    auto* editor = hijo<TextValidador>("txtDtoConvenio");
    ASSERT_TRUE(editor->isVisible());
    teclearTexto(editor->TextPrincipal(), "0,5");
    // The cell already shows the text while the editor is still open. Leaving at this moment must
    // count it as an edit.
    ASSERT_EQ(dias->TextMatrix(2, 3), "0,5");

    respuestas = {R::Cancelar};
    pulsar("ButtonSalir");
    EXPECT_EQ(preguntas, QStringList{"¿Desea grabar los cambios?"});
    ASSERT_FALSE(cerrado());
    QEvent activacion(QEvent::WindowActivate); // the panel active again once the question is gone
    QApplication::sendEvent(dialogo, &activacion);
    // After Cancelar, the activation must not send the panel back to its first tab or close the
    // editor.
    EXPECT_EQ(pestanas->currentIndex(), 7);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(dias->TextMatrix(2, 3), "0,5");

    // Aceptar: the agreement, not named yet, is named as "Agregar Nuevo" names one, then stored.
    respuestas = {R::Aceptar};
    // Stands in for the box that asks the agreement's name. "norte" is given in small letters and
    // is stored as "NORTE".
    dlgInputBox::vincularRespuesta([](const QString&, const QString&) { return QStringLiteral("norte"); });
    pulsar("ButtonSalir");
    EXPECT_TRUE(cerrado());
    // A separate model loads from the database, so what it holds was stored and is not what the
    // closed panel had in memory.
    ModeloConvenios guardado;
    guardado.cargar();
    ASSERT_EQ(guardado.nombres(), QStringList{"NORTE"});
    guardado.seleccionar("NORTE");
    // Day 2 is the grid row that was typed into, and the comma of "0,5" is kept.
    EXPECT_EQ(guardado.dia(2).descuento, "0,5");

    // Cerrar leaves a typed name unstored.
    abrir();
    escribir("TextNombreEstablecimiento", "La Terraza");
    respuestas = {R::Cerrar};
    pulsar("ButtonSalir");
    // Cancelar, Aceptar and Cerrar asked once each; closing the untouched panel at the start added
    // none.
    EXPECT_EQ(preguntas.size(), 3);
    EXPECT_TRUE(cerrado());
    EXPECT_EQ(valor("Nombre Establecimiento"), "");
    EXPECT_TRUE(mensajes.mensajes.isEmpty()) << mensajes.textos().join('\n').toStdString();
}

// A rate refused as its box is left names its box, as the tab shows it: a tab holds several rates.
// Every rate box of the panel does; the box keeps the text and the focus.
TEST_P(PanelEnPantalla, ARateRefusedOnLeavingItsBoxNamesIt)
{
    abrir();
    // A neutral box to move the focus to. The dialog is its parent and deletes it.
    auto* otra = new QLineEdit(dialogo);
    otra->show();
    dialogo->activateWindow();
    // Qt gives keyboard focus within the active window, so without this wait the checks on
    // hasFocus would mean nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialogo));
    const QString malo = "150";
    // The reason is taken from the same percentage rule, so a change in its wording does not break
    // this test. The check below makes sure that 150 really is refused.
    const QString motivo =
        NumeroTexto::leerValor(malo, NumeroTexto::reglaDe(NumeroTexto::ClaseNumero::Porcentaje)).mensaje;
    ASSERT_FALSE(motivo.isEmpty());
    // Its tabs shown, whether a finger can type into the box.
    const auto mostrar = [&](QLineEdit* caja) {
        // Every tab widget is turned, outer and inner, as a box can lie on a page within a page.
        for (QTabWidget* t : dialogo->findChildren<QTabWidget*>())
            for (int i = 0; i < t->count(); ++i)
                if (t->widget(i)->isAncestorOf(caja))
                    t->setCurrentIndex(i);
        QCoreApplication::processEvents();
        return caja->isVisible() && caja->isEnabled() && !caja->isReadOnly();
    };
    // What leaving the box with a refused rate tells.
    const auto dejar = [&](QLineEdit* caja) {
        EXPECT_TRUE(mostrar(caja)) << caja->objectName().toStdString();
        caja->setFocus();
        QCoreApplication::processEvents();
        caja->selectAll();
        QTest::keyClicks(caja, malo);
        mensajes.mensajes.clear();
        // Leaves the box as a touch on another one does. The refusal must bring the focus back,
        // which the next check asks for.
        otra->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        EXPECT_TRUE(caja->hasFocus()) << caja->objectName().toStdString();
        EXPECT_EQ(caja->text(), malo) << caja->objectName().toStdString();
        // Removes the refused text, or the box would object again as soon as the focus moves on to
        // the next one.
        caja->clear();
        // Joined with "|" so that a second message shows in the result: the sweep below rejects
        // any text containing it.
        return mensajes.textos().join("|");
    };
    const struct {
        QString caja;
        QString nombre;
    } casos[] = {{"TxtServicio", "Porcentaje Servicio"},
                 {"TextValorDescuento", "Porcentaje tope de Descuentos"},
                 {"TxtHFDcto", "Descuento a Aplicar"}};
    // These three have their names written out; the sweep that follows only asks that there is
    // some name.
    for (const auto& c : casos)
        EXPECT_EQ(dejar(hijo<QLineEdit>(c.caja)), c.nombre + ": " + motivo);
    int tasas = 0;
    // Finds the percentage boxes by the class they declare. The call to mostrar comes last in the
    // condition because it changes tabs, and should do so for rate boxes alone.
    for (QLineEdit* caja : dialogo->findChildren<QLineEdit*>())
        if (NumeroTactil::declarada(caja) && NumeroTactil::clase(caja) == NumeroTexto::ClaseNumero::Porcentaje &&
            mostrar(caja)) {
            ++tasas;
            const QString dicho = dejar(caja);
            // Three things at once: the message ends with the reason, has a name before the colon,
            // and came alone.
            EXPECT_TRUE(dicho.endsWith(": " + motivo) && !dicho.startsWith(": ") && !dicho.contains('|'))
                << caja->objectName().toStdString() << " " << dicho.toStdString();
        }
    // At least as many rates as were listed by hand, so an empty sweep cannot pass unnoticed.
    EXPECT_GE(tasas, 3);
}

INSTANCIAR_POR_MOTOR(PanelEnPantalla);
