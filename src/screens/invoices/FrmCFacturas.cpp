/*
 * Lays out a dialog that shows one invoice at a time and leaves the data and the decisions to
 * m_modelo. The step buttons, the search box and the action buttons call the model, and where the
 * invoice shown may differ afterwards MostrarFactura copies vista() into the labels, grids and
 * visibility flags. The widgets must exist before the first MostrarFactura, and the model must be
 * opened before its view is read, which fixes the order in the constructor.
 */
#include "screens/invoices/FrmCFacturas.h"

#include "settings/VariablesGlobales.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGrid.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EnterEnCajas.h"
#include "ui/touch/EtiquetaCampo.h"
#include "ui/touch/NumeroTactil.h"
#include "ui/touch/dlgInputBox.h"

#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

constexpr int kAltoBoton = 48;
// From this many product rows on, the grid scrolls. Twelve rows still fit, because 12 * 400 + 400
// gives the same 5200 twips that ajustarAltos uses as the fixed height.
constexpr int kFilasSinBarras = 13;
constexpr int kAltoFila = 400; // twips

// The warning is born hidden; MostrarFactura decides when it is seen.
QLabel* avisoRojo(const char* nombre, const QString& texto, QWidget* padre, double puntos)
{
    QLabel* l = etiquetaNombrada(nombre, texto, padre, true);
    QFont f = l->font();
    f.setPointSizeF(puntos);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    l->setPalette(p);
    l->hide();
    return l;
}

// The grid starts without rows and without fixed rows or columns, so each row added later is data.
// llenar sets the column count and the widths.
FlexGrid* grid(const char* nombre, QWidget* padre)
{
    auto* g = new FlexGrid(padre);
    g->setObjectName(QString::fromLatin1(nombre));
    g->setRows(0);
    g->setFixedRows(0);
    g->setFixedCols(0);
    return g;
}

QPushButton* boton(const char* nombre, const QString& texto, QWidget* padre)
{
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    QFont f = b->font();
    f.setBold(true);
    f.setPointSizeF(12);
    b->setFont(f);
    b->setMinimumSize(56, kAltoBoton);
    return b;
}

BtnGeneral* botonImpresion(const char* nombre, const QString& texto, QWidget* padre)
{
    auto* b = new BtnGeneral(BtnGeneral::Imprimir, texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    return b;
}

// Replaces the grid's rows; column widths in twips.
void llenar(FlexGrid* g, const QList<ConsultaFacturas::Fila>& filas, const QList<int>& anchos)
{
    // Redrawing stays off while columns and rows are replaced and comes back on in the last line.
    // There is no early return in between, which would leave the grid frozen.
    g->setRedraw(false);
    g->setRows(0);
    g->setCols(static_cast<int>(anchos.size()));
    // Sum of the widths in twips, which becomes the maximum width in pixels. At 15 twips to the
    // pixel, columns of 1000 and 2000 give 200 pixels, plus 24 for the scroll bar.
    int total = 0;
    for (int c = 0; c < anchos.size(); ++c) {
        g->setColWidth(c, anchos[c]);
        total += anchos[c];
    }
    // As wide as its columns and a scroll bar, so that no grey strip trails the rows.
    g->setMaximumWidth(Twips::aPixeles(total) + 24);
    // A row goes in as one tab-joined string, its cells in the same order as the widths.
    for (const auto& f : filas)
        g->AddItem(f.join(QLatin1Char('\t')));
    g->setRedraw(true);
}

} // namespace

FrmCFacturas::FrmCFacturas(QWidget* parent) : QDialog(parent)
{
    EnterEnCajas::proteger(this);
    setObjectName(QStringLiteral("FrmCFacturas"));
    setWindowTitle(QStringLiteral("Consulta Facturas"));
    // Lets the model ask for a text without knowing about the dialog box. It is set before Abrir,
    // so it is in place for whatever the model does from then on.
    m_modelo.pedirTexto = [](const QString& mensaje, const QString& titulo) {
        return dlgInputBox::InputBox(mensaje, titulo, QString());
    };
    // Creates the widgets that MostrarFactura writes to; until then their pointers are null.
    construir();
    m_modelo.Abrir();
    // Set once here; MostrarFactura does not refresh this label.
    Label8->setText(m_modelo.desdeHasta());
    MostrarFactura();
}

