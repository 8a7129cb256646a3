/*
 * Shows service times in two tabs, one for today and one for a range of past dates. Today's grid
 * is filled from the orders as the dialog is built, while the history grid stays unfilled until
 * the user presses the query button. Both go through the same helper, which runs a query, loads
 * its records into the given grid and turns a database error into a warning.
 */
#include "screens/statistics/frmTiemposServicio.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "history/Dao_ConGen.h"
#include "orders/DAO_Comandas.h"
#include "settings/VariablesGlobales.h"
#include "ui/grid/CargaReporte.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/EtiquetaCampo.h"
#include "ui/touch/SelectorFecha.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace
{

// Both tabs take their grid from here, so that they share the same filter and row height settings.
FlexGridReport* rejilla(QWidget* padre, const QString& nombre)
{
    auto* g = new FlexGridReport(padre);
    g->setObjectName(nombre);
    g->setFiltro(false);
    g->setRowHeightMin(450);
    return g;
}

// A failing query is told to the user; the grid keeps what it showed.
template <typename F> void cargar(FlexGridReport& grid, F consulta)
{
    // The query comes as a callable so that it runs inside this try; had the caller passed a
    // finished Recordset, a failure of the query would be thrown before the handler was in place.
    // Loading the grid is covered as well. Errors of other types pass through to the caller.
    try {
        Recordset rs = consulta();
        cargarReporte(grid, rs);
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), QStringLiteral("Tiempos de Servicio"));
    }
}

} // namespace

frmTiemposServicio::frmTiemposServicio(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTiemposServicio"));
    setWindowTitle(QStringLiteral("Tiempos de Servicio"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    EstiloTactil::iconoPrincipal(this);
    // The QDialog selector limits the white background to the dialog itself; a rule without a
    // selector would also reach the child widgets.
    setStyleSheet(QStringLiteral("QDialog { background: white; }"));

    auto* explicacion = new QLabel(
        QStringLiteral(
            "Muestra el tiempo en minutos maximo, minimo y promedio desde que se registro el pedido "
            "hasta que fue despachado de cocina"),
        this);
    explicacion->setObjectName(QStringLiteral("Label"));
    explicacion->setWordWrap(true);
    SSTab = new QTabWidget(this);
    SSTab->setObjectName(QStringLiteral("SSTab"));

    // The grid is a child of its page, not of the dialog, so it shows and hides with the tab.
    auto* tabHoy = new QWidget(SSTab);
    fgrServicioHoy = rejilla(tabHoy, QStringLiteral("fgrServicioHoy"));
    auto* enHoy = new QVBoxLayout(tabHoy);
    enHoy->addWidget(fgrServicioHoy);
    SSTab->addTab(tabHoy, QStringLiteral("Hoy"));

    auto* tabHistorico = new QWidget(SSTab);
    // The system date opens both ends of the range, so an untouched query covers that single day.
    const QDate hoy = Utilidades::LeerFecha(FechaSistema);
    dtpFechaInicial = crearSelectorFecha(tabHistorico, QStringLiteral("dtpFechaInicial"), hoy);
    dtpFechaFinal = crearSelectorFecha(tabHistorico, QStringLiteral("dtpFechaFinal"), hoy);
    cmdConsultar = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Consultar"), tabHistorico);
    cmdConsultar->setObjectName(QStringLiteral("cmdConsultar"));
    frgServicioHistorico = rejilla(tabHistorico, QStringLiteral("frgServicioHistorico"));
    auto* fechas = new QHBoxLayout;
    fechas->addWidget(etiquetaCampo(QStringLiteral("Fecha Inicial"), tabHistorico));
    fechas->addWidget(dtpFechaInicial);
    fechas->addSpacing(20);
    fechas->addWidget(etiquetaCampo(QStringLiteral("Fecha Final"), tabHistorico));
    fechas->addWidget(dtpFechaFinal);
    fechas->addSpacing(20);
    fechas->addWidget(cmdConsultar);
    // The stretch takes the spare width, keeping the dates and the button at the left.
    fechas->addStretch(1);
    auto* enHistorico = new QVBoxLayout(tabHistorico);
    enHistorico->addLayout(fechas);
    enHistorico->addWidget(frgServicioHistorico, 1);
    SSTab->addTab(tabHistorico, QStringLiteral("Historico"));

    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(explicacion);
    principal->addWidget(SSTab, 1);
    principal->addWidget(cmdCerrar, 0, Qt::AlignRight);
    resize(860, 620);

    connect(cmdConsultar, &BtnGeneral::Click, this, &frmTiemposServicio::cmdConsultar_Click);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QDialog::close);

    // Runs last because it needs the grid created above. If the query fails, the warning appears
    // before the dialog does, and the dialog still opens with that grid unfilled.
    CargarTiemposHoy();
}

void frmTiemposServicio::CargarTiemposHoy()
{
    // Changing tabs does not run this query again, so the times shown are those of the moment it
    // last ran.
    cargar(*fgrServicioHoy, [] { return DAO_Comandas().getTiemposServicioRs(); });
}

void frmTiemposServicio::cmdConsultar_Click()
{
    // Both dates are read at the press and turned into the text that the query takes.
    QString desde = Utilidades::FechaSql(dtpFechaInicial->date());
    QString hasta = Utilidades::FechaSql(dtpFechaFinal->date());
    // The lambda holds the two texts by reference, which is valid because cargar calls it before
    // returning and keeps no copy.
    cargar(*frgServicioHistorico, [&] { return Dao_ConGen().getTiemposServicioRs(desde, hasta); });
}
