#include "screens/users/Frmmesero.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/Procesos.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/SentenciaSql.h"
#include "foundation/station/Instalacion.h"
#include "foundation/sync/DAO_Mensaje.h"
#include "screens/users/FrmClave.h"
#include "screens/users/Pictogramas.h"
#include "screens/users/TablaOpciones.h"
#include "settings/DAO_XX0100.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/Fuentes.h"
#include "ui/drawing/Twips.h"
#include "ui/drawing/clasBackGround.h"
#include "ui/shell/MDIForm1.h"
#include "ui/touch/CtlReloj.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/MatrizBotones.h"
#include "ui/touch/ModuleInboxPw.h"
#include "ui/touch/SelectorFecha.h"
#include "ui/touch/TextValidador.h"
#include "ui/touch/TituloPrograma.h"
#include "ui/touch/dlgInputBox.h"
#include "ui/touch/xcKeypad.h"
#include "users/Dao_Pw.h"
#include "users/InicioSesion.h"
#include "users/ServiciosInicio.h"
#include "users/clsUsuario.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

Frmmesero* g_instancia = nullptr;

// Colours of the screen, as red, green and blue.
const QColor kBarra(64, 64, 64);
const QColor kPie(204, 204, 0);
constexpr ColorVB::Valor kBotonMenu = 12648447; // pale yellow
// Up to this many entries the pictures stand above the captions; with more, beside them.
constexpr int kEntradasConImagenEncima = 7;

QLabel* imagen(QWidget* padre, const QString& nombre, const QPixmap& pm)
{
    auto* l = new QLabel(padre);
    l->setObjectName(nombre);
    l->setPixmap(pm);
    l->setFixedSize(pm.size());
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

QString captionNoVacio(const QString& caption, const QString& nombre)
{
    return caption.isEmpty() ? nombre : caption;
}

// A key typed on a keyboard logs in by itself at its seventh character, and the Enter that people
// type after a key by habit then reaches whatever the login opened: a message would close before
// anyone read it. For a moment after the login starts, Enter is held back from every window.
class EnterRetenido : public QObject
{
public:
    static constexpr int kMilisegundos = 1000;

    EnterRetenido()
    {
        m_reloj.start();
        qApp->installEventFilter(this);
    }
    ~EnterRetenido() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        if ((e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease ||
             e->type() == QEvent::ShortcutOverride) &&
            m_reloj.elapsed() < kMilisegundos) {
            const int tecla = static_cast<QKeyEvent*>(e)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
                return true;
        }
        return QObject::eventFilter(objeto, e);
    }

private:
    QElapsedTimer m_reloj;
};

} // namespace

