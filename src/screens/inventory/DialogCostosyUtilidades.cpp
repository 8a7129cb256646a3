/*
 * Shows costs and profits for a date range in two tabbed grids, one for estimated and one for
 * calculated costs. The constructor builds the widgets, proposes a range and wires the signals,
 * but runs no query, so both grids stay empty until Consultar is called. Consultar reads the two
 * pickers once and hands the same dates to both queries, so the tabs always describe the same
 * range. Widgets belong to their Qt parents, which delete them.
 */
#include "screens/inventory/DialogCostosyUtilidades.h"

#include "foundation/base/Errores.h"
#include "foundation/db/DatabaseError.h"
#include "inventory/panel/CostosUtilidades.h"
#include "settings/VariablesGlobales.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/SelectorFecha.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

namespace
{

// The font is taken as a copy, made bold and set back, because changing the copy alone would not
// alter the label.
QLabel* etiqueta(const char* nombre, const QString& texto, QWidget* padre)
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

FlexGridReport* tabla(const char* nombre, QWidget* padre)
{
    auto* g = new FlexGridReport(padre);
    g->setObjectName(QString::fromLatin1(nombre));
    g->setFiltro(true);
    return g;
}

} // namespace

DialogCostosyUtilidades::DialogCostosyUtilidades(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DialogCostosyUtilidades"));
    setWindowTitle(QStringLiteral("Costos y Utilidades"));

    // The range starts from the system day, or from the computer's date while that day is not set,
    // so rangoInicial does not receive an unset system day.
    const auto rango =
        CostosUtilidades::rangoInicial(FechaSistemaDia.isValid() ? FechaSistemaDia : QDate::currentDate());
    dtpFechaInicialEstimado =
        crearSelectorFecha(this, QStringLiteral("dtpFechaInicialEstimado"), rango.first);
    dtpFechaFinalEstimado = crearSelectorFecha(this, QStringLiteral("dtpFechaFinalEstimado"), rango.second);
    btnConsultar = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Consultar"), this);
    btnConsultar->setObjectName(QStringLiteral("btnConsultar"));
    sstSeleccion = new QTabWidget(this);
    sstSeleccion->setObjectName(QStringLiteral("sstSeleccion"));
    fgrTablaCostoEstimado = tabla("fgrTablaCostoEstimado", sstSeleccion);
    fgrTablaCostoCalculado = tabla("fgrTablaCostoCalculado", sstSeleccion);
    sstSeleccion->addTab(fgrTablaCostoEstimado, QStringLiteral("Costo Estimado"));
    sstSeleccion->addTab(fgrTablaCostoCalculado, QStringLiteral("Costo Calculado"));
    Label2 = new QLabel(
        QStringLiteral("Los datos que se muestran en la trabla son valores brutos de cada cada concepto"),
        this);
    Label2->setObjectName(QStringLiteral("Label2"));
    ButtonSalir = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    ButtonSalir->setObjectName(QStringLiteral("ButtonSalir"));

    auto* fechas = new QGridLayout;
    fechas->addWidget(etiqueta("lblCaption_0", QStringLiteral("Fecha Inicial"), this), 0, 0);
    fechas->addWidget(dtpFechaInicialEstimado, 1, 0);
    fechas->addWidget(etiqueta("lblCaption_1", QStringLiteral("Fecha Final"), this), 0, 1);
    fechas->addWidget(dtpFechaFinalEstimado, 1, 1);
    auto* arriba = new QHBoxLayout;
    arriba->addLayout(fechas);
    arriba->addWidget(btnConsultar);
    arriba->addStretch();
    auto* pie = new QHBoxLayout;
    pie->addWidget(Label2, 1);
    pie->addWidget(ButtonSalir);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(arriba);
    capa->addWidget(sstSeleccion, 1);
    capa->addLayout(pie);

    connect(btnConsultar, &BtnGeneral::Click, this, &DialogCostosyUtilidades::Consultar);
    connect(ButtonSalir, &BtnGeneral::Click, this, &QWidget::close);
    // The grid passes the export name by reference and the lambda overwrites it. The dates are
    // read when the export happens, in the format the pickers display.
    connect(fgrTablaCostoEstimado, &FlexGridReport::AntesExportar, this, [this](QString& nombre) {
        nombre = QStringLiteral("Costo estimado de ") + dtpFechaInicialEstimado->text() +
                 QStringLiteral(" a ") + dtpFechaFinalEstimado->text();
    });
}

void DialogCostosyUtilidades::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // On its own the screen takes nine tenths of the screen, centred; inside the main window its
    // frame sizes it.
    if (!isWindow())
        return;
    // Without any screen the size and position stay as they are.
    if (const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect area = pantalla->availableGeometry();
        // The resize must come before the move, which uses the new width and height. An available
        // area of 1920 x 1000 at the origin gives 1728 x 900, placed at (95, 49).
        resize(static_cast<int>(area.width() * 0.9), static_cast<int>(area.height() * 0.9));
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

void DialogCostosyUtilidades::Consultar()
{
    const QDate desde = dtpFechaInicialEstimado->date();
    const QDate hasta = dtpFechaFinalEstimado->date();
    // Pairs each grid with the function that reads its data, so one loop serves both. A further
    // table needs a function with this same signature.
    const QList<QPair<FlexGridReport*, Recordset (*)(const QDate&, const QDate&)>> tablas = {
        {fgrTablaCostoEstimado, &CostosUtilidades::costoEstimado},
        {fgrTablaCostoCalculado, &CostosUtilidades::costoCalculado}};
    // Both grids are emptied before the first query, so old rows do not stand beside those of the
    // new range.
    for (const auto& t : tablas)
        t.first->Limpiar();
    for (const auto& [grid, leer] : tablas) {
        try {
            Recordset rs = leer(desde, hasta);
            grid->CargarTabla(rs);
        } catch (const DatabaseError& e) {
            Errores::mostrar(e.code(), e.text(), QStringLiteral("Consultar"), QStringLiteral("Formulario"),
                             QStringLiteral("DialogCostosyUtilidades"));
            // The first grid may already be filled when the second query fails. Both are emptied
            // so that one tab is not left with data while the other has none.
            for (const auto& t : tablas)
                t.first->Limpiar();
            return;
        }
    }
}
