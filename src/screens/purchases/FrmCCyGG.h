#pragma once

#include "purchases/ConsolidadoEgresos.h"

#include <QDialog>

class Almanaque;
class BtnGeneral;
class FlexGridReport;
class QLabel;

// "Compras y Gastos": every money outflow of one day (or of a closed month) in one report grid, with
// the invoices opening on a click, the payment slips printed from their rows, the printed list
// "Relacion de Egresos" and the deletion of an open-day record by a double click.
class FrmCCyGG : public QDialog
{
    Q_OBJECT
public:
    explicit FrmCCyGG(QWidget* parent = nullptr);

    // The day of the date (empty: the business date) into the grid.
    void CargarConsolidadoDia(const QDate& fecha);
    // "Mes Actual": the closed month of the day shown.
    void Command1_Click();
    // A click on a data row: opens or closes an invoice's lines; the "Imprimir" cell prints the slip.
    void filaElegida(int fila, int columna);
    // A double click on a data row: deletes its record when it may.
    void filaDobleClic(int fila);
    // The printed list "Relacion de Egresos" on the invoice printer.
    void CommandImprimir_Click();

    FlexGridReport* grid() const { return fgrComprasGastos; }
    Almanaque* calendario() const { return MonthView1; }
    QLabel* etiquetaFecha() const { return LabelFecha; }
    ConsolidadoEgresos& modelo() { return m_modelo; }

protected:
    bool event(QEvent* e) override;

private:
    void escribir(const QList<ConsolidadoEgresos::Fila>& filas,
                  const QList<ConsolidadoEgresos::Columna>& columnas);
    QStringList celdasFila(int fila) const;

    ConsolidadoEgresos m_modelo;
    FlexGridReport* fgrComprasGastos;
    Almanaque* MonthView1;
    QLabel* LabelFecha;
    BtnGeneral* Command4;
    BtnGeneral* Command1;
    BtnGeneral* CommandImprimir;
    BtnGeneral* CommandCerrar;
};
