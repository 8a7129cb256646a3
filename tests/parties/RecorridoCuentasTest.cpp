/*
 * Drives the prepaid, own account, credit sale and supplier screens from the start screen, then
 * checks what they show, the messages recorded and the ledger balances. Each test logs in as
 * administrator, opens a screen by its menu entry and gets it from the main form by object name.
 * Data a screen needs is written beforehand by SQL or through DAO_CxPg. Within a test the order
 * counts: the cash taken for the credit sale is what the later supplier payment is measured
 * against.
 */
#include "PruebaRecorrido.h"

#include "parties/cuentas/DAO_CxPg.h"
#include "support/Capturas.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/TextValidador.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

// An administrator's first visits to the prepaid deposits, the own account and the supplier credit
// screen, through the menu and by typing, as a person does. Pictures are written for a person to
// look at when BRIVANTA_CAPTURAS names a folder.
namespace
{

class RecorridoCuentas : public PruebaRecorrido
{
protected:
    static void elegir(QWidget& w, const char* lista, const QString& entrada)
    {
        auto* c = w.findChild<QComboBox*>(QString::fromLatin1(lista));
        // A failed assertion leaves only this helper, and the calling test carries on.
        ASSERT_NE(c, nullptr) << lista;
        // The entry must match the list's text exactly. If it is not found, findText gives -1 and
        // the selection is cleared, so a wrong text shows up only in later checks.
        c->setCurrentIndex(c->findText(entrada));
    }
    static void pestana(QWidget& w, int indice)
    {
        auto* barra = w.findChild<QTabWidget*>()->tabBar();
        // The click goes to the middle of the tab, in the tab bar's own coordinates, so the page
        // changes as it would under a finger.
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(indice).center());
    }
    static QStringList columna(QWidget& w, const char* grid, const QString& titulo)
    {
        auto* g = w.findChild<FlexGridReport*>(QString::fromLatin1(grid));
        QStringList r;
        // Row 0 holds the titles. A missing grid gives an empty list, so the comparison fails
        // instead of the test crashing.
        for (int f = 1; g && f < g->rows(); ++f)
            r << g->TextMatrix(f, titulo);
        return r;
    }
};

TEST_P(RecorridoCuentas, AdministratorTakesAWristbandDepositAndLooksAtTheOwnAccount)
{
    Frmmesero& f = inicio();
    teclear(kAdministrador);
    pulsar("frmBotones", "Caja");
    guardar(&f, "cuentas_menu_caja");
    pulsar("frmSubMenu", QStringLiteral("Abono Pre-Pago"));
    QWidget* prepago = f.pantallaAbierta("frmRPrePago");
    ASSERT_NE(prepago, nullptr);

    pestana(*prepago, 0);
    escribir(*prepago, "txtIdPrepago", "345");
    elegir(*prepago, "cmbTipoPrepago", "01 - Manilla");
    elegir(*prepago, "cmbEspecie", "Efectivo");
    escribir(*prepago, "txtValor", "50000");
    guardar(prepago, "cuentas_prepago_abono");
    pulsarBoton(*prepago, "cmdGrabar");
    // The touch on the deposit box opened its keypad, asking "Abono".
    EXPECT_EQ(mensajes.textos(), (QStringList{"Abono", "Registro Completo"}));

    // The second tab reads back what the first one saved, so the type and number must be the same
    // as in the deposit.
    pestana(*prepago, 1);
    elegir(*prepago, "cboTipoConsulta", "01 - Manilla");
    escribir(*prepago, "txtIdConsulta", "345");
    pulsarBoton(*prepago, "cmdConsultar");
    EXPECT_EQ(columna(*prepago, "fgrFacturasConsulta", "DETALLE"), QStringList{"ABONO Efectivo"});
    // The ledger keeps a deposit as a negative amount; the screen shows it as a positive balance
    // in the customer's favour.
    EXPECT_EQ(prepago->findChild<QLabel*>(QStringLiteral("lblTotal"))->text(), "Saldo Total $ 50.000");
    guardar(prepago, "cuentas_prepago_estado");

    // A staff advance of the administrator shows in the own account.
    DAO_CxPg().RegistrarDebito(UsuarioActual.id(), "X", 30000, "Anticipo de nomina", "ND", QString(), 0,
                               QString());
    pulsar("frmBotones", "Configuracion");
    guardar(&f, "cuentas_menu_configuracion");
    pulsar("frmSubMenu", QStringLiteral("Consultar Cuenta Personal"));
    QWidget* personal = f.pantallaAbierta("dlgCuentaPersonal");
    ASSERT_NE(personal, nullptr);
    // The advance is the only movement; the second row is the balance line that the screen adds.
    EXPECT_EQ(columna(*personal, "fgrCuentaPersonal", "concepto"),
              (QStringList{"Anticipo de nomina", "Saldo en contra del Proveedor"}));
    guardar(personal, "cuentas_personal");
}

