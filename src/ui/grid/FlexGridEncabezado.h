#pragma once

#include <QHeaderView>

class FlexGrid;

// A header of the FlexGrid's table view that shows the grid's fixed cells: the horizontal one the
// fixed rows stacked over each column, the vertical one the fixed columns side by side on each row.
// Its size is the size of that fixed band.
class FlexGridEncabezado : public QHeaderView
{
    Q_OBJECT

public:
    FlexGridEncabezado(Qt::Orientation orientacion, FlexGrid* grid);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void paintSection(QPainter* painter, const QRect& rect, int logico) const override;

private:
    FlexGrid* m_grid;
};
