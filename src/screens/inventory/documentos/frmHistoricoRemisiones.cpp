/*
 * Lets the user look up goods documents by date range in a read-out grid. The constructor builds
 * the bar and the grid but runs no query, so the grid stays unfilled until the search button is
 * pressed. Each search reads the pickers at that moment and hands the work, including error
 * reporting, to cargarDocumentosMercancia.
 */
#include "screens/inventory/documentos/frmHistoricoRemisiones.h"

#include "screens/inventory/documentos/ListaDocumentosMercancia.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QVBoxLayout>

frmHistoricoRemisiones::frmHistoricoRemisiones(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmHistoricoRemisiones"));
    setWindowTitle(QStringLiteral("Historico de Remisiones"));
    cmdConsultar = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Buscar"), this);
    cmdConsultar->setObjectName(QStringLiteral("cmdConsultar"));
    fgrConsulta = new FlexGridReport(this);
    fgrConsulta->setObjectName(QStringLiteral("fgrConsulta"));
    fgrConsulta->setFiltro(false);

    auto* cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));

    // barraFechas fills in both picker fields through their addresses, and setPeriodo and
    // cmdConsultar_Click depend on them. The search button must exist by now because the bar
    // places it.
    QHBoxLayout* arriba = barraFechas(this, &dtpFechaInicial, &dtpFechaFinal, cmdConsultar);
    arriba->addWidget(cmdCerrar);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(arriba);
    capa->addWidget(fgrConsulta, 1);
    resize(Twips::tamano(13620, 8520).boundedTo(QSize(1000, 740)));

    connect(cmdConsultar, &BtnGeneral::Click, this, &frmHistoricoRemisiones::cmdConsultar_Click);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QWidget::close);
}

// Only moves the pickers; the rows on screen stay as they were until the next search.
void frmHistoricoRemisiones::setPeriodo(const QDate& desde, const QDate& hasta)
{
    dtpFechaInicial->setDate(desde);
    dtpFechaFinal->setDate(hasta);
}

void frmHistoricoRemisiones::cmdConsultar_Click()
{
    cargarDocumentosMercancia(*fgrConsulta, dtpFechaInicial->date(), dtpFechaFinal->date(),
                              QStringLiteral("frmHistoricoRemisiones"));
}
