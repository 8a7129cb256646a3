/*
 * Works out a centred rectangle for a picture and paints it there through the widget's
 * LienzoPersistente, replacing the earlier drawing.
 */
#include "ui/drawing/ScaleImage.h"

#include "ui/drawing/LienzoPersistente.h"

#include <QPainter>

QRectF ScaleImage::destino(QSizeF superficie, QSizeF imagen)
{
    const double pw = imagen.width();
    const double ph = imagen.height();
    if (pw <= 0 || ph <= 0)
        return QRectF();
    const double sw = superficie.width();
    const double sh = superficie.height();
    // A 400 x 200 picture on a 100 x 100 surface gives 25 percent and ends about 101 x 50.5. The
    // other side is not checked: 400 x 300 on 400 x 100 comes out about 303 high and is cut above
    // and below.
    const double porCiento = pw > ph ? 100.0 * sw / pw : 100.0 * sh / ph;
    // Divided by 0.99 so that the matched side comes out about 1 % beyond the surface, never short of it.
    const double dw = pw * porCiento / 100.0 / 0.99;
    const double dh = ph * porCiento / 100.0 / 0.99;
    return QRectF((sw - dw) / 2.0, (sh - dh) / 2.0, dw, dh);
}

void ScaleImage::Establecer_Imagen(QWidget* superficie, const QImage& imagen)
{
    if (imagen.width() <= 0 || imagen.height() <= 0)
        return;
    LienzoPersistente* lienzo = LienzoPersistente::de(superficie);
    if (!lienzo)
        return;
    lienzo->limpiar();
    const QRectF rect = destino(QSizeF(superficie->size()), QSizeF(imagen.size()));
    lienzo->dibujar([&](QPainter& p) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(rect, imagen);
    });
}
