#pragma once

#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;

// "Remisiones y Recibidos": the goods documents of a range with the goods document dialog at hand,
// for a new document or preset to show a listed receipt.
class frmRemisiones : public QWidget
{
    Q_OBJECT
public:
    explicit frmRemisiones(QWidget* parent = nullptr);
    void setPeriodo(const QDate& desde, const QDate& hasta);
    void CargarLista();

private:
    void cmdNuevo_Click();
    void filaElegida();

    QDateEdit* dtpFechaInicial = nullptr;
    QDateEdit* dtpFechaFinal = nullptr;
    BtnGeneral* cmdConsultar = nullptr;
    FlexGridReport* fgrRemisiones = nullptr;
    BtnGeneral* cmdNuevo = nullptr;
    BtnGeneral* cmSalir = nullptr;
};
