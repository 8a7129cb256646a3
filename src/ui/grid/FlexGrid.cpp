/*
 * Implements a spreadsheet-like grid widget on top of a Qt table view, with fixed rows and
 * columns, a current cell, a selected range, per-cell formats, merging and sorting. Texts, row
 * heights and cell formats live in the model, while column widths and alignments live in
 * m_columnas, which must keep the model's column count. Sizes are stored in twips and pushed to
 * the view's headers by aplicarAlto and aplicarAncho, which hide the fixed rows and columns in the
 * view's body. Mouse, key, focus and corner paint events come in through eventFilter, which turns
 * them into the grid's signals and moves the current cell. With redraw off, repaints are skipped
 * and merging is put off until it is turned on again.
 */
#include "ui/grid/FlexGrid.h"

#include "foundation/base/NumeroTexto.h"
#include "ui/grid/AnchoTextoCelda.h"
#include "ui/grid/FlexGridDelegado.h"
#include "ui/grid/FlexGridEncabezado.h"
#include "ui/grid/FlexGridModelo.h"
#include "ui/grid/FlexGridVista.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/TeclasVB.h"

#include <QAbstractButton>
#include <QDebug>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Splits an alignment code from 0 to 8 into a horizontal part (code / 3) and a vertical one (code
// % 3): 7 gives 2 and 1, right and vertically centred. The code indexes the tables unchecked, so
// pintarCelda first resolves negative codes and General to one of the nine.
int banderasAlineacion(int codigo)
{
    static const int horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const int vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return horizontal[codigo / 3] | vertical[codigo % 3];
}

} // namespace

FlexGrid::FlexGrid(QWidget* padre)
    : QWidget(padre), m_modelo(new FlexGridModelo(this)), m_vista(new FlexGridVista(this)),
      m_encabezadoH(new FlexGridEncabezado(Qt::Horizontal, this)),
      m_encabezadoV(new FlexGridEncabezado(Qt::Vertical, this)), m_fondo(Qt::white), m_colorTexto(Qt::black),
      m_fondoFijo(240, 240, 240), m_colorTextoFijo(Qt::black), m_fondoSel(0, 120, 215), m_colorTextoSel(Qt::white),
      m_fondoVacio(171, 171, 171), m_colorLineas(192, 192, 192), m_colorLineasFijas(128, 128, 128)
{
    // The view fills the whole grid, with no margin around it, so the grid shows nothing of its
    // own beside it.
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(m_vista);

    m_vista->setHorizontalHeader(m_encabezadoH);
    m_vista->setVerticalHeader(m_encabezadoV);
    m_vista->setModel(m_modelo);
    m_vista->setItemDelegate(new FlexGridDelegado(this));
    // The view's own grid lines and selection are turned off because pintarCelda draws the lines
    // and the highlight itself, from the grid's colours and from m_fila, m_col, m_filaSel and
    // m_colSel.
    m_vista->setShowGrid(false);
    m_vista->setSelectionMode(QAbstractItemView::NoSelection);
    m_vista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_vista->setTabKeyNavigation(false);
    m_vista->setCornerButtonEnabled(false);
    // Scrolling goes item by item, so a scroll bar value is a count of visible columns or rows;
    // setLeftCol depends on this.
    m_vista->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_vista->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    // Without tracking, Qt sends mouse moves only while a button is held, and MouseMove would not
    // be emitted for a plain hover.
    m_vista->setMouseTracking(true);
    m_encabezadoH->setMouseTracking(true);
    m_encabezadoV->setMouseTracking(true);
    m_encabezadoH->setDefaultSectionSize(twipsAPixeles(kAnchoColumnaDefecto));
    // The view paints the area that no cell covers with its Base colour.
    QPalette paleta = m_vista->palette();
    paleta.setColor(QPalette::Base, m_fondoVacio);
    m_vista->setPalette(paleta);
    // Focus given to the grid goes to the view, which is why the event filter listens for keys and
    // focus changes on the view and not on the grid.
    setFocusProxy(m_vista);
    setFocusPolicy(Qt::StrongFocus);

    // The table view's corner button is reached as a child widget. The pointer may be null, so
    // every use of it is checked.
    m_esquina = m_vista->findChild<QAbstractButton*>();
    m_vista->installEventFilter(this);
    m_vista->viewport()->installEventFilter(this);
    m_encabezadoH->viewport()->installEventFilter(this);
    m_encabezadoV->viewport()->installEventFilter(this);
    if (m_esquina)
        m_esquina->installEventFilter(this);

    // Both scroll bars lead to the same Scroll signal, whether the user or code moved them.
    connect(m_vista->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit Scroll(); });
    connect(m_vista->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit Scroll(); });
    // These two connections bring a border dragged by the user back into the stored sizes;
    // m_aplicandoTamanos tells such a change from the grid's own resizing.
    connect(m_encabezadoH, &QHeaderView::sectionResized, this,
            [this](int c, int, int nuevo) { alRedimensionarColumna(c, nuevo); });
    connect(m_encabezadoV, &QHeaderView::sectionResized, this,
            [this](int f, int, int nuevo) { alRedimensionarFila(f, nuevo); });
    connect(m_modelo, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& desde, const QModelIndex&) { alCambiarDatos(desde.row(), desde.column()); });

    // A new grid has two rows and two columns, the first of each fixed, and its current cell at 1, 1.
    m_modelo->setColumnas(2);
    // m_columnas is sized along with the model, before aplicarAnchos reads a width from it.
    m_columnas.resize(2);
    m_modelo->setFilas(2);
    aplicarAltos();
    aplicarAnchos();
    actualizarEncabezados();
    sincronizarActualVista();
}

// Takes the view apart by hand, because the events and signals it sends while dying would
// otherwise reach a grid that is already half destroyed.
FlexGrid::~FlexGrid()
{
    // The view goes first, while the grid is still whole, and without calling back into it.
    FlexGridVista* vista = m_vista;
    // The filters and connections are removed while the pointers still hold, as they are needed to
    // find the objects.
    for (QObject* o : {static_cast<QObject*>(vista), static_cast<QObject*>(vista->viewport()),
                       static_cast<QObject*>(m_encabezadoH->viewport()), static_cast<QObject*>(m_encabezadoV->viewport())})
        o->removeEventFilter(this);
    if (m_esquina)
        m_esquina->removeEventFilter(this);
    for (QObject* o : {static_cast<QObject*>(vista->verticalScrollBar()), static_cast<QObject*>(vista->horizontalScrollBar()),
                       static_cast<QObject*>(m_encabezadoH), static_cast<QObject*>(m_encabezadoV)})
        o->disconnect(this);
    // With m_vista null, eventFilter and alCambiarActualVista return at once if anything still
    // calls them during the deletion.
    m_vista = nullptr;
    m_encabezadoH = m_encabezadoV = nullptr;
    m_esquina = nullptr;
    // The headers are children of the view and go with it, so they are not deleted on their own.
    delete vista;
}

// Rounds to the nearest whole pixel. The division is made in double so that a fraction is not cut
// off before the rounding.
int FlexGrid::twipsAPixeles(int twips)
{
    return qRound(twips / double(kTwipsPorPixel));
}

QTableView* FlexGrid::vista() const
{
    return m_vista;
}

// ---------------------------------------------------------------- structure

int FlexGrid::Rows() const
{
    return m_modelo->filas();
}

// Changes the number of rows, taking a negative count as 0, and keeps the fixed rows, the current
// cell and the selection within the new count.
void FlexGrid::setRows(int filas)
{
    filas = std::max(0, filas);
    const int antes = Rows();
    if (filas == antes)
        return;
    m_modelo->setFilas(filas);
    if (m_filasFijas > filas) {
        m_filasFijas = filas;
        actualizarEncabezados();
    }
    // New rows need a height of their own applied only when some row has one; otherwise the
    // header's default height already serves them.
    if (filas > antes && m_hayAltos) {
        const int defecto = altoDefectoPx();
        for (int f = antes; f < filas; ++f)
            aplicarAlto(f, defecto);
    }
    // The current row and the end of the selection are pulled in without LeaveCell, EnterCell or
    // SelChange: going from 10 rows to 4 with row 7 current leaves row 3. The inner max keeps the
    // clamp's bounds in order with no rows, where both become 0 although no such cell exists.
    m_fila = std::clamp(m_fila, 0, std::max(0, filas - 1));
    m_filaSel = std::clamp(m_filaSel, 0, std::max(0, filas - 1));
    sincronizarActualVista();
    repintar();
}

