#pragma once

#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;
class QLabel;
class QTabWidget;

// "Costos y Utilidades": the cost and profit of the sales of a date range, from estimated costs and
// from calculated costs, each on its own tab. It only reads.
class DialogCostosyUtilidades : public QWidget
{
    Q_OBJECT
public:
    explicit DialogCostosyUtilidades(QWidget* parent = nullptr);

    // Loads both tables for the pickers' range. A failing query is told to the user and leaves
    // the tables empty.
    void Consultar();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QDateEdit* dtpFechaInicialEstimado = nullptr;
    QDateEdit* dtpFechaFinalEstimado = nullptr;
    BtnGeneral* btnConsultar = nullptr;
    QTabWidget* sstSeleccion = nullptr;
    FlexGridReport* fgrTablaCostoEstimado = nullptr;
    FlexGridReport* fgrTablaCostoCalculado = nullptr;
    QLabel* Label2 = nullptr;
    BtnGeneral* ButtonSalir = nullptr;
};
