#pragma once

#include "parties/panel/CuentaTerceroModelo.h"

#include <QDialog>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// A party's account: its pending rows up to a chosen day with their total, the printed statement,
// the voucher of a row (its last column), and the settlement of all shown rows in cash or by card.
// Opened beside the other screens for the party the outstanding list names.
class FrmCProvee : public QDialog
{
    Q_OBJECT
public:
    explicit FrmCProvee(QWidget* parent = nullptr);

    // Reads the party and its rows up to the day in the date box; caption and total follow.
    void abrir(int idTercero);
    void CargarCuenta();
    void PagarCuenta();
    void Cerrar() { close(); }
    void ImprimirListaCxPg() { CuentaTerceroModelo::imprimirListaCxPg(); }
    // Paints the data rows 1, 3, 5... of a report grid light green.
    static void PintarFilasAlternas(FlexGridReport* grid);

    const CuentaTerceroModelo& modelo() const { return m_modelo; }
    FlexGridReport* grid() const { return msgDetalleCuenta; }
    QLabel* total() const { return lblTotal; }
    QDateEdit* fecha() const { return DTPickerFecha; }

private:
    void empezarPago();
    void clicGrid();

    CuentaTerceroModelo m_modelo;
    QDateEdit* DTPickerFecha;
    QPushButton* CommandFiltarFecha;
    FlexGridReport* msgDetalleCuenta;
    QLabel* lblTotal;
    BtnGeneral* cmdImprimir;
    BtnGeneral* cmdPagar;
    BtnGeneral* cmdReiniciar;
    QGroupBox* Frame3;
    QRadioButton* optEfectivo;
    QRadioButton* optTarjeta;
    QPushButton* Command6;
};
