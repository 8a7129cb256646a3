#pragma once

#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;

// "Lista de asistencia": the staff schedule rows of a date range with entry, exit and hours worked,
// in a report grid the user may filter and send to a workbook.
class frmAsistencia : public QWidget
{
    Q_OBJECT
public:
    explicit frmAsistencia(QWidget* parent = nullptr);

    // "Lista asistencia día 14-03-2026", or "Lista asistencia 01-03-2026 al 14-03-2026" for a range.
    static QString nombreExportacion(const QDate& inicial, const QDate& final);

private:
    void btnConsultaVentaEmpleados_Click();

    QDateEdit* dtpFechaInicial;
    QDateEdit* dtpFechaFinal;
    BtnGeneral* btnConsultaVentaEmpleados;
    FlexGridReport* fgrListaAsistencia;
};
