/*
 * Draws the program's icons, status lights and a back arrow as pixmaps through lienzo, which runs
 * a painting callback for a given size. icono picks one static drawing function per Icono value,
 * and those functions use fixed coordinates on the 32-unit grid. led and retroceso pass 0 instead
 * of 32 and work out their coordinates from the requested size. Later shapes cover earlier ones,
 * so the order of the drawing calls is part of each picture. The helpers leave their last pen and
 * brush on the painter, so every drawing sets its own before it starts.
 */
#include "ui/drawing/Dibujos.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace Dibujos {

namespace {

// Every icon is drawn on a 32 x 32 grid.
void hoja(QPainter& p, const QRectF& r)
{
    // The outline runs clockwise and cuts the top right corner by 6 units.
    QPainterPath h;
    h.moveTo(r.left(), r.top());
    h.lineTo(r.right() - 6, r.top());
    h.lineTo(r.right(), r.top() + 6);
    h.lineTo(r.right(), r.bottom());
    h.lineTo(r.left(), r.bottom());
    h.closeSubpath();
    p.setPen(QPen(QColor(90, 90, 100), 1.2));
    p.setBrush(Qt::white);
    p.drawPath(h);
    p.setPen(QPen(QColor(160, 170, 190), 1));
    // The text lines start below the cut corner and stop short of the foot: a sheet from y = 2 to
    // y = 28 gets lines at 10, 14, 18 and 22, because 26 is past the limit of 25.
    for (double y = r.top() + 8; y < r.bottom() - 3; y += 4)
        p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 4, y));
}

void papelera(QPainter& p)
{
    p.setPen(QPen(QColor(60, 60, 70), 1.5));
    p.setBrush(QColor(150, 160, 175));
    p.drawRect(QRectF(7, 6, 18, 3));
    p.drawRect(QRectF(13, 3, 6, 3));
    // The bin narrows from 16 units at the rim to 12 at the foot; the ribs below stay inside that
    // narrower width.
    QPainterPath cubo;
    cubo.moveTo(8, 10);
    cubo.lineTo(24, 10);
    cubo.lineTo(22, 29);
    cubo.lineTo(10, 29);
    cubo.closeSubpath();
    p.setBrush(QColor(190, 198, 210));
    p.drawPath(cubo);
    for (double x : {12.5, 16.0, 19.5})
        p.drawLine(QPointF(x, 13), QPointF(x, 26));
}

void disquete(QPainter& p)
{
    p.setPen(QPen(QColor(20, 30, 70), 1.5));
    p.setBrush(QColor(40, 70, 160));
    QPainterPath d;
    d.moveTo(4, 4);
    d.lineTo(25, 4);
    d.lineTo(28, 7);
    d.lineTo(28, 28);
    d.lineTo(4, 28);
    d.closeSubpath();
    p.drawPath(d);
    p.setBrush(QColor(210, 215, 225));
    p.drawRect(QRectF(9, 4, 13, 9));
    // Back to the body's colour, so that the small rectangle looks like a slot cut through the
    // light plate.
    p.setBrush(QColor(40, 70, 160));
    p.drawRect(QRectF(17, 5.5, 3, 6));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 17, 16, 11));
}

