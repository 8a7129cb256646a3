/*
 * Runs the screen where an expense concept is named, given a class of the chart of accounts and
 * tied to an account. A name typed or picked goes through Buscar, which fills the form for a
 * stored concept or opens it for a new one; choosing a class loads its account tree, and choosing
 * an account there brings up the save button. The choices build up in m_conceptos, which can also
 * refuse a step, while the widgets show the result. Saving empties the form again through
 * Reiniciar.
 */
#include "screens/purchases/DialogEgresos.h"

#include "foundation/base/Errores.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/Recordset.h"
#include "inventory/DAO_Inventar.h"
#include "purchases/CuentaEgreso.h"
#include "purchases/DAO_Konta.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/Fuentes.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/TextSearch.h"
#include "ui/grid/modTabla.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListView>

namespace
{

const QString kSeleccione = QStringLiteral("Seleccione Uno");

QLabel* etiqueta(QWidget* padre, const char* nombre, const char* texto, QRect lugar, double puntos)
{
    auto* l = new QLabel(QString::fromUtf8(texto), padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setFont(Fuentes::crear(QStringLiteral("Arial"), puntos, true));
    l->setGeometry(lugar);
    return l;
}

// Reports and returns, so each caller decides what follows: Reiniciar carries on with the rest of
// the form, elegirClase stops before it colours the rows.
void errorPantalla(const DatabaseError& e, const char* procedimiento)
{
    ModuleMsg::MensajeSimple(Errores::texto(e.code(), e.text(), QString::fromLatin1(procedimiento),
                                            QStringLiteral("Formulario"), QStringLiteral("DialogEgresos")),
                             NombreEstablecimiento, IconoMensaje::Critico);
}

} // namespace

DialogEgresos::DialogEgresos(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("DialogEgresos"));
    setWindowTitle(QStringLiteral("Registro de Egresos"));
    EstiloTactil::iconoPrincipal(this);
    EstiloTactil::fondo(this, Qt::white);
    setFixedSize(Twips::tamano(8880, 7500));

    Label3 = etiqueta(this, "Label3", "Nombre del Egreso a Ingresar o Modificar",
                      Twips::rect(240, 120, 6000, 375), 9.75);
    ButtonAceptar = new BtnGeneral(BtnGeneral::Aceptar, QStringLiteral("Aceptar"), this);
    ButtonAceptar->setObjectName(QStringLiteral("ButtonAceptar"));
    ButtonAceptar->move(Twips::rect(7065, 360, 0, 0).topLeft());
    LabelCinsumoSelec = etiqueta(this, "LabelCinsumoSelec", "", Twips::rect(240, 1320, 8400, 435), 12);

    Frame = new QFrame(this);
    Frame->setObjectName(QStringLiteral("Frame"));
    Frame->setFrameShape(QFrame::NoFrame);
    Frame->setGeometry(Twips::rect(240, 1860, 8400, 4380));
    LabelCTipo = etiqueta(Frame, "LabelCTipo_1", "Impuacion Contable", Twips::rect(0, 0, 2640, 375), 9.75);
    ComboTipoGasto = new QComboBox(Frame);
    ComboTipoGasto->setObjectName(QStringLiteral("ComboTipoGasto"));
    // Editable so that setEditText can show text that need not be an item, such as the prompt.
    ComboTipoGasto->setEditable(true);
    ComboTipoGasto->setFont(Fuentes::crear(QStringLiteral("Arial"), 11.25));
    ComboTipoGasto->setToolTip(QStringLiteral(
        "El tipo de inventario clasifica los insumos en grupos para facilitar la recoleccion de datos"));
    ComboTipoGasto->setGeometry(Twips::rect(0, 420, 2640, 555));
    // Items a finger can hit; the plain list view is the one that takes the row height.
    ComboTipoGasto->setView(new QListView(ComboTipoGasto));
    ComboTipoGasto->setStyleSheet(QStringLiteral("QComboBox QAbstractItemView::item { min-height: 36px; }"));
    LabelTip2 = etiqueta(Frame, "LabelTip2", "Concepto", Twips::rect(0, 1140, 2640, 3120), 9.75);
    LabelTip2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelTip2->setWordWrap(true);
    listaCodigoContable = new FlexGrid(Frame);
    listaCodigoContable->setObjectName(QStringLiteral("listaCodigoContable"));
    listaCodigoContable->setCols(2);
    listaCodigoContable->setGeometry(Twips::rect(2880, 0, 5520, 4380));

    ButtonGrabar = new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Grabar"), this);
    ButtonGrabar->setObjectName(QStringLiteral("ButtonGrabar"));
    ButtonGrabar->move(Twips::rect(5280, 6480, 0, 0).topLeft());
    ButtonSalir = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Salir"), this);
    ButtonSalir->setObjectName(QStringLiteral("ButtonSalir"));
    ButtonSalir->move(Twips::rect(7065, 6480, 0, 0).topLeft());

    // The search box drops its list over the controls below it, so it is made last.
    txtNombre = new TextSearch(this);
    txtNombre->setObjectName(QStringLiteral("txtNombre"));
    txtNombre->setGeometry(Twips::rect(240, 540, 6600, 405));

