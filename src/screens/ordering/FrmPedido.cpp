#include "screens/ordering/FrmPedido.h"

#include "catalogue/CatalogoVenta.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/PreguntaCancelable.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/AccionBD.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/station/Instalacion.h"
#include "ordering/MenuPedido.h"
#include "ordering/SeleccionCuenta.h"
#include "orders/DAO_Comandas.h"
#include "printing/imprimir.h"
#include "screens/ordering/DialogDetalleComanda.h"
#include "screens/ordering/DialogosPedidoPantalla.h"
#include "screens/ordering/GridPedido.h"
#include "screens/ordering/GridTotales.h"
#include "screens/ordering/MapaMesas.h"
#include "screens/ordering/OpcionesAcompanamiento.h"
#include "screens/ordering/PanelCodigos.h"
#include "screens/ordering/PanelProductos.h"
#include "screens/ordering/PanelTercero.h"
#include "screens/ordering/ctlPosPago.h"
#include "screens/ordering/frmPendientesComanda.h"
#include "screens/users/TablaOpciones.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/TextSearch.h"
#include "ui/grid/modTabla.h"
#include "ui/touch/CltAviso.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/MatrizBotones.h"
#include "ui/touch/TextoTactil.h"
#include "ui/touch/dlgInputBox.h"
#include "users/clsUsuario.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace
{

constexpr int kAnchoMenu = 1950; // twips of the command column
const QColor kNaranjaClaro(255, 192, 128);
const QColor kRojoClaro(255, 128, 128);

// The hint under the table map: a touch screen has no right button, so it says what the held touch
// on a product does (it edits the ready-made notes offered whenever the product is added, not the
// line already ordered), how a line already on the account takes a note of its own and, to whom may
// move tables, the command that moves one.
QString ayudaMapa()
{
    QString ayuda = QStringLiteral(
        "Dedo sostenido sobre un producto: edita las notas que se ofrecen al pedirlo.\n"
        "Nota a una línea ya pedida: «Ver Detalle» y toque el detalle de esa línea.");
    if (UsuarioActual.FuncionActiva(QStringLiteral("Trasladar Productos Comandas")))
        ayuda += QStringLiteral("\nTrasladar la mesa: «Trasladar toda la mesa» y toque la mesa destino.");
    return ayuda;
}

bool modoCodigos()
{
    return ComandaCodigos || ModoFuncionamiento == 4;
}

// The picture of a command: a rounded tile of its own colour with its initial.
QPixmap imagenComando(const QString& caption, int lado)
{
    QPixmap p(lado, lado);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QColor fondo = QColor::fromHsv(static_cast<int>(qHash(caption) % 360), 140, 200);
    g.setBrush(fondo);
    g.setPen(fondo.darker(140));
    g.drawRoundedRect(QRectF(1, 1, lado - 2, lado - 2), lado / 5.0, lado / 5.0);
    QFont f = g.font();
    f.setBold(true);
    f.setPixelSize(lado / 2);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(p.rect(), Qt::AlignCenter, caption.left(1));
    return p;
}

} // namespace

FrmPedido::FrmPedido(QWidget* padre, DialogosPedido* dialogos)
    : QWidget(padre), m_entrada(m_pedido),
      m_propios(dialogos ? nullptr : DialogosPedidoPantalla::crear(this)),
      m_comandos(m_pedido, dialogos ? *dialogos : *m_propios)
{
    setObjectName(QStringLiteral("FrmPedido"));
    setWindowTitle(QStringLiteral("Registro de Ventas"));
    if (QWidget* principal = QApplication::activeWindow())
        setWindowIcon(principal->windowIcon());
    construir();
    if (ModoFuncionamiento == 4) {
        m_pedido.setModo(ModoMostrador);
    } else {
        m_anchoCuenta = 5000;
        m_pedido.setModo(ModoMesas);
    }
    m_pago->cargaMediosPago();
}

FrmPedido::~FrmPedido() = default;

