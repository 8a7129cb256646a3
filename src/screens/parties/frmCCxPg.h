#pragma once

#include "parties/panel/ListaCreditosModelo.h"
#include "screens/parties/FrmCProvee.h"

#include <QDialog>
#include <QPointer>

class BtnGeneral;
class FlexGridReport;
class QCheckBox;
class QGroupBox;
class QRadioButton;

// "Lista Cuentas por Pagar": every party with a pending balance by role, the total last, or the
// debtors' ageing; a row opens the party's account, "Nuevo" records a movement and reloads.
class frmCCxPg : public QDialog
{
    Q_OBJECT
public:
    explicit frmCCxPg(QWidget* parent = nullptr);

    void CargarLista(bool edades);
    FlexGridReport* grid() const { return mfgListaTerceros; }
    QCheckBox* verDeudores() const { return chkEdades; }
    QRadioButton* opcion(ListaCreditosModelo::Rol rol) const { return m_opciones[static_cast<int>(rol)]; }
    // The account screen opened from the list, if still open.
    FrmCProvee* cuenta() const { return m_cuenta; }
    void abrirCuenta(int idTercero);
    void nuevo();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    ListaCreditosModelo::Rol rol() const;

    ListaCreditosModelo m_modelo;
    FlexGridReport* mfgListaTerceros;
    QGroupBox* Opt3;
    QRadioButton* m_opciones[5];
    QCheckBox* chkEdades;
    BtnGeneral* cmdNuevo;
    BtnGeneral* cmdSalir;
    QPointer<FrmCProvee> m_cuenta;
};
