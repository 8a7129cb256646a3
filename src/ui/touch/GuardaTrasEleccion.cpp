#include "ui/touch/GuardaTrasEleccion.h"

#include "ui/touch/BtnGeneral.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace
{
// A window's command: its "Aceptar" or "Cerrar", a message's answer, a key of a keypad.
bool esOrden(const QWidget* control)
{
    for (const QWidget* w = control; w && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<const QPushButton*>(w) || qobject_cast<const BtnGeneral*>(w) ||
            qobject_cast<const QDialogButtonBox*>(w))
            return true;
    return false;
}

bool esVentanaGuardable(const QWidget* w)
{
    const Qt::WindowType tipo = w->windowType();
    return w->isWindow() && tipo != Qt::Popup && tipo != Qt::ToolTip && tipo != Qt::SplashScreen;
}
} // namespace

GuardaTrasEleccion::GuardaTrasEleccion(QObject* dueno) : QObject(dueno)
{
    if (qApp)
        qApp->installEventFilter(this);
}

GuardaTrasEleccion::~GuardaTrasEleccion()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void GuardaTrasEleccion::instalar()
{
    static GuardaTrasEleccion* guarda = nullptr;
    if (guarda || !qApp)
        return;
    guarda = new GuardaTrasEleccion(qApp);
}

bool GuardaTrasEleccion::tapado(const QWidget* blanco, QPoint global, quint64 momento) const
{
    if (m_lugar.isNull() || momento < m_desde || momento - m_desde >= static_cast<quint64>(kGuardaMs))
        return false;
    return m_lugar.contains(global) && esVentanaGuardable(blanco->window());
}

bool GuardaTrasEleccion::eventFilter(QObject* objeto, QEvent* evento)
{
    if (!objeto->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(objeto);
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* toque = static_cast<QMouseEvent*>(evento);
        if (!m_tragando && !tapado(w, toque->globalPosition().toPoint(), toque->timestamp()))
            return false;
        m_tragando = true;
        evento->accept();
        return true;
    }
    case QEvent::MouseMove:
        if (!m_tragando)
            return false;
        evento->accept();
        return true;
    case QEvent::MouseButtonRelease: {
        auto* toque = static_cast<QMouseEvent*>(evento);
        if (m_tragando) {
            m_tragando = toque->buttons() != Qt::NoButton;
            evento->accept();
            return true;
        }
        if (toque->button() != Qt::LeftButton)
            return false;
        // Kept for the window this release may close while it is handled; forgotten once handled,
        // so that a window closing later (by a timer, after a question) is not taken for a choice.
        m_control = w;
        m_ventana = w->window();
        m_soltado = toque->timestamp();
        QTimer::singleShot(0, this, [this, control = m_control] {
            if (m_control == control)
                m_control = nullptr;
        });
        return false;
    }
    case QEvent::Hide:
        if (w == m_ventana && m_control && esVentanaGuardable(w) && !esOrden(m_control)) {
            m_lugar = w->frameGeometry();
            m_desde = m_soltado;
            m_control = nullptr;
        }
        return false;
    case QEvent::Show:
        // A window the choice opened (the next question, a message) is what the finger meets next.
        if (esVentanaGuardable(w))
            m_lugar = QRect();
        return false;
    default:
        return false;
    }
}
