/*
 * Shows the cash position of the open day, opens the screens behind its figures, takes the staff's
 * attendance, runs the partial and final close and shows the reconciliation of today or a past
 * day. The constructor builds two stacked pages; from then on activation signals lead through
 * ganarActivacion() to CargarInformacion(), which writes what PosicionCaja returns into buttons
 * found by name. Position, attendance and reconciliation share m_estado, whose EnCierre flag holds
 * refreshes back while a close asks or runs. A final close may first demand the attendance list,
 * and a close that succeeds ends the program through Despedida.
 */
#include "screens/cash/FrmCaja.h"

#include "cash/PosicionCaja.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/db/DatabaseError.h"
#include "orders/DAO_Comandas.h"
#include "screens/users/TablaOpciones.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/modTabla.h"
#include "ui/shell/FinPrograma.h"
#include "ui/touch/Almanaque.h"
#include "ui/touch/EstiloTactil.h"
#include "users/clsUsuario.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

const QColor kAusente(255, 128, 128);
const QColor kPresente(128, 255, 128);
const QColor kTitulo(0, 64, 0);
const QColor kSeccion(0, 128, 0);
constexpr int kAltoBoton = EstiloTactil::kLadoMinimo; // pixels: a finger's touch
// The attendance list's columns, in twips: the mark a finger toggles is a finger wide.
constexpr int kAnchoMarca = EstiloTactil::kLadoMinimo * FlexGrid::kTwipsPorPixel;
constexpr int kAnchoNombre = 2000;
constexpr int kAnchoNotas = 2500;

// One action shared by every FrmCaja, kept in a local static so that it can be set before a screen
// exists. It is empty until then, and cierre() tests for that.
FrmCaja::AccionCierre& accionCierre()
{
    static FrmCaja::AccionCierre accion;
    return accion;
}

int& pausaDespedida()
{
    // Six seconds unless setPausaDespedida() changes it; a change counts for farewells started
    // afterwards.
    static int milisegundos = 6000;
    return milisegundos;
}

// The farewell after a close: the program ends when the pause is over or at the first touch or key,
// whichever comes first. The touch that ends it reaches nothing else.
class Despedida : public QObject
{
public:
    Despedida(QObject* padre, int milisegundos) : QObject(padre)
    {
        // Installed on the application, the filter sees events for whichever widget they are
        // meant.
        QCoreApplication::instance()->installEventFilter(this);
        // Passing this object as context cancels the timer's call if the farewell is destroyed
        // first.
        QTimer::singleShot(milisegundos, this, [this] { terminar(); });
    }
    // Qt ignores the removal of a filter that is not installed, so it does no harm after
    // terminar() has already removed it.
    ~Despedida() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
        case QEvent::KeyPress:
            terminar();
            return true;
        default:
            return QObject::eventFilter(objeto, e);
        }
    }

private:
    void terminar()
    {
        // The timer and a touch can both arrive; the flag lets just the first of them end the
        // program.
        if (m_terminada)
            return;
        m_terminada = true;
        QCoreApplication::instance()->removeEventFilter(this);
        FinPrograma::terminar();
    }

    bool m_terminada = false;
};

QLabel* etiqueta(const char* nombre, const QString& texto, QWidget* padre)
{
    auto* l = new QLabel(texto, padre);
    // The object name is also how mostrarPanel() finds Label6, which has no member of its own.
    l->setObjectName(QString::fromLatin1(nombre));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// The value buttons with the label beside each, as the screen shows them (left and right column).
struct Valor {
    // Object name and key in m_botones; it must match the names PosicionCaja returns, or the
    // button is neither shown nor given its figure.
    const char* boton;
    const char* etiqueta;
    const char* texto;
    const char* pantalla; // what the button opens; empty for none
};
const Valor kIzquierda[] = {
    {"CmdSaldoI", "Label5", "Saldo Inicial", ""},
    {"CmdVrefec", "Label1", "Efectivo Recibido", ""},
    {"CmdVrtras", "Label11", "Traslados", ""},
    {"cmdAbonoPrePago", "LabelAbonoPrePago", "Abono Pre-Pago", ""},
    {"cmdAbonoReserva", "LabelAbonoReserva", "Abono Reserva", ""},
    {"CmdCyG", "Label7", "Egresos", "FrmCCyGG"},
    {"CmdSaldo", "Label8", "Saldo Actual", ""},
    {"cmdValorPropinas", "Label4", "Propinas", ""},
    {"CmdDomicilios", "LabelDomicilios", "Domicilios", ""},
};
const Valor kDerecha[] = {
    {"CmdVentas", "Label3", "Ventas", "DialogVentas"},
    {"cmdDescuentos", "Label15", "Descuentos", ""},
    {"CmdFacturas", "Label9", "Facturacion", "FrmCFacturas"},
    {"CmdFacturar", "Label10", "Por Facturar", "Frmmesas"},
};

} // namespace

