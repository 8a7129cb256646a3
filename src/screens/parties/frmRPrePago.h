#pragma once

#include "parties/panel/PrePagoModelo.h"

#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QComboBox;
class QLabel;
class QTabWidget;
class TextValidador;

// "Abono Prepago": deposits in cash or by card into a wristband or loyalty-card account ("Registro
// Abono", where the screen opens: the cashier comes to take one), and an account's movements with its
// balance ("Consultar cuenta").
class frmRPrePago : public QWidget
{
    Q_OBJECT
public:
    explicit frmRPrePago(QWidget* parent = nullptr);

    void Grabar();
    void ConsultarCuenta();
    // Empties the deposit tab and puts the focus on the account number.
    void LimpiarAbono();

private:
    QWidget* pestanaAbono();
    QWidget* pestanaConsulta();

    QTabWidget* SSTab;
    TextValidador* txtIdPrepago;
    QComboBox* cmbTipoPrepago;
    QComboBox* cmbEspecie;
    TextValidador* txtValor;
    BtnGeneral* cmdGrabar;
    QComboBox* cboTipoConsulta;
    TextValidador* txtIdConsulta;
    BtnGeneral* cmdConsultar;
    FlexGridReport* fgrFacturasConsulta;
    QLabel* lblTotal;
    BtnGeneral* cmdCerrar;

    AbonoPrePagoModelo m_modelo;
};
