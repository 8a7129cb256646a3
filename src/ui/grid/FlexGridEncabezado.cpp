/*
 * Draws the grid's fixed cells inside header views: the horizontal one shows the fixed rows above
 * the columns, the vertical one the fixed columns beside the rows. paintEvent finds the sections
 * touching the dirty area and paintSection splits each into its fixed cells, drawn by the grid's
 * pintarCelda.
 */
#include "ui/grid/FlexGridEncabezado.h"

#include "ui/grid/FlexGrid.h"

#include <QPaintEvent>
#include <QPainter>

FlexGridEncabezado::FlexGridEncabezado(Qt::Orientation orientacion, FlexGrid* grid)
    : QHeaderView(orientacion, grid), m_grid(grid)
{
    setSectionsClickable(false);
    setHighlightSections(false);
    // Without this the style's minimum would widen sections set narrower than it.
    setMinimumSectionSize(0);
    setSectionResizeMode(QHeaderView::Fixed);
}

QSize FlexGridEncabezado::sizeHint() const
{
    if (orientation() == Qt::Horizontal)
        return QSize(length(), m_grid->altoFijasPx());
    return QSize(m_grid->anchoFijasPx(), length());
}

void FlexGridEncabezado::paintEvent(QPaintEvent* evento)
{
    QPainter p(viewport());
    p.fillRect(evento->rect(), m_grid->m_fondoVacio);
    const bool horizontal = orientation() == Qt::Horizontal;
    const QRect zona = evento->rect();
    const int primero = visualIndexAt(horizontal ? zona.left() : zona.top());
    if (primero < 0)
        return;
    int ultimo = visualIndexAt(horizontal ? zona.right() : zona.bottom());
    // Past the last section visualIndexAt gives -1; with 5 sections the loop then ends at 4.
    if (ultimo < 0)
        ultimo = count() - 1;
    for (int v = primero; v <= ultimo; ++v) {
        const int logico = logicalIndex(v);
        if (logico < 0 || isSectionHidden(logico))
            continue;
        const int pos = sectionViewportPosition(logico);
        const int tam = sectionSize(logico);
        const QRect r = horizontal ? QRect(pos, 0, tam, viewport()->height()) : QRect(0, pos, viewport()->width(), tam);
        paintSection(&p, r, logico);
    }
}

void FlexGridEncabezado::paintSection(QPainter* painter, const QRect& rect, int logico) const
{
    if (orientation() == Qt::Horizontal) {
        int y = rect.top();
        for (int f = 0; f < m_grid->FixedRows(); ++f) {
            const int alto = m_grid->altoPx(f);
            if (alto > 0)
                m_grid->pintarCelda(*painter, QRect(rect.left(), y, rect.width(), alto), f, logico);
            // Advances by the same altoPx used for drawing, so heights 20, 0 and 18 put row 0 at
            // 0, skip row 1 and put row 2 at 20.
            y += alto;
        }
    } else {
        int x = rect.left();
        for (int c = 0; c < m_grid->FixedCols(); ++c) {
            const int ancho = m_grid->anchoPx(c);
            if (ancho > 0)
                m_grid->pintarCelda(*painter, QRect(x, rect.top(), ancho, rect.height()), logico, c);
            x += ancho;
        }
    }
}