// Strokes the same path twice, 7 wide in dark green and then 4 wide in light green, which leaves a
// dark outline of 1.5 on each side.
void visto(QPainter& p)
{
    QPainterPath v;
    v.moveTo(4, 17);
    v.lineTo(12, 26);
    v.lineTo(28, 6);
    p.setPen(QPen(QColor(10, 110, 30), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(v);
    p.setPen(QPen(QColor(60, 200, 70), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(v);
}

// Draws a shaft and then a filled head whose tip lies beyond hasta, not on it. With a grosor of
// 3.5, l is 7.7 and the tip reaches 4.62 further along the same direction.
void flecha(QPainter& p, const QPointF& desde, const QPointF& hasta, const QColor& color, double grosor)
{
    p.setPen(QPen(color, grosor, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(desde, hasta);
    // The angle is taken in screen coordinates, with y downwards, and used again in the same
    // coordinates, so no sign needs turning.
    const double a = std::atan2(hasta.y() - desde.y(), hasta.x() - desde.x());
    const double l = grosor * 2.2;
    QPolygonF punta;
    punta << hasta + QPointF(std::cos(a) * l * 0.6, std::sin(a) * l * 0.6)
          << hasta + QPointF(std::cos(a + 2.3) * l, std::sin(a + 2.3) * l)
          << hasta + QPointF(std::cos(a - 2.3) * l, std::sin(a - 2.3) * l);
    p.setPen(QPen(color, 1));
    p.setBrush(color);
    p.drawPolygon(punta);
}

void puerta(QPainter& p)
{
    p.setPen(QPen(QColor(70, 40, 20), 1.5));
    p.setBrush(QColor(60, 50, 45));
    p.drawRect(QRectF(14, 3, 14, 26)); // the doorway
    // This local polygon hides the function hoja inside puerta. Its free edge ends at 31, below
    // the frame's 29, so the leaf seems to swing towards the viewer.
    QPolygonF hoja;
    hoja << QPointF(14, 3) << QPointF(22, 6) << QPointF(22, 31) << QPointF(14, 29);
    p.setBrush(QColor(190, 120, 60));
    p.drawPolygon(hoja);
    p.setBrush(QColor(250, 220, 80));
    p.drawEllipse(QRectF(19, 16, 2.5, 2.5));
    flecha(p, QPointF(13, 16), QPointF(3, 16), QColor(220, 30, 30), 3.5);
}

void consulta(QPainter& p)
{
    hoja(p, QRectF(3, 2, 20, 26));
    // The handle goes before the lens, so that the ring covers its inner end.
    p.setPen(QPen(QColor(80, 60, 40), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(22, 22), QPointF(29, 29));
    p.setPen(QPen(QColor(40, 40, 50), 2));
    // The alpha of 200 lets the lines of the sheet show faintly through the glass.
    p.setBrush(QColor(170, 220, 255, 200));
    p.drawEllipse(QRectF(11, 11, 13, 13));
}

void impresora(QPainter& p)
{
    p.setPen(QPen(QColor(50, 50, 60), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 3, 14, 10));
    // The body covers the lower end of the upper sheet, and the printed sheet drawn later lies
    // over the body; another order would lose the effect of paper passing through.
    p.setBrush(QColor(120, 125, 135));
    p.drawRoundedRect(QRectF(3, 11, 26, 12), 2, 2);
    p.setBrush(QColor(90, 220, 90));
    p.drawEllipse(QRectF(23, 14, 3, 3));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 20, 16, 9));
    p.setPen(QPen(QColor(150, 150, 160), 1));
    p.drawLine(QPointF(10, 24), QPointF(22, 24));
    p.drawLine(QPointF(10, 27), QPointF(20, 27));
}

// Takes inicio and recorrido in whole degrees, measured counterclockwise from three o'clock; a
// negative recorrido runs clockwise and turns the arrowhead with it.
void arcoConPunta(QPainter& p, const QRectF& r, int inicio, int recorrido, const QColor& color)
{
    p.setPen(QPen(color, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree.
    p.drawArc(r, inicio * 16, recorrido * 16);
    const double fin = qDegreesToRadians(static_cast<double>(inicio + recorrido));
    const QPointF c = r.center();
    // Arc angles grow upwards but screen y grows downwards, hence the minus before the sine. An
    // arc from 100 over 150 degrees in the 22-unit square centred on (16, 16) ends at 250 degrees,
    // near (12.2, 26.3).
    const QPointF punto(c.x() + std::cos(fin) * r.width() / 2, c.y() - std::sin(fin) * r.height() / 2);
    // The direction of travel at the end of the arc is a quarter turn ahead of the radius, or
    // behind it when the arc runs clockwise.
    const double tangente = fin + (recorrido > 0 ? M_PI / 2 : -M_PI / 2);
    const QPointF dir(std::cos(tangente), -std::sin(tangente));
    // A shaft of only 2 units is enough to give flecha its direction and merges with the arc.
    flecha(p, punto - dir * 0.5, punto + dir * 1.5, color, 3.5);
}

// The arcs start 180 degrees apart and cover 150 each, from 100 to 250 and from 280 to 70, which
// leaves two equal gaps of 30.
void refrescar(QPainter& p)
{
    arcoConPunta(p, QRectF(5, 5, 22, 22), 100, 150, QColor(210, 40, 40));
    arcoConPunta(p, QRectF(5, 5, 22, 22), 280, 150, QColor(120, 120, 130));
}

void hojaCalculo(QPainter& p)
{
    p.setPen(QPen(QColor(15, 90, 40), 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 4, 20, 24));
    p.setPen(QPen(QColor(40, 150, 80), 1));
    for (double y = 10; y < 28; y += 6)
        p.drawLine(QPointF(9, y), QPointF(29, y));
    p.drawLine(QPointF(19, 4), QPointF(19, 28));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 130, 70));
    p.drawRoundedRect(QRectF(2, 9, 15, 15), 2, 2);
    p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 13), QPointF(13, 20));
    p.drawLine(QPointF(13, 13), QPointF(6, 20));
}

void flechaArriba(QPainter& p)
{
    QPolygonF f;
    f << QPointF(16, 2) << QPointF(29, 16) << QPointF(21, 16) << QPointF(21, 30) << QPointF(11, 30)
      << QPointF(11, 16) << QPointF(3, 16);
    // The gradient runs from the tip at y = 2 to the foot at y = 30, so the colours span exactly
    // the arrow's height.
    QLinearGradient g(0, 2, 0, 30);
    g.setColorAt(0, QColor(90, 160, 255));
    g.setColorAt(1, QColor(20, 70, 190));
    p.setPen(QPen(QColor(10, 40, 120), 1.5, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPolygon(f);
}

void hojaNueva(QPainter& p)
{
    hoja(p, QRectF(4, 2, 20, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 140, 40));
    p.drawEllipse(QRectF(15, 15, 16, 16));
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(23, 18.5), QPointF(23, 27.5));
    p.drawLine(QPointF(18.5, 23), QPointF(27.5, 23));
}

} // namespace

QPixmap icono(Icono tipo, int lado)
{
    // The 32 matches the grid the drawing functions use, whatever lado is. A new Icono value needs
    // its own case here, or nothing is drawn for it.
    return lienzo(QSize(lado, lado), 32, [tipo](QPainter& p) {
        switch (tipo) {
        case Icono::Papelera: papelera(p); break;
        case Icono::Disquete: disquete(p); break;
        case Icono::Visto: visto(p); break;
        case Icono::Puerta: puerta(p); break;
        case Icono::Consulta: consulta(p); break;
        case Icono::Impresora: impresora(p); break;
        case Icono::Refrescar: refrescar(p); break;
        case Icono::HojaCalculo: hojaCalculo(p); break;
        case Icono::FlechaArriba: flechaArriba(p); break;
        case Icono::HojaNueva: hojaNueva(p); break;
        }
    });
}

QPixmap led(const QString& nombre, int lado)
{
    // Grey remains for an empty or unknown name; the comparisons are case-sensitive.
    QColor c(150, 150, 150);
    if (nombre == QLatin1String("red"))
        c = QColor(230, 30, 30);
    else if (nombre == QLatin1String("yellow"))
        c = QColor(250, 220, 30);
    else if (nombre == QLatin1String("green"))
        c = QColor(40, 210, 60);
    else if (nombre == QLatin1String("cyan"))
        c = QColor(40, 220, 230);
    return lienzo(QSize(lado, lado), 0, [c, lado](QPainter& p) {
        // The bright centre sits up and to the left, like a reflection: at lado 20 it is at (7, 7)
        // with a radius of 14, just enough to reach the far edge of the disc.
        QRadialGradient g(QPointF(lado * 0.35, lado * 0.35), lado * 0.7);
        g.setColorAt(0, c.lighter(160));
        g.setColorAt(1, c.darker(130));
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.setBrush(g);
        p.drawEllipse(QRectF(0.5, 0.5, lado - 1, lado - 1));
    });
}

QPixmap retroceso(int ancho, int alto)
{
    return lienzo(QSize(ancho, alto), 0, [ancho, alto](QPainter& p) {
        // The arrow points left only while ancho - 2 is greater than alto / 2. For 40 x 20 it runs
        // from x = 38 to x = 10, and the head's tip reaches about x = 4.7.
        flecha(p, QPointF(ancho - 2, alto / 2.0), QPointF(alto / 2.0, alto / 2.0), QColor(30, 30, 30),
               alto / 5.0);
    });
}

} // namespace Dibujos
