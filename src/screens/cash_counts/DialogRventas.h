#pragma once

#include <QDialog>

class BtnGeneral;
class FlexGrid;
class QComboBox;
class TextValidador;

// "Resumen de Ventas": the products sold in one month of the sales history with units, value, tax
// and value without tax, a totals line, and the export of the list to a workbook. It only reads.
class DialogRventas : public QDialog
{
    Q_OBJECT
public:
    explicit DialogRventas(QWidget* parent = nullptr);

    // The month of the combo (0 when its text is none of the months) and the typed year. An empty or
    // non-numeric year is refused with a warning and nothing is queried.
    void Consultar();
    // Writes the list to "Ventas<Mes>.xlsx" in the program folder and opens it.
    void Exportar();

private:
    TextValidador* TextAno = nullptr;
    QComboBox* ComboMes = nullptr;
    BtnGeneral* CommandButton1 = nullptr;
    BtnGeneral* CommandButton2 = nullptr;
    BtnGeneral* ButtonCerrar = nullptr;
    FlexGrid* TablaVentas = nullptr;
    FlexGrid* TablaTotales = nullptr;
};
