/*
 * Walks one purchase from the login to the database: the keyed login opens the menu, gasto() opens
 * the purchase screen from it and fills one line, and the test saves and reads COMANCYG back. The
 * same walk is made twice, with receipt printing on and then off, in a single session. Receipts go
 * to a recorder instead of a printer, and questions are answered from a prepared list.
 */
#include "parties/DAO_Terceros.h"
#include "purchases/ImpresionEgresos.h"
#include "purchases/RecibosCompra.h"
#include "screens/purchases/DialogCyG.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/TextValidador.h"
#include "users/PruebaInicio.h"

#include <QComboBox>
#include <QRadioButton>

// The cashier of a new database pays an expense from the drawer: from her own menu to the stored
// outflow and its receipt, through the real screens.
namespace
{

class CompraDesdeMenu : public PruebaInicio
{
protected:
    bool conDerechosIniciales() const override { return true; }
    void SetUp() override
    {
        PruebaInicio::SetUp();
        ImpresionEgresos::vincular(&impresion);
    }
    void TearDown() override
    {
        // Unlinked while the recorder still exists: impresion is a member and dies with the
        // fixture, after TearDown().
        ImpresionEgresos::vincular(nullptr);
        PruebaInicio::TearDown();
    }
    // Setting the text does not confirm it; the Return key on the inner box is what moves the
    // screen to its next step.
    void enter(DialogCyG* d, const char* nombre, const QString& texto)
    {
        TextValidador* t = d->findChild<TextValidador*>(nombre);
        t->setText(texto);
        QTest::keyClick(t->TextPrincipal(), Qt::Key_Return);
    }
    // Opens the expense screen from the cashier's menu and enters one cash line of gas.
    DialogCyG* gasto(int proveedor, const QString& factura)
    {
        pulsar("frmBotones", "Productos");
        EXPECT_EQ(subMenu(), QStringList{"Compras y Gastos"});
        pulsar("frmSubMenu", "Compras y Gastos");
        // The cast gives null when the screen did not open, and the caller's ASSERT_NE then stops
        // the test before d is used.
        auto* d = qobject_cast<DialogCyG*>(inicio().pantallaAbierta("DialogCyG"));
        if (!d)
            return nullptr;
        // The payment medium comes first, as it brings up the supplier step; this one is stored as
        // "Efectivo".
        QTest::mouseClick(d->findChild<QRadioButton*>("OptionEspecie_0"), Qt::LeftButton);
        QStringList elegido{QString::number(proveedor), "", "", "PROVEEDOR"};
        emit d->findChild<TextSearch*>("txtProveedor")->SelectOption(elegido);
        enter(d, "TextIdFactura", factura);
        QStringList insumo{"0", "GAS", "513525001", "Unidad"};
        emit d->findChild<TextSearch*>("txtInsumo")->SelectOption(insumo);
        // TextPivote is one editor moved from cell to cell: here it takes the quantity, and after
        // the tax it takes the base.
        enter(d, "TextPivote", "1");
        QComboBox* impuesto = d->findChild<QComboBox*>("ComboImpuesto");
        impuesto->setCurrentText("Ninguno");
        // Confirms the tax, so that the editor moves on to the base. With "Ninguno", one unit at
        // 45000 is stored as 45000.
        emit impuesto->lineEdit()->returnPressed();
        enter(d, "TextPivote", "45000");
        return d;
    }

    RecibosCompra impresion;
};

TEST_P(CompraDesdeMenu, TheCashierPaysAnExpenseFromTheDrawerAndIsToldSoWithItsReceipt)
{
    DatosTercero gas;
    gas.nombre = "GAS DEL CENTRO";
    gas.IdDocumento = "900555";
    gas.proveedor = true;
    const int proveedor = DAO_Terceros().Registrar(gas);

    teclear("1012580");
    ASSERT_TRUE(conectado());
    ASSERT_TRUE(menu().contains("Productos"));

    // Purchase notifications printed: the save asks for the receipt.
    ImprimirNotificacionesCompras = true;
    DialogCyG* d = gasto(proveedor, "G-1");
    ASSERT_NE(d, nullptr);
    mensajes.mensajes.clear();
    // Queued before the save, which asks its question while Click() is still running.
    mensajes.respuestas = {true};
    emit d->findChild<BtnGeneral*>("CommandGrabarSalir")->Click();
    EXPECT_EQ(mensajes.textos(),
              QStringList{"Registro de compra correcto\n\rDesea imprimir un recibo de compra"});
    EXPECT_EQ(impresion.recibos, QStringList{QString("G-1/%1").arg(proveedor)});
    Recordset fila = conn().Query("SELECT Especie, Valor FROM COMANCYG WHERE IdFactura = 'G-1'");
    ASSERT_FALSE(fila.Eof());
    EXPECT_EQ(fila.texto("Especie"), "Efectivo");
    EXPECT_EQ(fila.numero("Valor"), 45000);
    EXPECT_FALSE(d->isVisible());
    // Delivers pending deletions now, so that a closed screen waiting for its deletion is gone
    // before the next one is looked up; d must not be used until it is assigned again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Without them, as a new database starts: the save is still confirmed before the screen closes.
    ImprimirNotificacionesCompras = false;
    d = gasto(proveedor, "G-2");
    ASSERT_NE(d, nullptr);
    mensajes.mensajes.clear();
    emit d->findChild<BtnGeneral*>("CommandGrabarSalir")->Click();
    EXPECT_EQ(mensajes.textos(), QStringList{"Registro de compra correcto"});
    EXPECT_EQ(filas("SELECT COUNT(*) FROM COMANCYG WHERE IdFactura = 'G-2'"), 1);
    // Still the one receipt of G-1.
    EXPECT_EQ(impresion.recibos.size(), 1);
}

// Without an instantiation the TEST_P above would have no parameter to run with.
INSTANCIAR_POR_MOTOR(CompraDesdeMenu);

} // namespace
