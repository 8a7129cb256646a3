/*
 * Shows stylist performance in two tabs, today's services and closed days, and the supplies behind
 * a selected service. Both reports take the same path: a recordset is turned into typed rows by
 * RendimientoEstilista and escribir puts them in a grid. The constructor runs today's report at
 * once, while the history waits for its button. Selecting a row of today's report leads to
 * mostrarInsumos, which reads the service's id from a zero-width column. Database errors are
 * caught in each query method and shown as a warning.
 */
#include "screens/users/dlgRendimientoEstilista.h"

#include "catalogue/DAO_Productos.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "orders/DAO_Acompanamientos.h"
#include "settings/VariablesGlobales.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/grid/modTabla.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/ControlPanelXP.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/SelectorFecha.h"
#include "users/DAO_Comisiones.h"
#include "users/Dao_Pw.h"
#include "users/RendimientoEstilistaModelo.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace
{

// Both grids take this name for their exported file, because escribir sets it on whichever grid it
// fills.
const QString kExportacion = QStringLiteral("Rendimiento estilista");
const QColor kGrisSubtotal(224, 224, 224);

// Writes the report's rows under its titles: names bold at size 12, subtotals light grey.
void escribir(FlexGridReport& grid, const QStringList& titulos,
              const QList<RendimientoEstilista::Fila>& filas, int columnaNombre)
{
    using Tipo = RendimientoEstilista::Fila::Tipo;
    grid.Limpiar();
    grid.NombreArchivo = kExportacion;
    grid.setCols(titulos.size());
    // Leaves just the title row; AddItem then appends the report rows below it.
    grid.setRows(1);
    for (int c = 0; c < titulos.size(); ++c)
        grid.setTextMatrix(0, c, titulos[c]);
    for (const RendimientoEstilista::Fila& f : filas) {
        // The tab separates the cells for AddItem, so a cell's own text must not contain one.
        grid.AddItem(f.celdas.join(QLatin1Char('\t')));
        // Painted as soon as the row is added, since the call passes -1 instead of a row index.
        if (f.tipo == Tipo::Subtotal)
            grid.PintarFila(-1, kGrisSubtotal);
    }
    grid.FormatoTabla();
    // Grid column 0 numbers the rows: host column c is grid column c + 1.
    FlexGrid& visible = *grid.TablaConsulta();
    // Second pass for the stylist names, on the inner grid once FormatoTabla has run. Row 0 holds
    // the titles, so filas[0] is grid row 1; with columnaNombre 1, as in today's report, the name
    // is in grid column 2.
    for (int i = 0; i < filas.size(); ++i) {
        if (filas[i].tipo != Tipo::Nombre)
            continue;
        visible.setFuenteCelda(i + 1, columnaNombre + 1, visible.font().family(), 12);
        visible.setNegritaCelda(i + 1, columnaNombre + 1, true);
    }
    // Looked up by title because the name column is at position 1 in today's report and at 0 in
    // the history.
    grid.setColWidth(QStringLiteral("Nombre"), 3800);
}

} // namespace