void FrmCaja::setAccionCierre(AccionCierre accion)
{
    accionCierre() = std::move(accion);
}

void FrmCaja::setPausaDespedida(int milisegundos)
{
    pausaDespedida() = milisegundos;
}

QPushButton* FrmCaja::boton(const char* nombre, const QString& caption)
{
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setMinimumHeight(kAltoBoton);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    // The map is keyed by object name, so a repeated name would push the earlier button out of
    // every later refresh, show and hide.
    m_botones.insert(b->objectName(), b);
    return b;
}

FrmCaja::FrmCaja(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmCaja"));
    setWindowTitle(QStringLiteral("Informacion Administrativa"));
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(fondo);

    m_paginas = new QStackedWidget(this);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(m_paginas);

    // ---- The cash position ----
    auto* posicion = new QWidget(m_paginas);
    posicion->setObjectName(QStringLiteral("posicion"));
    auto* valores = new QGridLayout;
    valores->setHorizontalSpacing(12);
    int fila = 0;
    for (const Valor& v : kIzquierda) {
        QLabel* l = etiqueta(v.etiqueta, QString::fromUtf8(v.texto), posicion);
        QPushButton* b = boton(v.boton, QStringLiteral(" "));
        // The label travels with its button as a property, so that showing or hiding one can do
        // the same to the other. It is stored as QObject* and cast back on reading.
        b->setProperty("etiqueta", QVariant::fromValue<QObject*>(l));
        valores->addWidget(l, fila, 0);
        valores->addWidget(b, fila++, 1);
    }
    fila = 0;
    for (const Valor& v : kDerecha) {
        QLabel* l = etiqueta(v.etiqueta, QString::fromUtf8(v.texto), posicion);
        QPushButton* b = boton(v.boton, QStringLiteral(" "));
        b->setProperty("etiqueta", QVariant::fromValue<QObject*>(l));
        valores->addWidget(l, fila, 2);
        valores->addWidget(b, fila++, 3);
    }
    Label12 = etiqueta("Label12", QStringLiteral("Ocupacion"), posicion);
    Label12->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    valores->addWidget(Label12, fila++, 2, 1, 2);
    valores->addWidget(etiqueta("Label6", QStringLiteral("Ultima Factura"), posicion), fila, 2);
    Lblfact = new QLabel(posicion);
    Lblfact->setObjectName(QStringLiteral("Lblfact"));
    valores->addWidget(Lblfact, fila, 3);
    m_botones.value("CmdVentas")->setToolTip(QStringLiteral("Detalle de Ventas Hoy"));
    m_botones.value("CmdFacturas")->setToolTip(QStringLiteral("Facturas de ventas canceladas"));
    m_botones.value("CmdFacturar")->setToolTip(QStringLiteral("Mesas por cancelar"));
    // At this point the map holds only value buttons, and each has its label. The action buttons
    // have none and must be created after this loop, since the cast would give null and hide() is
    // called on it unchecked.
    for (QPushButton* b : std::as_const(m_botones)) {
        b->setMinimumWidth(Twips::aPixeles(1695));
        b->hide();
        qobject_cast<QWidget*>(b->property("etiqueta").value<QObject*>())->hide();
    }

    auto* acciones = new QGridLayout;
    QPushButton* correcciones = boton("CmdCorrecciones", QStringLiteral(" Correcciones"));
    QPushButton* entrega = boton("facturax", QStringLiteral("Registro Entrega Efectivo"));
    QPushButton* cuadre = boton("cmdCuadre", QStringLiteral("Cuadre de Caja"));
    QPushButton* parcial = boton("cmdCierreParcial", QStringLiteral("Cierrre Parcial"));
    QPushButton* final = boton("CmdCierre", QStringLiteral("Cierrre Final"));
    acciones->addWidget(correcciones, 0, 0);
    acciones->addWidget(entrega, 0, 1);
    acciones->addWidget(cuadre, 0, 2);
    acciones->addWidget(parcial, 1, 0);
    acciones->addWidget(final, 1, 1);
    // The screen's own way out, for a station without a window frame to close it by.
    QPushButton* cerrar = boton("cmdCerrarCaja", QStringLiteral("Cerrar"));
    acciones->addWidget(cerrar, 1, 2);
    connect(cerrar, &QPushButton::clicked, this, &QWidget::close);
    // These four wait for CargarInformacion() to show them; the handover and the way out are
    // visible from the start.
    for (QPushButton* b : {correcciones, cuadre, parcial, final})
        b->hide();

    Label14 = new QLabel(AsistenciaModelo::instruccionInicial(), posicion);
    Label14->setObjectName(QStringLiteral("Label14"));
    Label14->setWordWrap(true);
    Label14->setAutoFillBackground(true);
    QPalette gris = Label14->palette();
    gris.setColor(QPalette::Window, QColor(128, 128, 128));
    gris.setColor(QPalette::WindowText, Qt::white);
    Label14->setPalette(gris);
    Label14->setMargin(6);

    // The wait, the progress of the close and the farewell, in place of the hidden panel.
    Label13 = new QLabel(posicion);
    Label13->setObjectName(QStringLiteral("Label13"));
    QFont grande = Label13->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 1.6);
    Label13->setFont(grande);
    Label13->setAlignment(Qt::AlignCenter);
    Label13->setWordWrap(true);
    Label13->hide();
    HScroll1 = new QProgressBar(posicion);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setRange(0, 100);
    HScroll1->setMinimumHeight(kAltoBoton);
    HScroll1->hide();

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(Label13);
    izquierda->addWidget(HScroll1);
    izquierda->addLayout(valores);
    izquierda->addSpacing(12);
    izquierda->addLayout(acciones);
    izquierda->addStretch();
    izquierda->addWidget(Label14);

    // The attendance panel, shown only while the final close asks for the confirmation.
    m_panelAsistencia = new QWidget(posicion);
    m_panelAsistencia->setObjectName(QStringLiteral("panelAsistencia"));
    MSFlexGrid1 = new FlexGrid(m_panelAsistencia);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    txtNotas = new QLineEdit(m_panelAsistencia);
    txtNotas->setObjectName(QStringLiteral("txtNotas"));
    txtNotas->setPlaceholderText(QStringLiteral("Notas"));
    txtNotas->setMinimumHeight(kAltoBoton);
    // The field opens once a notes cell is touched; until then there is no row to write to.
    txtNotas->setEnabled(false);
    Command2 = new QPushButton(QStringLiteral("Asistencia Confirmada"), m_panelAsistencia);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setMinimumHeight(kAltoBoton);
    auto* panel = new QVBoxLayout(m_panelAsistencia);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(MSFlexGrid1, 1);
    panel->addWidget(txtNotas);
    panel->addWidget(Command2);
    m_panelAsistencia->setMinimumWidth(Twips::aPixeles(kAnchoMarca + kAnchoNombre + kAnchoNotas));
    m_panelAsistencia->hide();

    auto* capaPosicion = new QHBoxLayout(posicion);
    capaPosicion->addLayout(izquierda, 1);
    capaPosicion->addWidget(m_panelAsistencia, 1);
    // Added first, this page has index 0, which cerrarCuadre() uses to come back to it.
    m_paginas->addWidget(posicion);

    // ---- The reconciliation frame ----
    FrmCuadre = new QFrame(m_paginas);
    FrmCuadre->setObjectName(QStringLiteral("FrmCuadre"));
    Label2 = new QLabel(FrmCuadre);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont negrita = Label2->font();
    negrita.setBold(true);
    negrita.setPointSizeF(negrita.pointSizeF() * 1.2);
    Label2->setFont(negrita);
    Command6 = new QPushButton(QStringLiteral("Historico"), FrmCuadre);
    Command6->setObjectName(QStringLiteral("Command6"));
    Command6->setMinimumSize(Twips::aPixeles(2295), kAltoBoton);
    auto* volver = new QPushButton(QStringLiteral("Cerrar"), FrmCuadre);
    volver->setObjectName(QStringLiteral("cmdCerrarCuadre"));
    volver->setMinimumSize(Twips::aPixeles(1695), kAltoBoton);
    MonthView1 = new Almanaque(FrmCuadre);
    MonthView1->setObjectName(QStringLiteral("MonthView1"));
    MonthView1->hide();
    FlexCuadre = new FlexGrid(FrmCuadre);
    FlexCuadre->setObjectName(QStringLiteral("FlexCuadre"));
    FlexCuadre->setRowHeightMin(modTabla::AltoFilaTactil());
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(Label2, 1);
    auto* mandos = new QVBoxLayout;
    mandos->addWidget(Command6);
    mandos->addWidget(volver);
    mandos->addStretch();
    arriba->addLayout(mandos);
    auto* capaCuadre = new QVBoxLayout(FrmCuadre);
    capaCuadre->addLayout(arriba);
    capaCuadre->addWidget(MonthView1, 0, Qt::AlignRight);
    capaCuadre->addWidget(FlexCuadre, 1);
    m_paginas->addWidget(FrmCuadre);

    // Buttons with an empty pantalla get no connection here; cmdValorPropinas has its own further
    // down.
    for (const Valor& v : kIzquierda)
        if (*v.pantalla)
            connect(m_botones.value(v.boton), &QPushButton::clicked, this,
                    [this, v] { abrir(QString::fromLatin1(v.pantalla), QString::fromUtf8(v.texto)); });
    for (const Valor& v : kDerecha)
        if (*v.pantalla)
            connect(m_botones.value(v.boton), &QPushButton::clicked, this,
                    [this, v] { abrir(QString::fromLatin1(v.pantalla), QString::fromUtf8(v.texto)); });
    connect(correcciones, &QPushButton::clicked, this,
            [this] { abrir(QStringLiteral("FrmCorrecciones"), QStringLiteral("Correcciones")); });
    connect(entrega, &QPushButton::clicked, this, [this] {
        abrir(QStringLiteral("FrmEntregaDCaja"), QStringLiteral("Registro Entrega Efectivo"));
    });
    // The tips come as a ready message. If the database fails, its error text takes that message's
    // place in the same box.
    connect(m_botones.value("cmdValorPropinas"), &QPushButton::clicked, this, [] {
        QString texto;
        try {
            texto = DAO_Comandas().MensajePropinas();
        } catch (const DatabaseError& e) {
            texto = e.text();
        }
        ModuleMsg::MensajeSimple(texto, QStringLiteral("Valor de Propinas"), IconoMensaje::Informacion);
    });
    connect(cuadre, &QPushButton::clicked, this, &FrmCaja::CuadreHoy);
    connect(parcial, &QPushButton::clicked, this,
            [this] { cierre(false, QStringLiteral("Cierrre Parcial")); });
    connect(final, &QPushButton::clicked, this, [this] { cierre(true, QStringLiteral("Cierrre Final")); });
    connect(Command2, &QPushButton::clicked, this, &FrmCaja::confirmarAsistencia);
    connect(MSFlexGrid1, &FlexGrid::Click, this, &FrmCaja::MSFlexGrid1_Click);
    connect(txtNotas, &QLineEdit::textEdited, this, &FrmCaja::notasEditadas);
    connect(txtNotas, &QLineEdit::returnPressed, this, &FrmCaja::seguirConNotas);
    connect(Command6, &QPushButton::clicked, this, &FrmCaja::Command6_Click);
    connect(volver, &QPushButton::clicked, this, &FrmCaja::cerrarCuadre);
    connect(MonthView1, &Almanaque::ChangeValue, this, &FrmCaja::MonthView1_DateClick);
    connect(FlexCuadre, &FlexGrid::Click, this, &FrmCaja::FlexCuadre_Click);

    if (FechaSistemaDia.isValid())
        MonthView1->setValue(FechaSistemaDia);
}

