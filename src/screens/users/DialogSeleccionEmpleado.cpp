/*
 * Offers a grid of large buttons, one per person, and hands the caller the id and name of the one
 * chosen. Each showing sizes the window, then loads the staff and builds the buttons from nothing,
 * because both the area and the requested jobs can differ. A red marker button lies over the
 * current person and follows the keys caught from a tiny text box. Clicks and Enter both end in
 * CommandFoto_Click, and every way of closing passes through done, which settles the final result.
 */
#include "screens/users/DialogSeleccionEmpleado.h"

#include "foundation/base/ModuleMsg.h"
#include "screens/users/Frmmesero.h"
#include "ui/drawing/Fuentes.h"
#include "ui/drawing/Twips.h"
#include "ui/touch/TeclasVB.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace
{

constexpr int kArribaMarco = 900; // twips: under the instruction and its rule
constexpr int kMargen = 500;      // twips the frame leaves to the right and below
constexpr int kMargenFoto = 32;   // pixels the photo leaves in its half-size box

QString kFondo()
{
    return QStringLiteral("#d4d0c8"); // the system's button face
}

// The start screen's size, which the dialog takes nine tenths of; the screen's without one.
QSize tamanoBase()
{
    // A start screen that exists but is hidden does not count, and the size then comes from the
    // primary screen.
    if (Frmmesero* inicio = Frmmesero::instancia(); inicio && inicio->isVisible())
        return inicio->size();
    if (QScreen* s = QGuiApplication::primaryScreen())
        return s->availableGeometry().size();
    return {1024, 768};
}

} // namespace

// Builds only the fixed parts. The person buttons wait for showEvent, when the size and Accesos
// are known.
DialogSeleccionEmpleado::DialogSeleccionEmpleado(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("DialogSeleccionEmpleado"));
    setWindowTitle(QStringLiteral("Empleados"));
    setStyleSheet(QStringLiteral("QDialog, QFrame#Frame1 { background: %1; }").arg(kFondo()));

    Label1 = new QLabel(QStringLiteral("Seleccione con un clic sobre la foto del empleado"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(Fuentes::crear(QStringLiteral("Arial"), 13.5, false));
    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::NoFrame);
    // Receives the keys that move the marker; the buttons take no focus.
    TextMov = new QPlainTextEdit(QStringLiteral("Elemento para mover los compoenetes"), this);
    TextMov->setObjectName(QStringLiteral("TextMov"));
    // One pixel is enough for the box to hold the keyboard focus without being noticed.
    TextMov->setGeometry(0, 0, 1, 1);
    TextMov->installEventFilter(this);
}

void DialogSeleccionEmpleado::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    const QSize base = tamanoBase();
    // Whole-number arithmetic: a base of 1024 by 768 gives a dialog of 921 by 691.
    const QSize tamano(base.width() * 9 / 10, base.height() * 9 / 10);
    setFixedSize(tamano);
    // The screen's own origin is added so that the dialog is centred on the monitor it is on, not
    // always on the first one.
    if (QScreen* s = screen())
        move(s->geometry().x() + (s->geometry().width() - tamano.width()) / 2,
             s->geometry().y() + (s->geometry().height() - tamano.height()) / 2);
    Label1->setGeometry(Twips::aPixeles(240), Twips::aPixeles(120), width() - Twips::aPixeles(480),
                        Twips::aPixeles(540));
    Line1->setGeometry(Twips::aPixeles(120), Twips::aPixeles(720), width() - Twips::aPixeles(240), 2);
    const int arriba = Twips::aPixeles(kArribaMarco);
    // Half of kMargen lies to the left and the other half remains on the right, while the whole of
    // it stays free below.
    Frame1->setGeometry(Twips::aPixeles(kMargen) / 2, arriba, width() - Twips::aPixeles(kMargen),
                        height() - arriba - Twips::aPixeles(kMargen));
    // Has to follow the frame's geometry, because the model divides the frame's current size among
    // the buttons.
    construirBotones();
    TextMov->setFocus();
}