int FlexGrid::Cols() const
{
    return m_modelo->columnas();
}

// Works as setRows does, but also resizes m_columnas, which has to happen before aplicarAncho asks
// for the width of a new column.
void FlexGrid::setCols(int columnas)
{
    columnas = std::max(0, columnas);
    const int antes = Cols();
    if (columnas == antes)
        return;
    m_modelo->setColumnas(columnas);
    m_columnas.resize(columnas);
    if (m_columnasFijas > columnas) {
        m_columnasFijas = columnas;
        actualizarEncabezados();
    }
    for (int c = antes; c < columnas; ++c)
        aplicarAncho(c);
    m_col = std::clamp(m_col, 0, std::max(0, columnas - 1));
    m_colSel = std::clamp(m_colSel, 0, std::max(0, columnas - 1));
    // The spans cover runs of columns, so a change in their number can lengthen or cut them.
    if (m_combinar)
        actualizarCombinaciones();
    sincronizarActualVista();
    repintar();
}

// Sets how many top rows are fixed, from 0 to the row count. Fixed rows are hidden in the view's
// body, so the change is one of visibility as well as of painting.
void FlexGrid::setFixedRows(int filas)
{
    filas = std::clamp(filas, 0, Rows());
    const int antes = m_filasFijas;
    if (filas == antes)
        return;
    m_filasFijas = filas;
    // Goes as far as the larger of the two counts, so that rows leaving the fixed band are shown
    // again and rows joining it are hidden: from 3 to 1 and from 1 to 3 both visit rows 0 to 2.
    for (int f = 0; f < std::max(antes, filas); ++f)
        aplicarAlto(f, altoDefectoPx());
    actualizarEncabezados();
    if (m_combinar)
        actualizarCombinaciones();
    sincronizarActualVista();
    repintar();
}

// The same for the left columns: each column that joins or leaves the fixed band is hidden or
// shown again by aplicarAncho.
void FlexGrid::setFixedCols(int columnas)
{
    columnas = std::clamp(columnas, 0, Cols());
    const int antes = m_columnasFijas;
    if (columnas == antes)
        return;
    m_columnasFijas = columnas;
    for (int c = 0; c < std::max(antes, columnas); ++c)
        aplicarAncho(c);
    actualizarEncabezados();
    if (m_combinar)
        actualizarCombinaciones();
    sincronizarActualVista();
    repintar();
}

// ---------------------------------------------------------------- texts

QString FlexGrid::TextMatrix(int fila, int col) const
{
    return m_modelo->texto(fila, col);
}

// Writes one cell. A cell outside the table is left alone with a warning, so callers cannot grow
// the grid by writing past its end.
void FlexGrid::setTextMatrix(int fila, int col, const QString& texto)
{
    if (!m_modelo->existe(fila, col)) {
        qWarning() << "FlexGrid: celda fuera de la tabla" << fila << col;
        return;
    }
    // Merging joins neighbours with equal texts, so a new text can make or break a span; only this
    // row needs another look.
    m_modelo->setTexto(fila, col, texto);
    if (m_combinar && m_modelo->fila(fila).combinar)
        actualizarCombinacionFila(fila);
}

QString FlexGrid::Text() const
{
    return TextMatrix(m_fila, m_col);
}

// Writes the current cell alone or every cell of the selection, as paraCeldasActivas decides from
// m_relleno.
void FlexGrid::setText(const QString& texto)
{
    paraCeldasActivas([&](int f, int c) { setTextMatrix(f, c, texto); });
}

// Adds one row whose cells are the pieces of the text between tabs. A negative index appends, an
// index equal to the row count does the same, and a greater one is refused with a warning.
void FlexGrid::AddItem(const QString& elemento, int indice)
{
    const int pos = indice < 0 ? Rows() : indice;
    if (pos > Rows()) {
        qWarning() << "FlexGrid: fila fuera de la tabla" << indice;
        return;
    }
    m_modelo->insertarFila(pos, elemento.split(QLatin1Char('\t')));
    // The rows that moved may have crossed the border of the fixed band, and an insertion above
    // other rows leaves the spans below it on the wrong rows. An appended row does neither to the
    // rows before it, so the spans are not rebuilt for it.
    trasFilasNuevas(pos);
    if (m_combinar && pos < Rows() - 1)
        actualizarCombinaciones();
}

void FlexGrid::AddItems(const QList<QStringList>& filas)
{
    if (filas.isEmpty())
        return;
    // AddItem splits its text at tabs: a cell holding one fills as many columns here too.
    const auto conTabulador = [](const QStringList& textos) {
        return std::any_of(textos.cbegin(), textos.cend(),
                           [](const QString& t) { return t.contains(QLatin1Char('\t')); });
    };
    // Rows without tabs, checked first, are passed on as they are, with no copy of the whole list.
    if (std::none_of(filas.cbegin(), filas.cend(), conTabulador)) {
        AddItemsSinTabulador(filas);
        return;
    }
    QList<QStringList> partidas;
    partidas.reserve(filas.size());
    // Joining and splitting again spreads a cell with tabs over the following columns: the two
    // texts "a<tab>b" and "c" become the three cells a, b and c. Rows without a tab keep their
    // list.
    for (const QStringList& textos : filas)
        partidas.append(conTabulador(textos) ? textos.join(QLatin1Char('\t')).split(QLatin1Char('\t')) : textos);
    AddItemsSinTabulador(partidas);
}

void FlexGrid::AddItemsSinTabulador(const QList<QStringList>& filas)
{
    if (filas.isEmpty())
        return;
    // The position of the first new row is read before appending, as the count changes with it.
    const int pos = Rows();
    m_modelo->anexarFilas(filas);
    // Rows appended at the end leave merged cells as they were.
    trasFilasNuevas(pos);
}

// Puts the fixed band right after rows were inserted at pos. With 1 fixed row, positions 0 and 1
// are handled and position 2 returns at once, which keeps appending to a long list cheap.
void FlexGrid::trasFilasNuevas(int pos)
{
    // Only rows that land among or right under the fixed rows change the headers.
    if (pos > m_filasFijas)
        return;
    // The loop takes in the row just under the band, because an insertion among the fixed rows
    // pushes the last of them down there, where it must be shown again.
    for (int f = 0; f <= m_filasFijas && f < Rows(); ++f)
        aplicarAlto(f, altoDefectoPx());
    actualizarEncabezados();
}

// Removes a row that is not fixed; a fixed row or one outside the table is refused with a warning.
void FlexGrid::RemoveItem(int indice)
{
    if (indice < m_filasFijas || indice >= Rows()) {
        qWarning() << "FlexGrid: no se puede quitar la fila" << indice;
        return;
    }
    m_modelo->quitarFila(indice);
    // The current row keeps its number unless it now lies past the end: removing a row from 6 with
    // row 5 current leaves row 4. No cell signal is emitted for it.
    const int ultima = std::max(0, Rows() - 1);
    m_fila = std::min(m_fila, ultima);
    m_filaSel = std::min(m_filaSel, ultima);
    if (m_combinar)
        actualizarCombinaciones();
    sincronizarActualVista();
    repintar();
}

void FlexGrid::Clear()
{
    m_modelo->limpiar();
    // Spans are made from equal texts, so they are worked out again once the texts are cleared.
    if (m_combinar)
        actualizarCombinaciones();
    repintar();
}

// ---------------------------------------------------------------- current cell and selection

void FlexGrid::moverActual(int fila, int col)
{
    // Moving to a cell also collapses the selection onto it. Two changes are told apart: going to
    // the current cell again while a range is selected emits SelChange alone, without LeaveCell,
    // EnterCell or RowColChange.
    const bool cambia = fila != m_fila || col != m_col;
    const bool cambiaSeleccion = cambia || m_filaSel != fila || m_colSel != col;
    // LeaveCell goes out before the fields change, so its handler still finds the old cell as
    // current; EnterCell and RowColChange come after and find the new one.
    if (cambia)
        emit LeaveCell();
    m_fila = fila;
    m_col = col;
    m_filaSel = fila;
    m_colSel = col;
    sincronizarActualVista();
    if (cambia) {
        emit EnterCell();
        emit RowColChange();
    }
    if (cambiaSeleccion) {
        emit SelChange();
        repintar();
    }
}

