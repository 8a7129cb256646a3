#pragma once

#include "inventory/panel/CostosEstimados.h"

#include <QWidget>

class BtnGeneral;
class FlexGridReport;

// "Lista Costo de venta": the raw materials with their last-in, average and estimated cost; the
// estimated cost is typed over row after row and each confirmed entry is stored at once.
class dlgCostoEstimado : public QWidget
{
    Q_OBJECT
public:
    explicit dlgCostoEstimado(QWidget* parent = nullptr);

    const CostosEstimados& costos() const { return m_costos; }
    // Places the editor over the estimated cost of a grid row (1 the first data row).
    void EditarFila(int fila);

private:
    void CargarListaCostos();
    void alSeleccionarFila();
    void alTeclaEditor(int& codigo);
    int filaModelo(int filaGrid);

    CostosEstimados m_costos;
    FlexGridReport* fgrListaCostos = nullptr;
    BtnGeneral* btnCerrar = nullptr;
};
