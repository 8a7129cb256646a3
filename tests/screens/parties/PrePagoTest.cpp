/*
 * Drives the deposit screen and the payment dialog by widget name and checks both what the cashier
 * reads and the rows left in the database. Deposits and sales are movements in CXPG told apart by
 * a Concepto such as "02 - 88": a deposit is stored negative, a sale positive, and the screens
 * show the sum with its sign turned. The dialog weighs that balance, or a customer's own, against
 * the sale value given to it before the search. It posts nothing itself and hands back a party id,
 * a date and an account text, which the payment panel reads once it closes.
 */
#include "parties/PruebaPantallasTerceros.h"

#include "support/Capturas.h"
#include "support/DedoTactil.h"
#include "support/TecladoNumerico.h"

#include "app/DialogosPagoPrograma.h"
#include "parties/cuentas/DAO_CxPg.h"
#include "screens/parties/frmPrePago.h"
#include "screens/parties/frmRPrePago.h"
#include "ui/touch/TextValidador.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>

// Prepaid deposits and statements, and the customer-account payment dialog of the payment panel.
namespace
{

// The helpers reach widgets by object name, so renaming a control in a form breaks these tests at
// run time and not when they are built.
class PrePagoPantallas : public PruebaPantallasTerceros
{
protected:
    void TearDown() override
    {
        // Both settings are globals that tests switch on, so they go back to off here; otherwise
        // one test's limits or decimals would change the sums and formats of the next.
        CupoCrediticioClientes = false;
        FacturacionDecimales = false;
        PruebaPantallasTerceros::TearDown();
    }
    static void escribir(QWidget& w, const char* caja, const QString& texto)
    {
        hijo<TextValidador>(w, caja)->setText(texto);
    }
    static void elegir(QWidget& w, const char* lista, int indice)
    {
        hijo<QComboBox>(w, lista)->setCurrentIndex(indice);
    }
    // A customer with a credit limit who owes `debe` (negative: in the customer's favour).
    int cliente(const QString& documento, double cupo, double debe)
    {
        const int id = tercero("CLIENTE " + documento, documento, "c");
        conn().comando("UPDATE TERCEROS SET Cupo = ? WHERE idTercero = ?", {cupo, id});
        // The sign picks the movement: 300 is posted as a debit of 300 and -20000 as a credit of
        // 20000. A debt of 0 posts nothing, which leaves a customer without any movement.
        if (debe > 0)
            DAO_CxPg().RegistrarDebito(id, "X", debe, "consumo", "ND", QString(), 0, QString());
        else if (debe < 0)
            DAO_CxPg().RegistrarCredito(id, "X", -debe, "anticipo", "NC", QString(), 0, QString());
        return id;
    }
    static QString etiqueta(QWidget& w, const char* nombre) { return hijo<QLabel>(w, nombre)->text(); }
    std::unique_ptr<frmPrePago> abrirCupo(double valor)
    {
        auto d = std::make_unique<frmPrePago>();
        d->setValorVenta(valor);
        // show() returns at once, unlike a modal run, so the test can go on working the dialog.
        // The caller owns it and must keep the pointer while reading results.
        d->show();
        return d;
    }
    // Types the document and runs the lookup. A test that needs a document typed but not yet
    // looked up calls escribir alone.
    static void buscar(frmPrePago& d, const QString& documento)
    {
        escribir(d, "txtIdCliente", documento);
        d.Buscar();
    }
};

TEST_P(PrePagoPantallas, ACardDepositIsPostedToTheWristbandAndShownInItsStatement)
{
    frmRPrePago p;
    p.show();
    EXPECT_EQ(hijo<QTabWidget>(p, "SSTab")->currentIndex(), 0) << "opens on the deposit the cashier takes";
    EXPECT_EQ(etiqueta(p, "lblTotal"), "Total cuenta");

    escribir(p, "txtIdPrepago", "345");
    elegir(p, "cmbTipoPrepago", 0);
    elegir(p, "cmbEspecie", 1);
    escribir(p, "txtValor", "50000");
    pulsar(p, "cmdGrabar");
    EXPECT_EQ(mensajes.textos(), QStringList{"Registro Completo"});
    // The 50000 typed is stored as -50000 under party 2, which holds the prepaid accounts used in
    // these tests. Only Concepto separates them, and its "01" comes from index 0 of the type list.
    // COMANCYG keeps the same deposit positive.
    EXPECT_EQ(
        valor("SELECT COUNT(*) FROM CXPG WHERE IdEmpleado = 2 AND Concepto = '01 - 345' AND Valor = -50000 "
              "AND IdProducto = 'Tarjeta'")
            .toInt(),
        1);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM COMANCYG WHERE Especie = 'Tarjeta' AND Valor = 50000").toInt(), 1);
    // The deposit tab is cleared for the next one.
    EXPECT_EQ(hijo<TextValidador>(p, "txtIdPrepago")->Text(), "");
    // Index -1 is no selection, so the next deposit cannot inherit this payment kind by accident.
    EXPECT_EQ(hijo<QComboBox>(p, "cmbEspecie")->currentIndex(), -1);

    elegir(p, "cboTipoConsulta", 0);
    escribir(p, "txtIdConsulta", "345");
    pulsar(p, "cmdConsultar");
    auto* g = hijo<FlexGridReport>(p, "fgrFacturasConsulta");
    EXPECT_EQ(columna(*g, "VAL"), QStringList{"$ 50.000"});
    EXPECT_EQ(columna(*g, "DETALLE"), QStringList{"ABONO Tarjeta"});
    EXPECT_EQ(etiqueta(p, "lblTotal"), "Saldo Total $ 50.000");
    QString nombre;
    // The signal is emitted directly, so the proposed name can be read without exporting anything.
    // The receiver writes it into the variable passed.
    emit g->AntesExportar(nombre);
    EXPECT_EQ(nombre, "Cuenta codigo 345");
    Capturas{GetParam() == "sqlite"}.guardar(&p, "prepago_consulta");

    // Without a type the loyalty card is read: it has no movement.
    elegir(p, "cboTipoConsulta", -1);
    pulsar(p, "cmdConsultar");
    // rows() counts the heading row, so 1 means an empty statement.
    EXPECT_EQ(g->rows(), 1);
    EXPECT_EQ(etiqueta(p, "lblTotal"), "Saldo Total $ 0");
}

// The deposit is given on the keypad a touch opens and shows grouped as pesos are written; what is
// stored is the number given, and the statement lists each movement in pesos and days as the cashier
// reads them everywhere else, its balance summed from the numbers.
TEST_P(PrePagoPantallas, TheDepositGivenOnTheKeypadIsShownAndListedAsPesosAndDays)
{
    // One pass of the deposit: the decimals setting, the keys given, the text then in the box, the
    // number stored, and the statement's amounts and balance.
    struct Caso {
        bool decimales;
        QString teclas;
        QString enCaja;
        double guardado;
        QStringList valores;
        QString saldo;
    };
    // With decimals on, 40000,5 is stored as 40000.5, and less the sale of 34950 leaves 5050.5,
    // listed as 5.050,50. The box keeps the single decimal as typed, while the statement pads to
    // two.
    const QList<Caso> casos{
        {false, "40000", "40.000", 40000, {"$ 40.000", "-$ 34.950"}, "Saldo Total $ 5.050"},
        {true, "40000,5", "40.000,5", 40000.5, {"$ 40.000,50", "-$ 34.950,00"}, "Saldo Total $ 5.050,50"},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.teclas.toStdString());
        FacturacionDecimales = c.decimales;
        // The passes share one database, so each uses its own account, 52111221 and then 52111222.
        // With a single number the second statement would also list the first pass's movements.
        const QString cuenta = QString("5211122%1").arg(++n);
        TecladoNumerico teclado;
        frmRPrePago p;
        p.show();
        ASSERT_EQ(hijo<QTabWidget>(p, "SSTab")->currentIndex(), 0);
        escribir(p, "txtIdPrepago", cuenta);
        elegir(p, "cmbTipoPrepago", 1);
        elegir(p, "cmbEspecie", 0);
        // The keys are loaded before the touch because the touch itself opens the keypad, and the
        // box is read straight afterwards.
        teclado.teclas = c.teclas;
        DedoTactil::tocar(hijo<TextValidador>(p, "txtValor")->TextPrincipal());
        EXPECT_EQ(hijo<TextValidador>(p, "txtValor")->Text(), c.enCaja);
        pulsar(p, "cmdGrabar");
        // While the keypad helper exists it records the save notice as well as the keypad's title,
        // so the texts are read from it and not from mensajes.
        EXPECT_EQ(teclado.textos(), (QStringList{"Abono", "Registro Completo"}));
        EXPECT_EQ(valor("SELECT -Valor FROM CXPG WHERE IdEmpleado = 2 AND Concepto = ?", {"02 - " + cuenta}).toDouble(),
                  c.guardado);

        // A sale of 34.950 spent from the card, as the payment panel charges it.
        DAO_CxPg().RegistrarDebito(2, "X", 34950, "02 - " + cuenta, "ND", "7", 0, QString());
        hijo<QTabWidget>(p, "SSTab")->setCurrentIndex(1);
        elegir(p, "cboTipoConsulta", 1);
        escribir(p, "txtIdConsulta", cuenta);
        pulsar(p, "cmdConsultar");
        auto* g = hijo<FlexGridReport>(p, "fgrFacturasConsulta");
        EXPECT_EQ(columna(*g, "VAL"), c.valores);
        EXPECT_EQ(columna(*g, "DETALLE"), (QStringList{"ABONO Efectivo", "CONSUMO FACTURA N° 7"}));
        // The movements are posted without a date, so this expectation holds only while the
        // fixture keeps the current day at 11 January 2025.
        EXPECT_EQ(columna(*g, "FECHA"), (QStringList{"11/01/2025", "11/01/2025"}));
        EXPECT_EQ(etiqueta(p, "lblTotal"), c.saldo);
    }
}

