#pragma once

#include "parties/panel/ConsultasCuentasModelo.h"

#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;
class TextSearch;

// "Historico cuentas cerradas": the settled movements of one party's running account within a range
// of days, the party looked up by name or document.
class dlgHistoricoCxPg : public QWidget
{
    Q_OBJECT
public:
    explicit dlgHistoricoCxPg(QWidget* parent = nullptr);

    void Buscar();
    // What choosing a result row of the name box does.
    void elegirTercero(const QStringList& valores);
    const HistoricoCxPgModelo& modelo() const { return m_modelo; }

private:
    TextSearch* txtNombreTercero;
    QDateEdit* dtpFechaInicial;
    QDateEdit* dtpFechaFinal;
    BtnGeneral* cmdConsultar;
    BtnGeneral* cmdCerrar;
    FlexGridReport* fgrHistorico;

    HistoricoCxPgModelo m_modelo;
};
