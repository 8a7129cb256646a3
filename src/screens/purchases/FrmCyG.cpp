/*
 * Runs the entry of one expense, from the pick of a concept to its posting. A row chosen in the
 * search box reaches elegirConcepto, which locks the concept, keeps its account code, opens the
 * input boxes and loads the history. A numeric value brings up the payment options, and
 * medioPagoClick is the step that turns the save buttons on. Both save buttons go through Grabar,
 * which hands the typed text to GastoUnico, and they clear the form only after it returns true.
 * LimpiarCampos empties and unlocks the inputs for the next entry.
 */
#include "screens/purchases/FrmCyG.h"

#include "foundation/base/Errores.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/Recordset.h"
#include "inventory/DAO_Inventar.h"
#include "purchases/GastoUnico.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/Fuentes.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/EnterEnCajas.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/TextValidador.h"
#include "ui/touch/TextoTactil.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace
{

const QColor kFondo(31, 78, 156);
const QColor kMorado(128, 0, 128);

// Captions are white on a transparent ground, so they need the dark kFondo of the form behind
// them. The size is 12 points unless the caller gives another.
QLabel* etiqueta(QWidget* padre, const char* nombre, const char* texto, QRect lugar, double puntos = 12)
{
    auto* l = new QLabel(QString::fromUtf8(texto), padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setFont(Fuentes::crear(QStringLiteral("Arial"), puntos, true));
    l->setStyleSheet(QStringLiteral("QLabel { color: white; background: transparent; }"));
    l->setGeometry(lugar);
    return l;
}

QPushButton* boton(QWidget* padre, const char* nombre, const char* texto, QRect lugar)
{
    auto* b = new QPushButton(QString::fromUtf8(texto), padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setFont(Fuentes::crear(QStringLiteral("Arial"), 9.75, true));
    b->setStyleSheet(EstiloTactil::hojaBoton());
    b->setGeometry(lugar);
    // A push button in a QDialog is auto-default unless told otherwise, and Enter in a box could
    // then press it; here that would save or discard a half-typed entry.
    b->setAutoDefault(false);
    return b;
}

// The procedure name is passed by hand and goes into the message text, so each catch block has to
// name its own.
void errorPantalla(const DatabaseError& e, const char* procedimiento)
{
    ModuleMsg::MensajeSimple(Errores::texto(e.code(), e.text(), QString::fromLatin1(procedimiento),
                                            QStringLiteral("Formulario"), QStringLiteral("FrmCyG")),
                             NombreEstablecimiento, IconoMensaje::Critico);
}

} // namespace

// construir has to run before the other steps, because they work on the widgets it creates.
// LimpiarCampos then hides the inputs that wait for a concept.
FrmCyG::FrmCyG(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    EnterEnCajas::proteger(this);
    setObjectName(QStringLiteral("FrmCyG"));
    setWindowTitle(QStringLiteral("Registro de Compras y Gastos"));
    EstiloTactil::iconoPrincipal(this);
    EstiloTactil::fondo(this, kFondo);
    setFixedSize(Twips::tamano(12255, 7695));
    construir();

    habilitarGrabar(false);
    cargarConceptos();
    LimpiarCampos();
    TextoTactil::vincularCajas(this);
}

void FrmCyG::construir()
{
    // One line under another, each as tall as a finger's box (720 twips), so that no caption or box
    // lies over the next once the boxes stand at a finger's height.
    Label1 = etiqueta(this, "Label1", "Concepto", Twips::rect(120, 120, 3615, 255));
    Label6 = etiqueta(this, "Label6", "Detalle", Twips::rect(120, 1230, 2895, 330));
    Label6->hide();
    TxtDetalle = new QLineEdit(this);
    TxtDetalle->setObjectName(QStringLiteral("TxtDetalle"));
    // The box ends at 1590 + 720 = 2310 and the next line starts at 2430. The same gap of 120
    // twips is kept down to the first row of buttons at 4950, so a taller box means moving every
    // line below it.
    TxtDetalle->setGeometry(Twips::rect(120, 1590, 3735, 720));
    lblCantidad = etiqueta(this, "lblCantidad", "Cantidad", Twips::rect(120, 2430, 1095, 720));
    lblCantidad->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TxtCantidad = new TextValidador(this);
    TxtCantidad->setObjectName(QStringLiteral("TxtCantidad"));
    TxtCantidad->setTipo(TextValidador::Entero);
    TxtCantidad->declararClase(NumeroTexto::ClaseNumero::Cantidad);
    TxtCantidad->setCaption(QStringLiteral("Cantidad"));
    TxtCantidad->setGeometry(Twips::rect(1320, 2430, 1215, 720));
    lblMedida = etiqueta(this, "lblMedida", "", Twips::rect(2640, 2430, 1455, 720), 13.5);
    LblValor = etiqueta(this, "LblValor", "Valor", Twips::rect(360, 3270, 855, 720));
    LblValor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TxtValor = new TextValidador(this);
    TxtValor->setObjectName(QStringLiteral("TxtValor"));
    TxtValor->setTipo(TextValidador::Entero);
    TxtValor->declararClase(NumeroTexto::ClaseNumero::Dinero);
    TxtValor->setCaption(QStringLiteral("Valor"));
    TxtValor->setGeometry(Twips::rect(1320, 3270, 2175, 720));

    // The two options are children of this frame: it shows and hides them together, their places
    // are relative to it, and sharing a parent is what makes them exclude each other.
    frmMediosPago = new QFrame(this);
    frmMediosPago->setObjectName(QStringLiteral("frmMediosPago"));
    frmMediosPago->setFrameShape(QFrame::NoFrame);
    EstiloTactil::fondo(frmMediosPago, kMorado);
    // Each way to pay is an option a finger's height, caption and all.
    frmMediosPago->setGeometry(Twips::rect(120, 4110, 3735, 720));
    const char* const medios[] = {"Efectivo", "Cheque"};
    const QRect lugares[] = {Twips::rect(120, 0, 1500, 720), Twips::rect(1680, 0, 1500, 720)};
    for (int i = 0; i < 2; ++i) {
        MatOp1[i] = new QRadioButton(QString::fromLatin1(medios[i]), frmMediosPago);
        MatOp1[i]->setObjectName(QStringLiteral("MatOp1_%1").arg(i));
        MatOp1[i]->setFont(Fuentes::crear(QStringLiteral("Arial"), 9.75, true));
        MatOp1[i]->setStyleSheet(QStringLiteral("QRadioButton { color: white; }"));
        MatOp1[i]->setGeometry(lugares[i]);
        // The clicked signal answers the user only. The setChecked(false) in LimpiarCampos does
        // not emit it, so clearing the form never runs medioPagoClick.
        connect(MatOp1[i], &QRadioButton::clicked, this, &FrmCyG::medioPagoClick);
    }
    frmMediosPago->hide();

    // Two rows of two, wide enough for their captions and a finger.
    CmdBorrarSalir = boton(this, "CmdBorrarSalir", "Borrrar y Salir", Twips::rect(120, 4950, 1800, 735));
    CmdBorrarSalir->setToolTip(
        QStringLiteral("Borra los Datos Ingresados sin Grabarlos y Regresa al  Inicio"));
    CmdBorrarSeguir = boton(this, "CmdBorrarSeguir", "Borrar y Seguir", Twips::rect(2055, 4950, 1800, 735));
    CmdGrabarSalir = boton(this, "CmdGrabarSalir", "Grabar y Salir", Twips::rect(120, 5790, 1800, 735));
    CmdGrabarSeguir = boton(this, "CmdGrabarSeguir", "Grabar y Seguir", Twips::rect(2055, 5790, 1800, 735));

    frmHistorico = new QGroupBox(QStringLiteral("Historico de Movimientos"), this);
    frmHistorico->setObjectName(QStringLiteral("frmHistorico"));
    frmHistorico->setFont(Fuentes::crear(QStringLiteral("Arial"), 12, true));
    frmHistorico->setStyleSheet(QStringLiteral("QGroupBox { color: white; }"));
    frmHistorico->setGeometry(Twips::rect(4200, 120, 7935, 7335));
    msgHistorico = new FlexGridReport(frmHistorico);
    msgHistorico->setObjectName(QStringLiteral("msgHistorico"));
    msgHistorico->setFiltro(false);
    msgHistorico->setGeometry(Twips::rect(120, 360, 7695, 6855));

    // The search box drops its list over the inputs below it, so it is made last.
    txtConcepto = new TextSearch(this);
    txtConcepto->setObjectName(QStringLiteral("txtConcepto"));
    txtConcepto->setGeometry(Twips::rect(120, 420, 3855, 720));

    connect(txtConcepto, &TextSearch::SelectOption, this, [this](QStringList& v) { elegirConcepto(v); });
    // The options stay hidden until the value first reads as a number.
    connect(TxtValor, &TextValidador::Change, this, [this] {
        if (NumeroTexto::esNumero(TxtValor->Text()))
            frmMediosPago->setVisible(true);
    });
    // Emptying the quantity turns saving off, and typing a new one does not turn it back on: that
    // takes another click on a payment option, which emits clicked even when the option is already
    // chosen.
    connect(TxtCantidad, &TextValidador::Change, this, [this] {
        if (TxtCantidad->Text().isEmpty())
            habilitarGrabar(false);
    });
    connect(CmdGrabarSalir, &QPushButton::clicked, this, &FrmCyG::CmdGrabarSalir_Click);
    connect(CmdGrabarSeguir, &QPushButton::clicked, this, &FrmCyG::CmdGrabarSeguir_Click);
    // The fields are cleared before closing because close() only hides a dialog that is not set to
    // delete itself; the same window shown again would otherwise still hold the discarded entry.
    connect(CmdBorrarSalir, &QPushButton::clicked, this, [this] {
        LimpiarCampos();
        close();
    });
    connect(CmdBorrarSeguir, &QPushButton::clicked, this, &FrmCyG::LimpiarCampos);
}

void FrmCyG::cargarConceptos()
{
    // A database error is reported and goes no further, so the window still opens, without
    // concepts loaded by this call.
    try {
        Recordset conceptos = DAO_Inventar().getNombresGastos();
        txtConcepto->CargarRecordSet(conceptos);
    } catch (const DatabaseError& e) {
        errorPantalla(e, "Form_Load");
    }
    // Only the name shows, and the typed text is matched against it.
    for (int col : {0, 2, 3, 4})
        txtConcepto->setColWidth(col, 0);
    txtConcepto->setColumnaFiltro(1);
}

// Both showing and activating the window lead to alActivar, so the rules for focus and saving are
// applied in either case.
void FrmCyG::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    alActivar();
}

bool FrmCyG::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        alActivar();
    return QDialog::event(e);
}

