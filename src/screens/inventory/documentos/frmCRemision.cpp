/*
 * Shows a list of sales remissions beside the lines of the one clicked, and lets the user reprint
 * or reverse the selected one. The list grid is the shared state: each action starts from its
 * current row and reads the number, table or party from that row's cells, so column positions must
 * match what CargarLista loads. Row 0 holds headings, and the handlers leave without acting when
 * no data row is selected. Database failures are caught in each method and reported through the
 * local error helper.
 */
#include "screens/inventory/documentos/frmCRemision.h"

#include "foundation/base/Errores.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/Recordset.h"
#include "inventory/DAO_MovInv.h"
#include "inventory/panel/documentos/RemisionesVenta.h"
#include "orders/DAO_Comandas.h"
#include "orders/ImpresionComandas.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/modTabla.h"
#include "ui/touch/BtnGeneral.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace
{

void error(const DatabaseError& e, const QString& procedimiento)
{
    Errores::mostrar(e.code(), e.text(), procedimiento, QStringLiteral("Formulario"),
                     QStringLiteral("frmCRemision"));
}

// Reads a grid cell as a whole number and returns false for blank or unreadable text. The cast
// drops decimals, so a parsed 12.7 becomes 12. Callers should use the number only when the result
// is true; blank text is refused even if the parser accepts it.
bool numeroDe(const QString& texto, qint64* numero)
{
    bool ok = false;
    const double n = NumeroTexto::leer(texto.trimmed(), &ok);
    if (ok)
        *numero = static_cast<qint64>(n);
    return ok && !texto.trimmed().isEmpty();
}

QLabel* titulo(const QString& texto, QWidget* padre)
{
    auto* l = new QLabel(texto, padre);
    l->setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
    return l;
}

} // namespace

// Builds the widgets first, because CargarLista and prepararDetalle write straight into both
// grids. Every widget is created with this window as parent, so Qt deletes them with it.
frmCRemision::frmCRemision(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCRemision"));
    setWindowTitle(QStringLiteral("Lista de Remisiones"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    msgListRemisiones = new FlexGrid(this);
    msgListRemisiones->setObjectName(QStringLiteral("msgListRemisiones"));
    lbl1 = titulo(QStringLiteral("Detalle de remision"), this);
    lbl1->setObjectName(QStringLiteral("lbl1"));
    msgRemision = new FlexGrid(this);
    msgRemision->setObjectName(QStringLiteral("msgRemision"));
    cmdReversar = new BtnGeneral(BtnGeneral::Refrescar, QStringLiteral("Reversar Remision"), this);
    cmdReversar->setObjectName(QStringLiteral("cmdReversar"));
    cmdImprimir = new BtnGeneral(BtnGeneral::Imprimir, QStringLiteral("Imprimir Remision"), this);
    cmdImprimir->setObjectName(QStringLiteral("cmdImprimir"));
    cmdSalir = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));

    auto* lista = new QVBoxLayout;
    lista->addWidget(titulo(QStringLiteral("Lista de remisiones registradas hoy"), this));
    lista->addWidget(msgListRemisiones, 1);
    auto* detalle = new QVBoxLayout;
    detalle->addWidget(lbl1);
    detalle->addWidget(msgRemision, 1);
    auto* grids = new QHBoxLayout;
    grids->addLayout(lista, 3);
    grids->addLayout(detalle, 2);
    auto* pie = new QHBoxLayout;
    pie->addWidget(cmdReversar);
    pie->addWidget(cmdImprimir);
    pie->addStretch();
    pie->addWidget(cmdSalir);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(grids, 1);
    capa->addLayout(pie);
    // boundedTo caps width and height separately: a converted size of 1039 by 563, for example,
    // would become 1000 by 563.
    resize(Twips::tamano(15585, 8445).boundedTo(QSize(1000, 720)));

    connect(msgListRemisiones, &FlexGrid::Click, this, &frmCRemision::msgListRemisiones_Click);
    connect(cmdImprimir, &BtnGeneral::Click, this, &frmCRemision::cmdImprimir_Click);
    connect(cmdReversar, &BtnGeneral::Click, this, &frmCRemision::cmdReversar_Click);
    connect(cmdSalir, &BtnGeneral::Click, this, &QWidget::close);

    CargarLista();
    prepararDetalle();
    // The permission is read once, here, so a change of rights shows only when the window is built
    // again.
    cmdReversar->setVisible(RemisionesVenta::puedeReversar());
}

