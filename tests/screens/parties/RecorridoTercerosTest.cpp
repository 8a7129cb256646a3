/*
 * Walks from the menu to both party lists, registers a customer and a supplier, and then finds
 * that supplier again from its row and from the credit customer dialog. Dialogs are worked by a
 * handler given to AperturaDialogo, which has to be bound before the press or signal that opens
 * one; each new binding replaces the last. The steps share one database and one message list, so
 * later checks rest on what earlier ones saved.
 */
#include "parties/PruebaRecorrido.h"

#include "parties/DAO_Terceros.h"
#include "screens/parties/AperturaDialogo.h"
#include "screens/parties/dlgClienteCreditoIndustrial.h"
#include "support/Capturas.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/TextValidador.h"
#include "ui/touch/BtnGeneral.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>

// A new administrator's first visit to the customer and supplier lists, through the menu and by
// typing, as a person does. Pictures are written for a person to look at when BRIVANTA_CAPTURAS
// names a folder.
namespace
{

class RecorridoTerceros : public PruebaRecorrido
{
protected:
    void TearDown() override
    {
        // The last handler bound by the test captures its locals by reference, and those are gone
        // by now. Unbinding it keeps a later dialog from calling into them.
        AperturaDialogo::vincular({});
        PruebaRecorrido::TearDown();
    }
    static QStringList nombres(QWidget* lista)
    {
        auto* g = lista->findChild<FlexGridReport*>(QStringLiteral("FlexGridReport"));
        QStringList r;
        // Row 0 is the heading, so names start at row 1. A widget without the grid gives an empty
        // list instead of a crash.
        for (int f = 1; g && f < g->rows(); ++f)
            r << g->TextMatrix(f, QStringLiteral("NOMBRE"));
        return r;
    }

};

TEST_P(RecorridoTerceros, AdministratorRegistersACustomerAndALargeTaxpayer)
{

    Frmmesero& f = inicio();
    teclear(kAdministrador);
    pulsar("frmBotones", "Configuracion");
    guardar(&f, "terceros_menu_configuracion");

    pulsar("frmSubMenu", QStringLiteral("Información Clientes"));
    QWidget* clientes = f.pantallaAbierta("FrmInfoClientes");
    ASSERT_NE(clientes, nullptr);
    clientes->resize(1024, 700);
    // The handler does a person's part inside the press on BntNuevoCliente, so the dialog is
    // already filled, saved and accepted when that call returns.
    AperturaDialogo::vincular([&](QDialog& d) {
        d.show();
        escribir(d, "TextNombre", "Carmen Rosa Diaz");
        escribir(d, "TextDocumento", "43111222");
        escribir(d, "TextTelefono1", "3104445566");
        escribir(d, "TextDireccion", "Calle 10 # 4-21");
        guardar(&d, "terceros_registro_cliente");
        pulsarBoton(d, "cmdGrabar");
        EXPECT_EQ(d.result(), QDialog::Accepted);
    });
    pulsarBoton(*clientes, "BntNuevoCliente");
    EXPECT_EQ(mensajes.textos(), QStringList{"Registro de informacion correcta"});
    // The name was typed in mixed case and is stored and listed in capitals, so searches by name
    // below use capitals too.
    EXPECT_TRUE(nombres(clientes).contains("CARMEN ROSA DIAZ")) << nombres(clientes).join('|').toStdString();
    guardar(clientes, "terceros_lista_clientes");

    pulsar("frmBotones", "Configuracion");
    pulsar("frmSubMenu", QStringLiteral("Información proveedores"));
    QWidget* proveedores = f.pantallaAbierta("FrmInfoProveedores");
    ASSERT_NE(proveedores, nullptr);
    AperturaDialogo::vincular([&](QDialog& d) {
        d.show();
        escribir(d, "txtsNombre", "Distribuidora del Pacifico");
        escribir(d, "txtsDocumento", "900123456");
        escribir(d, "TextCiudad", "Cali");
        auto* regimen = d.findChild<QComboBox*>(QStringLiteral("cboRegimen"));
        ASSERT_NE(regimen, nullptr);
        regimen->setCurrentText(QStringLiteral("Comun"));
        // Choosing the Comun regime is what brings the tax group into view, so the regime comes
        // before the rates.
        EXPECT_FALSE(d.findChild<QGroupBox*>(QStringLiteral("frmImpuestos"))->isHidden());
        QTest::mouseClick(d.findChild<QCheckBox*>(QStringLiteral("chkGranContribiyente")), Qt::LeftButton);
        escribir(d, "txtIcaP", "6,9");
        escribir(d, "txtRteFteP", "2,5");
        guardar(&d, "terceros_registro_proveedor");
        pulsarBoton(d, "cmdAceptar");
        EXPECT_EQ(d.result(), QDialog::Accepted);
    });
    // Drops the customer's notice, so what is counted next belongs to the supplier alone.
    mensajes.mensajes.clear();
    pulsarBoton(*proveedores, "BntNuevoCliente");
    // A tap on a rate box asks its number on the keypad, titled by the box.
    QStringList avisos, teclados;
    // Keypad openings are recorded in the same list as notices, with the type "numero". Separating
    // them leaves one save notice and two keypads, one for each rate box.
    for (const auto& m : mensajes.mensajes)
        (m.tipo == "numero" ? teclados : avisos) << m.texto;
    EXPECT_EQ(avisos, QStringList{"Registro de informacion correcta"});
    EXPECT_EQ(teclados.size(), 2);
    EXPECT_TRUE(nombres(proveedores).contains("DISTRIBUIDORA DEL PACIFICO"));
    guardar(proveedores, "terceros_lista_proveedores");

    const DatosTercero t = DAO_Terceros().getTerceroNombre("DISTRIBUIDORA DEL PACIFICO");
    EXPECT_TRUE(t.GranContribuyente && t.proveedor);
    EXPECT_EQ(t.regimen, "Comun");
    EXPECT_EQ(t.Ciudad, "Cali");
    // Opened again from the list, the supplier shows its rates as they were typed.
    AperturaDialogo::vincular([&](QDialog& d) {
        d.show();
        EXPECT_EQ(d.findChild<TextValidador*>(QStringLiteral("txtIcaP"))->Text(), "6,9");
        EXPECT_EQ(d.findChild<TextValidador*>(QStringLiteral("txtRteFteP"))->Text(), "2,5");
        guardar(&d, "terceros_proveedor_tasas");
        d.reject();
    });
    auto* lista = proveedores->findChild<FlexGridReport*>(QStringLiteral("FlexGridReport"));
    // The row is found by name because its position depends on what else is listed. It must be
    // current before SelectRow is emitted, since the signal carries no row.
    for (int fila = 1; fila < lista->rows(); ++fila)
        if (lista->TextMatrix(fila, QStringLiteral("NOMBRE")) == "DISTRIBUIDORA DEL PACIFICO")
            lista->setRow(fila);
    emit lista->SelectRow(); // the row touched

    // The credit customer dialog finds the supplier by name as it is typed.
    dlgClienteCreditoIndustrial credito;
    credito.show();
    escribir(credito, "txtNombre", "distri");
    auto* nombre = credito.findChild<TextSearch*>(QStringLiteral("txtNombre"));
    // Results arrive some time after the typing, so this keeps the event loop running for up to
    // three seconds and leaves the test if none appear.
    QTRY_VERIFY_WITH_TIMEOUT(nombre->NumeroResultados() > 0, 3000);
    // The first value of a result is the party's id as text, which proves the match is this
    // supplier and not another with a similar name.
    EXPECT_EQ(nombre->valor(0).value(0), QString::number(t.idTercero));
    guardar(&credito, "terceros_credito_busqueda");
}

INSTANCIAR_POR_MOTOR(RecorridoTerceros);

} // namespace