void FrmCyG::alActivar()
{
    txtConcepto->setFocus();
    // Without a concept there is nothing to post. With one chosen the buttons are left as they
    // are, so that going to another window and back does not undo a choice of payment already
    // made.
    if (txtConcepto->Text().isEmpty())
        habilitarGrabar(false);
}

void FrmCyG::habilitarGrabar(bool habilitar)
{
    CmdGrabarSalir->setEnabled(habilitar);
    CmdGrabarSeguir->setEnabled(habilitar);
}

void FrmCyG::LimpiarCampos()
{
    TxtCantidad->setText(QString());
    TxtValor->setText(QString());
    for (QWidget* w : {static_cast<QWidget*>(TxtValor), static_cast<QWidget*>(LblValor),
                       static_cast<QWidget*>(TxtCantidad), static_cast<QWidget*>(lblCantidad)})
        w->hide();
    TxtDetalle->hide();
    TxtDetalle->clear();
    lblMedida->clear();
    lblMedida->hide();
    // Comes after the boxes are emptied, so whatever their change handlers do, saving ends up off
    // until a payment option is clicked.
    habilitarGrabar(false);
    // Undoes the lock that elegirConcepto puts on the box.
    txtConcepto->setEnabled(true);
    txtConcepto->setText(QString());
    msgHistorico->Limpiar();
    msgHistorico->setRows(1);
    // Radio buttons of one frame never let go of their choice on their own.
    for (QRadioButton* op : MatOp1) {
        op->setAutoExclusive(false);
        op->setChecked(false);
        op->setAutoExclusive(true);
    }
}

