/*
 * Takes the day's production in a grid edited in place and reads the entries still open into a
 * second tab. A click on a row opens the item search over its name cell; the item picked fills the
 * row and moves the editing on to the quantity, and Enter stores that quantity and adds a blank
 * row. The two floating editors find their place through the grid's current row, and the grid's
 * cells are the only store of the entry until grabar collects them and hands them to
 * ProduccionDia.
 */
#include "screens/inventory/DialogProduccion.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/Recordset.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/panel/ProduccionDia.h"
#include "settings/VariablesGlobales.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/grid/TextSearch.h"
#include "ui/grid/modTabla.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/TeclasVB.h"
#include "ui/touch/NumeroTactil.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace
{

// Columns of the entry grid. The cost travels in a column of width 0: insumoElegido writes it and
// grabar reads it back, so a new order here must be matched in the titles and widths of
// prepararRejilla.
enum Col { kCodigo = 0, kNombre = 1, kCantidad = 2, kMedida = 3, kCosto = 4 };

void avisar(const QString& texto, bool error)
{
    ModuleMsg::MensajeSimple(texto, NombreEstablecimiento, error ? IconoMensaje::Critico : IconoMensaje::Informacion,
                             BotonesMensaje::Aceptar);
}

} // namespace

// construir goes first because prepararRejilla sizes the widgets it creates.
DialogProduccion::DialogProduccion(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DialogProduccion"));
    setWindowTitle(QString::fromUtf8("Registro de producción"));
    construir();
    prepararRejilla();
    try {
        // Both loads share one try: if the item list fails, the open entries are not read either.
        // The dialog still opens after the message.
        Recordset items = DAO_Inventar().listaInsumosProceso();
        TextNombreInsumo->CargarRecordSet(items);
        CargarProduccionAbierta();
    } catch (const DatabaseError& e) {
        avisar(e.text(), true);
    }
}

void DialogProduccion::construir()
{
    SSTab = new QTabWidget(this);
    SSTab->setObjectName(QStringLiteral("SSTab"));

    // Both pages are created without a parent; addTab below hands them to the tab widget, which
    // then owns them.
    auto* registro = new QWidget;
    auto* titulo = new QLabel(QString::fromUtf8("Registro de producción"), registro);
    titulo->setObjectName(QStringLiteral("lblCaption0"));
    titulo->setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
    auto* ayuda = new QLabel(
        QStringLiteral("En  la lista registre todo lo producido durante el dia dando clic en la celda vacia"), registro);
    ayuda->setObjectName(QStringLiteral("lblCaption1"));
    ayuda->setWordWrap(true);
    MSFlexGrid = new FlexGrid(registro);
    MSFlexGrid->setObjectName(QStringLiteral("MSFlexGrid"));
    // The two editors are children of the grid, so they float over its cells. They start hidden
    // and are placed by EditarCeldaTexto when a cell needs them.
    TextNombreInsumo = new TextSearch(MSFlexGrid);
    TextNombreInsumo->setObjectName(QStringLiteral("TextNombreInsumo"));
    TextNombreInsumo->hide();
    TextCantidad = new QLineEdit(MSFlexGrid);
    TextCantidad->setObjectName(QStringLiteral("TextCantidad"));
    TextCantidad->hide();
    // Routes the box's keys through eventFilter, which takes Enter and screens what is typed.
    TextCantidad->installEventFilter(this);
    NumeroTactil::declararClase(TextCantidad, NumeroTexto::ClaseNumero::Cantidad);
    auto* r = new QVBoxLayout(registro);
    r->addWidget(titulo);
    r->addWidget(ayuda);
    r->addWidget(MSFlexGrid, 1);

    auto* consulta = new QWidget;
    fgrConsulta = new FlexGridReport(consulta);
    fgrConsulta->setObjectName(QStringLiteral("fgrConsulta"));
    fgrConsulta->setFiltro(false);
    auto* c = new QVBoxLayout(consulta);
    c->addWidget(fgrConsulta);

    SSTab->addTab(registro, QStringLiteral("Registro"));
    SSTab->addTab(consulta, QStringLiteral("Consulta"));

    ButtonGrabar = new BtnGeneral(BtnGeneral::Guardar, QString(), this);
    ButtonGrabar->setObjectName(QStringLiteral("ButtonGrabar"));
    ButtonSalir = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    ButtonSalir->setObjectName(QStringLiteral("ButtonSalir"));
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(ButtonGrabar);
    botones->addWidget(ButtonSalir);

    auto* capa = new QVBoxLayout(this);
    capa->addWidget(SSTab, 1);
    capa->addLayout(botones);
    resize(900, 620);

    connect(MSFlexGrid, &FlexGrid::Click, this, &DialogProduccion::editarFila);
    connect(TextNombreInsumo, &TextSearch::SelectOption, this, &DialogProduccion::insumoElegido);
    connect(ButtonGrabar, &BtnGeneral::Click, this, &DialogProduccion::grabar);
    connect(ButtonSalir, &BtnGeneral::Click, this, &QWidget::close);
}

