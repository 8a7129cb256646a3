/*
 * Drives the whole configuration panel as a user would, with clicks and keystrokes on named
 * controls, and checks the outcome on screen and in the database. abrir() must come first, since
 * the other helpers look up controls inside the open dialog. Edits stay in the panel until
 * ButtonAplicar writes them and closes it; ButtonSalir closes it and drops them. A failed apply
 * leaves both the panel and the stored settings as they were. Rows that a test seeds go in before
 * the panel opens.
 */
#include "settings/DialogConfiguracion.h"
#include "settings/PruebaPanel.h"
#include "settings/VistaCortesias.h"
#include "settings/VistaImpuestos.h"
#include "ui/grid/FlexGrid.h"
#include "support/MessageRecorder.h"
#include "support/TecladoTexto.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/BtnGeneral.h"
#include "users/TablaOpciones.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace
{

class PanelEnPantalla : public PruebaPanel
{
protected:
    // The panel deletes itself on closing, and the QPointer then turns null, so a test can open a
    // second panel without freeing the first.
    void abrir()
    {
        dialogo = new DialogConfiguracion;
        dialogo->setAttribute(Qt::WA_DeleteOnClose);
        dialogo->show();
    }
    void TearDown() override
    {
        // Runs before the base teardown, so the panel never outlives the fixture state it works
        // on. After a close that already deleted it the pointer is null, and deleting null does
        // nothing.
        delete dialogo.data();
        PruebaPanel::TearDown();
    }
    // A wrong name is reported with its text, but EXPECT does not stop the test: the caller still
    // receives the null pointer.
    template <typename T> T* hijo(const QString& nombre)
    {
        T* w = dialogo->findChild<T*>(nombre);
        EXPECT_NE(w, nullptr) << nombre.toStdString();
        return w;
    }
    void pulsar(const char* boton)
    {
        // BtnGeneral is a wrapper; the click has to land on the BotonTactil inside it.
        QTest::mouseClick(hijo<BtnGeneral>(boton)->findChild<BotonTactil*>(), Qt::LeftButton);
    }
    void escribir(const char* caja, const QString& texto)
    {
        QLineEdit* c = hijo<QLineEdit>(caja);
        // Selecting the old text first makes the typed text replace it instead of adding to it.
        c->selectAll();
        teclearTexto(c, texto);
    }

    // Qt defers the deletion of a widget closed with WA_DeleteOnClose to the event loop, so right
    // after closing the panel may be merely hidden. Either state counts as closed.
    bool cerrado() const { return dialogo.isNull() || !dialogo->isVisible(); }

    MessageRecorder mensajes;
    QPointer<DialogConfiguracion> dialogo;
};

TEST_P(PanelEnPantalla, FifteenTabsInOrderAndEveryActivationReturnsToTheFirst)
{
    // The panel must be registered in the options table under this name.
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

    // Three tab widgets are moved off their first page, so that the return to 0 is visible in each
    // of them.
    t->setCurrentIndex(6);
    hijo<QTabWidget>("SSTab2")->setCurrentIndex(1);
    hijo<QTabWidget>("SSTabEstructuraFactura")->setCurrentIndex(3);
    // Sent by hand, so the result does not depend on a window manager giving the panel focus.
    QEvent activacion(QEvent::WindowActivate);
    QApplication::sendEvent(dialogo, &activacion);
    EXPECT_EQ(t->currentIndex(), 0);
    EXPECT_EQ(hijo<QTabWidget>("SSTab2")->currentIndex(), 0);
    EXPECT_EQ(hijo<QTabWidget>("SSTabEstructuraFactura")->currentIndex(), 0);
    EXPECT_EQ(hijo<QCheckBox>("chkPreferencias")->toolTip(),
              "Esta opcion hace que cada que se seleccione un producto se abra una venta para seleccionar las "
              "preferencias");
    EXPECT_EQ(hijo<QCheckBox>("chkActualizarSaldoEntrega")->toolTip(),
              "Cambia el valor del saldo inicial con la primera entrega de caja");
    EXPECT_EQ(hijo<QCheckBox>("chkCierreParcial")->toolTip(), "");
    // Every control of the four topics is on the panel.
    for (ModeloTema* tema : dialogo->modelo().temas()) {
        for (const QString& c : tema->controlesCasilla())
            EXPECT_NE(dialogo->findChild<QCheckBox*>(c), nullptr) << c.toStdString();
        for (const QString& c : tema->controlesTexto())
            EXPECT_NE(dialogo->findChild<QWidget*>(c), nullptr) << c.toStdString();
    }
}

TEST_P(PanelEnPantalla, ClicksAndKeysGoThroughTheRules)
{
    abrir();
    hijo<QTabWidget>("SSTab1")->setCurrentIndex(1);
    // Clicks 5 pixels from the left edge, at half height, where the check mark sits; the centre of
    // a wide check box can lie beyond its clickable part.
    QTest::mouseClick(hijo<QCheckBox>("chkOpcionPropina5y10"), Qt::LeftButton,
                      {}, QPoint(5, hijo<QCheckBox>("chkOpcionPropina5y10")->height() / 2));
    // Ticking this one box also ticks chkPropina and fills in a service rate of 10.
    EXPECT_TRUE(hijo<QCheckBox>("chkPropina")->isChecked());
    EXPECT_EQ(hijo<QLineEdit>("TxtServicio")->text(), "10");

    // Only digits and "," enter the number boxes; "." enters ",".
    escribir("TextFacturaInicial", "1a.5-");
    EXPECT_EQ(hijo<QLineEdit>("TextFacturaInicial")->text(), "1,5");
    escribir("TextPrefijoFactura", "FE.");
    EXPECT_EQ(hijo<QLineEdit>("TextPrefijoFactura")->text(), "FE.");

    // The "%" label of tax 3 opens only the third name and rate.
    hijo<QTabWidget>("SSTab1")->setCurrentIndex(9);
    // Control names count from 0, so the label ending in 2 belongs to tax 3 and the loop expects
    // index 2 alone to be enabled among the eight.
    QTest::mouseClick(hijo<QLabel>("Lblxc2"), Qt::LeftButton);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(hijo<QLineEdit>(QString("TxtImpuesto%1").arg(i))->isEnabled(), i == 2) << i;
        EXPECT_EQ(hijo<QLineEdit>(QString("TxTax%1").arg(i))->isEnabled(), i == 2) << i;
    }
    EXPECT_EQ(dialogo->focusWidget(), hijo<QLineEdit>("TxtImpuesto2"));

    // The copies box opens and closes with the kitchen-ticket printer box.
    hijo<QTabWidget>("SSTab1")->setCurrentIndex(2);
    auto* imprimir = hijo<QCheckBox>("chkImprimecomandaMesa");
    EXPECT_FALSE(hijo<QLineEdit>("txtNumcomandas")->isEnabled());
    QTest::mouseClick(imprimir, Qt::LeftButton, {}, QPoint(5, imprimir->height() / 2));
    // The second click undoes the first, and the copies box, disabled at opening, must be enabled
    // after the pair.
    QTest::mouseClick(imprimir, Qt::LeftButton, {}, QPoint(5, imprimir->height() / 2));
    EXPECT_TRUE(hijo<QLineEdit>("txtNumcomandas")->isEnabled());
}

