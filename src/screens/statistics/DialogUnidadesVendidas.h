#pragma once

#include "statistics/MovimientoMensualModelo.h"

#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QComboBox;
class QDateEdit;
class TextValidador;

// "Unidades Vendidas": the month's sales per product and day (units or values, every preparation
// area or one), the sales of a closed day by hour, and the purchases and expenses of a month or of a
// whole year, in one report grid whose export title names the period. It only reads.
class DialogUnidadesVendidas : public QWidget
{
    Q_OBJECT
public:
    explicit DialogUnidadesVendidas(QWidget* parent = nullptr);

    const MovimientoMensualModelo& modelo() const { return m_modelo; }
    QString PeriodoConsulta() const { return m_periodoConsulta; }

    // Writes the grid to "unidades Vendidas <period>.xlsx" in the program folder and opens it.
    void ExportarExcel();

private:
    void CargarInformacion();
    void consultarVentas(bool valores);
    void consultarVentasDia();
    void consultarSalidas(bool valores);
    void mostrar(bool fijarColumnas);
    std::optional<int> ano(TextValidador* caja);

    MovimientoMensualModelo m_modelo;
    QString m_periodoConsulta;

    QComboBox* cboFiltroInsumo = nullptr;
    QComboBox* cmbMesCompras = nullptr;
    TextValidador* txtAnoCompras = nullptr;
    BtnGeneral* cmdCyGCantidades = nullptr;
    BtnGeneral* cmdCyGValores = nullptr;
    QComboBox* cboNegocios = nullptr;
    QComboBox* cboMesVentas = nullptr;
    TextValidador* txtAnoVentas = nullptr;
    BtnGeneral* ButtonConsultarVentas = nullptr;
    BtnGeneral* btnVerValores = nullptr;
    QDateEdit* dtprDia = nullptr;
    BtnGeneral* ButtonTransparentVentasDia = nullptr;
    FlexGridReport* TablaResultado = nullptr;
    BtnGeneral* ButtonSalir = nullptr;
};
