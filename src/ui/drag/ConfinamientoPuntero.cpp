/*
 * Holds one static rectangle as its whole state: confinar() sets it, liberar() empties it, and
 * retener() clamps points to it while it is not empty.
 */
#include "ui/drag/ConfinamientoPuntero.h"

#include <QCursor>
#include <QtGlobal>

namespace
{
QRect g_area;
}

namespace ConfinamientoPuntero
{

void confinar(const QRect& areaGlobal)
{
    g_area = areaGlobal.normalized();
}

void liberar()
{
    g_area = QRect();
}

bool activo()
{
    return !g_area.isEmpty();
}

QRect area()
{
    return g_area;
}

QPoint retener(const QPoint& global)
{
    if (!activo())
        return global;
    // QRect::right() is left + width - 1, so an area from 0 with width 100 turns x 150 into 99.
    const QPoint dentro(qBound(g_area.left(), global.x(), g_area.right()),
                        qBound(g_area.top(), global.y(), g_area.bottom()));
    if (dentro != global)
        QCursor::setPos(dentro);
    return dentro;
}

} // namespace ConfinamientoPuntero
