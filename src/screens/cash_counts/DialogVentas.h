#pragma once

#include <QDialog>

class BtnGeneral;
class FlexGrid;
class QLabel;

// "Estado Ventas": the open day's money received by payment medium (each medium a total row that
// unfolds its payments), the card payments per invoice and the sales per product, read once when it
// opens; "Imprimir" prints the day's sales by product line. It writes nothing.
class DialogVentas : public QDialog
{
    Q_OBJECT
public:
    explicit DialogVentas(QWidget* parent = nullptr);

    void FlexMediosdePago_Click();
    void Imprimir();

private:
    void CargarMediosPago();

    FlexGrid* FlexMediosdePago = nullptr;
    FlexGrid* MSFlexGrid1 = nullptr;
    FlexGrid* msgProductos = nullptr;
    BtnGeneral* ButtonImprimir = nullptr;
    BtnGeneral* ButtonSalir = nullptr;
};
