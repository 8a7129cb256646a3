/*
 * Shows sales in three grids: payments by medium, card payments by invoice, and products sold. The
 * constructor builds the layout, connects the signals and then loads the grids once; nothing here
 * reloads them later. Single payments start folded, that is, with a row height of 0, and a click
 * on the medium grid works out which heights change and applies them. The fold state lives only in
 * those heights, so each click reads it back from the grid. Printing is handed to the print
 * module, which is given none of the grids.
 */
#include "screens/cash_counts/DialogVentas.h"

#include "cash_counts/VentasMedioPago.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/db/DatabaseError.h"
#include "printing/imprimir.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/modTabla.h"
#include "ui/touch/BtnGeneral.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace
{

QLabel* titulo(const char* nombre, const QString& texto, QWidget* padre)
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    QFont f(QStringLiteral("Arial"), 12);
    f.setBold(true);
    l->setFont(f);
    return l;
}

FlexGrid* rejilla(const char* nombre, QWidget* padre)
{
    auto* g = new FlexGrid(padre);
    g->setObjectName(QString::fromLatin1(nombre));
    return g;
}

// Resets a grid to a single heading row, which is an ordinary row because no row is fixed.
// `anchos` needs at least as many entries as `textos`, since both are read with the same index.
// Extra widths add one column: 4 titles with 5 widths give 5 columns, and the last one receives
// neither title nor width here.
void encabezados(FlexGrid& g, const QStringList& textos, const QList<int>& anchos)
{
    g.Clear();
    g.setRows(1);
    g.setFixedRows(0);
    g.setCols(static_cast<int>(textos.size()) + (anchos.size() > textos.size() ? 1 : 0));
    for (int c = 0; c < textos.size(); ++c) {
        g.setTextMatrix(0, c, textos[c]);
        g.setColWidth(c, anchos[c]);
    }
}

} // namespace

DialogVentas::DialogVentas(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogVentas"));
    setWindowTitle(QStringLiteral("Estado Ventas"));
    setAutoFillBackground(true);
    // The palette is copied and only its Window colour replaced, so the other colours stay as they
    // were.
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, Qt::white);
    setPalette(fondo);

    FlexMediosdePago = rejilla("FlexMediosdePago", this);
    MSFlexGrid1 = rejilla("MSFlexGrid1", this);
    msgProductos = rejilla("msgProductos", this);
    ButtonImprimir = new BtnGeneral(BtnGeneral::Imprimir, QString(), this);
    ButtonImprimir->setObjectName(QStringLiteral("ButtonImprimir"));
    ButtonSalir = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    ButtonSalir->setObjectName(QStringLiteral("ButtonSalir"));

    // The card grid sits below the medium grid, in the same column.
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(titulo("Label1_1", QStringLiteral("Distribucion por Medios de Pago"), this));
    izquierda->addWidget(FlexMediosdePago, 3);
    izquierda->addWidget(MSFlexGrid1, 2);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(titulo("Label1_0", QStringLiteral("Listado de Ventas "), this));
    derecha->addWidget(msgProductos, 1);
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(ButtonImprimir);
    pie->addWidget(ButtonSalir);
    derecha->addLayout(pie);
    auto* capa = new QHBoxLayout(this);
    capa->addLayout(izquierda, 6);
    capa->addLayout(derecha, 4);
    // The bound keeps the requested size within 1000 by 720 pixels, whatever the conversion from
    // twips gives.
    resize(Twips::tamano(11355, 7875).boundedTo(QSize(1000, 720)));

    connect(FlexMediosdePago, &FlexGrid::Click, this, &DialogVentas::FlexMediosdePago_Click);
    connect(ButtonImprimir, &BtnGeneral::Click, this, &DialogVentas::Imprimir);
    connect(ButtonSalir, &BtnGeneral::Click, this, &QDialog::reject);

    // The grids load in sequence, so a database error skips the remaining steps but keeps the rows
    // already added. It is caught here, so the constructor still completes and the dialog can be
    // shown after the warning.
    try {
        encabezados(*MSFlexGrid1,
                    {QStringLiteral("Factura"), QStringLiteral("Valor"), QStringLiteral("hora"),
                     QStringLiteral("Cajero")},
                    {800, 1000, 800, 1500, FlexGrid::kAnchoColumnaDefecto});
        // The fields are joined with tabs in the order of the headings, one per column; the fifth
        // column gets no text.
        for (const VentasMedioPago::FilaTarjeta& f : VentasMedioPago::tarjetasPorFactura())
            MSFlexGrid1->AddItem(
                QStringList{f.factura, NumeroTexto::escribir(f.valor, 0), f.hora, f.cajero}.join('\t'));
        CargarMediosPago();
        const QList<QStringList> productos = VentasMedioPago::ventasProductos();
        // Without products the grid gets neither headings nor the common look.
        if (!productos.isEmpty()) {
            encabezados(*msgProductos,
                        {QStringLiteral("Cant"), QStringLiteral("Producto"), QStringLiteral("Valor")},
                        {450, 2500, 1500});
            for (const QStringList& p : productos)
                msgProductos->AddItem(p.join('\t'));
            modTabla::FormatoGrid(*msgProductos, 8);
        }
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
    }
}

