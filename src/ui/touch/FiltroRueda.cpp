/*
 * Filters the application's events to keep the wheel from unfocused value controls. Polish events
 * strip wheel focus from such a control beforehand, and a wheel turn over one without focus is
 * re-sent to its ancestors instead.
 */
#include "ui/touch/FiltroRueda.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QSlider>
#include <QWheelEvent>

namespace
{
bool guardaValor(const QObject* objeto)
{
    return qobject_cast<const QComboBox*>(objeto) || qobject_cast<const QAbstractSpinBox*>(objeto) ||
           qobject_cast<const QSlider*>(objeto);
}
} // namespace

void FiltroRueda::instalar()
{
    static FiltroRueda* filtro = nullptr;
    if (filtro || !qApp)
        return;
    filtro = new FiltroRueda(qApp);
    qApp->installEventFilter(filtro);
}

bool FiltroRueda::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::Polish && guardaValor(objeto)) {
        // A control that took the focus from the wheel would then take the turn itself.
        auto* control = static_cast<QWidget*>(objeto);
        // Only this policy is replaced, so a control set to NoFocus or TabFocus stays so.
        if (control->focusPolicy() == Qt::WheelFocus)
            control->setFocusPolicy(Qt::StrongFocus);
        return false;
    }
    if (evento->type() != QEvent::Wheel || !guardaValor(objeto))
        return false;
    auto* control = static_cast<QWidget*>(objeto);
    if (control->hasFocus())
        return false;
    // Handed up the parents as an ignored turn would travel, until one takes it.
    const auto* rueda = static_cast<QWheelEvent*>(evento);
    QPointF lugar = rueda->position();
    for (QWidget* w = control; w->parentWidget() && !w->isWindow();) {
        // The position is relative to the receiver: (5, 6) in a control at (10, 40) becomes (15,
        // 46) in its parent.
        lugar = w->mapToParent(lugar);
        w = w->parentWidget();
        QWheelEvent copia(lugar, rueda->globalPosition(), rueda->pixelDelta(), rueda->angleDelta(),
                          rueda->buttons(), rueda->modifiers(), rueda->phase(), rueda->inverted(),
                          rueda->source());
        if (QCoreApplication::sendEvent(w, &copia) && copia.isAccepted())
            break;
    }
    // Swallowed even when no ancestor took the turn, so the control itself never sees it.
    return true;
}