// Copies the grid's current cell into the view's selection model. alCambiarActualVista carries it
// the other way.
void FlexGrid::sincronizarActualVista()
{
    auto* seleccion = m_vista->selectionModel();
    if (!seleccion)
        return;
    // A current cell that is fixed, hidden or outside the table has no visible place in the view's
    // body, so the view gets an invalid index and has no current cell.
    QModelIndex indice;
    if (m_fila >= m_filasFijas && m_col >= m_columnasFijas && m_modelo->existe(m_fila, m_col) &&
        !m_vista->isRowHidden(m_fila) && !m_vista->isColumnHidden(m_col))
        indice = m_modelo->index(m_fila, m_col);
    if (seleccion->currentIndex() == indice)
        return;
    // A current cell set by code does not scroll the grid; the user's moves do.
    m_sincronizando = true;
    // The view's own auto scroll setting is kept and put back, since the user's moves rely on it.
    // Meanwhile m_sincronizando makes alCambiarActualVista ignore the change being made here.
    const bool desplazar = m_vista->hasAutoScroll();
    m_vista->setAutoScroll(false);
    seleccion->setCurrentIndex(indice, QItemSelectionModel::NoUpdate);
    m_vista->setAutoScroll(desplazar);
    m_sincronizando = false;
}

// Takes over a current cell chosen by the view. An index that is not valid is ignored, so the grid
// keeps its cell, as when that cell is fixed and the view has none.
void FlexGrid::alCambiarActualVista()
{
    if (m_sincronizando || !m_vista)
        return;
    const QModelIndex i = m_vista->currentIndex();
    if (i.isValid())
        moverActual(i.row(), i.column());
}

// Moves the current cell within its column and, through moverActual, collapses the selection. To
// select a range, the row and column have to be set before setRowSel and setColSel.
void FlexGrid::setRow(int fila)
{
    if (fila < 0 || fila >= Rows()) {
        qWarning() << "FlexGrid: fila fuera de la tabla" << fila;
        return;
    }
    moverActual(fila, m_col);
}

void FlexGrid::setCol(int col)
{
    if (col < 0 || col >= Cols()) {
        qWarning() << "FlexGrid: columna fuera de la tabla" << col;
        return;
    }
    moverActual(m_fila, col);
}

// Moves the far end of the selection while m_fila stays as its anchor. The end may lie above the
// anchor; readers of the range order the two. A row outside the table is ignored.
void FlexGrid::setRowSel(int fila)
{
    if (fila < 0 || fila >= Rows() || fila == m_filaSel)
        return;
    m_filaSel = fila;
    emit SelChange();
    repintar();
}

void FlexGrid::setColSel(int col)
{
    if (col < 0 || col >= Cols() || col == m_colSel)
        return;
    m_colSel = col;
    emit SelChange();
    repintar();
}

void FlexGrid::setSelectionMode(int modo)
{
    m_modoSeleccion = std::clamp(modo, 0, 2);
    repintar();
}

void FlexGrid::setHighLight(int valor)
{
    m_resaltado = valor;
    repintar();
}

void FlexGrid::setFocusRect(int valor)
{
    m_marcoFoco = valor;
    repintar();
}

// The value is a pair of bits: 1 lets the user drag column borders, 2 row borders, 3 both and 0
// neither.
void FlexGrid::setAllowUserResizing(int valor)
{
    m_redimensionable = valor;
    m_encabezadoH->setSectionResizeMode((valor & 1) ? QHeaderView::Interactive : QHeaderView::Fixed);
    m_encabezadoV->setSectionResizeMode((valor & 2) ? QHeaderView::Interactive : QHeaderView::Fixed);
}

// Tells pintarCelda whether to use the selection colours. A highlight value of 0 turns them off, 2
// shows them only while the view has the focus, and other values show them with or without it.
bool FlexGrid::estaSeleccionada(int fila, int col) const
{
    if (m_resaltado == 0 || (m_resaltado == 2 && !m_vista->hasFocus()))
        return false;
    // The selection can run upwards or to the left, so the ends are ordered first: current row 7
    // with its end at 3 covers rows 3 to 7.
    const int f1 = std::min(m_fila, m_filaSel), f2 = std::max(m_fila, m_filaSel);
    const int c1 = std::min(m_col, m_colSel), c2 = std::max(m_col, m_colSel);
    switch (m_modoSeleccion) {
    case SeleccionPorFila:
        return fila >= f1 && fila <= f2;
    case SeleccionPorColumna:
        return col >= c1 && col <= c2;
    default:
        // The current cell itself shows its focus frame, not the selection colour.
        return fila >= f1 && fila <= f2 && col >= c1 && col <= c2 && !(fila == m_fila && col == m_col);
    }
}

// Calls f for the cells that a setter of the current cell applies to: the current cell alone, or
// the whole selection when m_relleno is 1. f receives only cells that exist, so callers can change
// a format without checking again.
template <class F> void FlexGrid::paraCeldasActivas(F&& f)
{
    if (m_relleno != 1) {
        if (m_modelo->existe(m_fila, m_col))
            f(m_fila, m_col);
        return;
    }
    int f1 = std::min(m_fila, m_filaSel), f2 = std::max(m_fila, m_filaSel);
    int c1 = std::min(m_col, m_colSel), c2 = std::max(m_col, m_colSel);
    // Selecting by rows or by columns widens the range to the full row or column, leaving out the
    // fixed cells. By rows, with rows 2 to 4 selected in 5 columns of which 1 is fixed, f runs for
    // columns 1 to 4 of each, 12 cells.
    if (m_modoSeleccion == SeleccionPorFila) {
        c1 = m_columnasFijas;
        c2 = Cols() - 1;
    } else if (m_modoSeleccion == SeleccionPorColumna) {
        f1 = m_filasFijas;
        f2 = Rows() - 1;
    }
    for (int r = f1; r <= f2; ++r)
        for (int c = c1; c <= c2; ++c)
            if (m_modelo->existe(r, c))
                f(r, c);
}

// ---------------------------------------------------------------- sizes

int FlexGrid::anchoPx(int col) const
{
    if (col < 0 || col >= m_columnas.size())
        return 0;
    // A width of 0 means hidden and gives 0 pixels, a negative one means the default, and a
    // positive one gives at least 1 pixel however few twips it has.
    const int ancho = m_columnas[col].ancho;
    if (ancho == 0)
        return 0;
    return std::max(1, twipsAPixeles(ancho < 0 ? kAnchoColumnaDefecto : ancho));
}

// The default follows the font and is raised to the grid's least height: a font 13 pixels high
// gives 17, unless the minimum comes to more. It measures the font, so loops over many rows ask
// once and pass the result on.
int FlexGrid::altoDefectoPx() const
{
    // About 240 twips for an 8-point font, as a new grid row is.
    return std::max(fontMetrics().height() + 4, twipsAPixeles(m_altoMinimo));
}

int FlexGrid::altoPx(int fila) const
{
    if (fila < 0 || fila >= Rows())
        return 0;
    // The default is measured only for a row that has no height of its own; for the others the
    // overload does not use it, and 0 is passed.
    const int alto = m_modelo->fila(fila).alto;
    return altoPx(alto, alto < 0 ? altoDefectoPx() : 0);
}

// A height of 0 keeps the row hidden even when a minimum is set, a negative one takes the default
// the caller measured, and a positive one is raised to the minimum.
int FlexGrid::altoPx(int altoTwips, int defectoPx) const
{
    if (altoTwips == 0)
        return 0;
    if (altoTwips < 0)
        return defectoPx;
    return std::max({1, twipsAPixeles(altoTwips), twipsAPixeles(m_altoMinimo)});
}

int FlexGrid::altoFijasPx() const
{
    int total = 0;
    for (int f = 0; f < m_filasFijas; ++f)
        total += altoPx(f);
    return total;
}