// ---- Activation and refresh ----

bool FrmCaja::event(QEvent* e)
{
    // Losing activation only marks a refresh as due, and gaining it carries the refresh out. The
    // event still goes on to QWidget.
    if (e->type() == QEvent::WindowDeactivate)
        perderActivacion();
    else if (e->type() == QEvent::WindowActivate && isVisible())
        ganarActivacion();
    return QWidget::event(e);
}

FrmCaja::~FrmCaja()
{
    // The frame closes itself when this screen is destroyed, and says so while the screen is no
    // longer one: nothing of the screen may answer then.
    disconnect(m_vigilancia);
}

void FrmCaja::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Inside the main window the screen is also activated by switching between its screens.
    if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget());
        marco && !marco->property("cajaVigilada").isValid()) {
        // showEvent() runs at each showing; the property marks the frame as watched, so that it is
        // connected just once.
        marco->setProperty("cajaVigilada", true);
        m_vigilancia = connect(marco, &QMdiSubWindow::windowStateChanged, this,
                [this](Qt::WindowStates antes, Qt::WindowStates ahora) {
                    // Both states are compared because the signal also reports changes such as
                    // maximizing, which leave the active flag as it was and must not refresh.
                    if ((antes & Qt::WindowActive) && !(ahora & Qt::WindowActive))
                        perderActivacion();
                    else if (!(antes & Qt::WindowActive) && (ahora & Qt::WindowActive))
                        ganarActivacion();
                });
    }
    ganarActivacion();
}