void FrmPedido::construir()
{
    auto* capa = new QHBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(4);
    capa->addWidget(construirCuenta());

    m_trabajo = new QStackedWidget(this);
    m_trabajo->setObjectName(QStringLiteral("areaTrabajo"));
    m_trabajo->addWidget(construirMapa());
    m_productos = new PanelProductos(m_pedido, m_entrada, m_trabajo);
    m_trabajo->addWidget(m_productos);
    m_trabajo->addWidget(construirCodigos());
    m_pago = new ctlPosPago(m_trabajo);
    m_pago->setObjectName(QStringLiteral("ctlPosPago"));
    m_trabajo->addWidget(m_pago);
    capa->addWidget(m_trabajo, 1);

    m_menu = new MatrizBotones(this);
    m_menu->setObjectName(QStringLiteral("OptionMenuSuperior"));
    m_menu->setFixedWidth(Twips::aPixeles(kAnchoMenu));
    // Thin gaps leave more of the column's height to the commands.
    m_menu->setSeparador(30);
    m_menu->setPivoteVisible(false);
    capa->addWidget(m_menu);
    connect(m_menu, &MatrizBotones::Click, this, [this](int& i) { OpcionTopMenu(m_menu->Caption(i)); });

    m_aviso = new CltAviso(this);
    m_aviso->setObjectName(QStringLiteral("CltAviso"));
    m_aviso->hide();

    connect(m_productos, &PanelProductos::mostrandoProductos, this, [this] {
        topMenu(ModoProductos);
        mostrarVista(m_productos);
    });
    connect(&m_pedido, &PedidoModelo::reinicioSolicitado, this, &FrmPedido::Reinicio);
    connect(&m_pedido, &PedidoModelo::trasladoCambiado, this, [this] {
        const QString texto = m_pedido.textoTraslado();
        m_txtoo->setText(texto.isEmpty() ? ayudaMapa() : texto);
    });
    connect(m_pago, &ctlPosPago::PagoFinalizado, this, [this] {
        // A settled account takes its kitchen notice with it: the map left empty tells of nothing.
        if (MesaActual() == m_mesaAviso)
            olvidarAviso();
        Reinicio();
    });
    connect(m_pago, &ctlPosPago::CambioPropina, this,
            [this](double& propina) { m_pedido.CalculoTotalesCuenta(propina); });
    // The stored account changed under the payment panel: nobody charges from a stale grid.
    connect(m_pago, &ctlPosPago::RecargarCuenta, this, &FrmPedido::recargarCuenta);
    m_comandos.alReiniciar = [this] { Reinicio(); };
    m_comandos.alRecargar = [this] { recargarCuenta(); };
    // A product picked in the search box for an account without customer asks for one first; a
    // product with preference notes asks for the note of its new line.
    m_entrada.asignarCliente = [this] { m_comandos.AsignarCliente(); };
    m_entrada.pedirNota = [this](const QString& producto, const QString& categoria) {
        return pedirNota(producto, categoria);
    };
}

QString FrmPedido::pedirNota(const QString& producto, const QString& categoria)
{
    DialogDetalleComanda dialogo(this);
    dialogo.NombreProducto = producto;
    dialogo.NombreCategoria = categoria;
    dialogo.exec();
    return dialogo.Detalle; // closed without "Cargar": no note
}

void FrmPedido::recargarCuenta()
{
    const QString mesa = MesaActual();
    try {
        Reinicio();
        m_pedido.setMesa(mesa);
        CargarCuentaMesa();
    } catch (const DatabaseError& e) {
        // Only a failed save asks for the reload, and it has told its error: a server lost
        // meanwhile is that same outage, told once. The map is on view with no account loaded;
        // the table touched again reads its account.
        if (!e.esSinServidor())
            throw;
        qWarning("%s", qUtf8Printable(e.text()));
    }
}