// The name is a global read when the widgets are built, so it is read again on showing in case it
// has changed since.
void FrmCFacturas::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Label1->setText(NombreEstablecimiento);
}

// Coming back from another window activates this one without a show event, so the name is
// refreshed here too. The event still goes on to QDialog.
bool FrmCFacturas::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        Label1->setText(NombreEstablecimiento);
    return QDialog::event(e);
}

void FrmCFacturas::construir()
{
    Label1 = etiquetaNombrada("Label1", NombreEstablecimiento, this, true);
    Label1->setAlignment(Qt::AlignCenter);
    QFont titulo = Label1->font();
    titulo.setItalic(true);
    titulo.setPointSizeF(14);
    Label1->setFont(titulo);
    lblFecha = etiquetaNombrada("lblFecha", QString(), this);
    lblFactura = etiquetaNombrada("lblFactura", QString(), this, true);
    lblNMesa = etiquetaNombrada("lblNMesa", QString(), this, true);
    LbLTipoMesa = etiquetaNombrada("LbLTipoMesa", QString(), this);
    lblNoHayRegistro = avisoRojo("lblNoHayRegistro", QString(), this, 14);
    lblBalanceInconsistente =
        avisoRojo("lblBalanceInconsistente", QStringLiteral("Balance Inconsistente"), this, 20);
    msgProductosCuenta = grid("msgProductosCuenta", this);
    msgProductosCuenta->setRowHeightMin(kAltoFila);
    msgImpuestos = grid("msgImpuestos", this);
    // The taxes grid needs no scroll bars because ajustarAltos gives it the height of all its
    // rows.
    msgImpuestos->setScrollBars(0);
    Command1 = boton("Command1", QStringLiteral("<<"), this);
    Command2 = boton("Command2", QStringLiteral("<"), this);
    Command3 = boton("Command3", QStringLiteral(">"), this);
    Command4 = boton("Command4", QStringLiteral(">>"), this);
    Text3 = new QLineEdit(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    NumeroTactil::declararClase(Text3, NumeroTexto::ClaseNumero::Clave);
    Text3->setMinimumHeight(kAltoBoton);
    Text3->setMaximumWidth(160);
    QFont grande = Text3->font();
    grande.setPointSizeF(14);
    Text3->setFont(grande);
    Label8 = etiquetaNombrada("Label8", QString(), this);

    auto* cabecera = new QGridLayout;
    cabecera->addWidget(lblFecha, 0, 0);
    auto* factura = new QHBoxLayout;
    factura->addWidget(etiquetaNombrada("Label2", QStringLiteral("Factura"), this, true));
    factura->addWidget(lblFactura);
    factura->addStretch();
    cabecera->addLayout(factura, 0, 1);
    cabecera->addWidget(lblNMesa, 1, 0);
    cabecera->addWidget(LbLTipoMesa, 1, 1);
    auto* avisos = new QHBoxLayout;
    avisos->addWidget(lblNoHayRegistro);
    avisos->addStretch();
    avisos->addWidget(lblBalanceInconsistente);
    auto* pasos = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command3, Command4})
        pasos->addWidget(b);
    pasos->addSpacing(12);
    pasos->addWidget(etiquetaNombrada("Label10", QStringLiteral("Buscar"), this, true));
    pasos->addWidget(Text3);

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(Label1);
    izquierda->addLayout(cabecera);
    izquierda->addLayout(avisos);
    izquierda->addWidget(msgProductosCuenta);
    izquierda->addSpacing(Twips::aPixeles(100));
    izquierda->addWidget(msgImpuestos);
    izquierda->addStretch();
    izquierda->addLayout(pasos);
    izquierda->addWidget(Label8);

    auto* capa = new QHBoxLayout(this);
    capa->addLayout(izquierda, 1);
    // construirAcciones also creates the print, client, expense and reversal buttons, so it has to
    // run before the connections below use them. The panel has a fixed width, and the left side
    // takes the remaining space.
    capa->addWidget(construirAcciones());

    // The four step buttons differ just in the model method they hand to paso.
    connect(Command1, &QPushButton::clicked, this, [this] { paso(&ConsultaFacturas::primeraSeguida); });
    connect(Command2, &QPushButton::clicked, this, [this] { paso(&ConsultaFacturas::anterior); });
    connect(Command3, &QPushButton::clicked, this, [this] { paso(&ConsultaFacturas::siguiente); });
    connect(Command4, &QPushButton::clicked, this, [this] { paso(&ConsultaFacturas::ultima); });
    // textChanged also fires for setText, and alBuscar relies on that to search again with the
    // corrected text.
    connect(Text3, &QLineEdit::textChanged, this, &FrmCFacturas::alBuscar);
    // Printing calls the model and leaves the screen as it is; the client, expense and reversal
    // buttons below redraw the invoice afterwards.
    connect(cmdImprimir, &BtnGeneral::Click, this, [this] { m_modelo.ImprimirFactura(); });
    connect(cmdImprimirRecibo, &BtnGeneral::Click, this, [this] { m_modelo.ImprimirRecibo(); });
    connect(bntGuardar, &BtnGeneral::Click, this, [this] {
        // A false result means no redraw, so the invoice on screen stays untouched.
        if (m_modelo.AsignarCliente())
            MostrarFactura();
    });
    connect(cmdGastoPersonal, &QPushButton::clicked, this, [this] {
        m_modelo.GastoPersonal();
        MostrarFactura();
    });
    connect(cmdReversarPago, &QPushButton::clicked, this, [this] {
        m_modelo.ReversarPago();
        MostrarFactura();
    });
    // At 15 twips to the pixel this is 960 by 700 pixels.
    resize(Twips::aPixeles(14400), Twips::aPixeles(10500));
}

