#pragma once

#include <QPoint>
#include <QString>

class QWidget;

namespace ModuleFlexGrid {

// The one-pixel shift a direction code names, compared in upper case: "T", "B", "L", "R" and the
// corners "LT"/"TL", "LB"/"BL", "RT"/"TR", "RB"/"BR" move away from that edge or corner; any other
// code, the empty one included, gives no shift.
QPoint Desplazamiento(const QString& direccion);

// Puts the mouse pointer at the screen point (x, y), shifted as the direction code says. The
// control is not used.
void MoverCursor(QWidget* control, const QString& direccion, int y, int x);

} // namespace ModuleFlexGrid