QWidget* FrmPedido::construirCuenta()
{
    m_cuenta = new QWidget(this);
    m_cuenta->setObjectName(QStringLiteral("pctCuenta"));
    auto* capa = new QVBoxLayout(m_cuenta);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(2);
    m_lblMesa = new QLabel(m_cuenta);
    m_lblMesa->setObjectName(QStringLiteral("lblMesa"));
    QFont f = m_lblMesa->font();
    f.setPointSize(14);
    f.setBold(true);
    m_lblMesa->setFont(f);
    m_lblMesa->setMinimumHeight(Twips::aPixeles(450));
    capa->addWidget(m_lblMesa);
    // What became of the last saved order's kitchen tickets when some did not come out as usual.
    m_avisoComanda = new QLabel(m_cuenta);
    m_avisoComanda->setObjectName(QStringLiteral("lblAvisoComanda"));
    m_avisoComanda->setWordWrap(true);
    m_avisoComanda->setStyleSheet(QStringLiteral("background-color: %1; padding: 4px;").arg(kNaranjaClaro.name()));
    // A few lines at most: the column's room goes to the amount to pay first.
    m_avisoComanda->setMaximumHeight(4 * m_avisoComanda->fontMetrics().lineSpacing() + 8);
    m_avisoComanda->hide();
    capa->addWidget(m_avisoComanda);
    m_grid = new GridPedido(m_pedido, m_cuenta);
    capa->addWidget(m_grid, 1);
    m_opciones = new OpcionesAcompanamiento(m_pedido, m_cuenta);
    capa->addWidget(m_opciones);
    m_totales = new GridTotales(m_pedido, m_cuenta);
    capa->addWidget(m_totales);
    m_datosCliente = new PanelTercero(QStringLiteral("Cliente"), QStringLiteral("Asignar Cliente"), m_cuenta);
    m_datosCliente->setObjectName(QStringLiteral("pctDatosCliente"));
    m_datosRecomendado =
        new PanelTercero(QStringLiteral("Paciente"), QStringLiteral("Asignar Paciente"), m_cuenta);
    m_datosRecomendado->setObjectName(QStringLiteral("pctDatosRecomendado"));
    // With referrers in use their panel is at the foot, the customer's right above it.
    capa->addWidget(AsignaRecomendador ? m_datosCliente : m_datosRecomendado);
    capa->addWidget(AsignaRecomendador ? m_datosRecomendado : m_datosCliente);
    m_datosRecomendado->setVisible(AsignaRecomendador);
    connect(m_datosCliente, &PanelTercero::asignar, this, &FrmPedido::asignarCliente);
    connect(m_datosRecomendado, &PanelTercero::asignar, this, [this] { m_comandos.AsignarRecomendador(); });
    connect(&m_pedido, &PedidoModelo::tercerosCambiados, this, [this] {
        m_datosCliente->mostrar(m_pedido.rotuloCliente());
        m_datosRecomendado->mostrar(m_pedido.rotuloRecomendador());
    });
    connect(m_grid, &GridPedido::anchoCambiado, this,
            [this](int twips) { m_cuenta->setFixedWidth(Twips::aPixeles(twips)); });
    return m_cuenta;
}