// Reloads the list from the database and can be called again at any time after construction. A
// failed query empties the grid before the message appears, so rows from an earlier load can't be
// mistaken for current ones.
void frmCRemision::CargarLista()
{
    try {
        Recordset rs = DAO_MovInv().getListaRemisiones();
        modTabla::CargarGrid(rs, *msgListRemisiones);
    } catch (const DatabaseError& e) {
        modTabla::LimpiarGrid(*msgListRemisiones);
        error(e, QStringLiteral("CargarLista"));
    }
    // Runs after success and failure alike, so the grid keeps six columns in both cases. Columns 4
    // and 5 get zero width because they carry data for cmdImprimir_Click, the table and the
    // party's number, rather than text for the user. Changing the column order of the query would
    // break that method and the number read from column 0.
    msgListRemisiones->setCols(6);
    const int anchos[] = {1000, 2000, 3000, 3000, 0, 0};
    for (int c = 0; c < 6; ++c)
        msgListRemisiones->setColWidth(c, anchos[c]);
}

// Leaves the detail grid with only its heading row, the state msgListRemisiones_Click relies on
// when it keeps row 0 and appends lines beneath it.
void frmCRemision::prepararDetalle()
{
    msgRemision->Clear();
    msgRemision->setRows(1);
    msgRemision->setCols(3);
    const char* titulos[] = {"Estudio", "Cantidad", "Valor"};
    const int anchos[] = {2500, 1000, 1000};
    for (int c = 0; c < 3; ++c) {
        msgRemision->setTextMatrix(0, c, QString::fromLatin1(titulos[c]));
        msgRemision->setColWidth(c, anchos[c]);
    }
}

// Fills the detail grid for the clicked remission. A click on the headings, an empty list or a
// first cell without a number changes nothing.
void frmCRemision::msgListRemisiones_Click()
{
    const int fila = msgListRemisiones->Row();
    qint64 numero = 0;
    if (fila < 1 || msgListRemisiones->Rows() < 2 ||
        !numeroDe(msgListRemisiones->TextMatrix(fila, 0), &numero))
        return;
    lbl1->setText(QStringLiteral("Detalle de remision N° ") + QString::number(numero));
    QList<RemisionesVenta::Linea> lineas;
    try {
        lineas = RemisionesVenta::detalle(numero);
    } catch (const DatabaseError& e) {
        error(e, QStringLiteral("msgListRemisiones_Click"));
        return;
    }
    // Cutting back to one row drops the previous remission's lines but keeps the headings.
    msgRemision->setRows(1);
    for (const RemisionesVenta::Linea& l : lineas)
        msgRemision->AddItem(
            QStringList{l.nombre, NumeroTexto::escribirSimple(l.cantidad), NumeroTexto::escribir(l.valor, 0)}
                .join(QLatin1Char('\t')));
    // Tabs separate the cells, so this adds a blank spacer row across the three columns. The next
    // call puts "Total" in column 0, a space in column 1 and the sum in column 2, under the
    // values.
    msgRemision->AddItem(QStringLiteral("\t\t"));
    msgRemision->AddItem(QStringLiteral("Total\t \t") +
                         NumeroTexto::escribir(RemisionesVenta::total(lineas), 0));
    modTabla::FormatoGrid(*msgRemision, 8);
    // The widths are set after FormatoGrid so that these values are the ones that remain.
    const int anchos[] = {2500, 1000, 1000};
    for (int c = 0; c < 3; ++c)
        msgRemision->setColWidth(c, anchos[c]);
}

void frmCRemision::cmdImprimir_Click()
{
    const int fila = msgListRemisiones->Row();
    if (fila < 1 || fila >= msgListRemisiones->Rows())
        return;
    const QString mesa = msgListRemisiones->TextMatrix(fila, 4);
    qint64 tercero = 0;
    // Both hidden cells must be usable: a blank table or a party that isn't a number ends the
    // reprint without a message.
    if (mesa.isEmpty() || !numeroDe(msgListRemisiones->TextMatrix(fila, 5), &tercero))
        return;
    // destino() may return null, in which case nothing is printed.
    if (ImpresionComandas* impresion = ImpresionComandas::destino())
        impresion->FacturaRemision(mesa, 0.0, tercero, false, true, QString(), false, 0, 0);
}

// Asks for confirmation by number before reversing; any answer other than Si leaves the remission
// untouched.
void frmCRemision::cmdReversar_Click()
{
    const int fila = msgListRemisiones->Row();
    qint64 numero = 0;
    if (fila < 1 || fila >= msgListRemisiones->Rows() ||
        !numeroDe(msgListRemisiones->TextMatrix(fila, 0), &numero))
        return;
    if (ModuleMsg::MensajeSimple(QStringLiteral("¿Esta seguro que desea reversar la remision número ") +
                                     QString::number(numero) + QStringLiteral("?"),
                                 NombreEstablecimiento, IconoMensaje::Pregunta,
                                 BotonesMensaje::SiNo) != RespuestaMensaje::Si)
        return;
    try {
        DAO_Comandas().reversarRemision(numero);
    } catch (const DatabaseError& e) {
        error(e, QStringLiteral("cmdReversar_Click"));
        // Returning here keeps the success message and the reload for reversals that raised no
        // database error.
        return;
    }
    ModuleMsg::MensajeExito(QStringLiteral("Reversion completa"));
    CargarLista();
}
