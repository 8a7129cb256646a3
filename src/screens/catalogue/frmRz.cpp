/*
 * Builds the recipe window and keeps its grid in step with m_editor, which holds the lines, the
 * pending ingredient and the totals. Choosing an item in the first search fills the grid; a click
 * then floats a search or a quantity box over the cell, and what is given there goes to the editor
 * before the grid shows it. m_fila ties those steps together: clicCelda sets it, elegirInsumo and
 * confirmarCantidad work on it, and reiniciar puts it back to -1. A successful save returns the
 * window to its empty state. The export goes its own way, from the database through a hidden grid
 * to a workbook.
 */
#include "screens/catalogue/frmRz.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/Recordset.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_Rzs.h"
#include "screens/catalogue/LibrosCatalogo.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/ColorVB.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/LibroRejilla.h"
#include "ui/grid/TextSearch.h"
#include "ui/grid/modTabla.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/NumeroTactil.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{

// Stands in Lbl1 while no item is chosen; elegirItem replaces it with the item's name and
// reiniciar puts it back.
const QString kSinItem = QStringLiteral("<==   Registre el Nombre del Producto");
const QString kEliminar = QStringLiteral("✖");

// A colour square for the legend. The colour goes into the style sheet as #rrggbb, so QColor(255,
// 128, 128) becomes #ff8080. The parent owns the label.
QLabel* muestra(const QColor& color, QWidget* padre)
{
    auto* l = new QLabel(padre);
    l->setFixedSize(18, 18);
    l->setStyleSheet(QStringLiteral("background:%1; border:1px solid #888;").arg(color.name()));
    return l;
}

} // namespace

