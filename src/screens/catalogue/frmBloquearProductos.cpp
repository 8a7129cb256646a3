/*
 * Blocks products one by one or together, and sets a pair of blocking hours for each category, on
 * two tabs. Both grids are drawn from m_modelo and carry one header row, so grid row n stands for
 * model entry n - 1. Clicks change the model first and then repaint the rows concerned. Setting an
 * hour takes two steps: clickCategoria remembers the cell and opens the hour list over it, and
 * elegirHora writes the choice there. aceptar saves and then reloads both tabs through
 * CargarDatos.
 */
#include "screens/catalogue/frmBloquearProductos.h"

#include "ui/grid/FlexGrid.h"
#include "ui/grid/UtilidadesFormularios.h"
#include "ui/grid/modTabla.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EnterEnCajas.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace
{

const QColor kGris(224, 224, 224);
const QColor kVerdeClaro(192, 255, 192);
const QColor kVerde(0, 255, 0);
const QColor kBlanco(255, 255, 255);
const QString kTodas = QStringLiteral("TODAS");
// These two captions also hold the state of cmdTodo: clickTodo compares the text to decide what to
// do.
const QString kBloquearTodo = QStringLiteral("Bloquear Todo");
const QString kDesbloquearTodo = QStringLiteral("Desbloquear Todo");
// Grid columns of the product tab; the code column is given width 0 and does not show.
constexpr int kColMarca = 2;
constexpr int kColCodigo = 3;

} // namespace

QString frmBloquearProductos::marcaBloqueado()
{
    return QStringLiteral("☑");
}

QString frmBloquearProductos::marcaDisponible()
{
    return QStringLiteral("☐");
}

frmBloquearProductos::frmBloquearProductos(QWidget* parent)
    : QDialog(parent)
    , stbProductosCategorias(new QTabWidget(this))
    , TablaBloqueoProductos(new FlexGrid)
    , msgBloqueoCategorias(new FlexGrid)
    , cboHoraBloqueo(new QComboBox)
    , cboBloqueo(new QComboBox)
    , cmdTodo(new QPushButton(kBloquearTodo))
    , cmdAceptar(new BtnGeneral(BtnGeneral::Aceptar, QStringLiteral("Aceptar")))
    , cmdCerrar(new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar")))
{
    EnterEnCajas::proteger(this);
    setObjectName(QStringLiteral("frmBloquearProductos"));
    setWindowTitle(QStringLiteral("Bloquear Productos"));
    setWindowFlags((windowFlags() | Qt::WindowMinimizeButtonHint) & ~Qt::WindowMaximizeButtonHint);
    setStyleSheet(QStringLiteral("frmBloquearProductos { background: white; }"));
    resize(900, 640);

    stbProductosCategorias->setObjectName(QStringLiteral("stbProductosCategorias"));
    TablaBloqueoProductos->setObjectName(QStringLiteral("TablaBloqueoProductos"));
    msgBloqueoCategorias->setObjectName(QStringLiteral("msgBloqueoCategorias"));
    cboHoraBloqueo->setObjectName(QStringLiteral("cboHoraBloqueo"));
    cboBloqueo->setObjectName(QStringLiteral("cboBloqueo"));
    cmdTodo->setObjectName(QStringLiteral("cmdTodo"));
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));

    auto* porProducto = new QWidget;
    auto* filtro = new QHBoxLayout;
    cboBloqueo->setMinimumHeight(48);
    cboBloqueo->setMinimumWidth(320);
    cmdTodo->setMinimumSize(200, 48);
    filtro->addWidget(cboBloqueo);
    filtro->addStretch();
    filtro->addWidget(cmdTodo);
    auto* columnaProductos = new QVBoxLayout(porProducto);
    columnaProductos->addLayout(filtro);
    columnaProductos->addWidget(TablaBloqueoProductos, 1);

    auto* porCategoria = new QWidget;
    auto* columnaCategorias = new QVBoxLayout(porCategoria);
    columnaCategorias->addWidget(msgBloqueoCategorias, 1);
    // As a child of the category grid, the hour list is placed in the grid's own coordinates and
    // can lie over a cell. It stays hidden until clickCategoria opens it.
    cboHoraBloqueo->setParent(msgBloqueoCategorias);
    cboHoraBloqueo->resize(120, 44); // laid over a cell, it keeps its own height
    cboHoraBloqueo->setMaxVisibleItems(12);
    cboHoraBloqueo->addItems(BloqueoProductosModelo::horas());
    cboHoraBloqueo->hide();

    stbProductosCategorias->addTab(porProducto, QStringLiteral("Por Producto"));
    stbProductosCategorias->addTab(porCategoria, QStringLiteral("Por Categoria"));

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCerrar);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(stbProductosCategorias, 1);
    columna->addLayout(botones);

    connect(TablaBloqueoProductos, &FlexGrid::Click, this, &frmBloquearProductos::clickProducto);
    connect(msgBloqueoCategorias, &FlexGrid::Click, this, &frmBloquearProductos::clickCategoria);
    // activated fires when the user picks an entry, even the one already current, so choosing the
    // same hour for another cell still arrives. Changing the index from code does not fire it.
    connect(cboHoraBloqueo, &QComboBox::activated, this, &frmBloquearProductos::elegirHora);
    connect(cboBloqueo, &QComboBox::activated, this, &frmBloquearProductos::elegirCategoria);
    connect(cmdTodo, &QPushButton::clicked, this, &frmBloquearProductos::clickTodo);
    connect(cmdAceptar, &BtnGeneral::Click, this, &frmBloquearProductos::aceptar);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QDialog::close);

    // Comes last because it fills the grids and the category list built above.
    CargarDatos();
}