TEST_P(PanelEnPantalla, ExitWritesNothingAndApplyWritesAndCloses)
{
    fila("Nombre Establecimiento", "Antes");
    // Snapshot of the stored settings, to prove that leaving by ButtonSalir changes nothing.
    const auto antes = tabla();
    abrir();
    escribir("TextNombreEstablecimiento", "Donde Mi Tía's");
    hijo<QCheckBox>("chkCierreParcial")->click();
    pulsar("ButtonSalir");
    EXPECT_TRUE(cerrado());
    EXPECT_EQ(tabla(), antes);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM COMUNICACIONES"), 0);

    abrir();
    // A new panel reads the table again, so the text typed before leaving must be gone.
    EXPECT_EQ(hijo<QLineEdit>("TextNombreEstablecimiento")->text(), "Antes");
    escribir("TextNombreEstablecimiento", "Donde Mi Tía's");
    hijo<QCheckBox>("chkCierreParcial")->click();
    pulsar("ButtonAplicar");
    EXPECT_TRUE(cerrado());
    EXPECT_EQ(valor("Nombre Establecimiento"), "Donde Mi Tía's");
    EXPECT_EQ(valor("Cierre Parcial"), "1");
    // Applying also refreshes the global variable, not just the stored row. The apostrophe in the
    // name has to survive both ways.
    EXPECT_EQ(NombreEstablecimiento, "Donde Mi Tía's");
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

TEST_P(PanelEnPantalla, AFailedApplyShowsTheErrorAndKeepsThePanelWithTheEdits)
{
    const auto antes = tabla();
    abrir();
    escribir("TextNombreEstablecimiento", "Donde Mi Tía's");
    // Takes away a table that the apply needs, so it fails. The settings must then equal the
    // snapshot, which means nothing is half written.
    conn().comando("ALTER TABLE COMUNICACIONES RENAME TO COMUNICACIONES_APARTE");
    pulsar("ButtonAplicar");
    // Put back before the checks, so that the fixture has its table again even if the ASSERT below
    // ends the test.
    conn().comando("ALTER TABLE COMUNICACIONES_APARTE RENAME TO COMUNICACIONES");
    ASSERT_FALSE(dialogo.isNull());
    EXPECT_TRUE(dialogo->isVisible());
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].tipo, "advertencia");
    EXPECT_EQ(tabla(), antes);
    EXPECT_EQ(hijo<QLineEdit>("TextNombreEstablecimiento")->text(), "Donde Mi Tía's");
}