QWidget* FrmPedido::construirMapa()
{
    m_tabMapa = new QTabWidget(this);
    m_tabMapa->setObjectName(QStringLiteral("SSTMapaMesas"));
    // The deliveries are reached by their tab all day: it is a key's height as seen, the map gives
    // up the few pixels that takes.
    EstiloTactil::pestanasEnteras(m_tabMapa);

    auto* hojaMapa = new QWidget(m_tabMapa);
    auto* capaMapa = new QVBoxLayout(hojaMapa);
    capaMapa->setContentsMargins(2, 2, 2, 2);
    m_mapa = new MapaMesas(hojaMapa);
    capaMapa->addWidget(m_mapa, 1);
    m_txtoo = new QLabel(ayudaMapa(), hojaMapa);
    m_txtoo->setObjectName(QStringLiteral("Txtoo"));
    m_txtoo->setWordWrap(true);
    capaMapa->addWidget(m_txtoo);
    m_mostrador = new FlexGrid(hojaMapa);
    m_mostrador->setObjectName(QStringLiteral("msgMostrador"));
    m_mostrador->hide();
    m_tabMapa->addTab(hojaMapa, QStringLiteral("MAPA DE MESAS"));
    connect(m_mapa, &MapaMesas::mesaPulsada, this, &FrmPedido::pulsarMesa);
    connect(m_mapa, &MapaMesas::zonaPulsada, this, &FrmPedido::pulsarZona);
    connect(m_mostrador, &FlexGrid::Click, this, [this] { pulsarMostrador(m_mostrador->Row()); });

    auto* hojaDomicilios = new QWidget(m_tabMapa);
    auto* capaDom = new QVBoxLayout(hojaDomicilios);
    auto* arriba = new QHBoxLayout;
    m_domicilios = new FlexGrid(hojaDomicilios);
    m_domicilios->setObjectName(QStringLiteral("msgListaDomicilios"));
    // The list scrolls: it may get narrow rather than widen the whole screen past a 1024 px display,
    // as its finger-wide scroll bars would otherwise ask when the account takes half of it.
    m_domicilios->setMinimumWidth(Twips::aPixeles(1500));
    arriba->addWidget(m_domicilios, 1);
    arriba->addWidget(construirDatosDomicilio(hojaDomicilios), 0, Qt::AlignTop);
    capaDom->addLayout(arriba, 1);
    auto* leyenda = new QHBoxLayout;
    for (const auto& [texto, color] : {std::pair{QStringLiteral("Domicilio en proceso"), QColor(Qt::white)},
                                       std::pair{QStringLiteral("Domicilio despachado"), kRojoClaro}}) {
        auto* muestra = new QLabel(hojaDomicilios);
        muestra->setFixedSize(24, 24);
        muestra->setStyleSheet(QStringLiteral("background:%1; border:1px solid gray;").arg(color.name()));
        leyenda->addWidget(muestra);
        leyenda->addWidget(new QLabel(texto, hojaDomicilios));
    }
    leyenda->addStretch(1);
    capaDom->addLayout(leyenda);
    auto* salida = new QHBoxLayout;
    salida->addStretch(1);
    m_salidaDomicilio = new QPushButton(QStringLiteral("Marcar Salida"), hojaDomicilios);
    m_salidaDomicilio->setObjectName(QStringLiteral("BtnSalidaDomicilio"));
    m_salidaDomicilio->setMinimumSize(Twips::aPixeles(2000), EstiloTactil::kLadoMinimo);
    salida->addWidget(m_salidaDomicilio);
    capaDom->addLayout(salida);
    connect(m_salidaDomicilio, &QPushButton::clicked, this, &FrmPedido::marcarSalidaDomicilio);
    m_tabMapa->addTab(hojaDomicilios, QStringLiteral("DOMICILIOS"));
    connect(m_domicilios, &FlexGrid::Click, this, [this] { pulsarDomicilio(m_domicilios->Row()); });
    connect(m_tabMapa, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == 1)
            CargarListaDomicilios();
    });
    return m_tabMapa;
}

QWidget* FrmPedido::construirDatosDomicilio(QWidget* padre)
{
    m_datosDomicilio = new QGroupBox(QStringLiteral("Datos Domicilio"), padre);
    m_datosDomicilio->setObjectName(QStringLiteral("FrameDatosDomicilio"));
    m_datosDomicilio->setMaximumWidth(Twips::aPixeles(4200)); // never widens the screen
    auto* capa = new QFormLayout(m_datosDomicilio);
    const QList<std::pair<QString, QString>> lineas = {
        {QStringLiteral("LabelNombreClienteDomicilio"), QStringLiteral("Nombre:")},
        {QStringLiteral("LabelDireccionClienteDomicilio"), QStringLiteral("Dirección:")},
        {QStringLiteral("LabelTelefonoClienteDomicilio"), QStringLiteral("Teléfono:")}};
    for (const auto& [nombre, titulo] : lineas) {
        auto* l = new QLabel(m_datosDomicilio);
        l->setObjectName(nombre);
        l->setWordWrap(true);
        m_lineasDomicilio << l;
        capa->addRow(titulo, l);
    }
    m_detalleDomicilio = new QPlainTextEdit(m_datosDomicilio);
    m_detalleDomicilio->setObjectName(QStringLiteral("TextDetalleDomicilio"));
    m_detalleDomicilio->setFixedHeight(Twips::aPixeles(1200));
    capa->addRow(m_detalleDomicilio);
    TextoTactil::vincular(m_detalleDomicilio, QStringLiteral("Detalle Domicilio"));
    connect(&m_pedido, &PedidoModelo::tercerosCambiados, this, &FrmPedido::mostrarDatosDomicilio);
    return m_datosDomicilio;
}