int FlexGrid::anchoFijasPx() const
{
    int total = 0;
    for (int c = 0; c < m_columnasFijas; ++c)
        total += anchoPx(c);
    return total;
}

// Finds the fixed row at a height y measured in pixels from the top of the band, or -1 below it.
// With rows of 20 and 30 pixels, 19 gives row 0, 20 and 49 give row 1, and 50 gives -1. A row of
// height 0 is passed over.
int FlexGrid::filaFijaEn(int y) const
{
    int inicio = 0;
    for (int f = 0; f < m_filasFijas; ++f) {
        inicio += altoPx(f);
        if (y < inicio)
            return f;
    }
    return -1;
}

// The same walk across the fixed columns, with x measured from their left edge.
int FlexGrid::columnaFijaEn(int x) const
{
    int inicio = 0;
    for (int c = 0; c < m_columnasFijas; ++c) {
        inicio += anchoPx(c);
        if (x < inicio)
            return c;
    }
    return -1;
}

// Brings the view's row into line with its stored height. Fixed rows are hidden here whatever
// their height, and so are rows of height 0. The caller passes the default height in pixels, so
// that a loop measures it once.
void FlexGrid::aplicarAlto(int fila, int defectoPx)
{
    if (fila < 0 || fila >= Rows())
        return;
    auto* encabezado = m_vista->verticalHeader();
    const int marcado = m_modelo->fila(fila).alto;
    const bool oculta = fila < m_filasFijas || marcado == 0;
    // While this is set, alRedimensionarFila ignores the header's signals. Otherwise a row on the
    // default height would get that height stored as its own and stop following the font.
    m_aplicandoTamanos = true;
    if (m_vista->isRowHidden(fila) != oculta)
        m_vista->setRowHidden(fila, oculta);
    if (!oculta) {
        const int alto = altoPx(marcado, defectoPx);
        // An equal size is not set again, which spares the header a pointless relayout for each
        // row.
        if (encabezado->sectionSize(fila) != alto)
            encabezado->resizeSection(fila, alto);
    }
    m_aplicandoTamanos = false;
}

void FlexGrid::aplicarAltos()
{
    // Setting the default height goes through every row, and a font change of a long list comes
    // more than once with the same height: an unchanged height is not set again. A new one resizes
    // every row at once, and the header would tell the view of each row, one signal a row of a
    // year's list: the view is laid out and painted again once instead. The default is measured
    // once (from the font's metrics), as a list with a height of its own on any row goes through
    // all of its rows below.
    auto* encabezado = m_vista->verticalHeader();
    const int defecto = altoDefectoPx();
    if (encabezado->defaultSectionSize() != defecto) {
        {
            // Blocking the header silences the signal to alRedimensionarFila as well as those to
            // the view, so the layout and the repaints below have to be asked for by hand.
            const QSignalBlocker callado(encabezado);
            encabezado->setDefaultSectionSize(defecto);
        }
        m_vista->actualizarGeometria();
        m_vista->viewport()->update();
        encabezado->viewport()->update();
    }
    // When no row has its own height, the default covers the rest and only the fixed rows and the
    // one under them are visited: 2 rows out of 5000 with 1 fixed row.
    const int hasta = m_hayAltos ? Rows() : std::min(Rows(), m_filasFijas + 1);
    for (int f = 0; f < hasta; ++f)
        aplicarAlto(f, defecto);
}

void FlexGrid::aplicarAncho(int col)
{
    if (col < 0 || col >= Cols())
        return;
    // A column a pixel wide (a key column kept a few twips wide) would show only a stub of its
    // header: it is hidden as a column of width 0 is, and keeps its width.
    const bool oculta = col < m_columnasFijas || anchoPx(col) < 2;
    // As with the rows, the flag keeps alRedimensionarColumna from storing a size that the grid
    // itself is applying.
    m_aplicandoTamanos = true;
    if (m_vista->isColumnHidden(col) != oculta)
        m_vista->setColumnHidden(col, oculta);
    if (!oculta) {
        const int ancho = anchoPx(col);
        if (m_encabezadoH->sectionSize(col) != ancho)
            m_encabezadoH->resizeSection(col, ancho);
    }
    m_aplicandoTamanos = false;
}

void FlexGrid::aplicarAnchos()
{
    for (int c = 0; c < Cols(); ++c)
        aplicarAncho(c);
}

// Has to be called after any change in the number or the size of the fixed rows and columns: a
// header is shown only while it has some, and its room in the view depends on them.
void FlexGrid::actualizarEncabezados()
{
    m_encabezadoH->setVisible(m_filasFijas > 0);
    m_encabezadoV->setVisible(m_columnasFijas > 0);
    m_encabezadoH->updateGeometry();
    m_encabezadoV->updateGeometry();
    m_vista->actualizarGeometria();
    repintar();
}

// Gives the stored width in twips, with the default filled in. A column that is hidden for being
// under 2 pixels wide still reports the twips it was given.
int FlexGrid::ColWidth(int col) const
{
    if (col < 0 || col >= Cols())
        return 0;
    const int ancho = m_columnas[col].ancho;
    return ancho < 0 ? kAnchoColumnaDefecto : ancho;
}

void FlexGrid::setColWidth(int col, int twips)
{
    if (col < 0 || col >= Cols()) {
        qWarning() << "FlexGrid: columna fuera de la tabla" << col;
        return;
    }
    // Any negative width is stored as -1, the mark for the default; 0 hides the column.
    m_columnas[col].ancho = twips < 0 ? -1 : twips;
    aplicarAncho(col);
    // A fixed column takes its room from the vertical header, which must be measured again.
    if (col < m_columnasFijas)
        actualizarEncabezados();
}

// Gives the height in twips that the row is shown at: the measured default turned into twips, or
// its own height raised to the minimum. A hidden row gives 0.
int FlexGrid::RowHeight(int fila) const
{
    if (fila < 0 || fila >= Rows())
        return 0;
    const int alto = m_modelo->fila(fila).alto;
    if (alto < 0)
        return altoDefectoPx() * kTwipsPorPixel;
    return alto == 0 ? 0 : std::max(alto, m_altoMinimo);
}

void FlexGrid::setRowHeight(int fila, int twips)
{
    if (fila < 0 || fila >= Rows()) {
        qWarning() << "FlexGrid: fila fuera de la tabla" << fila;
        return;
    }
    // A negative height returns the row to the default, which follows the font; 0 hides it.
    m_modelo->fila(fila).alto = twips < 0 ? -1 : twips;
    // From now on the default height no longer serves every row, so setRows and aplicarAltos visit
    // the rows one by one.
    if (twips >= 0)
        m_hayAltos = true;
    aplicarAlto(fila, altoDefectoPx());
    if (fila < m_filasFijas)
        actualizarEncabezados();
}

void FlexGrid::setRowHeightMin(int twips)
{
    // A row is picked with a finger: whatever least height a screen asks, a row is a key's height,
    // unless no row of the grid is ever picked.
    twips = m_filasSoloLectura ? std::max(0, twips) : std::max(twips, EstiloTactil::kFilaMinima * kTwipsPorPixel);
    if (twips == m_altoMinimo)
        return;
    // The new minimum is stored first because altoDefectoPx and altoPx read it while the heights
    // are applied.
    m_altoMinimo = twips;
    aplicarAltos();
    actualizarEncabezados();
}

int FlexGrid::ColAlignment(int col) const
{
    return (col >= 0 && col < Cols()) ? m_columnas[col].alineacion : General;
}

// Takes the codes from 0 to General. General leaves the side to the cell's text: pintarCelda puts
// numbers on the right and other texts on the left.
void FlexGrid::setColAlignment(int col, int alineacion)
{
    if (col < 0 || col >= Cols() || alineacion < 0 || alineacion > General)
        return;
    m_columnas[col].alineacion = alineacion;
    repintar();
}

void FlexGrid::alRedimensionarColumna(int col, int nuevo)
{
    // Only the user's dragging of a column border lands here; the grid's own resizing is guarded.
    if (m_aplicandoTamanos || nuevo <= 0 || col < 0 || col >= Cols())
        return;
    // A whole number of pixels turned into twips comes back as the same number in twipsAPixeles,
    // so the column stays exactly where the user left it.
    m_columnas[col].ancho = nuevo * kTwipsPorPixel;
}

