/*
 * Lists credit sales between two dates, shows the invoice lines of the chosen one and has the
 * model collect it in cash or by card. The flow is Consultar, then seleccionar, then pagar, and
 * the visibility of the pay buttons carries the state between them: a detail with lines shows
 * them, a new query hides them. The chosen sale is not stored; actual() reads it from the grid's
 * current row each time it is needed. Controls are created without a final place, which
 * resizeEvent gives them.
 */
#include "screens/parties/frmCreditos.h"

#include "foundation/base/Errores.h"
#include "foundation/db/DatabaseError.h"
#include "screens/parties/ControlesTercero.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/SelectorFecha.h"

#include <QDateEdit>
#include <QLabel>

using namespace ControlesTercero;

// The history argument is taken by value and moved into the model, which keeps it for the life of
// the window.
frmCreditos::frmCreditos(QWidget* parent, CreditosVentasModelo::Historia historia)
    : QWidget(parent), m_modelo(std::move(historia))
{
    setObjectName(QStringLiteral("frmCreditos"));
    setWindowTitle(QStringLiteral("CONSULTA Y PAGO DE VENTAS A CREDITO"));
    EstiloTactil::iconoPrincipal(this);
    EstiloTactil::fondo(this, Qt::white);

    etiqueta(this, QStringLiteral("Fecha Inicial"), 240, 120, 2400);
    dtpFechaInicial = crearSelectorFecha(this, QStringLiteral("dtpFechaInicial"), FechaNegocio());
    colocar(dtpFechaInicial, 240, 420, 2400, kAltoCaja);
    etiqueta(this, QStringLiteral("Fecha Final"), 2880, 120, 2400);
    dtpFechaFinal = crearSelectorFecha(this, QStringLiteral("dtpFechaFinal"), FechaNegocio());
    colocar(dtpFechaFinal, 2880, 420, 2400, kAltoCaja);
    ButtonReporte = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Consultar"), this);
    ButtonReporte->setObjectName(QStringLiteral("ButtonReporte"));
    colocar(ButtonReporte, 5520, 120, 1575, 855);

    fgrCreditos = new FlexGridReport(this);
    fgrCreditos->setObjectName(QStringLiteral("fgrCreditos"));
    fgrCreditos->setFiltro(false);

    lblConcepto = etiqueta(this, QStringLiteral("Detalle Factura Credito"), 0, 0, 4000);
    lblConcepto->setObjectName(QStringLiteral("lblConcepto"));
    msgDetalleFactura = new FlexGrid(this);
    msgDetalleFactura->setObjectName(QStringLiteral("msgDetalleFactura"));
    msgDetalleFactura->setRows(0);
    msgDetalleFactura->setCols(3);

    cmdPagoEfectivo = new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Pagar en Efectivo"), this);
    cmdPagoEfectivo->setObjectName(QStringLiteral("cmdPagoEfectivo"));
    cmdPagoTarjeta = new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Pagar en Tarjeta"), this);
    cmdPagoTarjeta->setObjectName(QStringLiteral("cmdPagoTarjeta"));
    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    // The buttons start hidden, since no invoice has been chosen yet.
    botonesPago(false);

    connect(ButtonReporte, &BtnGeneral::Click, this, &frmCreditos::Consultar);
    connect(fgrCreditos, &FlexGridReport::SelectRow, this, &frmCreditos::seleccionar);
    // Both buttons share one path, and the flag tells the model which means of payment was used.
    connect(cmdPagoEfectivo, &BtnGeneral::Click, this, [this] { pagar(false); });
    connect(cmdPagoTarjeta, &BtnGeneral::Click, this, [this] { pagar(true); });
    connect(cmdCerrar, &BtnGeneral::Click, this, &QWidget::close);

    resize(Twips::tamano(15000, 10500));
}

// The list on the left, the invoice detail on the right, the buttons along the bottom.
void frmCreditos::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The sums below are in twips, the unit colocar takes, so the pixel size is converted first.
    const int ancho = static_cast<int>(Twips::dePixeles(width()));
    const int alto = static_cast<int>(Twips::dePixeles(height()));
    const int abajo = alto - 855 - 180;
    const int detalle = 4600;
    // At the starting width of 15000 the list gets 15000 - 4600 - 480 - 120 = 9800. It runs from
    // 240 to 10040, the detail from 10160 to 14760, and 240 remain at the right.
    const int lista = ancho - detalle - 480 - 120;
    // In a window too small for the list, the controls keep their last places instead of getting
    // zero or negative sizes.
    if (lista <= 0 || abajo <= 1200)
        return;
    colocar(fgrCreditos, 240, 1100, lista, abajo - 1100 - 120);
    colocar(lblConcepto, 240 + lista + 120, 1100, detalle, 300);
    colocar(msgDetalleFactura, 240 + lista + 120, 1460, detalle, abajo - 1460 - 120);
    colocar(cmdPagoEfectivo, 240, abajo, 2200, 855);
    colocar(cmdPagoTarjeta, 2560, abajo, 2200, 855);
    colocar(cmdCerrar, ancho - 240 - 1575, abajo, 1575, 855);
}

