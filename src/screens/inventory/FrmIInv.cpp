/*
 * Shows two tables in the same place: the count sheet of one inventory list, and the grid that
 * assigns ingredients to lists. Clicks and keys go to the model (m_hoja or m_asignacion) and the
 * table is then repainted from it, so the table cells are never read back as data. One floating
 * text box follows the sheet's editing row, and sincronizarEditor brings it into line after a
 * move. While Grabar posts the counts it serves the event queue, so m_grabando guards the actions
 * that would change the sheet, start a second save or close the window.
 */
#include "screens/inventory/FrmIInv.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/Recordset.h"
#include "foundation/sync/DAO_Comunicaciones.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_MovInv.h"
#include "inventory/panel/ImpresionConteo.h"
#include "inventory/panel/SaldosInventario.h"
#include "settings/DAO_XX0100.h"
#include "settings/VariablesGlobales.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/NumeroTactil.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{
const QString kSeleccione = QStringLiteral("Seleccione uno");
// A twip is 1/1440 inch, so at 96 pixels to the inch a pixel is 1440 / 96 = 15 twips.
constexpr int kTwipsPorPixel = 15;

// Whole division drops the fraction: px(1000) is 66 and px(400) is 26.
int px(int twips)
{
    return twips / kTwipsPorPixel;
}

// A cell has no item until one is set, so the first painting creates it and later ones reuse it.
// The flags leave out ItemIsEditable: values change through the models, not in the cell.
void ponerCelda(QTableWidget* t, int fila, int columna, const QString& texto, const QColor& fondo)
{
    auto* item = t->item(fila, columna);
    if (!item) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        t->setItem(fila, columna, item);
    }
    item->setText(texto);
    item->setBackground(fondo);
}

// Each shown column at least as wide as its title: a narrow figure column never cuts its name.
void anchoTitulos(QTableWidget* tabla)
{
    QHeaderView* titulos = tabla->horizontalHeader();
    for (int c = 0; c < tabla->columnCount(); ++c)
        if (!tabla->isColumnHidden(c))
            tabla->setColumnWidth(c, std::max(tabla->columnWidth(c), titulos->sectionSizeHint(c)));
}

} // namespace

FrmIInv::FrmIInv(QWidget* parent) : QWidget(parent), m_hoja(FechaSistemaDia)
{
    setObjectName(QStringLiteral("FrmIInv"));
    setWindowTitle(QStringLiteral("Inventario"));
    construir();
    cargarListas();
}

