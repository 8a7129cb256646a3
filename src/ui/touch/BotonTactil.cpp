/*
 * Draws a touch button and sorts mouse events into clicks, right clicks and ignored taps. A left
 * press goes through QAbstractButton and, where right clicks are accepted, starts a timer; if the
 * hold lasts, the timer emits clickDerecho and the release that follows clicks nothing. Each left
 * release is also noted in a record shared by all these buttons, against which a double click is
 * checked before it counts as a press. Painting settles the colours first, then splits the area
 * between picture and caption, and last shrinks the caption to fit.
 */
#include "ui/touch/BotonTactil.h"

#include <QApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QTextOption>
#include <QTimer>

#include <algorithm>

namespace
{
constexpr double LetraMinima = 6.5;

// The touch buttons' last left release: the first tap of a double tap, when it was on one of them.
struct UltimaSoltada {
    // Null once that button is destroyed, so a new button at the same address is not taken for it.
    QPointer<const BotonTactil> boton;
    quint64 momento = 0;
};

UltimaSoltada& ultimaSoltada()
{
    static UltimaSoltada u;
    return u;
}
} // namespace

BotonTactil::BotonTactil(QWidget* parent) : QAbstractButton(parent), m_sostenido(new QTimer(this))
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    m_sostenido->setSingleShot(true);
    m_sostenido->setInterval(kPulsacionLarga);
    // The finger may have slid off, or the button been disabled, during the hold: then nothing is
    // reported. The flag is set before the signal, so a release that arrives while a slot still
    // runs already finds it.
    connect(m_sostenido, &QTimer::timeout, this, [this] {
        if (!isDown() || !isEnabled())
            return;
        m_sostenidoHecho = true;
        setDown(false);
        emit clickDerecho();
    });
}

void BotonTactil::setColorFondo(ColorVB::Valor color)
{
    m_fondo = color;
    update();
}

void BotonTactil::setImagen(const QPixmap& imagen)
{
    m_imagen = imagen;
    update();
}

void BotonTactil::setPosicionImagen(int posicion)
{
    m_posicion = posicion;
    update();
}

QSize BotonTactil::sizeHint() const
{
    return {120, 60};
}

void BotonTactil::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton) {
        m_derechoAbajo = m_derecho;
        e->accept();
        return;
    }
    m_sostenidoHecho = false;
    QAbstractButton::mousePressEvent(e);
    // Tested after the base class has handled the press, since that is what sets isDown().
    if (m_derecho && e->button() == Qt::LeftButton && isDown())
        m_sostenido->start();
}

void BotonTactil::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton) {
        const bool avisar = m_derechoAbajo && isEnabled() && rect().contains(e->position().toPoint());
        m_derechoAbajo = false;
        e->accept();
        if (avisar)
            emit clickDerecho();
        return;
    }
    m_sostenido->stop();
    // Noted before the base class emits clicked: a slot that runs a modal dialog may not return
    // before the second tap arrives.
    ultimaSoltada() = {this, e->timestamp()};
    if (m_sostenidoHecho) {
        m_sostenidoHecho = false;
        e->accept();
        return;
    }
    QAbstractButton::mouseReleaseEvent(e);
}

// Qt delivers the second press of a double tap here; the base class passes an accepted one on to
// mousePressEvent, so the hold timer starts for it too. With an interval of 400 ms, a first
// release at 1000 accepts a tap at 1300 and refuses one at 1500. The times are unsigned, so their
// order is tested before they are subtracted.
void BotonTactil::mouseDoubleClickEvent(QMouseEvent* e)
{
    const UltimaSoltada& u = ultimaSoltada();
    const bool mismoToque = e->button() == Qt::LeftButton && u.boton &&
                            (u.boton == this || (m_enLugarDe && u.boton == m_enLugarDe)) &&
                            e->timestamp() >= u.momento &&
                            e->timestamp() - u.momento <= static_cast<quint64>(QApplication::doubleClickInterval());
    if (!mismoToque && e->button() == Qt::LeftButton) {
        e->accept(); // the first tap began elsewhere: this one is not a press here
        return;
    }
    QAbstractButton::mouseDoubleClickEvent(e);
}

