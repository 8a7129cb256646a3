#pragma once

#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;

// "Detalle Movimiento Insumo": every stock movement of a period, without the shortages and
// surpluses that the counts found. It writes nothing.
class DialogDtllMovInsumo : public QWidget
{
    Q_OBJECT
public:
    explicit DialogDtllMovInsumo(QWidget* parent = nullptr);

    void setPeriodo(const QDate& desde, const QDate& hasta);
    // Loads the movements of the two dates, both included.
    void CargarLista();

private:
    QDateEdit* dtpFechaInicial = nullptr;
    QDateEdit* dtpFechaFinal = nullptr;
    BtnGeneral* btnConsultar = nullptr;
    FlexGridReport* fgrListaMov = nullptr;
    BtnGeneral* ButtonSalir = nullptr;
};
