/*
 * Paints the start screen's pictures with QPainter and hands each back as a QPixmap. A file-local
 * function per picture holds the strokes in fixed coordinates; the public functions pick one and
 * pass it to Dibujos::lienzo with the wanted size and the grid. Later shapes cover earlier ones,
 * so the order of the drawing calls is part of each picture. The painter's pen and brush carry
 * over from one shape to the next until they are set again. The logo and the background first look
 * for the establishment's own file and are drawn only when there is none.
 */
#include "screens/users/Pictogramas.h"

#include "ui/drawing/Dibujos.h"
#include "ui/drawing/Fuentes.h"
#include "ui/drawing/Imagenes.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>

namespace Pictogramas
{

namespace
{

// Every picture but the logo and the background is drawn on a 48 x 48 grid.
constexpr double kGrid = 48;

// The establishment's own picture of that name, fitted to the size; null when it has none.
QPixmap propia(const QString& archivo, QSize tamano)
{
    // The null check comes before scaled(), which would print a Qt warning for a null pixmap. The
    // proportions are kept, so the result can be smaller than asked on one side: a 400 x 100
    // picture fitted into 200 x 200 comes back as 200 x 50.
    const QPixmap propio = Imagenes::cargar(archivo);
    return propio.isNull() ? propio : propio.scaled(tamano, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Round caps and joins let separate lines that share an end point, such as ticks and arrow heads,
// meet without notches. The width is in the painter's units, so it grows and shrinks with the
// picture.
QPen lapiz(const QColor& c, double ancho = 2)
{
    return QPen(c, ancho, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void busto(QPainter& p, QPointF centro, double r, const QColor& color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(centro, r, r);
    QPainterPath hombros;
    const QPointF base(centro.x(), centro.y() + r * 3.1);
    hombros.moveTo(base.x() - r * 2, base.y());
    // A cubic reaches only three quarters of the way to its control points, so the shoulders rise
    // 1.575r above their base and leave a narrow gap under the head.
    hombros.cubicTo(base.x() - r * 2, base.y() - r * 2.1, base.x() + r * 2, base.y() - r * 2.1,
                    base.x() + r * 2, base.y());
    hombros.closeSubpath();
    p.drawPath(hombros);
}

void caja(QPainter& p)
{
    p.setPen(lapiz(QColor(25, 60, 75)));
    p.setBrush(QColor(170, 215, 230));
    p.drawRoundedRect(QRectF(12, 5, 24, 11), 2, 2); // display
    p.setBrush(QColor(40, 120, 140));
    p.drawRoundedRect(QRectF(6, 16, 36, 18), 3, 3); // body with the keys
    p.setBrush(QColor(230, 240, 242));
    p.setPen(Qt::NoPen);
    // Two rows of four keys, 7 apart across and 6 down: they cover x 11 to 37 and y 19.5 to 29,
    // inside the body's 6 to 42 and 16 to 34.
    for (int fila = 0; fila < 2; ++fila)
        for (int col = 0; col < 4; ++col)
            p.drawRoundedRect(QRectF(11 + col * 7, 19.5 + fila * 6, 5, 3.5), 1, 1);
    p.setPen(lapiz(QColor(25, 60, 75)));
    p.setBrush(QColor(30, 90, 105));
    p.drawRoundedRect(QRectF(3, 34, 42, 9), 2, 2); // drawer
    p.setBrush(QColor(245, 200, 60));
    p.drawRoundedRect(QRectF(19, 37, 10, 3), 1, 1);
    p.setPen(lapiz(QColor(20, 70, 40), 1.6));
    p.drawText(QRectF(12, 5, 24, 11), Qt::AlignCenter, QStringLiteral("$"));
}

// The card is drawn after the bust because it has to cover the right shoulder, which reaches x 34
// while the card starts at 27.
void clientes(QPainter& p)
{
    busto(p, QPointF(20, 15), 7, QColor(50, 110, 190));
    p.setPen(lapiz(QColor(20, 90, 50), 1.5));
    p.setBrush(QColor(120, 200, 140));
    p.drawRoundedRect(QRectF(27, 27, 18, 13), 2, 2);
    p.setPen(lapiz(Qt::white, 1.6));
    p.drawLine(QPointF(30, 31.5), QPointF(42, 31.5));
    p.drawLine(QPointF(30, 35.5), QPointF(38, 35.5));
}

void inventario(QPainter& p)
{
    // One carton with its strip of tape, centred and 40 % of the height. The tape reuses the
    // carton's pen, so both get the same outline.
    auto carton = [&](QRectF r) {
        p.setPen(lapiz(QColor(110, 70, 30), 1.6));
        p.setBrush(QColor(215, 165, 100));
        p.drawRect(r);
        p.setBrush(QColor(240, 215, 170));
        p.drawRect(QRectF(r.center().x() - 3, r.top(), 6, r.height() * 0.4));
    };
    carton(QRectF(5, 24, 18, 17));
    carton(QRectF(25, 24, 18, 17));
    // The upper carton ends at y 24, where the lower two begin, and its centre x 24 lies over the
    // middle of the gap between them.
    carton(QRectF(15, 7, 18, 17));
}

void credito(QPainter& p)
{
    p.setPen(lapiz(QColor(20, 40, 100), 1.6));
    p.setBrush(QColor(55, 95, 200));
    p.drawRoundedRect(QRectF(4, 10, 40, 28), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 35, 60));
    p.drawRect(QRectF(4, 15, 40, 6));
    p.setBrush(QColor(240, 200, 80));
    p.drawRoundedRect(QRectF(9, 25, 8, 6), 1.5, 1.5);
    p.setPen(lapiz(QColor(220, 230, 255), 1.6));
    p.drawLine(QPointF(21, 33), QPointF(38, 33));
}

// The outline goes once round the centre in 16 arcs of 22.5 degrees, taking turns between tooth
// (radius 20) and gap (radius 15).
void engranaje(QPainter& p)
{
    QPainterPath rueda;
    const QPointF c(24, 24);
    const int dientes = 8;
    for (int i = 0; i < dientes * 2; ++i) {
        // Half a step back and forth centres each arc on its angle: i = 0 runs from -11.25 to
        // 11.25 degrees, so the first tooth points straight right. The end of one arc has the same
        // angle as the start of the next, which makes the sides of the teeth radial.
        const double a0 = (i - 0.5) * M_PI / dientes;
        const double a1 = (i + 0.5) * M_PI / dientes;
        const double r = i % 2 == 0 ? 20 : 15;
        const QPointF p0 = c + QPointF(std::cos(a0) * r, std::sin(a0) * r);
        const QPointF p1 = c + QPointF(std::cos(a1) * r, std::sin(a1) * r);
        if (i == 0)
            rueda.moveTo(p0);
        else
            rueda.lineTo(p0);
        rueda.lineTo(p1);
    }
    rueda.closeSubpath();
    rueda.addEllipse(c, 6, 6);
    // The odd-even rule turns the inner circle into a hole; with the winding rule it could be
    // filled like the rest.
    rueda.setFillRule(Qt::OddEvenFill);
    p.setPen(lapiz(QColor(60, 65, 75), 1.6));
    p.setBrush(QColor(140, 148, 160));
    p.drawPath(rueda);
}

void candado(QPainter& p)
{
    p.setPen(lapiz(QColor(110, 115, 125), 4));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so this is
    // the upper half of the ellipse. It ends at y 17, where the two straight legs take over.
    p.drawArc(QRectF(14, 5, 20, 24), 0, 180 * 16);
    p.drawLine(QPointF(14, 17), QPointF(14, 22));
    p.drawLine(QPointF(34, 17), QPointF(34, 22));
    p.setPen(lapiz(QColor(150, 100, 10), 1.6));
    p.setBrush(QColor(240, 180, 40));
    // Drawn after the shackle so that the body, starting at y 21, hides the ends of the legs at
    // 22.
    p.drawRoundedRect(QRectF(9, 21, 30, 22), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 60, 10));
    p.drawEllipse(QPointF(24, 30), 3.2, 3.2);
    p.drawRect(QRectF(22.8, 31, 2.4, 7));
}

void grafica(QPainter& p)
{
    p.setPen(Qt::NoPen);
    const QColor colores[] = {QColor(230, 90, 70), QColor(245, 170, 40), QColor(60, 170, 100),
                              QColor(50, 120, 200)};
    const double altos[] = {14, 22, 18, 32};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(colores[i]);
        // The bars stand on y 41, so the top is 41 minus the height: the last one, 32 high, starts
        // at y 9. A bar needs 9 units across, 7 of them filled.
        p.drawRoundedRect(QRectF(9 + i * 9, 41 - altos[i], 7, altos[i]), 1.5, 1.5);
    }
    p.setPen(lapiz(QColor(50, 55, 65), 2.2));
    p.drawLine(QPointF(5, 4), QPointF(5, 43));
    p.drawLine(QPointF(5, 43), QPointF(45, 43));
}

void lista(QPainter& p)
{
    p.setPen(lapiz(QColor(90, 70, 40), 1.6));
    p.setBrush(QColor(200, 160, 100));
    p.drawRoundedRect(QRectF(8, 6, 32, 39), 3, 3);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(12, 11, 24, 30));
    p.setBrush(QColor(150, 155, 165));
    p.drawRoundedRect(QRectF(17, 3, 14, 6), 2, 2);
    for (int i = 0; i < 4; ++i) {
        // Lines at y 17, 23, 29 and 35, which keeps the four of them on the sheet between 11 and
        // 41.
        const double y = 17 + i * 6;
        p.setPen(lapiz(QColor(40, 150, 80), 1.8));
        p.drawLine(QPointF(14.5, y), QPointF(16, y + 1.5));
        p.drawLine(QPointF(16, y + 1.5), QPointF(19, y - 1.5));
        p.setPen(lapiz(QColor(120, 130, 145), 1.6));
        p.drawLine(QPointF(22, y), QPointF(33, y));
    }
}

void camion(QPainter& p)
{
    p.setPen(lapiz(QColor(30, 60, 110), 1.6));
    p.setBrush(QColor(70, 130, 210));
    p.drawRoundedRect(QRectF(3, 12, 26, 20), 2, 2);
    QPainterPath cabina;
    cabina.moveTo(29, 18);
    cabina.lineTo(38, 18);
    cabina.lineTo(45, 26);
    cabina.lineTo(45, 32);
    cabina.lineTo(29, 32);
    cabina.closeSubpath();
    p.setBrush(QColor(230, 90, 60));
    p.drawPath(cabina);
    p.setBrush(QColor(200, 230, 250));
    p.drawRect(QRectF(32, 21, 6, 5));
    p.setBrush(QColor(40, 40, 45));
    // The wheels come after the box and the cab because they overlap their lower edge at y 32.
    p.drawEllipse(QPointF(12, 34), 5, 5);
    p.drawEllipse(QPointF(37, 34), 5, 5);
    p.setBrush(QColor(200, 200, 205));
    p.drawEllipse(QPointF(12, 34), 2, 2);
    p.drawEllipse(QPointF(37, 34), 2, 2);
}

// The person behind is drawn first, smaller and paler, so that the one in front overlaps it.
void usuarios(QPainter& p)
{
    busto(p, QPointF(31, 14), 6, QColor(120, 160, 210));
    busto(p, QPointF(18, 19), 7, QColor(45, 95, 170));
}

void vender(QPainter& p)
{
    // A covered dish: the dome, its knob and the plate.
    p.setPen(lapiz(QColor(90, 95, 105), 1.6));
    p.setBrush(QColor(205, 210, 218));
    QPainterPath campana;
    campana.moveTo(7, 33);
    // With the control points at y 14 the dome peaks at 18.75, three quarters of the way up from
    // 33; the knob is placed by that height.
    campana.cubicTo(7, 14, 41, 14, 41, 33);
    campana.closeSubpath();
    p.drawPath(campana);
    p.setBrush(QColor(235, 238, 242));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(13, 20, 7, 5));
    p.setPen(lapiz(QColor(90, 95, 105), 1.6));
    p.setBrush(QColor(245, 180, 40));
    p.drawEllipse(QPointF(24, 13.5), 3, 3);
    p.setBrush(QColor(120, 125, 135));
    p.drawRoundedRect(QRectF(3, 33, 42, 5), 2.5, 2.5);
}

void asistencia(QPainter& p)
{
    p.setPen(lapiz(QColor(40, 70, 110), 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(22, 23), 18, 18);
    p.setPen(lapiz(QColor(40, 70, 110), 2.6));
    p.drawLine(QPointF(22, 23), QPointF(22, 12));
    p.drawLine(QPointF(22, 23), QPointF(30, 27));
    // The white outline separates the green badge from the clock face, which it overlaps.
    p.setPen(lapiz(Qt::white, 1.5));
    p.setBrush(QColor(40, 160, 80));
    p.drawEllipse(QPointF(37, 37), 9, 9);
    p.setPen(lapiz(Qt::white, 2.4));
    p.drawLine(QPointF(32.5, 37), QPointF(36, 40.5));
    p.drawLine(QPointF(36, 40.5), QPointF(41.5, 33.5));
}

void salir(QPainter& p)
{
    p.setPen(lapiz(QColor(90, 55, 25), 1.6));
    p.setBrush(QColor(170, 110, 60));
    p.drawRect(QRectF(6, 5, 22, 38));
    p.setBrush(QColor(245, 200, 80));
    p.drawEllipse(QPointF(23, 25), 1.8, 1.8);
    // The arrow starts at x 22, inside the door that ends at 28, and so must be drawn after it.
    p.setPen(lapiz(QColor(200, 45, 45), 4));
    p.drawLine(QPointF(22, 24), QPointF(42, 24));
    p.drawLine(QPointF(42, 24), QPointF(35, 17));
    p.drawLine(QPointF(42, 24), QPointF(35, 31));
}

void etiqueta(QPainter& p)
{
    QPainterPath tag;
    tag.moveTo(6, 8);
    tag.lineTo(24, 8);
    tag.lineTo(43, 27);
    tag.lineTo(27, 43);
    tag.lineTo(6, 22);
    tag.closeSubpath();
    p.setPen(lapiz(QColor(150, 60, 20), 1.6));
    p.setBrush(QColor(240, 120, 50));
    p.drawPath(tag);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(14, 16), 3, 3);
    p.setPen(lapiz(Qt::white, 2));
    QFont f = Fuentes::crear(QStringLiteral("Arial"), 10, true);
    // The pixel size replaces the point size given to crear(). Here a pixel is one grid unit, so
    // the sign keeps its proportion to the tag at any icon size, whatever the screen's resolution.
    f.setPixelSize(14);
    p.setFont(f);
    p.drawText(QRectF(16, 18, 20, 18), Qt::AlignCenter, QStringLiteral("$"));
}

// The fallback that icono() uses for a number without a picture of its own.
void marca(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 130, 145));
    p.drawEllipse(QPointF(24, 24), 14, 14);
}