void DialogSeleccionEmpleado::construirBotones()
{
    // Removes the buttons of the previous showing. The marker pointer is nulled after its delete
    // because an empty staff list returns before a new one is made, and ponerMarcador tests it.
    qDeleteAll(m_botones);
    m_botones.clear();
    delete m_marcador;
    m_marcador = nullptr;
    m_sinPersonal = false;
    // An empty name is what done takes as no choice, so one left from an earlier showing must not
    // survive.
    NombreEmpleado.clear();

    m_modelo.cargar(Accesos, QSizeF(Twips::dePixeles(Frame1->width()), Twips::dePixeles(Frame1->height())));
    Accesos.clear();
    const QList<clsUsuario>& personal = m_modelo.personal();
    if (personal.isEmpty()) {
        // Nobody to offer: the dialog only closes.
        m_sinPersonal = true;
        idTercero = 0;
        // The dialog is still inside its show event here, so the closing is queued until the event
        // loop runs again. The flag set above keeps done from asking for a choice nobody could
        // make.
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    const ModuleComponentes::Cuadricula& g = m_modelo.cuadricula();
    const QSize boton(Twips::aPixeles(g.ancho), Twips::aPixeles(g.alto));
    const QSize foto(std::max(1, boton.width() / 2 - kMargenFoto), std::max(1, boton.height() / 2 - kMargenFoto));
    QFont letra = font();
    letra.setPointSizeF(12);
    // Photo and name together in the middle of the button.
    const int relleno = std::max(0, (boton.height() - foto.height() - 2 * QFontMetrics(letra).height()) / 2);
    for (int i = 0; i < personal.size(); ++i) {
        auto* b = new QToolButton(Frame1);
        b->setObjectName(QStringLiteral("CommandFoto%1").arg(i));
        b->setFocusPolicy(Qt::NoFocus);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setFont(letra);
        b->setText(personal[i].nombre());
        // Someone without a photo gets a button with only the name.
        if (!personal[i].Imagen().isNull()) {
            b->setIcon(QPixmap::fromImage(personal[i].Imagen().scaled(foto, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
            b->setIconSize(foto);
        }
        b->setGeometry(QRect(QPoint(Twips::aPixeles(g.posiciones[i].x()), Twips::aPixeles(g.posiciones[i].y())), boton));
        b->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: 1px solid #808080; padding-top: %2px; }")
                             .arg(kFondo())
                             .arg(relleno));
        connect(b, &QToolButton::clicked, this, [this, i] { CommandFoto_Click(i); });
        b->show();
        m_botones << b;
    }
    // The marker is not added to m_botones, so indexes in that list keep matching the staff list.
    m_marcador = new QToolButton(Frame1);
    m_marcador->setObjectName(QStringLiteral("CommandFoto%1").arg(personal.size()));
    m_marcador->setFocusPolicy(Qt::NoFocus);
    m_marcador->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_marcador->setStyleSheet(
        QStringLiteral("QToolButton { background: rgb(255, 0, 0); border: 1px solid #800000; padding-top: %1px; }")
            .arg(relleno));
    // The index is read when clicked, since the marker moves between people after this connection
    // is made.
    connect(m_marcador, &QToolButton::clicked, this, [this] { CommandFoto_Click(m_modelo.indiceActual()); });
    ponerMarcador();
}

// Makes the marker a copy of the current person's button, in larger bold type, and lays it exactly
// on top.
void DialogSeleccionEmpleado::ponerMarcador()
{
    const int i = m_modelo.indiceActual();
    if (!m_marcador || i < 0 || i >= m_botones.size())
        return;
    QToolButton* b = m_botones[i];
    m_marcador->setText(b->text());
    m_marcador->setIcon(b->icon());
    m_marcador->setIconSize(b->iconSize());
    m_marcador->setGeometry(b->geometry());
    m_marcador->setEnabled(b->isEnabled());
    // Starts from the person's font and not the marker's own, so repeated moves give 13 points
    // each time instead of growing.
    QFont f = b->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() + 1);
    m_marcador->setFont(f);
    m_marcador->show();
    m_marcador->raise();
}

bool DialogSeleccionEmpleado::eventFilter(QObject* objeto, QEvent* e)
{
    if (objeto == TextMov && e->type() == QEvent::KeyPress) {
        const int tecla = TeclasVB::codigo(static_cast<QKeyEvent*>(e));
        if (tecla == TeclasVB::Enter) {
            Accesos.clear();
            CommandFoto_Click(m_modelo.indiceActual());
        } else {
            m_modelo.mover(tecla);
            ponerMarcador();
        }
        // Every key press stops here, which keeps the text unchanged and also means Escape and Tab
        // do not act while this box has the focus.
        return true;
    }
    return QDialog::eventFilter(objeto, e);
}

// An index outside the list chooses nobody, yet the dialog still accepts, and done then gives the
// warning.
void DialogSeleccionEmpleado::CommandFoto_Click(int indice)
{
    m_modelo.elegir(indice);
    idTercero = m_modelo.idTercero();
    NombreEmpleado = m_modelo.NombreEmpleado();
    accept();
}

// The name decides, not the id: a person without a name counts as no choice and idTercero returns
// to 0. The result code is passed on unchanged, so the caller must look at idTercero to know
// whether someone was chosen.
void DialogSeleccionEmpleado::done(int resultado)
{
    if (!m_sinPersonal && m_modelo.cerrarSinEleccion())
        ModuleMsg::MensajeAdvertencia(QStringLiteral("Seleccione el empleado por favor"), windowTitle());
    if (NombreEmpleado.isEmpty())
        idTercero = 0;
    QDialog::done(resultado);
}
