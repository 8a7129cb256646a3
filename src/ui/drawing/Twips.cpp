#include "ui/drawing/Twips.h"

#include <cmath>

namespace Twips {

int aPixeles(double twips)
{
    return static_cast<int>(std::lround(twips / PorPixel));
}

double dePixeles(int pixeles)
{
    return static_cast<double>(pixeles) * PorPixel;
}

QSize tamano(double ancho, double alto)
{
    return {aPixeles(ancho), aPixeles(alto)};
}

QRect rect(double izquierda, double arriba, double ancho, double alto)
{
    // Both edges are rounded, so that neighbours laid out in twips stay neighbours in pixels.
    const int x = aPixeles(izquierda);
    const int y = aPixeles(arriba);
    return {x, y, aPixeles(izquierda + ancho) - x, aPixeles(arriba + alto) - y};
}

} // namespace Twips