// Top-bar pictures, light on the dark bar.
void tableta(QPainter& p)
{
    p.setPen(lapiz(QColor(230, 235, 240), 2));
    p.setBrush(QColor(70, 75, 82));
    p.drawRoundedRect(QRectF(8, 10, 20, 28), 3, 3);
    p.setBrush(QColor(120, 190, 240));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(11, 14, 14, 19));
    p.setPen(lapiz(QColor(130, 220, 140), 2.2));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        const double r = 5 + i * 4.5;
        // Quarter circles around (36, 16), from three o'clock up to twelve, with radii 5, 9.5 and
        // 14.
        p.drawArc(QRectF(36 - r, 16 - r, 2 * r, 2 * r), 0, 90 * 16);
    }
}

void soporte(QPainter& p)
{
    QPainterPath globo;
    globo.addRoundedRect(QRectF(5, 7, 38, 26), 8, 8);
    QPainterPath cola;
    cola.moveTo(13, 31);
    cola.lineTo(11, 42);
    cola.lineTo(22, 32);
    cola.closeSubpath();
    // Joining the two shapes into one path removes the border between them. The tail starts at y
    // 31, above the balloon's lower edge at 33, so that they overlap and can merge.
    globo = globo.united(cola);
    p.setPen(lapiz(QColor(230, 235, 240), 1.8));
    p.setBrush(QColor(250, 190, 60));
    p.drawPath(globo);
    QFont f = Fuentes::crear(QStringLiteral("Arial"), 10, true);
    f.setPixelSize(22);
    p.setFont(f);
    p.setPen(QColor(60, 50, 20));
    p.drawText(QRectF(5, 7, 38, 26), Qt::AlignCenter, QStringLiteral("?"));
}