void FrmPedido::mostrarDatosDomicilio()
{
    // Only a delivery account shows where it goes; any other account leaves the frame empty, so
    // that no customer of an earlier delivery stays on view.
    const DatosTercero& c = m_pedido.cliente();
    const bool domicilio = Utilidades::TipoMesa(MesaActual()) == 2 && !c.nombre.isEmpty();
    const QStringList textos = domicilio ? QStringList{c.nombre, c.Direccion, c.Telefono1}
                                         : QStringList{QString(), QString(), QString()};
    for (int i = 0; i < m_lineasDomicilio.size(); ++i)
        m_lineasDomicilio[i]->setText(textos[i]);
    m_detalleDomicilio->clear();
}

QStringList FrmPedido::datosDomicilio() const
{
    QStringList r;
    for (const QLabel* l : m_lineasDomicilio)
        r << l->text();
    return r;
}

QWidget* FrmPedido::construirCodigos()
{
    m_codigos = new QWidget(this);
    m_codigos->setObjectName(QStringLiteral("frmCodigos"));
    auto* capa = new QVBoxLayout(m_codigos);
    m_panelCodigos = new PanelCodigos(m_entrada, m_codigos);
    capa->addWidget(m_panelCodigos);
    m_cuentasMostrador = new MatrizBotones(m_codigos);
    m_cuentasMostrador->setObjectName(QStringLiteral("mtzFacturasReversadas"));
    m_cuentasMostrador->setMinimumHeight(Twips::aPixeles(900));
    capa->addWidget(m_cuentasMostrador);
    capa->addStretch(1);
    connect(m_cuentasMostrador, &MatrizBotones::Click, this, [this](int& i) { pulsarCuentaMostrador(i); });
    return m_codigos;
}

// ---- Life of the screen ----

void FrmPedido::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (m_activada)
        return; // back from a modal dialog: nothing changes
    m_pedido.Vaciar();
    m_grid->ConfigurarGridPedido();
    m_activada = true;
    DistribuirPantalla();
    mostrarModoDeInicio();
}

bool FrmPedido::mostrarModoDeInicio()
{
    if (modoCodigos()) {
        m_pedido.setModo(ModoMostrador);
        MostrarModoMostrador();
        return false;
    }
    if (ComandaSoloMostrador) {
        CargarMostrador();
        return false;
    }
    m_pedido.setModo(ModoMesas);
    MostrarMapaMesas(0);
    return true;
}

void FrmPedido::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    DistribuirPantalla();
    if (m_modoMenu >= 0 && columnasMenu(m_menu->NumeroElementos()) != m_menu->columnas())
        topMenu(m_modoMenu);
}

void FrmPedido::DistribuirPantalla()
{
    if (ModoFuncionamiento == 4)
        m_anchoCuenta = static_cast<int>(Twips::dePixeles(width()) / 2);
    m_grid->setAnchoCuenta(m_anchoCuenta);
    m_totales->setAnchoCuenta(m_anchoCuenta);
    m_cuenta->setFixedWidth(Twips::aPixeles(m_grid->anchoPedido()));
    m_aviso->setFixedWidth(std::max(1, width() / 2));
    m_aviso->move((width() - m_aviso->width()) / 2, 0);
    if (m_mostrador->isVisible())
        CargarGridMostrador();
}