// Builds everything once, with the count sheet in view and the assignment table hidden. The two
// tables share the stretch of the layout; VerRegistro and ListaInventario swap them.
void FrmIInv::construir()
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setMinimumSize(760, 600);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont titulo(QStringLiteral("Arial"), 24);
    titulo.setItalic(true);
    Label1->setFont(titulo);
    Label1->setAlignment(Qt::AlignCenter);
    LabelCategoria = new QLabel(QStringLiteral("Categoria"), this);
    cmbCategorias = new QComboBox(this);
    cmbCategorias->setObjectName(QStringLiteral("cmbCategorias"));
    cmbCategorias->setMinimumSize(260, 44);
    // Lets eventFilter take Enter in the list box as a press of "Ver Registro".
    cmbCategorias->installEventFilter(this);
    ButtonFiltro = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Ver Registro"), this);
    ButtonFiltro->setObjectName(QStringLiteral("ButtonFiltro"));
    ButtonConfiguracion = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Lista inventario"), this);
    ButtonConfiguracion->setObjectName(QStringLiteral("ButtonConfiguracion"));
    ButtonGrabar = new BtnGeneral(BtnGeneral::Guardar, QString(), this);
    ButtonGrabar->setObjectName(QStringLiteral("ButtonGrabar"));
    ButtonImprimir = new BtnGeneral(BtnGeneral::Imprimir, QString(), this);
    ButtonImprimir->setObjectName(QStringLiteral("ButtonImprimir"));
    ButtonCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    ButtonCerrar->setObjectName(QStringLiteral("ButtonCerrar"));

    // One table column for each column of HojaConteo, so the same index serves both the model and
    // the table.
    mshTablaRegistro = new QTableWidget(0, HojaConteo::Columnas, this);
    mshTablaRegistro->setObjectName(QStringLiteral("mshTablaRegistro"));
    QStringList titulos;
    for (int c = 0; c < HojaConteo::Columnas; ++c)
        titulos << HojaConteo::encabezado(c);
    mshTablaRegistro->setHorizontalHeaderLabels(titulos);
    mshTablaRegistro->verticalHeader()->setVisible(false);
    // px(400) is 26, so the 36 pixel minimum wins here.
    mshTablaRegistro->verticalHeader()->setDefaultSectionSize(qMax(36, px(400)));
    mshTablaRegistro->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mshTablaRegistro->setSelectionMode(QAbstractItemView::NoSelection);
    // Hidden, not removed: pintarFila still fills them and the other columns keep their indexes.
    for (int c : {HojaConteo::Fecha, HojaConteo::Codigo, HojaConteo::Vacia})
        mshTablaRegistro->setColumnHidden(c, true);
    anchoTitulos(mshTablaRegistro);
    mshTablaAsignacionLista = new QTableWidget(0, 0, this);
    mshTablaAsignacionLista->setObjectName(QStringLiteral("mshTablaAsignacionLista"));
    mshTablaAsignacionLista->verticalHeader()->setVisible(false);
    mshTablaAsignacionLista->verticalHeader()->setDefaultSectionSize(36);
    mshTablaAsignacionLista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mshTablaAsignacionLista->hide();

    // A child of the viewport, because visualItemRect gives viewport coordinates and
    // sincronizarEditor uses them unchanged as the box's geometry.
    txtPivote = new QLineEdit(mshTablaRegistro->viewport());
    txtPivote->setObjectName(QStringLiteral("txtPivote"));
    txtPivote->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtPivote->installEventFilter(this);
    txtPivote->hide();
    // Without a keyboard the count is given on the keypad, and taken as Enter takes a typed one.
    NumeroTactil::vincular(txtPivote, QStringLiteral("Registro Inventario"), [this] {
        if (m_grabando)
            return;
        // Noted before enter(), which can move the editor; the row left behind has to be repainted
        // too.
        const int anterior = m_hoja.filaEditor();
        m_hoja.escribir(txtPivote->text());
        m_hoja.enter();
        sincronizarEditor(anterior);
    }, NumeroTactil::Clase::Cantidad);
    pgrProcesoGuardado = new QProgressBar(this);
    pgrProcesoGuardado->setObjectName(QStringLiteral("pgrProcesoGuardado"));
    pgrProcesoGuardado->hide();

    auto* filtro = new QHBoxLayout;
    filtro->addWidget(LabelCategoria);
    filtro->addWidget(cmbCategorias, 1);
    filtro->addWidget(ButtonFiltro);
    filtro->addWidget(ButtonConfiguracion);
    auto* botones = new QHBoxLayout;
    botones->addWidget(pgrProcesoGuardado, 1);
    botones->addStretch();
    botones->addWidget(ButtonGrabar);
    botones->addWidget(ButtonImprimir);
    botones->addWidget(ButtonCerrar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(Label1);
    raiz->addLayout(filtro);
    raiz->addWidget(mshTablaRegistro, 1);
    raiz->addWidget(mshTablaAsignacionLista, 1);
    raiz->addLayout(botones);

    // There is nothing to save until VerRegistro has loaded a sheet.
    ButtonGrabar->hide();
    connect(ButtonFiltro, &BtnGeneral::Click, this, &FrmIInv::VerRegistro);
    connect(ButtonConfiguracion, &BtnGeneral::Click, this, &FrmIInv::ListaInventario);
    connect(ButtonGrabar, &BtnGeneral::Click, this, &FrmIInv::Grabar);
    connect(ButtonImprimir, &BtnGeneral::Click, this, &FrmIInv::Imprimir);
    connect(ButtonCerrar, &BtnGeneral::Click, this, &QWidget::close);
    // The keypad is asked for only if the click really opened the box; the sheet may refuse the
    // row, and during a save editarFila returns at once.
    connect(mshTablaRegistro, &QTableWidget::cellClicked, this, [this](int fila, int) {
        editarFila(fila);
        if (txtPivote->isVisible())
            NumeroTactil::pedir(txtPivote);
    });
    connect(mshTablaRegistro->horizontalHeader(), &QHeaderView::sectionClicked, this, &FrmIInv::ordenar);
    connect(mshTablaRegistro->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        // A sheet scrolled by hand leaves the box over another row; the sheet's own scroll to the
        // row being counted keeps it.
        if (m_mostrandoFila)
            return;
        m_hoja.ocultarEditor();
        txtPivote->hide();
    });
    connect(mshTablaAsignacionLista, &QTableWidget::cellClicked, this, &FrmIInv::asignar);
}

