/*
 * Shows one statistics table at a time in a grid, with a bar chart for payment methods and
 * products and none for sales by hour and expenses. A view or month button leads to a loading
 * method that replaces the view with a waiting label, asks EstadisticasVentasModelo for the table
 * and hands it to mostrarTabla. The product views first pass through a panel of group checkboxes,
 * whose button starts the load. m_modelo.modo decides what a month button loads, and m_tabla keeps
 * the table that the chart is drawn from. A DatabaseError is reported and the view is shown again.
 */
#include "screens/statistics/FrmEVentas.h"

#include "foundation/base/Errores.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/Recordset.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/Fuentes.h"
#include "ui/drawing/Twips.h"
#include "ui/drawing/UtilidadesGrafico.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/MatrizBotones.h"
#include "ui/touch/TextValidador.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QValueAxis>
#include <QVBoxLayout>

namespace
{

const QString TituloMedios = QStringLiteral("Comportamiento Ventas Por Medio de Pago");
const QString TituloVentas = QStringLiteral("Ventas de Productos Mes a Mes");
const QString TituloCompras = QStringLiteral("Comportamiento Compras Mes a Mes");
const QString TituloHora = QStringLiteral("Ventas por Hora");
const QString TituloGastos = QStringLiteral("Gastos del Mes");
constexpr int AltoBotonTactil = 44;

int px(double twips)
{
    return Twips::aPixeles(twips);
}

BotonTactil* botonVista(QWidget* padre, const char* nombre, const char* texto)
{
    auto* b = new BotonTactil(padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setText(QString::fromUtf8(texto));
    b->setMinimumHeight(AltoBotonTactil);
    return b;
}

} // namespace

FrmEVentas::FrmEVentas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmEVentas"));
    // A temporary title; activar sets the final one once the first load is over.
    setWindowTitle(QStringLiteral(" ...Espere un Momento"));
    setFont(Fuentes::crear(QStringLiteral("Arial"), 8.25, true));
    EstiloTactil::fondo(this, Qt::white);
    // The widgets must exist before the lines below write the year into txtYear.
    construir();
    m_modelo.fechaTrabajo = FechaSistemaDia;
    txtYear->setText(QString::number(FechaSistemaDia.year()));
    // Set before the window is first shown, because activar goes through alElegirMes, which
    // chooses the load by this mode.
    m_modelo.modo = QStringLiteral("Medios");
    setWindowState(Qt::WindowMaximized);
}