void FlexGrid::alRedimensionarFila(int fila, int nuevo)
{
    // A size of 0 comes from a section being hidden, and storing it would lose the row's height.
    if (m_aplicandoTamanos || nuevo <= 0 || fila < 0 || fila >= Rows())
        return;
    m_modelo->fila(fila).alto = nuevo * kTwipsPorPixel;
    m_hayAltos = true;
}

// ---------------------------------------------------------------- cell formats

const FormatoCelda* FlexGrid::formatoActual() const
{
    // Gives null when the current cell has no format of its own, and the getters below then answer
    // with the grid's values.
    return m_modelo->formato(m_fila, m_col);
}

// An invalid colour means that the cell has none of its own and is painted in the grid's colour.
QColor FlexGrid::fondoCelda(int fila, int col) const
{
    const FormatoCelda* f = m_modelo->formato(fila, col);
    return f ? f->fondo : QColor();
}

void FlexGrid::setFondoCelda(int fila, int col, const QColor& color)
{
    if (!m_modelo->existe(fila, col))
        return;
    // formatoParaCambiar hands out a reference that is written directly, so the model does not see
    // the change and has to be told with celdaCambiada. The other format setters follow the same
    // two steps.
    m_modelo->formatoParaCambiar(fila, col).fondo = color;
    m_modelo->celdaCambiada(fila, col);
}

void FlexGrid::setColorTextoCelda(int fila, int col, const QColor& color)
{
    if (!m_modelo->existe(fila, col))
        return;
    m_modelo->formatoParaCambiar(fila, col).texto = color;
    m_modelo->celdaCambiada(fila, col);
}

void FlexGrid::setFuenteCelda(int fila, int col, const QString& nombre, double puntos)
{
    if (!m_modelo->existe(fila, col))
        return;
    FormatoCelda& f = m_modelo->formatoParaCambiar(fila, col);
    f.fuenteNombre = nombre;
    f.fuenteTamano = puntos;
    m_modelo->celdaCambiada(fila, col);
}

void FlexGrid::setNegritaCelda(int fila, int col, bool negrita)
{
    if (!m_modelo->existe(fila, col))
        return;
    // The format holds three states: 1 for bold, 0 for not bold and a negative value for whatever
    // the grid's font says. This setter fixes one of the first two.
    m_modelo->formatoParaCambiar(fila, col).negrita = negrita ? 1 : 0;
    m_modelo->celdaCambiada(fila, col);
}

int FlexGrid::alineacionCelda(int fila, int col) const
{
    return m_modelo->alineacion(fila, col);
}

// General is accepted here too, and differs from having no alignment: it makes the cell choose by
// its text even when its column has a fixed alignment, while a negative value falls back on the
// column.
void FlexGrid::setAlineacionCelda(int fila, int col, int alineacion)
{
    if (!m_modelo->existe(fila, col) || alineacion < 0 || alineacion > General)
        return;
    m_modelo->setAlineacion(fila, col, alineacion);
}

void FlexGrid::setImagenCelda(int fila, int col, const QPixmap& imagen, int alineacion)
{
    if (!m_modelo->existe(fila, col))
        return;
    FormatoCelda& f = m_modelo->formatoParaCambiar(fila, col);
    f.imagen = imagen;
    // The picture uses the nine codes of the text's alignment, without General, so values outside
    // 0 to 8 are taken to the nearest one before they are narrowed to 8 bits.
    f.alineacionImagen = static_cast<qint8>(std::clamp(alineacion, 0, 8));
    m_modelo->celdaCambiada(fila, col);
}

QColor FlexGrid::CellBackColor() const
{
    return fondoCelda(m_fila, m_col);
}

// The getter reads the current cell alone, while this setter and the ones like it can reach the
// whole selection through paraCeldasActivas.
void FlexGrid::setCellBackColor(const QColor& color)
{
    paraCeldasActivas([&](int f, int c) { setFondoCelda(f, c, color); });
}

QColor FlexGrid::CellForeColor() const
{
    const FormatoCelda* f = formatoActual();
    return f ? f->texto : QColor();
}

void FlexGrid::setCellForeColor(const QColor& color)
{
    paraCeldasActivas([&](int f, int c) { setColorTextoCelda(f, c, color); });
}

QString FlexGrid::CellFontName() const
{
    const FormatoCelda* f = formatoActual();
    // An empty font name in the format means the grid's own font, just as a size that is not above
    // 0 does in CellFontSize.
    return f && !f->fuenteNombre.isEmpty() ? f->fuenteNombre : font().family();
}

void FlexGrid::setCellFontName(const QString& nombre)
{
    paraCeldasActivas([&](int f, int c) {
        m_modelo->formatoParaCambiar(f, c).fuenteNombre = nombre;
        m_modelo->celdaCambiada(f, c);
    });
}

double FlexGrid::CellFontSize() const
{
    const FormatoCelda* f = formatoActual();
    return f && f->fuenteTamano > 0 ? f->fuenteTamano : font().pointSizeF();
}

void FlexGrid::setCellFontSize(double puntos)
{
    paraCeldasActivas([&](int f, int c) {
        m_modelo->formatoParaCambiar(f, c).fuenteTamano = puntos;
        m_modelo->celdaCambiada(f, c);
    });
}

bool FlexGrid::CellFontBold() const
{
    const FormatoCelda* f = formatoActual();
    return f && f->negrita >= 0 ? f->negrita == 1 : font().bold();
}

void FlexGrid::setCellFontBold(bool negrita)
{
    paraCeldasActivas([&](int f, int c) { setNegritaCelda(f, c, negrita); });
}

bool FlexGrid::CellFontItalic() const
{
    const FormatoCelda* f = formatoActual();
    return f && f->cursiva >= 0 ? f->cursiva == 1 : font().italic();
}

void FlexGrid::setCellFontItalic(bool cursiva)
{
    paraCeldasActivas([&](int f, int c) {
        m_modelo->formatoParaCambiar(f, c).cursiva = cursiva ? 1 : 0;
        m_modelo->celdaCambiada(f, c);
    });
}

bool FlexGrid::CellFontUnderline() const
{
    const FormatoCelda* f = formatoActual();
    return f && f->subrayado >= 0 ? f->subrayado == 1 : font().underline();
}

void FlexGrid::setCellFontUnderline(bool subrayado)
{
    paraCeldasActivas([&](int f, int c) {
        m_modelo->formatoParaCambiar(f, c).subrayado = subrayado ? 1 : 0;
        m_modelo->celdaCambiada(f, c);
    });
}

// The cell's own alignment comes first and the column's after it. The result can be General, which
// is not resolved by the text here.
int FlexGrid::CellAlignment() const
{
    const int a = alineacionCelda(m_fila, m_col);
    return a >= 0 ? a : ColAlignment(m_col);
}

void FlexGrid::setCellAlignment(int alineacion)
{
    paraCeldasActivas([&](int f, int c) { setAlineacionCelda(f, c, alineacion); });
}

QPixmap FlexGrid::CellPicture() const
{
    const FormatoCelda* f = formatoActual();
    return f ? f->imagen : QPixmap();
}

void FlexGrid::setCellPicture(const QPixmap& imagen)
{
    paraCeldasActivas([&](int f, int c) {
        // Replacing the picture keeps the alignment the cell already had; a cell without a format
        // starts at 0, top left.
        const FormatoCelda* actual = m_modelo->formato(f, c);
        setImagenCelda(f, c, imagen, actual ? actual->alineacionImagen : 0);
    });
}

int FlexGrid::CellPictureAlignment() const
{
    const FormatoCelda* f = formatoActual();
    return f ? f->alineacionImagen : 0;
}

void FlexGrid::setCellPictureAlignment(int alineacion)
{
    paraCeldasActivas([&](int f, int c) {
        m_modelo->formatoParaCambiar(f, c).alineacionImagen = static_cast<qint8>(std::clamp(alineacion, 0, 8));
        m_modelo->celdaCambiada(f, c);
    });
}

