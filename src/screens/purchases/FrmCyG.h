#pragma once

#include <QDialog>

class FlexGridReport;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TextSearch;
class TextValidador;

// "Registro de Compras y Gastos", the single expense entry: an expense concept picked from the
// list, a quantity, a value, a detail and cash or "Cheque" (posted as "Tarjeta"); each save posts
// one line of the open day. While a concept is chosen, its earlier movements show beside it.
class FrmCyG : public QDialog
{
    Q_OBJECT
public:
    explicit FrmCyG(QWidget* parent = nullptr);

    // Posts the line typed; true only when a row was written.
    bool Grabar();

protected:
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;

private:
    void construir();
    void cargarConceptos();
    void LimpiarCampos();
    void alActivar();
    void elegirConcepto(const QStringList& valores);
    void habilitarGrabar(bool habilitar);
    void medioPagoClick();
    void CmdGrabarSalir_Click();
    void CmdGrabarSeguir_Click();

    QLabel* Label1;
    TextSearch* txtConcepto;
    QLabel* Label6;
    QLineEdit* TxtDetalle;
    QLabel* lblCantidad;
    TextValidador* TxtCantidad;
    QLabel* lblMedida;
    QLabel* LblValor;
    TextValidador* TxtValor;
    QFrame* frmMediosPago;
    QRadioButton* MatOp1[2];
    QPushButton* CmdBorrarSalir;
    QPushButton* CmdBorrarSeguir;
    QPushButton* CmdGrabarSalir;
    QPushButton* CmdGrabarSeguir;
    QGroupBox* frmHistorico;
    FlexGridReport* msgHistorico;

    QString m_codigoCuenta; // account code of the concept chosen
};