void FrmPedido::mostrarVista(QWidget* vista)
{
    m_trabajo->setCurrentWidget(vista);
}

QWidget* FrmPedido::vistaActual() const
{
    return m_trabajo->currentWidget();
}

QString FrmPedido::etiquetaMesa() const
{
    return m_lblMesa->text();
}

// ---- Command column ----

QStringList FrmPedido::captionsMenu() const
{
    QStringList r;
    for (int i = 0; i < m_menu->NumeroElementos(); ++i)
        r << m_menu->Caption(i);
    return r;
}

void FrmPedido::topMenu(int modo)
{
    m_modoMenu = modo;
    const QStringList captions = MenuPedido::captions(modo, UsuarioActual);
    const int n = static_cast<int>(captions.size());
    const int columnas = columnasMenu(n);
    const bool encima = n <= MenuPedido::kMaximoImagenArriba || columnas > 1;
    m_menu->setColumnas(columnas);
    m_menu->setFilas((n + columnas - 1) / columnas);
    m_menu->setNumeroElementos(n);
    m_menu->Distribuir(MatrizBotones::Forms, encima ? 7 : 1);
    const int lado = columnas > 1 ? 24 : encima ? 36 : 28;
    for (int i = 0; i < n; ++i) {
        m_menu->setCaption(i, captions[i]);
        m_menu->setPicture(i, imagenComando(captions[i], lado));
    }
    if (n > 0)
        m_menu->setPicture(n, imagenComando(captions[0], lado));
}

// One column while every command gets a finger's height in it; two when the window is too short for
// that (a long list of commands under a title bar and a frame).
int FrmPedido::columnasMenu(int comandos) const
{
    const int separador = Twips::aPixeles(m_menu->separador());
    const int alto = m_menu->height() - separador;
    return comandos * (EstiloTactil::kLadoMinimo + separador) <= alto ? 1 : 2;
}

void FrmPedido::noDisponible(const QString& caption)
{
    ModuleMsg::MensajeAdvertencia(TablaOpciones::avisoNoDisponible(caption), NombreEstablecimiento);
}

void FrmPedido::abrirModal(const QString& pantalla, const QString& caption)
{
    const TablaOpciones::Fabrica fabrica = TablaOpciones::fabrica(pantalla);
    if (!fabrica) {
        noDisponible(caption);
        return;
    }
    QWidget* w = fabrica();
    if (!w)
        return;
    if (auto* d = qobject_cast<QDialog*>(w)) {
        d->setParent(this, d->windowFlags() | Qt::Dialog);
        d->exec();
        delete d;
        return;
    }
    w->setParent(this, Qt::Window);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
}

