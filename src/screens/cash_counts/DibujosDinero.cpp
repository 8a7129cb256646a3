/*
 * Paints a denomination as a pixmap with QPainter, without image files. denominacion() sends
 * values from 1000 up to billete() and smaller ones to moneda(); both scale their main shapes from
 * the size of the picture. Fill colours come from coloresBillete() or from the two metals inside
 * moneda(), and both painters write the value through valorEscrito(). Nothing is kept between
 * calls.
 */
#include "screens/cash_counts/DibujosDinero.h"

#include "foundation/base/NumeroTexto.h"
#include "ui/drawing/Dibujos.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace
{

struct Colores {
    QColor fondo;
    QColor tinta;
};

// The default pink covers 1000 and any other bill without a case of its own, so an unlisted value
// still gets a pair of colours.
Colores coloresBillete(int pesos)
{
    switch (pesos) {
    case 50000:
        return {QColor(214, 196, 232), QColor(92, 46, 128)};
    case 20000:
        return {QColor(250, 214, 160), QColor(150, 78, 20)};
    case 10000:
        return {QColor(240, 178, 170), QColor(140, 36, 40)};
    case 5000:
        return {QColor(205, 190, 160), QColor(88, 62, 30)};
    case 2000:
        return {QColor(170, 220, 225), QColor(20, 96, 110)};
    default:
        return {QColor(250, 186, 200), QColor(160, 30, 70)};
    }
}

QString valorEscrito(int pesos)
{
    return NumeroTexto::escribir(pesos, 0);
}

void billete(QPainter& p, int pesos, QSizeF t)
{
    const Colores c = coloresBillete(pesos);
    // The sheet sits one pixel in from each side so that the 1.5-pixel outline is not cut at the
    // edge of the picture.
    const QRectF hoja(1, 1, t.width() - 2, t.height() - 2);
    QLinearGradient degradado(hoja.topLeft(), hoja.bottomRight());
    degradado.setColorAt(0, c.fondo.lighter(112));
    degradado.setColorAt(1, c.fondo.darker(108));
    p.setPen(QPen(c.tinta, 1.5));
    p.setBrush(degradado);
    p.drawRoundedRect(hoja, 6, 6);
    // An inner frame and a few guilloche-like waves, so it reads as a bill.
    const QRectF marco = hoja.adjusted(5, 5, -5, -5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c.tinta, 1, Qt::DotLine));
    p.drawRoundedRect(marco, 4, 4);
    p.setPen(QPen(QColor(c.tinta.red(), c.tinta.green(), c.tinta.blue(), 60), 1));
    // Each wave is a run of arcs whose ends lie on y and whose control points lie 6 above it. The
    // five heights run from 0.55 to 0.87 of the frame, and the window and the value are painted
    // later so that they cover the waves.
    for (int i = 0; i < 5; ++i) {
        QPainterPath onda;
        const double y = marco.top() + marco.height() * (0.55 + i * 0.08);
        onda.moveTo(marco.left(), y);
        for (double x = marco.left(); x <= marco.right(); x += marco.width() / 8)
            onda.quadTo(x + marco.width() / 32, y - 6, x + marco.width() / 16, y);
        p.drawPath(onda);
    }
    // The round window on the left and the value large on the right.
    const double lado = marco.height() * 0.72;
    const QRectF ventana(marco.left() + 8, marco.center().y() - lado / 2, lado, lado);
    QRadialGradient brillo(ventana.center(), lado / 2);
    brillo.setColorAt(0, Qt::white);
    brillo.setColorAt(1, c.fondo);
    p.setPen(QPen(c.tinta, 1.2));
    p.setBrush(brillo);
    p.drawEllipse(ventana);
    QFont letra(QStringLiteral("Arial"));
    letra.setBold(true);
    letra.setPixelSize(qMax(8, static_cast<int>(marco.height() * 0.36)));
    p.setFont(letra);
    p.setPen(c.tinta);
    // For a 150 by 72 picture the frame spans x 6 to 144 and is 60 high, the window is 43.2 wide
    // and ends at 57.2, so the value gets x 61.2 to 140 and letters of 21 pixels.
    const QRectF texto(ventana.right() + 4, marco.top(), marco.right() - ventana.right() - 8,
                       marco.height() * 0.62);
    p.drawText(texto, Qt::AlignRight | Qt::AlignVCenter, valorEscrito(pesos));
    letra.setPixelSize(qMax(7, static_cast<int>(marco.height() * 0.16)));
    p.setFont(letra);
    p.drawText(QRectF(texto.left(), texto.bottom() - 2, texto.width(), marco.height() * 0.3),
               Qt::AlignRight | Qt::AlignTop, QStringLiteral("PESOS"));
}

void moneda(QPainter& p, int pesos, QSizeF t)
{
    const double lado = qMin(t.width(), t.height()) - 2;
    // The shorter side gives the diameter and the piece is centred: in 90 by 87 the coin is 85
    // across and starts at x 2.5, y 1.
    const QRectF pieza((t.width() - lado) / 2, (t.height() - lado) / 2, lado, lado);
    const QColor plata(196, 200, 206);
    const QColor oro(222, 184, 92);
    // Only 500 pairs a silver rim with a gold centre; 100 is gold throughout and the others are
    // silver throughout.
    const bool bimetalica = pesos == 500;
    const QColor borde = pesos == 100 ? oro : plata;
    QRadialGradient metal(pieza.center() - QPointF(lado / 6, lado / 6), lado * 0.7);
    metal.setColorAt(0, borde.lighter(130));
    metal.setColorAt(1, borde.darker(125));
    p.setPen(QPen(borde.darker(160), 1.5));
    p.setBrush(metal);
    p.drawEllipse(pieza);
    const QRectF centro = pieza.adjusted(lado * 0.16, lado * 0.16, -lado * 0.16, -lado * 0.16);
    const QColor interior = bimetalica ? oro : borde;
    QRadialGradient brillo(centro.center() - QPointF(lado / 8, lado / 8), lado * 0.5);
    brillo.setColorAt(0, interior.lighter(125));
    brillo.setColorAt(1, interior.darker(115));
    p.setPen(QPen(interior.darker(150), 1));
    p.setBrush(brillo);
    p.drawEllipse(centro);
    QFont letra(QStringLiteral("Arial"));
    letra.setBold(true);
    letra.setPixelSize(qMax(8, static_cast<int>(lado * 0.3)));
    p.setFont(letra);
    p.setPen(QColor(70, 60, 40));
    p.drawText(centro, Qt::AlignCenter, valorEscrito(pesos));
}

} // namespace

namespace DibujosDinero
{

QPixmap denominacion(int pesos, QSize tamano)
{
    return Dibujos::lienzo(tamano, 0, [pesos, tamano](QPainter& p) {
        if (pesos >= 1000)
            billete(p, pesos, tamano);
        else
            moneda(p, pesos, tamano);
    });
}

} // namespace DibujosDinero
