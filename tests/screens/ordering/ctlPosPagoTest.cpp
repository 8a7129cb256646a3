/*
 * Exercises the payment panel from loading an account to the signal that it is paid, once per
 * database engine. The fixture stores an order line, hands the panel an account built on it and
 * counts the finished payments. Tests reach the panel's widgets by object name, touch notes, keys
 * and method buttons, and compare the payment list and the balance label. Payment methods, tip and
 * delivery charge are globals the panel works from, so they are set before the account is loaded.
 * The courtesy dialog is tested on its own at the end.
 */
#include "orders/PruebaPedidos.h"

#include "ordering/MediosPagoPrueba.h"
#include "screens/ordering/ctlPosPago.h"
#include "screens/ordering/dlgCortesiaNombres.h"
#include "support/DedoTactil.h"
#include "support/DialogosPagoFijos.h"
#include "support/ImpresionQt.h"
#include "ui/grid/FlexGrid.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/MatrizBotones.h"
#include "ui/touch/xcKeypad.h"

#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace
{

// The payment panel as the cashier touches it: method buttons, keypad, notes and the payment list.
// With BRIVANTA_CAPTURAS naming a folder, pictures of the panel are kept there to be looked at.
class ctlPosPagoTest : public PruebaPedidos
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, since conn() is used right after it.
        PruebaPedidos::SetUp();
        conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio, PrecioUnidad) VALUES "
                       "('101', 'SOPA', 'COCINA', 0)");
        // The order matters: elegir() takes an index into this list, so 0 is Efectivo, 1 is
        // Tarjeta and 4 is Ninguno. Five entries are also the most that fit one row of buttons.
        MediosPago = {medioPago("Efectivo"), medioPago("Tarjeta"), medioPago("Bonos"),
                      medioPago("Transferencia"), medioPago("Ninguno")};
        pago = std::make_unique<ctlPosPago>(nullptr, &dialogos);
        pago->resize(1024, 768 - 120);
        QObject::connect(pago.get(), &ctlPosPago::PagoFinalizado, [this] { ++finalizados; });
    }
    void TearDown() override
    {
        // The panel is destroyed before the base fixture is taken down, so it does not outlive
        // what the base set up for it.
        pago.reset();
        PruebaPedidos::TearDown();
    }
    CuentaPorCobrar cuenta5(double valor, double propina) { return cuenta("5", valor, propina); }
    // The tip is kept apart from valorCuenta, and the panel adds the two: 47500 with a tip of 4750
    // shows 52.250 to pay. The single line is also stored through linea(), whose result becomes
    // its id, so the account refers to a row that exists.
    CuentaPorCobrar cuenta(const QString& mesa, double valor, double propina)
    {
        CuentaPorCobrar c;
        c.mesa = mesa;
        c.valorCuenta = valor;
        c.valorPropina = propina;
        clsComandas l;
        l.setCodigoAB("101");
        l.setNombreProducto("SOPA");
        l.setCantidad(-1);
        l.setValor(valor);
        l.setId(linea(mesa, "SOPA", 1, valor));
        c.pedido = {l};
        return c;
    }
    // findChild gives null for an unknown name and callers use the result directly, so a renamed
    // widget crashes the test instead of failing an expectation.
    template <typename T> T* hijo(const char* nombre) { return pago->findChild<T*>(nombre); }
    void elegir(int indice) { emit hijo<MatrizBotones>("mzMediosPago")->Click(indice); }
    // Sends one key signal per character, digits as short and the comma as a string. Pass nothing
    // else: digitValue() is -1 for a character that is not a digit.
    void teclas(const QString& texto)
    {
        for (const QChar c : texto) {
            QVariant tecla =
                c == ',' ? QVariant(QStringLiteral(",")) : QVariant(static_cast<short>(c.digitValue()));
            emit hijo<xcKeypad>("xcKeypadPago")->TeclaPulsada(tecla);
        }
    }
    void enter()
    {
        QVariant tecla(QStringLiteral("Sign"));
        emit hijo<xcKeypad>("xcKeypadPago")->TeclaPulsada(tecla);
    }
    QStringList lista()
    {
        auto* g = hijo<FlexGrid>("FlexMultipago");
        QStringList r;
        for (int i = 0; i < g->Rows(); ++i)
            r << g->TextMatrix(i, 0) + " " + g->TextMatrix(i, 1);
        return r;
    }
    // The same tests run for each engine and would write the same file names, so only the sqlite
    // run keeps pictures.
    void captura(const QString& nombre)
    {
        const QString carpeta = qEnvironmentVariable("BRIVANTA_CAPTURAS");
        if (carpeta.isEmpty() || GetParam() != "sqlite")
            return;
        QDir().mkpath(carpeta);
        QTest::qWait(50);
        EXPECT_TRUE(pago->grab().save(QDir(carpeta).filePath(nombre + ".png")));
    }

    DialogosPagoFijos dialogos;
    std::unique_ptr<ctlPosPago> pago;
    int finalizados = 0;
};