Frmmesero::Frmmesero(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Frmmesero"));
    setFont(Fuentes::crear(QStringLiteral("Arial"), 12));
    EstiloTactil::fondo(this, Qt::white);

    auto* capas = new QVBoxLayout(this);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->setSpacing(0);
    construirBarra(this);
    capas->addWidget(ptbMenu);
    capas->addWidget(construirCuerpo(), 1);
    construirPie(this);
    capas->addWidget(pctFooter);

    mvwFechaSistema = new QCalendarWidget(this);
    mvwFechaSistema->setObjectName(QStringLiteral("mvwFechaSistema"));
    // Its days are touched with a finger: the month bar, the day names and six weeks of seven days,
    // each a finger's size.
    mvwFechaSistema->resize(8 * EstiloTactil::kLadoMinimo, 8 * EstiloTactil::kLadoMinimo);
    mvwFechaSistema->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    mvwFechaSistema->setLocale(localeFechas());
    mvwFechaSistema->hide();

    Command2 = new QPushButton(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->hide();
    connect(Command2, &QPushButton::clicked, this,
            [this] { abrirPantalla(QStringLiteral("frmMCaja"), QStringLiteral("Form1")); });

    // Load.
    g_instancia = this;
    EstiloTactil::iconoPrincipal(this);
    lblFechaSistem->setText(FechaSistemaDia.toString(QStringLiteral("dd/MM/yyyy")));
    Txtpw->setText(QString());
}

Frmmesero::~Frmmesero()
{
    if (g_instancia == this)
        g_instancia = nullptr;
}

Frmmesero* Frmmesero::instancia()
{
    return g_instancia;
}

Frmmesero* Frmmesero::mostrarEn(MDIForm1& ventana)
{
    auto* inicio = new Frmmesero;
    QMdiArea* area = ventana.areaPantallas();
    QMdiSubWindow* marco = area->addSubWindow(inicio, Qt::FramelessWindowHint);
    marco->setObjectName(QStringLiteral("marcoFrmmesero"));
    marco->showMaximized();
    // Coming back from another screen gives the focus to what the user works with.
    connect(area, &QMdiArea::subWindowActivated, inicio, [inicio, marco](QMdiSubWindow* activa) {
        if (activa == marco)
            inicio->enfocar();
    });
    return inicio;
}

void Frmmesero::construirBarra(QWidget* raiz)
{
    ptbMenu = new QFrame(raiz);
    ptbMenu->setObjectName(QStringLiteral("ptbMenu"));
    // As tall as the finger-wide pictures it holds.
    ptbMenu->setFixedHeight(std::max(Twips::aPixeles(615), EstiloTactil::kLadoMinimo));
    EstiloTactil::fondo(ptbMenu, kBarra);

    auto* fila = new QHBoxLayout(ptbMenu);
    fila->setContentsMargins(Twips::aPixeles(120), 0, Twips::aPixeles(120), 0);
    fila->setSpacing(Twips::aPixeles(270));
    const QString ayudas[] = {QStringLiteral("Red Tablet"), QStringLiteral("Mensaje de soporte"),
                              QStringLiteral("Soporte remoto")};
    for (int i = 2; i >= 0; --i) {
        const int lado = Twips::aPixeles(i == 0 ? 480 : 450);
        Img[i] = imagen(ptbMenu, QStringLiteral("Img(%1)").arg(i), Pictogramas::barra(i, lado));
        // The picture keeps its size; the place a finger touches is a finger wide around it.
        Img[i]->setFixedSize(std::max(lado, EstiloTactil::kLadoMinimo), std::max(lado, EstiloTactil::kLadoMinimo));
        Img[i]->setAlignment(Qt::AlignCenter);
        Img[i]->setCursor(Qt::PointingHandCursor);
        Img[i]->setToolTip(ayudas[i]);
        Img[i]->installEventFilter(this);
        fila->addWidget(Img[i], 0, Qt::AlignVCenter);
    }
    fila->addStretch(1);

    lblNombreUsuario = new QLabel(ptbMenu);
    lblNombreUsuario->setObjectName(QStringLiteral("lblNombreUsuario"));
    lblNombreUsuario->setFont(Fuentes::crear(QStringLiteral("Arial"), 12, true));
    lblNombreUsuario->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    lblNombreUsuario->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblNombreUsuario->setMinimumWidth(Twips::aPixeles(2000));
    fila->addWidget(lblNombreUsuario);

    pctFotoEmpleado = new QLabel(ptbMenu);
    pctFotoEmpleado->setObjectName(QStringLiteral("pctFotoEmpleado"));
    pctFotoEmpleado->setFixedSize(Twips::tamano(600, 495));
    pctFotoEmpleado->setAlignment(Qt::AlignCenter);
    pctFotoEmpleado->setStyleSheet(QStringLiteral("background: #404040;"));
    pctFotoEmpleado->hide();
    fila->addSpacing(Twips::aPixeles(120) - fila->spacing());
    fila->addWidget(pctFotoEmpleado, 0, Qt::AlignVCenter);
}

QWidget* Frmmesero::construirCuerpo()
{
    m_cuerpo = new QWidget(this);
    m_cuerpo->setObjectName(QStringLiteral("cuerpo"));
    auto* fila = new QHBoxLayout(m_cuerpo);
    // The menus run from just under the top bar to a little above the footer.
    fila->setContentsMargins(0, Twips::aPixeles(35), 0, Twips::aPixeles(115));
    fila->setSpacing(0);

    // The logo and the background picture are laid on the free area by hand (top-left and
    // bottom-left corners, behind the key box), so that they never widen the screen.
    m_centro = new QWidget(m_cuerpo);
    m_centro->setObjectName(QStringLiteral("centro"));
    auto* capas = new QGridLayout(m_centro);
    capas->setContentsMargins(0, 0, Twips::aPixeles(120), 0);
    imgBg = imagen(m_centro, QStringLiteral("imgBg"), Pictogramas::fondo(Twips::tamano(9165, 6180)));
    imgLogo = imagen(m_centro, QStringLiteral("imgLogo"), Pictogramas::logo(Twips::tamano(1455, 1890)));

    m_panelClave = new QWidget(m_centro);
    m_panelClave->setObjectName(QStringLiteral("panelClave"));
    auto* clave = new QGridLayout(m_panelClave);
    clave->setContentsMargins(0, 0, 0, 0);
    clave->setHorizontalSpacing(Twips::aPixeles(60));
    clave->setVerticalSpacing(Twips::aPixeles(180));
    imgClave = imagen(m_panelClave, QStringLiteral("imgClave"), Pictogramas::llave(Twips::tamano(810, 840)));
    Txtpw = new TextValidador(m_panelClave);
    Txtpw->setObjectName(QStringLiteral("Txtpw"));
    Txtpw->setTipo(TextValidador::Clave);
    Txtpw->setCaption(QStringLiteral("Clave de Acceso"));
    Txtpw->setFixedSize(Twips::tamano(2895, 495));
    lblClaveNoValida = new QLabel(m_panelClave);
    lblClaveNoValida->setObjectName(QStringLiteral("lblClaveNoValida"));
    lblClaveNoValida->setFont(Fuentes::crear(QStringLiteral("Arial"), 11.25, true));
    lblClaveNoValida->setStyleSheet(QStringLiteral("color: #b00020; background: transparent;"));
    lblClaveNoValida->setAlignment(Qt::AlignCenter);
    // One line high whether it says something or not, so that the keypad never moves.
    lblClaveNoValida->setFixedHeight(lblClaveNoValida->fontMetrics().height());
    QLineEdit* caja = Txtpw->TextPrincipal();
    caja->setContextMenuPolicy(Qt::NoContextMenu);
    caja->setAcceptDrops(false);
    caja->installEventFilter(this);
    kpdClave = new xcKeypad(m_panelClave);
    kpdClave->setObjectName(QStringLiteral("kpdClave"));
    kpdClave->setFixedSize(Twips::tamano(2895, 3470).expandedTo(xcKeypad::tamanoMinimo()));
    Cmdpw = new QPushButton(m_panelClave);
    Cmdpw->setObjectName(QStringLiteral("Cmdpw"));
    Cmdpw->hide();
    clave->addWidget(imgClave, 0, 0, Qt::AlignRight | Qt::AlignTop);
    clave->addWidget(Txtpw, 0, 1, Qt::AlignBottom);
    clave->addWidget(lblClaveNoValida, 1, 0, 1, 3);
    clave->addWidget(kpdClave, 2, 1);
    // Keeps the key box in the middle of the body: the key picture hangs to its left.
    clave->setColumnMinimumWidth(2, imgClave->width());
    capas->addWidget(m_panelClave, 0, 0, Qt::AlignCenter);
    fila->addWidget(m_centro, 1);

    frmSubMenu = new MatrizBotones(m_cuerpo);
    frmSubMenu->setObjectName(QStringLiteral("frmSubMenu"));
    frmSubMenu->setFixedWidth(Twips::aPixeles(3500));
    frmSubMenu->setBgBotonNormal(kBotonMenu);
    frmSubMenu->hide();
    frmBotones = new MatrizBotones(m_cuerpo);
    frmBotones->setObjectName(QStringLiteral("frmBotones"));
    frmBotones->setFixedWidth(Twips::aPixeles(3000));
    frmBotones->setBgBotonNormal(kBotonMenu);
    frmBotones->hide();
    fila->addWidget(frmSubMenu);
    fila->addWidget(frmBotones);

    m_centro->installEventFilter(this);
    connect(Txtpw, &TextValidador::Change, Cmdpw, &QPushButton::click);
    connect(Cmdpw, &QPushButton::clicked, this, &Frmmesero::Cmdpw_Click);
    connect(kpdClave, &xcKeypad::TeclaPulsada, this, &Frmmesero::teclaPulsada);
    connect(frmBotones, &MatrizBotones::Click, this, [this](int& indice) {
        frmSubMenu->hide();
        EntrarOpcion(frmBotones->Caption(indice));
    });
    connect(frmSubMenu, &MatrizBotones::Click, this,
            [this](int& indice) { EntrarOpcion(frmSubMenu->Caption(indice)); });
    return m_cuerpo;
}

void Frmmesero::construirPie(QWidget* raiz)
{
    pctFooter = new QFrame(raiz);
    pctFooter->setObjectName(QStringLiteral("pctFooter"));
    pctFooter->setFixedHeight(Twips::aPixeles(735));
    EstiloTactil::fondo(pctFooter, kPie);

    auto* fila = new QHBoxLayout(pctFooter);
    fila->setContentsMargins(Twips::aPixeles(240), 0, Twips::aPixeles(200), 0);
    lblFechaSistem = new QLabel(QStringLiteral("Fecha"), pctFooter);
    lblFechaSistem->setObjectName(QStringLiteral("lblFechaSistem"));
    lblFechaSistem->setFont(Fuentes::crear(QStringLiteral("Arial"), 9.75, true));
    lblFechaSistem->setStyleSheet(QStringLiteral("color: #404040; background: transparent;"));
    lblFechaSistem->setMinimumWidth(Twips::aPixeles(1455));
    lblFechaSistem->setCursor(Qt::PointingHandCursor);
    lblFechaSistem->installEventFilter(this);
    fila->addWidget(lblFechaSistem);

    lblMensaje = new QLabel(pctFooter);
    lblMensaje->setObjectName(QStringLiteral("lblMensaje"));
    lblMensaje->setFont(Fuentes::crear(QStringLiteral("Arial"), 9.75, true));
    lblMensaje->setStyleSheet(QStringLiteral("color: #7a1010; background: transparent;"));
    lblMensaje->setWordWrap(true);
    lblMensaje->setAlignment(Qt::AlignCenter);
    lblMensaje->hide();
    fila->addWidget(lblMensaje, 1);

    TextHoraSistema = new CtlReloj(pctFooter);
    TextHoraSistema->setObjectName(QStringLiteral("TextHoraSistema"));
    TextHoraSistema->setBColor(ColorVB::deQColor(kPie));
    TextHoraSistema->setColor(ColorVB::VentanaTexto);
    // Wide enough for "Hora actual" and for the time in the clock's bold letters.
    TextHoraSistema->setFixedSize(Twips::tamano(1650, 345));
    fila->addWidget(TextHoraSistema, 0, Qt::AlignRight | Qt::AlignVCenter);
}

// ---- Load, activation, resize ----

void Frmmesero::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (m_cargada)
        return;
    m_cargada = true;
    // The date check runs once the screen is up, so that its warnings stand in front of it.
    QMetaObject::invokeMethod(this, &Frmmesero::Fechando, Qt::QueuedConnection);
    enfocar();
}