TEST_P(PrePagoPantallas, DepositChecksStopInOrderAndPostNothing)
{
    frmRPrePago p;
    p.show();
    hijo<QTabWidget>(p, "SSTab")->setCurrentIndex(0);
    // Each press stops at the first thing lacking and gives one message, so supplying one field
    // between presses walks through the checks in order: number, payment kind, type.
    pulsar(p, "cmdGrabar");
    escribir(p, "txtIdPrepago", "77");
    pulsar(p, "cmdGrabar");
    elegir(p, "cmbEspecie", 0);
    pulsar(p, "cmdGrabar");
    elegir(p, "cmbTipoPrepago", 1);
    // The amount check is tried on the model with a complete deposit whose value is not a number.
    // The field it returns tells which box is at fault, and its message joins those of the screen.
    AbonoPrePagoModelo m;
    EXPECT_EQ(m.grabar({"77", 1, "Efectivo", "abc"}), AbonoPrePagoModelo::Campo::Valor);
    EXPECT_EQ(mensajes.textos(),
              (QStringList{"Debe escribir un numero de tarjeta o servicio",
                           "Debe seleccionar la especie del medio de pago",
                           "Debe seleccionar un tipo prepago", "Error en el valor del abono"}));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CXPG").toInt(), 0);

    // A deposit of 0 passes and posts a movement of 0 to the loyalty card.
    escribir(p, "txtValor", "0");
    // The form still holds account 77, type index 1 and Efectivo from the steps above, since a
    // refused deposit does not clear it. Only the value had to be added.
    pulsar(p, "cmdGrabar");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CXPG WHERE Concepto = '02 - 77' AND Valor = 0 AND IdProducto = "
                    "'Efectivo'")
                  .toInt(),
              1);
}