// Takes the columns of the chosen row: 1 is the name shown and 2 the account code.
// QStringList::value gives an empty string for a missing column instead of failing.
void FrmCyG::elegirConcepto(const QStringList& valores)
{
    Label6->show();
    txtConcepto->setText(valores.value(1));
    m_codigoCuenta = valores.value(2);
    // Locked so that the name cannot drift from the account code and history taken with it;
    // LimpiarCampos unlocks it.
    txtConcepto->setEnabled(false);
    TxtValor->setText(QString());
    TxtValor->show();
    LblValor->show();
    TxtCantidad->show();
    lblCantidad->show();
    TxtCantidad->setText(QString());
    TxtDetalle->show();
    TxtDetalle->clear();
    lblMedida->clear();
    lblMedida->show();
    TxtDetalle->setFocus();
    lblMedida->setText(QStringLiteral("Unidad"));
    try {
        // The history is looked up by the name in the box, so the box must be filled before this.
        // An error is reported and leaves the inputs open, so the expense can still be entered.
        Recordset historia = DAO_Inventar().getHistoricoGastos(txtConcepto->Text());
        msgHistorico->CargarTabla(historia);
    } catch (const DatabaseError& e) {
        errorPantalla(e, "txtConcepto_SelectOption");
    }
}

void FrmCyG::medioPagoClick()
{
    // Saving is turned off first and comes back only if one of the two options is really checked.
    habilitarGrabar(false);
    if (MatOp1[0]->isChecked() || MatOp1[1]->isChecked())
        habilitarGrabar(true);
}