void DialogVentas::CargarMediosPago()
{
    encabezados(*FlexMediosdePago,
                {QStringLiteral("Factura"), QStringLiteral("Valor"), QStringLiteral("hora"),
                 QStringLiteral("Medio"), QStringLiteral("Cajero")},
                {800, 1000, 800, 1500, 2500});
    // The heading takes row 0, so entry 0 of `filas` lands in grid row 1 and, in general, grid row
    // r shows `filas[r - 1]`. The last loop relies on this, so no row may be added or left out in
    // between.
    const QList<VentasMedioPago::FilaMedio> filas = VentasMedioPago::mediosDePago();
    for (const VentasMedioPago::FilaMedio& f : filas) {
        FlexMediosdePago->AddItem(f.celdas.join('\t'));
        if (f.total)
            continue;
        // Only payments reach this line: a `fill` of 1 gives the lilac tone and any other value
        // the light blue one.
        modTabla::ColorearFila(*FlexMediosdePago, f.fill == 1 ? QColor(192, 192, 255) : QColor(128, 255, 255),
                               -1);
        // The row just added is the last one, so its index is Rows() - 1. Total rows skip this and
        // stay visible.
        FlexMediosdePago->setRowHeight(FlexMediosdePago->Rows() - 1, 0);
    }
    modTabla::FormatoGrid(*FlexMediosdePago, 8);
    // The common look sets a least row height; folded payments stay folded.
    for (int r = 1; r < FlexMediosdePago->Rows(); ++r)
        if (!filas[r - 1].total)
            FlexMediosdePago->setRowHeight(r, 0);
}

void DialogVentas::FlexMediosdePago_Click()
{
    // The texts and heights are gathered from row 0 on, heading included, so that list positions
    // equal grid rows and Row() can be passed on unchanged.
    FlexMediosdePago->setCol(0);
    QStringList primeras;
    QList<int> altos;
    for (int r = 0; r < FlexMediosdePago->Rows(); ++r) {
        primeras << FlexMediosdePago->TextMatrix(r, 0);
        altos << FlexMediosdePago->RowHeight(r);
    }
    // plegar changes `altos` in place, so this copy keeps the heights from before the click. The
    // comparison below needs both lists to have the same length, and only rows whose height
    // differs are written back to the grid.
    const QList<int> antes = altos;
    VentasMedioPago::plegar(primeras, altos, FlexMediosdePago->Row());
    for (int r = 0; r < altos.size(); ++r)
        if (altos[r] != antes[r])
            FlexMediosdePago->setRowHeight(r, altos[r]);
}

void DialogVentas::Imprimir()
{
    imprimir().VentaDiaria(QString());
}