// Gives the cell's rectangle in pixels, relative to the grid. A fixed cell is placed by adding up
// the sizes before it from its header's edge, any other by the view's position, which follows
// scrolling and can lie outside the visible part.
QRect FlexGrid::rectCelda(int fila, int col) const
{
    if (!m_modelo->existe(fila, col))
        return QRect();
    int x = 0, y = 0;
    if (col < m_columnasFijas) {
        x = m_encabezadoV->mapTo(this, QPoint(0, 0)).x();
        for (int c = 0; c < col; ++c)
            x += anchoPx(c);
    } else {
        // A hidden column has no place in the view, so the rectangle is empty; a hidden row is
        // treated the same below.
        if (m_vista->isColumnHidden(col))
            return QRect();
        x = m_vista->viewport()->mapTo(this, QPoint(0, 0)).x() + m_vista->columnViewportPosition(col);
    }
    if (fila < m_filasFijas) {
        y = m_encabezadoH->mapTo(this, QPoint(0, 0)).y();
        for (int f = 0; f < fila; ++f)
            y += altoPx(f);
    } else {
        if (m_vista->isRowHidden(fila))
            return QRect();
        y = m_vista->viewport()->mapTo(this, QPoint(0, 0)).y() + m_vista->rowViewportPosition(fila);
    }
    return QRect(x, y, anchoPx(col), altoPx(fila));
}

// This and the next three give twips relative to the grid, and 0 when rectCelda finds no rectangle
// for the current cell.
int FlexGrid::CellLeft() const
{
    return rectCelda(m_fila, m_col).x() * kTwipsPorPixel;
}

int FlexGrid::CellTop() const
{
    return rectCelda(m_fila, m_col).y() * kTwipsPorPixel;
}

int FlexGrid::CellWidth() const
{
    return rectCelda(m_fila, m_col).width() * kTwipsPorPixel;
}

int FlexGrid::CellHeight() const
{
    return rectCelda(m_fila, m_col).height() * kTwipsPorPixel;
}

// ---------------------------------------------------------------- merging and sorting

void FlexGrid::setMergeCells(int modo)
{
    // Any mode other than 0 merges in the same way here: equal neighbours within the rows marked
    // by setMergeRow.
    modo = std::max(0, modo);
    if (modo == m_combinar)
        return;
    m_combinar = modo;
    actualizarCombinaciones();
}

bool FlexGrid::MergeRow(int fila) const
{
    return fila >= 0 && fila < Rows() && m_modelo->fila(fila).combinar;
}

void FlexGrid::setMergeRow(int fila, bool combinar)
{
    if (fila < 0 || fila >= Rows())
        return;
    // The mark is kept in every mode, but has an effect only while m_combinar is not 0, so marks
    // and mode can be set in either order.
    m_modelo->fila(fila).combinar = combinar;
    actualizarCombinacionFila(fila);
}

// Rebuilds all the spans. With redraw off it only notes that they are due, so that filling a grid
// cell by cell does not rebuild them each time; setRedraw does it once at the end.
void FlexGrid::actualizarCombinaciones()
{
    if (!m_redibujar) {
        m_combinacionesPendientes = true;
        return;
    }
    m_combinacionesPendientes = false;
    m_vista->clearSpans();
    if (m_combinar == 0)
        return;
    // Fixed rows are hidden in the view's body, so a span there would show nothing.
    for (int f = m_filasFijas; f < Rows(); ++f)
        if (m_modelo->fila(f).combinar)
            actualizarCombinacionFila(f);
}

void FlexGrid::actualizarCombinacionFila(int fila)
{
    if (!m_redibujar) {
        m_combinacionesPendientes = true;
        return;
    }
    if (fila < m_filasFijas || fila >= Rows())
        return;
    // The row's old spans are undone first, by setting each back to a single cell, since the runs
    // found below may start or end elsewhere.
    for (int c = m_columnasFijas; c < Cols(); ++c)
        if (m_vista->columnSpan(fila, c) > 1)
            m_vista->setSpan(fila, c, 1, 1);
    if (m_combinar == 0 || !m_modelo->fila(fila).combinar)
        return;
    // Walks the row in runs of equal text: A, A, B, B, B from column 1 gives a span of 2 at column
    // 1 and one of 3 at column 3. Neighbouring empty cells are equal too and join. Fixed columns
    // stay out of it.
    int c = m_columnasFijas;
    while (c < Cols()) {
        int d = c + 1;
        while (d < Cols() && m_modelo->texto(fila, d) == m_modelo->texto(fila, c))
            ++d;
        if (d - c > 1)
            m_vista->setSpan(fila, c, 1, d - c);
        c = d;
    }
}

// Sorts the selected rows, or all the rows that are not fixed when the selection is within a
// single row. The selected columns, from left to right, are passed on as the range to sort by.
void FlexGrid::setSort(int orden)
{
    int desde = std::min(m_fila, m_filaSel), hasta = std::max(m_fila, m_filaSel);
    if (desde == hasta) {
        desde = m_filasFijas;
        hasta = Rows() - 1;
    }
    m_modelo->ordenar(desde, hasta, std::min(m_col, m_colSel), std::max(m_col, m_colSel), orden);
    // The view keeps sizes by position while the model keeps them with its rows, so the heights
    // are applied again after the order changes.
    if (m_hayAltos)
        aplicarAltos();
    if (m_combinar)
        actualizarCombinaciones();
    repintar();
}

// ---------------------------------------------------------------- scrolling

int FlexGrid::TopRow() const
{
    const int f = m_vista->rowAt(0);
    // With no row at the top of the view, the answer is the first row that is not fixed, which may
    // not exist in a grid with fixed rows alone.
    return f < 0 ? m_filasFijas : f;
}

void FlexGrid::setTopRow(int fila)
{
    if (fila < m_filasFijas || fila >= Rows())
        return;
    // Scrolling needs a cell that the view shows, so the row is paired with the leftmost visible
    // column; if that one cannot be used, nothing moves.
    int col = LeftCol();
    if (col < 0 || col >= Cols() || m_vista->isColumnHidden(col))
        return;
    m_vista->scrollTo(m_modelo->index(fila, col), QAbstractItemView::PositionAtTop);
}

int FlexGrid::LeftCol() const
{
    const int c = m_vista->columnAt(0);
    return c < 0 ? m_columnasFijas : c;
}

// Scrolls so that the column comes first, as far as the scroll bar's range allows. Fixed, hidden
// and missing columns are ignored.
void FlexGrid::setLeftCol(int col)
{
    if (col < m_columnasFijas || col >= Cols() || m_vista->isColumnHidden(col))
        return;
    const int fila = TopRow();
    if (fila < 0 || fila >= Rows() || m_vista->isRowHidden(fila))
        return;
    // The scroll bar counts shown columns in their order on screen. With column 0 fixed, 1 and 2
    // shown and 3 hidden, asking for column 4 counts 1 and 2 and sets the bar to 2.
    const int valor = m_vista->horizontalHeader()->visualIndex(col);
    // Per-item scrolling counts visible columns from the first one.
    int visibles = 0;
    for (int v = 0; v < valor; ++v)
        if (!m_vista->horizontalHeader()->isSectionHidden(m_vista->horizontalHeader()->logicalIndex(v)))
            ++visibles;
    m_vista->horizontalScrollBar()->setValue(visibles);
}

// Scrolls just enough for the cell to be seen, without making it current. sincronizarActualVista
// does not scroll, so code that wants the current cell in sight calls this as well.
void FlexGrid::MostrarCelda(int fila, int col)
{
    if (fila < m_filasFijas || col < m_columnasFijas || !m_modelo->existe(fila, col) || m_vista->isRowHidden(fila) ||
        m_vista->isColumnHidden(col))
        return;
    m_vista->scrollTo(m_modelo->index(fila, col), QAbstractItemView::EnsureVisible);
}