void FrmEVentas::construir()
{
    lblTituloPrincipal = new QLabel(TituloMedios, this);
    lblTituloPrincipal->setObjectName(QStringLiteral("lblTituloPrincipal"));
    lblTituloPrincipal->setAlignment(Qt::AlignCenter);
    lblTituloPrincipal->setFont(Fuentes::crear(QStringLiteral("Arial"), 24, true));

    frmSeleccionMes = construirSeleccionMes();

    FlexDatos = new FlexGridReport(this);
    FlexDatos->setObjectName(QStringLiteral("FlexDatos"));
    FlexDatos->setFiltro(false);
    // The heading on screen doubles as the export name, so a view that calls ponerTitulo also
    // names its own workbook.
    connect(FlexDatos, &FlexGridReport::AntesExportar, this,
            [this](QString& nombre) { nombre = lblTituloPrincipal->text(); });

    Label1 = new QLabel(QStringLiteral("                    ...Espere"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(Fuentes::crear(QStringLiteral("Arial"), 13.5, true));
    Label1->setStyleSheet(QStringLiteral("color: #FF8080;"));
    Label1->hide();

    m_grafico = new QChart;
    // FormatoGrafico has to leave a QBarSeries as the chart's first series: GraficarColumna adds
    // its bars to that series and does not create one. The axes are looked up in the same way, but
    // a missing axis is skipped.
    Utilidades::FormatoGrafico(*m_grafico);
    // The view takes ownership of the chart, so m_grafico must not be deleted separately.
    Chart = new QChartView(m_grafico, this);
    Chart->setObjectName(QStringLiteral("Chart"));
    Chart->setRenderHint(QPainter::Antialiasing);
    Chart->hide();

    MBtnOpcionesGrafica = new MatrizBotones(this);
    MBtnOpcionesGrafica->setObjectName(QStringLiteral("MBtnOpcionesGrafica"));
    MBtnOpcionesGrafica->hide();
    connect(MBtnOpcionesGrafica, &MatrizBotones::Click, this, &FrmEVentas::alOpcionGrafico);

    FrameNu = construirComportamiento();
    FrameFiltro = construirFiltro();
    cmdCerrar = BtnGeneral::cierre(this);

    // The weekday options: no view reads the weekday, and they are never shown.
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->hide();
}

QWidget* FrmEVentas::construirSeleccionMes()
{
    auto* marco = new QWidget(this);
    marco->setObjectName(QStringLiteral("frmSeleccionMes"));
    auto* fila = new QHBoxLayout(marco);
    fila->setContentsMargins(4, 0, 4, 0);
    fila->setSpacing(4);
    m_grupoMeses = new QButtonGroup(this);
    for (int i = 0; i < 12; ++i) {
        auto* opcion = new QRadioButton(EstadisticasVentasModelo::NombreMes(i + 1), marco);
        opcion->setObjectName(QStringLiteral("OptMes(%1)").arg(i));
        opcion->setMinimumHeight(36);
        // The button's id is the month counted from zero, the same index as in OptMes. January is
        // 0, and alElegirMes adds one before it talks to the model.
        m_grupoMeses->addButton(opcion, i);
        fila->addWidget(opcion);
        OptMes << opcion;
    }
    // idClicked answers to the user's clicks and not to setChecked, so code that selects a month
    // must call alElegirMes itself, as activar does.
    connect(m_grupoMeses, &QButtonGroup::idClicked, this, &FrmEVentas::alElegirMes);
    auto* etiqueta = new QLabel(QStringLiteral("Año"), marco);
    etiqueta->setObjectName(QStringLiteral("Label5"));
    etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fila->addWidget(etiqueta);
    txtYear = new TextValidador(marco);
    txtYear->setObjectName(QStringLiteral("txtYear"));
    // Digits as typed: a year reads badly with a thousands dot.
    txtYear->setTipo(TextValidador::Numero);
    txtYear->declararClase(NumeroTexto::ClaseNumero::Clave);
    txtYear->setFixedSize(px(1335), 36);
    fila->addWidget(txtYear);
    fila->addStretch();
    return marco;
}

QGroupBox* FrmEVentas::construirComportamiento()
{
    auto* marco = new QGroupBox(QStringLiteral("Comportamiento"), this);
    marco->setObjectName(QStringLiteral("FrameNu"));
    auto* columna = new QVBoxLayout(marco);
    columna->setSpacing(2);
    auto* compras = botonVista(marco, "cmdCompras", "Compras");
    auto* gastos = botonVista(marco, "cmdGastos", "Gastos");
    auto* medios = botonVista(marco, "cmdMediosPago", "Ventas Medio de Pago");
    auto* productos = botonVista(marco, "cmdVentasProducto", "Ventas Por Producto");
    auto* hora = botonVista(marco, "Command1", "Ventas por Hora");
    for (QWidget* b : {compras, gastos, medios, productos, hora})
        columna->addWidget(b);
    // Purchases and sales by product share one handler; the flag picks the mode, the concept and
    // the title.
    connect(compras, &QAbstractButton::clicked, this, [this] { alVistaProductos(true); });
    connect(medios, &QAbstractButton::clicked, this, &FrmEVentas::alMediosPago);
    connect(productos, &QAbstractButton::clicked, this, [this] { alVistaProductos(false); });
    connect(hora, &QAbstractButton::clicked, this, &FrmEVentas::alVentasHora);
    connect(gastos, &QAbstractButton::clicked, this, &FrmEVentas::alGastos);
    marco->setFixedWidth(px(3135));
    marco->hide();
    return marco;
}

// Builds the group panel without a layout, because CargarGrupos places one checkbox per group by
// coordinates and then moves the button and resizes the frame to fit. The sizes given here only
// hold until then.
QFrame* FrmEVentas::construirFiltro()
{
    auto* marco = new QFrame(this);
    marco->setObjectName(QStringLiteral("FrameFiltro"));
    marco->setFrameShape(QFrame::Box);
    marco->setAutoFillBackground(true);
    marco->resize(px(5775), px(3615));
    auto* etiqueta = new QLabel(QStringLiteral("Seleccion de Grupos"), marco);
    etiqueta->setObjectName(QStringLiteral("Label3"));
    etiqueta->setAlignment(Qt::AlignCenter);
    etiqueta->setGeometry(px(120), px(120), px(5535), px(255));
    CmdTodos = new BotonTactil(marco);
    CmdTodos->setObjectName(QStringLiteral("CmdTodos"));
    CmdTodos->setText(EstadisticasVentasModelo::captionGrupos(false));
    CmdTodos->setGeometry(Twips::rect(120, 3000, 5535, EstadisticasVentasModelo::AltoBotonGrupos));
    connect(CmdTodos, &QAbstractButton::clicked, this, &FrmEVentas::alTodos);
    marco->hide();
    return marco;
}

// Handles the window becoming active again after its first showing. Until showEvent has run
// activar once, m_activada is false and activations are ignored, so the first load does not start
// before the window is shown.
bool FrmEVentas::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && m_activada)
        activar();
    return QWidget::event(e);
}

