/*
 * Identifies the customer who pays a sale from a credit limit or a prepaid account, and shows the
 * balance against the sale's value. Each action follows the same path: the model is told what
 * changed, then mostrarCifras redraws the name and figures from it, after a database error as
 * well. The labels hold no state of their own. The dialog closes as accepted only when the model
 * takes the customer and the date; leaving in another way tells the model to close first.
 */
#include "screens/parties/frmPrePago.h"

#include "foundation/db/DatabaseError.h"
#include "parties/panel/ReglasTercero.h"
#include "reports/FormatosReporte.h"
#include "screens/parties/ControlesTercero.h"
#include "ui/drawing/Fuentes.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/SelectorFecha.h"
#include "ui/touch/TeclasVB.h"
#include "ui/touch/TextValidador.h"
#include "ui/touch/TextoTactil.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QShowEvent>

using namespace ControlesTercero;

namespace
{

// Makes one amount label. The shared left edge, width and right alignment line the three amounts
// up in a column, so only the height varies.
QLabel* cifra(QWidget* padre, const char* nombre, int y)
{
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setFont(Fuentes::crear(QStringLiteral("Arial"), 14, true));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    colocar(l, 2880, y, 3600, 420);
    return l;
}

} // namespace

frmPrePago::frmPrePago(QWidget* parent) : QDialog(parent)
{
    prepararDialogo(*this, QStringLiteral("frmPrePago"), QStringLiteral("Cliente satelite"), 6960, 5880);

    etiqueta(this, QStringLiteral("Número de Identificación"), 240, 180, 6480);
    txtIdCliente = new TextValidador(this);
    txtIdCliente->setObjectName(QStringLiteral("txtIdCliente"));
    txtIdCliente->setTipo(TextValidador::Libre);
    txtIdCliente->setCaption(QStringLiteral("Númeero de documento"));
    colocar(txtIdCliente, 240, 480, 6480, kAltoCaja);
    lblNombreCliente = new QLabel(this);
    lblNombreCliente->setObjectName(QStringLiteral("lblNombreCliente"));
    lblNombreCliente->setFont(Fuentes::crear(QStringLiteral("Arial"), 12, true));
    colocar(lblNombreCliente, 240, 1200, 6480, 420); // under the box, never over it

    etiqueta(this, QStringLiteral("Saldo"), 240, 1680, 2500);
    lblSaldoValor = cifra(this, "lblSaldoValor", 1620);
    etiqueta(this, QStringLiteral("Valor a pagar"), 240, 2160, 2500);
    lblValor = cifra(this, "lblValor", 2100);
    etiqueta(this, QStringLiteral("Diferencia"), 240, 2640, 2500);
    lblDiferencia = cifra(this, "lblDiferencia", 2580);

    etiqueta(this, QStringLiteral("Fecha de Pago"), 240, 3300, 2500);
    dtpFechaPago = crearSelectorFecha(this, QStringLiteral("dtpFechaPago"), FechaNegocio());
    colocar(dtpFechaPago, 2880, 3180, 2600, kAltoCaja);

    etiqueta(this, QStringLiteral("Cuenta"), 240, 4020, 2500);
    cmbTipoPrepago = new QComboBox(this);
    cmbTipoPrepago->setObjectName(QStringLiteral("cmbTipoPrepago"));
    cmbTipoPrepago->setFont(Fuentes::crear(QStringLiteral("Arial"), 12));
    // This entry comes before the prepaid types and shifts them by one: list index 1 is type 0.
    // elegirTipo undoes the shift.
    cmbTipoPrepago->addItem(QStringLiteral("Cupo del cliente"));
    cmbTipoPrepago->addItems(PrePago::tipos());
    colocar(cmbTipoPrepago, 2880, 3960, 3840, 720); // a list a finger opens: 48 pixels

    cmdAceptar = new BtnGeneral(BtnGeneral::Aceptar, QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    colocar(cmdAceptar, 3390, 4860, 1575, 855);
    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    colocar(cmdCerrar, 5145, 4860, 1575, 855);

    connect(txtIdCliente, &TextValidador::KeyPress, this, [this](int& tecla) {
        if (tecla == TeclasVB::Enter)
            Buscar();
    });
    // Without a keyboard: a number given on the touch keyboard is looked up as Enter looks up a typed
    // one, so that the balance shows against the sale before it is accepted.
    TextoTactil::vincular(txtIdCliente->TextPrincipal(), txtIdCliente->Caption(), [this] { Buscar(); });
    // Connected after the list is filled, because adding the first item already changes the
    // current index and would call elegirTipo on a half-built dialog.
    connect(cmbTipoPrepago, &QComboBox::currentIndexChanged, this, &frmPrePago::elegirTipo);
    connect(cmdAceptar, &BtnGeneral::Click, this, &frmPrePago::Aceptar);
    connect(cmdCerrar, &BtnGeneral::Click, this, &frmPrePago::reject);
}

void frmPrePago::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous event comes from the window system, as when a minimised window is restored.
    // Starting over then would lose the customer already looked up.
    if (e->spontaneous())
        return;
    // The model starts first, because resetting the list below can fire elegirTipo, which works on
    // it. When the index is already 0 no signal comes, so the figures are drawn explicitly at the
    // end.
    m_modelo.iniciar(m_valorVenta);
    cmbTipoPrepago->setCurrentIndex(0);
    dtpFechaPago->setDate(FechaNegocio());
    mostrarCifras();
}

