#pragma once

#include <QDialog>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;
class QTabWidget;

// "Tiempos de Servicio": minutes from order to kitchen dispatch per product (longest, shortest,
// average and number of lines), for the open day (filled on opening) and for a range of closed days
// (filled on "Consultar").
class frmTiemposServicio : public QDialog
{
    Q_OBJECT
public:
    explicit frmTiemposServicio(QWidget* parent = nullptr);

    void cmdConsultar_Click();

    FlexGridReport* hoy() const { return fgrServicioHoy; }
    FlexGridReport* historico() const { return frgServicioHistorico; }

private:
    void CargarTiemposHoy();

    QTabWidget* SSTab;
    FlexGridReport* fgrServicioHoy;
    QDateEdit* dtpFechaInicial;
    QDateEdit* dtpFechaFinal;
    BtnGeneral* cmdConsultar;
    FlexGridReport* frgServicioHistorico;
    BtnGeneral* cmdCerrar;
};