TEST_P(PrePagoPantallas, AvailableBalanceAgainstTheAmount)
{
    // In these rows disponible is the limit less the debt: 900 - 300 = 600, 0 - (-20000) = 20000,
    // 0 - 300 = -300. The sale is accepted when it is strictly below that figure.
    struct Caso {
        bool cupo;
        double limite;
        double debe;
        double venta;
        double disponible;
        bool acepta;
    };
    const QList<Caso> casos{
        {true, 900, 300, 500, 600, true},
        {true, 900, 300, 600, 600, false}, // equal is not enough
        {false, 0, -20000, 15000, 20000, true},
        {false, 0, 300, 100, -300, false},
    };
    int n = 0;
    for (const Caso& c : casos) {
        // The trace is taken before n grows, so a failure traced as 0 belongs to customer D1.
        SCOPED_TRACE(n);
        CupoCrediticioClientes = c.cupo;
        const QString documento = QString("D%1").arg(++n);
        const int id = cliente(documento, c.limite, c.debe);
        auto d = abrirCupo(c.venta);
        buscar(*d, documento);
        EXPECT_EQ(etiqueta(*d, "lblNombreCliente"), "CLIENTE " + documento);
        // The same search on a bare model gives the balance as a number, where the dialog has only
        // formatted labels.
        ClienteSateliteModelo m;
        m.iniciar(c.venta);
        ASSERT_TRUE(m.buscar(documento));
        EXPECT_DOUBLE_EQ(m.saldo(), c.disponible);
        // The colour announces the outcome before Aceptar is pressed: a red difference means the
        // customer will be refused.
        EXPECT_EQ(hijo<QLabel>(*d, "lblDiferencia")->palette().color(QPalette::WindowText),
                  c.acepta ? QColor(Qt::black) : QColor(Qt::red));
        hijo<QDateEdit>(*d, "dtpFechaPago")->setDate(QDate(2025, 2, 1));
        pulsar(*d, "cmdAceptar");
        // A refused customer leaves -1, different from the 0 that closing the dialog gives.
        EXPECT_EQ(d->idCliente(), c.acepta ? id : -1);
        EXPECT_EQ(d->fechaPago(), c.acepta ? "01/02/2025" : "");
        EXPECT_EQ(d->enlace(), c.acepta ? "01 - " + documento : "");
        if (n == 1) {
            Capturas{GetParam() == "sqlite"}.guardar(d.get(), "cliente_satelite");
        }
    }
    // Refusal on a customer account is silent; the colour is the only sign. A prepaid account that
    // falls short does warn.
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

TEST_P(PrePagoPantallas, TheCustomerChargedIsAlwaysTheOneInTheBox)
{
    const int a = cliente("A1", 0, -50000);
    const int b = cliente("B2", 0, -20000);
    cliente("C3", 0, 0);

    // An unknown document clears the figures and the customer held.
    auto d = abrirCupo(10000);
    buscar(*d, "A1");
    EXPECT_FALSE(etiqueta(*d, "lblSaldoValor").isEmpty());
    buscar(*d, "ZZ");
    EXPECT_EQ(mensajes.textos(), QStringList{"Cliente no encontrado"});
    EXPECT_EQ(etiqueta(*d, "lblSaldoValor"), "");
    EXPECT_EQ(etiqueta(*d, "lblNombreCliente"), "");
    pulsar(*d, "cmdAceptar");
    EXPECT_TRUE(d->isVisible()) << "the unknown document is looked up again and the dialog stays";
    escribir(*d, "txtIdCliente", "");
    pulsar(*d, "cmdAceptar");
    EXPECT_EQ(d->idCliente(), -1);

    // A looked up, then B typed: Aceptar charges B (or nobody), never A.
    for (const auto& [documento, venta, esperado] :
         QList<std::tuple<QString, double, qint64>>{{"B2", 10000, b}, {"C3", 10000, -1}}) {
        SCOPED_TRACE(documento.toStdString());
        auto e = abrirCupo(venta);
        buscar(*e, "A1");
        // The box is changed without a lookup while A1 is still held, so Aceptar has to search
        // again by itself. B2 has 20000 against 10000 and is charged; C3 has 0, so nobody is.
        escribir(*e, "txtIdCliente", documento);
        pulsar(*e, "cmdAceptar");
        EXPECT_EQ(e->idCliente(), esperado);
        EXPECT_NE(e->idCliente(), a);
    }
}

TEST_P(PrePagoPantallas, ClosingGivesNobodyEvenAfterAnEarlierAcceptance)
{
    cliente("A1", 0, -50000);
    frmPrePago d;
    d.setValorVenta(1000);
    d.show();
    buscar(d, "A1");
    pulsar(d, "cmdAceptar");
    EXPECT_GT(d.idCliente(), 0);
    // The same dialog object is shown again with an accepted id still inside it. Closing must wipe
    // that id, or the caller would charge a customer nobody confirmed this time.
    d.show();
    buscar(d, "A1");
    d.close(); // the window's close box
    EXPECT_EQ(d.idCliente(), 0);
    EXPECT_EQ(d.fechaPago(), "");
    d.show();
    pulsar(d, "cmdCerrar");
    EXPECT_EQ(d.idCliente(), 0);
}

TEST_P(PrePagoPantallas, PrepaidBalanceOfAnAccountType)
{
    DAO_CxPg().RegistrarCredito(2, "X", 30000, "02 - 88", "Efectivo", QString(), 0, QString());
    auto d = abrirCupo(10000);
    escribir(*d, "txtIdCliente", "88");
    // The type given is joined with the number in the box, so 88 under "01" finds no movement
    // although "02 - 88" holds 30000. The difference further down is 30000 - 10000.
    d->saldoPrePago("01");
    EXPECT_EQ(etiqueta(*d, "lblSaldoValor"), "$ 0");
    d->saldoPrePago("02");
    EXPECT_EQ(etiqueta(*d, "lblSaldoValor"), "$ 30.000");
    EXPECT_EQ(etiqueta(*d, "lblDiferencia"), "$ 20.000");
}

// The payment panel's "Cupo Credito" opens the dialog with the amount and takes its customer and date.
TEST_P(PrePagoPantallas, ThePaymentPanelReceivesTheCustomer)
{
    const int id = cliente("A1", 0, -50000);
    DialogosPagoPrograma dialogos;
    for (const bool acepta : {true, false}) {
        SCOPED_TRACE(acepta);
        // prePago blocks in a modal loop, so the work on the dialog is queued beforehand and runs
        // once that loop starts. An ASSERT inside leaves only the lambda, not the test.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<frmPrePago*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(etiqueta(*d, "lblValor"), "$ 12.000");
            buscar(*d, "A1");
            pulsar(*d, acepta ? "cmdAceptar" : "cmdCerrar");
        });
        // Both outputs start with a text no result would have, which proves the call writes them
        // even when the dialog is closed without a customer.
        QString fecha = "x";
        QString cuentaPrePago = "x";
        EXPECT_EQ(dialogos.prePago(12000, fecha, cuentaPrePago), acepta ? id : 0);
        EXPECT_EQ(cuentaPrePago, "");
        EXPECT_EQ(fecha, acepta ? "11/01/2025" : "");
    }
}

