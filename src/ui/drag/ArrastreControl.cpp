/*
 * Turns the mouse events of one bound widget into a drag, by means of an event filter. A left
 * press stores where the pointer and the widget are, a move places the widget at its stored
 * position plus the pointer's travel, and a release ends the drag. When both limit flags are set,
 * the press also sets the shared confinement, and the release pulls the widget back inside before
 * clearing it.
 */
#include "ui/drag/ArrastreControl.h"

#include "ui/drag/ConfinamientoPuntero.h"

#include <QMouseEvent>
#include <QWidget>

ArrastreControl::ArrastreControl(bool conLimite, QObject* parent) : QObject(parent), m_conLimite(conLimite)
{
}

ArrastreControl::~ArrastreControl()
{
    if (m_objeto)
        m_objeto->removeEventFilter(this);
    // Without this, an instance destroyed in mid-drag would leave the shared area set.
    if (m_conLimite)
        ConfinamientoPuntero::liberar();
}

void ArrastreControl::vincular(QWidget* objeto)
{
    if (m_objeto || !objeto)
        return;
    m_objeto = objeto;
    objeto->installEventFilter(this);
}

void ArrastreControl::devolverAlContenedor(QWidget* objeto)
{
    QWidget* contenedor = objeto ? objeto->parentWidget() : nullptr;
    if (!contenedor)
        return;
    const int ancho = contenedor->width();
    const int alto = contenedor->height();
    QPoint pos = objeto->pos();
    if (pos.x() < 0)
        pos.setX(0);
    if (pos.y() < 0)
        pos.setY(0);
    // This test runs last, so it decides for a widget wider than its container: 120 in 100 ends at
    // -20, right edges aligned.
    if (pos.x() + objeto->width() >= ancho)
        pos.setX(ancho - objeto->width());
    if (pos.y() + objeto->height() >= alto)
        pos.setY(alto - objeto->height());
    objeto->move(pos);
}

bool ArrastreControl::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto != m_objeto)
        return false;
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
        presionar(static_cast<QMouseEvent*>(evento));
        break;
    case QEvent::MouseMove:
        mover(static_cast<QMouseEvent*>(evento));
        break;
    case QEvent::MouseButtonRelease:
        soltar();
        break;
    default:
        break;
    }
    // False passes the event on, so the widget still reacts to its own clicks.
    return false;
}

void ArrastreControl::presionar(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    QWidget* contenedor = m_objeto->parentWidget();
    if (m_conLimite && m_limitarArea && contenedor)
        ConfinamientoPuntero::confinar(QRect(contenedor->mapToGlobal(QPoint(0, 0)), contenedor->size()));
    m_arrastrando = true;
    m_punteroInicial = e->globalPosition().toPoint();
    m_posicionInicial = m_objeto->pos();
    m_objeto->raise();
}

void ArrastreControl::mover(QMouseEvent* e)
{
    if (!m_arrastrando)
        return;
    const QPoint puntero = ConfinamientoPuntero::retener(e->globalPosition().toPoint());
    // Travel is measured from the press, so rounding cannot add up: pressed at 100 with the widget
    // at 20, a pointer at 130 gives 50.
    m_objeto->move(m_posicionInicial + (puntero - m_punteroInicial));
}

void ArrastreControl::soltar()
{
    // Any button ends the drag.
    m_arrastrando = false;
    if (m_conLimite && m_limitarArea) {
        devolverAlContenedor(m_objeto);
        ConfinamientoPuntero::liberar();
    }
}