void remoto(QPainter& p)
{
    p.setPen(lapiz(QColor(230, 235, 240), 2));
    p.setBrush(QColor(70, 130, 200));
    p.drawRoundedRect(QRectF(4, 7, 40, 27), 3, 3);
    p.drawLine(QPointF(24, 34), QPointF(24, 40));
    p.drawLine(QPointF(15, 41), QPointF(33, 41));
    p.setPen(lapiz(Qt::white, 2.4));
    // Two arrows in opposite directions, the upper one to the right and the lower one to the left.
    p.drawLine(QPointF(13, 17), QPointF(33, 17));
    p.drawLine(QPointF(33, 17), QPointF(28, 13));
    p.drawLine(QPointF(35, 25), QPointF(15, 25));
    p.drawLine(QPointF(15, 25), QPointF(20, 29));
}

} // namespace

QPixmap icono(int numero, int lado)
{
    // Built once, at the first call. A new icon needs its drawing function above and an entry
    // here; a number not in the table, such as 11, falls back to marca through value().
    static const QHash<int, void (*)(QPainter&)> trazos = {
        {4, caja},    {5, clientes},    {6, inventario}, {7, credito},   {8, engranaje},
        {9, candado}, {10, grafica},    {12, lista},     {15, camion},   {19, usuarios},
        {20, vender}, {21, asistencia}, {22, salir},     {23, etiqueta},
    };
    return Dibujos::lienzo(QSize(lado, lado), kGrid, trazos.value(numero, marca));
}

