#pragma once

#include "parties/panel/ClienteFacturaModelo.h"

#include <QDialog>

class BtnGeneral;
class FlexGrid;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QShowEvent;
class TextSearch;

// "Seleccion y Registro de Terceros": the party an invoice is made out to, found by document or name
// or typed, with its branch when it has branches, and new branches located by municipality. The
// opener reads the results after the dialog closed.
class DialogClienteFactura : public QDialog
{
    Q_OBJECT
public:
    explicit DialogClienteFactura(QWidget* parent = nullptr);

    // The party confirmed; 0 after Cancel or the close box.
    int idTercero() const { return m_modelo.idTercero; }
    // 1 after OK, 2 after Cancel.
    short Cerrado() const { return m_modelo.Cerrado; }
    QString NombreCliente() const { return m_modelo.NombreCliente; }
    QString Telefono() const { return m_modelo.Telefono; }
    QString Direccion() const { return m_modelo.Direccion; }
    // The branch last clicked in the grid.
    QString CodSucursal() const { return m_modelo.CodSucursal; }

    // What the opener already knows of the party, shown in the boxes before the dialog opens, so
    // that nothing typed there has to be typed again.
    void prellenar(const QString& nombre, const QString& telefono, const QString& direccion);

    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void elegir(const QStringList& valores);
    void mostrarTercero(const ClienteFacturaModelo::Cajas& cajas);
    void mostrarSucursales();
    void BtnAdSucursal_Click();
    void BtnGrabarSucursal_Click();
    void OKButton_Click();

    TextSearch* TextDocumento;
    TextSearch* TextNombre;
    QLineEdit* TextCiudad;
    QLineEdit* TextTelefono;
    QLineEdit* TextDireccion;
    QGroupBox* Frame;
    FlexGrid* ListaSucursales;
    QPushButton* BtnAdSucursal;
    QGroupBox* ControlPanelXP;
    QLineEdit* TextNombreSucursal;
    QLineEdit* TextDirSucursal;
    QLineEdit* TextTelSucursal;
    TextSearch* TextUbicacion;
    QPushButton* BtnGrabarSucursal;
    BtnGeneral* OKButton;
    BtnGeneral* CancelButton;

    ClienteFacturaModelo m_modelo;
};