void FrmEVentas::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!m_activada)
        activar();
}

void FrmEVentas::activar()
{
    // Set before anything else because the load below processes pending events, and a show event
    // arriving in the middle must not start a second first activation.
    m_activada = true;
    UbicarControles();
    m_modelo.fechaTrabajo = FechaSistemaDia;
    // March gives index 2. An invalid date has month 0 and gives -1, which the check below rejects
    // before it is used on OptMes.
    const int indice = FechaSistemaDia.month() - 1;
    // Only a change of month loads: coming back to the window keeps what it shows.
    if (indice >= 0 && m_grupoMeses->checkedId() != indice) {
        // Marked before loading, so that an activation handled while the load processes events
        // finds the month already selected and does not load it again.
        OptMes[indice]->setChecked(true);
        alElegirMes(indice);
    }
    // While the group panel is open the views behind it stay hidden, since the user is still
    // choosing.
    if (!FrameFiltro->isVisible())
        MostrarVista();
    setWindowTitle(QStringLiteral("Estadisticas Ventas"));
}

// Places the widgets by hand from top to bottom: title, months, grid, and then chart, option
// buttons and view buttons side by side. Several positions are read back from widgets placed a few
// lines earlier, so the order of the calls matters. The lower limits keep each part at a usable
// size in a small window.
void FrmEVentas::UbicarControles()
{
    const int w = width();
    lblTituloPrincipal->setGeometry(px(2400), 0, std::max(w - px(4800), px(11775)), px(495));
    // The months' row is as tall as a key: each month is touched.
    frmSeleccionMes->setGeometry(0, lblTituloPrincipal->height(), w, EstiloTactil::kLadoMinimo);
    const int arribaGrid = lblTituloPrincipal->height() + EstiloTactil::kLadoMinimo + 4;
    // The grid gives up what the views' buttons need below it, so that they end inside the window.
    const int altoFrame = std::max(FrameNu->sizeHint().height(), 5 * (AltoBotonTactil + 2) + 30);
    // The grid takes half the window less a margin, or less than that when the view buttons need
    // the room. Their frame counts for at least 5 * (44 + 2) + 30 = 260 pixels. The setGeometry
    // call then keeps the grid at 120 pixels or more.
    const int altoGrid = std::min(height() / 2 - px(800), height() - arribaGrid - px(50) - altoFrame - 8);
    FlexDatos->setGeometry(0, arribaGrid, std::max(w - px(500), 200), std::max(altoGrid, 120));
    const int debajo = FlexDatos->geometry().bottom() + px(50);
    Label1->setGeometry(0, arribaGrid + FlexDatos->height() / 2 - 20, w, 40);
    // The way out sits under the chart, at the window's bottom left.
    cmdCerrar->move(px(50), height() - cmdCerrar->height() - 8);
    // The chart fills the space between the grid and the close button. It reads the button's y, so
    // the button must already have been moved.
    Chart->setGeometry(px(50), debajo, w / 2, std::max(cmdCerrar->y() - debajo - 8, 150));
    FrameNu->setGeometry(w - FrameNu->width() - px(50), debajo, FrameNu->width(), altoFrame);
    const int izquierdaMatriz = Chart->geometry().right() + px(50);
    // Fills the gap between the chart and the view buttons, so both must have their final geometry
    // by now.
    MBtnOpcionesGrafica->setGeometry(izquierdaMatriz, debajo,
                                     std::max(FrameNu->x() - izquierdaMatriz - px(50), 100), Chart->height());
    FrameFiltro->move((w - FrameFiltro->width()) / 2, (height() - FrameFiltro->height()) / 2);
}

