#pragma once

#include "ordering/PendientesComanda.h"

#include <QList>
#include <QWidget>

class BtnGeneral;
class FlexGrid;
class QTimer;

// "Lista de Pendientes": the kitchen pending monitor. It lists the day's pending order lines with
// their state in colour and the minutes waited, the longest wait first, and a touch marks a line
// taken to the table. In operating mode 3 it lists the lines awaiting a recipe adjustment instead,
// and a touch opens that adjustment. It refreshes every 9 s only while it is the active window, and
// at once when it becomes active again. Opened without waiting by the sales screen's "Pendientes".
class frmPendientesComanda : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kIntervaloRefresco = 9000; // ms

    explicit frmPendientesComanda(QWidget* parent = nullptr);

    // The list read again (the refresh timer's tick).
    void CargarPendientes();
    // A touch on a row of the grid (data rows from 1).
    void msgListaPendientes_Click(int fila);
    // The window became the active one, or stopped being it.
    void alActivarse();
    void alDesactivarse();

    FlexGrid* grid() const { return msgListaPendientes; }
    QTimer* temporizador() const { return trmRefresca; }

protected:
    void changeEvent(QEvent* e) override;

private:
    void cargarNormal();
    void cargarAjustes();

    QList<PendientesComanda::Fila> m_filas;
    bool m_cargando = false;
    // The window lost the focus to a message of its own refresh: getting it back is no new visit.
    bool m_perdidaPorAviso = false;

    FlexGrid* msgListaPendientes = nullptr;
    QTimer* trmRefresca = nullptr;
    BtnGeneral* cmdCerrar = nullptr;
};