// Fills the list box by description. A database error is shown and the screen opens with whatever
// was added before it.
void FrmIInv::cargarListas()
{
    cmbCategorias->clear();
    cmbCategorias->setPlaceholderText(kSeleccione);
    try {
        Recordset rs = DAO_XX0100().getListaCategoriaInventarioRs();
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            cmbCategorias->addItem(rs.texto(QStringLiteral("Descripcion")));
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
    }
    // Qt selects the first item added to an empty box. Setting -1 brings the placeholder back and
    // makes listaElegida report that nothing is chosen.
    cmbCategorias->setCurrentIndex(-1);
}

// The list's number is its position plus one: index -1 gives 0 (none chosen), the first entry
// gives 1. The order of the entries therefore carries meaning, and sorting or filtering the box
// would load another list.
int FrmIInv::listaElegida() const
{
    return cmbCategorias->currentIndex() + 1;
}

// Loads the chosen list as a new sheet. With none chosen it says so and returns before anything on
// the screen has changed.
void FrmIInv::VerRegistro()
{
    if (m_grabando)
        return;
    if (listaElegida() == 0) {
        ModuleMsg::MensajeSimple(QStringLiteral("Seleccione una categoria de invantario"),
                                 QStringLiteral("Error de datos"), IconoMensaje::Critico);
        cmbCategorias->setFocus();
        return;
    }
    mshTablaAsignacionLista->hide();
    cargarHoja(listaElegida());
    ButtonGrabar->show();
    txtPivote->hide();
}

// Replaces the sheet with the given list. The table stays hidden while it is refilled and resized,
// and is shown again even after a database error, with whatever rows the sheet then holds.
void FrmIInv::cargarHoja(int lista)
{
    Label1->setText(QStringLiteral("Inventario ") + cmbCategorias->currentText());
    pgrProcesoGuardado->show();
    mshTablaRegistro->hide();
    // A new sheet drops the counts typed and the editing row of the one before it.
    m_hoja = HojaConteo(FechaSistemaDia);
    try {
        Recordset rs = DAO_Inventar().getListaUltimoRegistroRs(lista);
        // At least 1, since a range of 0 to 0 would turn the bar into Qt's busy indicator when the
        // list is empty.
        pgrProcesoGuardado->setRange(0, qMax(1, rs.RecordCount()));
        m_hoja.cargar(rs);
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
    }
    pgrProcesoGuardado->hide();
    pintarHoja();
    // After the painting, because the width is measured from the cells' contents.
    mshTablaRegistro->resizeColumnToContents(HojaConteo::UltimoInventario);
    mshTablaRegistro->resizeColumnToContents(HojaConteo::Padre);
    mshTablaRegistro->setColumnWidth(HojaConteo::Producto, px(3300));
    for (int c : {HojaConteo::Medida, HojaConteo::UltimoRegistro, HojaConteo::Registro})
        mshTablaRegistro->setColumnWidth(c, px(1000));
    // Last, so that it can widen the columns just set: one given px(1000), 66 pixels, grows if its
    // title needs more.
    anchoTitulos(mshTablaRegistro);
    mshTablaRegistro->show();
}

// The row count is set first, since an item can only be placed in a row that exists; shrinking it
// drops the rows left over from a longer sheet.
void FrmIInv::pintarHoja()
{
    mshTablaRegistro->setRowCount(m_hoja.filas());
    for (int i = 0; i < m_hoja.filas(); ++i)
        pintarFila(i);
}

// Rows outside the sheet are ignored, so sincronizarEditor can pass the previous editing row
// without checking that there was one.
void FrmIInv::pintarFila(int fila)
{
    if (fila < 0 || fila >= m_hoja.filas())
        return;
    const HojaConteo::Fila& f = m_hoja.fila(fila);
    for (int c = 0; c < HojaConteo::Columnas; ++c)
        ponerCelda(mshTablaRegistro, fila, c, f[c], f.color);
}

// Asks the sheet to edit the row; the sheet decides whether and where its editor opens, and
// sincronizarEditor shows the outcome.
void FrmIInv::editarFila(int fila)
{
    if (m_grabando)
        return;
    const int anterior = m_hoja.filaEditor();
    m_hoja.editarFila(fila);
    sincronizarEditor(anterior);
}