dlgRendimientoEstilista::dlgRendimientoEstilista(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgRendimientoEstilista"));
    setWindowTitle(QStringLiteral("Rendimiento Estilista"));
    // Clears only the maximise button and keeps the remaining window flags.
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    EstiloTactil::iconoPrincipal(this);

    SSTab = new QTabWidget(this);
    SSTab->setObjectName(QStringLiteral("SSTab"));

    // Today.
    auto* hoy = new QWidget(SSTab);
    auto* leyenda = new QLabel(
        QStringLiteral(
            "Muestra la relacion de las ventas por cada estilista restando los implementos utilizados "
            "para el trabajo"),
        hoy);
    leyenda->setWordWrap(true);
    fgrRendimiento = new FlexGridReport(hoy);
    fgrRendimiento->setObjectName(QStringLiteral("fgrRendimiento"));
    fgrRendimiento->setFiltro(false);
    fgrRendimiento->setRowHeightMin(450);
    pcxDetalleCuenta = new ControlPanelXP(hoy);
    pcxDetalleCuenta->setObjectName(QStringLiteral("pcxDetalleCuenta"));
    pcxDetalleCuenta->setCaption(QStringLiteral("DETALLE CUENTA"));
    pcxDetalleCuenta->setCanExpand(false);
    // Below the report, so that a shown panel never hides or squeezes its columns.
    pcxDetalleCuenta->setSizeHeight(3600);
    pcxDetalleCuenta->setFixedHeight(240);
    msgDetalleCostos = new FlexGrid(pcxDetalleCuenta);
    msgDetalleCostos->setObjectName(QStringLiteral("msgDetalleCostos"));
    msgDetalleCostos->setFixedWidth(280);
    cmdCerrarPanel = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar"), pcxDetalleCuenta);
    cmdCerrarPanel->setObjectName(QStringLiteral("cmdCerrarPanel"));
    auto* enPanel = new QHBoxLayout(pcxDetalleCuenta);
    // The top margin adds the height of the panel's own heading, so the grid and the button do not
    // cover the caption.
    enPanel->setContentsMargins(6, ControlPanelXP::kAltoEncabezado + 6, 6, 6);
    enPanel->addWidget(msgDetalleCostos);
    enPanel->addStretch(1);
    enPanel->addWidget(cmdCerrarPanel, 0, Qt::AlignBottom);
    // Stays hidden until mostrarInsumos finds supplies for the selected row.
    pcxDetalleCuenta->hide();
    auto* pestanaHoy = new QVBoxLayout(hoy);
    pestanaHoy->addWidget(leyenda);
    pestanaHoy->addWidget(fgrRendimiento, 1);
    pestanaHoy->addWidget(pcxDetalleCuenta);
    SSTab->addTab(hoy, QStringLiteral("Consulta Hoy"));

    // Closed days.
    auto* historica = new QWidget(SSTab);
    // Both dates start at the system date, so a query without touching them covers that single
    // day.
    dtpFechaInicial =
        crearSelectorFecha(historica, QStringLiteral("dtpFechaInicial"), Utilidades::LeerFecha(FechaSistema));
    dtpFechaInicial->setMinimumWidth(170);
    dtpFechaFinal =
        crearSelectorFecha(historica, QStringLiteral("dtpFechaFinal"), Utilidades::LeerFecha(FechaSistema));
    dtpFechaFinal->setMinimumWidth(170);
    cmdConsultar = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Consultar"), historica);
    cmdConsultar->setObjectName(QStringLiteral("cmdConsultar"));
    fgrHistorico = new FlexGridReport(historica);
    fgrHistorico->setObjectName(QStringLiteral("fgrHistorico"));
    fgrHistorico->setFiltro(false);
    fgrHistorico->setRowHeightMin(450);
    auto* fechas = new QHBoxLayout;
    fechas->addWidget(new QLabel(QStringLiteral("Fecha Inicial"), historica));
    fechas->addWidget(dtpFechaInicial);
    fechas->addSpacing(20);
    fechas->addWidget(new QLabel(QStringLiteral("Fecha Final"), historica));
    fechas->addWidget(dtpFechaFinal);
    fechas->addStretch(1);
    fechas->addWidget(cmdConsultar);
    auto* pestanaHistorica = new QVBoxLayout(historica);
    pestanaHistorica->addLayout(fechas);
    pestanaHistorica->addWidget(fgrHistorico, 1);
    SSTab->addTab(historica, QStringLiteral("Consulta historica"));

    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(SSTab, 1);
    principal->addWidget(cmdCerrar, 0, Qt::AlignRight);
    resize(1000, 700);

    // The row number comes from FilaEdicion when the signal arrives; mostrarInsumos copes with
    // values that are not a service row.
    connect(fgrRendimiento, &FlexGridReport::SelectRow, this,
            [this] { mostrarInsumos(fgrRendimiento->FilaEdicion()); });
    // Closing only hides the panel; its contents are rebuilt by the next selection.
    connect(cmdCerrarPanel, &BtnGeneral::Click, pcxDetalleCuenta, &QWidget::hide);
    connect(cmdConsultar, &BtnGeneral::Click, this, &dlgRendimientoEstilista::cmdConsultar_Click);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QDialog::close);

    // Must come last: it writes to the report grid, which has to exist and be configured. A
    // failing query shows its warning while the dialog is still being constructed.
    consultaHoy();
}

