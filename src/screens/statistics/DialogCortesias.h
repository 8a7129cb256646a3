#pragma once

#include <QDialog>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;

// "Reporte de Cortesias": the products given away as courtesies over a range of business days,
// totalled per product and concept, from the corrections log. Nothing is read until "Consultar".
class DialogCortesias : public QDialog
{
    Q_OBJECT
public:
    explicit DialogCortesias(QWidget* parent = nullptr);

    void ConsultarCortesias();
    // The workbook's title from the dates shown now: "Cortesias <día>" or "Cortesias de <a> a <b>".
    QString tituloExportacion() const;

    FlexGridReport* grid() const { return TablaVentas; }

private:
    QDateEdit* dtpFechaInicial;
    QDateEdit* dtpFechaFinal;
    BtnGeneral* ButtonReporte;
    FlexGridReport* TablaVentas;
    BtnGeneral* ButtonCerrar;
};