// Several signals announce one activation; it refreshes once.
void FrmCaja::perderActivacion()
{
    m_pendiente = true;
}

void FrmCaja::ganarActivacion()
{
    // After a handover the program is ending: nothing is read again on the way out; nor while a
    // close asks, runs or says goodbye.
    if (m_pendiente && !FinPrograma::terminado() && !m_estado.EnCierre)
        activar();
}

void FrmCaja::activar()
{
    // Cleared before reading, so that a second signal for the same activation finds nothing due.
    m_pendiente = false;
    // abrir() compares this count to learn whether a refresh has already run since it opened a
    // screen.
    ++m_refrescos;
    // Each refresh puts the attendance mark back to "No", whatever it said before the screen lost
    // its activation.
    m_estado.AsistenciaConfirmada = QStringLiteral("No");
    CargarInformacion();
}

void FrmCaja::CargarInformacion()
{
    const PosicionCaja::Resultado r = PosicionCaja::refrescar(m_estado);
    // Buttons named here are shown with their labels and are not hidden again by a later refresh;
    // the two close buttons below are set both ways every time.
    for (const QString& nombre : r.mostrar) {
        if (QPushButton* b = m_botones.value(nombre)) {
            b->show();
            if (auto* l = qobject_cast<QWidget*>(b->property("etiqueta").value<QObject*>()))
                l->show();
        }
    }
    m_botones.value("CmdCierre")->setVisible(r.cierreVisible);
    m_botones.value("cmdCierreParcial")->setVisible(r.cierreParcialVisible);
    // Without a reading the figures on screen stay as they were, though the visibility above has
    // already been applied.
    if (!r.leido)
        return;
    // The captions also carry Label12 and Lblfact, which are not buttons: the loop passes over
    // them and they are written after it.
    for (auto it = r.captions.cbegin(); it != r.captions.cend(); ++it) {
        if (QPushButton* b = m_botones.value(it.key()))
            b->setText(it.value());
    }
    Label12->setText(r.captions.value(QStringLiteral("Label12")));
    Lblfact->setText(r.captions.value(QStringLiteral("Lblfact")));
}