// "Cuenta" offers the prepaid accounts of the deposit screen: their number in the box shows the
// account's balance against the sale, and Aceptar charges the account only when the balance covers
// the sale (all of it may be spent); short of it, a warning and the dialog stays open.
TEST_P(PrePagoPantallas, TheCupoDialogSpendsAPrepaidAccountOfTheChosenType)
{
    // The deposit goes straight through the model, whose grouped "40.000" is read as 40000. Its
    // notice is then cleared so that it does not count among the dialog's messages.
    ASSERT_EQ(AbonoPrePagoModelo().grabar({"52111222", 1, "Efectivo", "40.000"}), AbonoPrePagoModelo::Campo::Ninguno);
    mensajes.mensajes.clear();
    // The type index is one higher here than on the deposit screen: "02" is index 2 in this list
    // and 1 there. A sale equal to the balance passes, unlike on a customer account.
    const struct {
        double venta;
        int tipo;
        QString saldo;
        bool acepta;
    } casos[] = {
        {34950, 2, "$ 40.000", true},
        {40000, 2, "$ 40.000", true},
        {40001, 2, "$ 40.000", false},
        {100, 1, "$ 0", false}, // the same number as a wristband has nothing
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.venta);
        mensajes.mensajes.clear();
        auto d = abrirCupo(c.venta);
        EXPECT_EQ(hijo<QComboBox>(*d, "cmbTipoPrepago")->itemText(2), "02 - Tarjeta cliente fiel");
        elegir(*d, "cmbTipoPrepago", c.tipo);
        buscar(*d, "52111222");
        EXPECT_EQ(etiqueta(*d, "lblSaldoValor"), c.saldo);
        pulsar(*d, "cmdAceptar");
        EXPECT_EQ(d->isVisible(), !c.acepta);
        // An accepted prepaid sale names party 2, the holder of the accounts, so cuentaPrePago is
        // what says which account pays. A shortfall leaves 0.
        EXPECT_EQ(d->idCliente(), c.acepta ? 2 : 0);
        EXPECT_EQ(d->cuentaPrePago(), c.acepta ? (c.tipo == 2 ? "02 - 52111222" : "01 - 52111222") : "");
        EXPECT_EQ(mensajes.textos(),
                  c.acepta ? QStringList() : QStringList{"El saldo prepago no cubre el valor de la venta"});
    }
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CXPG").toInt(), 1) << "the dialog charges nothing itself";
}

INSTANCIAR_POR_MOTOR(PrePagoPantallas);

} // namespace
