#pragma once

#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;
class QLabel;

// "Resumen de Ventas": the sales history of a range of closed days as the closing report's sections,
// grouped by concept with a total per group, and the printed report of that range. It writes nothing.
class FrmRVentas : public QWidget
{
    Q_OBJECT
public:
    explicit FrmRVentas(QWidget* parent = nullptr);

    void setFechas(const QDate& primera, const QDate& ultima);
    // "Consultar": fills the grid; a failing query is told to the user and the grid keeps its rows.
    void Consultar();
    void Imprimir();

private:
    QLabel* lblFechaBusqueda = nullptr;
    QDateEdit* DTPickerFecha = nullptr;
    QLabel* lblFechaFinal = nullptr;
    QDateEdit* DTPicker1 = nullptr;
    BtnGeneral* cmdCierre = nullptr;
    FlexGridReport* fgrResumenCaja = nullptr;
    BtnGeneral* ButtonImprimir = nullptr;
    BtnGeneral* ButtonCerrar = nullptr;
};
