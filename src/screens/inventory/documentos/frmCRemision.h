#pragma once

#include <QWidget>

class BtnGeneral;
class FlexGrid;
class QLabel;

// "Lista de Remisiones": the sales remissions of the open day, the lines of the one chosen, its
// reprint, and its reversal into ordinary sales for users granted "Reversar Facturas".
class frmCRemision : public QWidget
{
    Q_OBJECT
public:
    explicit frmCRemision(QWidget* parent = nullptr);
    void CargarLista();

private:
    void prepararDetalle();
    void msgListRemisiones_Click();
    void cmdImprimir_Click();
    void cmdReversar_Click();

    FlexGrid* msgListRemisiones = nullptr;
    QLabel* lbl1 = nullptr;
    FlexGrid* msgRemision = nullptr;
    BtnGeneral* cmdReversar = nullptr;
    BtnGeneral* cmdImprimir = nullptr;
    BtnGeneral* cmdSalir = nullptr;
};
