/*
 * Lists the invoices of a date range and shows one of them in full in a side panel. The window
 * holds only widgets and two opening flags; the list, the current invoice and its lines live in
 * m_modelo. Row clicks, the number search, the step buttons and the client assignment all follow
 * one path: the model is asked first, and only if it answers true does MostrarFactura redraw the
 * panel from it. Consultar loads the list, draws it and then lets the model give its message.
 * Printing the whole range locks the other controls while it runs.
 */
#include "screens/closing/DialogHistoricoFacturas.h"

#include "foundation/base/Reloj.h"
#include "foundation/base/Utilidades.h"
#include "history/EnlacesHistorico.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/EtiquetaCampo.h"
#include "ui/touch/NumeroTactil.h"
#include "ui/touch/SelectorFecha.h"

#include <QApplication>
#include <QDateEdit>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

// Both ends of the range are built here, so they share the dd/MM/yyyy format, the one also used
// for the dates sent to the printed report.
QDateEdit* selectorFecha(const char* nombre, QWidget* padre)
{
    auto* d = new QDateEdit(padre);
    prepararFecha(d);
    d->setObjectName(QString::fromLatin1(nombre));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setMinimumHeight(44);
    return d;
}

// With no fixed rows or columns, row 0 is already data, which llenar and ajustarAlto count on.
FlexGrid* gridDetalle(const char* nombre, QWidget* padre)
{
    auto* g = new FlexGrid(padre);
    g->setObjectName(QString::fromLatin1(nombre));
    g->setFixedRows(0);
    g->setFixedCols(0);
    return g;
}

// Replaces the grid's rows; column widths in twips.
void llenar(FlexGrid* grid, const QList<HistoricoFacturasModelo::FilaDetalle>& filas,
            const QList<int>& anchos)
{
    // Dropping all rows first removes the previous invoice. The number of columns comes from the
    // list of widths, so it needs one entry for each cell; the cells of a row are joined by tabs,
    // and a tab inside a text would shift the rest.
    grid->setRows(0);
    grid->setCols(static_cast<int>(anchos.size()));
    for (int c = 0; c < anchos.size(); ++c)
        grid->setColWidth(c, anchos[c]);
    for (const auto& f : filas)
        grid->AddItem(f.join(QLatin1Char('\t')));
}

// Tall enough for its rows, up to `maximo` rows (then it scrolls); a little strip when empty.
void ajustarAlto(FlexGrid* grid, int maximo)
{
    // RowHeight is in twips and 15 of them make a pixel; the height of row 0 stands for all, with
    // 18 pixels as the least. Three rows of 300 twips give 3 * 20 + 4 = 64 pixels; 20 such rows
    // with a limit of 12 give 244. With no rows the height is 8 and row 0 is not asked for.
    const int filas = std::min(grid->Rows(), maximo);
    const int alto = filas == 0 ? 8 : filas * std::max(grid->RowHeight(0) / 15, 18) + 4;
    grid->setFixedHeight(alto);
}

QPushButton* botonPaso(const char* nombre, const QString& texto, QWidget* padre)
{
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(13.5);
    f.setBold(true);
    b->setFont(f);
    b->setMinimumSize(56, 48);
    return b;
}

} // namespace

DialogHistoricoFacturas::DialogHistoricoFacturas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DialogHistoricoFacturas"));
    setWindowTitle(QStringLiteral("Historico de Facturacion"));
    // Comes before the rest, which already writes to the date fields, the name label and the
    // buttons.
    construir();

    // The range starts on the day before the business date, or before today if that date cannot be
    // read. addDays crosses months, so the first of a month gives the last day of the one before.
    QDate negocio = Utilidades::LeerFecha(FechaSistema);
    if (!negocio.isValid())
        negocio = Reloj::hoy();
    const QDate ayer = negocio.addDays(-1);
    setFechas(ayer, ayer);
    Label1->setText(NombreEstablecimiento);
    // No invoice is shown yet, so printing and client assignment start according to what the model
    // says of it.
    activarAcciones();
}

void DialogHistoricoFacturas::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // A window gets this event again whenever it is shown after being hidden; the opening list is
    // loaded only the first time, so a later range is kept.
    if (m_abierto)
        return;
    m_abierto = true;
    // The last closed day is listed once the window is up: this event comes before the frame around
    // the window is shown and brought to the front, and the messages of the listing must sit over
    // this window, not over the one it was opened from.
    QTimer::singleShot(0, this, [this] {
        // A query made before this timer fires wins: its range is not loaded a second time.
        // Passing this to the timer drops the call if the window is destroyed first.
        if (m_consultado)
            return;
        Consultar();
        // On opening the last invoice of the day is the one the stepping starts from.
        m_modelo.situarEnUltima();
    });
}