// A pair of bits: 1 allows the horizontal bar and 2 the vertical one. An allowed bar appears only
// when it is needed.
void FlexGrid::setScrollBars(int barras)
{
    m_barras = barras;
    m_vista->setHorizontalScrollBarPolicy((barras & 1) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_vista->setVerticalScrollBarPolicy((barras & 2) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

// ---------------------------------------------------------------- look

void FlexGrid::repintar()
{
    // With redraw off the request is dropped, not queued; setRedraw repaints everything when it is
    // turned on.
    if (!m_redibujar)
        return;
    m_vista->viewport()->update();
    m_encabezadoH->viewport()->update();
    m_encabezadoV->viewport()->update();
    if (m_esquina)
        m_esquina->update();
}

void FlexGrid::setRedraw(bool redibujar)
{
    if (redibujar == m_redibujar)
        return;
    // The flag is set before anything else, because actualizarCombinaciones and repintar both test
    // it and would put off or drop their work again. The pending spans come before the repaint,
    // which has to show them.
    m_redibujar = redibujar;
    m_modelo->setAvisarCambios(redibujar);
    m_vista->setUpdatesEnabled(redibujar);
    if (redibujar) {
        if (m_combinacionesPendientes)
            actualizarCombinaciones();
        repintar();
    }
}

void FlexGrid::Refresh()
{
    if (m_combinacionesPendientes)
        actualizarCombinaciones();
    repintar();
}

void FlexGrid::setWordWrap(bool ajustar)
{
    // Affects how texts are painted; the rows keep their heights, and what does not fit is cut at
    // the cell's edge.
    m_ajusteLinea = ajustar;
    repintar();
}

void FlexGrid::setBackColor(const QColor& color)
{
    m_fondo = color;
    repintar();
}

void FlexGrid::setForeColor(const QColor& color)
{
    m_colorTexto = color;
    repintar();
}

void FlexGrid::setBackColorFixed(const QColor& color)
{
    m_fondoFijo = color;
    repintar();
}

void FlexGrid::setForeColorFixed(const QColor& color)
{
    m_colorTextoFijo = color;
    repintar();
}

void FlexGrid::setBackColorSel(const QColor& color)
{
    m_fondoSel = color;
    repintar();
}

void FlexGrid::setForeColorSel(const QColor& color)
{
    m_colorTextoSel = color;
    repintar();
}

void FlexGrid::setBackColorBkg(const QColor& color)
{
    m_fondoVacio = color;
    // The empty area is painted by the view from its palette, and the corner from m_fondoVacio, so
    // both have to change.
    QPalette paleta = m_vista->palette();
    paleta.setColor(QPalette::Base, color);
    m_vista->setPalette(paleta);
    repintar();
}

void FlexGrid::setGridColor(const QColor& color)
{
    m_colorLineas = color;
    repintar();
}

void FlexGrid::setGridColorFixed(const QColor& color)
{
    m_colorLineasFijas = color;
    repintar();
}

// With 0 no lines are drawn; pintarCelda draws them the same way for any other value.
void FlexGrid::setGridLines(int tipo)
{
    m_lineas = tipo;
    repintar();
}

void FlexGrid::setGridLinesFixed(int tipo)
{
    m_lineasFijas = tipo;
    repintar();
}

QString FlexGrid::FontName() const
{
    return font().family();
}

// An unchanged name returns early, because a font change sends changeEvent through the row heights
// again. The size and bold setters do the same.
void FlexGrid::setFontName(const QString& nombre)
{
    if (nombre == font().family())
        return;
    QFont f = font();
    f.setFamily(nombre);
    setFont(f);
}

double FlexGrid::FontSize() const
{
    return font().pointSizeF();
}

void FlexGrid::setFontSize(double puntos)
{
    // Sizes are compared loosely because they are floating point, and a size that is not positive
    // is ignored, as a font cannot take it.
    if (puntos <= 0 || qFuzzyCompare(puntos, font().pointSizeF()))
        return;
    QFont f = font();
    f.setPointSizeF(puntos);
    setFont(f);
}

bool FlexGrid::FontBold() const
{
    return font().bold();
}

void FlexGrid::setFontBold(bool negrita)
{
    if (negrita == font().bold())
        return;
    QFont f = font();
    f.setBold(negrita);
    setFont(f);
}

void FlexGrid::changeEvent(QEvent* evento)
{
    QWidget::changeEvent(evento);
    // The default row height comes from the font, so the rows and the fixed band are measured
    // again, however the font came to change. Rows with their own height keep it.
    if (evento->type() == QEvent::FontChange) {
        aplicarAltos();
        actualizarEncabezados();
    }
}

// The view repaints its own cells when data changes, but fixed cells are hidden there and are
// drawn elsewhere. Testing the start of the range is enough, since the fixed rows and columns have
// the lowest numbers.
void FlexGrid::alCambiarDatos(int filaDesde, int colDesde)
{
    if (filaDesde < m_filasFijas || colDesde < m_columnasFijas) {
        m_encabezadoH->viewport()->update();
        m_encabezadoV->viewport()->update();
        if (m_esquina)
            m_esquina->update();
    }
}

// Paints one cell, fixed or not, inside rect, in layers: background, picture, text, lines and
// focus frame. The colours start from the grid's, a valid colour in the cell's format replaces
// them, and the selection overrides both, except in fixed cells.
void FlexGrid::pintarCelda(QPainter& p, const QRect& rect, int fila, int col) const
{
    if (!m_modelo->existe(fila, col) || rect.isEmpty())
        return;
    const bool fija = fila < m_filasFijas || col < m_columnasFijas;
    const FormatoCelda* formato = m_modelo->formato(fila, col);
    QColor fondo = fija ? m_fondoFijo : m_fondo;
    QColor tinta = fija ? m_colorTextoFijo : m_colorTexto;
    if (formato && formato->fondo.isValid())
        fondo = formato->fondo;
    if (formato && formato->texto.isValid())
        tinta = formato->texto;
    if (!fija && estaSeleccionada(fila, col)) {
        fondo = m_fondoSel;
        tinta = m_colorTextoSel;
    }

    p.save();
    // The clip keeps large pictures and long texts from spilling onto the nebouring cells; the
    // save and restore around it leave the painter as the caller had it.
    p.setClipRect(rect);
    p.fillRect(rect, fondo);
    const QRect interior = rect.adjusted(0, 0, -1, -1);

    if (formato && !formato->imagen.isNull()) {
        // The size is taken in logical pixels, so that a high resolution picture is centred by the
        // size it is drawn at.
        const QSize tam = formato->imagen.deviceIndependentSize().toSize();
        const int a = formato->alineacionImagen;
        // The code splits as for texts: 4 gives 1 and 1, centred both ways, so a picture 20 wide
        // in a space of 60 starts 20 from its left edge. A picture larger than the cell gets a
        // negative offset and is cut by the clip.
        const int h = a / 3, v = a % 3;
        const int x = interior.left() + (h == 0 ? 0 : h == 1 ? (interior.width() - tam.width()) / 2 : interior.width() - tam.width());
        const int y = interior.top() + (v == 0 ? 0 : v == 1 ? (interior.height() - tam.height()) / 2 : interior.height() - tam.height());
        p.drawPixmap(QPoint(x, y), formato->imagen);
    }

    QString texto = m_modelo->texto(fila, col);
    if (!texto.isEmpty()) {
        const QFont fuente = AnchoTextoCelda::fuente(font(), formato);
        // The alignment is looked for in the cell, then in its column, and at last in the text
        // itself: with General, a number goes to the right and anything else to the left.
        int alineacion = m_modelo->alineacion(fila, col);
        if (alineacion < 0)
            alineacion = m_columnas[col].alineacion;
        if (alineacion < 0 || alineacion >= General)
            alineacion =
                NumeroTexto::esNumero(texto, true, /*conExponente=*/true) ? DerechaCentro : IzquierdaCentro;
        // The pairs are replaced first; the other way round, each one would turn into two line
        // breaks.
        texto.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        p.setFont(fuente);
        p.setPen(tinta);
        // Half of kMargenTexto, 2 pixels, goes to each side. AnchoTextoCelda shares the constant,
        // so a column sized by it leaves the text just this room.
        const QRect zona =
            interior.adjusted(AnchoTextoCelda::kMargenTexto / 2, 1, -AnchoTextoCelda::kMargenTexto / 2, -1);
        int banderas = banderasAlineacion(alineacion) | (m_ajusteLinea ? Qt::TextWordWrap : Qt::TextSingleLine);
        // Lines that do not fit start at the top, so that what lies below the cell stays out of sight.
        if (m_ajusteLinea && p.boundingRect(zona, banderas, texto).height() > zona.height())
            banderas = (banderas & ~Qt::AlignVertical_Mask) | Qt::AlignTop;
        p.drawText(zona, banderas, texto);
    }

    if ((fija ? m_lineasFijas : m_lineas) != 0) {
        p.setPen(fija ? m_colorLineasFijas : m_colorLineas);
        p.drawLine(interior.topRight(), interior.bottomRight());
        p.drawLine(interior.bottomLeft(), interior.bottomRight());
    }
    // The frame takes the ink in use, so it also shows against the selection colour when whole
    // rows or columns are highlighted.
    if (!fija && fila == m_fila && col == m_col && m_marcoFoco != 0 && m_vista->hasFocus()) {
        QPen pluma(tinta);
        pluma.setStyle(Qt::DotLine);
        p.setPen(pluma);
        p.setBrush(Qt::NoBrush);
        p.drawRect(interior.adjusted(1, 1, -1, -1));
    }
    p.restore();
}

// ---------------------------------------------------------------- events

bool FlexGrid::eventFilter(QObject* objeto, QEvent* evento)
{
    // The view is null while the destructor deletes it, and the comparisons below would go through
    // a null pointer.
    if (!m_vista)
        return QWidget::eventFilter(objeto, evento);
    // The four surfaces where cells are seen: the body, both headers and the corner. Mouse events
    // from other objects are passed on untouched.
    const bool superficie = objeto == m_vista->viewport() || objeto == m_encabezadoH->viewport() ||
                            objeto == m_encabezadoV->viewport() || (m_esquina && objeto == m_esquina);
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        if (superficie)
            return filtrarRaton(static_cast<QWidget*>(objeto), static_cast<QMouseEvent*>(evento), evento->type());
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (objeto == m_vista)
            return filtrarTeclado(evento);
        break;
    // The focus frame, and the highlight when its value is 2, depend on the view having the focus,
    // so both focus changes repaint the grid.
    case QEvent::FocusIn:
        if (objeto == m_vista) {
            emit GotFocus();
            repintar();
        }
        break;
    case QEvent::FocusOut:
        if (objeto == m_vista) {
            emit LostFocus();
            repintar();
        }
        break;
    case QEvent::Paint:
        // The corner button is painted here in full, with the cells where fixed rows and fixed
        // columns cross, and returning true keeps the button from painting itself over them.
        if (m_esquina && objeto == m_esquina) {
            QPainter p(m_esquina);
            p.fillRect(m_esquina->rect(), m_fondoVacio);
            int y = 0;
            for (int f = 0; f < m_filasFijas; ++f) {
                int x = 0;
                for (int c = 0; c < m_columnasFijas; ++c) {
                    pintarCelda(p, QRect(x, y, anchoPx(c), altoPx(f)), f, c);
                    x += anchoPx(c);
                }
                y += altoPx(f);
            }
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(objeto, evento);
}

// Turns a position within one of the four surfaces into a cell. A header gives the scrolling
// coordinate, and the other one is found by walking the fixed rows or columns; in the corner both
// are found by walking.
void FlexGrid::ubicarRaton(QWidget* origen, const QPoint& pos)
{
    if (origen == m_vista->viewport()) {
        m_filaRaton = m_vista->rowAt(pos.y());
        m_colRaton = m_vista->columnAt(pos.x());
    } else if (origen == m_encabezadoH->viewport()) {
        m_filaRaton = filaFijaEn(pos.y());
        m_colRaton = m_encabezadoH->logicalIndexAt(pos.x());
    } else if (origen == m_encabezadoV->viewport()) {
        m_filaRaton = m_encabezadoV->logicalIndexAt(pos.y());
        m_colRaton = columnaFijaEn(pos.x());
    } else {
        m_filaRaton = filaFijaEn(pos.y());
        m_colRaton = columnaFijaEn(pos.x());
    }
    // Both are set to -1 together, so that a point beside or below the cells does not leave half
    // of a cell behind.
    if (m_filaRaton < 0 || m_colRaton < 0)
        m_filaRaton = m_colRaton = -1;
}

bool FlexGrid::filtrarRaton(QWidget* origen, QMouseEvent* e, QEvent::Type tipo)
{
    const QPoint pos = e->position().toPoint();
    // The cell under the mouse is worked out before any signal goes out, so it already belongs to
    // this event when handlers run.
    ubicarRaton(origen, pos);
    // Each surface has its own origin, so the position is moved to the grid's before it is
    // reported in twips.
    const QPoint enGrid = origen->mapTo(this, pos);
    const double x = enGrid.x() * double(kTwipsPorPixel);
    const double y = enGrid.y() * double(kTwipsPorPixel);
    const int teclas = TeclasVB::modificadores(e->modifiers());
    const bool enCeldas = origen == m_vista->viewport();

    switch (tipo) {
    case QEvent::MouseButtonPress:
        emit MouseDown(TeclasVB::botones(e->button()), teclas, x, y);
        // Presses on the headers go on to them, as they handle the dragging of column and row
        // borders.
        if (!enCeldas)
            return false;
        // The press is kept from the view by returning true, so the view cannot take the focus
        // from it and is given it here.
        m_vista->setFocus(Qt::MouseFocusReason);
        // Only the left button on a cell moves the current cell; the view itself never does.
        if (e->button() == Qt::LeftButton && m_filaRaton >= 0 && m_colRaton >= 0) {
            // With Shift the current cell stays as the anchor and the selection's far end moves to
            // the cell clicked.
            if (e->modifiers().testFlag(Qt::ShiftModifier)) {
                setRowSel(m_filaRaton);
                setColSel(m_colRaton);
            } else {
                moverActual(m_filaRaton, m_colRaton);
            }
            m_arrastrando = true;
        }
        return true;
    case QEvent::MouseMove:
        emit MouseMove(TeclasVB::botones(e->buttons()), teclas, x, y);
        if (enCeldas && m_arrastrando && e->buttons().testFlag(Qt::LeftButton)) {
            // Outside the cells the selection stays as it was, but the move is still kept from the
            // view for as long as the drag lasts.
            if (m_filaRaton >= 0 && m_colRaton >= 0) {
                setRowSel(m_filaRaton);
                setColSel(m_colRaton);
            }
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
        emit MouseUp(TeclasVB::botones(e->button()), teclas, x, y);
        m_arrastrando = false;
        if (e->button() == Qt::LeftButton) {
            // Qt sends a second release after a double click, and the flag keeps it from counting
            // as another Click. The order is MouseDown, MouseUp, Click, DblClick, MouseUp.
            if (m_dobleClic)
                m_dobleClic = false;
            else
                emit Click();
        }
        return enCeldas;
    case QEvent::MouseButtonDblClick:
        if (e->button() == Qt::LeftButton) {
            m_dobleClic = true;
            emit DblClick();
        }
        return enCeldas;
    default:
        return false;
    }
}

// Offers each key to the grid's handlers before the view gets it. A handler that sets the code to
// 0 uses the key up: true is returned and the view does not see it.
bool FlexGrid::filtrarTeclado(QEvent* evento)
{
    auto* e = static_cast<QKeyEvent*>(evento);
    const int teclas = TeclasVB::modificadores(e->modifiers());
    const int codigo = TeclasVB::codigoVirtual(e);
    if (evento->type() == QEvent::KeyRelease) {
        // A held key repeats its releases as well, and only the real one is reported.
        if (e->isAutoRepeat() || codigo == 0)
            return false;
        int c = codigo;
        emit KeyUp(c, teclas);
        return c == 0;
    }
    // KeyDown comes before KeyPress, and a key used up there produces no KeyPress. Keys without a
    // code skip this step but can still give a character below.
    if (codigo != 0) {
        int c = codigo;
        emit KeyDown(c, teclas);
        if (c == 0)
            return true;
    }
    const QString texto = e->text();
    // KeyPress is for keys that produce a character. Tab is left out, along with keys whose text
    // starts with a null character.
    if (!texto.isEmpty() && texto.at(0) != QLatin1Char('\t') && texto.at(0).unicode() != 0) {
        int ascii = texto.at(0).unicode();
        emit KeyPress(ascii);
        if (ascii == 0)
            return true;
    }
    return false;
}
