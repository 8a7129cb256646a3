/*
 * Lists the goods documents of a chosen period in a report grid: the constructor builds two date
 * pickers, a button and the grid, and the button's Click leads to cmdConsultar_Click, which reads
 * both pickers at that moment and hands them to cargarDocumentosMercancia.
 */
#include "inventory_screens/documentos/frmHistoricoRemisiones.h"

#include "inventory_screens/documentos/ListaDocumentosMercancia.h"
#include "reports/FlexGridReport.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/Twips.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/SelectorFecha.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

frmHistoricoRemisiones::frmHistoricoRemisiones(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmHistoricoRemisiones"));
    setWindowTitle(QStringLiteral("Historico de Remisiones"));
    // FechaSistemaDia wins over the computer's clock whenever it holds a valid date. Both pickers
    // start on this one value, so the first period offered is a single day.
    const QDate hoy = FechaSistemaDia.isValid() ? FechaSistemaDia : QDate::currentDate();
    dtpFechaInicial = crearSelectorFecha(this, QStringLiteral("dtpFechaInicial"), hoy);
    dtpFechaFinal = crearSelectorFecha(this, QStringLiteral("dtpFechaFinal"), hoy);
    cmdConsultar = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Buscar"), this);
    cmdConsultar->setObjectName(QStringLiteral("cmdConsultar"));
    fgrConsulta = new FlexGridReport(this);
    fgrConsulta->setObjectName(QStringLiteral("fgrConsulta"));
    fgrConsulta->setFiltro(false);

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(new QLabel(QStringLiteral("Fecha Inicial"), this));
    arriba->addWidget(dtpFechaInicial);
    arriba->addWidget(new QLabel(QStringLiteral("Fecha Final"), this));
    arriba->addWidget(dtpFechaFinal);
    arriba->addStretch();
    arriba->addWidget(cmdConsultar);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(arriba);
    capa->addWidget(fgrConsulta, 1);
    // boundedTo takes the smaller width and the smaller height separately, so the window opens no
    // larger than 1000 by 740.
    resize(Twips::tamano(13620, 8520).boundedTo(QSize(1000, 740)));

    connect(cmdConsultar, &BtnGeneral::Click, this, &frmHistoricoRemisiones::cmdConsultar_Click);
}

// Moves the pickers and runs no query itself; the rows for the new period come with
// cmdConsultar_Click.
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