// Each screen is modal; when it closes this screen is active again and refreshes.
void FrmCaja::abrir(const QString& pantalla, const QString& caption)
{
    const TablaOpciones::Fabrica fabrica = TablaOpciones::fabrica(pantalla);
    if (!fabrica) {
        ModuleMsg::MensajeAdvertencia(TablaOpciones::avisoNoDisponible(caption), NombreEstablecimiento);
        return;
    }
    QWidget* w = fabrica();
    if (!w)
        return;
    // Taken before the screen opens: if the count is still the same on return, no activation
    // signal has refreshed and alVolver does it.
    const int antes = m_refrescos;
    auto alVolver = [this, antes] {
        // The platform's activation may have refreshed already; otherwise refresh now, once.
        if (m_refrescos == antes) {
            m_pendiente = true;
            ganarActivacion();
        }
    };
    if (auto* d = qobject_cast<QDialog*>(w)) {
        // setParent() without flags would turn the dialog into a plain child widget inside this
        // screen, so its own flags are passed along.
        d->setParent(this, d->windowFlags() | Qt::Dialog);
        d->exec();
        // exec() returns only once the dialog is closed, so it can be deleted and the refresh made
        // right here.
        delete d;
        alVolver();
        return;
    }
    w->setParent(this, Qt::Window);
    // show() returns at once, so the refresh hangs on destroyed, and this attribute makes closing
    // the window destroy it. With this screen as the connection's context, nothing is called if
    // the screen goes first.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowModality(Qt::ApplicationModal);
    connect(w, &QObject::destroyed, this, alVolver);
    w->show();
}

// The steps are a bound action, the attendance for a final close, the question, the close itself
// and its outcome. Each return before the action is called leaves the day unwritten.
void FrmCaja::cierre(bool final, const QString& caption)
{
    if (!accionCierre()) {
        ModuleMsg::MensajeAdvertencia(TablaOpciones::avisoNoDisponible(caption), NombreEstablecimiento);
        return;
    }
    if (final && UsuarioActual.EntidadActiva(QStringLiteral("Asistencia")) &&
        !m_estado.asistenciaConfirmada()) {
        // The list to confirm shows at once, the reason over it: no message to dismiss first.
        CargarAsistencia();
        // CargarAsistencia() writes its own instruction into Label14, so the reason can only be
        // put in front after that call. Confirming the list does not resume the close: the user
        // presses the button again.
        Label14->setText(QStringLiteral("Antes de hacer Cierre debe Confirmar asistencia del personal\r\n") +
                         Label14->text());
        return;
    }
    // Raised before the question, because the message box takes the activation away and gives it
    // back, and that return must not start a refresh in the middle of a close.
    m_estado.EnCierre = true;
    mostrarPanel(false);
    Label13->setText(QStringLiteral("Espere...."));
    Label13->show();
    const QString pregunta = QStringLiteral("¿Esta seguro de Hacer Cierre Final?\n") +
                             FechaSistemaDia.toString(QStringLiteral("dd/MM/yyyy")) +
                             QString(20, QLatin1Char(' '));
    if (ModuleMsg::MensajeSimple(pregunta, QStringLiteral("Confirmacion Cierre Diario"),
                                 IconoMensaje::Pregunta, BotonesMensaje::SiNo) != RespuestaMensaje::Si) {
        // Nothing was written: the panel comes back so that the day goes on.
        m_estado.EnCierre = false;
        Label13->hide();
        mostrarPanel(true);
        return;
    }
    HScroll1->setValue(0);
    HScroll1->show();
    // The action returns an empty text when the close succeeds and the message to show when it
    // fails; meanwhile it reports its progress through avanzar().
    const QString error = accionCierre()(final, [this](int p) { avanzar(p); });
    HScroll1->hide();
    m_estado.EnCierre = false;
    if (!error.isEmpty()) {
        // The close rolled back whole: the day is as it was and the program runs on.
        Label13->hide();
        ModuleMsg::MensajeAdvertencia(error, NombreEstablecimiento);
        // The panel returns first and the reading follows. In the other order, a close button that
        // the reading had just hidden would be shown again from the saved list.
        mostrarPanel(true);
        CargarInformacion();
        return;
    }
    Label13->setText(QStringLiteral("Hasta Mañana y Muchas Gracias!"));
    Label13->show();
    m_estado.EnCierre = true; // no refresh reads the closed day again on the way out
    // The farewell is drawn at once and stays to be read.
    Label13->repaint();
    // No pointer is kept: the farewell belongs to this screen and ends the program by itself.
    new Despedida(this, pausaDespedida());
}