TEST_P(RecorridoCuentas, AdministratorPaysACreditSaleAndASupplierInvoice)
{
    Frmmesero& f = inicio();
    teclear(kAdministrador);
    const QString hoy = FechaSistema;
    conn().comando("INSERT INTO TERCEROS (IdDocumento, nombre, proveedor, cliente) VALUES ('8001', 'CLINICA "
                   "SANAR', 1, 0)");
    conn().comando("INSERT INTO TERCEROS (IdDocumento, nombre, proveedor, cliente) VALUES ('9002', "
                   "'DISTRIBUIDORA NORTE', 1, 0)");
    // The database numbers the two parties, so their ids are read back by document for the
    // postings below.
    const int clinica =
        conn().Query("SELECT idTercero FROM TERCEROS WHERE IdDocumento = '8001'").Fields(0).toInt();
    const int distribuidora =
        conn().Query("SELECT idTercero FROM TERCEROS WHERE IdDocumento = '9002'").Fields(0).toInt();
    conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto) VALUES ('P31', 'BANDEJA PAISA')");
    conn().comando(
        "INSERT INTO Comandas (CodigoAB, idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, "
        "Estado, Concepto, Especie, idFactura) VALUES ('P31', '4', 'BANDEJA PAISA', -2, 42000, ?, "
        "'13:10:00', 'ANA PEREZ', 'Cancelado', 'Ventas', 'Credito', 31)",
        {hoy});
    // Invoice 31 ties the sale in Comandas to this debt, and the concept has the "Consumo Factura
    // N°" wording by which credit sales are listed.
    DAO_CxPg().RegistrarDebito(clinica, "X", 42000, "Consumo Factura N° 31", "ND", "31", 0, QString());
    DAO_CxPg().RegistrarCredito(distribuidora, "X", 180000, "Compras y Gastos", "ND", "FV-2231", 0,
                                QString());
    // These are the product lines behind the supplier's invoice. They are tied to the ledger
    // credit by the invoice number and by the party id written as text, and feed the detail grid
    // checked later.
    conn().comando(
        "INSERT INTO COMANCYG (Fecha, Concepto, NombreProducto, Cantidad, Valor, IdFactura, Tercero, "
        "Especie, Mesero) VALUES (?, 'Compras y Gastos', 'ACEITE GIRASOL 3L', 6, 180000, 'FV-2231', ?, "
        "'Crédito', 'ADMINISTRADOR')",
        {hoy, QString::number(distribuidora)});

    pulsar("frmBotones", "Creditos");
    pulsar("frmSubMenu", QStringLiteral("Ventas a Credito"));
    QWidget* ventas = f.pantallaAbierta("frmCreditos");
    ASSERT_NE(ventas, nullptr);
    pulsarBoton(*ventas, "ButtonReporte");
    auto* creditos = ventas->findChild<FlexGridReport*>(QStringLiteral("fgrCreditos"));
    // Two rows mean the titles and one credit sale.
    ASSERT_EQ(creditos->rows(), 2);
    creditos->setRow(1);
    // Setting the row alone is not relied on: the signal is sent by hand so that the screen loads
    // the chosen sale before the payment.
    emit creditos->SelectRow();
    guardar(ventas, "cuentas_ventas_credito");
    // The answer has to be queued before the button is pressed, because the question is answered
    // while the click is still being handled.
    mensajes.respuestas << true;
    mensajes.mensajes.clear();
    pulsarBoton(*ventas, "cmdPagoEfectivo");
    EXPECT_EQ(mensajes.textos().last(), "Factura 31 correctamente legalizada");
    // The paid sale has left the list, and only the title row remains.
    EXPECT_EQ(creditos->rows(), 1);

    pulsar("frmBotones", "Creditos");
    pulsar("frmSubMenu", QStringLiteral("Compras a Credito"));
    QWidget* compras = f.pantallaAbierta("DialogCxPProveedores");
    ASSERT_NE(compras, nullptr);
    auto* lista = compras->findChild<FlexGrid*>(QStringLiteral("msgCuentasProveedores"));
    ASSERT_EQ(lista->Rows(), 2);
    EXPECT_EQ(lista->TextMatrix(1, 1), "DISTRIBUIDORA NORTE");
    lista->setRow(1);
    emit lista->Click();
    auto* facturas = compras->findChild<FlexGridReport*>(QStringLiteral("TablaFacturas"));
    facturas->setRow(1);
    emit facturas->SelectRow();
    // The detail ends with a blank row and the total, after the one product.
    EXPECT_EQ(columna(*compras, "TablaDetalleFactura", "PRODUCTO"),
              (QStringList{"ACEITE GIRASOL 3L", "", "TOTAL CUENTA"}));
    guardar(compras, "cuentas_compras_credito");
    pulsarBoton(*compras, "cmdPagar");
    guardar(compras, "cuentas_compras_credito_pago");
    mensajes.mensajes.clear();
    // The drawer holds only the 42.000 just received: cash cannot pay the 180.000, a card can.
    QTest::mouseClick(compras->findChild<QPushButton*>(QStringLiteral("cmdCerrarCuenta")), Qt::LeftButton);
    EXPECT_EQ(mensajes.textos(), QStringList{"La caja tiene $42.000 en efectivo y no alcanza para pagar $180.000 "
                                             "de esta factura. Páguela con Tarjeta o registre antes la entrada "
                                             "del efectivo."});
    // The refused payment must leave the debt whole, with nothing posted to the ledger.
    EXPECT_DOUBLE_EQ(DAO_CxPg().getSaldoTercero(distribuidora), -180000);
    mensajes.mensajes.clear();
    QTest::mouseClick(compras->findChild<QRadioButton*>(QStringLiteral("MatOp1_1")), Qt::LeftButton);
    QTest::mouseClick(compras->findChild<QPushButton*>(QStringLiteral("cmdCerrarCuenta")), Qt::LeftButton);
    EXPECT_EQ(mensajes.textos(), QStringList{"Proceso completo"});
    // Paying by card posts the opposite amount, -180000 + 180000 = 0, so the supplier drops out of
    // the list as well.
    EXPECT_EQ(lista->Rows(), 1);
    EXPECT_DOUBLE_EQ(DAO_CxPg().getSaldoTercero(distribuidora), 0);
}

