/*
 * Paints the pictures by handing Dibujos::lienzo a square size and a callback that draws on the
 * QPainter it receives. The callbacks work out their main coordinates from lado, so the shapes
 * grow with it, while the thin borders stay 1 wide. Two helpers hold the shared geometry:
 * triangulo builds the filled arrowheads and chevron strokes the open angles. Nothing is kept
 * between calls.
 */
#include "ui/drawing/DibujosControles.h"

#include "ui/drawing/Dibujos.h"

#include <QPainter>
#include <QPainterPath>

namespace DibujosControles {

namespace {

// The triangle is as wide across its base as r and half as deep, centred on r. For a 20 x 20
// square m is 10, so an upward one has its base 5 below the centre and its tip 5 above.
QPolygonF triangulo(Direccion d, const QRectF& r)
{
    const QPointF c = r.center();
    const double m = r.width() / 2;
    switch (d) {
    case Direccion::Arriba:
        return QPolygonF({QPointF(c.x() - m, c.y() + m / 2), QPointF(c.x() + m, c.y() + m / 2),
                          QPointF(c.x(), c.y() - m / 2)});
    case Direccion::Abajo:
        return QPolygonF({QPointF(c.x() - m, c.y() - m / 2), QPointF(c.x() + m, c.y() - m / 2),
                          QPointF(c.x(), c.y() + m / 2)});
    case Direccion::Izquierda:
        return QPolygonF({QPointF(c.x() + m / 2, c.y() - m), QPointF(c.x() + m / 2, c.y() + m),
                          QPointF(c.x() - m / 2, c.y())});
    case Direccion::Derecha:
        // Leaves the switch for the return below, which also gives the function a result on every
        // path.
        break;
    }
    return QPolygonF({QPointF(c.x() - m / 2, c.y() - m), QPointF(c.x() - m / 2, c.y() + m),
                      QPointF(c.x() + m / 2, c.y())});
}

void chevron(QPainter& p, const QPointF& centro, double ancho, bool arriba)
{
    const double alto = ancho / 2;
    // Screen y grows downwards, so s = -1 lifts the middle point above the two ends and s = 1
    // drops it below them.
    const double s = arriba ? -1 : 1;
    QPainterPath v;
    v.moveTo(centro.x() - ancho / 2, centro.y() - s * alto / 2);
    v.lineTo(centro.x(), centro.y() + s * alto / 2);
    v.lineTo(centro.x() + ancho / 2, centro.y() - s * alto / 2);
    p.drawPath(v);
}

} // namespace

QPixmap lupa(int lado, const QColor& color)
{
    return Dibujos::lienzo(QSize(lado, lado), 0, [lado, color](QPainter& p) {
        const double u = lado / 32.0;
        p.setPen(QPen(color, 3 * u, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(13.5 * u, 13.5 * u), 8 * u, 8 * u);
        p.setPen(QPen(color, 4.5 * u, Qt::SolidLine, Qt::RoundCap));
        // The handle starts about 8.5 units from the ring's centre, inside the ring's own stroke,
        // so no gap shows between them.
        p.drawLine(QPointF(19.5 * u, 19.5 * u), QPointF(27 * u, 27 * u));
    });
}

QPixmap flecha(Direccion direccion, int lado, const QColor& color)
{
    return Dibujos::lienzo(QSize(lado, lado), 0, [direccion, lado, color](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        const double borde = lado * 0.22;
        p.drawPolygon(triangulo(direccion, QRectF(borde, borde, lado - 2 * borde, lado - 2 * borde)));
    });
}

QPixmap glifoPanel(bool abierto, int lado)
{
    return Dibujos::lienzo(QSize(lado, lado), 0, [abierto, lado](QPainter& p) {
        // The half-unit inset keeps the 1-wide outline inside the picture instead of cutting half
        // of it off at the edge.
        const QRectF r(0.5, 0.5, lado - 1.0, lado - 1.0);
        p.setPen(QPen(QColor(120, 128, 140), 1));
        p.setBrush(QColor(248, 249, 251));
        p.drawEllipse(r);
        // Below a lado of 12 the stroke stops thinning, since lado / 10 would fall under 1.2.
        p.setPen(QPen(QColor(40, 60, 100), std::max(1.2, lado / 10.0), Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        const double ancho = lado * 0.46;
        const double paso = lado * 0.16;
        const QPointF c = r.center();
        chevron(p, QPointF(c.x(), c.y() - paso), ancho, abierto);
        chevron(p, QPointF(c.x(), c.y() + paso), ancho, abierto);
    });
}

QPixmap flechaLista(int estado, int lado)
{
    return Dibujos::lienzo(QSize(lado, lado), 0, [estado, lado](QPainter& p) {
        const QColor fondo = estado == 2   ? QColor(150, 180, 225)
                             : estado == 1 ? QColor(205, 225, 250)
                                           : QColor(236, 238, 242);
        p.setPen(QPen(estado == 0 ? QColor(170, 175, 185) : QColor(70, 110, 180), 1));
        p.setBrush(fondo);
        p.drawRoundedRect(QRectF(0.5, 0.5, lado - 1.0, lado - 1.0), 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(50, 55, 65));
        const double b = lado * 0.28;
        p.drawPolygon(triangulo(Direccion::Abajo, QRectF(b, b, lado - 2 * b, lado - 2 * b)));
    });
}

} // namespace DibujosControles
