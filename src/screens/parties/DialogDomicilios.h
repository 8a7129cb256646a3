#pragma once

#include "parties/panel/DomiciliosModelo.h"

#include <QDialog>

class BtnGeneral;
class FlexGridReport;
class QLineEdit;
class QPushButton;
class QShowEvent;
class TextSearch;

// "Registro de Clientes con Domicilios": the customer of a home delivery, found by telephone or name
// with the products it usually orders, or typed, and saved as a customer. Saving hides the dialog;
// the opener reads the key (0 when nothing was saved, the close box included) and the three texts.
class DialogDomicilios : public QDialog
{
    Q_OBJECT
public:
    explicit DialogDomicilios(QWidget* parent = nullptr);

    int idCliente() const { return m_modelo.idCliente; }
    QString nombre() const;
    QString telefono() const;
    QString direccion() const;

    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void elegir(const QStringList& valores, bool porTelefono);
    void mostrarBoton();
    void cargarPreferencias();
    void ImageSelectCliente_Click();
    void CommandCargarRegistro_Click();

    TextSearch* txtTelefono;
    TextSearch* txtNombre;
    QLineEdit* txtDireccion;
    BtnGeneral* CommandCargarRegistro;
    QPushButton* ImageSelectCliente;
    FlexGridReport* fgrPreferencias;

    DomiciliosModelo m_modelo;
};