void FrmCaja::mostrarPanel(bool visible)
{
    if (!visible) {
        // The list remembers what this call hides, so that showing brings back those widgets and
        // not the ones that were hidden already. Hiding twice with no show between would empty it
        // and leave them hidden for good.
        m_ocultos.clear();
        // The map includes the screen's own Cerrar button, so that way out is gone as well while
        // the close runs.
        for (QPushButton* b : std::as_const(m_botones)) {
            QList<QWidget*> par{b};
            // The action buttons carry no label; for them the property gives null and only the
            // button is handled.
            if (auto* l = qobject_cast<QWidget*>(b->property("etiqueta").value<QObject*>()))
                par << l;
            for (QWidget* w : par)
                if (!w->isHidden()) {
                    m_ocultos << w;
                    w->hide();
                }
        }
        // The occupation, the last invoice and the attendance note go too: only the wait shows.
        for (const char* nombre : {"Label12", "Label6", "Lblfact", "Label14"}) {
            QWidget* w = findChild<QWidget*>(QString::fromLatin1(nombre));
            if (w && !w->isHidden()) {
                m_ocultos << w;
                w->hide();
            }
        }
        return;
    }
    for (QWidget* w : std::as_const(m_ocultos))
        w->show();
    m_ocultos.clear();
}

