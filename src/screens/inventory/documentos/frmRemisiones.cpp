/*
 * Lists goods documents by date range and opens DialogRemision from that list, either blank or
 * prepared from the chosen row. Unlike a screen that waits for its button, it runs the first query
 * while being built, using the pickers' starting dates. The dialogs are modal and live only for
 * the duration of the handler that opens them.
 */
#include "screens/inventory/documentos/frmRemisiones.h"

#include "screens/inventory/documentos/DialogRemision.h"
#include "screens/inventory/documentos/ListaDocumentosMercancia.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QVBoxLayout>

frmRemisiones::frmRemisiones(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmRemisiones"));
    setWindowTitle(QStringLiteral("Remisiones y Recibidos"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    cmdConsultar = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Consultar"), this);
    cmdConsultar->setObjectName(QStringLiteral("cmdConsultar"));
    fgrRemisiones = new FlexGridReport(this);
    fgrRemisiones->setObjectName(QStringLiteral("fgrRemisiones"));
    fgrRemisiones->setFiltro(false);
    cmdNuevo = new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Nuevo"), this);
    cmdNuevo->setObjectName(QStringLiteral("cmdNuevo"));
    cmSalir = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    cmSalir->setObjectName(QStringLiteral("cmSalir"));

    QHBoxLayout* arriba = barraFechas(this, &dtpFechaInicial, &dtpFechaFinal, cmdConsultar);
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(cmdNuevo);
    pie->addWidget(cmSalir);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(arriba);
    capa->addWidget(fgrRemisiones, 1);
    capa->addLayout(pie);
    resize(Twips::tamano(9780, 8655).boundedTo(QSize(1000, 740)));

    connect(cmdConsultar, &BtnGeneral::Click, this, &frmRemisiones::CargarLista);
    connect(cmdNuevo, &BtnGeneral::Click, this, &frmRemisiones::cmdNuevo_Click);
    connect(cmSalir, &BtnGeneral::Click, this, &QWidget::close);
    connect(fgrRemisiones, &FlexGridReport::SelectRow, this, &frmRemisiones::filaElegida);
    // This must come last: the query reads both pickers, which barraFechas creates, and writes to
    // the grid.
    CargarLista();
}

// Changes the dates without querying; a caller that wants matching rows must call CargarLista
// afterwards.
void frmRemisiones::setPeriodo(const QDate& desde, const QDate& hasta)
{
    dtpFechaInicial->setDate(desde);
    dtpFechaFinal->setDate(hasta);
}

void frmRemisiones::CargarLista()
{
    cargarDocumentosMercancia(*fgrRemisiones, dtpFechaInicial->date(), dtpFechaFinal->date(),
                              QStringLiteral("frmRemisiones"));
}

void frmRemisiones::cmdNuevo_Click()
{
    // exec() blocks until the dialog closes, so a local object is enough.
    DialogRemision dialogo(this);
    dialogo.exec();
}

void frmRemisiones::filaElegida()
{
    const int fila = fgrRemisiones->row();
    // Row 0 is the heading and a lower value means no selection.
    if (fila < 1)
        return;
    DialogRemision dialogo(this);
    // Cells are looked up by column name, so the query must keep CONCEPTO, Documento and
    // idTercero. A "Recibo" row passes its number and party to the dialog; other rows set only the
    // remission flag. The fields are filled before exec() because the dialog expects them before
    // it is shown.
    if (fgrRemisiones->TextMatrix(fila, QStringLiteral("CONCEPTO")) == QLatin1String("Recibo")) {
        dialogo.esRemision = false;
        dialogo.numeroRemision = fgrRemisiones->TextMatrix(fila, QStringLiteral("Documento"));
        dialogo.DocumentoTercero = fgrRemisiones->TextMatrix(fila, QStringLiteral("idTercero"));
    } else {
        dialogo.esRemision = true;
    }
    dialogo.exec();
}