void Frmmesero::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // The main window active again (a keyboard or a message closed over it) gives the focus back
    // here only when this is the screen in front: a screen open over it keeps its focus, and so
    // its place at the front and the entry it holds.
    if (e->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    const auto* marco = qobject_cast<const QMdiSubWindow*>(parentWidget());
    if (marco && marco->mdiArea() && marco->mdiArea()->currentSubWindow() &&
        marco->mdiArea()->currentSubWindow() != marco)
        return;
    enfocar();
}

void Frmmesero::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The calendar opens just above the footer, at the left edge.
    mvwFechaSistema->move(0, height() - pctFooter->height() - mvwFechaSistema->height());
    mvwFechaSistema->raise();
}

// The start screen is never closed; the program ends through the main window.
void Frmmesero::closeEvent(QCloseEvent* e)
{
    e->ignore();
}

void Frmmesero::enfocar()
{
    if (frmSubMenu->isVisible())
        frmSubMenu->setFocus();
    else if (frmBotones->isVisible())
        frmBotones->setFocus();
    else if (Txtpw->isVisible())
        Txtpw->setFocus();
}

bool Frmmesero::eventFilter(QObject* objeto, QEvent* e)
{
    if (objeto == m_centro && e->type() == QEvent::Resize) {
        imgBg->move(0, m_centro->height() - imgBg->height());
        imgBg->lower();
        imgLogo->move(Twips::aPixeles(120), Twips::aPixeles(150));
        imgLogo->lower();
    } else if (objeto == Txtpw->TextPrincipal() && e->type() == QEvent::KeyPress) {
        // Keys are typed, never pasted.
        if (static_cast<QKeyEvent*>(e)->matches(QKeySequence::Paste))
            return true;
    } else if (e->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        for (int i = 0; i < 3; ++i)
            if (objeto == Img[i]) {
                Img_Click(i);
                return true;
            }
        if (objeto == lblFechaSistem) {
            lblFechaSistem_Click();
            return true;
        }
    }
    return QWidget::eventFilter(objeto, e);
}