void FrmCaja::avanzar(int porcentaje)
{
    HScroll1->setValue(porcentaje);
    // The close runs on this thread: let the bar repaint meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// ---- Attendance ----

void FrmCaja::CargarAsistencia()
{
    Label14->setText(AsistenciaModelo::instruccionCarga());
    Label14->show();
    m_asistencia.CargarAsistencia();
    MSFlexGrid1->Clear();
    // Row 0 holds the titles, so the person at index 0 of filas() stands in grid row 1; the
    // handlers below subtract one for that reason.
    MSFlexGrid1->setRows(1);
    MSFlexGrid1->setFixedRows(0);
    MSFlexGrid1->setCols(3);
    MSFlexGrid1->setColWidth(0, kAnchoMarca);
    MSFlexGrid1->setColWidth(1, kAnchoNombre);
    MSFlexGrid1->setColWidth(2, kAnchoNotas);
    MSFlexGrid1->setRowHeight(0, 500);
    MSFlexGrid1->setTextMatrix(0, 0, QStringLiteral("Ok"));
    MSFlexGrid1->setTextMatrix(0, 1, QStringLiteral("         Nombre"));
    MSFlexGrid1->setTextMatrix(0, 2, QStringLiteral("          Notas "));
    const QList<AsistenciaModelo::Fila>& filas = m_asistencia.filas();
    // AddItem takes the tab as the border between cells: mark, name and notes fill columns 0, 1
    // and 2.
    for (const AsistenciaModelo::Fila& f : filas)
        MSFlexGrid1->AddItem(f.marca + QLatin1Char('\t') + f.nombre + QLatin1Char('\t') + f.notas);
    for (int r = 1; r < MSFlexGrid1->Rows(); ++r)
        pintarFilaAsistencia(r);
    modTabla::FormatoGrid(*MSFlexGrid1, 8);
    // -1 means that no row's notes are open, so typing cannot reach a person of the list shown
    // before.
    m_filaNotas = -1;
    txtNotas->clear();
    txtNotas->setEnabled(false);
    // Without a loaded list there is nothing to confirm, and the button stays hidden.
    Command2->setVisible(m_asistencia.cargada());
    m_panelAsistencia->show();
}

void FrmCaja::pintarFilaAsistencia(int fila)
{
    // The colour follows the mark written in the grid, so the mark must be updated before the row
    // is painted. Anything other than "No" counts as present.
    const QColor color = MSFlexGrid1->TextMatrix(fila, 0) == QLatin1String("No") ? kAusente : kPresente;
    for (int c = 0; c < 3; ++c)
        MSFlexGrid1->setFondoCelda(fila, c, color);
}

void FrmCaja::MSFlexGrid1_Click()
{
    const int fila = MSFlexGrid1->Row();
    // The title row and rows past the last person are ignored, which keeps the index fila - 1
    // within the list.
    if (fila < 1 || fila > m_asistencia.filas().size())
        return;
    // A touch on the notes opens them in the field; one on the mark or the name toggles the
    // attendance.
    if (MSFlexGrid1->Col() >= 2) {
        m_filaNotas = fila;
        txtNotas->setEnabled(true);
        // setText() does not raise textEdited, so filling the field does not write the note back
        // through notasEditadas().
        txtNotas->setText(m_asistencia.filas()[fila - 1].notas);
        txtNotas->setFocus();
        return;
    }
    m_asistencia.alternar(fila - 1);
    // The mark is read back from the model after the toggle, which keeps grid and model alike.
    MSFlexGrid1->setTextMatrix(fila, 0, m_asistencia.filas()[fila - 1].marca);
    pintarFilaAsistencia(fila);
}

void FrmCaja::notasEditadas(const QString& texto)
{
    if (m_filaNotas < 1)
        return;
    // Each keystroke goes to the model, which is what gets confirmed, and to the grid, which is
    // what is seen.
    m_asistencia.setNotas(m_filaNotas - 1, texto);
    MSFlexGrid1->setTextMatrix(m_filaNotas, 2, texto);
}

// Enter goes on to the next person's notes.
void FrmCaja::seguirConNotas()
{
    // With 3 people the grid has 4 rows: from row 3 there is no next one, and the focus passes to
    // the confirmation button.
    if (m_filaNotas < 1 || m_filaNotas + 1 >= MSFlexGrid1->Rows()) {
        Command2->setFocus();
        return;
    }
    MSFlexGrid1->setRow(m_filaNotas + 1);
    MSFlexGrid1->setCol(2);
    // Setting the cell and calling the click handler opens the next note just as a touch would,
    // field and focus included.
    MSFlexGrid1_Click();
}

void FrmCaja::confirmarAsistencia()
{
    if (!m_asistencia.cargada())
        return;
    // A negative result means nothing was confirmed; the panel stays open so that the user can try
    // again.
    if (m_asistencia.confirmar(m_estado) < 0)
        return;
    m_panelAsistencia->hide();
    Label14->hide();
}

// ---- Reconciliation ----

void FrmCaja::CuadreHoy()
{
    try {
        // If the reading throws, mostrarCuadre() is not reached and the page on screen does not
        // change.
        mostrarCuadre(CuadreCaja::CuadreHoy(m_estado), true);
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
    }
}

void FrmCaja::CuadreHistorico()
{
    try {
        const CuadreCaja::Resultado r = CuadreCaja::CuadreHistorico(m_estado);
        // During a close the balance is all that is wanted.
        if (!m_estado.EnCierre)
            mostrarCuadre(r, true);
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
    }
}

void FrmCaja::mostrarCuadre(const CuadreCaja::Resultado& r, bool enFrame)
{
    // Kept for FlexCuadre_Click(), which needs to know the bold rows; line r here is grid row r +
    // 1.
    m_filasCuadre = r.filas;
    Label2->setText(r.titulo);
    // Drawing is held back until the grid is complete, so the rows are not painted one by one.
    FlexCuadre->setRedraw(false);
    FlexCuadre->Clear();
    FlexCuadre->setRows(1);
    FlexCuadre->setFixedRows(0);
    FlexCuadre->setCols(r.columnas);
    // The concept column is as wide as its longest line ("Fin del Movimiento" and its date, in the
    // titles' large type), so that no line is cut off.
    int conceptos = 4500;
    for (const CuadreCaja::Fila& f : r.filas) {
        QFont fuente = f.grande() ? QFont(QStringLiteral("Arial"), 16) : FlexCuadre->font();
        fuente.setBold(f.negrita());
        // The text's width in pixels plus 8 of margin, turned into twips: 320 pixels count as 328.
        // It replaces the 4500 only when it is wider.
        conceptos = std::max(conceptos, (QFontMetrics(fuente).horizontalAdvance(f.celdas[0]) + 8) * Twips::PorPixel);
    }
    const int anchos[] = {conceptos, 1200, 1200, 1200};
    for (int c = 0; c < 4; ++c)
        FlexCuadre->setColWidth(c, anchos[c]);
    const QStringList encabezado = {QStringLiteral("Concepto"), QStringLiteral("Ingresos"),
                                    QStringLiteral("Egresos"), QStringLiteral("Total")};
    for (int c = 0; c < 4; ++c) {
        FlexCuadre->setTextMatrix(0, c, encabezado[c]);
        FlexCuadre->setAlineacionCelda(0, c, FlexGrid::CentroArriba);
    }
    for (const CuadreCaja::Fila& f : r.filas) {
        FlexCuadre->AddItem(f.celdas.join(QLatin1Char('\t')));
        const int fila = FlexCuadre->Rows() - 1;
        for (int c = 1; c < 4; ++c)
            FlexCuadre->setAlineacionCelda(fila, c, FlexGrid::DerechaCentro);
        // Bold lines mark the concept and its total; titles in large type carry it in the concept
        // alone.
        if (f.negrita()) {
            FlexCuadre->setNegritaCelda(fila, 0, true);
            if (!f.grande())
                FlexCuadre->setNegritaCelda(fila, 3, true);
        }
        if (f.grande()) {
            // The same font and size as in the measurement above; changing one without the other
            // would cut the titles off.
            FlexCuadre->setFuenteCelda(fila, 0, QStringLiteral("Arial"), 16);
            FlexCuadre->setAlineacionCelda(fila, 0, FlexGrid::CentroCentro);
        }
        if (f.relleno != CuadreCaja::Relleno::Ninguno) {
            const QColor fondo = f.relleno == CuadreCaja::Relleno::Titulo ? kTitulo : kSeccion;
            for (int c = 0; c < 4; ++c) {
                FlexCuadre->setFondoCelda(fila, c, fondo);
                FlexCuadre->setColorTextoCelda(fila, c, Qt::white);
            }
        }
        // A hidden line is still added, with height 0, so that the grid rows keep step with
        // m_filasCuadre and a touch can unfold it. Otherwise its own height counts, or kAltoFila
        // when it has none.
        FlexCuadre->setRowHeight(fila, f.oculta ? 0 : (f.alto > 0 ? f.alto : CuadreCaja::kAltoFila));
    }
    FlexCuadre->setFixedRows(1);
    FlexCuadre->setRedraw(true);
    if (enFrame) {
        MonthView1->hide();
        Command6->setText(QStringLiteral("Historico"));
        FlexCuadre->show();
        m_paginas->setCurrentWidget(FrmCuadre);
    }
}

void FrmCaja::FlexCuadre_Click()
{
    FlexCuadre->setCol(0);
    // Both lists start with an entry for the heading, so their indexes are the grid's row numbers.
    QList<bool> negrita{true};
    QList<int> altos{FlexCuadre->RowHeight(0)};
    for (int r = 0; r < m_filasCuadre.size(); ++r) {
        negrita << m_filasCuadre[r].negrita();
        altos << FlexCuadre->RowHeight(r + 1);
    }
    const QList<int> antes = altos;
    // plegar() changes the heights in place and returns the row to select. The copy in antes lets
    // the loop below touch only the rows that really changed.
    const int fin = CuadreCaja::plegar(negrita, altos, FlexCuadre->Row());
    for (int r = 1; r < altos.size(); ++r)
        if (altos[r] != antes[r])
            FlexCuadre->setRowHeight(r, altos[r]);
    FlexCuadre->setRow(fin);
}

void FrmCaja::Command6_Click()
{
    // The button has two uses: with the calendar open it returns to today, and mostrarCuadre()
    // then hides the calendar and restores the caption; otherwise it swaps the grid for the
    // calendar.
    if (MonthView1->isVisible()) {
        CuadreHoy();
        return;
    }
    FlexCuadre->hide();
    MonthView1->show();
    Command6->setText(QStringLiteral("Hoy"));
}

void FrmCaja::MonthView1_DateClick(const QDate& fecha)
{
    // The date must be stored first, since CuadreHistorico() receives it only through m_estado.
    m_estado.FechaCuadre = fecha;
    MonthView1->hide();
    Command6->setText(QStringLiteral("Historico"));
    CuadreHistorico();
}

void FrmCaja::cerrarCuadre()
{
    // Calendar and caption go back to their first state, so the next reconciliation does not open
    // with the calendar over it.
    MonthView1->hide();
    Command6->setText(QStringLiteral("Historico"));
    m_paginas->setCurrentIndex(0);
}