    connect(ButtonAceptar, &BtnGeneral::Click, this, [this] {
        txtNombre->hide();
        Buscar();
    });
    // Buscar reads the name from the box, so the picked one is written there first. An empty list
    // gives an empty string, on which Buscar returns.
    connect(txtNombre, &TextSearch::SelectOption, this, [this](QStringList& valores) {
        txtNombre->setText(valores.value(0));
        Buscar();
    });
    // activated fires when a person picks an item, not on setEditText, so Buscar has to call
    // elegirClase itself.
    connect(ComboTipoGasto, &QComboBox::activated, this, &DialogEgresos::elegirClase);
    connect(listaCodigoContable, &FlexGrid::Click, this, &DialogEgresos::elegirCuenta);
    connect(ButtonGrabar, &BtnGeneral::Click, this, &DialogEgresos::ButtonGrabar_Click);
    connect(ButtonSalir, &BtnGeneral::Click, this, &QDialog::close);

    Reiniciar();
    txtNombre->setFocus();
}

// Puts the form back to its empty state, with the details and Grabar hidden. The names are read
// again each time, so the search list can take in a concept just saved; if that read fails, the
// error is shown and the rest is still reset.
void DialogEgresos::Reiniciar()
{
    Frame->hide();
    ButtonGrabar->hide();
    ComboTipoGasto->clear();
    try {
        txtNombre->CargarArray(DAO_Inventar().ListaNombresGastos(QString()));
    } catch (const DatabaseError& e) {
        errorPantalla(e, "Reiniciar");
    }
    ComboTipoGasto->addItems(
        {QStringLiteral("ACTIVOS"), QStringLiteral("GASTOS"), QStringLiteral("PATRIMONIO")});
    // Set after the items, since adding items to an empty combo selects the first one and would
    // put its text over the prompt.
    ComboTipoGasto->setEditText(kSeleccione);
    modTabla::LimpiarGrid(*listaCodigoContable);
    txtNombre->setText(QString());
    listaCodigoContable->hide();
    LabelCinsumoSelec->clear();
}

// Looks up the name in the box; false from m_conceptos leaves the screen as it was. For a stored
// concept Grabar is not shown here, because picking an account in elegirCuenta brings it up. For a
// new one it appears at once with the frame.
void DialogEgresos::Buscar()
{
    const QString nombre = txtNombre->Text();
    if (nombre.isEmpty())
        return;
    ConceptosEgreso::Consulta consulta;
    if (!m_conceptos.Buscar(nombre, consulta))
        return;
    LabelCinsumoSelec->setText(consulta.nombre);
    if (consulta.encontrado) {
        // The stored type must be in the box before elegirClase runs, because that method takes
        // the class from the box's text.
        ComboTipoGasto->setEditText(consulta.tipo);
        elegirClase();
        LabelTip2->setText(consulta.cuentaPuc);
        Frame->show();
    } else {
        Frame->show();
        ButtonGrabar->show();
    }
}

// m_conceptos turns the class text and the name into a class number, which selects the accounts to
// load. Row 0 is the grid's heading, so colouring starts at row 1.
void DialogEgresos::elegirClase()
{
    const int clase = m_conceptos.ElegirClase(ComboTipoGasto->currentText(), txtNombre->Text());
    listaCodigoContable->show();
    try {
        Recordset cuentas = DAO_Konta().CuentasArbolPuc(QString::number(clase));
        modTabla::CargarGrid(cuentas, *listaCodigoContable);
    } catch (const DatabaseError& e) {
        errorPantalla(e, "ComboTipoGasto_Click");
        return;
    }
    // Classes, groups and accounts stand out from what can be picked.
    for (int fila = 1; fila < listaCodigoContable->Rows(); ++fila)
        modTabla::ColorearFila(*listaCodigoContable,
                               CuentaEgreso::EsSubcuenta(listaCodigoContable->TextMatrix(fila, 0))
                                   ? QColor(255, 255, 255)
                                   : QColor(255, 0, 255),
                               fila);
}

void DialogEgresos::elegirCuenta()
{
    const int fila = listaCodigoContable->Row();
    if (fila < 1 || fila >= listaCodigoContable->Rows())
        return;
    listaCodigoContable->setCol(0);
    const QString codigo = listaCodigoContable->TextMatrix(fila, 0);
    // A code m_conceptos refuses leaves the label and Grabar as they were.
    if (!m_conceptos.ElegirCuenta(codigo))
        return;
    LabelTip2->setText(QStringLiteral("Codigo ") + codigo);
    ButtonGrabar->show();
}

// Saves under the name in LabelCinsumoSelec, which Buscar settled, and not the one in the search
// box, which may have been edited since. If m_conceptos does not save, everything stays filled in.
void DialogEgresos::ButtonGrabar_Click()
{
    if (!m_conceptos.Grabar(LabelCinsumoSelec->text(), ComboTipoGasto->currentText()))
        return;
    Reiniciar();
    // ButtonAceptar hides the box, and a hidden widget cannot take the focus, so it is shown
    // first.
    txtNombre->show();
    txtNombre->setFocus();
}