// Passes the texts as typed; the checks on quantity and value are left to GastoUnico, whose
// falta() tells which one stopped the posting. With neither option checked, especie keeps its
// initial value.
bool FrmCyG::Grabar()
{
    GastoUnico::Entrada entrada;
    entrada.concepto = txtConcepto->Text();
    entrada.codigoCuenta = m_codigoCuenta;
    entrada.cantidad = TxtCantidad->Text();
    entrada.valor = TxtValor->Text();
    entrada.detalle = TxtDetalle->text();
    if (MatOp1[0]->isChecked())
        entrada.especie = QStringLiteral("Efectivo");
    else if (MatOp1[1]->isChecked())
        entrada.especie = QStringLiteral("Tarjeta");
    GastoUnico gasto;
    const bool grabado = gasto.Grabar(entrada);
    // The detail is copied back from the entry whether or not it was posted, so the box shows what
    // the entry holds after the call.
    TxtDetalle->setText(entrada.detalle);
    // Only a missing quantity or value moves the focus; after any other refusal it stays where it
    // was.
    if (!grabado) {
        if (gasto.falta() == GastoUnico::Falta::Cantidad)
            TxtCantidad->setFocus();
        else if (gasto.falta() == GastoUnico::Falta::Valor)
            TxtValor->setFocus();
    }
    return grabado;
}

void FrmCyG::CmdGrabarSalir_Click()
{
    // A refused entry stays on screen with its texts, so the user can complete it and save again.
    if (!Grabar())
        return;
    LimpiarCampos();
    close();
}

void FrmCyG::CmdGrabarSeguir_Click()
{
    if (!Grabar())
        return;
    // Must come before the focus call, since it is what enables the concept box again.
    LimpiarCampos();
    txtConcepto->setFocus();
}
