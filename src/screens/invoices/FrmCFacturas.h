#pragma once

#include "invoices/ConsultaFacturas.h"

#include <QDialog>

class BtnGeneral;
class FlexGrid;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Consulta Facturas": the open day's invoices one at a time, opened modally from the cash register
// and from the order-taking screen. What it shows and does lives in ConsultaFacturas; the screen
// lays it out and forwards the touches.
class FrmCFacturas : public QDialog
{
    Q_OBJECT
public:
    explicit FrmCFacturas(QWidget* parent = nullptr);

    ConsultaFacturas& modelo() { return m_modelo; }
    // Shows the model's invoice.
    void MostrarFactura();

protected:
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;

private:
    void construir();
    QWidget* construirAcciones();
    void alBuscar(const QString& texto);
    void paso(void (ConsultaFacturas::*movimiento)());
    void ajustarAltos();

    ConsultaFacturas m_modelo;

    QLabel* Label1 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* lblFecha = nullptr;
    QLabel* lblFactura = nullptr;
    QLabel* lblNMesa = nullptr;
    QLabel* LbLTipoMesa = nullptr;
    QLineEdit* Text3 = nullptr;
    QLabel* lblNoHayRegistro = nullptr;
    QLabel* lblBalanceInconsistente = nullptr;
    FlexGrid* msgProductosCuenta = nullptr;
    FlexGrid* msgImpuestos = nullptr;
    FlexGrid* msgDatosAdicionales = nullptr;
    QGroupBox* frmDatosCliente = nullptr;
    QLabel* lblNombreCliente = nullptr;
    QLabel* lblIdentificacionCliente = nullptr;
    BtnGeneral* bntGuardar = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    BtnGeneral* cmdImprimir = nullptr;
    BtnGeneral* cmdImprimirRecibo = nullptr;
    // The screen's own way out, for a station whose windows show no title bar.
    BtnGeneral* ButtonCerrar = nullptr;
    QPushButton* cmdReversarPago = nullptr;
    QPushButton* cmdGastoPersonal = nullptr;
};
