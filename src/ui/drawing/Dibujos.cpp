/*
 * Creates a transparent pixmap, fits the drawing units to it and lets a callback paint on it.
 */
#include "ui/drawing/Dibujos.h"

#include <QPainter>

namespace Dibujos {

QPixmap lienzo(QSize tamano, double grid, const std::function<void(QPainter&)>& trazo, double densidad)
{
    QPixmap pm(tamano.expandedTo(QSize(1, 1)) * densidad);
    pm.setDevicePixelRatio(densidad);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (grid > 0) {
        // A 64 x 32 picture with grid 128 gets scale 0.25 and a shift of 16 in x.
        const double escala = qMin(tamano.width(), tamano.height()) / grid;
        p.translate((tamano.width() - grid * escala) / 2, (tamano.height() - grid * escala) / 2);
        p.scale(escala, escala);
    }
    trazo(p);
    return pm;
}

} // namespace Dibujos