// Brings the box into line with the sheet after an editor move. The row left is repainted with its
// new count and colour, then the box is hidden or laid over the count cell of the current row.
// Callers must note filaEditor before the move and pass it here.
void FrmIInv::sincronizarEditor(int filaAnterior)
{
    pintarFila(filaAnterior);
    if (!m_hoja.editorVisible()) {
        txtPivote->hide();
        return;
    }
    const int fila = m_hoja.filaEditor();
    pintarFila(fila);
    // scrollToItem changes the scroll bar's value, and its handler runs within that call; without
    // the flag it would close the editor being placed.
    m_mostrandoFila = true;
    mshTablaRegistro->scrollToItem(mshTablaRegistro->item(fila, HojaConteo::Registro));
    m_mostrandoFila = false;
    // Read after the scroll, which shifts the cell within the viewport; an earlier rectangle would
    // leave the box over another row.
    const QRect r = mshTablaRegistro->visualItemRect(mshTablaRegistro->item(fila, HojaConteo::Registro));
    txtPivote->setGeometry(r);
    txtPivote->setText(m_hoja.textoEditor());
    txtPivote->show();
    txtPivote->setFocus();
    txtPivote->selectAll();
}

// Applies one key to the sheet, which holds the text being edited; the box only shows it. Enter,
// the arrows and Backspace go through the full synchronising at the end.
void FrmIInv::teclaEditor(int tecla, const QString& texto)
{
    const int anterior = m_hoja.filaEditor();
    switch (tecla) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_hoja.enter();
        break;
    case Qt::Key_Down:
        m_hoja.abajo();
        break;
    case Qt::Key_Up:
        m_hoja.arriba();
        break;
    case Qt::Key_Backspace:
        m_hoja.borrarAtras();
        break;
    default:
        m_hoja.teclear(texto);
        // A character that leaves the editor on its row needs only the new text. Going through
        // sincronizarEditor would also repaint, scroll and select the text again at each key.
        if (m_hoja.filaEditor() == anterior) {
            txtPivote->setText(m_hoja.textoEditor());
            return;
        }
    }
    sincronizarEditor(anterior);
}

// Key presses in the box are swallowed here, so it never edits its own text and cannot drift from
// the sheet. During a save they are swallowed without effect.
bool FrmIInv::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        if (objeto == txtPivote) {
            if (!m_grabando)
                teclaEditor(k->key(), k->text());
            return true;
        }
        if (objeto == cmbCategorias && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            VerRegistro();
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

// Sorting gives the rows new positions, so the box is put away and the whole sheet is painted
// again.
void FrmIInv::ordenar(int columna)
{
    if (m_grabando)
        return;
    m_hoja.ordenar(columna);
    txtPivote->hide();
    pintarHoja();
}

// A code with no movements today is absent from m_movidoHoy, and value() then gives 0.
void FrmIInv::registrar(const QString& codigo, double cantidad)
{
    DAO_MovInv().RegistrarInventario(codigo, cantidad, m_movidoHoy.value(codigo));
}

// Covers both tables and the close button. The window frame's own close control is beyond its
// reach, and closeEvent handles that one.
void FrmIInv::habilitarComandos(bool si)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ButtonFiltro, ButtonConfiguracion, ButtonGrabar,
                                                      ButtonImprimir, ButtonCerrar, cmbCategorias,
                                                      mshTablaRegistro, mshTablaAsignacionLista})
        w->setEnabled(si);
}

void FrmIInv::Grabar()
{
    // Disabled while it runs: the event queue is served between postings, and a second press or a
    // close must not post again or cut the save in half.
    if (m_grabando)
        return;
    m_grabando = true;
    txtPivote->hide();
    m_hoja.ocultarEditor();
    habilitarComandos(false);
    // The counts are taken from the sheet once, before the first posting, so the loop and the
    // bar's range work on the same fixed list.
    const QList<QPair<QString, double>> registros = m_hoja.registros();
    pgrProcesoGuardado->setRange(0, qMax(1, static_cast<int>(registros.size())));
    pgrProcesoGuardado->setValue(0);
    pgrProcesoGuardado->show();
    try {
        // The day's movements as they stand when the count is saved: a count typed after them is
        // compared with the balance that includes them.
        m_movidoHoy = SaldosInventario::MovidoHoy();
        for (int i = 0; i < registros.size(); ++i) {
            registrar(registros.at(i).first, registros.at(i).second);
            pgrProcesoGuardado->setValue(i + 1);
            // Lets the bar and the window repaint between postings; clicks are served here too,
            // hence the disabled controls and m_grabando.
            QApplication::processEvents();
        }
        // Once, after the last posting; a failed posting jumps past it to the catch.
        DAO_Comunicaciones().setSaldoInusmos();
    } catch (const DatabaseError& e) {
        // The postings made stay (each is its own transaction); the sheet stays open.
        pgrProcesoGuardado->hide();
        // Gives the controls back so that the person can go on with the sheet. The counts are
        // still in it, and saving again posts the whole list from its start.
        habilitarComandos(true);
        m_grabando = false;
        ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
        return;
    }
    pgrProcesoGuardado->hide();
    const RespuestaMensaje r = ModuleMsg::MensajeSimple(
        QStringLiteral("El Registro de Inventario ha Finalizado \n ¿Desea Imprimir el Registro?"),
        QStringLiteral("Registro de Inventario"), IconoMensaje::Pregunta, BotonesMensaje::SiNo);
    if (r == RespuestaMensaje::Si)
        Imprimir();
    // Cleared before close(), because closeEvent refuses to close while it is set. Until here it
    // also keeps the window open behind the question and the printing.
    m_grabando = false;
    close();
}

