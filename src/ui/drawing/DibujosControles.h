#pragma once

#include <QColor>
#include <QPixmap>

// The small pictures of the search box, the collapsible panel and the month calendar, drawn in code
// so that they scale cleanly and need no files.
namespace DibujosControles {

// A magnifying glass.
QPixmap lupa(int lado, const QColor& color = QColor(90, 98, 112));

enum class Direccion { Arriba, Abajo, Izquierda, Derecha };
// A filled triangle pointing in the direction given, centred in a square.
QPixmap flecha(Direccion direccion, int lado, const QColor& color);

// The round glyph of the collapsible panel: two chevrons pointing up (the panel can close) or
// down (it can open) on a light disc.
QPixmap glifoPanel(bool abierto, int lado);

// The drop-down arrow of the calendar's year box: 0 normal, 1 under the pointer, 2 pressed.
QPixmap flechaLista(int estado, int lado);

} // namespace DibujosControles
