#pragma once

#include "parties/panel/SeleccionCreditoModelo.h"

#include <QDialog>

class BtnGeneral;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QShowEvent;
class TextSearch;

// "Selección Doctor o Entidad": the entity or doctor a sale is charged to, looked up among the
// suppliers by document or name, with its phone and address, and the date by which the credit is
// to be paid when the setting asks for it. The opener reads the results after the dialog closed.
class dlgClienteCredito : public QDialog
{
    Q_OBJECT
public:
    explicit dlgClienteCredito(QWidget* parent = nullptr);

    // The chosen party; 0 when none was chosen or the dialog was cancelled or closed.
    int idTercero() const { return m_modelo.idTercero; }
    QString NombreCliente() const { return m_modelo.NombreCliente; }
    // The payment date as shown (dd/MM/yyyy).
    QString fechaPago() const { return m_modelo.fechaPago; }
    QString especie() const { return m_modelo.especie; }

    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void mostrar(const QStringList& valores, bool porDocumento);
    void OKButton_Click();

    TextSearch* TextDocumento;
    TextSearch* TextNombre;
    QLineEdit* Text1;
    QLineEdit* TextTelefono;
    QLineEdit* TextDireccion;
    QLabel* lblFechaPago;
    QDateEdit* dtpFechaPago;
    QComboBox* ComboMedioPago;
    BtnGeneral* OKButton;
    BtnGeneral* CancelButton;

    SeleccionCreditoModelo m_modelo;
};
