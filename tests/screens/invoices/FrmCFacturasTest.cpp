/*
 * Drives the invoice lookup screen through widgets found by object name and reads the outcome back
 * from its labels and grids. Rows are changed in the store first, then a button press or a number
 * written in Text3 makes the screen look an invoice up, so the checks cover both the lookup and
 * what is shown or hidden around it. The fixture owns one screen at a time and must drop it, and
 * the answer bound to the input box, before the base fixture is torn down. The last test reaches
 * the same screen through login, menu and cash register, where it runs as a modal dialog and has
 * to be inspected from inside its event loop.
 */
#include "invoices/PruebaFacturas.h"

#include "app/PantallasMenu.h"
#include "screens/invoices/FrmCFacturas.h"
#include "screens/users/Frmmesero.h"
#include "screens/users/TablaOpciones.h"
#include "support/Capturas.h"
#include "ui/grid/FlexGrid.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/MatrizBotones.h"
#include "ui/touch/TextValidador.h"
#include "ui/touch/dlgInputBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace
{

class FrmCFacturasTest : public PruebaFacturas
{
protected:
    void TearDown() override
    {
        // The bound answer is shared by the whole process and may hold references to locals of a
        // test body that has already ended. Binding an empty one drops them before another test
        // can open an input box.
        dlgInputBox::vincularRespuesta({});
        // The screen goes first, while the connection and the rest of the base fixture still
        // exist.
        pantalla.reset();
        PruebaFacturas::TearDown();
    }
    FrmCFacturas& abrir(const QSize& tamano = QSize(1024, 768))
    {
        pantalla = std::make_unique<FrmCFacturas>();
        pantalla->resize(tamano);
        pantalla->show();
        // Delivers the pending show, resize and layout events, so that the geometry and visibility
        // read afterwards are the settled ones.
        QCoreApplication::processEvents();
        return *pantalla;
    }
    template <typename T = QWidget> T* hijo(const char* nombre)
    {
        // The search is recursive and matches the class T as well as the name: a widget of that
        // name but another class counts as missing.
        T* h = pantalla->findChild<T*>(QString::fromLatin1(nombre));
        EXPECT_NE(h, nullptr) << nombre;
        return h;
    }
    QString texto(const char* etiqueta) { return hijo<QLabel>(etiqueta)->text(); }
    // isVisible() is false when an ancestor is hidden too, so a control inside a hidden frame
    // reads as not visible here.
    bool visible(const char* nombre) { return hijo(nombre)->isVisible(); }
    // Every visible control lies wholly inside the window.
    void dentro()
    {
        const QRect marco = pantalla->rect();
        for (QWidget* w : pantalla->findChildren<QWidget*>()) {
            // Labels, buttons and grids are measured; other widgets, such as plain containers, are
            // passed over.
            const bool medible =
                qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<FlexGrid*>(w);
            if (!w->isVisible() || !medible)
                continue;
            // A nested widget's position is relative to its parent, so it is mapped to the window
            // first. A button at x 10 in a frame at x 1000 starts at 1010, and one 20 pixels wide
            // would cross the edge of a 1024 pixel window.
            const QRect r(w->mapTo(pantalla.get(), QPoint(0, 0)), w->size());
            EXPECT_TRUE(marco.contains(r)) << w->objectName().toStdString();
        }
    }

    std::unique_ptr<FrmCFacturas> pantalla;
    Capturas capturas{GetParam() == "sqlite"};
};

TEST_P(FrmCFacturasTest, TheScreenShowsTheLastInvoiceStepsAndFindsATypedNumber)
{
    // Changed before abrir(), so the screen finds the new tax name on its very first load.
    conn().comando("UPDATE Comandas SET ImpX = 'IVA 8%' WHERE Concepto = 'Ventas'");
    abrir();
    EXPECT_EQ(pantalla->windowTitle(), "Consulta Facturas");
    EXPECT_EQ(texto("Label1"), "Brivanta Demo");
    EXPECT_EQ(texto("Label8"), "Desde 101 Hasta 103");
    EXPECT_EQ(texto("lblFactura"), "103");
    EXPECT_EQ(texto("lblNMesa"), " Mesa 7");
    EXPECT_EQ(hijo<FlexGrid>("msgProductosCuenta")->Rows(), 2);
    EXPECT_EQ(hijo<FlexGrid>("msgImpuestos")->TextMatrix(0, 0), "Descuento en Ventas");
    EXPECT_TRUE(visible("cmdReversarPago"));
    EXPECT_TRUE(visible("cmdGastoPersonal"));
    EXPECT_TRUE(visible("frmDatosCliente"));
    EXPECT_TRUE(visible("cmdImprimir"));
    dentro();
    capturas.guardar(pantalla.get(), "FrmCFacturas_factura");

    // The screen opened on the last number, so this jump to the first and the next one back to the
    // last are checked as real moves in both directions.
    QTest::mouseClick(hijo<QPushButton>("Command3"), Qt::LeftButton);
    EXPECT_EQ(texto("lblFactura"), "101");
    QTest::mouseClick(hijo<QPushButton>("Command2"), Qt::LeftButton);
    EXPECT_EQ(texto("lblFactura"), "103");

    // The run down from the first (101) ends there: 100 has no rows.
    QTest::mouseClick(hijo<QPushButton>("Command1"), Qt::LeftButton);
    EXPECT_EQ(texto("lblFactura"), "101");
    // "007" typed key by key ends as "7", below the first: the last is shown.
    QTest::keyClicks(hijo<QLineEdit>("Text3"), "007");
    EXPECT_EQ(hijo<QLineEdit>("Text3")->text(), "7");
    EXPECT_EQ(texto("lblFactura"), "103");
    // setText() changes the box in one step, without the partial numbers that key by key typing
    // passes through. 150 lies above the last invoice, 103, and gives the empty state, whereas 7,
    // below the first, gave the last invoice.
    hijo<QLineEdit>("Text3")->setText("150");
    EXPECT_EQ(texto("lblNoHayRegistro"), "No hay Registro");
    EXPECT_TRUE(visible("lblNoHayRegistro"));
    EXPECT_FALSE(visible("cmdImprimir"));
    EXPECT_FALSE(visible("frmDatosCliente"));
    EXPECT_FALSE(visible("cmdReversarPago"));
    // With no invoice to show the screen still has its own way out.
    ASSERT_TRUE(visible("ButtonCerrar"));
    EXPECT_GE(hijo("ButtonCerrar")->height(), EstiloTactil::kLadoMinimo);
    dentro();
    capturas.guardar(pantalla.get(), "FrmCFacturas_sin_registro");

    // A long invoice scrolls inside its grid; everything still fits the window.
    for (int i = 0; i < 14; ++i)
        linea("8", "P02", "Limonada", -1, 8100, 7500, 600, "Bar", "19:00:00", 104, "Efectivo");
    // The payment equals the sum of the lines, 14 * 8100 = 113400, each line being 7500 plus 600.
    // Invoice 104 is written while the screen is open, so finding it shows that a lookup reads the
    // store again.
    recibido("8", "Valor recibido ventas", 14 * 8100, "Efectivo", "19:30:00", 104);
    hijo<QLineEdit>("Text3")->setText("104");
    // Fourteen sale lines give fourteen rows: the payment received is not listed among the
    // products.
    EXPECT_EQ(hijo<FlexGrid>("msgProductosCuenta")->Rows(), 14);
    EXPECT_EQ(hijo<FlexGrid>("msgProductosCuenta")->ScrollBars(), 2);
    dentro();
    capturas.guardar(pantalla.get(), "FrmCFacturas_larga");

    hijo<BtnGeneral>("ButtonCerrar")->Click();
    EXPECT_FALSE(pantalla->isVisible());
}

// Spoils the payment of one invoice, checks the warning, then reverses that invoice and checks the
// question asked, the number shown next, the stored state and the printing.
TEST_P(FrmCFacturasTest, AnInconsistentInvoiceIsFlaggedAndAReversalShowsTheNumberBefore)
{
    // With the received amount overwritten, the payment no longer agrees with the invoice's lines,
    // which is what raises the warning.
    conn().comando("UPDATE Comandas SET Valor = -40000 WHERE idFactura = 101 "
                   "AND NombreProducto = 'Valor recibido ventas'");
    // With this global on, the reversal asks for a reason; it has to be set before the button is
    // pressed.
    JustificacionReversiones = true;
    QStringList preguntas;
    // Answers the reason box from code and keeps the question, so the test can check both that it
    // was asked and how often.
    dlgInputBox::vincularRespuesta([&](const QString& mensaje, const QString&) {
        preguntas << mensaje;
        return QStringLiteral("Se cobró a la mesa equivocada");
    });
    abrir(QSize(1366, 768));
    hijo<QLineEdit>("Text3")->setText("101");
    EXPECT_TRUE(visible("lblBalanceInconsistente"));
    capturas.guardar(pantalla.get(), "FrmCFacturas_inconsistente");

    // The reply to the confirmation is queued beforehand because the whole reversal runs inside
    // the click that follows.
    mensajes.respuestas = {true};
    QTest::mouseClick(hijo<QPushButton>("cmdReversarPago"), Qt::LeftButton);
    EXPECT_EQ(preguntas, QStringList({"Razon para reversar la cuenta"}));
    // The reversed number is not kept on screen: from 101 the view goes to 100.
    EXPECT_EQ(texto("lblFactura"), "100");
    // The invoice's rows stay in the table and go back to 'Pendiente'; the reversal does not
    // delete them.
    EXPECT_EQ(contar("Comandas", "idFactura = 101 AND Estado = 'Pendiente'"), 2);
    EXPECT_EQ(impresos().size(), 1);
}

// As a new user would: the administrator logs in on the fixture day, opens "Movimiento de Caja" from
// the menu and then its invoices button.
TEST_P(FrmCFacturasTest, TheAdministratorOpensTheInvoicesFromTheCashRegister)
{
    PantallasMenu::registrar();
    Frmmesero inicio;
    inicio.resize(1024, 768);
    inicio.show();
    QCoreApplication::processEvents();
    // Past the first login, whose seeded key only opens the password change: their own key.
    conn().comando("UPDATE PW SET pw = '8642' WHERE IdEmpleado = 1");
    // 001 for employee 1 is followed by the key just stored, 8642. No Enter is sent: the last
    // digit completes the login.
    QTest::keyClicks(inicio.findChild<TextValidador*>("Txtpw")->TextPrincipal(), "0018642");
    // Finds the element by its caption, then clicks the visible button that carries its index in
    // the object name, since a hidden one may share that name. A failed ASSERT_NE leaves just this
    // lambda, and the test goes on.
    auto pulsar = [&](const char* matriz, const QString& caption) {
        auto* m = inicio.findChild<MatrizBotones*>(QString::fromLatin1(matriz));
        ASSERT_NE(m, nullptr);
        for (int i = 0; i < m->NumeroElementos(); ++i)
            if (m->Caption(i) == caption)
                for (BotonTactil* b : m->findChildren<BotonTactil*>(QStringLiteral("BtnMenu2(%1)").arg(i)))
                    if (b->isVisible()) {
                        QTest::mouseClick(b, Qt::LeftButton);
                        return;
                    }
        ADD_FAILURE() << "no hay botón " << caption.toStdString();
    };
    pulsar("frmBotones", "Caja");
    pulsar("frmSubMenu", "Movimiento de Caja");
    QWidget* caja = inicio.pantallaAbierta("FrmCaja");
    ASSERT_NE(caja, nullptr);
    QCoreApplication::processEvents();
    auto* facturas = caja->findChild<QPushButton*>("CmdFacturas");
    ASSERT_NE(facturas, nullptr);
    ASSERT_TRUE(facturas->isVisible());

    QString mostrada;
    // Armed before the click because that click does not return while the modal screen is open.
    // The callback may start before the screen is up, so it keeps processing events until it
    // appears or five seconds have passed.
    QTimer::singleShot(0, [&] {
        QElapsedTimer espera;
        espera.start();
        while (!qobject_cast<FrmCFacturas*>(QApplication::activeModalWidget()) && espera.elapsed() < 5000)
            QCoreApplication::processEvents();
        auto* consulta = qobject_cast<FrmCFacturas*>(QApplication::activeModalWidget());
        // With no screen found mostrada stays empty, and the comparison after the click reports
        // the failure.
        if (!consulta)
            return;
        mostrada = consulta->findChild<QLabel*>("lblFactura")->text();
        capturas.guardar(consulta, "FrmCFacturas_desde_caja");
        // Closing the screen ends its event loop, which lets the pending mouseClick() return.
        consulta->reject();
    });
    QTest::mouseClick(facturas, Qt::LeftButton);
    EXPECT_EQ(mostrada, "103");
    delete caja;
}

} // namespace

// TEST_P bodies run through an instantiation; this one supplies the engine name that GetParam()
// returns.
INSTANCIAR_POR_MOTOR(FrmCFacturasTest);