// ---- Business date ----

void Frmmesero::Fechando()
{
    InicioSesion::verificarFecha();
}

void Frmmesero::RefrescarFecha()
{
    lblFechaSistem->setText(DAO_XX0100().RefrescarFechaSistema());
}

void Frmmesero::lblFechaSistem_Click()
{
    if (UsuarioActual.nombre().isEmpty() || !(ServidorUnoUno || ServidorUnoMuchos))
        return;
    mvwFechaSistema->setSelectedDate(FechaSistemaDia);
    mvwFechaSistema->show();
    mvwFechaSistema->raise();
}

// ---- Top bar ----

void Frmmesero::Img_Click(int indice)
{
    switch (indice) {
    case 0:
        abrirPantalla(QStringLiteral("dlgRedTablet"), QStringLiteral("Red Tablet"));
        break;
    case 1:
        abrirPantalla(QStringLiteral("dlgSoporte"), QStringLiteral("Mensaje de soporte"));
        break;
    default:
        if (Utilidades::ExisteArchivo(DireccionTeamViewer))
            Procesos::actual().iniciar(DireccionTeamViewer);
        else
            aviso(QStringLiteral("La ubicación del archivo no ha sido configurada"));
        break;
    }
}

// ---- Login ----

void Frmmesero::teclaPulsada(QVariant& tecla)
{
    QLineEdit* caja = Txtpw->TextPrincipal();
    if (tecla.typeId() == QMetaType::Short)
        caja->setText(caja->text() + QString::number(tecla.toInt()));
    else if (tecla.toString() == QLatin1String("Clear"))
        caja->clear();
    // The login runs by itself: neither Enter nor the comma has anything to do here.
}

