/*
 * Builds a window with two tabs and wires its keys and buttons to an AbonoPrePagoModelo. Grabar
 * copies the deposit tab as typed into an Abono, and the Campo the model returns decides what
 * happens next: the tab is emptied, the focus goes to a control, or everything stays as it was.
 * ConsultarCuenta sends the type and number of the other tab to the model, fills the grid from the
 * Recordset and then reads the total text from the same model. The pages must be built before the
 * signals are connected, because building them sets the control pointers.
 */
#include "screens/parties/frmRPrePago.h"

#include "foundation/db/DatabaseError.h"
#include "parties/panel/ReglasTercero.h"
#include "screens/parties/ControlesTercero.h"
#include "ui/drawing/Fuentes.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/TeclasVB.h"
#include "ui/touch/TextValidador.h"
#include "ui/touch/TextoTactil.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

using namespace ControlesTercero;

namespace
{

// Both type lists are filled from here and hand the model an index, not a text, so the order of
// PrePago::tipos() is part of what Grabar and ConsultarCuenta send.
const QStringList kTipos = PrePago::tipos();
const QString kSeleccione = QStringLiteral("Seleccione Uno");

// A list that shows "Seleccione Uno" until an entry is chosen.
QComboBox* lista(QWidget* padre, const char* nombre, const QStringList& entradas, int x, int y, int ancho)
{
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setFont(Fuentes::crear(QStringLiteral("Arial"), 12));
    c->addItems(entradas);
    c->setPlaceholderText(kSeleccione);
    // Adding entries to an empty box selects the first one. Going back to -1 brings the
    // placeholder up and lets Grabar pass on that nothing was chosen.
    c->setCurrentIndex(-1);
    colocar(c, x, y, ancho, 720); // a list a finger opens: 48 pixels
    return c;
}

TextValidador* cajaValidada(QWidget* padre, const char* nombre, int tipo, const QString& guia, int x, int y,
                            int ancho)
{
    auto* c = new TextValidador(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setTipo(tipo);
    c->setCaption(guia);
    colocar(c, x, y, ancho, kAltoCaja);
    return c;
}

} // namespace

frmRPrePago::frmRPrePago(QWidget* parent) : QWidget(parent)
{
    prepararVentana(*this, QStringLiteral("frmRPrePago"), QStringLiteral("Abono Prepago"));

    SSTab = new QTabWidget(this);
    SSTab->setObjectName(QStringLiteral("SSTab"));
    SSTab->addTab(pestanaAbono(), QStringLiteral("Registro Abono"));
    SSTab->addTab(pestanaConsulta(), QStringLiteral("Consultar cuenta"));
    SSTab->setCurrentIndex(0);
    colocar(SSTab, 120, 120, 9600, 7500); // the tabs as tall as a key
    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    colocar(cmdCerrar, 8145, 7740, 1575, 855);

    // cmdGrabar, cmdConsultar and the boxes below are created inside pestanaAbono and
    // pestanaConsulta, so these connections cannot move above the addTab calls.
    connect(cmdGrabar, &BtnGeneral::Click, this, &frmRPrePago::Grabar);
    connect(cmdConsultar, &BtnGeneral::Click, this, &frmRPrePago::ConsultarCuenta);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QWidget::close);
    connect(txtIdPrepago, &TextValidador::KeyPress, this, [this](int& tecla) {
        if (tecla == TeclasVB::Enter)
            cmbTipoPrepago->setFocus();
    });
    connect(txtIdConsulta, &TextValidador::KeyPress, this, [this](int& tecla) {
        if (tecla == TeclasVB::Enter)
            ConsultarCuenta();
    });
    connect(fgrFacturasConsulta, &FlexGridReport::AntesExportar, this,
            [this](QString& nombre) { nombre = AbonoPrePagoModelo::nombreArchivo(txtIdConsulta->Text()); });

    // Measures here are in twips, 15 to a pixel: 9840 by 8700 makes a window of 656 by 580 pixels.
    setFixedSize(Twips::tamano(9840, 8700));
    TextoTactil::vincularCajas(this);
}

