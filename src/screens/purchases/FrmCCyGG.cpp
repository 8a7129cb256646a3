/*
 * Shows the purchases and expenses of a day or a month in a coloured grid, and lets the person
 * unfold an invoice, delete an entry or print the list. The rows come from m_modelo, which also
 * remembers the date shown; that date decides the month asked for and the reload after a deletion.
 * Day and month rows both reach the grid through escribir, which rebuilds it from nothing.
 * Unfolding, deleting and printing read the grid's own cells, so they act on what it holds at that
 * moment.
 */
#include "screens/purchases/FrmCCyGG.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/Reloj.h"
#include "foundation/base/Utilidades.h"
#include "parties/cuentas/ImpresionCxPg.h"
#include "printing/ErrorImpresion.h"
#include "printing/ObjetoImpresora.h"
#include "printing/imprimir.h"
#include "purchases/FrmCCyGGModelo.h"
#include "settings/VariablesGlobales.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/Almanaque.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>

namespace
{

const QColor kVerde(0, 255, 0);
// The room around and between the parts of the window, and the width of the colour legend.
constexpr int kBorde = 8;
constexpr int kAnchoLeyenda = 200;

QLabel* etiqueta(QWidget* padre, const QString& texto, const QRect& donde, const QFont& fuente)
{
    auto* l = new QLabel(texto, padre);
    l->setFont(fuente);
    l->setGeometry(donde);
    return l;
}

// Uses the date already parsed when it is valid, and otherwise parses the text of FechaSistema.
QDate fechaNegocio()
{
    return FechaSistemaDia.isValid() ? FechaSistemaDia : Utilidades::LeerFecha(FechaSistema);
}

} // namespace