TEST_P(ctlPosPagoTest, ATypedAmountIsReadAsWrittenAndABadOneIsToldAndStaysToBeMended)
{
    pago->show();
    pago->CargaCuenta(cuenta5(47500, 0));
    auto* caja = hijo<QLineEdit>("TxtPago");
    // The keypad's keys are finger-sized on a 1024x768 screen.
    for (QPushButton* k : hijo<xcKeypad>("xcKeypadPago")->findChildren<QPushButton*>()) {
        EXPECT_GE(k->width(), 48) << k->objectName().toStdString();
        EXPECT_GE(k->height(), 48) << k->objectName().toStdString();
    }
    EXPECT_LE(hijo<QGroupBox>("FrmValorRecibido")->geometry().bottom(), pago->height());

    mensajes.mensajes.clear();
    // One number too large for a double, one word that parsers may accept as infinity, and one
    // amount with two commas. Each must give its own message, add no payment and leave the text
    // selected, ready to be typed over.
    for (const char* malo : {"1e309", "inf", "12,000,50"}) {
        caja->setText(QString::fromLatin1(malo));
        QTest::keyClick(caja, Qt::Key_Return);
        EXPECT_EQ(caja->text(), malo);
        EXPECT_EQ(caja->selectedText(), malo);
        EXPECT_TRUE(lista().isEmpty());
    }
    ASSERT_EQ(mensajes.mensajes.size(), 3);
    EXPECT_TRUE(mensajes.mensajes[1].texto.startsWith(QString::fromUtf8("\"inf\" no es un valor válido")));
    EXPECT_EQ(hijo<QLabel>("LblXPagar")->text(), "Por pagar 47.500");

    // The next key starts a new amount; "." groups thousands as amounts are written, and a business
    // billing whole pesos takes no cents.
    QTest::keyClicks(caja, "12.000,50");
    EXPECT_EQ(caja->text(), "12.000,50");
    QTest::keyClick(caja, Qt::Key_Return);
    EXPECT_TRUE(lista().isEmpty());
    ASSERT_EQ(mensajes.mensajes.size(), 4);
    EXPECT_EQ(mensajes.mensajes[3].texto, QString::fromUtf8("Escriba un número entero, sin decimales"));
    QTest::keyClicks(caja, "12.000");
    QTest::keyClick(caja, Qt::Key_Return);
    EXPECT_EQ(lista(), QStringList{"Efectivo 12.000"});
    EXPECT_EQ(caja->text(), "");
}

TEST_P(ctlPosPagoTest, MethodButtonsTakeOneRowUpToFiveMethodsAndThreeFromSix)
{
    pago->cargaMediosPago();
    EXPECT_EQ(hijo<MatrizBotones>("mzMediosPago")->Filas(), 1);
    EXPECT_EQ(hijo<MatrizBotones>("mzMediosPago")->Caption(3), "Transferencia");
    // The sixth method is what changes the layout. The buttons are built from the list when
    // cargaMediosPago runs, so it is called again after the change.
    MediosPago << medioPago("Cupo Credito");
    pago->cargaMediosPago();
    EXPECT_EQ(hijo<MatrizBotones>("mzMediosPago")->Filas(), 3);
    EXPECT_EQ(hijo<MatrizBotones>("mzMediosPago")->NumeroElementos(), 6);
}

