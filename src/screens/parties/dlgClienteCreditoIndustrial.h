#pragma once

#include "parties/panel/ClienteCreditoModelo.h"

#include <QDialog>

class BtnGeneral;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class TextSearch;
class TextValidador;

// "Credito Cliente": the party a credit is granted to, found by document or name or typed in, and
// registered or updated as a customer when accepted, with its regime and the two rates that apply
// to it. The opener reads the results after the dialog has closed; they stay until it opens again.
class dlgClienteCreditoIndustrial : public QDialog
{
    Q_OBJECT
public:
    explicit dlgClienteCreditoIndustrial(QWidget* parent = nullptr);

    // The party chosen or registered; 0 when the dialog was closed without accepting.
    int idCliente() const { return m_modelo.idCliente; }
    QString NombreCredito() const { return m_modelo.NombreCredito; }
    double TasaIcaCredito() const { return m_modelo.TasaIcaCredito; }
    double TasaRteFteCredito() const { return m_modelo.TasaRteFteCredito; }

    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void MostrarCliente(const QStringList& valores);
    void cmdAceptar_Click();

    TextSearch* txtDocumento;
    TextSearch* txtNombre;
    QLineEdit* TextTelefono;
    QLineEdit* TextDireccion;
    QCheckBox* chkComun;
    QGroupBox* frmImpuestos;
    TextValidador* txtIcaP;
    TextValidador* txtRteFteP;
    BtnGeneral* cmdAceptar;
    BtnGeneral* cmdCerrar;

    ClienteCreditoModelo m_modelo;
};