void FrmPedido::OpcionTopMenu(const QString& caption)
{
    if (caption == QLatin1String("Pagar")) {
        pagar();
    } else if (caption == QLatin1String("Descuento")) {
        if (m_comandos.AplicarDescuento() && vistaActual() == m_pago)
            MostrarPago(); // the panel collects the account with its new discount
    } else if (caption == QLatin1String("Grabar")) {
        grabar([this] { return m_comandos.GrabarPedido(); });
    } else if (caption == QLatin1String("Remision")) {
        grabar([this] { return m_comandos.GrabarRemision(); });
    } else if (caption == QLatin1String("Imprimir Cuenta")) {
        m_comandos.ImprimirPreCuenta();
        pintarMesas();
    } else if (caption == QLatin1String("Domicilios")) {
        if (m_comandos.NuevoDomicilio()) {
            m_lblMesa->setText(MesaActual());
            olvidarAvisoDeOtraMesa();
            m_pedido.setModo(ModoProductos);
            m_productos->MostrarProductos(m_entrada.Categorias());
        }
    } else if (caption == QLatin1String("Corregir")) {
        abrirModal(QStringLiteral("FrmCorr"), caption);
        Reinicio();
    } else if (caption == QLatin1String("Facturas")) {
        abrirModal(QStringLiteral("FrmCFacturas"), caption);
    } else if (caption == QLatin1String("Remisiones")) {
        abrirModal(QStringLiteral("frmCRemision"), caption);
    } else if (caption == QLatin1String("Cargar Productos")) {
        m_pedido.Vaciar();
        m_grid->ConfigurarGridPedido();
        m_pedido.setModo(ModoProductos);
        m_productos->MostrarProductos(m_entrada.Categorias());
        m_lblMesa->setText(Utilidades::EtiquetaNombreMesa(MesaActual()));
        olvidarAvisoDeOtraMesa();
    } else if (caption == QLatin1String("Mostrador")) {
        if (resolverLineasNuevas())
            CargarMostrador();
    } else if (caption == QLatin1String("A la Mesa")) {
        m_pedido.setModo(ModoMesas);
        MostrarMapaMesas(0);
    } else if (caption == QLatin1String("Trasladar toda la mesa")) {
        QPalette p = m_mapa->area()->palette();
        p.setColor(QPalette::Window, kNaranjaClaro);
        m_mapa->area()->setPalette(p);
        m_aviso->setCaption(QStringLiteral("Seleccione la mesa destino"));
        m_aviso->show();
        m_aviso->raise();
        m_pedido.setModo(ModoTrasladoMesa);
    } else if (caption == QLatin1String("Trasladar productos")) {
        m_pedido.setModo(ModoTrasladoProductos);
        m_aviso->setCaption(MesaActual().isEmpty()
                                ? QStringLiteral("Elija la mesa de origen, luego sus productos y la mesa destino")
                                : QStringLiteral("Elija los productos de la mesa %1 y luego la mesa destino")
                                      .arg(MesaActual()));
        m_aviso->show();
        m_aviso->raise();
        m_grid->msgPedido()->setStyleSheet(QStringLiteral("background-color: %1;").arg(kNaranjaClaro.name()));
    } else if (caption == QLatin1String("Reiniciar")) {
        Reinicio();
    } else if (caption == QLatin1String("Salir")) {
        close();
    } else if (caption == QLatin1String("Pendientes")) {
        MostrarPendientes();
    }
}

bool FrmPedido::resolverLineasNuevas()
{
    if (!m_pedido.hayLineasNuevas())
        return true;
    switch (PreguntaCancelable::preguntar(QStringLiteral("¿Desea grabar los cambios?"), NombreEstablecimiento)) {
    case PreguntaCancelable::Respuesta::Aceptar:
        return grabar([this] { return m_comandos.GrabarPedido(); });
    case PreguntaCancelable::Respuesta::Cancelar:
        return false; // the account stays on screen with its lines
    case PreguntaCancelable::Respuesta::Cerrar:
        break;
    }
    return true;
}

bool FrmPedido::grabar(const std::function<bool()>& guardar)
{
    QString informe;
    bool grabado = false;
    const QString mesa = MesaActual();
    {
        const imprimir::EscuchaComandas escucha([&informe](const QString& texto) { informe = texto; });
        grabado = guardar();
    }
    // A failed save shows its own message and leaves the line as it was.
    if (grabado) {
        m_avisoComanda->setText(informe);
        m_avisoComanda->setVisible(!informe.isEmpty());
        m_mesaAviso = mesa;
    }
    return grabado;
}

void FrmPedido::olvidarAvisoDeOtraMesa()
{
    // The notice tells where one table's kitchen tickets went; over another account it would speak
    // of tickets that are not that account's.
    if (MesaActual() != m_mesaAviso)
        m_avisoComanda->hide();
}

void FrmPedido::olvidarAviso()
{
    m_avisoComanda->hide();
    m_mesaAviso.clear();
}

QString FrmPedido::avisoComanda() const
{
    return m_avisoComanda->isVisibleTo(this) ? m_avisoComanda->text() : QString();
}

frmPendientesComanda* FrmPedido::pendientes() const
{
    return m_pendientes;
}