TEST_P(ctlPosPagoTest, CashShowsTheNotesAndTheListShowsEachMethodOnce)
{
    Propina = true;
    pago->show();
    pago->CargaCuenta(cuenta5(47500, 4750));
    EXPECT_TRUE(hijo<QFrame>("frmBilletes")->isVisible());
    EXPECT_EQ(hijo<QLabel>("LblXPagar")->text(), "Por pagar 52.250");
    EXPECT_EQ(hijo<QLabel>("LblMpago")->text(), "Pagando en Efectivo");
    EXPECT_EQ(hijo<QPushButton>("cmdPagoTotal")->text(), "Grabar el Saldo\nEfectivo 52.250");
    EXPECT_EQ(hijo<QPushButton>("cmdPagoParcial")->text(), "Grabar el Saldo\nEfectivo 47.500\nSin propina");

    hijo<QToolButton>("Image1_1")->click(); // 20.000
    // The note is already recorded by its click, so these keys start a new amount: 20.000 + 5.000
    // are joined in one Efectivo row.
    teclas("5000");
    enter();
    EXPECT_EQ(lista(), QStringList{"Efectivo 25.000"});
    EXPECT_EQ(hijo<QLabel>("LblPagoFracion")->text(), "Total Pagado 25.000");
    captura("pago_efectivo");

    elegir(1);
    EXPECT_FALSE(hijo<QFrame>("frmBilletes")->isVisible());
    teclas("20000");
    enter();
    EXPECT_EQ(lista(), QStringList({"Efectivo 25.000", "Tarjeta 20.000"}));
    EXPECT_EQ(hijo<QLabel>("LblXPagar")->text(), "Por pagar 7.250");
    captura("pago_dos_medios");
    EXPECT_EQ(finalizados, 0);

    // The balance, 52.250 - 25.000 - 20.000 = 7.250, is charged to the method in use, Tarjeta, and
    // gets a row of its own instead of joining the earlier 20.000.
    hijo<QPushButton>("cmdPagoTotal")->click();
    EXPECT_EQ(finalizados, 1);
    EXPECT_GT(pago->control().numeroFactura(), 0);
    EXPECT_EQ(lista(), QStringList({"Efectivo 25.000", "Tarjeta 20.000", "Tarjeta 7.250"}));
    auto* multipago = hijo<FlexGrid>("FlexMultipago");
    for (int fila = 0; fila < multipago->Rows(); ++fila) // rows a finger reads and picks
        EXPECT_GE(multipago->RowHeight(fila) / FlexGrid::kTwipsPorPixel, EstiloTactil::kFilaMinima) << fila;
    EXPECT_FALSE(hijo<QPushButton>("cmdPagoTotal")->isEnabled());

    // "Ninguno" hides "Pago Total" until the next account.
    pago->CargaCuenta(cuenta5(1000, 0));
    elegir(4);
    EXPECT_FALSE(hijo<QPushButton>("cmdPagoTotal")->isVisible());
    pago->CargaCuenta(cuenta5(1000, 0));
    EXPECT_TRUE(hijo<QPushButton>("cmdPagoTotal")->isVisible());
    EXPECT_FALSE(hijo<QPushButton>("cmdPagoParcial")->isVisible());
}

// The box shows the last note taken, to be read: Enter does not add it again, and choosing another
// method empties it, so that the note's amount never goes to the card as well.
TEST_P(ctlPosPagoTest, ANoteTakenIsNeitherAddedAgainNorCarriedToAnotherMethod)
{
    pago->show();
    pago->CargaCuenta(cuenta5(47500, 0));
    auto* caja = hijo<QLineEdit>("TxtPago");
    hijo<QToolButton>("Image1_1")->click(); // 20.000
    hijo<QToolButton>("Image1_2")->click(); // 10.000
    EXPECT_EQ(caja->text(), "10000");
    // Enter is tried from the keyboard and from the keypad; both must leave the total at 20.000 +
    // 10.000.
    QTest::keyClick(caja, Qt::Key_Return);
    enter();
    EXPECT_EQ(lista(), QStringList{"Efectivo 30.000"});

    hijo<QToolButton>("Image1_2")->click();
    elegir(1);
    EXPECT_EQ(caja->text(), "");
    QTest::keyClick(caja, Qt::Key_Return);
    EXPECT_EQ(lista(), QStringList{"Efectivo 40.000"});
    EXPECT_EQ(hijo<QLabel>("LblXPagar")->text(), "Por pagar 7.500");

    // What is typed after a note is added as usual.
    elegir(0);
    hijo<QToolButton>("Image1_3")->click(); // 5.000
    // The first key replaces the note's 5000 in the box instead of being appended to it. 40.000 +
    // 5.000 + 2.500 reaches 47.500, and the payment finishes without "Pago Total".
    QTest::keyClicks(caja, "2500");
    EXPECT_EQ(caja->text(), "2500");
    QTest::keyClick(caja, Qt::Key_Return);
    EXPECT_EQ(finalizados, 1);
    EXPECT_EQ(lista(), QStringList{"Efectivo 47.500"});
}