void DialogHistoricoFacturas::construir()
{
    lblGeneral = etiquetaNombrada(
        "lblGeneral_2",
        QStringLiteral("Selecciona un rango de fechas y da clic en consultar para obtener la lista de "
                       "facturas de la fecha seleccionada"),
        this);
    lblGeneral->setWordWrap(true);
    dtpFechaInicial = selectorFecha("dtpFechaInicial", this);
    dtpFechaFinal = selectorFecha("dtpFechaFinal", this);
    cmdConsultar = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Consultar"), this);
    cmdConsultar->setObjectName(QStringLiteral("cmdConsultar"));
    auto* marcoBuscar = new QGroupBox(QStringLiteral("Buscar Factura Numero"), this);
    txtBuscaFactura = new QLineEdit(marcoBuscar);
    NumeroTactil::declararClase(txtBuscaFactura, NumeroTexto::ClaseNumero::Clave);
    txtBuscaFactura->setObjectName(QStringLiteral("txtBuscaFactura"));
    txtBuscaFactura->setMinimumHeight(EstiloTactil::kLadoMinimo);
    (new QVBoxLayout(marcoBuscar))->addWidget(txtBuscaFactura);
    lblFechaSeleccionada =
        etiquetaNombrada("lblFechaSeleccionada", QStringLiteral("Fecha de Busqueda"), this, true);
    lblDesdeHasta = etiquetaNombrada("lblDesdeHasta", QStringLiteral("Factura XXXX desde XXXX hasta"), this);
    mfgFacturas = new FlexGridReport(this);
    mfgFacturas->setObjectName(QStringLiteral("mfgFacturas"));
    mfgFacturas->setFiltro(false);

    auto* fechas = new QGridLayout;
    fechas->addWidget(new QLabel(QStringLiteral("Fecha Inicial"), this), 0, 0);
    fechas->addWidget(dtpFechaInicial, 0, 1);
    fechas->addWidget(new QLabel(QStringLiteral("Fecha Final"), this), 1, 0);
    fechas->addWidget(dtpFechaFinal, 1, 1);
    auto* consulta = new QHBoxLayout;
    consulta->addLayout(fechas);
    consulta->addWidget(cmdConsultar);
    consulta->addWidget(marcoBuscar, 1);
    // A finger's way out.
    consulta->addWidget(BtnGeneral::cierre(this));
    auto* rangos = new QHBoxLayout;
    rangos->addWidget(lblFechaSeleccionada);
    rangos->addStretch();
    rangos->addWidget(lblDesdeHasta);
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(lblGeneral);
    izquierda->addLayout(consulta);
    izquierda->addLayout(rangos);
    izquierda->addWidget(mfgFacturas, 1);

    auto* capa = new QHBoxLayout(this);
    capa->addLayout(izquierda, 1);
    // construirDetalle also creates the step, print and assign buttons, so it has to run before
    // the connections below.
    capa->addWidget(construirDetalle());
    resize(QSize(1000, 720));

    connect(cmdConsultar, &BtnGeneral::Click, this, &DialogHistoricoFacturas::Consultar);
    connect(mfgFacturas, &FlexGridReport::SelectRow, this, &DialogHistoricoFacturas::alSeleccionarFila);
    // Fires on each change of the text, not on Enter, so alBuscar also sees half-typed numbers.
    connect(txtBuscaFactura, &QLineEdit::textChanged, this, &DialogHistoricoFacturas::alBuscar);
    connect(Command1, &QPushButton::clicked, this, [this] { paso(&HistoricoFacturasModelo::primera); });
    connect(Command2, &QPushButton::clicked, this, [this] { paso(&HistoricoFacturasModelo::anterior); });
    connect(Command3, &QPushButton::clicked, this, [this] { paso(&HistoricoFacturasModelo::siguiente); });
    connect(Command4, &QPushButton::clicked, this, [this] { paso(&HistoricoFacturasModelo::ultima); });
    connect(CommandImprimir, &BtnGeneral::Click, this, [this] { m_modelo.ReimprimirFactura(); });
    connect(cmdImprimirTodos, &BtnGeneral::Click, this, &DialogHistoricoFacturas::ImprimirTodas);
    // After a successful assignment the panel is redrawn so that the new name and identification
    // appear.
    connect(bntGuardar, &BtnGeneral::Click, this, [this] {
        if (m_modelo.asignarCliente())
            MostrarFactura();
    });
    // The title comes by reference and is filled in here before the export goes on.
    connect(mfgFacturas, &FlexGridReport::AntesExportar, this, [this](QString& titulo) {
        titulo = HistoricoFacturasModelo::tituloExportacion(dtpFechaInicial->date(), dtpFechaFinal->date());
    });
    connect(mfgFacturas, &FlexGridReport::ImprimirClick, this, [this] {
        EnlacesHistorico::imprimirRelacion(AgrupacionReporteFacturasMesa,
                                           dtpFechaInicial->date().toString(QStringLiteral("dd/MM/yyyy")),
                                           dtpFechaFinal->date().toString(QStringLiteral("dd/MM/yyyy")));
    });
}