void DialogProduccion::prepararRejilla()
{
    MSFlexGrid->setCols(5);
    // The title row and one blank row, ready for the first click.
    MSFlexGrid->setRows(2);
    const std::pair<const char*, int> columnas[] = {
        {"Codigo", 1500}, {"Nombre", 4500}, {"Cantidad", 1000}, {"Medida", 1500}, {"Costo", 0}};
    for (int i = 0; i < 5; ++i)
        MSFlexGrid->setTextMatrix(0, i, QString::fromLatin1(columnas[i].first));
    modTabla::FormatoGrid(*MSFlexGrid, 8);
    // Set after FormatoGrid so that these widths are the last ones written; the 0 hides the cost.
    for (int i = 0; i < 5; ++i)
        MSFlexGrid->setColWidth(i, columnas[i].second);
    // The search and the quantity box fit a row exactly.
    MSFlexGrid->setRowHeightMin(qMax(EstiloTactil::kFilaMinima, TextNombreInsumo->sizeHint().height()) * FlexGrid::kTwipsPorPixel);

    // The search filters by the name. Its column 3 is the cost that insumoElegido receives as
    // valores.at(3), kept in the list but given no width.
    TextNombreInsumo->setColumnaFiltro(1);
    TextNombreInsumo->setColWidth(3, 0);
}

void DialogProduccion::CargarProduccionAbierta()
{
    // Cutting the grid back to its title row first lets the method be called again without
    // doubling the entries. It catches no DatabaseError itself; the constructor's try covers its
    // own call.
    fgrConsulta->setRows(1);
    fgrConsulta->setCols(4);
    const char* titulos[] = {"Codigo", "Nombre", "Cantidad", "Medida"};
    const int anchos[] = {1500, 4500, 1000, 1500};
    for (int i = 0; i < 4; ++i)
        fgrConsulta->setTextMatrix(0, i, QString::fromLatin1(titulos[i]));
    // AddItem takes a row as one text with its cells parted by tabs, in the order of the titles
    // above.
    for (const ProduccionDia::Fila& f : ProduccionDia::abiertas())
        fgrConsulta->AddItem(QStringList{f.codigo, f.nombre, f.cantidad, f.medida}.join(QLatin1Char('\t')));
    fgrConsulta->FormatoTabla();
    for (int i = 0; i < 4; ++i)
        fgrConsulta->setColWidth(i, anchos[i]);
}

// Whichever column was clicked, the editing of a row starts at its name. A click that leaves the
// title row current does nothing.
void DialogProduccion::editarFila()
{
    if (MSFlexGrid->Row() < 1)
        return;
    // Put away first, so that the search and the quantity box are not open over the grid together.
    TextCantidad->hide();
    modTabla::EditarCeldaTexto(*MSFlexGrid, *TextNombreInsumo, MSFlexGrid->Row(), kNombre);
}

