#pragma once

#include "parties/panel/PrePagoModelo.h"

#include <QDialog>

class BtnGeneral;
class QComboBox;
class QDateEdit;
class QLabel;
class QShowEvent;
class TextValidador;

// "Cliente satelite": the customer whose credit limit or credit in favour pays a sale. The cashier
// types the document, sees the available balance against the amount and accepts or closes. The
// opener sets the amount before showing it and reads the results after it closed: the customer
// (−1 when the balance does not cover the amount, 0 when closed without accepting) and the payment
// date as shown (dd/MM/yyyy). "Cuenta" chooses between the customer's credit and a prepaid account
// of the deposit screen, whose number then goes in the box.
class frmPrePago : public QDialog
{
    Q_OBJECT
public:
    explicit frmPrePago(QWidget* parent = nullptr);

    void setValorVenta(double valor) { m_valorVenta = valor; }
    qint64 idCliente() const { return m_modelo.idCliente(); }
    QString fechaPago() const { return m_modelo.fechaPago(); }
    QString enlace() const { return m_modelo.enlace(); }
    QString cuentaPrePago() const { return m_modelo.cuentaPrePago(); }

    // Looks up the document in the box (what Enter does there).
    void Buscar();
    // Shows the balance of the prepaid account of that type ("01", "02") whose number is in the box.
    void saldoPrePago(const QString& tipo);
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Aceptar();
    void mostrarCifras();
    void elegirTipo(int indice);

    TextValidador* txtIdCliente;
    QLabel* lblNombreCliente;
    QLabel* lblSaldoValor;
    QLabel* lblValor;
    QLabel* lblDiferencia;
    QDateEdit* dtpFechaPago;
    QComboBox* cmbTipoPrepago;
    BtnGeneral* cmdAceptar;
    BtnGeneral* cmdCerrar;

    double m_valorVenta = 0.0;
    ClienteSateliteModelo m_modelo;
};
