#pragma once

#include "parties/panel/CreditosVentasModelo.h"

#include <QWidget>

class BtnGeneral;
class FlexGrid;
class FlexGridReport;
class QDateEdit;
class QLabel;

// "CONSULTA Y PAGO DE VENTAS A CREDITO": the pending credit sales of a period, the invoice behind the
// chosen one and its payment in cash or by card. The pay buttons show only while an invoice with
// lines is on view, so a paid receivable cannot be paid again from here.
class frmCreditos : public QWidget
{
    Q_OBJECT
public:
    explicit frmCreditos(QWidget* parent = nullptr, CreditosVentasModelo::Historia historia = {});

    void Consultar();
    FlexGridReport* grid() const { return fgrCreditos; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void seleccionar();
    void pagar(bool tarjeta);
    void botonesPago(bool visibles);
    CreditosVentasModelo::Credito actual();

    QDateEdit* dtpFechaInicial;
    QDateEdit* dtpFechaFinal;
    BtnGeneral* ButtonReporte;
    FlexGridReport* fgrCreditos;
    QLabel* lblConcepto;
    FlexGrid* msgDetalleFactura;
    BtnGeneral* cmdPagoEfectivo;
    BtnGeneral* cmdPagoTarjeta;
    BtnGeneral* cmdCerrar;

    CreditosVentasModelo m_modelo;
};
