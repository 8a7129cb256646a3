#pragma once

#include "parties/panel/CxPProveedoresModelo.h"

#include <QWidget>

class BtnGeneral;
class FlexGrid;
class FlexGridReport;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

// "CUENTAS PENDIENTES A PROVEEDORES": the suppliers owed for purchases on credit, the pending
// invoices of the chosen one and the lines of the chosen invoice; the invoice is paid in cash or by
// card, or its letter-size document printed. After a payment, refreshing, printing and paying are
// offered again only when the screen is opened anew; the lists can still be browsed.
class DialogCxPProveedores : public QWidget
{
    Q_OBJECT
public:
    explicit DialogCxPProveedores(QWidget* parent = nullptr);

    // Empties both report grids and reads the suppliers again.
    void CargarProveedores();
    // The supplier name lookup: the names of the list that contain the text; the list hides for an
    // empty text.
    void buscarNombre(const QString& texto);
    void mostrarNombres();
    // Repaints in light green the first two cells of every supplier row painted orange.
    void repintarProveedores();

    const CxPProveedoresModelo& modelo() const { return m_modelo; }

private:
    void clicProveedor();
    void elegirFactura();
    void refrescar();
    void empezarPago();
    void confirmarPago();
    void llenarProveedores();

    FlexGrid* msgCuentasProveedores;
    FlexGridReport* TablaFacturas;
    FlexGridReport* TablaDetalleFactura;
    QLabel* LabelNota;
    QListWidget* lstNombres;
    BtnGeneral* cmdRefrescar;
    BtnGeneral* cmdImprimir;
    BtnGeneral* cmdPagar;
    BtnGeneral* cmdCerrar;
    QFrame* frmMedio;
    QRadioButton* MatOp1[2];
    QPushButton* cmdCerrarCuenta;

    CxPProveedoresModelo m_modelo;
};