// Builds the right-hand panel and returns it for the caller's layout. Its widgets are children of
// the panel or of the client box, so Qt deletes them along with the dialog.
QWidget* FrmCFacturas::construirAcciones()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panelAcciones"));
    panel->setFixedWidth(Twips::aPixeles(6300));
    msgDatosAdicionales = grid("msgDatosAdicionales", panel);
    cmdImprimir = botonImpresion("cmdImprimir", QStringLiteral("Factura"), panel);
    cmdImprimirRecibo = botonImpresion("cmdImprimirRecibo", QStringLiteral("Recibo"), panel);
    cmdReversarPago = boton("cmdReversarPago", QStringLiteral("Reversar Pago"), panel);
    // Hidden until MostrarFactura finds the matching flag set in the view; the same holds for the
    // personal expense button.
    cmdReversarPago->hide();
    cmdGastoPersonal = boton("cmdGastoPersonal", QStringLiteral("Gasto Personal"), panel);
    cmdGastoPersonal->hide();
    frmDatosCliente = new QGroupBox(QStringLiteral("Datos Cliente"), panel);
    frmDatosCliente->setObjectName(QStringLiteral("frmDatosCliente"));
    lblNombreCliente = etiquetaNombrada("lblNombreCliente", QString(), frmDatosCliente, true);
    lblNombreCliente->setWordWrap(true);
    lblIdentificacionCliente = etiquetaNombrada("lblIdentificacionCliente", QString(), frmDatosCliente);
    bntGuardar = new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Asignar Cliente"), frmDatosCliente);
    bntGuardar->setObjectName(QStringLiteral("bntGuardar"));
    auto* cliente = new QVBoxLayout(frmDatosCliente);
    cliente->addWidget(lblNombreCliente);
    cliente->addWidget(lblIdentificacionCliente);
    cliente->addWidget(bntGuardar);

    auto* impresion = new QHBoxLayout;
    impresion->addWidget(cmdImprimir);
    impresion->addWidget(cmdImprimirRecibo);
    auto* capa = new QVBoxLayout(panel);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(msgDatosAdicionales, 1);
    capa->addLayout(impresion);
    capa->addWidget(cmdReversarPago);
    capa->addWidget(cmdGastoPersonal);
    capa->addWidget(frmDatosCliente);
    ButtonCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), panel);
    ButtonCerrar->setObjectName(QStringLiteral("ButtonCerrar"));
    capa->addWidget(ButtonCerrar, 0, Qt::AlignRight);
    // Closing a QDialog ends its modal loop with the Rejected result, just as the title bar's
    // close box does.
    connect(ButtonCerrar, &BtnGeneral::Click, this, &QWidget::close);
    return panel;
}

