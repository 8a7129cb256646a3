#pragma once

#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;

// "Historico de Remisiones": the goods documents (remissions and receipts) of a range of dates, one
// row per document; a range that starts on the business date includes the open day's.
class frmHistoricoRemisiones : public QWidget
{
    Q_OBJECT
public:
    explicit frmHistoricoRemisiones(QWidget* parent = nullptr);
    void setPeriodo(const QDate& desde, const QDate& hasta);

private:
    void cmdConsultar_Click();

    QDateEdit* dtpFechaInicial = nullptr;
    QDateEdit* dtpFechaFinal = nullptr;
    BtnGeneral* cmdConsultar = nullptr;
    FlexGridReport* fgrConsulta = nullptr;
};
