#pragma once

#include <QWidget>

class FlexGrid;
class PedidoModelo;

// The totals grid under the order grid: one row per amount of the account's totals (label and
// amount), as tall as its rows need plus one row, plus two more while tips are in use. Short of
// room it gives up that spare room first, then lowers its rows, never hiding one: the last one is
// the amount to pay.
class GridTotales : public QWidget
{
    Q_OBJECT
public:
    GridTotales(PedidoModelo& modelo, QWidget* padre = nullptr);

    FlexGrid* msgTotalesCuenta() const { return m_grid; }
    void setAnchoCuenta(int twips);
    // The height the rows ask for, in twips.
    int altoNecesario() const;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void mostrar();
    // The rows' height for the room the grid has; short of room even for every row at the least
    // height, the last rows stay whole in sight: the amount to pay.
    void ajustarFilas();

    PedidoModelo& m_modelo;
    FlexGrid* m_grid;
    int m_anchoCuenta = 5000;
};