void Frmmesero::Cmdpw_Click()
{
    const QString clave = Txtpw->Text();
    claveNoValida(false);
    if (!InicioSesion::claveCompleta(clave))
        return;
    // A key the database could not even store matches nobody.
    if (SentenciaSql::tieneCaracterNoAdmitido(clave)) {
        claveNoValida(true);
        return;
    }
    try {
        UsuarioActual = Dao_Pw().getUsuarioClave(clave);
    } catch (const DatabaseError& e) {
        UsuarioActual = clsUsuario();
        aviso(e.text());
        return;
    }
    // Said beside the box, never in a message that would stop the typing: a longer key (a code of
    // four digits, a longer password) is tried again at the next character.
    if (UsuarioActual.nombre().isEmpty()) {
        claveNoValida(true);
        return;
    }
    const EnterRetenido retenido;
    if (InicioSesion::claveInsegura(clave, UsuarioActual.IdEmpleado())) {
        cambiarClaveInicial();
        return;
    }
    if (UsuarioActual.labor() == QLatin1String("MAESTRO") && ClaveAdicional) {
        if (ValidarClaveAdicional())
            IniciarSesion();
        else
            CerrarSesion();
        return;
    }
    IniciarSesion();
}

void Frmmesero::claveNoValida(bool si)
{
    lblClaveNoValida->setText(si ? QStringLiteral("clave de acceso no valida") : QString());
}

// Every new or reset user starts with the same password, which every colleague knows, and the
// administrator of every new database with the same key: neither opens a session. Its owner
// chooses a password of their own first, with the found user as the one whose password changes; a
// saved change ends the program as every change does, so that the next start asks for the new key.
// Closing the dialog leaves nobody logged in.
void Frmmesero::cambiarClaveInicial()
{
    ModuleMsg::MensajeSimple(QStringLiteral("Su clave es insegura debe cambiarla"), NombreEstablecimiento,
                             IconoMensaje::Exclamacion, BotonesMensaje::Aceptar);
    Txtpw->setText(QString());
    auto* dialogo = new FrmClave(this);
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    dialogo->setWindowModality(Qt::ApplicationModal);
    // The password panel runs on its own keypad and lies over this one: the start keypad hides
    // while it is open, so that no key shows that a touch cannot reach.
    kpdClave->hide();
    connect(dialogo, &QDialog::finished, kpdClave, &QWidget::show);
    connect(dialogo, &QDialog::finished, this, &Frmmesero::CerrarSesion);
    dialogo->show();
}

