/*
 * Tells the owning FlexGrid of each change of current cell, after QTableView's own handling.
 */
#include "ui/FlexGridVista.h"

#include "ui/FlexGrid.h"

FlexGridVista::FlexGridVista(FlexGrid* grid) : QTableView(grid), m_grid(grid) {}

void FlexGridVista::currentChanged(const QModelIndex& actual, const QModelIndex& anterior)
{
    QTableView::currentChanged(actual, anterior);
    m_grid->alCambiarActualVista();
}
