#include "ui/touch/ClassBotones.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

ClassBotones::~ClassBotones()
{
    if (!m_boton)
        return;
    m_boton->removeEventFilter(this);
    if (m_presionado)
        m_boton->move(m_posicionArriba);
    m_boton->update();
}

void ClassBotones::Init(QAbstractButton* El_Picturebox, const QString& Caption, const QColor& FontColor,
                        int FontSize, const QColor& FontColorDown, const QColor& BorderColorUp,
                        const QColor& BorderColorDown)
{
    if (m_boton || !El_Picturebox)
        return;
    m_boton = El_Picturebox;
    m_caption = Caption;
    m_fontColor = FontColor;
    m_fontColorDown = FontColorDown;
    m_borderColorUp = BorderColorUp;
    m_borderColorDown = BorderColorDown;
    if (FontSize > 0) {
        QFont fuente = m_boton->font();
        fuente.setPointSize(FontSize);
        m_boton->setFont(fuente);
    }
    // No face of its own: what the form shows under the button stays visible.
    m_boton->setAutoFillBackground(false);
    m_boton->installEventFilter(this);
    m_boton->update();
}

bool ClassBotones::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto != m_boton)
        return false;
    switch (evento->type()) {
    case QEvent::Paint: {
        // Our look replaces the button's own drawing.
        QPainter p(m_boton);
        pintar(p);
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        presionar();
        break;
    case QEvent::MouseButtonRelease:
        soltar();
        break;
    default:
        break;
    }
    // The button still handles its mouse events: its click reaches the host.
    return false;
}

void ClassBotones::presionar()
{
    // A second button pressed while one is held changes nothing, so the place to return to is
    // always the one before the first press.
    if (m_presionado)
        return;
    m_presionado = true;
    m_posicionArriba = m_boton->pos();
    m_boton->move(m_posicionArriba + kDesplazamiento);
    m_boton->update();
}

void ClassBotones::soltar()
{
    if (!m_presionado)
        return;
    m_presionado = false;
    m_boton->move(m_posicionArriba);
    m_boton->update();
}

void ClassBotones::pintar(QPainter& p) const
{
    const QRect caja = m_boton->rect();
    p.setPen(QPen(m_presionado ? m_borderColorDown : m_borderColorUp, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(caja.adjusted(0, 0, -1, -1));
    if (m_caption.isEmpty())
        return;
    p.setFont(m_boton->font());
    p.setPen(m_presionado ? m_fontColorDown : m_fontColor);
    const QFontMetricsF medidas(m_boton->font());
    const double x = caja.width() / 2.0 - medidas.horizontalAdvance(m_caption) / 2.0;
    const double y = caja.height() / 2.0 - medidas.height() / 2.0;
    p.drawText(QPointF(x, y + medidas.ascent()), m_caption);
}
