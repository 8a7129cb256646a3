/*
 * Asks how much of each material an order line used and saves the quantities together. The opener
 * sets CodigoProducto and idcomanda first; cargar then fills the grid, either called by the opener
 * or started by the first show. Typing changes only the grid until grabar, after a confirmation,
 * reads all the rows and hands them to AjusteFormulacion. The dialog is accepted only when that
 * save reports no error.
 */
#include "screens/inventory/dlgModificarFormulacion.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "inventory/panel/AjusteFormulacion.h"
#include "settings/VariablesGlobales.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

dlgModificarFormulacion::dlgModificarFormulacion(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgModificarFormulacion"));
    setWindowTitle(QStringLiteral("Formulacion"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* ayuda = new QLabel(QStringLiteral("Selecciona el insumo y escriba la cantidad que se uso seguida de la tacla "
                                            "Enter. Cuando termine haga clic en grabar."),
                             this);
    ayuda->setObjectName(QStringLiteral("ldlCaption"));
    ayuda->setWordWrap(true);
    msgFormulacion = new FlexGridReport(this);
    msgFormulacion->setObjectName(QStringLiteral("msgFormulacion"));
    cmdGrabar = new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Grabar"), this);
    cmdGrabar->setObjectName(QStringLiteral("cmdGrabar"));
    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdGrabar);
    botones->addWidget(cmdCerrar);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(ayuda);
    capa->addWidget(msgFormulacion, 1);
    capa->addLayout(botones);
    resize(760, 560);

    // Whichever cell is chosen, the editor opens on the quantity, the one column the user fills
    // in.
    connect(msgFormulacion, &FlexGridReport::SelectRow, this,
            [this] { msgFormulacion->UbicarTextBox(QStringLiteral("Cantidad")); });
    connect(msgFormulacion, &FlexGridReport::TextPivoteKeyPress, this,
            [](int& tecla) { Utilidades::ValidarTeclaNumerica(tecla, false); });
    connect(cmdGrabar, &BtnGeneral::Click, this, &dlgModificarFormulacion::grabar);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QDialog::reject);
}

bool dlgModificarFormulacion::cargar()
{
    // Set before the read, so a load counts as done even if it fails. An opener that calls cargar
    // itself is not followed by a second load in showEvent, and must heed a false result.
    m_cargado = true;
    QList<AjusteFormulacion::Material> materiales;
    try {
        materiales = AjusteFormulacion::materiales(CodigoProducto);
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeSimple(e.text(), NombreEstablecimiento, IconoMensaje::Critico, BotonesMensaje::Aceptar);
        return false;
    }
    if (materiales.isEmpty()) {
        ModuleMsg::MensajeSimple(QStringLiteral("El producto no registra modificaciones para la formulacion"),
                                 QString(), IconoMensaje::Exclamacion, BotonesMensaje::Aceptar);
        return false;
    }
    // Emptying the grid first makes the titles row 0 and the materials start at row 1, which is
    // where grabar begins to read.
    msgFormulacion->setRows(0);
    msgFormulacion->setCols(5);
    msgFormulacion->AddItem(QStringLiteral("Codigo\tReferencia\tNombre\tCantidad\tCosto"));
    for (const AjusteFormulacion::Material& m : materiales)
        msgFormulacion->AddItem(QStringList{m.codigo, m.referencia, m.nombre, QStringLiteral("0"),
                                            NumeroTexto::escribirSimple(m.costo)}
                                    .join(QLatin1Char('\t')));
    msgFormulacion->FormatoTabla();
    // The code column gets width 0: the user does not see it, but grabar needs it to tell which
    // material each quantity belongs to.
    const int anchos[] = {0, 1200, 3500, 1500, 1500};
    for (int c = 0; c < 5; ++c)
        msgFormulacion->setColWidth(c, anchos[c]);
    return true;
}

void dlgModificarFormulacion::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Showing the dialog again keeps the quantities already typed, because the load runs once.
    if (m_cargado)
        return;
    // The message of a product without lines shows over the dialog, which then closes.
    QTimer::singleShot(0, this, [this] {
        if (!cargar())
            reject();
    });
}

void dlgModificarFormulacion::grabar()
{
    // Any answer other than yes returns with nothing saved and the grid untouched.
    if (ModuleMsg::MensajeSimple(QStringLiteral("Esta seguro que desea hacer el registro"), NombreEstablecimiento,
                                 IconoMensaje::Pregunta, BotonesMensaje::SiNo) != RespuestaMensaje::Si)
        return;
    // Every material goes into the list, including those left at the initial "0". The quantities
    // travel as the text of the cells; no conversion is made here.
    QList<AjusteFormulacion::Cantidad> cantidades;
    // The full copy: rows a filter hides count too.
    for (int f = 1; f < msgFormulacion->RowsAux(); ++f)
        cantidades << AjusteFormulacion::Cantidad{msgFormulacion->ValorAuxiliar(f, QStringLiteral("Codigo")),
                                                  msgFormulacion->ValorAuxiliar(f, QStringLiteral("Cantidad"))};
    // An empty result means success. Otherwise the text is shown and the dialog stays open with
    // its quantities, so the user can correct them and press the button again.
    const QString error = AjusteFormulacion::guardar(idcomanda, CodigoProducto, cantidades);
    if (!error.isEmpty()) {
        ModuleMsg::MensajeSimple(error, NombreEstablecimiento, IconoMensaje::Critico, BotonesMensaje::Aceptar);
        return;
    }
    ModuleMsg::MensajeSimple(QStringLiteral("Datos almacenados correctamente"), NombreEstablecimiento,
                             IconoMensaje::Informacion, BotonesMensaje::Aceptar);
    accept();
}
