#pragma once

#include <QTableView>

class FlexGrid;

// The table view inside a FlexGrid: it shows the non-fixed cells and leaves typing, cell changes
// and painting to the grid.
class FlexGridVista : public QTableView
{
    Q_OBJECT

public:
    explicit FlexGridVista(FlexGrid* grid);

    // Lays out headers and viewport again after the fixed band changed size.
    void actualizarGeometria() { updateGeometries(); }
    void keyboardSearch(const QString&) override {} // typing is the grid's KeyPress, not a search

protected:
    void currentChanged(const QModelIndex& actual, const QModelIndex& anterior) override;

private:
    FlexGrid* m_grid;
};
