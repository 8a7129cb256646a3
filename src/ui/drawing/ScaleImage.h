#pragma once

#include <QImage>
#include <QRectF>
#include <QWidget>

// A plain picture scaler: matches the picture's longer side (the height when both are equal) to the
// surface, a hair larger than the surface on that side, and paints it centred. Keeps nothing between
// calls.
class ScaleImage
{
public:
    // Where a picture of size `imagen` is painted on a surface of size `superficie`; a null rectangle
    // when the picture has no width or no height.
    static QRectF destino(QSizeF superficie, QSizeF imagen);

    // Clears the surface and paints the picture on it; a picture without width or height leaves the
    // surface as it was.
    void Establecer_Imagen(QWidget* superficie, const QImage& imagen);
};