QPixmap barra(int indice, int lado)
{
    // No range check: an index other than 0 or 1 gives the third picture.
    void (*trazo)(QPainter&) = indice == 0 ? tableta : indice == 1 ? soporte : remoto;
    return Dibujos::lienzo(QSize(lado, lado), kGrid, trazo);
}

QPixmap llave(QSize tamano)
{
    return Dibujos::lienzo(tamano, kGrid, [](QPainter& p) {
        // Turns the key about the grid's centre instead of its corner. The strokes below can then
        // be written for a key lying flat; a negative angle tilts it anticlockwise.
        p.translate(24, 24);
        p.rotate(-40);
        p.translate(-24, -24);
        p.setPen(lapiz(QColor(140, 95, 10), 1.8));
        p.setBrush(QColor(245, 190, 50));
        QPainterPath llave;
        llave.addEllipse(QPointF(12, 24), 9, 9);
        llave.addRect(QRectF(19, 21.5, 25, 5));
        llave.addRect(QRectF(36, 26, 4, 6));
        llave.addRect(QRectF(30, 26, 3.5, 4));
        // simplified() leaves a path without crossing edges. The eye is added afterwards and lies
        // wholly inside the bow (x 6.8 to 13.2 within 3 to 21), so the odd-even rule cuts it out
        // as a hole.
        llave = llave.simplified();
        llave.addEllipse(QPointF(10, 24), 3.2, 3.2);
        llave.setFillRule(Qt::OddEvenFill);
        p.drawPath(llave);
    });
}

