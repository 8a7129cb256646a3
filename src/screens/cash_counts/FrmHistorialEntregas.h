#pragma once

#include <QDialog>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;
class QLabel;

// "Historial de Entregas": every cash count and handover of a chosen day, in order of entry, from
// every station, each "Diferencia" row coloured by its sign. It only reads.
class FrmHistorialEntregas : public QDialog
{
    Q_OBJECT
public:
    explicit FrmHistorialEntregas(QWidget* parent = nullptr);

    // Fills the list with the rows of that day; a failing query is told and the list is kept.
    void CargarHistorial(const QDate& fecha);

private:
    QLabel* LabelCFecha = nullptr;
    QDateEdit* dtpFecha = nullptr;
    FlexGridReport* listaEntregas = nullptr;
    BtnGeneral* CommandConsulta = nullptr;
    BtnGeneral* ButtonSalir = nullptr;
};
