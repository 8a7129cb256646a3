/*
 * Drags registered widgets through an event filter and works out where each one snaps. A left
 * press in the grab area calls iniciar(), which records the grab offset and changes the widget's
 * look. Each move calls paso(), which gathers the rectangles of the other controls, asks
 * posicionIman() for the landing point, moves the widget and emits Dragin. The release calls
 * terminar(), which restores the look and emits EndDrag. One set of drag fields serves all the
 * controls, so one drag is recorded at a time.
 */
#include "ui/drag/cDragMagnetic.h"

#include "foundation/base/ModuleMsg.h"

#include <QDebug>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QWidget>
#include <QtMath>

namespace
{

const char* const kHeaderW = "HeaderW";
const char* const kHeaderH = "HeaderH";
const char* const kVData = "vData";

void avisarRegistro(const QString& mensaje)
{
    const QString rutina = QStringLiteral("ssc_Subclass");
    qWarning().noquote() << QStringLiteral("cDragMagnetic.%1: %2").arg(rutina, mensaje);
    ModuleMsg::MensajeAdvertencia(mensaje + QLatin1Char('.'),
                                  QStringLiteral("Error in cDragMagnetic.") + rutina);
}

// The first edge within reach on one axis: the near edge against the other's near and far edges,
// then the far edge likewise. `actual` when none is.
int bordeCercano(int libre, int largo, int otroInicio, int otroFin, int nivel, int actual)
{
    const int fin = libre + largo;
    // The comparison is strict: at level 10 a gap of 9 snaps and a gap of 10 does not.
    if (qAbs(otroInicio - libre) < nivel)
        return otroInicio;
    if (qAbs(otroFin - libre) < nivel)
        return otroFin;
    // The result is a near-edge position even when the far edge matched: an edge at 100 and a
    // control 40 wide give 60.
    if (qAbs(otroInicio - fin) < nivel)
        return otroInicio - largo;
    if (qAbs(otroFin - fin) < nivel)
        return otroFin - largo;
    return actual;
}

} // namespace

cDragMagnetic::cDragMagnetic(QObject* parent) : QObject(parent)
{
}

cDragMagnetic::~cDragMagnetic()
{
    // A control that outlives this object would otherwise keep the drag cursor and the
    // transparency.
    if (m_arrastrando)
        restaurarAspecto();
    for (const QPointer<QWidget>& control : std::as_const(m_controles))
        if (control)
            control->removeEventFilter(this);
}

bool cDragMagnetic::AddControl(QWidget* hwnd, const QString& dato, int HeaderW, int HeaderH)
{
    if (!hwnd) {
        avisarRegistro(QStringLiteral("Invalid window handle"));
        return false;
    }
    if (m_controles.contains(hwnd)) {
        avisarRegistro(QStringLiteral("Window handle is already subclassed"));
        return false;
    }
    qint32 valor = 0;
    if (!dato.isEmpty()) {
        bool esNumero = false;
        valor = dato.trimmed().toInt(&esNumero);
        if (!esNumero) {
            ModuleMsg::MensajeAdvertencia(
                QStringLiteral("El dato del control debe ser un número entero: \"%1\".").arg(dato),
                QStringLiteral("Dato no válido"));
            return false;
        }
    }
    hwnd->installEventFilter(this);
    m_controles.append(hwnd);
    // A size of 0 or less is not stored; a property never set reads as 0 in eventFilter(), which
    // means no limit.
    if (HeaderW > 0)
        hwnd->setProperty(kHeaderW, HeaderW);
    if (HeaderH > 0)
        hwnd->setProperty(kHeaderH, HeaderH);
    if (!dato.isEmpty())
        hwnd->setProperty(kVData, valor);
    return true;
}

QList<QWidget*> cDragMagnetic::controles() const
{
    QList<QWidget*> vivos;
    // A control deleted elsewhere leaves a null entry in the list, so each entry is tested before
    // use.
    for (const QPointer<QWidget>& control : m_controles)
        if (control)
            vivos.append(control);
    return vivos;
}

QPoint cDragMagnetic::posicionIman(const QRect& libre, const QList<QRect>& otros, const QSize& padre) const
{
    const int nivel = m_magneticLevel;
    const int x0 = libre.x();
    const int y0 = libre.y();
    const int w = libre.width();
    const int h = libre.height();
    int x = x0;
    int y = y0;
    if (MagneticControls) {
        // A later control within reach wins over an earlier one, each axis on its own.
        for (const QRect& otro : otros) {
            x = bordeCercano(x0, w, otro.x(), otro.x() + otro.width(), nivel, x);
            y = bordeCercano(y0, h, otro.y(), otro.y() + otro.height(), nivel, y);
        }
    }
    // The parent's rules also test the free position, not the snapped one, and overwrite a snap to
    // another control when they apply.
    const int pw = padre.width();
    const int ph = padre.height();
    // In a parent 300 wide, a control 80 wide at 250 would end at 330, so it is put at 220.
    if (OnlyWorkArea) {
        if (0 >= x0)
            x = 0;
        else if (pw < x0 + w)
            x = pw - w;
        if (0 >= y0)
            y = 0;
        else if (ph < y0 + h)
            y = ph - h;
    } else if (MagneticParent) {
        // With level 10, parent 300 and width 80, a free x of 214 leaves a gap of 6 on the right
        // and lands on 220. The left edge is tested first.
        if (qAbs(x0) < nivel)
            x = 0;
        else if (qAbs(pw - (x0 + w)) < nivel)
            x = pw - w;
        if (qAbs(y0) < nivel)
            y = 0;
        else if (qAbs(ph - (y0 + h)) < nivel)
            y = ph - h;
    }
    return QPoint(x, y);
}