QPixmap logo(QSize tamano)
{
    const QPixmap propio = propia(QStringLiteral("logo.png"), tamano);
    if (!propio.isNull())
        return propio;
    // The grid is 0 here because the layout is worked out from the requested size itself. For 120
    // x 150 the badge is 93 wide at (13.5, 6), the name starts at y 103 with 19 pixel letters, and
    // the second line starts at 128.5 with 15 pixel letters and ends at 149.5.
    return Dibujos::lienzo(tamano, 0, [tamano](QPainter& p) {
        const double w = tamano.width();
        const double lado = qMin(w, tamano.height() * 0.62);
        const QRectF insignia((w - lado) / 2, 6, lado, lado);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(31, 78, 156));
        p.drawEllipse(insignia.adjusted(2, 2, -2, -2));
        // The dish is a canvas of its own, which lets it use the 48 grid inside a drawing measured
        // in pixels. It fills 60 % of the badge, slightly above the middle.
        p.drawPixmap(insignia.adjusted(lado * 0.2, lado * 0.18, -lado * 0.2, -lado * 0.22).toRect(),
                     Dibujos::lienzo(QSize(int(lado), int(lado)), kGrid, [](QPainter& q) {
                         q.setPen(lapiz(Qt::white, 2.4));
                         q.setBrush(Qt::NoBrush);
                         QPainterPath campana;
                         campana.moveTo(7, 34);
                         campana.cubicTo(7, 13, 41, 13, 41, 34);
                         q.drawPath(campana);
                         q.drawEllipse(QPointF(24, 11.5), 2.5, 2.5);
                         q.drawLine(QPointF(3, 37), QPointF(45, 37));
                     }));
        QFont f = Fuentes::crear(QStringLiteral("Arial"), 10, true);
        // The letters follow the width, with lower limits of 9 and 8 pixels for small logos.
        f.setPixelSize(qMax(9, int(w / 6.2)));
        p.setFont(f);
        p.setPen(QColor(31, 78, 156));
        const double y = insignia.bottom() + 4;
        p.drawText(QRectF(0, y, w, f.pixelSize() * 1.3), Qt::AlignHCenter | Qt::AlignTop,
                   QStringLiteral("Brivanta"));
        f.setBold(false);
        f.setPixelSize(qMax(8, int(w / 8)));
        f.setLetterSpacing(QFont::PercentageSpacing, 130);
        p.setFont(f);
        p.setPen(QColor(110, 120, 135));
        // The offset uses the smaller size that has just been set, so changing the order of these
        // statements would move the line.
        p.drawText(QRectF(0, y + f.pixelSize() * 1.7, w, f.pixelSize() * 1.4),
                   Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("POS"));
    });
}

