/*
 * Walks one cash count from login to stored rows through the real menus, so it also proves that
 * the screens are connected. The count screen is modal: the click that opens it returns only after
 * it closes, so the steps inside it are queued beforehand on a timer. Results gathered there are
 * checked once the click has returned.
 */
#include "users/PruebaInicio.h"

#include "screens/cash/FrmCaja.h"
#include "screens/cash_counts/FrmEntregaDCaja.h"
#include "support/Capturas.h"
#include "support/FabricaImpresorasFalsa.h"
#include "support/ListaImpresorasFalsa.h"
#include "ui/grid/FlexGrid.h"
#include "ui/touch/BtnGeneral.h"

#include <QPushButton>
#include <QTimer>

// The cash count as the administrator meets it: "Caja", "Movimiento de Caja", then "Registro Entrega
// Efectivo"; three denominations with the arrows and Enter, and the day's first count registered.
namespace
{

using EntregaDesdeMenu = PruebaInicio;

// The fixture alias above gives these tests a suite name of their own.
TEST_P(EntregaDesdeMenu, TheAdministratorCountsTheDrawerFromTheCashRegister)
{
    ListaImpresorasFalsa lista{{"Caja"}};
    FabricaImpresorasFalsa fabrica;
    ImprimirFacturaEn = "Caja";
    const Capturas capturas(GetParam() == "sqlite");
    inicio();
    teclear(kAdministrador);
    ASSERT_TRUE(conectado());
    pulsar("frmBotones", "Caja");
    pulsar("frmSubMenu", "Movimiento de Caja");
    auto* caja = qobject_cast<FrmCaja*>(inicio().pantallaAbierta("FrmCaja"));
    ASSERT_NE(caja, nullptr);
    capturas.guardar(caja, "entrega_menu_caja");

    QStringList lineas;
    QString total;
    // Answers the confirmation that a day's first count asks for; it must be set before the modal
    // screen opens.
    mensajes.respuestas = {true};
    // Runs inside the event loop of the modal screen. Capturing locals by reference is sound
    // because the click below does not return before this has finished.
    QTimer::singleShot(0, [&] {
        auto* conteo = qobject_cast<FrmEntregaDCaja*>(QApplication::activeModalWidget());
        ASSERT_NE(conteo, nullptr);
        auto* txt = conteo->findChild<QLineEdit*>("Txt");
        auto* cantidad = conteo->findChild<QLineEdit*>("Text1");
        // Each count starts from the first picture, since registering a quantity moves the
        // highlight back there: two steps right reach 10.000, and one step up wraps round to 500.
        const auto contar = [&](QList<Qt::Key> flechas, const QString& piezas) {
            for (Qt::Key k : flechas)
                QTest::keyClick(txt, k);
            QTest::keyClick(txt, Qt::Key_Return);
            QTest::keyClicks(cantidad, piezas);
            QTest::keyClick(cantidad, Qt::Key_Return);
        };
        contar({}, "2");                             // 50.000
        contar({Qt::Key_Right, Qt::Key_Right}, "3"); // 10.000
        contar({Qt::Key_Up}, "6");                   // 500
        capturas.guardar(conteo, "entrega_menu_conteo");
        auto* grid = conteo->findChild<FlexGrid*>("MSFlexGrid1");
        // Row 0 holds the headings and is skipped.
        for (int r = 1; r < grid->Rows(); ++r)
            lineas << grid->TextMatrix(r, 0) + "|" + grid->TextMatrix(r, 1) + "|" + grid->TextMatrix(r, 2);
        total = conteo->findChild<QLabel*>("lblTotalRegistrado")->text();
        emit conteo->findChild<BtnGeneral*>("cmdRegistrar")->Click();
    });
    caja->findChild<QPushButton*>("facturax")->click();

    EXPECT_EQ(lineas, QStringList({"50.000|2|100.000", "10.000|3|30.000", "500|6|3.000"}));
    // 100.000 + 30.000 + 3.000.
    EXPECT_EQ(total, "$ 133.000");
    EXPECT_EQ(conn()
                  .Query("SELECT COUNT(*) FROM EntrEfectivo WHERE Responsable = 'ADMINISTRADOR' AND Fecha = "
                         "'2026-03-14' AND Aprueba = ''")
                  .Fields(0)
                  .toInt(),
              3 + 16);
    EXPECT_EQ(finPrograma, 0);               // the first count of the day only closes the count
    EXPECT_EQ(fabrica.impresos().size(), 1); // the partial close
    capturas.guardar(caja, "entrega_menu_despues");
}

INSTANCIAR_POR_MOTOR(EntregaDesdeMenu);

} // namespace