TEST_P(RecorridoCuentas, EveryNewMenuEntryOpensItsScreen)
{
    Frmmesero& f = inicio();
    teclear(kAdministrador);
    for (const auto& [caption, pantalla] :
         QList<std::pair<QString, QString>>{{"Abono Pre-Pago", "frmRPrePago"},
                                            {"Consultar Cuenta Personal", "dlgCuentaPersonal"},
                                            {"Historico Cuentas Cerradas", "dlgHistoricoCxPg"},
                                            {"Relación Insumo - Proveedor", "frmComprasProveedor"},
                                            {"Compras a Credito", "DialogCxPProveedores"}}) {
        // The entry is called by its caption without going through the menu buttons, so the text
        // must match the menu's, accents included.
        f.EntrarOpcion(caption);
        QWidget* w = f.pantallaAbierta(pantalla);
        ASSERT_NE(w, nullptr) << caption.toStdString();
        EXPECT_TRUE(w->isVisible());
    }
    // Other screens have been opened since, so this also needs the main form to still find the
    // earlier one by name.
    guardar(f.pantallaAbierta("dlgHistoricoCxPg"), "cuentas_historico_vacio");
    // Opening these screens with no movements must not raise a message; if one appears, its text
    // is shown in the failure.
    EXPECT_TRUE(mensajes.mensajes.isEmpty()) << mensajes.textos().join("|").toStdString();
}

// Runs the visits above for the parameters that the macro supplies; without it they would not be
// executed.
INSTANCIAR_POR_MOTOR(RecorridoCuentas);

} // namespace