// On a delivery the charge stands where a tip would, but it is owed: no "Sin propina" offers to
// leave it out, and "Pago Total" collects it with the rest, received as the delivery charge.
TEST_P(ctlPosPagoTest, ADeliveryOffersNoSinPropinaAndPagoTotalCollectsTheCharge)
{
    ValorDomicilio = 3000;
    pago->show();
    pago->CargaCuenta(cuenta("2001", 34000, 3000));
    auto* sinPropina = hijo<QPushButton>("cmdPagoParcial");
    auto* total = hijo<QPushButton>("cmdPagoTotal");
    EXPECT_FALSE(sinPropina->isVisible());
    hijo<QToolButton>("Image1_1")->click(); // 20.000
    EXPECT_FALSE(sinPropina->isVisible());
    ASSERT_TRUE(total->isVisible());
    // 34.000 + 3.000 of charge, less the note of 20.000, leaves 17.000.
    EXPECT_EQ(total->text(), "Grabar el Saldo\nEfectivo 17.000");
    total->click();
    EXPECT_EQ(finalizados, 1);
    ASSERT_GT(pago->control().numeroFactura(), 0);
    EXPECT_EQ(lista(), QStringList({"Efectivo 20.000", "Efectivo 17.000"}));
    // Received money is stored with a negative value, so the sum is negated. The charge has its
    // own product name, which lets the query find the 3.000 inside the 37.000 received.
    EXPECT_EQ(conn()
                  .Query("SELECT -SUM(Valor) FROM Comandas WHERE idMesa = '2001' AND Concepto = 'Caja Recibido' "
                         "AND NombreProducto = 'Valor recibido domicilio'")
                  .Fields(0)
                  .toDouble(),
              3000.0);
}

// "Propina" asks the tip, shows what is now to pay and tells the host; an account that carries no tip
// (tips not in use here) does not offer the button.
TEST_P(ctlPosPagoTest, TheTipButtonTellsTheHostTheTypedTip)
{
    Propina = true;
    QList<double> oidas;
    QObject::connect(pago.get(), &ctlPosPago::CambioPropina, [&oidas](double& propina) { oidas << propina; });
    pago->show();
    pago->CargaCuenta(cuenta5(47500, 4750));
    auto* boton = hijo<QPushButton>("cmdPropina");
    ASSERT_TRUE(boton->isVisible());
    // The answer must be queued before the click that asks for it. The typed tip replaces the
    // account's 4.750 rather than adding to it: 47.500 + 3.000 = 50.500.
    mensajes.numeros = {3000};
    boton->click();
    EXPECT_EQ(oidas, QList<double>{3000});
    EXPECT_EQ(hijo<QLabel>("LblXPagar")->text(), "Por pagar 50.500");
    captura("pago_propina");

    Propina = false;
    pago->CargaCuenta(cuenta5(1000, 0));
    EXPECT_FALSE(boton->isVisible());
}

TEST_P(ctlPosPagoTest, TheCourtesyDialogOffersTheConceptsAndClosedGivesNone)
{
    dlgCortesiaNombres dialogo;
    EXPECT_EQ(dialogo.windowTitle(), "Conceptos de Cortesia");
    auto* matriz = dialogo.matriz();
    ASSERT_EQ(matriz->NumeroElementos(), 3);
    EXPECT_EQ(QStringList({matriz->Caption(0), matriz->Caption(1), matriz->Caption(2)}),
              QStringList({"Cortesia", "Consumo Administrativo", "Consumo Empleados"}));
    dialogo.show();
    dialogo.close();
    EXPECT_TRUE(dialogo.Cortesia().isEmpty());
    // Its own finger-sized Cerrar leaves without a choice, as no title bar shows on a touch station.
    {
        dlgCortesiaNombres otro;
        // A new QDialog already has Rejected as its result. Starting from Accepted proves that the
        // button itself sets Rejected.
        otro.setResult(QDialog::Accepted);
        otro.show();
        auto* cerrar = otro.findChild<QWidget*>("cmdCerrar");
        ASSERT_NE(cerrar, nullptr);
        EXPECT_GE(cerrar->height(), 48);
        EXPECT_TRUE(otro.rect().contains(cerrar->geometry()));
        DedoTactil::tocar(cerrar->findChild<QAbstractButton*>()); // the button inside it
        EXPECT_FALSE(otro.isVisible());
        EXPECT_EQ(otro.result(), QDialog::Rejected);
        EXPECT_TRUE(otro.Cortesia().isEmpty());
    }

    int indice = 2;
    // Index 2 is the third concept; choosing it both fills Cortesia() and accepts the dialog.
    emit matriz->Click(indice);
    EXPECT_EQ(dialogo.Cortesia(), "Consumo Empleados");
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
}

// TEST_P cases run only when instantiated; this supplies the engine names that GetParam() returns.
INSTANCIAR_POR_MOTOR(ctlPosPagoTest);

} // namespace
