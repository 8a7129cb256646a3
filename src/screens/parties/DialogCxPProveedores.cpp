/*
 * Leads from the list of suppliers to the invoices of one, then to the lines of one invoice, and
 * pays the invoice chosen. A click hands the id in its row to m_modelo, and the Recordset that
 * comes back fills the next grid. Paying takes two steps: empezarPago puts the choice of medium
 * and a confirm button in place of the lower buttons, and confirmarPago passes the choice to the
 * model and reloads the suppliers. The name lookup works on the rows already in the supplier grid,
 * without a query.
 */
#include "screens/parties/DialogCxPProveedores.h"

#include "foundation/db/DatabaseError.h"
#include "parties/panel/ReglasTercero.h"
#include "screens/parties/ControlesTercero.h"
#include "ui/drawing/Fuentes.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/grid/modTabla.h"
#include "ui/touch/BtnGeneral.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace ControlesTercero;

namespace
{

const QColor kNaranja(0xFF, 0x80, 0x00);
const QColor kVerdeClaro(0x80, 0xFF, 0x80);

// A titled frame whose one child fills it.
QGroupBox* marco(QWidget* padre, const QString& titulo, QWidget* contenido, int x, int y, int ancho, int alto)
{
    auto* m = new QGroupBox(titulo, padre);
    m->setFont(Fuentes::crear(QStringLiteral("Arial"), 10, true));
    auto* capa = new QVBoxLayout(m);
    capa->setContentsMargins(6, 6, 6, 6);
    // The grids are created without a parent, and this is where the frame becomes their owner.
    contenido->setParent(m);
    capa->addWidget(contenido);
    colocar(m, x, y, ancho, alto);
    return m;
}

BtnGeneral* boton(QWidget* padre, BtnGeneral::Tipo tipo, const QString& caption, const char* nombre)
{
    auto* b = new BtnGeneral(tipo, caption, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    return b;
}

} // namespace

DialogCxPProveedores::DialogCxPProveedores(QWidget* parent) : QWidget(parent)
{
    prepararVentana(*this, QStringLiteral("DialogCxPProveedores"),
                    QStringLiteral("CUENTAS PENDIENTES A PROVEEDORES"));

    msgCuentasProveedores = new FlexGrid;
    msgCuentasProveedores->setObjectName(QStringLiteral("msgCuentasProveedores"));
    marco(this, QStringLiteral("Lista de Proveedores"), msgCuentasProveedores, 120, 120, 4200, 8280);

    LabelNota = etiqueta(this, QString(), 4440, 120, 6000);
    LabelNota->setObjectName(QStringLiteral("LabelNota"));
    TablaFacturas = new FlexGridReport;
    TablaFacturas->setObjectName(QStringLiteral("TablaFacturas"));
    TablaFacturas->setFiltro(false);
    marco(this, QStringLiteral("Relacion de Facturas"), TablaFacturas, 4440, 480, 10440, 3600);
    TablaDetalleFactura = new FlexGridReport;
    TablaDetalleFactura->setObjectName(QStringLiteral("TablaDetalleFactura"));
    TablaDetalleFactura->setFiltro(false);
    marco(this, QStringLiteral("Detalle de Factura"), TablaDetalleFactura, 4440, 4200, 10440, 4200);

    // The name lookup drops its list over the supplier grid.
    lstNombres = new QListWidget(this);
    lstNombres->setObjectName(QStringLiteral("lstNombres"));
    colocar(lstNombres, 240, 600, 3960, 3000);
    lstNombres->hide();

    cmdRefrescar = boton(this, BtnGeneral::Refrescar, QStringLiteral("Refrescar"), "cmdRefrescar");
    cmdImprimir = boton(this, BtnGeneral::Imprimir, QStringLiteral("Imprimir"), "cmdImprimir");
    cmdPagar = boton(this, BtnGeneral::Consulta, QStringLiteral("Pagar"), "cmdPagar");
    cmdCerrar = boton(this, BtnGeneral::Cerrar, QStringLiteral("Cerrar"), "cmdCerrar");
    colocar(cmdRefrescar, 120, 8580, 1575, 855);
    colocar(cmdImprimir, 1815, 8580, 1575, 855);
    colocar(cmdPagar, 3510, 8580, 1575, 855);
    colocar(cmdCerrar, 13305, 8580, 1575, 855);

    // The payment controls take the same strip as the three buttons on the left: this frame covers
    // 120 to 4120 and the confirm button 4240 to 8440, both at height 8580. The two sets must
    // therefore not be visible together. cmdCerrar, at 13305, is clear of both.
    frmMedio = new QFrame(this);
    frmMedio->setObjectName(QStringLiteral("frmMedio"));
    colocar(frmMedio, 120, 8580, 4000, 855);
    MatOp1[0] = new QRadioButton(QStringLiteral("Efectivo"), frmMedio);
    MatOp1[1] = new QRadioButton(QStringLiteral("Tarjeta"), frmMedio);
    for (int i = 0; i < 2; ++i) {
        MatOp1[i]->setObjectName(QStringLiteral("MatOp1_%1").arg(i));
        MatOp1[i]->setFont(Fuentes::crear(QStringLiteral("Arial"), 12, true));
        // A step of 1900 for buttons 1800 wide puts them at 120 and 2020, with 100 twips between
        // them.
        colocar(MatOp1[i], 120 + i * 1900, 120, 1800, 615);
    }
    // Checked before the signals are connected, so the handler does not run during construction.
    // The confirm button's first text has to match this choice.
    MatOp1[0]->setChecked(true);
    frmMedio->hide();
    cmdCerrarCuenta = new QPushButton(QStringLiteral("Confirmar este pago en Efectivo"), this);
    cmdCerrarCuenta->setObjectName(QStringLiteral("cmdCerrarCuenta"));
    cmdCerrarCuenta->setFont(Fuentes::crear(QStringLiteral("Arial"), 11, true));
    colocar(cmdCerrarCuenta, 4240, 8580, 4200, 855);
    cmdCerrarCuenta->hide();

    connect(msgCuentasProveedores, &FlexGrid::Click, this, &DialogCxPProveedores::clicProveedor);
    connect(TablaFacturas, &FlexGridReport::SelectRow, this, &DialogCxPProveedores::elegirFactura);
    connect(cmdRefrescar, &BtnGeneral::Click, this, &DialogCxPProveedores::refrescar);
    connect(cmdPagar, &BtnGeneral::Click, this, &DialogCxPProveedores::empezarPago);
    connect(cmdImprimir, &BtnGeneral::Click, this, [this] { m_modelo.imprimir(); });
    connect(cmdCerrar, &BtnGeneral::Click, this, &QWidget::close);
    connect(cmdCerrarCuenta, &QPushButton::clicked, this, &DialogCxPProveedores::confirmarPago);
    // The two options exclude each other, so one change fires toggled on both. The handler ignores
    // its argument and reads the Tarjeta button, so the last run leaves the text that matches the
    // choice.
    for (int i = 0; i < 2; ++i)
        connect(MatOp1[i], &QRadioButton::toggled, this, [this](bool) {
            cmdCerrarCuenta->setText(MatOp1[1]->isChecked()
                                         ? QStringLiteral("Confirmar este pago en Tarjeta")
                                         : QStringLiteral("Confirmar este pago en Efectivo"));
            cmdCerrarCuenta->setFocus();
        });

    // prepararVentana sets no size, so it is fixed here. The lowest controls end at 9435 twips,
    // inside the 9600 of the window.
    setFixedSize(Twips::tamano(15000, 9600));
    CargarProveedores();
}

void DialogCxPProveedores::CargarProveedores()
{
    // Both lower grids are emptied first, because without a chosen supplier their rows would
    // belong to nobody on view.
    TablaFacturas->setRows(0);
    TablaDetalleFactura->setRows(0);
    llenarProveedores();
}

void DialogCxPProveedores::llenarProveedores()
{
    // Cut back to one row before the query, so that a database error leaves an empty list and not
    // the old suppliers.
    msgCuentasProveedores->Clear();
    msgCuentasProveedores->setRows(1);
    try {
        Recordset rs = m_modelo.proveedores();
        modTabla::CargarGrid(rs, *msgCuentasProveedores);
    } catch (const DatabaseError& e) {
        ReglasTercero::errorBase(e, QStringLiteral("CargarProveedores"), objectName());
    }
    modTabla::FormatoGrid(*msgCuentasProveedores, 8);
    const int anchos[] = {0, 2000, 1200};
    // The test on Cols covers a grid with fewer than three columns, as a failed load may leave it.
    for (int c = 0; c < 3 && c < msgCuentasProveedores->Cols(); ++c)
        msgCuentasProveedores->setColWidth(c, anchos[c]);
}

void DialogCxPProveedores::clicProveedor()
{
    msgCuentasProveedores->setCol(0);
    const int fila = msgCuentasProveedores->Row();
    if (fila < 1)
        return;
    // Text that is not a number becomes 0, so a blank row is ignored just like the title row.
    const int id = msgCuentasProveedores->TextMatrix(fila, 0).toInt();
    if (id <= 0)
        return;
    // These lines belong to an invoice of the supplier chosen before, so they go even if the query
    // below fails.
    TablaDetalleFactura->setRows(0);
    try {
        Recordset facturas = m_modelo.elegirProveedor(id);
        TablaFacturas->CargarTabla(facturas);
    } catch (const DatabaseError& e) {
        ReglasTercero::errorBase(e, QStringLiteral("msgCuentasProveedores_Click"), objectName());
    }
    // Read after elegirProveedor, so that the note is the one for this supplier. It is also
    // refreshed after a database error.
    LabelNota->setText(m_modelo.nota());
}

void DialogCxPProveedores::elegirFactura()
{
    const int fila = TablaFacturas->row();
    // An empty first title means that no invoices have been loaded, so there is no IDFACTURA
    // column to read.
    if (TablaFacturas->TextMatrix(0, 0).isEmpty() || fila < 1)
        return;
    const QString factura = TablaFacturas->TextMatrix(fila, QStringLiteral("IDFACTURA"));
    if (factura.isEmpty())
        return;
    try {
        Recordset lineas = m_modelo.elegirFactura(factura);
        // Cleared only once the model has answered, so an exception keeps the lines already on
        // view. A Recordset that is not open leaves the grid empty.
        TablaDetalleFactura->setRows(0);
        if (lineas.isOpen())
            TablaDetalleFactura->CargarTabla(lineas);
    } catch (const DatabaseError& e) {
        ReglasTercero::errorBase(e, QStringLiteral("TablaFacturas_SelectRow"), objectName());
    }
}

void DialogCxPProveedores::refrescar()
{
    // Only the suppliers are read again and the lines emptied; the invoice grid keeps its rows,
    // unlike in CargarProveedores.
    llenarProveedores();
    TablaDetalleFactura->setRows(0);
}

void DialogCxPProveedores::empezarPago()
{
    // Nothing to pay until an invoice of the chosen supplier is on view.
    if (!m_modelo.hayFactura())
        return;
    cmdRefrescar->hide();
    cmdImprimir->hide();
    cmdPagar->hide();
    frmMedio->show();
    cmdCerrarCuenta->show();
    cmdCerrarCuenta->setFocus();
}

// pagar receives true for Tarjeta and false for Efectivo.
void DialogCxPProveedores::confirmarPago()
{
    // A cash payment the till cannot cover keeps the invoice and the choice of medium on view.
    if (!m_modelo.pagar(MatOp1[1]->isChecked()) && m_modelo.hayFactura())
        return;
    // Reached after a payment, and also when pagar returns false with no invoice chosen any more.
    // Either way the choice of medium closes and the lists start again.
    frmMedio->hide();
    cmdCerrarCuenta->hide();
    CargarProveedores();
}

// Fills the list but does not show it, which is left to mostrarNombres. Empty text hides it.
void DialogCxPProveedores::buscarNombre(const QString& texto)
{
    lstNombres->clear();
    if (texto.isEmpty()) {
        lstNombres->hide();
        return;
    }
    QStringList nombres;
    // Starts at 1 to skip the title row; the names are in column 1.
    for (int f = 1; f < msgCuentasProveedores->Rows(); ++f)
        nombres << msgCuentasProveedores->TextMatrix(f, 1);
    lstNombres->addItems(CxPProveedoresModelo::buscarNombres(nombres, texto));
}

void DialogCxPProveedores::mostrarNombres()
{
    lstNombres->show();
    // The list lies over the supplier frame, so it is raised above its siblings to be seen.
    lstNombres->raise();
}

void DialogCxPProveedores::repintarProveedores()
{
    // Turns orange cells light green in the first two columns and leaves any other colour alone.
    for (int f = 0; f < msgCuentasProveedores->Rows(); ++f)
        for (int c = 0; c < 2 && c < msgCuentasProveedores->Cols(); ++c)
            if (msgCuentasProveedores->fondoCelda(f, c) == kNaranja)
                msgCuentasProveedores->setFondoCelda(f, c, kVerdeClaro);
}