bool Frmmesero::ValidarClaveAdicional()
{
    ModuleInboxPw::ActivarClaveInputBox(this, QStringLiteral("*"));
    const QString respuesta =
        dlgInputBox::InputBox(QStringLiteral(" Ingrese el Password "), TituloPrograma());
    return InicioSesion::validarCodigoAdicional(respuesta);
}

void Frmmesero::IniciarSesion()
{
    if (TipoEstacion == QLatin1String("MESERO")) {
        iniciarPedidoMesero();
        return;
    }
    // A user without a menu could not even log out: a failure here ends the session again.
    try {
        ConstruirMenu();
        MostrarUsuario();
        MostrarMenu();
        InicioSesion::aplicarRegimen();
    } catch (const DatabaseError& e) {
        aviso(e.text());
        CerrarSesion();
        return;
    }
    frmBotones->setFocus();
    Txtpw->hide();
    imgClave->hide();
    kpdClave->hide();
    lblClaveNoValida->hide();
    Fechando();
    Txtpw->setText(QString());
    frmBotones->setFocus();
    InicioSesion::iniciarProgramasMaestro();
}

void Frmmesero::MostrarUsuario()
{
    // The photo is painted fitted and centred in its box; without one the box shows the blank portrait.
    const QImage foto = UsuarioActual.Imagen();
    clasBackGround::PintarAjustada(pctFotoEmpleado, foto);
    pctFotoEmpleado->setPixmap(foto.isNull() ? Pictogramas::fotoVacia(pctFotoEmpleado->size()) : QPixmap());
    lblNombreUsuario->setText(UsuarioActual.nombre());
    pctFotoEmpleado->show();
    ServiciosInicio::actual().setIngreso();
    const QString mensajes = DAO_Mensaje().getMensaje(UsuarioActual.nick());
    lblMensaje->setText(mensajes);
    lblMensaje->setVisible(!mensajes.isEmpty());
}

// A waiter terminal goes straight to the order screen, alone on the screen; closing it ends the
// session and brings the start screen back.
void Frmmesero::iniciarPedidoMesero()
{
    QWidget* pedido = abrirPantalla(QStringLiteral("FrmPedido"), QStringLiteral("Vender"), true);
    if (!pedido) {
        CerrarSesion();
        return;
    }
    if (MDIForm1* principal = MDIForm1::principal())
        principal->hide();
    connect(pedido, &QObject::destroyed, this, [this] {
        if (MDIForm1* principal = MDIForm1::principal())
            principal->show();
        CerrarSesion();
    });
}

void Frmmesero::CerrarSesion()
{
    UsuarioActual = clsUsuario();
    lblNombreUsuario->clear();
    pctFotoEmpleado->hide();
    frmBotones->hide();
    frmSubMenu->hide();
    lblMensaje->clear();
    lblMensaje->hide();
    Txtpw->show();
    imgClave->show();
    kpdClave->show();
    lblClaveNoValida->show();
    Txtpw->setText(QString());
    Txtpw->setFocus();
}

// ---- Menu ----

void Frmmesero::ConstruirMenu()
{
    const MenuUsuario menu = MenuUsuario::construir();
    m_menuPrincipal = menu.MenuPrincipal;
    m_subMenus = menu.SubMenus;
}

void Frmmesero::MostrarMenu()
{
    frmSubMenu->hide();
    frmBotones->show();
    m_cuerpo->layout()->activate();
    llenarMatriz(frmBotones, m_menuPrincipal);
}

void Frmmesero::MostrarSubMenu(const QString& caption)
{
    QCoreApplication::processEvents();
    const MapaMenu mapa = m_subMenus.value(caption);
    if (mapa.isEmpty()) {
        // An entry the profile grants through a right that none of its sub-entries needs.
        frmSubMenu->hide();
        aviso(QStringLiteral("No tiene opciones habilitadas en «%1».").arg(caption));
        return;
    }
    frmSubMenu->show();
    m_cuerpo->layout()->activate();
    llenarMatriz(frmSubMenu, mapa);
    frmSubMenu->setFocus();
}

