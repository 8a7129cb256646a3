#pragma once

#include "orders/NavegadorPendientes.h"
#include "orders/clsComandas.h"

#include <QDialog>
#include <QList>

class BtnGeneral;
class FlexGrid;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class xcKeypad;
class Recordset;

// "Situacion de Registros": the pending order lines with their dispatch state, and their deletion.
// A user granted "Eliminar Comandas Despachadas" gets every line in a grid beside the open accounts,
// marks lines (or whole accounts) in red and the marked lines are deleted when the window closes.
// Anyone else gets a browser of one line at a time, where a line not yet dispatched is deleted with
// the key of the waiter who took it.
class FrmCorr : public QDialog
{
    Q_OBJECT

public:
    explicit FrmCorr(QWidget* padre = nullptr);

    bool modoGrilla() const { return m_grilla; }
    FlexGrid* pendientes() const { return msgListaPendientes; }
    FlexGrid* pedidos() const { return msgListaPedidos; }
    NavegadorPendientes& navegador() { return m_navegador; }

    // Clicks on the two grids (data rows from 1).
    void pulsarLinea(int fila);
    void pulsarCuenta(int fila);
    bool marcada(int fila) const { return m_marcas.value(fila - 1); }

    // Prints the void voucher of the recordset's current line; changes nothing.
    static void avisaborrado(const Recordset& rs);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void construirGrilla();
    void construirNavegador();
    void cargarPendientes();
    void marcar(int fila, bool marca);
    void mostrarRegistro();
    void habilitarNavegacion(bool si);
    void pedirClave();
    void aceptar();

    bool m_grilla = false;
    bool m_cerrada = false;
    QList<clsComandas> m_lineas;
    QList<bool> m_marcas;
    NavegadorPendientes m_navegador;

    QWidget* frmMaestro = nullptr;
    QWidget* frmSupervisor = nullptr;
    FlexGrid* msgListaPendientes = nullptr;
    FlexGrid* msgListaPedidos = nullptr;
    BtnGeneral* cmdSalir = nullptr;
    QLabel* Label17 = nullptr;
    QList<QPushButton*> m_navegacion; // "<<", "<", ">", ">>"
    QPushButton* cmdEliminar = nullptr;
    QPushButton* Command6 = nullptr;
    QLabel* Label16 = nullptr;
    QLineEdit* txtClaveAutorizacion = nullptr;
    QPushButton* cmdAceptar = nullptr;
    xcKeypad* kpdClave = nullptr;
    QList<QLabel*> m_datos; // product, quantity, account, waiter, time, value
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* lblDespachado = nullptr;
};
