#pragma once

#include "parties/panel/CuentaPersonalModelo.h"

#include <QWidget>

class BtnGeneral;
class FlexGridReport;

// The logged-in user's own running account: the pending rows up to the business date and the balance
// in the user's favour or against the user. Changes nothing.
class dlgCuentaPersonal : public QWidget
{
    Q_OBJECT
public:
    explicit dlgCuentaPersonal(QWidget* parent = nullptr);

    // Loads the statement of a party up to the business date.
    void CargarCuenta(int idTercero);
    FlexGridReport* grid() const { return fgrCuentaPersonal; }

private:
    FlexGridReport* fgrCuentaPersonal;
    BtnGeneral* cmdCerrar;

    CuentaPersonalModelo m_modelo;
};