TEST_P(PanelEnPantalla, TheProductTaxGridStepsAClickedProductAndApplyWritesIt)
{
    conn().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR) VALUES ('Impuesto1', 'IVA 19', '19'), "
                   "('Impuesto2', 'IVA 5', '5'), ('Impuesto3', 'Ninguno', '0')");
    conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, PrecioUnidad, ImpX) "
                   "VALUES ('A', 'Limonada', 'BEBIDAS', 4500, 1)");
    abrir();
    hijo<QTabWidget>("SSTab1")->setCurrentIndex(9);
    auto* rejilla = hijo<FlexGrid>("msgListaProductoImpuesto");
    EXPECT_FALSE(rejilla->isVisible());
    hijo<QPushButton>("Frame3")->click();
    EXPECT_TRUE(rejilla->isVisible());
    EXPECT_FALSE(hijo<QPushButton>("Frame3")->isVisible());
    // Header plus the single product. Column 4 holds the tax number, column 5 its name and column
    // 7 the mark of a changed row.
    ASSERT_EQ(rejilla->Rows(), 2);
    EXPECT_EQ(rejilla->TextMatrix(1, 5), "IVA 19");

    rejilla->setRow(1);
    // The view is called directly in place of a mouse click on the grid, which is why the row is
    // selected by hand just before.
    dialogo->findChild<VistaImpuestos*>()->pulsarFila(1);
    EXPECT_EQ(rejilla->TextMatrix(1, 5), "IVA 5");
    EXPECT_EQ(rejilla->TextMatrix(1, 7), "Nuevo");
    ASSERT_TRUE(hijo<QPushButton>("cmdCambiaImpuesto")->isVisible());
    // The product goes from tax 1 to 2, back to 1 and to 2 again; the third entry, "Ninguno", does
    // not come up in these steps.
    hijo<QPushButton>("cmdCambiaImpuesto")->click();
    EXPECT_EQ(rejilla->TextMatrix(1, 5), "IVA 19");
    hijo<QPushButton>("cmdCambiaImpuesto")->click();
    EXPECT_EQ(rejilla->TextMatrix(1, 4), "2");
    pulsar("ButtonAplicar");
    EXPECT_TRUE(cerrado());
    // What is stored is the tax number of column 4, not the name shown.
    EXPECT_EQ(conn().Query("SELECT ImpX FROM PRODUCTOS WHERE CodigoAB = 'A'").texto("ImpX"), "2");
}

TEST_P(PanelEnPantalla, ACourtesyConceptIsEditedInPlace)
{
    abrir();
    hijo<QTabWidget>("SSTab1")->setCurrentIndex(10);
    auto* rejilla = hijo<FlexGrid>("msgCortesias");
    // With no courtesy rows stored the grid shows the default concepts, and the row number is the
    // number of the concept.
    EXPECT_EQ(rejilla->TextMatrix(2, 0), "2");
    EXPECT_EQ(rejilla->TextMatrix(2, 1), "Consumo Administrativo");
    // Row 4 lies past the three default concepts, so this adds a new one and does not rename an
    // old one.
    rejilla->setRow(4);
    dialogo->findChild<VistaCortesias*>()->editar();
    auto* editor = hijo<QLineEdit>("txtConceptoCortesia");
    ASSERT_TRUE(editor->isVisible());
    teclearTexto(editor, "Socios");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(rejilla->TextMatrix(4, 1), "Socios");
    pulsar("ButtonAplicar");
    // The grid keeps the text as typed, but applying stores it in capitals under the key with the
    // number of its row.
    EXPECT_EQ(valor("Cortesia4"), "SOCIOS");
}

} // namespace

INSTANCIAR_POR_MOTOR(PanelEnPantalla);