// Copies the picked item into the current row and opens the quantity box there. The values come in
// the order code, name, unit, cost; a shorter list is ignored, since at(3) needs four of them.
void DialogProduccion::insumoElegido(QStringList& valores)
{
    const int fila = MSFlexGrid->Row();
    if (fila < 1 || valores.size() < 4)
        return;
    MSFlexGrid->setTextMatrix(fila, kCodigo, valores.at(0));
    MSFlexGrid->setTextMatrix(fila, kNombre, valores.at(1));
    MSFlexGrid->setTextMatrix(fila, kMedida, valores.at(2));
    MSFlexGrid->setTextMatrix(fila, kCosto, valores.at(3));
    TextNombreInsumo->hide();
    modTabla::EditarCeldaTexto(*MSFlexGrid, *TextCantidad, fila, kCantidad);
}

// Ends the quantity editing, both for Enter and for grabar. Text that cannot be read as a number
// goes into the cell as it was typed, not as a zero.
void DialogProduccion::aceptarCantidad()
{
    const int fila = MSFlexGrid->Row();
    if (fila >= 1) {
        // The cell shows the quantity that will be entered, whichever separator was typed.
        bool ok = false;
        const double valor = NumeroTexto::leer(TextCantidad->text().trimmed(), &ok);
        MSFlexGrid->setTextMatrix(fila, kCantidad, ok ? NumeroTexto::escribirSimple(valor) : TextCantidad->text());
    }
    TextCantidad->hide();
    // The blank row for the next item: after the first quantity the grid goes from 2 rows to 3.
    MSFlexGrid->setRows(MSFlexGrid->Rows() + 1);
}

// Returning true swallows the key, returning false lets the box handle it as usual. Enter is
// swallowed here because it ends the editing.
bool DialogProduccion::eventFilter(QObject* objeto, QEvent* e)
{
    if (objeto != TextCantidad || e->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objeto, e);
    auto* tecla = static_cast<QKeyEvent*>(e);
    if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
        aceptarCantidad();
        return true;
    }
    int codigo = TeclasVB::caracter(tecla);
    if (codigo == 0)
        return false; // arrows and the like
    // ValidarTeclaNumerica changes the code in place, so the original is kept to tell three
    // outcomes apart: unchanged, the box types it itself; another code, that character is typed in
    // its stead; 0, nothing is typed.
    const int original = codigo;
    Utilidades::ValidarTeclaNumerica(codigo, false);
    if (codigo == original)
        return false;
    if (codigo != 0)
        TeclasVB::teclear(*TextCantidad, codigo);
    return true;
}

// The box is tested with isHidden and not isVisible: with the Consulta tab in front it is not
// visible, yet it is still open on its row and its quantity has to be taken.
void DialogProduccion::grabar()
{
    // A quantity typed and not yet entered (no Enter on a touch screen) is the row's, as Enter takes it.
    if (!TextCantidad->isHidden())
        aceptarCantidad();
    QList<ProduccionDia::Fila> filas;
    // Starts after the title row and takes the rows as they stand, blank ones included: with one
    // item entered, Rows is 3 and two rows are handed over.
    for (int f = 1; f < MSFlexGrid->Rows(); ++f) {
        ProduccionDia::Fila fila;
        fila.codigo = MSFlexGrid->TextMatrix(f, kCodigo);
        fila.nombre = MSFlexGrid->TextMatrix(f, kNombre);
        fila.cantidad = MSFlexGrid->TextMatrix(f, kCantidad);
        fila.medida = MSFlexGrid->TextMatrix(f, kMedida);
        fila.costo = NumeroTexto::leer(MSFlexGrid->TextMatrix(f, kCosto));
        filas << fila;
    }
    const ProduccionDia::Resultado r = ProduccionDia::guardar(filas);
    avisar(r.mensaje, !r.hecho);
    // The dialog closes only when the entries were recorded; otherwise it stays open with the rows
    // still in the grid.
    if (r.hecho)
        close();
}
