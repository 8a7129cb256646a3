/*
 * Maps a direction code to a one-pixel offset and adds it to a screen point to place the pointer.
 */
#include "ui/grid/ModuleFlexGrid.h"

#include <QCursor>

namespace ModuleFlexGrid {

QPoint Desplazamiento(const QString& direccion)
{
    const QString d = direccion.toUpper();
    if (d == QLatin1String("T"))
        return {0, 1};
    if (d == QLatin1String("B"))
        return {0, -1};
    if (d == QLatin1String("L"))
        return {1, 0};
    if (d == QLatin1String("R"))
        return {-1, 0};
    if (d == QLatin1String("LT") || d == QLatin1String("TL"))
        return {1, 1};
    if (d == QLatin1String("LB") || d == QLatin1String("BL"))
        return {1, -1};
    if (d == QLatin1String("RT") || d == QLatin1String("TR"))
        return {-1, 1};
    if (d == QLatin1String("RB") || d == QLatin1String("BR"))
        return {-1, -1};
    return {0, 0};
}

void MoverCursor(QWidget*, const QString& direccion, int y, int x)
{
    // The parameters come as y, then x, while QPoint takes x first. With y = 50, x = 100 and "LT"
    // the pointer lands on (101, 51).
    QCursor::setPos(QPoint(x, y) + Desplazamiento(direccion));
}

} // namespace ModuleFlexGrid