void frmBloquearProductos::CargarDatos()
{
    m_modelo.cargarProductos(QString());
    mostrarProductos();
    {
        // Keeps the category list silent while it is filled and its index and text are changed;
        // the block ends with this scope.
        const QSignalBlocker bloqueo(cboBloqueo);
        Utilidades::CargarComboCategorias(*cboBloqueo);
        cboBloqueo->addItem(kTodas);
        // The list is editable so that it can show a prompt that is not one of its entries; index
        // -1 leaves no category chosen.
        cboBloqueo->setEditable(true);
        cboBloqueo->setCurrentIndex(-1);
        cboBloqueo->setEditText(QStringLiteral("Seleccione la categoria"));
    }
    m_modelo.cargarCategorias();
    mostrarCategorias();
}

void frmBloquearProductos::mostrarProductos()
{
    FlexGrid& g = *TablaBloqueoProductos;
    const QList<ProductoBloqueo>& productos = m_modelo.productos();
    g.Clear();
    g.setCols(4);
    // One row more than the products, so an empty list still has the header row that setFixedRows
    // needs.
    g.setRows(int(productos.size()) + 1);
    g.setFixedRows(1);
    g.setTextMatrix(0, 0, QStringLiteral("CATEGORIA"));
    g.setTextMatrix(0, 1, QStringLiteral("PRODUCTO"));
    g.setTextMatrix(0, kColMarca, QStringLiteral("BLOQUEADO S/N"));
    g.setTextMatrix(0, kColCodigo, QStringLiteral("CODIGOAB"));
    for (int i = 0; i < productos.size(); ++i) {
        const int fila = i + 1;
        g.setTextMatrix(fila, 0, productos[i].categoria);
        g.setTextMatrix(fila, 1, productos[i].nombre);
        g.setTextMatrix(fila, kColCodigo, productos[i].codigo);
        // The mark is a box character, which DejaVu Sans contains.
        g.setFuenteCelda(fila, kColMarca, QStringLiteral("DejaVu Sans"), 12);
        g.setAlineacionCelda(fila, kColMarca, 4);
        // Freshly loaded rows count as untouched, so those on sale are white, not green.
        pintarProducto(i, false);
    }
    modTabla::FormatoGrid(g, 8);
    // Runs after FormatoGrid so that these column widths are the ones that remain.
    ajustarAnchos();
}

void frmBloquearProductos::ajustarAnchos()
{
    // The three columns share the grid's width: long names stay readable and the boxes easy to touch.
    const int ancho = qMax(6000, (width() - 80) * 15); // the grid fills the window but its margins
    // The shares add up to 100: a window 900 wide gives (900 - 80) * 15 = 12300, split into 4305,
    // 5535 and 2460. Below a width of 480 the minimum of 6000 applies and the columns stop
    // shrinking.
    TablaBloqueoProductos->setColWidth(0, ancho * 35 / 100);
    TablaBloqueoProductos->setColWidth(1, ancho * 45 / 100);
    TablaBloqueoProductos->setColWidth(kColMarca, ancho * 20 / 100);
    TablaBloqueoProductos->setColWidth(kColCodigo, 0);
}

void frmBloquearProductos::resizeEvent(QResizeEvent* evento)
{
    QDialog::resizeEvent(evento);
    ajustarAnchos();
}

// Takes the model index, not the grid row. Grey means blocked whether touched or not; tocada only
// separates a product on sale that was just clicked, light green, from one merely loaded, white.
void frmBloquearProductos::pintarProducto(int i, bool tocada)
{
    FlexGrid& g = *TablaBloqueoProductos;
    const bool bloqueado = m_modelo.productos()[i].bloqueado;
    g.setTextMatrix(i + 1, kColMarca, bloqueado ? marcaBloqueado() : marcaDisponible());
    if (bloqueado)
        modTabla::ColorearFila(g, kGris, i + 1);
    else if (tocada)
        modTabla::ColorearFila(g, kVerdeClaro, i + 1);
    else
        modTabla::ColorearFila(g, kBlanco, i + 1);
}

