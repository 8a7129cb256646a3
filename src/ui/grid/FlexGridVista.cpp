/*
 * Lets the base table view finish a change of current cell before telling the grid.
 */
#include "ui/grid/FlexGridVista.h"

#include "ui/grid/FlexGrid.h"

FlexGridVista::FlexGridVista(FlexGrid* grid) : QTableView(grid), m_grid(grid) {}

void FlexGridVista::currentChanged(const QModelIndex& actual, const QModelIndex& anterior)
{
    QTableView::currentChanged(actual, anterior);
    m_grid->alCambiarActualVista();
}