void FrmIInv::Imprimir()
{
    // The list chosen; 0 when none, and the register then covers every list.
    ImpresionConteo::registroEInconsistencias(listaElegida(), cmbCategorias->currentText(),
                                              QStringLiteral("Registro de Inventario"));
}

// Swaps the count sheet for the assignment table. The sheet's editor is closed first; the counts
// in m_hoja are left as they are.
void FrmIInv::ListaInventario()
{
    if (m_grabando)
        return;
    txtPivote->hide();
    m_hoja.ocultarEditor();
    Label1->setText(QStringLiteral("Configurando Inventarios"));
    ButtonConfiguracion->hide();
    ButtonImprimir->hide();
    try {
        Recordset crosstab = DAO_Inventar().getTablaCategorias();
        QStringList nombres;
        Recordset listas = DAO_XX0100().getListaCategoriaInventarioRs();
        for (listas.MoveFirst(); !listas.Eof(); listas.MoveNext())
            nombres << listas.texto(QStringLiteral("Descripcion"));
        // Both queries have finished by now, so a failure in either leaves m_asignacion as it was,
        // and that is what gets painted.
        m_asignacion.cargar(crosstab, nombres);
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
    }
    pintarAsignacion();
    mshTablaAsignacionLista->show();
    mshTablaAsignacionLista->raise();
    mshTablaRegistro->hide();
}

// The number of columns depends on the titles the model gives, so the table is emptied and
// measured again on each call.
void FrmIInv::pintarAsignacion()
{
    const QStringList titulos = m_asignacion.titulos();
    mshTablaAsignacionLista->clear();
    mshTablaAsignacionLista->setColumnCount(static_cast<int>(titulos.size()));
    mshTablaAsignacionLista->setHorizontalHeaderLabels(titulos);
    mshTablaAsignacionLista->setRowCount(m_asignacion.filas());
    for (int i = 0; i < m_asignacion.filas(); ++i)
        for (int c = 0; c < titulos.size(); ++c)
            ponerCelda(mshTablaAsignacionLista, i, c, m_asignacion.celda(i, c), Qt::white);
    mshTablaAsignacionLista->setColumnWidth(0, px(1000));
    mshTablaAsignacionLista->setColumnWidth(1, px(2500));
    // The columns from ColumnasFijas on are the ones asignar accepts clicks on.
    for (int c = AsignacionListas::ColumnasFijas; c < titulos.size(); ++c)
        mshTablaAsignacionLista->setColumnWidth(c, px(1200));
}

// Handles a click on an assignment cell. The leading fixed columns only describe the ingredient's
// row and are not assignable.
void FrmIInv::asignar(int fila, int columna)
{
    if (m_grabando || columna < AsignacionListas::ColumnasFijas)
        return;
    try {
        // When the model reports no assignment, the row keeps its colours.
        if (!m_asignacion.asignar(fila, columna))
            return;
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
        return;
    }
    // Only the clicked row is painted again: its cells take the highlight colour and the column
    // just assigned turns red.
    const QColor resaltado = palette().color(QPalette::Highlight);
    for (int c = 0; c < mshTablaAsignacionLista->columnCount(); ++c)
        ponerCelda(mshTablaAsignacionLista, fila, c, m_asignacion.celda(fila, c),
                   c == columna ? QColor(255, 0, 0) : resaltado);
}

// A close asked for during a save is refused, not postponed; Grabar closes the window itself when
// it ends well.
void FrmIInv::closeEvent(QCloseEvent* e)
{
    if (m_grabando) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}