void frmBloquearProductos::mostrarCategorias()
{
    FlexGrid& g = *msgBloqueoCategorias;
    const QList<VentanaCategoria>& categorias = m_modelo.categorias();
    g.Clear();
    g.setCols(4);
    g.setRows(int(categorias.size()) + 1);
    g.setFixedRows(1);
    g.setTextMatrix(0, 0, QStringLiteral("Categoria"));
    g.setTextMatrix(0, 1, QStringLiteral("Hora Inicial"));
    g.setTextMatrix(0, 2, QStringLiteral("Hora Final"));
    g.setTextMatrix(0, 3, QStringLiteral("Habilidado"));
    for (int i = 0; i < categorias.size(); ++i) {
        g.setTextMatrix(i + 1, 0, categorias[i].categoria);
        // Fills the remaining three columns and the row colour, the same way as after a change of
        // hour.
        pintarCategoria(i);
    }
    modTabla::FormatoGrid(g, 8);
    g.setSelectionMode(0);
    g.setColWidth(0, 3500);
    g.setColWidth(1, 1500);
    g.setColWidth(2, 1500);
    // The "X" column is hidden; the user sees an enabled window by its green row.
    g.setColWidth(3, 0);
}

void frmBloquearProductos::pintarCategoria(int i)
{
    FlexGrid& g = *msgBloqueoCategorias;
    const VentanaCategoria& v = m_modelo.categorias()[i];
    g.setTextMatrix(i + 1, 1, v.horaInicial);
    g.setTextMatrix(i + 1, 2, v.horaFinal);
    g.setTextMatrix(i + 1, 3, v.habilitada ? QStringLiteral("X") : QString());
    modTabla::ColorearFila(g, v.habilitada ? kVerde : kBlanco, i + 1);
}

void frmBloquearProductos::clickProducto()
{
    const int fila = TablaBloqueoProductos->Row();
    // Row 0 is the header. With 3 products the valid rows are 1 to 3, which become model entries 0
    // to 2.
    if (fila < 1 || fila > m_modelo.productos().size())
        return;
    m_modelo.alternar(fila - 1);
    pintarProducto(fila - 1, true);
}

void frmBloquearProductos::clickTodo()
{
    // The caption is read before it is changed: it names the action this click performs, and
    // afterwards it offers the opposite one.
    const bool bloquear = cmdTodo->text() == kBloquearTodo;
    m_modelo.marcarTodos(bloquear);
    // Rows are repainted as touched, so after an unblock they turn light green, including those
    // that were already on sale.
    for (int i = 0; i < m_modelo.productos().size(); ++i)
        pintarProducto(i, true);
    cmdTodo->setText(bloquear ? kDesbloquearTodo : kBloquearTodo);
}

void frmBloquearProductos::clickCategoria()
{
    const int fila = msgBloqueoCategorias->Row();
    const int col = msgBloqueoCategorias->Col();
    // Only the two hour columns open the list; the header and the category name do nothing.
    if (fila < 1 || fila > m_modelo.categorias().size() || (col != 1 && col != 2))
        return;
    // The choice arrives later in elegirHora, which needs to know the cell it belongs to.
    m_filaHora = fila;
    m_colHora = col;
    modTabla::EditarCeldaCombo(*msgBloqueoCategorias, *cboHoraBloqueo, fila, col);
}

void frmBloquearProductos::elegirHora(int indice)
{
    cboHoraBloqueo->hide();
    if (m_filaHora < 1 || indice < 0)
        return;
    // Column 1 is the initial hour and column 2 the final one: a choice for grid row 3, column 2
    // changes the final hour of model entry 2.
    m_modelo.setHora(m_filaHora - 1, m_colHora == 1, cboHoraBloqueo->itemText(indice));
    pintarCategoria(m_filaHora - 1);
    // Forgets the cell, so another choice without a new click on an hour is ignored.
    m_filaHora = -1;
}

void frmBloquearProductos::elegirCategoria(int indice)
{
    if (indice < 0)
        return;
    // The grid is rebuilt only when the model accepts the category; otherwise the current rows and
    // their colours stay.
    if (m_modelo.elegirCategoria(cboBloqueo->itemText(indice)))
        mostrarProductos();
}

void frmBloquearProductos::aceptar()
{
    if (!m_modelo.aceptar())
        return;
    // The window stays open after a save. Reloading draws the rows from the model again, clears
    // the light green and puts the prompt back in the category list.
    CargarDatos();
}
