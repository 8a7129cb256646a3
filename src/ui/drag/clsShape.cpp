/*
 * Drags a shape with the mouse events of the form, which an event filter sees first. A left press
 * within the shape's rectangle stores the grab offset, moves keep the shape at that offset from
 * the pointer, and a release ends the drag. All points are converted to the coordinates of the
 * shape's container.
 */
#include "ui/drag/clsShape.h"

#include "ui/drag/ArrastreControl.h"
#include "ui/drag/ConfinamientoPuntero.h"

#include <QMouseEvent>
#include <QWidget>

clsShape::~clsShape()
{
    if (m_form)
        m_form->removeEventFilter(this);
    ConfinamientoPuntero::liberar();
}

void clsShape::Class_Init(QWidget* ElForm, QWidget* Elshape)
{
    if (m_form || m_forma || !ElForm || !Elshape)
        return;
    m_form = ElForm;
    m_forma = Elshape;
    ElForm->installEventFilter(this);
}

QPoint clsShape::enContenedor(QMouseEvent* e) const
{
    // The shape's position is in its container's coordinates, which need not be the form's.
    QWidget* contenedor = m_forma->parentWidget();
    const QPoint global = e->globalPosition().toPoint();
    return contenedor ? contenedor->mapFromGlobal(global) : global;
}

bool clsShape::eventFilter(QObject* objeto, QEvent* evento)
{
    // The shape can be deleted before the form; events are then ignored.
    if (objeto != m_form || !m_forma)
        return false;
    switch (evento->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(evento);
        if (e->button() != Qt::LeftButton)
            break;
        const QPoint p = enContenedor(e);
        const QRect f = m_forma->geometry();
        // Edges included: a press on the right or bottom edge counts.
        if (p.x() >= f.x() && p.x() <= f.x() + f.width() && p.y() >= f.y() && p.y() <= f.y() + f.height()) {
            m_arrastrando = true;
            // A press at 130 on a shape at 100 stores 30, so a pointer at 150 moves the shape to
            // 120.
            m_agarre = p - f.topLeft();
            m_forma->raise();
        }
        break;
    }
    case QEvent::MouseMove:
        if (m_arrastrando)
            m_forma->move(enContenedor(static_cast<QMouseEvent*>(evento)) - m_agarre);
        break;
    case QEvent::MouseButtonRelease:
        m_arrastrando = false;
        // Runs on the release of any button, even when no drag was started.
        if (m_limitarArea) {
            ArrastreControl::devolverAlContenedor(m_forma);
            ConfinamientoPuntero::liberar();
        }
        break;
    default:
        break;
    }
    return false;
}