FrmCCyGG::FrmCCyGG(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmCCyGG"));
    setWindowTitle(QStringLiteral("Compras y Gastos"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    EstiloTactil::iconoPrincipal(this);
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, Qt::white);
    setPalette(fondo);
    setFixedSize(1000, 720);

    etiqueta(this, QStringLiteral("Consolidado de Compras y Gastos"), QRect(8, 6, 500, 24),
             QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    fgrComprasGastos = new FlexGridReport(this);
    fgrComprasGastos->setObjectName(QStringLiteral("fgrComprasGastos"));
    fgrComprasGastos->setFiltro(false);
    fgrComprasGastos->setRowHeightMin(360);
    // The calendar lies across the foot of the window, its header beside its days so that the grid
    // keeps most of the height; the legend on its left, the commands on its right.
    MonthView1 = new Almanaque(this);
    MonthView1->setObjectName(QStringLiteral("MonthView1"));
    MonthView1->setApaisado(true);
    const QSize calendario = MonthView1->sizeHint();
    // The foot takes the calendar's height and the grid gets the rest. For a calendar 300 high,
    // pie is 720 - 8 - 300 = 412 and the grid is 412 - 8 - 34 = 370 high, ending at 404, 8 pixels
    // above the foot.
    const int pie = height() - kBorde - calendario.height();
    fgrComprasGastos->setGeometry(kBorde, 34, width() - 2 * kBorde, pie - kBorde - 34);

    // The colour legend.
    auto* Frame5 = new QFrame(this);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    Frame5->setGeometry(kBorde, pie, kAnchoLeyenda, calendario.height());
    // These colours just explain the grid: the rows are painted with the colour each Fila brings,
    // so a change on one side has to be made on the other.
    const struct {
        QColor color;
        const char* texto;
    } leyenda[] = {{QColor(0, 255, 0), "Compras y Gastos"},
                   {QColor(0, 255, 255), "Descuento en Ventas"},
                   {QColor(255, 255, 0), "Pago a Proveedores"},
                   {QColor(255, 0, 255), "Traslado de Efectivo"},
                   {QColor(255, 0, 0), "Pago a Terceros"}};
    int y = 10;
    for (const auto& l : leyenda) {
        auto* cuadro = new QLabel(Frame5);
        cuadro->setGeometry(8, y, 32, 32);
        cuadro->setStyleSheet(
            QStringLiteral("background-color: %1; border: 1px solid black;").arg(l.color.name()));
        auto* texto = new QLabel(QString::fromUtf8(l.texto), Frame5);
        texto->setGeometry(52, y + 6, kAnchoLeyenda - 52, 22);
        y += 56;
    }

    const int izquierda = kBorde + kAnchoLeyenda + kBorde;
    MonthView1->setGeometry(izquierda, pie, calendario.width(), calendario.height());
    // Set before ChangeValue is connected, so placing the first date loads nothing; the call at
    // the end of the constructor does that.
    MonthView1->setValue(fechaNegocio());

    // The commands in a column on the right, under the date shown.
    const int mandos = izquierda + calendario.width() + kBorde;
    const int ancho = width() - kBorde - mandos;
    auto* Label0 = etiqueta(this, QStringLiteral("Fecha:"), QRect(mandos, pie, ancho, 24),
                            QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    LabelFecha = etiqueta(this, QString(), QRect(mandos, pie + 24, ancho, 24), QFont(QStringLiteral("Arial"), 9));
    LabelFecha->setObjectName(QStringLiteral("LabelFecha"));
    Label0->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    Command4 = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Hoy"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command1 = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Mes Actual"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    CommandImprimir = new BtnGeneral(5, QString(), this);
    CommandImprimir->setObjectName(QStringLiteral("CommandImprimir"));
    CommandCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    CommandCerrar->setObjectName(QStringLiteral("CommandCerrar"));
    // Four buttons and the three gaps between them share what the two date labels, 48 high
    // together, leave. For a calendar 300 high that is (300 - 48 - 24) / 4 = 57 each.
    const int altoMando = (calendario.height() - 48 - 3 * kBorde) / 4;
    int fila = pie + 48;
    for (BtnGeneral* b : {Command4, Command1, CommandImprimir, CommandCerrar}) {
        b->setGeometry(mandos, fila, ancho, altoMando);
        fila += altoMando + kBorde;
    }

    connect(Command4, &BtnGeneral::Click, this, [this] { CargarConsolidadoDia(QDate()); });
    connect(Command1, &BtnGeneral::Click, this, &FrmCCyGG::Command1_Click);
    connect(CommandImprimir, &BtnGeneral::Click, this, &FrmCCyGG::CommandImprimir_Click);
    connect(CommandCerrar, &BtnGeneral::Click, this, &QDialog::close);
    connect(MonthView1, &Almanaque::ChangeValue, this, [this](const QDate& d) { CargarConsolidadoDia(d); });
    connect(fgrComprasGastos, &FlexGridReport::SelectRow, this,
            [this] { filaElegida(fgrComprasGastos->FilaEdicion(), fgrComprasGastos->ColumnaEdicion() - 1); });
    connect(fgrComprasGastos, &FlexGridReport::DblClk, this,
            [this] { filaDobleClic(fgrComprasGastos->row()); });
    connect(fgrComprasGastos, &FlexGridReport::AntesExportar, this, [this](QString& nombre) {
        nombre = ConsolidadoEgresos::tituloExportacion();
        fgrComprasGastos->NombreArchivo = nombre;
    });

    CargarConsolidadoDia(QDate());
}

// Reloading replaces a month or another day that was on view. The event still goes on to QDialog
// for its own handling.
bool FrmCCyGG::event(QEvent* e)
{
    // Back from another window, the view shows the open day again.
    if (e->type() == QEvent::WindowActivate)
        CargarConsolidadoDia(QDate());
    return QDialog::event(e);
}

// Loads a day and writes it to the grid; an invalid date becomes an empty text, which stands for
// the open day. The model settles the date, so it is read back from fechaMostrada() after the load
// for the comparison and the label.
void FrmCCyGG::CargarConsolidadoDia(const QDate& fecha)
{
    const QString texto = fecha.isValid() ? Utilidades::FechaSql(fecha) : QString();
    QList<ConsolidadoEgresos::Fila> filas = m_modelo.CargarConsolidadoDia(texto);
    // The payment slip reads the open day's table: on a closed day the same key names another record.
    if (m_modelo.fechaMostrada() != FechaSistema) {
        // filaElegida prints when the touched cell reads "Imprimir", so emptying cell 10 leaves it
        // nothing to act on there. Each row must have at least eleven cells.
        for (ConsolidadoEgresos::Fila& f : filas)
            f.celdas[10].clear();
    }
    LabelFecha->setText(
        Utilidades::LeerFecha(m_modelo.fechaMostrada()).toString(QStringLiteral("dd/MM/yyyy")));
    escribir(filas, ConsolidadoEgresos::columnasDia());
}

// The month is that of the date the model shows: with 15/03 on view it asks for 3.
void FrmCCyGG::Command1_Click()
{
    const int mes = Utilidades::LeerFecha(m_modelo.fechaMostrada()).month();
    escribir(m_modelo.CargarConsolidadoMes(mes), ConsolidadoEgresos::columnasMes());
}

// Row 0 holds the titles, so filas[i] sits in grid row i + 1. Widths and hidden rows come after
// FormatoTabla, so that they have the last word on sizes. Drawing is off until the end, and a
// return added in between would leave it off.
void FrmCCyGG::escribir(const QList<ConsolidadoEgresos::Fila>& filas,
                        const QList<ConsolidadoEgresos::Columna>& columnas)
{
    FlexGridReport& g = *fgrComprasGastos;
    g.setRedraw(false);
    g.Limpiar();
    g.setCols(static_cast<int>(columnas.size()));
    g.setRows(1);
    for (int c = 0; c < columnas.size(); ++c)
        g.setTextMatrix(0, c, columnas[c].titulo);
    for (const ConsolidadoEgresos::Fila& f : filas) {
        // A tab separates the cells, so a cell's text must not contain one.
        g.AddItem(f.celdas.join(QLatin1Char('\t')));
        const int fila = g.rows() - 1;
        if (f.color.isValid()) {
            for (int c = 0; c <= 8; ++c)
                g.ColorearCelda(f.color, fila, c + 1);
        }
    }
    g.FormatoTabla();
    for (int c = 0; c < columnas.size(); ++c)
        g.setColWidth(c, columnas[c].ancho);
    for (int i = 0; i < filas.size(); ++i) {
        // Height 0 hides a row but keeps it in the grid, where filaElegida can unfold it and the
        // printout still reads it.
        if (filas[i].oculta)
            g.setRowHeight(i + 1, 0);
    }
    g.setRedraw(true);
}

QStringList FrmCCyGG::celdasFila(int fila) const
{
    QStringList celdas;
    for (int c = 0; c < fgrComprasGastos->Cols(); ++c)
        celdas << fgrComprasGastos->TextMatrix(fila, c);
    return celdas;
}

// Folds or unfolds the lines the model links to the touched row, and prints if the touched cell
// asks for it. With that row 30 high, a line of height 0 becomes 30, and the next touch takes it
// back to 0.
void FrmCCyGG::filaElegida(int fila, int columna)
{
    FlexGridReport& g = *fgrComprasGastos;
    if (fila <= 0 || fila >= g.rows())
        return;
    const QList<int> lineas = FrmCCyGGModelo::lineasDeFactura(
        fila, g.rows(), [&g](int f, const QString& titulo) { return g.TextMatrix(f, titulo); });
    const int alto = g.RowHeight(fila);
    for (int f : lineas) {
        g.setRowHeight(f, g.RowHeight(f) == alto ? 0 : alto);
        g.PintarFila(f, kVerde);
    }
    if (columna >= 0 && g.TextMatrix(fila, columna) == QLatin1String("Imprimir")) {
        if (ImpresionCxPg* impresion = ImpresionCxPg::destino())
            impresion->RegistroCompra(g.TextMatrix(fila, QStringLiteral("Control")).toInt(), QString());
    }
}

// The model decides from the row's cells what to do. Ignorado leaves the grid alone; another
// result reloads the date the model shows, rather than asking for the open day.
void FrmCCyGG::filaDobleClic(int fila)
{
    if (fila <= 0 || fila >= fgrComprasGastos->rows())
        return;
    if (FrmCCyGGModelo::eliminar(m_modelo, celdasFila(fila)) == FrmCCyGGModelo::Resultado::Ignorado)
        return;
    CargarConsolidadoDia(Utilidades::LeerFecha(m_modelo.fechaMostrada()));
}

// Prints the rows in the grid, folded ones included, since the loop does not look at heights. The
// printer is selected and the font set before the first line goes out.
void FrmCCyGG::CommandImprimir_Click()
{
    QList<QStringList> filas;
    for (int r = 1; r < fgrComprasGastos->rows(); ++r)
        filas << QStringList{fgrComprasGastos->TextMatrix(r, QStringLiteral("Cant")),
                             fgrComprasGastos->TextMatrix(r, QStringLiteral("Producto")),
                             fgrComprasGastos->TextMatrix(r, QStringLiteral("Valor"))};
    imprimir impresion;
    ObjetoImpresora& objeto = ObjetoImpresora::global();
    try {
        impresion.SeleccionarImpresora(impresion.BuscarImpresora(QStringLiteral("Factura")));
        // A fixed-pitch font, so that the values line up whatever the last printout left.
        objeto.setFuente(QStringLiteral("Courier 14 CPI"), 10, false);
        for (const QString& l : FrmCCyGGModelo::lineasRelacion(MonthView1->Value(), Reloj::ahora(), filas))
            objeto.linea(l);
        impresion.InfoBrivanta();
        objeto.finDocumento();
    } catch (const ErrorImpresion& e) {
        // The printer object is shared, so the lines already given to it are dropped before the
        // warning; otherwise the next printout could start with them.
        objeto.descartar();
        ModuleMsg::MensajeAdvertencia(e.texto());
    }
}
