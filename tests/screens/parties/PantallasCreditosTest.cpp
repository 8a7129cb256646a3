/*
 * Covers the credit screens as one chain: a debt is registered in FrmRCxP, listed with its total
 * in frmCCxPg, opened from there as an account in FrmCProvee and paid. Tests start the chain at
 * different points by posting debits and credits through dao, then read the grids or the balance
 * back. A screen takes its party first, then the sign and the form of the entry, since each choice
 * prepares what comes after it. The last test walks the whole way from the menu factory to a
 * balance of zero.
 */
#include "parties/PruebaPantallasTerceros.h"

#include "app/PantallasMenu.h"
#include "parties/cuentas/DAO_CxPg.h"
#include "screens/parties/FrmCProvee.h"
#include "screens/parties/FrmRCxP.h"
#include "screens/parties/frmCCxPg.h"
#include "screens/parties/frmCarteraPorEdades.h"
#include "screens/users/TablaOpciones.h"
#include "support/DerechosPrueba.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/TextValidador.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace
{

// Holds two clients by id, as both the DAO and the screens identify a party by its number. The dao
// member reads and writes the same store as the windows, so it can prepare an account and also
// verify one.
class PantallasCreditos : public PruebaPantallasTerceros
{
protected:
    void SetUp() override
    {
        PruebaPantallasTerceros::SetUp();
        // A fixed id for the user in session lets a test pick that same id as the party.
        UsuarioActual.setId(900);
        uva = tercero("UVA", "1", "c");
        pepa = tercero("PEPA", "2", "c");
    }
    void TearDown() override
    {
        // The flag is global and one test turns it on. Resetting it here works even when a failed
        // assertion ends that test early.
        FechaPagoCreditoVentas = false;
        PruebaPantallasTerceros::TearDown();
    }
    // Does nothing unless the folder variable is set, so calls can stay in ordinary tests. It
    // shows the window itself, because a picture needs it painted.
    static void capturar(QWidget& w, const QString& nombre)
    {
        const QString carpeta = qEnvironmentVariable("BRIVANTA_CAPTURAS");
        if (carpeta.isEmpty())
            return;
        QDir().mkpath(carpeta);
        w.show();
        QTest::qWait(50);
        EXPECT_TRUE(w.grab().save(QDir(carpeta).filePath(nombre + QStringLiteral(".png"))));
    }
    DAO_CxPg dao;
    int uva = 0;
    int pepa = 0;
};

TEST_P(PantallasCreditos, RegistrationRefusesOneselfAndPostsACashReceivable)
{
    FrmRCxP pantalla;
    pantalla.show();
    // Party 900 is the user in session. The refusal leaves the sign frame and the amount hidden,
    // so nothing can be entered.
    pantalla.elegirTercero(900, "ANA CAJERA");
    EXPECT_EQ(mensajes.textos(), QStringList{"No se puede anotar una cuenta a si mismo"});
    EXPECT_FALSE(pantalla.marcoSigno()->isVisible());
    EXPECT_FALSE(pantalla.valor()->isVisible());

    // An accepted party locks the search, which keeps the entry tied to that party.
    pantalla.elegirTercero(uva, "UVA");
    EXPECT_TRUE(pantalla.marcoSigno()->isVisible());
    EXPECT_FALSE(pantalla.busqueda()->isEnabled());
    pantalla.elegirSigno(RegistroCuentaModelo::Signo::PorCobrar);
    EXPECT_EQ(pantalla.opcionNota()->text(), "Nota Debito");
    pantalla.elegirForma(RegistroCuentaModelo::Forma::Efectivo);
    pantalla.valor()->setText("2500");
    pantalla.concepto()->setText("prestamo");
    capturar(pantalla, "FrmRCxP");
    pantalla.Grabar();
    EXPECT_FALSE(pantalla.isVisible());
    // A receivable counts as a positive balance: 2500 lent to UVA reads as 2500.
    EXPECT_DOUBLE_EQ(dao.getSaldoTercero(uva), 2500);
}

// One grid serves two purposes, and a click must act only in the second: first it shows the
// payments, then, for a note, the concepts to choose from.
TEST_P(PantallasCreditos, NoteConceptListTakesClicksAndSettledPaymentsDoNot)
{
    // A debit of 100 is settled in cash, which leaves a closed payment for the grid to show.
    dao.RegistrarDebito(uva, "X", 100, "consumo", "ND", QString(), 0, QString());
    ASSERT_TRUE(dao.cerrarCuenta(uva, "Efectivo", QString()));
    FrmRCxP pantalla;
    pantalla.show();
    pantalla.elegirTercero(uva, "UVA");
    EXPECT_EQ(columna(*pantalla.listaPagos(), "Concepto"), (QStringList{"consumo", "Valor Total  "}));
    pantalla.listaPagos()->setRow(1);
    // The signal is emitted by hand in place of a touch on the row set just before.
    emit pantalla.listaPagos()->SelectRow();
    EXPECT_EQ(pantalla.concepto()->text(), "");

    pantalla.elegirSigno(RegistroCuentaModelo::Signo::PorPagar);
    pantalla.elegirForma(RegistroCuentaModelo::Forma::Nota);
    EXPECT_EQ(columna(*pantalla.listaPagos(), "Concepto").first(), "Honorarios");
    pantalla.concepto()->setText("quincena");
    pantalla.listaPagos()->setRow(2);
    emit pantalla.listaPagos()->SelectRow();
    // The chosen concept goes in front of the text already typed, which is kept, and the same
    // click sets the model's codigo.
    EXPECT_EQ(pantalla.concepto()->text(), "Propinas  quincena");
    EXPECT_EQ(pantalla.modelo().codigo(), 237095001);
}

// UVA has a debit of 100 and PEPA a credit of 40, so the list holds one party on each side of the
// ledger.
TEST_P(PantallasCreditos, ListOpensTheChosenPartyEvenWithAnAccountAlreadyOpen)
{
    dao.RegistrarDebito(uva, "X", 100, "consumo", "ND", QString(), 0, QString());
    dao.RegistrarCredito(pepa, "X", 40, "abono", "NC", QString(), 0, QString());
    frmCCxPg lista;
    lista.show();
    EXPECT_FALSE(lista.verDeudores()->isVisible());
    EXPECT_EQ(columna(*lista.grid(), "NOMBRE"), (QStringList{"PEPA", "UVA", "TOTAL"}));
    capturar(lista, "frmCCxPg");

    lista.abrirCuenta(uva);
    ASSERT_NE(lista.cuenta(), nullptr);
    EXPECT_EQ(lista.cuenta()->windowTitle(), "Poveedor --> UVA");
    // The account is asked for again through cuenta() after each opening, so the checks follow
    // whichever window the list now holds.
    lista.abrirCuenta(pepa);
    EXPECT_EQ(lista.cuenta()->windowTitle(), "Poveedor --> PEPA");
    EXPECT_EQ(columna(*lista.cuenta()->grid(), "concepto"), QStringList{"abono"});
    EXPECT_TRUE(lista.cuenta()->total()->text().startsWith("Por Pagar "));
    capturar(*lista.cuenta(), "FrmCProvee");
}

TEST_P(PantallasCreditos, AgeingViewOnlyWithPaymentDatesInUse)
{
    // Set before the list is built, as the switch for the ageing view shows only with payment
    // dates in use.
    FechaPagoCreditoVentas = true;
    dao.RegistrarDebito(uva, "X", 1000, "credito", "ND", QString(), 0, "2025-01-01");
    frmCCxPg lista;
    lista.show();
    EXPECT_TRUE(lista.verDeudores()->isVisible());
    lista.verDeudores()->setChecked(true);
    // The days run from the payment date to the business date, 11 January: 11 - 1 = 10 here, and
    // 11 - 5 = 6 for the debit added below.
    EXPECT_EQ(columna(*lista.grid(), "Días de Mora"), QStringList{"10"});

    // The ageing window shows the same list, read again when it is shown.
    frmCarteraPorEdades cartera;
    cartera.show();
    EXPECT_EQ(columna(*cartera.grid(), "Nombre"), QStringList{"UVA"});
    dao.RegistrarDebito(pepa, "X", 500, "credito", "ND", QString(), 0, "2025-01-05");
    // The new debit is not expected in the open window; hiding and showing it is what reads the
    // list again.
    cartera.hide();
    cartera.show();
    EXPECT_EQ(columna(*cartera.grid(), "Días de Mora"), (QStringList{"6", "10"}));
}

// No right is granted here, so paying is locked while printing stays available.
TEST_P(PantallasCreditos, AccountWithoutTheGrantCannotPay)
{
    dao.RegistrarDebito(uva, "X", 100, "consumo", "ND", QString(), 0, QString());
    FrmCProvee cuenta;
    cuenta.abrir(uva);
    cuenta.show();
    EXPECT_FALSE(hijo<BtnGeneral>(cuenta, "cmdPagar")->isEnabled());
    EXPECT_TRUE(hijo<BtnGeneral>(cuenta, "cmdImprimir")->isEnabled());
}

TEST_P(PantallasCreditos, FromTheMenuANewReceivableIsListedAndPaid)
{
    // The factories are found by screen name, so they must be registered before the first lookup.
    PantallasMenu::registrar();
    ASSERT_TRUE(TablaOpciones::fabrica("FrmRCxP"));
    const TablaOpciones::Fabrica fabrica = TablaOpciones::fabrica("frmCCxPg");
    ASSERT_TRUE(fabrica);
    // The factory hands over a bare pointer, and the test owns the window from here on.
    std::unique_ptr<QWidget> ventana(fabrica());
    auto* lista = qobject_cast<frmCCxPg*>(ventana.get());
    ASSERT_NE(lista, nullptr);
    lista->show();
    EXPECT_EQ(columna(*lista->grid(), "NOMBRE"), QStringList{"TOTAL"});

    // Set before cmdNuevo is pressed, because the work on the dialog has to happen while it is
    // open. A failed ASSERT inside leaves only this function, not the test.
    trabajarDialogo = [this](QDialog& d) {
        auto* registro = qobject_cast<FrmRCxP*>(&d);
        ASSERT_NE(registro, nullptr);
        registro->elegirTercero(uva, "UVA");
        registro->elegirSigno(RegistroCuentaModelo::Signo::PorCobrar);
        registro->elegirForma(RegistroCuentaModelo::Forma::Efectivo);
        registro->valor()->setText("30000");
        registro->concepto()->setText("consumo personal");
        pulsar(d, "cmdGrabar");
    };
    pulsar(*lista, "cmdNuevo");
    EXPECT_EQ(dialogosAbiertos, 1);
    // The list has taken in the new debt by the time the dialog closes, with no call from the test
    // to refresh it.
    EXPECT_EQ(columna(*lista->grid(), "NOMBRE"), (QStringList{"UVA", "TOTAL"}));

    // Granted before the account window opens, so that its pay button is enabled when pressed.
    DerechosPrueba::conceder({"Registrar Cuentas por Pagar"});

    lista->grid()->setRow(1);
    emit lista->grid()->SelectRow();
    ASSERT_NE(lista->cuenta(), nullptr);
    FrmCProvee& cuenta = *lista->cuenta();
    EXPECT_EQ(cuenta.windowTitle(), "Poveedor --> UVA");
    pulsar(cuenta, "cmdPagar");
    hijo<QPushButton>(cuenta, "Command6")->click();
    EXPECT_TRUE(mensajes.textos().contains("Proceso completo"));
    // The debt of 30000 is fully settled by the payment.
    EXPECT_DOUBLE_EQ(dao.getSaldoTercero(uva), 0);
}

// Runs the suite once per database engine.
INSTANCIAR_POR_MOTOR(PantallasCreditos);

} // namespace
