#pragma once

#include "parties/panel/ListaCreditosModelo.h"

#include <QDialog>

class BtnGeneral;
class FlexGridReport;

// "Cartera Por Edades": the debtors with their payment date and days overdue, in nine tenths of
// the screen, read again each time the window becomes active.
class frmCarteraPorEdades : public QDialog
{
    Q_OBJECT
public:
    explicit frmCarteraPorEdades(QWidget* parent = nullptr);

    void Cargar();
    FlexGridReport* grid() const { return fgrCarteraEdades; }

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    ListaCreditosModelo m_modelo;
    FlexGridReport* fgrCarteraEdades;
    BtnGeneral* cmdSalir;
};
