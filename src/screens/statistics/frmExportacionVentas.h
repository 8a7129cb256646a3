#pragma once

#include "statistics/ExportacionVentasModelo.h"

#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;

// "Relacion de ventas": lists the sale and remission lines of the open day or of a range of closed
// days, or the range's accounting rows, for the user to take out through the grid's workbook export.
class frmExportacionVentas : public QWidget
{
    Q_OBJECT
public:
    explicit frmExportacionVentas(QWidget* parent = nullptr);

    void cmdHoy_Click();
    void btnConsultaVentaEmpleados_Click();
    void cmdContabilidad_Click();

    FlexGridReport* grid() const { return fgrVentas; }

private:
    void mostrar();

    ExportacionVentasModelo m_modelo;
    QDateEdit* dtpFechaInicial;
    QDateEdit* dtpFechaFinal;
    BtnGeneral* cmdHoy;
    BtnGeneral* btnConsultaVentaEmpleados;
    BtnGeneral* cmdContabilidad;
    FlexGridReport* fgrVentas;
};