void FrmPedido::MostrarPendientes()
{
    // One monitor, shown without waiting; it lives until its own "Cerrar".
    if (!m_pendientes) {
        m_pendientes = new frmPendientesComanda(this);
        m_pendientes->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_pendientes->show();
    m_pendientes->raise();
    m_pendientes->activateWindow();
}

void FrmPedido::pagar()
{
    if (m_pedido.cantidadLineas() == 0)
        return;
    if (ModoFuncionamiento != 4 && CantidadListasPrecio > 0 &&
        !m_pedido.CambiarListaPrecio(m_comandos.elegirListaPrecio()))
        return;
    MostrarPago();
}

void FrmPedido::MostrarPago()
{
    const std::optional<CuentaPorCobrar> cuenta = m_comandos.cuentaPorCobrar();
    if (!cuenta)
        return;
    m_pago->CargaCuenta(*cuenta);
    mostrarVista(m_pago);
}

void FrmPedido::marcarSalidaDomicilio()
{
    const int fila = m_domicilios->Row();
    if (fila <= 0 || fila >= m_domicilios->Rows())
        return;
    bool ok = false;
    const int numero = m_domicilios->TextMatrix(fila, 0).trimmed().toInt(&ok);
    if (!ok)
        return;
    ComandosCuenta::DespacharDomicilio(numero);
    CargarListaDomicilios();
}

// On the deliveries tab the customer is a delivery's: with no delivery loaded the button starts a
// new one (for a user who may take deliveries), never giving the customer to the table last touched.
void FrmPedido::asignarCliente()
{
    const QString mesa = MesaActual();
    const bool domicilio = mesa == QLatin1String("DOMICILIO") || Utilidades::TipoMesa(mesa) == 2;
    if (domicilio || !m_tabMapa->isVisible() || m_tabMapa->currentIndex() != 1) {
        m_comandos.AsignarCliente();
        return;
    }
    if (UsuarioActual.EntidadActiva(QStringLiteral("Domicilios")))
        OpcionTopMenu(QStringLiteral("Domicilios"));
    else
        ModuleMsg::MensajeAdvertencia(
            QStringLiteral("Elija en la lista el domicilio al que desea asignar el cliente"),
            NombreEstablecimiento);
}

void FrmPedido::Reinicio()
{
    m_pedido.Reiniciar();
    m_lblMesa->clear();
    QPalette p = m_mapa->area()->palette();
    p.setColor(QPalette::Window, Qt::white);
    m_mapa->area()->setPalette(p);
    m_grid->msgPedido()->setStyleSheet(QString());
    m_aviso->hide();
    m_panelCodigos->txtNombreProducto()->setEnabled(true);
    m_pedido.CerrarAcompanamientos();
    try {
        if (mostrarModoDeInicio())
            CargarListaDomicilios();
    } catch (const DatabaseError& e) {
        // With the server gone the reset still ends, on the view of its mode with nothing loaded,
        // for the user to touch again once the server answers; the outage is told once, however
        // many of the screen's reads meet it (a refused move has already told it).
        if (!e.esSinServidor())
            throw;
        AccionBD::avisarUnaVez(QStringLiteral("mostrar las cuentas abiertas"), e);
    }
    m_pedido.Vaciar();
    m_grid->ConfigurarGridPedido();
    m_lblMesa->clear();
}

void FrmPedido::CargarMostrador()
{
    m_pedido.setMesa(QStringLiteral("MOSTRADOR"));
    m_lblMesa->setText(QStringLiteral("MOSTRADOR"));
    olvidarAvisoDeOtraMesa();
    OpcionTopMenu(QStringLiteral("Cargar Productos"));
}

void FrmPedido::CargarCuentaMesa()
{
    m_pedido.CargarCuentaMesa();
    m_lblMesa->setText(Utilidades::EtiquetaNombreMesa(MesaActual()));
    olvidarAvisoDeOtraMesa();
    // A counter account loaded in counter mode keeps "Remision" at hand.
    topMenu(ModoPedido() == ModoMostrador ? ModoMostrador : ModoMesas);
}