void BotonTactil::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor base = ColorVB::aQColor(m_fondo, palette());
    const bool abajo = isDown() || isChecked();
    QColor fondo = abajo ? base.darker(135) : base;
    // A third of the saturation and a lighter value: 120 and 240 become 40 and 255.
    if (!isEnabled())
        fondo = QColor::fromHsv(fondo.hsvHue(), fondo.hsvSaturation() / 3, qMin(255, fondo.value() + 30));

    const QRectF marco = QRectF(rect()).adjusted(1, 1, -1, -1);
    QLinearGradient g(marco.topLeft(), marco.bottomLeft());
    g.setColorAt(0, fondo.lighter(abajo ? 100 : 115));
    g.setColorAt(1, fondo.darker(abajo ? 100 : 110));
    p.setPen(QPen(base.darker(abajo ? 220 : 170), abajo ? 2.5 : 1.2));
    p.setBrush(g);
    p.drawRoundedRect(marco, 6, 6);

    // Judged on the fill as drawn, so a press can flip the caption's colour: a grey of 180 takes
    // dark text, but pressed it drops to about 133 and takes white.
    const bool oscuro = fondo.lightness() < 140;
    QColor colorTexto = oscuro ? Qt::white : QColor(16, 24, 32);
    if (!isEnabled())
        colorTexto = oscuro ? QColor(220, 220, 220) : QColor(120, 124, 130);

    QRectF area = marco.adjusted(5, 4, -5, -4);
    const QString caption = text();
    QPixmap imagen = m_imagen;
    if (!imagen.isNull() && !isEnabled())
        imagen = QIcon(imagen).pixmap(imagen.size(), QIcon::Disabled);

    QTextOption opcion(Qt::AlignCenter);
    opcion.setWrapMode(QTextOption::WordWrap);
    p.setFont(font());
    const QFontMetricsF fm(font());
    auto altoTexto = [&](double ancho) {
        if (caption.isEmpty())
            return 0.0;
        const QRectF libre(0, 0, ancho, 10000);
        return fm.boundingRect(libre, Qt::AlignCenter | Qt::TextWordWrap, caption).height();
    };

    QRectF areaImagen;
    QRectF areaTexto = area;
    if (!imagen.isNull()) {
        const QSizeF tam = imagen.deviceIndependentSize();
        // 0 left of the caption, 1 right, 2 above, 3 below, 4 centred
        const int grupo = m_posicion <= 11 ? m_posicion / 3 : 4;
        if (grupo == 4 || caption.isEmpty()) {
            areaImagen = area;
        } else if (grupo == 2 || grupo == 3) {
            // The caption gets the height it needs, up to half the area, and the picture the rest
            // less a gap of 2. In an area 50 high, a caption of 20 leaves 28; one of 40 is held to
            // 25 and leaves 23.
            const double h = qMin(altoTexto(area.width()), area.height() / 2);
            const double hi = area.height() - h - (h > 0 ? 2 : 0);
            if (grupo == 2) {
                areaImagen = QRectF(area.left(), area.top(), area.width(), hi);
                areaTexto = QRectF(area.left(), area.bottom() - h, area.width(), h);
            } else {
                areaTexto = QRectF(area.left(), area.top(), area.width(), h);
                areaImagen = QRectF(area.left(), area.bottom() - hi, area.width(), hi);
            }
        } else {
            // The picture gives up width before a word of the caption would have to break.
            QFont minima = font();
            minima.setPointSizeF(qMin<double>(minima.pointSizeF(), LetraMinima));
            double palabra = 0;
            for (const QString& w : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                palabra = qMax(palabra, QFontMetricsF(minima).horizontalAdvance(w));
            // In an area 108 wide, a picture of 64 and a longest word of 60 give min(64, 54, 44) =
            // 44. A word of 100 would leave 4, so the floor of 16, or the picture's own width if
            // smaller, applies.
            const double wi = qMax(qMin(16.0, tam.width()),
                                   std::min({tam.width(), area.width() / 2, area.width() - 4 - palabra}));
            if (grupo == 0) {
                areaImagen = QRectF(area.left(), area.top(), wi, area.height());
                areaTexto = area.adjusted(wi + 4, 0, 0, 0);
            } else {
                areaImagen = QRectF(area.right() - wi, area.top(), wi, area.height());
                areaTexto = area.adjusted(0, 0, -wi - 4, 0);
            }
        }
        // A picture is shown at its own size, or made smaller (never larger) to fit its place.
        QSizeF dibujo = tam;
        if (dibujo.width() > areaImagen.width() || dibujo.height() > areaImagen.height())
            dibujo.scale(areaImagen.size(), Qt::KeepAspectRatio);
        Qt::Alignment alineacion = Qt::AlignCenter;
        // Positions run in threes: the quotient chose the side, the remainder aligns the picture
        // there. Position 8 is group 2, remainder 2: above, at the right.
        const int resto = m_posicion % 3;
        if (m_posicion <= 5) // beside the caption: top, centre or bottom
            alineacion = resto == 0   ? (Qt::AlignTop | Qt::AlignHCenter)
                         : resto == 1 ? Qt::AlignCenter
                                      : (Qt::AlignBottom | Qt::AlignHCenter);
        else if (m_posicion <= 11) // above or below: left, centre or right
            alineacion = resto == 0   ? (Qt::AlignLeft | Qt::AlignVCenter)
                         : resto == 1 ? Qt::AlignCenter
                                      : (Qt::AlignRight | Qt::AlignVCenter);
        const QRectF destino =
            QStyle::alignedRect(Qt::LeftToRight, alineacion, dibujo.toSize(), areaImagen.toAlignedRect());
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(destino, imagen, QRectF(imagen.rect()));
    }
    if (!caption.isEmpty()) {
        // A caption too long for its place is written smaller rather than cut inside a word.
        QFont letra = font();
        auto cabe = [&](const QFont& f) {
            const QRectF r = QFontMetricsF(f, p.device())
                                 .boundingRect(QRectF(0, 0, areaTexto.width(), 10000),
                                               Qt::AlignCenter | Qt::TextWordWrap, caption);
            return r.width() <= areaTexto.width() + 0.5 && r.height() <= areaTexto.height() + 0.5;
        };
        // Half-point steps can end just under the limit: 9.75 goes down to 6.75, then 6.25, and
        // stops there even if the caption still does not fit.
        while (letra.pointSizeF() > LetraMinima && !cabe(letra))
            letra.setPointSizeF(letra.pointSizeF() - 0.5);
        p.setFont(letra);
        p.setPen(colorTexto);
        p.drawText(areaTexto, caption, opcion);
    }
    if (hasFocus()) {
        p.setPen(QPen(colorTexto, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(marco.adjusted(3, 3, -3, -3), 4, 4);
    }
}