QWidget* frmRPrePago::pestanaAbono()
{
    // Created without a parent: addTab makes the page a child of the tab widget, which then
    // deletes it together with its controls.
    auto* hoja = new QWidget;
    etiqueta(hoja, QStringLiteral("Id"), 480, 420, 2400);
    txtIdPrepago = cajaValidada(hoja, "txtIdPrepago", TextValidador::Libre,
                                QStringLiteral("Numero de Identificacion"), 3000, 300, 4200);
    etiqueta(hoja, QStringLiteral("Tipo Prepago"), 480, 1200, 2400);
    cmbTipoPrepago = lista(hoja, "cmbTipoPrepago", kTipos, 3000, 1080, 4200);
    etiqueta(hoja, QStringLiteral("Especie"), 480, 1980, 2400);
    cmbEspecie =
        lista(hoja, "cmbEspecie", {QStringLiteral("Efectivo"), QStringLiteral("Tarjeta")}, 3000, 1860, 4200);
    etiqueta(hoja, QStringLiteral("Abono"), 480, 2760, 2400);
    // Pesos grouped as they are given ("40.000"), read by the money rule that wrote them.
    txtValor =
        cajaValidada(hoja, "txtValor", TextValidador::Entero, QStringLiteral("Abono"), 3000, 2640, 4200);
    txtValor->declararClase(NumeroTexto::ClaseNumero::Dinero);
    cmdGrabar = new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Grabar"), hoja);
    cmdGrabar->setObjectName(QStringLiteral("cmdGrabar"));
    colocar(cmdGrabar, 5625, 3600, 1575, 855);
    return hoja;
}

QWidget* frmRPrePago::pestanaConsulta()
{
    auto* hoja = new QWidget;
    etiqueta(hoja, QStringLiteral("Tipo Prepago"), 240, 120, 3400);
    cboTipoConsulta = lista(hoja, "cboTipoConsulta", kTipos, 240, 420, 3400);
    etiqueta(hoja, QStringLiteral("Id"), 3760, 120, 3000);
    txtIdConsulta = cajaValidada(hoja, "txtIdConsulta", TextValidador::Libre,
                                 QStringLiteral("Numero de identificación"), 3760, 420, 3000);
    cmdConsultar = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Consultar"), hoja);
    cmdConsultar->setObjectName(QStringLiteral("cmdConsultar"));
    colocar(cmdConsultar, 7680, 120, 1575, 855);
    fgrFacturasConsulta = new FlexGridReport(hoja);
    fgrFacturasConsulta->setObjectName(QStringLiteral("fgrFacturasConsulta"));
    fgrFacturasConsulta->setFiltro(false);
    colocar(fgrFacturasConsulta, 240, 1140, 9015, 4800);
    lblTotal = new QLabel(QStringLiteral("Total cuenta"), hoja);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    lblTotal->setFont(Fuentes::crear(QStringLiteral("Arial"), 14, true));
    lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    colocar(lblTotal, 240, 6060, 9015, 480);
    return hoja;
}

// Does no checking of its own. The model judges the raw values and answers with the field that
// stopped the save, and each such answer is turned into a focus change.
void frmRPrePago::Grabar()
{
    AbonoPrePagoModelo::Abono abono;
    abono.cuenta = txtIdPrepago->Text();
    abono.tipo = cmbTipoPrepago->currentIndex();
    // With nothing chosen the model gets an empty text, otherwise the caption itself, "Efectivo"
    // or "Tarjeta"; rewording an entry changes what is handed over.
    abono.especie = cmbEspecie->currentIndex() < 0 ? QString() : cmbEspecie->currentText();
    abono.valor = txtValor->Text();
    switch (m_modelo.grabar(abono)) {
    // Ninguno means no field was at fault: the tab is emptied for the next deposit.
    case AbonoPrePagoModelo::Campo::Ninguno:
        LimpiarAbono();
        break;
    case AbonoPrePagoModelo::Campo::Cuenta:
        txtIdPrepago->setFocus();
        break;
    case AbonoPrePagoModelo::Campo::Especie:
        cmbEspecie->setFocus();
        break;
    case AbonoPrePagoModelo::Campo::Tipo:
        cmbTipoPrepago->setFocus();
        break;
    case AbonoPrePagoModelo::Campo::Valor:
        txtValor->setFocus();
        break;
    // A failure is tied to no field, so the entries and the focus stay and the deposit can be
    // tried again.
    case AbonoPrePagoModelo::Campo::Fallo:
        break;
    }
}

void frmRPrePago::LimpiarAbono()
{
    txtIdPrepago->setText(QString());
    txtValor->setText(QString());
    cmbTipoPrepago->setCurrentIndex(-1);
    cmbEspecie->setCurrentIndex(-1);
    txtIdPrepago->setFocus();
}

void frmRPrePago::ConsultarCuenta()
{
    // Emptied before the query, so a failed one does not leave the movements of the account asked
    // before in the grid.
    fgrFacturasConsulta->setRows(0);
    try {
        Recordset rs = m_modelo.consultar(cboTipoConsulta->currentIndex(), txtIdConsulta->Text());
        fgrFacturasConsulta->CargarTabla(rs);
    } catch (const DatabaseError& e) {
        ReglasTercero::errorBase(e, QStringLiteral("ConsultarCuenta"), objectName());
        return;
    }
    // The column is addressed by its name, so the width is set after CargarTabla has loaded the
    // result.
    fgrFacturasConsulta->setColWidth(QStringLiteral("DETALLE"), 3500);
    // textoTotal takes no arguments and answers from what the model holds, so it is read after
    // consultar.
    lblTotal->setText(m_modelo.textoTotal());
}