void FrmCFacturas::alBuscar(const QString& texto)
{
    // buscar may rewrite its argument, so it works on a copy. "007" becomes "07" and then "7",
    // with one nested call for each change.
    QString corregido = texto;
    if (m_modelo.buscar(corregido) == ConsultaFacturas::Busqueda::Corregida) {
        // Setting the text calls here again, one leading zero less each time.
        Text3->setText(corregido);
        // The nested call made by setText has already shown the result, so the outer one leaves
        // without drawing again.
        return;
    }
    MostrarFactura();
}

// Takes a pointer to one of the model's movement methods, runs it on m_modelo and redraws, so that
// no step button can forget the redraw.
void FrmCFacturas::paso(void (ConsultaFacturas::*movimiento)())
{
    (m_modelo.*movimiento)();
    MostrarFactura();
}

void FrmCFacturas::MostrarFactura()
{
    // A reference into the model, not a copy: nothing in this method may move the model to another
    // invoice while v is in use.
    const ConsultaFacturas::Vista& v = m_modelo.vista();
    lblFecha->setText(v.fecha);
    lblFactura->setText(v.factura);
    lblNMesa->setText(v.mesa);
    LbLTipoMesa->setText(v.tipoMesa);
    lblNoHayRegistro->setText(v.aviso);
    // An empty notice hides the label, so the text itself decides the visibility.
    lblNoHayRegistro->setVisible(!v.aviso.isEmpty());
    lblBalanceInconsistente->setVisible(v.balanceInconsistente);
    llenar(msgProductosCuenta, v.productos, ConsultaFacturas::kAnchosProductos);
    llenar(msgImpuestos, v.impuestos, ConsultaFacturas::kAnchosImpuestos);
    llenar(msgDatosAdicionales, v.adicionales, ConsultaFacturas::kAnchosAdicionales);
    // Has to follow the three llenar calls, since the heights come from the row counts they leave.
    ajustarAltos();
    cmdReversarPago->setVisible(v.reversarPago);
    cmdGastoPersonal->setVisible(v.gastoPersonal);
    // Both print buttons follow the same flag.
    cmdImprimir->setVisible(v.imprimir);
    cmdImprimirRecibo->setVisible(v.imprimir);
    frmDatosCliente->setVisible(v.datosCliente);
    lblNombreCliente->setText(v.nombreCliente);
    lblIdentificacionCliente->setText(v.identificacionCliente);
}

// A short invoice shows every line without scroll bars; a long one scrolls within a fixed height.
// The taxes grid follows right below with room for all its rows.
void FrmCFacturas::ajustarAltos()
{
    const int filas = msgProductosCuenta->Rows();
    // The spare row in the height leaves room below the last line: 5 rows give 5 * 400 + 400 =
    // 2400 twips, or 160 pixels.
    if (filas < kFilasSinBarras) {
        msgProductosCuenta->setScrollBars(0);
        msgProductosCuenta->setFixedHeight(Twips::aPixeles(kAltoFila * filas + kAltoFila));
    } else {
        msgProductosCuenta->setScrollBars(2);
        msgProductosCuenta->setFixedHeight(Twips::aPixeles(5200));
    }
    // An empty grid has no row 0 to measure, so the standard height stands in for it.
    const int altoFila = msgImpuestos->Rows() > 0 ? msgImpuestos->RowHeight(0) : kAltoFila;
    // One spare row and 100 twips are added: 3 rows of 400 give 1700 twips, and an empty grid
    // still takes 500.
    msgImpuestos->setFixedHeight(Twips::aPixeles(altoFila * (msgImpuestos->Rows() + 1) + 100));
    msgImpuestos->show();
}
