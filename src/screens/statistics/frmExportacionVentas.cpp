/*
 * Shows sales or accounting rows in a grid from which the user can export them. Three buttons
 * share one path: each asks the model for its rows, and mostrar then copies the model's table into
 * the grid and its title into the export name. The two date boxes serve the range query and the
 * accounting one, while the query for today ignores them. The model holds the result between the
 * query and the display, so mostrar has to run after a query has finished.
 */
#include "screens/statistics/frmExportacionVentas.h"

#include "foundation/base/Errores.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/Fuentes.h"
#include "ui/grid/CargaReporte.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/SelectorFecha.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace
{

// Makes a bold caption aligned to the right, so that its text ends next to the date box in the
// following column.
QLabel* etiqueta(const QString& texto, QWidget* padre)
{
    auto* l = new QLabel(texto, padre);
    l->setFont(Fuentes::crear(QStringLiteral("Arial"), 9.75, true));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// Makes a button and gives it an object name; `tipo` is one of the BtnGeneral kinds, and `padre`
// owns the button.
BtnGeneral* boton(int tipo, const QString& caption, const char* nombre, QWidget* padre)
{
    auto* b = new BtnGeneral(tipo, caption, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    return b;
}

} // namespace

frmExportacionVentas::frmExportacionVentas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmExportacionVentas"));
    setWindowTitle(QStringLiteral("Relacion de ventas"));
    EstiloTactil::iconoPrincipal(this);
    EstiloTactil::fondo(this, Qt::white);

    // The last closed day is the one usually exported.
    const QDate ayer = Utilidades::LeerFecha(FechaSistema).addDays(-1);
    // Both ends start on the same day, so a press of "Consultar" with the dates untouched asks for
    // a range of one day. With a system date of 1 March 2024, both boxes show 29 February.
    dtpFechaInicial = crearSelectorFecha(this, QStringLiteral("dtpFechaInicial"), ayer);
    dtpFechaFinal = crearSelectorFecha(this, QStringLiteral("dtpFechaFinal"), ayer);
    cmdHoy = boton(BtnGeneral::Consulta, QStringLiteral("Consultar Hoy"), "cmdHoy", this);
    btnConsultaVentaEmpleados =
        boton(BtnGeneral::Consulta, QStringLiteral("Consultar"), "btnConsultaVentaEmpleados", this);
    cmdContabilidad = boton(BtnGeneral::Excel, QStringLiteral("Contabilidad"), "cmdContabilidad", this);
    cmdContabilidad->setToolTip(QStringLiteral("Comprobantes contables de las fechas"));
    fgrVentas = new FlexGridReport(this);
    fgrVentas->setObjectName(QStringLiteral("fgrVentas"));
    fgrVentas->setFiltro(true);

    auto* barra = new QGridLayout;
    barra->addWidget(etiqueta(QStringLiteral("Fecha Inicial"), this), 0, 0);
    barra->addWidget(dtpFechaInicial, 0, 1);
    barra->addWidget(etiqueta(QStringLiteral("Fecha Final"), this), 1, 0);
    barra->addWidget(dtpFechaFinal, 1, 1);
    // The dates take two rows of the bar; each button starts at row 0 and spans both of them.
    barra->addWidget(cmdHoy, 0, 2, 2, 1);
    barra->addWidget(btnConsultaVentaEmpleados, 0, 3, 2, 1);
    barra->addWidget(cmdContabilidad, 0, 4, 2, 1);
    barra->addWidget(BtnGeneral::cierre(this), 0, 5, 2, 1);
    // Spare width goes to the last column, which keeps the dates and the query buttons together at
    // the left.
    barra->setColumnStretch(5, 1);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(barra);
    principal->addWidget(fgrVentas, 1);

    connect(cmdHoy, &BtnGeneral::Click, this, &frmExportacionVentas::cmdHoy_Click);
    connect(btnConsultaVentaEmpleados, &BtnGeneral::Click, this,
            &frmExportacionVentas::btnConsultaVentaEmpleados_Click);
    connect(cmdContabilidad, &BtnGeneral::Click, this, &frmExportacionVentas::cmdContabilidad_Click);
    // The window is not visible yet, so the state takes effect when it is shown.
    setWindowState(Qt::WindowMaximized);
}

void frmExportacionVentas::cmdHoy_Click()
{
    // The model picks the day by itself; the date boxes are neither read nor changed.
    m_modelo.consultarHoy();
    mostrar();
}

void frmExportacionVentas::btnConsultaVentaEmpleados_Click()
{
    m_modelo.consultar(dtpFechaInicial->date(), dtpFechaFinal->date());
    mostrar();
}

void frmExportacionVentas::cmdContabilidad_Click()
{
    // The model reports its own refusals through DatabaseError too, with code 0; other codes go to
    // the general error display together with the name of this method.
    try {
        m_modelo.consultarContabilidad(dtpFechaInicial->date(), dtpFechaFinal->date());
    } catch (const DatabaseError& e) {
        // A document that cannot balance is told as it is, in the user's words.
        if (e.code() == 0)
            ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
        else
            Errores::mostrar(e.code(), e.text(), QStringLiteral("cmdContabilidad_Click"),
                             QStringLiteral("Formulario"), objectName());
        // Leaves before mostrar, so the grid and its export name both stay as the last display
        // left them.
        return;
    }
    mostrar();
}

// The grid first, then the title, so that an export always carries the title of what it shows.
void frmExportacionVentas::mostrar()
{
    // cargarReporte fills the grid from the model's table, whichever of the three queries produced
    // it.
    cargarReporte(*fgrVentas, m_modelo.tabla());
    fgrVentas->NombreArchivo = m_modelo.titulo();
}
