/*
 * Shows the sales of a date range in a grid and prints them, with the two date pickers as its
 * input. Consultar queries the model for those dates and rebuilds the grid from the rows it gets.
 * Imprimir reads the pickers again and runs its own query, so printing needs no earlier Consultar
 * and takes nothing from the grid. The constructor wires the buttons and the grid's signals to
 * these paths, then sets a starting range without querying.
 */
#include "screens/cash_counts/FrmRVentas.h"

#include "cash_counts/InformeCierreDiario.h"
#include "cash_counts/ResumenVentasModelo.h"
#include "foundation/base/Errores.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/Reloj.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/SelectorFecha.h"

#include <QDateEdit>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace
{

QLabel* etiqueta(const char* nombre, const QString& texto, QWidget* padre)
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

FrmRVentas::FrmRVentas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmRVentas"));
    setWindowTitle(QStringLiteral("Resumen de Ventas"));
    // Inside another widget Qt paints this background only with auto fill on; without it the white
    // palette would not show.
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, Qt::white);
    setPalette(fondo);

    lblFechaBusqueda = etiqueta("Label1_0", QStringLiteral("Fecha Busqueda"), this);
    DTPickerFecha = crearSelectorFecha(this, QStringLiteral("DTPickerFecha"));
    lblFechaFinal = etiqueta("Label1_1", QStringLiteral("Fecha Final"), this);
    DTPicker1 = crearSelectorFecha(this, QStringLiteral("DTPicker1"));
    cmdCierre = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Consultar"), this);
    cmdCierre->setObjectName(QStringLiteral("cmdCierre"));
    fgrResumenCaja = new FlexGridReport(this);
    fgrResumenCaja->setObjectName(QStringLiteral("fgrResumenCaja"));
    fgrResumenCaja->setFiltro(false);
    ButtonImprimir = new BtnGeneral(BtnGeneral::Imprimir, QString(), this);
    ButtonImprimir->setObjectName(QStringLiteral("ButtonImprimir"));
    ButtonCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    ButtonCerrar->setObjectName(QStringLiteral("ButtonCerrar"));

    auto* fechas = new QGridLayout;
    fechas->addWidget(lblFechaBusqueda, 0, 0);
    fechas->addWidget(DTPickerFecha, 0, 1);
    fechas->addWidget(lblFechaFinal, 1, 0);
    fechas->addWidget(DTPicker1, 1, 1);
    auto* arriba = new QHBoxLayout;
    arriba->addLayout(fechas);
    arriba->addStretch();
    arriba->addWidget(cmdCierre);
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(ButtonImprimir);
    pie->addWidget(ButtonCerrar);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(arriba);
    capa->addWidget(fgrResumenCaja, 1);
    capa->addLayout(pie);
    // boundedTo takes the smaller value of each dimension separately: 1200 by 600 would become
    // 1000 by 600.
    resize(Twips::tamano(5835, 8175).boundedTo(QSize(1000, 740)));

    connect(cmdCierre, &BtnGeneral::Click, this, &FrmRVentas::Consultar);
    connect(ButtonImprimir, &BtnGeneral::Click, this, &FrmRVentas::Imprimir);
    connect(fgrResumenCaja, &FlexGridReport::ImprimirClick, this, &FrmRVentas::Imprimir);
    connect(ButtonCerrar, &BtnGeneral::Click, this, &QWidget::close);
    // A new first date makes the shown result stale; the last date alone does not.
    connect(DTPickerFecha, &QDateEdit::dateChanged, fgrResumenCaja, &FlexGridReport::Limpiar);
    // The grid passes its title by reference and the lambda overwrites it, which works only as a
    // direct call. The dates are those in the pickers when the export starts.
    connect(fgrResumenCaja, &FlexGridReport::AntesExportar, this, [this](QString& titulo) {
        titulo = ResumenVentasModelo::tituloExportacion(DTPickerFecha->date(), DTPicker1->date());
    });

    // If FechaSistema does not give a valid date, Reloj::hoy takes its place, because addDays on
    // an invalid QDate gives another invalid one.
    QDate negocio = Utilidades::LeerFecha(FechaSistema);
    if (!negocio.isValid())
        negocio = Reloj::hoy();
    // Both pickers start on the day before, a range of one day; from the first of a month this
    // goes back into the previous month.
    const QDate ayer = negocio.addDays(-1);
    setFechas(ayer, ayer);
}

// Only fills the pickers; showing the range still takes a call to Consultar. A first date that
// differs from the current one also empties the grid, through the dateChanged connection.
void FrmRVentas::setFechas(const QDate& primera, const QDate& ultima)
{
    DTPickerFecha->setDate(primera);
    DTPicker1->setDate(ultima);
}

void FrmRVentas::Consultar()
{
    QList<ResumenVentasModelo::Fila> filas;
    try {
        // The query comes before any change to the grid, so the early return on failure leaves the
        // grid as it was.
        filas = ResumenVentasModelo::consultar(DTPickerFecha->date(), DTPicker1->date());
    } catch (const DatabaseError& e) {
        Errores::mostrar(e.code(), e.text(), QStringLiteral("cmdCierre_Click"), QStringLiteral("Formulario"),
                         QStringLiteral("FrmRVentas"));
        return;
    }
    fgrResumenCaja->Limpiar();
    fgrResumenCaja->setCols(3);
    fgrResumenCaja->setRows(1);
    fgrResumenCaja->setTextMatrix(0, 0, QStringLiteral("Nombre producto"));
    fgrResumenCaja->setTextMatrix(0, 1, QStringLiteral("Cantidad"));
    fgrResumenCaja->setTextMatrix(0, 2, QStringLiteral("Valor"));
    for (const ResumenVentasModelo::Fila& f : filas) {
        fgrResumenCaja->AddItem(f.comoTexto());
        // rows() - 1 is the row AddItem has just appended below the titles: after the first item
        // rows() is 2, so row 1 is merged.
        if (f.tipo == ResumenVentasModelo::Fila::Separador)
            fgrResumenCaja->setMergeRow(fgrResumenCaja->rows() - 1, true);
    }
    fgrResumenCaja->setColWidth(0, 2800);
    fgrResumenCaja->setColWidth(1, 750);
    fgrResumenCaja->setColWidth(2, 1000);
    fgrResumenCaja->FormatoTabla();
    // Height zero takes the title row off the screen while its texts stay in the grid.
    fgrResumenCaja->setRowHeight(0, 0);
}

void FrmRVentas::Imprimir()
{
    // Before the range has a closed day the report would be a bare header: say so instead.
    bool vacio = false;
    try {
        // Only whether rows exist matters here; the rows are dropped, since the report receives
        // just the two dates as text.
        vacio = ResumenVentasModelo::consultar(DTPickerFecha->date(), DTPicker1->date()).isEmpty();
    } catch (const DatabaseError& e) {
        Errores::mostrar(e.code(), e.text(), QStringLiteral("ButtonImprimir_Click"), QStringLiteral("Formulario"),
                         QStringLiteral("FrmRVentas"));
        return;
    }
    if (vacio) {
        ModuleMsg::MensajeAdvertencia(ResumenVentasModelo::avisoSinDatos(DTPickerFecha->date(), DTPicker1->date()),
                                      NombreEstablecimiento);
        return;
    }
    InformeCierreDiario::imprimir(ResumenVentasModelo::textoFecha(DTPickerFecha->date()),
                                  ResumenVentasModelo::textoFecha(DTPicker1->date()));
}