void frmCreditos::Consultar()
{
    // Clears the earlier result first, so a failed query does not leave old sales to choose from.
    fgrCreditos->setRows(0);
    try {
        Recordset rs = m_modelo.consultar(dtpFechaInicial->date(), dtpFechaFinal->date());
        fgrCreditos->CargarTabla(rs);
    } catch (const DatabaseError& e) {
        Errores::mostrar(e.code(), e.text(), QStringLiteral("ButtonReporte_Click"),
                         QStringLiteral("Formulario"), objectName());
    }
    // Zero width hides the ID but keeps it in the grid, where actual() reads it.
    fgrCreditos->setColWidth(QStringLiteral("ID"), 0);
    fgrCreditos->setColWidth(QStringLiteral("NOMBRE"), 3000);
    fgrCreditos->setColWidth(QStringLiteral("DEUDA"), 800);
    fgrCreditos->setColWidth(QStringLiteral("FACTURA N°"), 1000);
    fgrCreditos->setColWidth(QStringLiteral("CONCEPTO"), 2000);
    // The reloaded list has no chosen invoice, so paying has to wait for a new selection.
    botonesPago(false);
}

// Rebuilds the sale from the current row. Columns are found by heading, so these names must match
// those of the query. An ID that is not a number reads as 0, which seleccionar turns away. Callers
// check that the row is at least 1 before relying on the result.
CreditosVentasModelo::Credito frmCreditos::actual()
{
    const int f = fgrCreditos->row();
    CreditosVentasModelo::Credito c;
    c.id = fgrCreditos->TextMatrix(f, QStringLiteral("ID")).toInt();
    c.nombre = fgrCreditos->TextMatrix(f, QStringLiteral("NOMBRE"));
    c.factura = fgrCreditos->TextMatrix(f, QStringLiteral("FACTURA N°"));
    c.fecha = fgrCreditos->TextMatrix(f, QStringLiteral("FECHA"));
    c.concepto = fgrCreditos->TextMatrix(f, QStringLiteral("CONCEPTO"));
    return c;
}

void frmCreditos::seleccionar()
{
    // Row 0 holds the headings, so fewer than two rows means an empty list. These tests come first
    // because actual() reads the current row.
    if (fgrCreditos->rows() < 2 || fgrCreditos->row() < 1 || actual().id <= 0)
        return;
    const CreditosVentasModelo::Credito c = actual();
    lblConcepto->setText(c.concepto);
    msgDetalleFactura->setRows(0);
    msgDetalleFactura->setCols(3);
    // Declared outside the try so that it stays empty when the read fails; the buttons are then
    // hidden by the last line.
    QList<QStringList> filas;
    try {
        filas = m_modelo.detalle(c);
    } catch (const DatabaseError& e) {
        Errores::mostrar(e.code(), e.text(), QStringLiteral("fgrCreditos_SelectRow"),
                         QStringLiteral("Formulario"), objectName());
    }
    // Each invoice line goes in as one text with tabs between its fields, for the three columns
    // set above.
    for (const QStringList& fila : filas)
        msgDetalleFactura->AddItem(fila.join(QLatin1Char('\t')));
    if (!filas.isEmpty())
        msgDetalleFactura->setColWidth(0, 2500);
    botonesPago(!filas.isEmpty());
}

void frmCreditos::pagar(bool tarjeta)
{
    // isHidden tells whether the button itself was hidden, whereas isVisible would also be false
    // while the window is not on screen. One button is enough to test because botonesPago changes
    // both together.
    if (cmdPagoEfectivo->isHidden() || fgrCreditos->row() < 1)
        return;
    // Only a payment the model confirms reloads the list, which also hides the buttons, so a
    // second press does nothing. Otherwise the invoice stays on view with its buttons.
    if (m_modelo.pagar(actual(), tarjeta))
        Consultar();
}

void frmCreditos::botonesPago(bool visibles)
{
    cmdPagoEfectivo->setVisible(visibles);
    cmdPagoTarjeta->setVisible(visibles);
}
