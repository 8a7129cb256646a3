#pragma once

#include <QWidget>

class FlexGrid;
class PedidoModelo;

// The totals grid under the order grid: one row per amount of the account's totals (label and
// amount), as tall as its rows need plus one row, plus two more while tips are in use. Short of
// room it gives up that spare room first, never a row: the last one is the amount to pay.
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

private:
    void mostrar();

    PedidoModelo& m_modelo;
    FlexGrid* m_grid;
    int m_anchoCuenta = 5000;
};
