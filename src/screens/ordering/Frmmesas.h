#pragma once

#include <QDialog>

class FlexGrid;
class BtnGeneral;

// "Estado de las Mesas": one row per open table with its consumption, arrival, stay, guests, last
// order and the minutes since it; rows are coloured after 30 and after 60 minutes without an order.
// It only reads, and fills itself the first time it is shown. A query error is shown and the grid
// keeps its header.
class Frmmesas : public QDialog
{
    Q_OBJECT

public:
    explicit Frmmesas(QWidget* padre = nullptr);
    void llenar();
    FlexGrid* grid() const { return MSFlexGrid1; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    FlexGrid* MSFlexGrid1 = nullptr;
    BtnGeneral* cmdCerrar = nullptr;
    bool m_lleno = false;
};