// Builds the fixed-width invoice panel and fills the member pointers that MostrarFactura writes
// to. The widgets belong to the panel or to the client box inside it, so they go with the window.
QWidget* DialogHistoricoFacturas::construirDetalle()
{
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panelDetalle"));
    panel->setFixedWidth(340);
    Label1 = etiquetaNombrada("Label1", QString(), panel, true);
    Label1->setAlignment(Qt::AlignCenter);
    QFont cursiva = Label1->font();
    cursiva.setItalic(true);
    Label1->setFont(cursiva);
    lblFecha = etiquetaNombrada("lblFecha", QString(), panel);
    lblHora = etiquetaNombrada("lblHora", QString(), panel);
    lblNMesa = etiquetaNombrada("lblNMesa", QString(), panel, true);
    lblNFactura = etiquetaNombrada("lblNFactura", QString(), panel, true);
    msgListaProductos = gridDetalle("msgListaProductos", panel);
    msgMediosPago = gridDetalle("msgMediosPago", panel);
    msgImpuestos = gridDetalle("msgImpuestos", panel);
    msgImpuestos->hide();
    msgDetalles = gridDetalle("msgDetalles", panel);
    // The three grids in view start as empty strips of 8 pixels. The tax grid is left out because
    // it is hidden until an invoice has taxes, and MostrarFactura sizes it then.
    for (FlexGrid* g : {msgListaProductos, msgMediosPago, msgDetalles}) {
        g->setRows(0);
        ajustarAlto(g, 0);
    }
    Command1 = botonPaso("Command1", QStringLiteral("<<"), panel);
    Command2 = botonPaso("Command2", QStringLiteral("<"), panel);
    Command3 = botonPaso("Command3", QStringLiteral(">"), panel);
    Command4 = botonPaso("Command4", QStringLiteral(">>"), panel);
    CommandImprimir = new BtnGeneral(BtnGeneral::Imprimir, QStringLiteral("Imprimir"), panel);
    CommandImprimir->setObjectName(QStringLiteral("CommandImprimir"));
    cmdImprimirTodos = new BtnGeneral(BtnGeneral::Imprimir, QStringLiteral("Imprimir Todas"), panel);
    cmdImprimirTodos->setObjectName(QStringLiteral("cmdImprimirTodos"));
    frmDatosCliente = new QGroupBox(QStringLiteral("Datos Cliente"), panel);
    frmDatosCliente->setObjectName(QStringLiteral("frmDatosCliente"));
    lblNombreCliente = etiquetaNombrada("lblNombreCliente", QString(), frmDatosCliente);
    lblIdentificacionCliente = etiquetaNombrada("lblIdentificacionCliente", QString(), frmDatosCliente);
    bntGuardar = new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Asignar Cliente"), frmDatosCliente);
    bntGuardar->setObjectName(QStringLiteral("bntGuardar"));
    auto* cliente = new QGridLayout(frmDatosCliente);
    cliente->addWidget(new QLabel(QStringLiteral("Nombre"), frmDatosCliente), 0, 0);
    cliente->addWidget(lblNombreCliente, 0, 1);
    cliente->addWidget(new QLabel(QStringLiteral("Identificacion"), frmDatosCliente), 1, 0);
    cliente->addWidget(lblIdentificacionCliente, 1, 1);
    // Spans both rows, beside the name and the identification.
    cliente->addWidget(bntGuardar, 0, 2, 2, 1);

    auto* cabecera = new QGridLayout;
    cabecera->addWidget(lblFecha, 0, 0);
    cabecera->addWidget(lblHora, 0, 1);
    cabecera->addWidget(lblNMesa, 1, 0);
    auto* factura = new QHBoxLayout;
    factura->addWidget(etiquetaNombrada("Label2", QStringLiteral("Factura"), panel, true));
    factura->addWidget(lblNFactura);
    factura->addStretch();
    cabecera->addLayout(factura, 1, 1);
    auto* pasos = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command3, Command4})
        pasos->addWidget(b);
    auto* impresion = new QHBoxLayout;
    impresion->addWidget(CommandImprimir);
    impresion->addWidget(cmdImprimirTodos);
    auto* capa = new QVBoxLayout(panel);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(Label1);
    capa->addLayout(cabecera);
    capa->addWidget(msgListaProductos);
    capa->addWidget(msgMediosPago);
    capa->addWidget(msgImpuestos);
    capa->addWidget(msgDetalles);
    // Takes up the spare height, so the buttons and the client box stay at the bottom while the
    // grids above grow and shrink with the invoice.
    capa->addStretch();
    capa->addLayout(pasos);
    capa->addLayout(impresion);
    capa->addWidget(frmDatosCliente);
    return panel;
}