void Frmmesero::llenarMatriz(MatrizBotones* matriz, const MapaMenu& mapa)
{
    const int n = static_cast<int>(mapa.size());
    const bool encima = n <= kEntradasConImagenEncima;
    // Short menus keep buttons of the size of a seven-entry one, from the top, instead of
    // stretching a few buttons over the whole column.
    matriz->setFilas(std::max(n, kEntradasConImagenEncima));
    matriz->setNumeroElementos(n);
    matriz->Distribuir(MatrizBotones::Forms, encima ? 7 : 1);
    const int lado = encima ? 48 : 40;
    for (int i = 0; i < n; ++i) {
        matriz->setCaption(i, mapa[i].caption);
        matriz->setPicture(i, Pictogramas::icono(mapa[i].icono, lado));
    }
    if (n > 0)
        matriz->setPicture(n, Pictogramas::icono(mapa[0].icono, lado));
}

// ---- Dispatcher ----

void Frmmesero::EntrarOpcion(const QString& caption)
{
    try {
        RefrescarFecha();
        const TablaOpciones::Fila* fila = TablaOpciones::buscar(caption);
        if (!fila) {
            aviso(TablaOpciones::avisoNoDisponible(caption));
            return;
        }
        switch (fila->accion) {
        case TablaOpciones::Accion::SubMenu:
            MostrarSubMenu(caption);
            break;
        case TablaOpciones::Accion::CerrarSesion:
            CerrarSesion();
            break;
        case TablaOpciones::Accion::Pantalla:
            if (!fila->condicion || fila->condicion())
                abrirPantalla(fila->pantalla, caption);
            break;
        }
    } catch (const DatabaseError& e) {
        aviso(e.text());
    }
}

QWidget* Frmmesero::pantallaAbierta(const QString& nombre) const
{
    return m_pantallas.value(nombre);
}

// Each screen is the single instance of its kind: shown again when it is open, built when not.
// A dialog opens on its own over the main window; any other screen as a maximised child window.
QWidget* Frmmesero::abrirPantalla(const QString& nombre, const QString& caption, bool ventanaPropia)
{
    MDIForm1* principal = MDIForm1::principal();
    if (QWidget* abierta = m_pantallas.value(nombre)) {
        if (auto* marco = qobject_cast<QMdiSubWindow*>(abierta->parentWidget())) {
            marco->showMaximized();
            marco->mdiArea()->setActiveSubWindow(marco);
        } else {
            abierta->show();
            abierta->raise();
            abierta->activateWindow();
        }
        return abierta;
    }
    const TablaOpciones::Fabrica fabrica = TablaOpciones::fabrica(nombre);
    if (!fabrica) {
        aviso(TablaOpciones::avisoNoDisponible(captionNoVacio(caption, nombre)));
        return nullptr;
    }
    QWidget* pantalla = fabrica();
    if (!pantalla)
        return nullptr;
    pantalla->setAttribute(Qt::WA_DeleteOnClose);
    m_pantallas.insert(nombre, pantalla);

    if (ventanaPropia) {
        pantalla->setWindowFlag(Qt::Window);
        if (QScreen* pantallaFisica = screen())
            pantalla->setGeometry(pantallaFisica->availableGeometry());
        pantalla->showMaximized();
    } else if (qobject_cast<QDialog*>(pantalla) || !principal) {
        if (principal && !pantalla->parentWidget())
            pantalla->setParent(principal, pantalla->windowFlags() | Qt::Window);
        pantalla->show();
        pantalla->raise();
        pantalla->activateWindow();
    } else {
        QMdiSubWindow* marco = principal->areaPantallas()->addSubWindow(pantalla);
        marco->setAttribute(Qt::WA_DeleteOnClose);
        // A screen that closes itself takes its frame along.
        connect(pantalla, &QObject::destroyed, marco, &QWidget::close);
        marco->showMaximized();
    }
    return pantalla;
}

void Frmmesero::aviso(const QString& texto)
{
    ModuleMsg::MensajeAdvertencia(texto, NombreEstablecimiento);
}
