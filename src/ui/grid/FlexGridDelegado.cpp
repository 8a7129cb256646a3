/*
 * Forwards painting and sizing of the table's cells to the grid, passing model rows and columns
 * unchanged, so these cells and the headers' fixed ones share pintarCelda.
 */
#include "ui/grid/FlexGridDelegado.h"

#include "ui/grid/FlexGrid.h"

#include <QPainter>

FlexGridDelegado::FlexGridDelegado(FlexGrid* grid) : QAbstractItemDelegate(grid), m_grid(grid) {}

void FlexGridDelegado::paint(QPainter* painter, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const
{
    m_grid->pintarCelda(*painter, opcion.rect, indice.row(), indice.column());
}

QSize FlexGridDelegado::sizeHint(const QStyleOptionViewItem&, const QModelIndex& indice) const
{
    return QSize(m_grid->anchoPx(indice.column()), m_grid->altoPx(indice.row()));
}
