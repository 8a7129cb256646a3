/*
 * Builds the credit customer dialog and carries values between its boxes and m_modelo, which
 * decides what is loaded, accepted and returned. A row chosen in either search box goes through
 * MostrarCliente, which has the model look the party up and fills the boxes. Accepting gathers the
 * boxes into one Cajas; the dialog closes if the model takes it, and otherwise stays open with the
 * focus on the box the model names. Showing the dialog restarts the model, so results must be read
 * before the next show.
 */
#include "screens/parties/dlgClienteCreditoIndustrial.h"

#include "parties/DAO_Terceros.h"
#include "screens/parties/ControlesTercero.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/TextValidador.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

using namespace ControlesTercero;

dlgClienteCreditoIndustrial::dlgClienteCreditoIndustrial(QWidget* parent) : QDialog(parent)
{
    prepararDialogo(*this, QStringLiteral("dlgClienteCreditoIndustrial"), QStringLiteral("Credito Cliente"),
                    7600, 7300);

    // Placed from the bottom up, so that the search boxes lie above the boxes their lists drop over.
    cmdAceptar = new BtnGeneral(BtnGeneral::Aceptar, QString(), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    colocar(cmdAceptar, 4040, 6160, 1575, 855);
    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    colocar(cmdCerrar, 5765, 6160, 1575, 855);
    etiqueta(this, QStringLiteral("Los campos marcado  con * son obligatorios"), 240, 5560, 7100);

    frmImpuestos = new QGroupBox(QStringLiteral("Impuestos"), this);
    frmImpuestos->setObjectName(QStringLiteral("frmImpuestos"));
    colocar(frmImpuestos, 240, 3660, 7100, kAltoMarcoImpuestos);
    marcoImpuestos(frmImpuestos, &txtIcaP, &txtRteFteP);
    // Hidden to match chkComun, which starts unchecked; the toggled signal connected below comes
    // only when the state changes, so it would not hide the frame at the start.
    frmImpuestos->hide();
    chkComun = new QCheckBox(QStringLiteral("Regimen Comun"), this);
    chkComun->setObjectName(QStringLiteral("chkComun"));
    colocar(chkComun, 240, 3120, 3400, kAltoCaja);

    etiqueta(this, QStringLiteral("Telefono"), 240, 2160, 3400);
    TextTelefono = caja(this, QStringLiteral("TextTelefono"), 240, 2460, 3400);
    etiqueta(this, QStringLiteral("Direccion"), 3940, 2160, 3400);
    TextDireccion = caja(this, QStringLiteral("TextDireccion"), 3940, 2460, 3400);
    etiqueta(this, QStringLiteral("*Nombre del cliente"), 240, 1200, 7100);
    txtNombre = new TextSearch(this);
    txtNombre->setObjectName(QStringLiteral("txtNombre"));
    txtNombre->setCaption(QStringLiteral("Nombre"));
    colocar(txtNombre, 240, 1500, 7100, kAltoCaja);
    etiqueta(this, QStringLiteral("* Documento"), 240, 240, 7100);
    txtDocumento = new TextSearch(this);
    txtDocumento->setObjectName(QStringLiteral("txtDocumento"));
    txtDocumento->setCaption(QStringLiteral("Numero Documento"));
    colocar(txtDocumento, 240, 540, 7100, kAltoCaja);

    // Qt's default tab order is the order of creation, which here runs from the bottom up, so it
    // is set pair by pair: i = 1 links txtDocumento to txtNombre, and i = 6 links txtIcaP to
    // txtRteFteP.
    QWidget* orden[] = {txtDocumento, txtNombre, TextTelefono, TextDireccion, chkComun, txtIcaP, txtRteFteP};
    for (size_t i = 1; i < std::size(orden); ++i)
        setTabOrder(orden[i - 1], orden[i]);

    busquedaTerceros(txtDocumento, DAO_Terceros::ListaDomunentoSql(false, 5), 1);
    busquedaTerceros(txtNombre, DAO_Terceros::ListaNombreSql(false, 5), 2);

    connect(chkComun, &QCheckBox::toggled, frmImpuestos, &QWidget::setVisible);
    connect(txtDocumento, &TextSearch::SelectOption, this, &dlgClienteCreditoIndustrial::MostrarCliente);
    connect(txtNombre, &TextSearch::SelectOption, this, &dlgClienteCreditoIndustrial::MostrarCliente);
    connect(cmdAceptar, &BtnGeneral::Click, this, &dlgClienteCreditoIndustrial::cmdAceptar_Click);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QDialog::reject);
}

void dlgClienteCreditoIndustrial::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, as when a minimized window is restored;
    // restarting the model then would lose the party already chosen.
    if (!e->spontaneous())
        m_modelo.reiniciar();
}

// The first value of the row is read as the party's id; an empty row or text that is no number
// gives 0. When the model answers false the boxes keep what they held.
void dlgClienteCreditoIndustrial::MostrarCliente(const QStringList& valores)
{
    ClienteCreditoModelo::Cajas c;
    if (m_modelo.mostrarCliente(valores.value(0).toInt(), &c)) {
        txtDocumento->setText(c.documento);
        txtNombre->setText(c.nombre);
        TextTelefono->setText(c.telefono);
        TextDireccion->setText(c.direccion);
        chkComun->setChecked(c.comun);
        // Set directly as well, because setChecked emits toggled only if the state changes.
        frmImpuestos->setVisible(c.comun);
        txtRteFteP->setText(c.rteFteP);
        txtIcaP->setText(c.icaP);
    }
    TextTelefono->setFocus();
}

void dlgClienteCreditoIndustrial::cmdAceptar_Click()
{
    ClienteCreditoModelo::Cajas c;
    c.documento = txtDocumento->Text();
    c.nombre = txtNombre->Text();
    c.telefono = TextTelefono->text();
    c.direccion = TextDireccion->text();
    c.comun = chkComun->isChecked();
    c.icaP = txtIcaP->Text();
    c.rteFteP = txtRteFteP->Text();
    // Unless the model names a box, none of the tests below matches and the focus is left where it
    // is.
    ClienteCreditoModelo::Foco foco = ClienteCreditoModelo::Foco::Ninguno;
    if (m_modelo.aceptar(c, &foco)) {
        accept();
        return;
    }
    if (foco == ClienteCreditoModelo::Foco::Nombre)
        txtNombre->setFocus();
    else if (foco == ClienteCreditoModelo::Foco::Documento)
        txtDocumento->setFocus();
    else if (foco == ClienteCreditoModelo::Foco::Ica)
        txtIcaP->setFocus();
    else if (foco == ClienteCreditoModelo::Foco::RteFuente)
        txtRteFteP->setFocus();
}

// Closing in any way but accepting (the close button, Escape) clears the results.
void dlgClienteCreditoIndustrial::reject()
{
    // Cleared before the base class closes the dialog, so the opener already finds the results
    // reset. accept() does not pass through here, which is why accepted results survive.
    m_modelo.cerrar();
    QDialog::reject();
}