bool cDragMagnetic::eventFilter(QObject* objeto, QEvent* evento)
{
    auto* w = qobject_cast<QWidget*>(objeto);
    if (!w)
        return false;
    // Nothing is swallowed: the control handles its own mouse events as well.
    switch (evento->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(evento);
        if (e->button() != Qt::LeftButton || !w->parentWidget())
            break;
        const int anchoAgarre = w->property(kHeaderW).toInt();
        const int altoAgarre = w->property(kHeaderH).toInt();
        const int x = qFloor(e->position().x());
        const int y = qFloor(e->position().y());
        // The grab area counts only when both sizes are above 0. With 100 x 20, a press at y 20
        // starts a drag and one at y 21 does not.
        if (anchoAgarre > 0 && altoAgarre > 0 && (x > anchoAgarre || y > altoAgarre))
            break;
        iniciar(w, e->globalPosition().toPoint());
        break;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(evento);
        // Only the left button, and neither Shift nor Ctrl.
        if (m_arrastrando && w == m_arrastrado && e->buttons() == Qt::LeftButton &&
            !(e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
            paso(w, e->globalPosition().toPoint());
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(evento);
        if (m_arrastrando && w == m_arrastrado && e->button() == Qt::LeftButton)
            terminar(w);
        break;
    }
    default:
        break;
    }
    return false;
}

void cDragMagnetic::iniciar(QWidget* w, const QPoint& global)
{
    // If another control's drag is still open, its look is restored before the fields that
    // remember it are overwritten.
    if (m_arrastrando && m_arrastrado && m_arrastrado != w)
        restaurarAspecto();
    m_arrastrando = true;
    m_arrastrado = w;
    // Read once at the press, so every signal of this drag carries the same text; a control
    // without the property gives "0".
    m_dato = QString::number(w->property(kVData).toInt());
    // paso() subtracts this offset to keep the grabbed point under the pointer: pointer 130 on a
    // control at 100 gives 30, so pointer 150 gives a free position of 120.
    m_agarre = w->parentWidget()->mapFromGlobal(global) - w->pos();
    m_inicioPuntero = global;

    // Must be read before setCursor(), which sets this attribute. It tells a cursor of the
    // control's own from an inherited one.
    m_teniaCursor = w->testAttribute(Qt::WA_SetCursor);
    m_cursorPrevio = w->cursor();
    w->setCursor(Qt::SizeAllCursor);
    // Lifted above its siblings and half transparent while it moves; a control that already carries
    // an effect of its own keeps it.
    w->raise();
    if (!w->graphicsEffect()) {
        auto* efecto = new QGraphicsOpacityEffect(w);
        efecto->setOpacity(128.0 / 255.0);
        w->setGraphicsEffect(efecto);
        m_transparencia = efecto;
    }
}

void cDragMagnetic::paso(QWidget* w, const QPoint& global)
{
    QWidget* padre = w->parentWidget();
    if (!padre)
        return;
    const QRect libre(padre->mapFromGlobal(global) - m_agarre, w->size());
    QList<QRect> otros;
    for (const QPointer<QWidget>& control : std::as_const(m_controles)) {
        if (!control || control == w)
            continue;
        // A sibling's geometry is already in the parent's coordinates; a control in another
        // container is converted by way of the screen.
        if (control->parentWidget() == padre)
            otros.append(control->geometry());
        else
            otros.append(QRect(padre->mapFromGlobal(control->mapToGlobal(QPoint(0, 0))), control->size()));
    }
    const QPoint destino = posicionIman(libre, otros, padre->size());

    // Near the starting point and with nothing to snap to, the control stays where it is, so that a
    // shaky press does not move it.
    const QPoint recorrido = global - m_inicioPuntero;
    // At level 10, a travel of 6 and 4 with no snap ends here, with neither a move nor a Dragin.
    if (MagneticControls && qAbs(recorrido.x()) <= m_magneticLevel &&
        qAbs(recorrido.y()) <= m_magneticLevel && destino == libre.topLeft())
        return;
    w->move(destino);
    emit Dragin(w, m_dato, destino.x(), destino.y());
}

void cDragMagnetic::terminar(QWidget* w)
{
    // Comes first because restaurarAspecto() finds the control through m_arrastrado.
    restaurarAspecto();
    m_arrastrando = false;
    m_arrastrado = nullptr;
    // Emitted after the state is cleared, so a directly connected slot already sees arrastrando()
    // as false. It is also sent when the press led to no move.
    emit EndDrag(w, m_dato, w->x(), w->y());
}

void cDragMagnetic::restaurarAspecto()
{
    QWidget* w = m_arrastrado;
    if (!w)
        return;
    // Only the effect added by iniciar() is removed, which also deletes it; one set by other code
    // during the drag stays.
    if (m_transparencia && w->graphicsEffect() == m_transparencia)
        w->setGraphicsEffect(nullptr);
    m_transparencia = nullptr;
    // An inherited cursor is unset rather than put back, so the control goes on following its
    // parent's cursor.
    if (m_teniaCursor)
        w->setCursor(m_cursorPrevio);
    else
        w->unsetCursor();
}
