#pragma once

#include "ordering/ControlPago.h"

#include <QWidget>

#include <memory>

class DialogosPago;
class FlexGrid;
class MatrizBotones;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class xcKeypad;

// The payment panel the order screen shows beside its order: one button per payment method, the
// amount box with its keypad and the bank-note pictures, the "Multipago" list, what is still to pay
// and what was paid, "Pago Total", "Sin propina" and "Propina". The work is done by ControlPago; this control
// only forwards the touches and shows the model.
class ctlPosPago : public QWidget
{
    Q_OBJECT
public:
    // Without dialogs of its own the panel uses the program's (DialogosPagoPantalla::crear).
    explicit ctlPosPago(QWidget* parent = nullptr, DialogosPago* dialogos = nullptr);
    ~ctlPosPago() override;

    // Builds the method buttons from the settings.
    void cargaMediosPago();
    // Takes the account to collect and chooses the first method; the host then shows the panel.
    void CargaCuenta(const CuentaPorCobrar& cuenta);
    ControlPago& control() { return m_control; }

    // Touches of the pictures, in the order of the notes and coins shown.
    static const QList<int>& valoresBilletes();

signals:
    // The panel is done with the account; the host resets its screen.
    void PagoFinalizado();
    // The cashier typed the account's tip ("Propina"); the host reprices its totals with it.
    void CambioPropina(double& propina);
    // The stored account changed under the panel: the host reloads it before collecting.
    void RecargarCuenta();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void construir();
    void pintarMedios();
    void colocarBilletes(bool angosto);
    void MostrarEstadoPago();
    void enterMonto();
    void teclaPulsada(QVariant& tecla);

    std::unique_ptr<DialogosPago> m_propios;
    ControlPago m_control;
    bool m_panelVisible = false;
    // The amount box shows a bank note already added: it is there to be read, not to be added again
    // by Enter nor carried to another method.
    bool m_montoTomado = false;

    QFrame* frmEstado;
    QLabel* LblXPagar;
    QLabel* LblMpago;
    QLabel* LblPagoFracion;
    QGroupBox* FrmMultipago;
    FlexGrid* FlexMultipago;
    QGroupBox* FrmValorRecibido;
    QLineEdit* TxtPago;
    xcKeypad* xcKeypadPago;
    QPushButton* cmdPagoTotal;
    QPushButton* cmdPagoParcial;
    QPushButton* cmdPropina;
    MatrizBotones* mzMediosPago;
    QFrame* frmBilletes;
    QList<QToolButton*> m_billetes;
};
