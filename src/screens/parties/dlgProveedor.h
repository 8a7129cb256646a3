#pragma once

#include "parties/panel/ProveedorModelo.h"

#include <QDialog>

class BtnGeneral;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class TextSearch;
class TextValidador;

// "Proveedor": registers a new supplier, or changes the party of `idCliente` (set by the opener
// before showing it; 0 for a new supplier) or the one chosen in the name search. Its tax frame shows
// while the regime reads "COMUN". The party is read again every time the dialog shows; the rules
// are the model's.
class dlgProveedor : public QDialog
{
    Q_OBJECT
public:
    explicit dlgProveedor(QWidget* parent = nullptr);

    int idCliente = 0;

    const ProveedorModelo& modelo() const { return m_modelo; }

    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Form_Load();
    void mostrar(const ProveedorModelo::Cajas& c);
    void txtsNombre_SelectOption(const QStringList& valores);
    void cboRegimen_Change();
    void cmdAceptar_Click();

    TextSearch* txtsNombre;
    TextSearch* txtsDocumento;
    QLineEdit* TextDireccion;
    QLineEdit* TextTelefono1;
    QLineEdit* TextTelefono2;
    QLineEdit* TextMail;
    QLineEdit* TextCiudad;
    QLineEdit* TextNRepresentante;
    QComboBox* cboPersona;
    QComboBox* cboRegimen;
    QCheckBox* chkGranContribiyente;
    QCheckBox* chkAutorretenedor;
    QGroupBox* frmImpuestos;
    TextValidador* txtIcaP;
    TextValidador* txtRteFteP;
    BtnGeneral* cmdAceptar;
    BtnGeneral* CommandButton;

    ProveedorModelo m_modelo;
};