void frmPrePago::Buscar()
{
    try {
        m_modelo.buscar(txtIdCliente->Text());
    } catch (const DatabaseError& e) {
        ReglasTercero::errorBase(e, QStringLiteral("txtIdCliente_KeyPress"), objectName());
    }
    mostrarCifras();
    // The focus goes back to the document box, found or not, so another number can be typed at
    // once.
    txtIdCliente->setFocus();
}

void frmPrePago::elegirTipo(int indice)
{
    // Index 0, and -1 for no selection, give an empty code, the customer's own limit. Any other
    // index is moved down by one: 2 asks for codigoTipo(1).
    m_modelo.elegirTipo(indice <= 0 ? QString() : PrePago::codigoTipo(indice - 1));
    // With a document in the box the search is repeated, so the figures belong to the new account.
    // With only blanks there is nobody to look up, and a redraw is enough.
    if (!txtIdCliente->Text().trimmed().isEmpty())
        Buscar();
    else
        mostrarCifras();
}

// Asks the model for the balance of the type passed in, for the document in the box. The selection
// in the list is neither read nor changed.
void frmPrePago::saldoPrePago(const QString& tipo)
{
    try {
        m_modelo.saldoPrePago(tipo, txtIdCliente->Text());
    } catch (const DatabaseError& e) {
        ReglasTercero::errorBase(e, QStringLiteral("SaldoPrePago"), objectName());
    }
    mostrarCifras();
}

void frmPrePago::mostrarCifras()
{
    lblNombreCliente->setText(m_modelo.cliente().nombre);
    // Without figures the sale's value still shows, but balance and difference are emptied so that
    // those of an earlier customer do not remain.
    if (!m_modelo.hayCifras()) {
        lblSaldoValor->clear();
        lblDiferencia->clear();
        lblValor->setText(FormatoReporte::M2(m_modelo.valorVenta()));
        return;
    }
    lblSaldoValor->setText(FormatoReporte::M2(m_modelo.saldo()));
    lblValor->setText(FormatoReporte::M2(m_modelo.valorVenta()));
    lblDiferencia->setText(FormatoReporte::M2(m_modelo.diferencia()));
    // Works on a copy of the label's palette so that only the text colour changes. It is set on
    // each redraw with figures, so red does not outlast a customer whose balance falls short.
    QPalette p = lblDiferencia->palette();
    p.setColor(QPalette::WindowText, m_modelo.cubre() ? Qt::black : Qt::red);
    lblDiferencia->setPalette(p);
}

void frmPrePago::Aceptar()
{
    // Stays false both when the model refuses and when the database fails, so either case keeps
    // the dialog open.
    bool listo = false;
    try {
        listo = m_modelo.aceptar(txtIdCliente->Text(),
                                 dtpFechaPago->date().toString(QStringLiteral("dd/MM/yyyy")));
    } catch (const DatabaseError& e) {
        ReglasTercero::errorBase(e, QStringLiteral("cmdAceptar_Click"), objectName());
    }
    if (!listo) {
        // The document in the box names nobody: the cashier corrects it or closes.
        mostrarCifras();
        txtIdCliente->setFocus();
        return;
    }
    accept();
}

// "Cerrar", the close box and Escape all leave without a customer.
void frmPrePago::reject()
{
    // The model is closed before the base class ends the dialog, so whoever opened it finds the
    // model already closed on return.
    m_modelo.cerrar();
    QDialog::reject();
}
