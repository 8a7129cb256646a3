/*
 * Paints three cartoon faces with QPainter. cara() gives lienzo() a callback that picks the
 * drawing for the type, and lienzo() scales the 128-unit grid to the requested side. Each drawing
 * starts with fondoCara() and lays the features over it, so the order of the calls is the order of
 * stacking.
 */
#include "ui/drawing/Dibujos.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace Dibujos {

namespace {

// Every face is drawn on a 128 x 128 grid.
void fondoCara(QPainter& p, const QColor& claro, const QColor& oscuro)
{
    // The gradient's centre lies up and to the left of the disc's centre at (64, 66), so the light
    // seems to come from there.
    QRadialGradient g(QPointF(52, 44), 70);
    g.setColorAt(0, claro);
    g.setColorAt(1, oscuro);
    p.setPen(QPen(oscuro.darker(150), 3));
    p.setBrush(g);
    p.drawEllipse(QRectF(10, 12, 108, 108));
}

void signoPregunta(QPainter& p, const QPointF& donde, double tamano, double angulo)
{
    // The shift, rotation, pen and brush set here are undone at the end, so the next drawing call
    // is not affected.
    p.save();
    p.translate(donde);
    p.rotate(angulo);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(static_cast<int>(tamano));
    f.setBold(true);
    p.setFont(f);
    QPainterPath camino;
    // Text added as a path can have both an outline and a fill. The origin is the left end of the
    // baseline, so the sign stands above `donde` and tilts around it.
    camino.addText(0, 0, f, QStringLiteral("?"));
    p.setPen(QPen(QColor(10, 40, 120), 2));
    p.setBrush(QColor(40, 110, 220));
    p.drawPath(camino);
    p.restore();
}

void dibujarPregunta(QPainter& p)
{
    fondoCara(p, QColor(255, 240, 130), QColor(240, 180, 20));
    p.setPen(QPen(QColor(60, 40, 10), 4, Qt::SolidLine, Qt::RoundCap));
    // one eyebrow raised, the other flat
    p.drawArc(QRectF(32, 38, 24, 16), 30 * 16, 120 * 16);
    p.drawLine(QPointF(72, 48), QPointF(94, 50));
    p.setBrush(QColor(60, 40, 10));
    p.drawEllipse(QRectF(39, 55, 11, 14));
    p.drawEllipse(QRectF(78, 58, 11, 12));
    // wavy mouth
    QPainterPath boca;
    boca.moveTo(44, 96);
    boca.cubicTo(54, 88, 62, 104, 72, 94);
    boca.cubicTo(78, 89, 84, 92, 88, 96);
    // The brush of the eyes is still set and would fill the open curve of the mouth.
    p.setBrush(Qt::NoBrush);
    p.drawPath(boca);
    signoPregunta(p, QPointF(92, 34), 40, 15);
    signoPregunta(p, QPointF(4, 30), 26, -15);
}

void dibujarMolesta(QPainter& p)
{
    fondoCara(p, QColor(255, 190, 120), QColor(230, 90, 40));
    p.setPen(QPen(QColor(70, 20, 10), 5, Qt::SolidLine, Qt::RoundCap));
    // eyebrows down towards the nose
    p.drawLine(QPointF(30, 44), QPointF(56, 56));
    p.drawLine(QPointF(98, 44), QPointF(72, 56));
    p.setBrush(QColor(70, 20, 10));
    p.drawEllipse(QRectF(40, 60, 11, 11));
    p.drawEllipse(QRectF(77, 60, 11, 11));
    // frown
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, counterclockwise from three o'clock: 20 to 160 degrees
    // follows the top of the ellipse, so the corners of the mouth point down.
    p.drawArc(QRectF(40, 88, 48, 26), 20 * 16, 140 * 16);
    // a vein of annoyance
    p.setPen(QPen(QColor(200, 20, 20), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(100, 16), QPointF(108, 24));
    p.drawLine(QPointF(112, 14), QPointF(106, 26));
    p.drawLine(QPointF(114, 28), QPointF(104, 30));
}

void dibujarGafas(QPainter& p)
{
    fondoCara(p, QColor(255, 245, 140), QColor(245, 190, 30));
    // sunglasses
    p.setPen(QPen(QColor(20, 20, 20), 4));
    p.drawLine(QPointF(22, 52), QPointF(106, 52));
    QLinearGradient cristal(0, 48, 0, 76);
    cristal.setColorAt(0, QColor(70, 70, 90));
    cristal.setColorAt(1, QColor(10, 10, 20));
    p.setBrush(cristal);
    p.drawRoundedRect(QRectF(28, 48, 32, 24), 8, 8);
    p.drawRoundedRect(QRectF(68, 48, 32, 24), 8, 8);
    // Partly transparent white lets the dark glass show through the reflections.
    p.setPen(QPen(QColor(255, 255, 255, 160), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(34, 54), QPointF(42, 54));
    p.drawLine(QPointF(74, 54), QPointF(82, 54));
    // a wide grin with teeth
    QPainterPath boca;
    boca.moveTo(36, 84);
    boca.quadTo(64, 84, 92, 84);
    boca.quadTo(88, 112, 64, 112);
    boca.quadTo(40, 112, 36, 84);
    p.setPen(QPen(QColor(90, 30, 10), 3));
    p.setBrush(QColor(120, 20, 20));
    p.drawPath(boca);
    // Without a pen the teeth get no outline. They are painted after the mouth, which would
    // otherwise cover them.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(40, 86, 48, 8));
}

} // namespace

QPixmap cara(Cara tipo, int lado)
{
    // A side of 32 gives scale 0.25, so the disc of 108 units comes out 27 pixels wide.
    return lienzo(QSize(lado, lado), 128, [tipo](QPainter& p) {
        switch (tipo) {
        case Cara::Pregunta: dibujarPregunta(p); break;
        case Cara::Molesta: dibujarMolesta(p); break;
        case Cara::Gafas: dibujarGafas(p); break;
        }
    });
}

} // namespace Dibujos