// Only sets the two fields; the list stays as it is until Consultar is called.
void DialogHistoricoFacturas::setFechas(const QDate& desde, const QDate& hasta)
{
    dtpFechaInicial->setDate(desde);
    dtpFechaFinal->setDate(hasta);
}

void DialogHistoricoFacturas::Consultar()
{
    // Set before anything else, so that an opening query still waiting in showEvent's timer is
    // skipped, even if it fires while a message is open.
    m_consultado = true;
    m_modelo.cargarLista(dtpFechaInicial->date(), dtpFechaFinal->date());
    // The message is read over the list it tells of, never over the range listed before.
    mostrarLista();
    m_modelo.avisarCarga();
}

void DialogHistoricoFacturas::mostrarLista()
{
    lblFechaSeleccionada->setText(m_modelo.fechaSeleccionada());
    mfgFacturas->Limpiar();
    // Drawing is held back while the rows go in and is turned on again at the end, also when the
    // list is empty and the grid has only been cleared.
    mfgFacturas->setRedraw(false);
    if (!m_modelo.lista().isEmpty()) {
        // Row 0 carries the headings and the invoices start at row 1, which is why
        // alSeleccionarFila ignores anything below 1.
        mfgFacturas->setRows(1);
        mfgFacturas->setCols(static_cast<int>(HistoricoFacturasModelo::kTitulosLista.size()));
        for (int c = 0; c < HistoricoFacturasModelo::kTitulosLista.size(); ++c)
            mfgFacturas->setTextMatrix(0, c, HistoricoFacturasModelo::kTitulosLista[c]);
        QList<QStringList> filas;
        filas.reserve(m_modelo.lista().size());
        for (const auto& f : m_modelo.lista())
            filas.append(f.celdas);
        mfgFacturas->AddItems(filas);
        mfgFacturas->FormatoTabla();
        const bool comun = Regimen == QLatin1String("Comun");
        // Twips for the six columns. Under the "Comun" regime columns 2 and 3 are visible and the
        // total is 7750; otherwise they get 0 and disappear, column 4 widens from 1500 to 2500 and
        // the total is 5750. They are set after FormatoTabla so that these widths are the ones
        // that stand.
        const int anchos[] = {750, 1000, comun ? 1500 : 0, comun ? 1500 : 0, comun ? 1500 : 2500, 1500};
        for (int c = 0; c < 6; ++c)
            mfgFacturas->setColWidth(c, anchos[c]);
    }
    if (!m_modelo.desdeHasta().isEmpty())
        lblDesdeHasta->setText(m_modelo.desdeHasta());
    mfgFacturas->setRedraw(true);
}

void DialogHistoricoFacturas::alSeleccionarFila()
{
    const int fila = mfgFacturas->row();
    // Leaves out the heading row and the case of no row at all.
    if (fila < 1)
        return;
    // The number is read back from the cell's text through a double and rounded to a whole number;
    // text that is not a number gives 0. Columns are asked for by name here, not by position.
    const qint64 numero = qRound64(mfgFacturas->TextMatrix(fila, QStringLiteral("id")).toDouble());
    if (m_modelo.seleccionarFactura(numero, mfgFacturas->TextMatrix(fila, QStringLiteral("Mesa")),
                                    mfgFacturas->TextMatrix(fila, QStringLiteral("Fecha"))))
        MostrarFactura();
}

