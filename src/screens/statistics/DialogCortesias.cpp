/*
 * Lets the user pick two dates and lists the courtesies between them in a report grid. The
 * constructor builds the widgets and wires the signals, and ConsultarCortesias runs the query when
 * the button is clicked. Both the query and the export title read the date boxes at the moment
 * they run, so neither keeps a copy of the range.
 */
#include "screens/statistics/DialogCortesias.h"

#include "foundation/base/Utilidades.h"
#include "foundation/db/Recordset.h"
#include "orders/DAO_Correcciones.h"
#include "settings/VariablesGlobales.h"
#include "ui/grid/CargaReporte.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/EtiquetaCampo.h"
#include "ui/touch/SelectorFecha.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace
{

QString corta(const QDate& fecha)
{
    return fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

DialogCortesias::DialogCortesias(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogCortesias"));
    setWindowTitle(QStringLiteral("Reporte de Cortesias"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    EstiloTactil::iconoPrincipal(this);

    // Both boxes start on the same business day, so an untouched dialog asks for a single day and
    // gets the short form of the title.
    const QDate hoy = Utilidades::LeerFecha(FechaSistema);
    dtpFechaInicial = crearSelectorFecha(this, QStringLiteral("dtpFechaInicial"), hoy);
    dtpFechaFinal = crearSelectorFecha(this, QStringLiteral("dtpFechaFinal"), hoy);
    ButtonReporte = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Consultar"), this);
    ButtonReporte->setObjectName(QStringLiteral("ButtonReporte"));
    TablaVentas = new FlexGridReport(this);
    TablaVentas->setObjectName(QStringLiteral("TablaVentas"));
    TablaVentas->setFiltro(false);
    TablaVentas->setRowHeightMin(450);
    ButtonCerrar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar"), this);
    ButtonCerrar->setObjectName(QStringLiteral("ButtonCerrar"));

    auto* fechas = new QGridLayout;
    fechas->addWidget(etiquetaCampo(QStringLiteral("Fecha inicial"), this), 0, 0);
    fechas->addWidget(dtpFechaInicial, 0, 1);
    fechas->addWidget(etiquetaCampo(QStringLiteral("Fecha Final"), this), 1, 0);
    fechas->addWidget(dtpFechaFinal, 1, 1);
    fechas->addWidget(ButtonReporte, 0, 2, 2, 1);
    fechas->setColumnStretch(3, 1);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(fechas);
    principal->addWidget(TablaVentas, 1);
    principal->addWidget(ButtonCerrar, 0, Qt::AlignRight);
    resize(560, 640);

    connect(ButtonReporte, &BtnGeneral::Click, this, &DialogCortesias::ConsultarCortesias);
    // The name is worked out when the export starts, so it follows later changes to the dates. It
    // is set on the grid itself and the signal's argument is left alone.
    connect(TablaVentas, &FlexGridReport::AntesExportar, this,
            [this](QString&) { TablaVentas->NombreArchivo = tituloExportacion(); });
    connect(ButtonCerrar, &BtnGeneral::Click, this, &QDialog::close);
}

void DialogCortesias::ConsultarCortesias()
{
    Recordset rs = DAO_Correcciones().getCortesias(dtpFechaInicial->date(), dtpFechaFinal->date());
    cargarReporte(*TablaVentas, rs);
    // With fewer than two rows the widths stay as cargarReporte left them. The loop below
    // addresses columns 0 to 3, so it counts on a four-column report.
    if (TablaVentas->rows() < 2)
        return;
    const int anchos[] = {2600, 1200, 1200, 2200};
    for (int c = 0; c < 4; ++c)
        TablaVentas->setColWidth(c, anchos[c]);
}

QString DialogCortesias::tituloExportacion() const
{
    const QDate a = dtpFechaInicial->date();
    const QDate b = dtpFechaFinal->date();
    // From 05/03/2024 to the same day gives "Cortesias 05/03/2024"; from 01/03/2024 to 05/03/2024
    // gives "Cortesias de 01/03/2024 a 05/03/2024".
    if (a == b)
        return QStringLiteral("Cortesias ") + corta(a);
    return QStringLiteral("Cortesias de ") + corta(a) + QStringLiteral(" a ") + corta(b);
}