void FrmEVentas::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    UbicarControles();
}

// Leaves the chart option buttons out on purpose: only the payment view uses them, and each load
// decides whether they appear. OcultarVista does hide them.
void FrmEVentas::MostrarVista()
{
    for (QWidget* w : {static_cast<QWidget*>(Chart), frmSeleccionMes, static_cast<QWidget*>(FlexDatos),
                       static_cast<QWidget*>(FrameNu)})
        w->show();
}

void FrmEVentas::OcultarVista()
{
    for (QWidget* w : {static_cast<QWidget*>(Chart), frmSeleccionMes, static_cast<QWidget*>(FlexDatos),
                       static_cast<QWidget*>(FrameNu), static_cast<QWidget*>(MBtnOpcionesGrafica)})
        w->hide();
}

// Every load calls this before its query. Whoever calls it must bring the view back and hide the
// label on each way out, including the one after a DatabaseError.
void FrmEVentas::MostrarEspera()
{
    OcultarVista();
    Label1->show();
    Label1->raise();
    // Lets the waiting label paint before the query holds the screen.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void FrmEVentas::ponerTitulo(const QString& titulo)
{
    lblTituloPrincipal->setText(titulo);
}

// Warns the user when the box holds no valid year. The callers check the result before they hide
// or clear anything, so a wrong year leaves the screen as it was.
bool FrmEVentas::leerAnio(int* anio)
{
    if (EstadisticasVentasModelo::leerAnio(txtYear->Text(), anio))
        return true;
    ModuleMsg::MensajeAdvertencia(QStringLiteral("Año no valido"));
    return false;
}

void FrmEVentas::alElegirMes(int indice)
{
    int anio = 0;
    if (!leerAnio(&anio))
        return;
    // The old rows go before the query, so a failed load does not leave another month's figures
    // under the month just chosen.
    FlexDatos->hide();
    FlexDatos->Limpiar();
    // Index 2 is stored as month 3; 0 is kept for "no month chosen yet". It has to be stored
    // before the branches, because alGastos takes no arguments and reads the month from here.
    m_modelo.mesSeleccionado = indice + 1;
    if (m_modelo.modo == QLatin1String("Medios"))
        CargarMediosPago(m_modelo.mesSeleccionado, anio);
    else if (m_modelo.modo == QLatin1String("Gastos"))
        alGastos();
    else
        CargarProductosMes(m_modelo.mesSeleccionado, anio);
}

// Loads the month and year of the business date, whatever the month buttons and the year box show.
// Those apply again when a month button is clicked, since the mode is now "Medios".
void FrmEVentas::alMediosPago()
{
    m_modelo.modo = QStringLiteral("Medios");
    FrameFiltro->hide();
    UbicarControles();
    CargarMediosPago(FechaSistemaDia.month(), FechaSistemaDia.year());
}

void FrmEVentas::falloConsulta(const DatabaseError& e, const QString& procedimiento)
{
    Errores::mostrar(e.code(), e.text(), procedimiento, QStringLiteral("Formulario"), QStringLiteral("FrmEVentas"));
}

void FrmEVentas::CargarMediosPago(int mes, int anio)
{
    MostrarEspera();
    ponerTitulo(TituloMedios);
    TablaEstadistica tabla;
    try {
        tabla = m_modelo.CargarMediosPago(mes, anio);
    } catch (const DatabaseError& e) {
        Label1->hide();
        falloConsulta(e, QStringLiteral("CargarMediosPago"));
        MostrarVista();
        return;
    }
    mostrarTabla(tabla);
    // Works on m_tabla, which mostrarTabla has just filled, so the two calls cannot be swapped.
    const QStringList opciones = EstadisticasVentasModelo::opcionesGrafico(m_tabla);
    if (m_tabla.filasDatos() > 0 && !opciones.isEmpty()) {
        MBtnOpcionesGrafica->setSeparador(0);
        MBtnOpcionesGrafica->setNumeroElementos(static_cast<int>(opciones.size()));
        MBtnOpcionesGrafica->setColumnas(2);
        MBtnOpcionesGrafica->Distribuir();
        // The captions are also the column names: alOpcionGrafico reads the caption of the clicked
        // button and passes it to GraficarColumna, so a changed text would no longer find its
        // column.
        for (int i = 0; i < opciones.size(); ++i)
            MBtnOpcionesGrafica->setCaption(i, opciones[i]);
        MBtnOpcionesGrafica->show();
        GraficarColumna(opciones.first());
    } else {
        // A month without rows shows nothing of the month before.
        MBtnOpcionesGrafica->hide();
        vaciarGrafico();
    }
    MostrarVista();
}

void FrmEVentas::alVistaProductos(bool compras)
{
    // Kept so that the window can return to the previous view if there are no groups to offer.
    // Otherwise the next month button would load products with nothing selected.
    const QString modoAnterior = m_modelo.modo;
    const QString conceptoAnterior = m_modelo.concepto;
    m_modelo.modo = compras ? QStringLiteral("Compras") : QStringLiteral("Ventas");
    m_modelo.concepto = compras ? QStringLiteral("Compras y Gastos") : QStringLiteral("Ventas");
    OcultarVista();
    CargarGrupos();
    // An empty Filtro stands for both a failed query and an empty list. CargarGrupos has already
    // told the user in either case, so only the state is restored here.
    if (Filtro.isEmpty()) {
        m_modelo.modo = modoAnterior;
        m_modelo.concepto = conceptoAnterior;
        MostrarVista();
        return;
    }
    ponerTitulo(compras ? TituloCompras : TituloVentas);
    // Nothing is loaded yet; the panel's button continues in alTodos.
    FrameFiltro->show();
    FrameFiltro->raise();
}

void FrmEVentas::CargarGrupos()
{
    // The checkboxes of the previous opening are destroyed, and the list is cleared at once so
    // that it holds no dangling pointers. Earlier selections are therefore lost, and the list
    // stays empty if the method returns early.
    qDeleteAll(Filtro);
    Filtro.clear();
    QList<CodigoNombre> grupos;
    try {
        grupos = m_modelo.CargarGrupos();
    } catch (const DatabaseError& e) {
        falloConsulta(e, QStringLiteral("CargarGrupos"));
        return;
    }
    if (grupos.isEmpty()) {
        ModuleMsg::MensajeAdvertencia(QStringLiteral("No hay grupos de productos para seleccionar"));
        return;
    }
    // The model works out the top of each box, the top of the button and the frame's height from
    // the number of groups. They are in twips, hence the conversions below.
    const auto lugar = EstadisticasVentasModelo::disponerGrupos(static_cast<int>(grupos.size()));
    for (int i = 0; i < grupos.size(); ++i) {
        auto* caja = new QCheckBox(grupos[i].codigo + QStringLiteral(" - ") + grupos[i].nombre, FrameFiltro);
        caja->setObjectName(QStringLiteral("Filtro(%1)").arg(i));
        caja->setGeometry(Twips::rect(120, lugar.topes[i], 5535, EstadisticasVentasModelo::AltoCajaGrupo));
        caja->show();
        // toggled also fires when code changes the box, so the button's caption stays right when
        // alTodos marks them all.
        connect(caja, &QCheckBox::toggled, this, &FrmEVentas::ActualizarBotonGrupos);
        Filtro << caja;
    }
    CmdTodos->move(CmdTodos->x(), px(lugar.topeBoton));
    CmdTodos->setText(EstadisticasVentasModelo::captionGrupos(false));
    FrameFiltro->resize(FrameFiltro->width(), px(lugar.altoMarco));
    // Centred again because the height has just changed with the number of groups.
    FrameFiltro->move((width() - FrameFiltro->width()) / 2, (height() - FrameFiltro->height()) / 2);
}

void FrmEVentas::ActualizarBotonGrupos()
{
    CmdTodos->setText(EstadisticasVentasModelo::captionGrupos(!gruposMarcados().isEmpty()));
}

QStringList FrmEVentas::gruposMarcados() const
{
    QStringList codigos;
    for (const QCheckBox* caja : Filtro)
        if (caja->isChecked())
            codigos << caja->text().left(3);
    return codigos;
}

// The panel's button serves two cases: with no box marked it marks them all, and with some marked
// it keeps that selection. The year is checked first, so a wrong one leaves the panel open for
// another try.
void FrmEVentas::alTodos()
{
    int anio = 0;
    if (!leerAnio(&anio))
        return;
    FrameFiltro->hide();
    OcultarVista();
    MostrarEspera();
    if (gruposMarcados().isEmpty())
        for (QCheckBox* caja : Filtro)
            caja->setChecked(true);
    // Without a chosen month the business month is used and stored, so later loads start from the
    // same month.
    if (m_modelo.mesSeleccionado == 0)
        m_modelo.mesSeleccionado = FechaSistemaDia.month();
    CargarProductosMes(m_modelo.mesSeleccionado, anio);
    frmSeleccionMes->show();
    Frame1->hide();
    FrameNu->show();
}

void FrmEVentas::CargarProductosMes(int mes, int anio)
{
    // The checkboxes keep their state after the panel is hidden, so a month button pressed later
    // repeats the query with the same groups.
    const QStringList codigos = gruposMarcados();
    ponerTitulo(m_modelo.modo == QLatin1String("Compras") ? TituloCompras : TituloVentas);
    if (codigos.isEmpty()) {
        Label1->hide();
        return;
    }
    MostrarEspera();
    TablaEstadistica tabla;
    try {
        tabla = m_modelo.CargarProductosMes(mes, anio, codigos);
    } catch (const DatabaseError& e) {
        Label1->hide();
        falloConsulta(e, QStringLiteral("CargarProductosMes"));
        MostrarVista();
        return;
    }
    mostrarTabla(tabla);
    MBtnOpcionesGrafica->hide();
    // Draws the second column, the one after the row labels. value gives an empty text instead of
    // failing if the table has no such column.
    if (m_tabla.filasDatos() > 0)
        GraficarColumna(m_tabla.titulos.value(1));
    else
        vaciarGrafico();
    MostrarVista();
}

void FrmEVentas::alVentasHora()
{
    m_modelo.fechaTrabajo = m_modelo.fechaTrabajo.addDays(1 - FechaSistemaDia.day());
    MostrarEspera();
    TablaEstadistica tabla;
    try {
        tabla = m_modelo.CargarVentasHora(m_modelo.fechaTrabajo);
    } catch (const DatabaseError& e) {
        Label1->hide();
        falloConsulta(e, QStringLiteral("CargarVentasHora"));
        MostrarVista();
        return;
    }
    ponerTitulo(TituloHora);
    mostrarTabla(tabla);
    MBtnOpcionesGrafica->hide();
    vaciarGrafico();
    MostrarVista();
    // MostrarVista has just shown the chart along with the rest, so it can only be hidden
    // afterwards.
    Chart->hide();
}

// The month chosen (the business month until one is) of the year in the box.
void FrmEVentas::alGastos()
{
    int anio = 0;
    if (!leerAnio(&anio))
        return;
    // A month of 0 means that none was chosen, and the business month is used without being
    // stored.
    const int mes = m_modelo.mesSeleccionado > 0 ? m_modelo.mesSeleccionado : FechaSistemaDia.month();
    m_modelo.modo = QStringLiteral("Gastos"); // a month picked next shows that month's expenses
    FrameFiltro->hide();
    MostrarEspera();
    TablaEstadistica tabla;
    try {
        tabla = m_modelo.CargarGastosMes(mes, anio);
    } catch (const DatabaseError& e) {
        Label1->hide();
        falloConsulta(e, QStringLiteral("CargarGastosMes"));
        MostrarVista();
        return;
    }
    ponerTitulo(TituloGastos);
    mostrarTabla(tabla);
    MBtnOpcionesGrafica->hide();
    vaciarGrafico();
    MostrarVista();
    // The expenses have no chart either, and it must be hidden after MostrarVista for it to stay
    // hidden.
    Chart->hide();
}

// Keeps a copy of the table for the chart and loads the grid from an in-memory Recordset. The
// cells are turned into text by the model, so the grid gets formatted strings while m_tabla keeps
// the original values.
void FrmEVentas::mostrarTabla(const TablaEstadistica& tabla)
{
    m_tabla = tabla;
    Recordset rs;
    rs.abrir(tabla.titulos);
    for (int f = 0; f < tabla.filas.size(); ++f) {
        QVariantList textos;
        for (int c = 0; c < tabla.columnas(); ++c)
            textos << EstadisticasVentasModelo::texto(tabla, f, c);
        rs.agregarFila(textos);
    }
    FlexDatos->CargarTabla(rs);
    // Days need little room; product names keep the width the grid measured for them.
    if (tabla.titulos.value(0) == QLatin1String("Dia"))
        FlexDatos->setColWidth(0, 1000);
    // The widths go by the table's column positions, so they must be set before a column is
    // removed below.
    for (int c = 1; c < tabla.columnas(); ++c)
        FlexDatos->setColWidth(c, 1500);
    FlexDatos->setFixedCols(2);
    // The column is dropped from the grid only; m_tabla still has it. A missing column or one in
    // first place is left alone.
    if (tabla.columna(QStringLiteral("XX")) > 0)
        FlexDatos->EliminaColumna(QStringLiteral("XX"));
    Label1->hide();
    FlexDatos->show();
}

void FrmEVentas::alOpcionGrafico(int& indice)
{
    GraficarColumna(MBtnOpcionesGrafica->Caption(indice));
}

// Removes the bars, the categories and the title but keeps the series and the axes, which
// GraficarColumna fills again. Clearing the series also deletes its bar sets. Where the series or
// axis is missing, the cast gives null and that step is skipped.
void FrmEVentas::vaciarGrafico()
{
    auto* serie = qobject_cast<QBarSeries*>(m_grafico->series().value(0));
    if (serie)
        serie->clear();
    if (auto* eje = qobject_cast<QBarCategoryAxis*>(m_grafico->axes(Qt::Horizontal).value(0)))
        eje->clear();
    m_grafico->setTitle(QString());
}

void FrmEVentas::GraficarColumna(const QString& columna)
{
    // With no data rows the drawing is left as it is and the chart is only made visible.
    if (m_tabla.filasDatos() > 0) {
        vaciarGrafico();
        m_grafico->setTitle(EstadisticasVentasModelo::tituloGrafico(columna));
        auto* serie = qobject_cast<QBarSeries*>(m_grafico->series().value(0));
        auto* conjunto = new QBarSet(columna + QStringLiteral(" por día"));
        QStringList etiquetas;
        // Starts at 0, so negative values never lower the top of the axis.
        double maximo = 0;
        for (const auto& barra : EstadisticasVentasModelo::barras(m_tabla, columna)) {
            *conjunto << barra.valor;
            etiquetas << barra.etiqueta;
            maximo = std::max(maximo, barra.valor);
        }
        // From here the series owns the set, and the next vaciarGrafico deletes it.
        serie->append(conjunto);
        if (auto* eje = qobject_cast<QBarCategoryAxis*>(m_grafico->axes(Qt::Horizontal).value(0))) {
            eje->append(etiquetas);
            eje->setTruncateLabels(false);
        }
        // Leaves 15 % of space above the tallest bar, so a maximum of 200 gives an axis up to 230.
        // When no value is above zero the axis runs from 0 to 1, because a range from 0 to 0 would
        // have no height.
        if (auto* eje = qobject_cast<QValueAxis*>(m_grafico->axes(Qt::Vertical).value(0)))
            eje->setRange(0, maximo > 0 ? maximo * 1.15 : 1);
    }
    Chart->show();
}