void DialogHistoricoFacturas::alBuscar(const QString& texto)
{
    // Typing 125 asks for 1, 12 and 125 in turn. While the model finds nothing, the invoice
    // already on the panel stays.
    if (m_modelo.buscar(texto))
        MostrarFactura();
}

// One routine for the four step buttons, each passing the model's method for its move. A move that
// answers false leaves the panel untouched.
void DialogHistoricoFacturas::paso(bool (HistoricoFacturasModelo::*movimiento)())
{
    if ((m_modelo.*movimiento)())
        MostrarFactura();
}

// Redraws the panel from the model's current invoice. Its callers come here only after the model
// has answered true, so there is an invoice to show.
void DialogHistoricoFacturas::MostrarFactura()
{
    const HistoricoFacturasModelo::FacturaMostrada& f = m_modelo.mostrada();
    llenar(msgListaProductos, m_modelo.lineas(), {2500, 300, 800});
    // These two widths replace the 300 and 800 given above, where the list mainly sets three
    // columns. The final 2500 + 450 + 1100 = 4050 twips are 270 pixels at 15 each, within the 340
    // of the panel.
    msgListaProductos->setColWidth(1, 450);
    msgListaProductos->setColWidth(2, 1100);
    llenar(msgMediosPago, m_modelo.totales(), {2500, 1500});
    const auto impuestos = m_modelo.impuestos();
    llenar(msgImpuestos, impuestos, {2500, 1500});
    // An invoice without taxes shows no tax grid at all, instead of the empty strip the other
    // grids leave.
    msgImpuestos->setVisible(!impuestos.isEmpty());
    llenar(msgDetalles, m_modelo.detalles(), {2500, 1500});
    // Heights are taken from the row counts, so this comes after the filling.
    ajustarAlto(msgListaProductos, 12);
    ajustarAlto(msgMediosPago, 8);
    ajustarAlto(msgImpuestos, 6);
    ajustarAlto(msgDetalles, 5);
    // The stored text is turned into a date and written again as dd/MM/yyyy; a date that cannot be
    // read leaves the label empty.
    lblFecha->setText(Utilidades::LeerFecha(f.cuenta.Fecha).toString(QStringLiteral("dd/MM/yyyy")));
    lblHora->setText(f.cuenta.Hora);
    lblNFactura->setText(QString::number(f.numero));
    lblNombreCliente->setText(f.cuenta.Cliente.nombre);
    lblIdentificacionCliente->setText(f.cuenta.Cliente.IdDocumento);
    lblNMesa->setText(HistoricoFacturasModelo::etiquetaMesa(f.mesa));
    activarAcciones();
}

// Reprinting and assigning a client both act on the invoice shown, so they are enabled only while
// the model has one.
void DialogHistoricoFacturas::activarAcciones()
{
    CommandImprimir->setEnabled(m_modelo.hayFacturaMostrada());
    bntGuardar->setEnabled(m_modelo.hayFacturaMostrada());
}

void DialogHistoricoFacturas::ponerControles(bool activos)
{
    // The list type is written out because the widgets are of different classes and the compiler
    // could not settle on one by itself.
    for (QWidget* w : std::initializer_list<QWidget*>{dtpFechaInicial, dtpFechaFinal, cmdConsultar,
                                                      txtBuscaFactura, mfgFacturas, Command1, Command2,
                                                      Command3, Command4, CommandImprimir, bntGuardar})
        w->setEnabled(activos);
    // Switching everything on would also enable the two buttons that need an invoice, so their own
    // rule is applied again afterwards.
    if (activos)
        activarAcciones();
}

void DialogHistoricoFacturas::ImprimirTodas()
{
    // The controls are locked because processEvents below lets clicks through during the run, and
    // a new query or a step would change the model in the middle of the printing.
    ponerControles(false);
    m_modelo.imprimirTodas([this](const QString& progreso) {
        // The button's own caption shows the progress; without processing events it would not be
        // repainted until the whole run ended.
        cmdImprimirTodos->setCaption(progreso);
        QApplication::processEvents();
    });
    // The caption goes back to its usual text before the controls are released.
    cmdImprimirTodos->setCaption(QStringLiteral("Imprimir Todas"));
    ponerControles(true);
}
