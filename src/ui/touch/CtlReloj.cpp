/*
 * Shows the time in a read-only line edit that a repeating timer rewrites, and reports clicks on
 * it. The line edit fills the control, so its mouse releases are caught by an event filter; those
 * that reach the control itself take mouseReleaseEvent, and both raise ClickPersonal. The timer
 * starts in the constructor, and m_estado is a separate flag that follows it only when
 * CambiarEstado runs.
 */
#include "ui/touch/CtlReloj.h"

#include "foundation/base/Reloj.h"
#include "ui/drawing/Fuentes.h"
#include "ui/touch/TeclasVB.h"
#include "ui/drawing/Twips.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

CtlReloj::CtlReloj(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CtlReloj"));
    TxtHora = new QLineEdit(QStringLiteral("Hora actual"), this);
    TxtHora->setObjectName(QStringLiteral("TxtHora"));
    TxtHora->setFrame(false);
    TxtHora->setReadOnly(true);
    // Keeps the keyboard focus where it was when the clock is touched.
    TxtHora->setFocusPolicy(Qt::NoFocus);
    TxtHora->setAlignment(Qt::AlignCenter);
    TxtHora->setFont(Fuentes::crear(QStringLiteral("Arial"), 11.25, true));
    TxtHora->installEventFilter(this);
    pintar();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &CtlReloj::tic);
    Timer1->start();
    resize(Twips::tamano(2340, 330));
}

void CtlReloj::setColor(ColorVB::Valor color)
{
    m_color = color;
    pintar();
    emit PropiedadCambiada(QStringLiteral("Color"));
}

void CtlReloj::setBColor(ColorVB::Valor color)
{
    m_bcolor = color;
    pintar();
    emit PropiedadCambiada(QStringLiteral("Color"));
}

void CtlReloj::pintar()
{
    // Starts from the box's current palette so that the other colour roles survive.
    QPalette p = TxtHora->palette();
    p.setColor(QPalette::Text, ColorVB::aQColor(m_color));
    p.setColor(QPalette::Base, ColorVB::aQColor(m_bcolor));
    TxtHora->setPalette(p);
}

QString CtlReloj::Caption() const
{
    return TxtHora->text();
}

void CtlReloj::CambiarEstado()
{
    // Decides by the timer and not by m_estado, which a loaded setting may have changed; the flag
    // is then brought in line with the timer. Stopping leaves the last time on display, and a
    // restart waits a full interval before the next one.
    if (Timer1->isActive())
        Timer1->stop();
    else
        Timer1->start();
    m_estado = Timer1->isActive();
}

void CtlReloj::setIntervalo(int milisegundos)
{
    Timer1->setInterval(milisegundos);
}

void CtlReloj::LeerPropiedades(const QVariantMap& bolsa)
{
    // The clock runs whatever the saved value says; the value only sets the flag.
    m_estado = bolsa.value(QStringLiteral("Estado"), true).toBool();
}

QVariantMap CtlReloj::EscribirPropiedades() const
{
    return {{QStringLiteral("Estado"), m_estado},
            {QStringLiteral("Color"), m_color},
            {QStringLiteral("BColor"), m_bcolor}};
}

void CtlReloj::tic()
{
    TxtHora->setText(Reloj::ahora().time().toString(QStringLiteral("HH:mm:ss")));
}

void CtlReloj::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    TxtHora->setGeometry(rect());
}

void CtlReloj::mouseReleaseEvent(QMouseEvent* e)
{
    if (TeclasVB::esClic(e, this))
        emit ClickPersonal();
    QWidget::mouseReleaseEvent(e);
}

bool CtlReloj::eventFilter(QObject* objeto, QEvent* e)
{
    if (objeto == TxtHora && e->type() == QEvent::MouseButtonRelease &&
        TeclasVB::esClic(static_cast<QMouseEvent*>(e), TxtHora))
        emit ClickPersonal();
    // The release still goes on to the line edit, since the base class filters nothing.
    return QWidget::eventFilter(objeto, e);
}
