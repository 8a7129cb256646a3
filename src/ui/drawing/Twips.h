#pragma once

#include <QRect>
#include <QSize>

// Sizes and positions of forms and controls are thought in twips; the screen works in pixels.
// The program always converts at 15 twips a pixel, whatever the screen's resolution.
namespace Twips {

constexpr int PorPixel = 15;

int aPixeles(double twips);
double dePixeles(int pixeles);
QSize tamano(double ancho, double alto);
QRect rect(double izquierda, double arriba, double ancho, double alto);

} // namespace Twips
