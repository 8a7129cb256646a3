/*
 * Lets the user choose two dates and lists the attendance rows between them in a filterable grid.
 * The constructor only builds the controls, and nothing is queried until the button is pressed.
 * The click handler then fetches the records, loads and formats the grid, and names the export
 * after the same range.
 */
#include "screens/users/frmAsistencia.h"

#include "foundation/base/Utilidades.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/Fuentes.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/SelectorFecha.h"
#include "users/DAO_Program.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace
{

// Bold text aligned to the right, so that each caption sits against the date picker that follows
// it in the row.
QLabel* etiqueta(QWidget* padre, const QString& texto)
{
    auto* l = new QLabel(texto, padre);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFont(Fuentes::crear(QStringLiteral("Arial"), 9.75, true));
    return l;
}

} // namespace

frmAsistencia::frmAsistencia(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmAsistencia"));
    setWindowTitle(QStringLiteral("Lista de asistencia"));
    EstiloTactil::iconoPrincipal(this);
    // Makes the widget paint its own background, without which the white set below would not show
    // when it is placed inside another widget.
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, Qt::white);
    setPalette(fondo);

    // Both pickers start on the day before the system date, so the first query covers one whole
    // day and its export takes the single-day name.
    const QDate ayer = Utilidades::LeerFecha(FechaSistema).addDays(-1);
    dtpFechaInicial = crearSelectorFecha(this, QStringLiteral("dtpFechaInicial"), ayer);
    dtpFechaInicial->setMinimumWidth(170);
    dtpFechaFinal = crearSelectorFecha(this, QStringLiteral("dtpFechaFinal"), ayer);
    dtpFechaFinal->setMinimumWidth(170);
    btnConsultaVentaEmpleados = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Consultar"), this);
    btnConsultaVentaEmpleados->setObjectName(QStringLiteral("btnConsultaVentaEmpleados"));
    fgrListaAsistencia = new FlexGridReport(this);
    fgrListaAsistencia->setObjectName(QStringLiteral("fgrListaAsistencia"));
    fgrListaAsistencia->setFiltro(true);
    fgrListaAsistencia->setRowHeightMin(450);

    auto* fechas = new QHBoxLayout;
    fechas->addWidget(etiqueta(this, QStringLiteral("Fecha Inicial")));
    fechas->addWidget(dtpFechaInicial);
    fechas->addSpacing(20);
    fechas->addWidget(etiqueta(this, QStringLiteral("Fecha Final")));
    fechas->addWidget(dtpFechaFinal);
    fechas->addStretch(1);
    fechas->addWidget(btnConsultaVentaEmpleados);
    fechas->addWidget(BtnGeneral::cierre(this));
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(fechas);
    principal->addWidget(fgrListaAsistencia, 1);
    resize(900, 640);

    connect(btnConsultaVentaEmpleados, &BtnGeneral::Click, this,
            &frmAsistencia::btnConsultaVentaEmpleados_Click);
}

QString frmAsistencia::nombreExportacion(const QDate& inicial, const QDate& final)
{
    const QString formato = QStringLiteral("dd-MM-yyyy");
    // Equal dates give the short name with one date; otherwise both appear, joined by "al".
    if (inicial == final)
        return QStringLiteral("Lista asistencia día ") + inicial.toString(formato);
    return QStringLiteral("Lista asistencia ") + inicial.toString(formato) + QStringLiteral(" al ") +
           final.toString(formato);
}

void frmAsistencia::btnConsultaVentaEmpleados_Click()
{
    const QDate inicial = dtpFechaInicial->date();
    const QDate final = dtpFechaFinal->date();
    // The query runs before the grid is cleared, so the previous list is still in place while the
    // records are fetched.
    Recordset rs = DAO_Program().getAllRs(Utilidades::FechaSql(inicial), Utilidades::FechaSql(final));
    fgrListaAsistencia->Limpiar();
    fgrListaAsistencia->CargarTabla(rs);
    // One row or fewer means that there are titles at most, and no attendance records.
    if (fgrListaAsistencia->rows() <= 1) {
        // No rows: the titles still say what the grid holds.
        fgrListaAsistencia->setCols(rs.FieldCount());
        for (int c = 0; c < rs.FieldCount(); ++c)
            fgrListaAsistencia->setTextMatrix(0, c, rs.FieldName(c));
    }
    fgrListaAsistencia->FormatoTabla();
    fgrListaAsistencia->setColWidth(0, 2000);
    fgrListaAsistencia->setColWidth(1, 4000);
    // Columns 2 to 4 share one width; these fixed widths come after FormatoTabla so that they are
    // the ones that remain.
    for (int c = 2; c <= 4; ++c)
        fgrListaAsistencia->setColWidth(c, 2000);
    // Built from the dates read at the start, not from the pickers again, so the file name matches
    // the range that was queried.
    fgrListaAsistencia->NombreArchivo = nombreExportacion(inicial, final);
}