QPixmap fondo(QSize tamano)
{
    const QPixmap propio = propia(QStringLiteral("fondo.png"), tamano);
    if (!propio.isNull())
        return propio;
    return Dibujos::lienzo(tamano, 0, [tamano](QPainter& p) {
        // The scene is laid out on 600 x 400 and stretched to the size, each axis by its own
        // factor: at 1200 x 800 the pen of 5 becomes 10 wide, and another ratio than 3:2 turns the
        // circles into ellipses.
        p.scale(tamano.width() / 600.0, tamano.height() / 400.0);
        const QColor tinta(234, 238, 243);
        p.setPen(lapiz(tinta, 5));
        p.setBrush(Qt::NoBrush);
        // A plate between a fork and a knife, and a steaming cup beside it.
        p.drawEllipse(QPointF(190, 250), 120, 120);
        p.drawEllipse(QPointF(190, 250), 85, 85);
        p.drawLine(QPointF(40, 150), QPointF(40, 380));
        for (int i = -1; i <= 1; ++i)
            p.drawLine(QPointF(40 + i * 12, 140), QPointF(40 + i * 12, 195));
        QPainterPath cuchillo;
        cuchillo.moveTo(340, 380);
        cuchillo.lineTo(340, 140);
        cuchillo.cubicTo(362, 160, 362, 230, 340, 250);
        p.drawPath(cuchillo);
        p.drawRoundedRect(QRectF(410, 250, 110, 110), 12, 12);
        // From six o'clock anticlockwise to twelve: the right half of the circle, as the cup's
        // handle.
        p.drawArc(QRectF(495, 270, 55, 55), -90 * 16, 180 * 16);
        p.drawLine(QPointF(390, 370), QPointF(560, 370));
        for (int i = 0; i < 3; ++i) {
            QPainterPath vapor;
            const double x = 435 + i * 30;
            vapor.moveTo(x, 235);
            // The control points lie 12 to either side of the start, which bends the line into an
            // S that ends straight above it.
            vapor.cubicTo(x - 12, 215, x + 12, 200, x, 180);
            p.drawPath(vapor);
        }
    });
}

// The plate fills the whole grid and the bust is painted on it, with the same helper as the
// customer and user icons.
QPixmap fotoVacia(QSize tamano)
{
    return Dibujos::lienzo(tamano, kGrid, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(96, 100, 108));
        p.drawRoundedRect(QRectF(0, 0, 48, 48), 6, 6);
        busto(p, QPointF(24, 17), 8, QColor(190, 195, 205));
    });
}

} // namespace Pictogramas
