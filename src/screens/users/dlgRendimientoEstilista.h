#pragma once

#include <QDialog>

class BtnGeneral;
class ControlPanelXP;
class FlexGrid;
class FlexGridReport;
class QDateEdit;
class QTabWidget;

// "Rendimiento Estilista": the open day's services of each stylist with cash, card, discount, rate and
// fee, the supplies a chosen service used, and the same figures of closed days over a date range.
// It only reads.
class dlgRendimientoEstilista : public QDialog
{
    Q_OBJECT
public:
    explicit dlgRendimientoEstilista(QWidget* parent = nullptr);

    // Rebuilds the day's report; a failing query warns and leaves the grid as it was.
    void consultaHoy();
    // The history of the chosen range; nothing found or a failing query leaves the grid as it was.
    void cmdConsultar_Click();
    // The supplies of the service on that grid row of the day's report (panel shown only when it has any).
    void mostrarInsumos(int fila);

    FlexGridReport* rendimiento() const { return fgrRendimiento; }
    FlexGridReport* historico() const { return fgrHistorico; }
    FlexGrid* detalleCostos() const { return msgDetalleCostos; }
    ControlPanelXP* panelDetalle() const { return pcxDetalleCuenta; }
    QTabWidget* pestanas() const { return SSTab; }
    QDateEdit* fechaInicial() const { return dtpFechaInicial; }
    QDateEdit* fechaFinal() const { return dtpFechaFinal; }

private:
    QTabWidget* SSTab;
    FlexGridReport* fgrRendimiento;
    ControlPanelXP* pcxDetalleCuenta;
    FlexGrid* msgDetalleCostos;
    BtnGeneral* cmdCerrarPanel;
    QDateEdit* dtpFechaInicial;
    QDateEdit* dtpFechaFinal;
    BtnGeneral* cmdConsultar;
    FlexGridReport* fgrHistorico;
    BtnGeneral* cmdCerrar;
};
