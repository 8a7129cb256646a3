#pragma once

#include "closing/HistoricoFacturasModelo.h"

#include <QWidget>

class BtnGeneral;
class FlexGrid;
class FlexGridReport;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Historico de Facturacion": the invoices of a range of closed days, one of them in detail, stepping
// and searching by number, reprints, the relation printout and the customer of an invoice. What it
// shows and does lives in HistoricoFacturasModelo; the screen lays it out.
class DialogHistoricoFacturas : public QWidget
{
    Q_OBJECT
public:
    explicit DialogHistoricoFacturas(QWidget* parent = nullptr);

    HistoricoFacturasModelo& modelo() { return m_modelo; }
    void setFechas(const QDate& desde, const QDate& hasta);
    // Loads the list of the pickers' range.
    void Consultar();
    // Shows the model's invoice in the detail panel.
    void MostrarFactura();
    void ImprimirTodas();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void construir();
    QWidget* construirDetalle();
    void mostrarLista();
    void alSeleccionarFila();
    void alBuscar(const QString& texto);
    void paso(bool (HistoricoFacturasModelo::*movimiento)());
    void activarAcciones();
    void ponerControles(bool activos);

    HistoricoFacturasModelo m_modelo;
    bool m_abierto = false;
    bool m_consultado = false; // a list was asked for, by the opening or by the caller

    QLabel* lblGeneral = nullptr;
    QDateEdit* dtpFechaInicial = nullptr;
    QDateEdit* dtpFechaFinal = nullptr;
    BtnGeneral* cmdConsultar = nullptr;
    QLineEdit* txtBuscaFactura = nullptr;
    QLabel* lblFechaSeleccionada = nullptr;
    QLabel* lblDesdeHasta = nullptr;
    FlexGridReport* mfgFacturas = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblFecha = nullptr;
    QLabel* lblHora = nullptr;
    QLabel* lblNMesa = nullptr;
    QLabel* lblNFactura = nullptr;
    FlexGrid* msgListaProductos = nullptr;
    FlexGrid* msgMediosPago = nullptr;
    FlexGrid* msgImpuestos = nullptr;
    FlexGrid* msgDetalles = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    BtnGeneral* CommandImprimir = nullptr;
    BtnGeneral* cmdImprimirTodos = nullptr;
    QGroupBox* frmDatosCliente = nullptr;
    QLabel* lblNombreCliente = nullptr;
    QLabel* lblIdentificacionCliente = nullptr;
    BtnGeneral* bntGuardar = nullptr;
};
