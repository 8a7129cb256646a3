#pragma once

#include "parties/panel/AsignarClienteModelo.h"

#include <QDialog>

class BtnGeneral;
class QDateEdit;
class QLineEdit;
class QShowEvent;
class TextSearch;

// "Asignacion de Cliente": a person found among the customers or typed, stored as a customer and
// handed back as the recommender of an order or the patient of a goods document. For a chosen
// customer "Limpiar Ventas" starts its consumption figures over. The opener reads the results.
class dlgAsignarCliene : public QDialog
{
    Q_OBJECT
public:
    explicit dlgAsignarCliene(QWidget* parent = nullptr);

    // The person confirmed; 0 after Cancel or the close box.
    int idTercero() const { return m_modelo.idTercero; }
    QString NombreCliente() const { return m_modelo.NombreCliente; }
    QString Telefono() const { return m_modelo.Telefono; }
    QString Email() const { return m_modelo.Email; }
    short Cerrado() const { return m_modelo.Cerrado; }

    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void elegir(const QStringList& valores);
    void mostrar(const AsignarClienteModelo::Cajas& cajas);
    void OKButton_Click();

    TextSearch* txtDocumento;
    TextSearch* txtNombre;
    QLineEdit* txtEmail;
    QLineEdit* txtTelefono;
    QLineEdit* txtMovil;
    QDateEdit* dtpFechaNacimiento;
    BtnGeneral* cmdLimpiarLista;
    BtnGeneral* OKButton;
    BtnGeneral* CancelButton;

    AsignarClienteModelo m_modelo;
    bool m_fechaElegida = false;
};