void dlgRendimientoEstilista::consultaHoy()
{
    // Declared outside the try block so that the rows outlive the recordset, which is needed only
    // while the report is built.
    QList<RendimientoEstilista::Fila> filas;
    try {
        Recordset rs = Dao_Pw().getValorTurnosRs();
        filas = RendimientoEstilista::informeHoy(rs);
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), QStringLiteral("Rendimiento Estilista"));
        return;
    }
    // A day without services empties the grid, so figures of an earlier call do not linger; the
    // history query keeps its old rows in the same case.
    if (filas.isEmpty()) {
        fgrRendimiento->Limpiar();
        return;
    }
    escribir(*fgrRendimiento, RendimientoEstilista::titulosHoy(), filas, 1);
    fgrRendimiento->setColWidth(QStringLiteral("Cnt"), 750);
    // Width 0 hides the id but keeps it in the grid, where mostrarInsumos reads it by this title.
    // Removing the column or renaming it would break the supplies panel.
    fgrRendimiento->setColWidth(QStringLiteral("ID"), 0);
}

void dlgRendimientoEstilista::cmdConsultar_Click()
{
    QList<RendimientoEstilista::Fila> filas;
    try {
        // The pickers' dates go through FechaSql to become the text the query takes, initial date
        // first.
        Recordset rs = DAO_Comisiones().getComisionesHistoricasRs(
            Utilidades::FechaSql(dtpFechaInicial->date()), Utilidades::FechaSql(dtpFechaFinal->date()));
        filas = RendimientoEstilista::informeHistorico(rs);
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), QStringLiteral("Rendimiento Estilista"));
        return;
    }
    if (filas.isEmpty())
        return;
    // Name column 0 here, against 1 for today's report, where another column comes before it.
    escribir(*fgrHistorico, RendimientoEstilista::titulosHistorico(), filas, 0);
}

void dlgRendimientoEstilista::mostrarInsumos(int fila)
{
    // Cutting back to the title row first discards the supplies of the previous selection,
    // whichever way this call ends.
    msgDetalleCostos->setRows(1);
    msgDetalleCostos->setCols(3);
    const QStringList titulos{QStringLiteral("Nombre"), QStringLiteral("Cantidad"), QStringLiteral("Valor")};
    for (int c = 0; c < titulos.size(); ++c)
        msgDetalleCostos->setTextMatrix(0, c, titulos[c]);
    bool ok = false;
    // A row of 0 or less skips the conversion and leaves ok false. An empty or non-numeric id does
    // the same, so such rows run no query and simply hide the panel.
    const qint64 id = fila > 0 ? fgrRendimiento->TextMatrix(fila, QStringLiteral("ID")).toLongLong(&ok) : 0;
    QList<RendimientoEstilista::Insumo> insumos;
    RegistroProducto servicio;
    if (ok) {
        try {
            const QList<RegistroAcompanamiento> acompanamientos =
                DAO_Acompanamientos().getAcompanamientosLinea(id);
            // The first record decides: if its supply is empty, the service counts as having none.
            // That record also gives the product code used to fetch the service's name and price.
            if (!acompanamientos.isEmpty() && !acompanamientos.first().insumo.isEmpty()) {
                servicio = DAO_Productos().getProducto(acompanamientos.first().CodigoProducto);
                for (const RegistroAcompanamiento& a : acompanamientos)
                    insumos << RendimientoEstilista::Insumo{a.insumo, a.cantidad, a.Costo};
            }
        } catch (const DatabaseError& e) {
            ModuleMsg::MensajeAdvertencia(e.text(), QStringLiteral("Rendimiento Estilista"));
            // An error ends like a service without supplies: the list is empty and the panel is
            // hidden below.
            insumos.clear();
        }
    }
    if (insumos.isEmpty()) {
        pcxDetalleCuenta->hide();
        return;
    }
    // The model computes the detail rows from the service's name, its unit price and the supplies;
    // here they are only appended as tab-separated text.
    for (const QStringList& f :
         RendimientoEstilista::detalleCostos(servicio.NombreProducto, servicio.PrecioUnidad, insumos))
        msgDetalleCostos->AddItem(f.join(QLatin1Char('\t')));
    modTabla::FormatoGrid(*msgDetalleCostos, 8);
    // Set after FormatoGrid, so this width is the one that remains for the name column.
    msgDetalleCostos->setColWidth(0, 1800);
    pcxDetalleCuenta->show();
}