frmRz::frmRz(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRz"));
    setWindowTitle(QStringLiteral("Registro de Recetas"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    EstiloTactil::iconoPrincipal(this);
    EstiloTactil::fondo(this, Qt::white);

    auto* lblProducto = new QLabel(QStringLiteral("Nombre del Producto"), this);
    txtNombreProducto = new TextSearch(this);
    txtNombreProducto->setObjectName(QStringLiteral("txtNombreProducto"));
    txtNombreProducto->setToolTip(QStringLiteral("Nombre Producto"));
    txtNombreProducto->setMinimumHeight(34);
    Lbl1 = new QLabel(kSinItem, this);
    Lbl1->setObjectName(QStringLiteral("Lbl1"));
    QFont titulo = Lbl1->font();
    titulo.setPointSizeF(11);
    titulo.setBold(true);
    Lbl1->setFont(titulo);
    LabelMedida = new QLabel(QStringLiteral("Medida del Producto"), this);
    LabelMedida->setObjectName(QStringLiteral("LabelMedida"));

    TablaReceta = new QTableWidget(0, 7, this);
    TablaReceta->setObjectName(QStringLiteral("TablaReceta"));
    TablaReceta->setHorizontalHeaderLabels({QStringLiteral("Codigo"), QStringLiteral("Insumo"),
                                            QStringLiteral("Cantidad"), QStringLiteral("Medida"),
                                            QStringLiteral("Costo Calculado"),
                                            QStringLiteral("Costo Estimado"), QStringLiteral("Eliminar")});
    TablaReceta->verticalHeader()->setVisible(false);
    TablaReceta->verticalHeader()->setDefaultSectionSize(Twips::aPixeles(400) + 4);
    TablaReceta->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TablaReceta->setSelectionMode(QAbstractItemView::SingleSelection);
    TablaReceta->setFont(QFont(QStringLiteral("Arial"), 10));
    // Widths in twips, in the order of the Columna enum. The 0 is for Insumo, which is skipped in
    // the loop because it stretches over whatever width the other columns leave.
    const int anchos[] = {1000, 0, 900, 2000, 1500, 1600, 1600};
    for (int c = 0; c < 7; ++c)
        if (anchos[c] > 0)
            TablaReceta->setColumnWidth(c, Twips::aPixeles(anchos[c]));
    TablaReceta->horizontalHeader()->setSectionResizeMode(Insumo, QHeaderView::Stretch);
    TablaReceta->hide();

    // Belongs to the dialog and to no layout: abrirInsumo places it by hand over the cell being
    // edited, and as a child of the dialog it is not clipped at the grid's edge.
    txtNombreInsumo = new TextSearch(this);
    txtNombreInsumo->setObjectName(QStringLiteral("txtNombreInsumo"));
    txtNombreInsumo->setToolTip(QStringLiteral("Nombre Insumo"));
    txtNombreInsumo->hide();
    // A child of the grid's viewport, so the rectangle of a cell can be used as its geometry
    // without conversion.
    txtPivote = new QLineEdit(TablaReceta->viewport());
    txtPivote->setObjectName(QStringLiteral("txtPivote"));
    txtPivote->setToolTip(QStringLiteral("Cantidad"));
    txtPivote->hide();
    // Without a keyboard the quantity is given on the keypad, and taken as Enter takes a typed one.
    NumeroTactil::vincular(txtPivote, QStringLiteral("Cantidad"), [this] { confirmarCantidad(); },
                           NumeroTactil::Clase::Cantidad);

    lblTotalReceta = new QLabel(this);
    lblTotalReceta->setObjectName(QStringLiteral("lblTotalReceta"));
    lblTotalCostoEstimado = new QLabel(this);
    lblTotalCostoEstimado->setObjectName(QStringLiteral("lblTotalCostoEstimado"));
    for (QLabel* l : {lblTotalReceta, lblTotalCostoEstimado}) {
        l->setFont(titulo);
        l->setMinimumWidth(120);
    }

    auto* BtnExportar = new BtnGeneral(BtnGeneral::Excel, QStringLiteral("Exportar Todas"), this);
    BtnExportar->setObjectName(QStringLiteral("BtnExportar"));
    auto* BtnReiniciar = new BtnGeneral(BtnGeneral::Refrescar, QStringLiteral("Reiniciar"), this);
    BtnReiniciar->setObjectName(QStringLiteral("BtnReiniciar"));
    bntGrabar = new BtnGeneral(BtnGeneral::Guardar, QString(), this);
    bntGrabar->setObjectName(QStringLiteral("bntGrabar"));
    auto* btnCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    btnCerrar->setObjectName(QStringLiteral("btnCerrar"));
    pgrExportacionExcel = new QProgressBar(this);
    pgrExportacionExcel->hide();
    // Never shown: exportar loads the recipe lines into it because the workbook is written from a
    // grid.
    msgTablaTodasRzs = new FlexGrid(this);
    msgTablaTodasRzs->hide();

    auto* busqueda = new QGridLayout;
    busqueda->addWidget(lblProducto, 0, 0);
    busqueda->addWidget(txtNombreProducto, 1, 0);
    busqueda->addWidget(Lbl1, 1, 1);
    busqueda->addWidget(LabelMedida, 2, 0);
    busqueda->setColumnStretch(1, 1);
    auto* leyenda = new QHBoxLayout;
    leyenda->addWidget(muestra(QColor(255, 128, 128), this));
    leyenda->addWidget(new QLabel(QStringLiteral("Materia Prima"), this));
    leyenda->addSpacing(12);
    leyenda->addWidget(muestra(Qt::white, this));
    leyenda->addWidget(new QLabel(QStringLiteral("Producto en Proceso o Terminado"), this));
    leyenda->addStretch();
    leyenda->addWidget(new QLabel(QStringLiteral("Costo Calculado"), this));
    leyenda->addWidget(lblTotalReceta);
    leyenda->addWidget(new QLabel(QStringLiteral("Costo Estimado"), this));
    leyenda->addWidget(lblTotalCostoEstimado);
    auto* botones = new QHBoxLayout;
    botones->addWidget(pgrExportacionExcel, 1);
    botones->addStretch();
    for (BtnGeneral* b : {BtnExportar, BtnReiniciar, bntGrabar, btnCerrar})
        botones->addWidget(b);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(busqueda);
    capa->addWidget(TablaReceta, 1);
    capa->addLayout(leyenda);
    capa->addLayout(botones);
    resize(980, 640);

    // A database error is told to the user and construction goes on, so the signals below are
    // still connected and the window opens in its reset state, without the search data that could
    // not be loaded.
    try {
        DAO_Inventar inventario;
        Recordset items = inventario.getNombresProductoProceso();
        txtNombreProducto->CargarRecordSet(items);
        txtNombreProducto->setColumnaFiltro(1);
        txtNombreProducto->setNumeroResultados(5);
        txtNombreProducto->setColWidth(0, 800);
        txtNombreProducto->setColWidth(1, 3000);
        txtNombreInsumo->CargarConsulta(inventario.getNombresInsumosSql(0, true));
        txtNombreInsumo->setColumnaFiltro(1);
        txtNombreInsumo->setNumeroResultados(5);
        // Columns 2 to 5 get no width and stay out of sight, yet column 4 is still read by the
        // highlighting below.
        for (int c = 2; c <= 5; ++c)
            txtNombreInsumo->setColWidth(c, 0);
        // 8421631 is hexadecimal 8080FF in blue, green, red order: red 255, green 128, blue 128.
        // That is the colour of the "Materia Prima" square in the legend, so the two must be
        // changed together.
        txtNombreInsumo->setResaltarIgualQue(4, QStringLiteral("Materia Prima"), 8421631);
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeSimple(e.text(), NombreEstablecimiento, IconoMensaje::Critico);
    }

    // Column 0 of the chosen row is the code and column 1 the name. The value() calls give an
    // empty string if the row is shorter.
    connect(txtNombreProducto, &TextSearch::SelectOption, this, [this](QStringList& v) {
        txtNombreProducto->setText(v.value(1));
        elegirItem(v.value(0));
    });
    // Only the code is passed on; the name shown in the grid is asked back from the editor.
    connect(txtNombreInsumo, &TextSearch::SelectOption, this,
            [this](QStringList& v) { elegirInsumo(v.value(0)); });
    connect(TablaReceta, &QTableWidget::cellClicked, this, &frmRz::clicCelda);
    connect(txtPivote, &QLineEdit::returnPressed, this, &frmRz::confirmarCantidad);
    connect(BtnExportar, &BtnGeneral::Click, this, &frmRz::exportar);
    connect(BtnReiniciar, &BtnGeneral::Click, this, &frmRz::reiniciar);
    connect(bntGrabar, &BtnGeneral::Click, this, &frmRz::grabar);
    connect(btnCerrar, &BtnGeneral::Click, this, &QWidget::close);
    // Comes last because it touches the grid, the editors, the labels and the save button, which
    // must all exist by then.
    reiniciar();
}

void frmRz::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // The floating editors were placed by hand over a cell, and no layout moves them when the
    // cells shift, so they are closed.
    ocultarEditores();
}

void frmRz::elegirItem(const QString& codigo)
{
    ocultarEditores();
    // A code the editor refuses leaves the recipe on screen as it was; only the floating editors
    // have been closed.
    if (!m_editor.elegirItem(codigo))
        return;
    const RegistroInsumo& item = m_editor.item();
    // An item whose measure is blank or only spaces reads "Medida: 1 UNIDAD".
    LabelMedida->setText(QStringLiteral("Medida: 1 ") +
                         (item.medida.trimmed().isEmpty() ? QStringLiteral("UNIDAD") : item.medida));
    Lbl1->setText(item.nombre);
    mostrarReceta();
    TablaReceta->show();
    bntGrabar->show();
}

// Rebuilds all rows from the editor, so a change must reach m_editor first. setItem hands each new
// cell to the table, which deletes the one it replaces: a pointer to a cell must not be kept
// across this call.
void frmRz::mostrarReceta()
{
    const QList<PanelReceta::Fila>& filas = m_editor.filas();
    // One row more than the recipe has lines. With 3 lines the table has rows 0 to 3, and row 3 is
    // the entry row where the next ingredient is chosen.
    TablaReceta->setRowCount(static_cast<int>(filas.size()) + 1);
    for (int r = 0; r <= filas.size(); ++r) {
        QStringList celdas;
        if (r < filas.size()) {
            const PanelReceta::Fila& f = filas[r];
            celdas = {f.codigo,
                      f.nombre,
                      NumeroTexto::escribirSimple(f.cantidad),
                      f.medida,
                      Utilidades::FormatoMoneda(f.costo),
                      Utilidades::FormatoMoneda(f.costoEstimado),
                      kEliminar};
        } else {
            // The entry row shows an ingredient chosen but still without quantity, if the editor
            // holds one. It has no delete mark, and its "0" is the text the quantity box starts
            // with.
            celdas = {QString(),
                      m_editor.insumoPendiente(r),
                      QStringLiteral("0"),
                      QString(),
                      QString(),
                      QStringLiteral("0"),
                      QString()};
        }
        for (int c = 0; c < celdas.size(); ++c) {
            auto* item = new QTableWidgetItem(celdas[c]);
            if (c == Eliminar)
                item->setTextAlignment(Qt::AlignCenter);
            TablaReceta->setItem(r, c, item);
        }
    }
    lblTotalReceta->setText(Utilidades::FormatoMoneda(m_editor.totalCalculado()));
    lblTotalCostoEstimado->setText(Utilidades::FormatoMoneda(m_editor.totalEstimado()));
}

void frmRz::ocultarEditores()
{
    txtNombreInsumo->hide();
    txtPivote->hide();
}

void frmRz::clicCelda(int fila, int columna)
{
    // Any click closes the open editor first, even one on a column that opens nothing.
    ocultarEditores();
    if (!m_editor.hayItem() || fila < 0)
        return;
    // Kept for elegirInsumo and confirmarCantidad, which are called later without a row of their
    // own.
    m_fila = fila;
    // The ingredient can be opened on the entry row too, which is how a line is added. Quantity
    // and delete answer only on rows before it.
    if (columna == Insumo) {
        abrirInsumo(fila);
    } else if (columna == Cantidad && fila < m_editor.filaEntrada()) {
        abrirCantidad(fila);
        NumeroTactil::pedir(txtPivote);
    } else if (columna == Eliminar && fila < m_editor.filaEntrada()) {
        const RespuestaMensaje r = ModuleMsg::MensajeSimple(
            QStringLiteral("Esta seguro de Borrar este registro?\r\n%1\r\n\r\n")
                .arg(m_editor.filas().at(fila).codigo),
            QStringLiteral("Eliminar Registro"), IconoMensaje::Pregunta, BotonesMensaje::SiNo);
        // Anything but a yes leaves the line in place. After the removal the rows below move up,
        // so the whole grid is rebuilt.
        if (r == RespuestaMensaje::Si) {
            m_editor.quitar(fila);
            mostrarReceta();
            bntGrabar->show();
        }
    }
}

void frmRz::abrirInsumo(int fila)
{
    const QRect celda = TablaReceta->visualItemRect(TablaReceta->item(fila, Insumo));
    // The cell's rectangle is in viewport coordinates and the search box lives in the dialog, so
    // its corner is converted first. The height is at least 34 pixels, even over a lower row.
    const QPoint arriba = TablaReceta->viewport()->mapTo(this, celda.topLeft());
    txtNombreInsumo->setGeometry(arriba.x(), arriba.y(), celda.width(), qMax(celda.height(), 34));
    txtNombreInsumo->setText(TablaReceta->item(fila, Insumo)->text());
    txtNombreInsumo->show();
    txtNombreInsumo->raise();
    txtNombreInsumo->setFocus();
}

// Needs the row's cells to exist, as mostrarReceta leaves them. Called for a click on a quantity
// and right after an ingredient is chosen; the text is selected so that typing replaces the old
// number.
void frmRz::abrirCantidad(int fila)
{
    txtPivote->setGeometry(TablaReceta->visualItemRect(TablaReceta->item(fila, Cantidad)));
    txtPivote->setText(TablaReceta->item(fila, Cantidad)->text());
    txtPivote->selectAll();
    txtPivote->show();
    txtPivote->setFocus();
}

void frmRz::elegirInsumo(const QString& codigo)
{
    // Without a row being edited, or when the editor refuses the code, nothing changes and the
    // search stays as it is.
    if (m_fila < 0 || !m_editor.elegirInsumo(m_fila, codigo))
        return;
    txtNombreInsumo->hide();
    // Only these two cells are written now; costs and totals are redrawn by mostrarReceta once the
    // quantity is accepted.
    TablaReceta->item(m_fila, Codigo)->setText(codigo);
    TablaReceta->item(m_fila, Insumo)->setText(m_editor.insumoPendiente(m_fila));
    // "Guardar" waits for the quantity.
    bntGrabar->hide();
    abrirCantidad(m_fila);
}

void frmRz::confirmarCantidad()
{
    // A quantity the editor refuses keeps the box open, with the focus and the typed text, and
    // m_fila does not move.
    if (!m_editor.confirmarCantidad(m_fila, txtPivote->text())) {
        txtPivote->setFocus();
        return;
    }
    txtPivote->hide();
    mostrarReceta();
    bntGrabar->show();
    // Moves on to the next row but not past the entry row, read after the change so that an added
    // line counts. With the entry row at 4, row 1 leads to 2 and row 4 stays at 4. Setting the
    // current cell does not raise cellClicked, so no editor opens by itself.
    m_fila = qMin(m_fila + 1, m_editor.filaEntrada());
    TablaReceta->setCurrentCell(m_fila, Codigo);
    TablaReceta->setFocus();
}

void frmRz::grabar()
{
    // If the save does not succeed, the recipe stays on screen with its changes.
    if (m_editor.guardar())
        reiniciar();
}

// Drops the recipe being edited, saved or not. The editor is emptied together with the widgets,
// and m_fila at -1 makes elegirInsumo refuse a choice until a row is clicked again.
void frmRz::reiniciar()
{
    m_editor.reiniciar();
    m_fila = -1;
    TablaReceta->setRowCount(0);
    TablaReceta->hide();
    ocultarEditores();
    Lbl1->setText(kSinItem);
    LabelMedida->setText(QStringLiteral("Medida del Producto"));
    lblTotalReceta->clear();
    lblTotalCostoEstimado->clear();
    txtNombreProducto->setText(QString());
    txtNombreProducto->setFocus();
    bntGrabar->hide();
}

void frmRz::exportar()
{
    const QString ruta = LibrosCatalogo::elegirDestino(this, QStringLiteral("Lista Recetas"));
    // An empty path means no destination was given, so nothing is read from the database.
    if (ruta.isEmpty())
        return;
    Recordset rs = DAO_Rzs().getAllRs();
    modTabla::CargarGrid(rs, *msgTablaTodasRzs);
    pgrExportacionExcel->show();
    // The workbook is opened only if it was written. The progress bar is hidden again in either
    // case.
    if (LibroRejilla::ExportarTablaExcel(ruta, *msgTablaTodasRzs, QStringLiteral("Lista Recetas"), QVariant(),
                                     pgrExportacionExcel))
        Utilidades::AbrirArchivo(ruta);
    pgrExportacionExcel->hide();
}
