#pragma once

#include <QAbstractItemDelegate>

class FlexGrid;

// Paints the table view's cells the FlexGrid way (its own colours, fonts, alignment, pictures,
// lines and selection).
class FlexGridDelegado : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    explicit FlexGridDelegado(FlexGrid* grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;
    QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;

private:
    FlexGrid* m_grid;
};
