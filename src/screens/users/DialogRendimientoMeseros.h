#pragma once

#include <QDialog>

class BtnGeneral;
class FlexGridReport;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTabWidget;
class Recordset;

// "Rendimiento Meseros": each waiter's sales by day of a month, units per product and waiter, tips
// per waiter and money received per cashier, in four tabs over one shared report grid. It only
// reads; the month query runs on opening.
class DialogRendimientoMeseros : public QDialog
{
    Q_OBJECT
public:
    explicit DialogRendimientoMeseros(QWidget* parent = nullptr);

    void ButtonConsultarVentas_Click();
    void btnConsultaVentaEmpleados_Click();
    void cmdPropinas_Click();
    void cmdVentaCajero_Click();

    FlexGridReport* resultado() const { return TablaResultado; }
    QLabel* titulo() const { return LabelTitulo; }

private:
    // Loads the recordset into the grid, the first two columns kept in sight.
    void cargar(Recordset& rs);

    QTabWidget* SSTab;
    QComboBox* ComboMes;
    QLineEdit* TextAno;
    BtnGeneral* ButtonConsultarVentas;
    QDateEdit* dtpFechaInicial;
    QDateEdit* dtpFechaFinal;
    QComboBox* ComboNegocios;
    BtnGeneral* btnConsultaVentaEmpleados;
    QDateEdit* dtpFinicialPropina;
    QDateEdit* dtpFFinalPropina;
    BtnGeneral* cmdPropinas;
    QDateEdit* dtpFechaVentaCajero;
    BtnGeneral* cmdVentaCajero;
    QLabel* LabelTitulo;
    FlexGridReport* TablaResultado;
    BtnGeneral* ButtonCerrar;
};
