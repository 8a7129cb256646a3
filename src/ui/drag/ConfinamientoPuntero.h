#pragma once

#include <QPoint>
#include <QRect>

// Keeps the mouse pointer inside a rectangle of the screen while a control is dragged within its
// container. There is one confinement for the whole program, as there is one pointer.
namespace ConfinamientoPuntero
{

// Confines the pointer to `areaGlobal` (screen pixels) until liberar().
void confinar(const QRect& areaGlobal);
// Frees the pointer; harmless when it is free.
void liberar();
bool activo();
// The confining rectangle; empty when the pointer is free.
QRect area();
// The point the pointer may be at for `global`: the nearest point of the area. When the pointer is
// outside it is put back there.
QPoint retener(const QPoint& global);

} // namespace ConfinamientoPuntero
