/*
 * Runs the screen that creates, edits and deletes one ingredient, passing the work to m_editor and
 * keeping only what the widgets show. An ingredient arrives through the name search, which ends in
 * CargarInsumo, or as a new one through agregarNuevo and elegirCategoria; either way the tabs and
 * the save button stay hidden until then. Saving gathers the widgets into a Formulario, and
 * LimpiarPantalla brings the screen back to the bare search. The two editable grids keep a blank
 * row at the end, so loading code blocks their signals and adds that row itself.
 */
#include "screens/inventory/DialogAdInvt.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/Recordset.h"
#include "inventory/DAO_Inventar.h"
#include "screens/inventory/DialogCategoriasInsumos.h"
#include "settings/VariablesGlobales.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/LibroRejilla.h"
#include "ui/grid/TextSearch.h"
#include "ui/grid/modTabla.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/NumeroTactil.h"
#include "ui/touch/SelectorArchivo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace
{

const QString kSeleccione = QStringLiteral("Seleccione Uno");
const QString kClicLupa = QStringLiteral("Clic en la lupa para seleccionar la categoria --->");
// These numbers are the grid's column positions, so they must follow the order of the titles given
// to rejilla in construir. A column inserted in one place and not the other would make formulario
// read the wrong cells.
enum ColPresentacion { kPCodigo = 0, kPEmpaque = 1, kPCantidad = 2, kPMedida = 3, kPEliminar = 4 };
enum ColRelacion { kRCodigo = 0, kRNombre = 1, kRCantidad = 2, kRRelacion = 3 };

QLabel* rotulo(const QString& texto, QWidget* padre)
{
    auto* l = new QLabel(texto, padre);
    l->setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
    return l;
}

// Returns the same pointer with its concrete type, so creation and naming fit in one expression.
// The object name matters beyond styling: grabar looks up the control to focus by that name with
// findChild, so renaming one here must be matched by whatever fills Resultado::control.
template <typename T> T* nombrado(T* w, const char* nombre)
{
    w->setObjectName(QString::fromLatin1(nombre));
    w->setMinimumHeight(36);
    return w;
}

// A cell that is shown and touched but never opens a box to write in.
class CeldaFija : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // With a null editor the view opens nothing, but the item flags are untouched, so a click on
    // the cell still emits cellClicked and reaches celdaPresentacion.
    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override { return nullptr; }
};

// The number of columns comes from the titles. The table starts with no rows; the first blank one
// is added by LimpiarPantalla when the constructor calls it.
QTableWidget* rejilla(const char* nombre, const QStringList& titulos, QWidget* padre)
{
    auto* t = new QTableWidget(0, static_cast<int>(titulos.size()), padre);
    t->setObjectName(QString::fromLatin1(nombre));
    t->setHorizontalHeaderLabels(titulos);
    t->horizontalHeader()->setStretchLastSection(true);
    t->verticalHeader()->setDefaultSectionSize(36);
    return t;
}

// A cell that was never filled has no item at all, as in a freshly inserted row, so the null
// pointer is read as empty text. This lets callers walk through blank rows without a check of
// their own.
QString celda(const QTableWidget* t, int fila, int columna)
{
    const QTableWidgetItem* i = t->item(fila, columna);
    return i ? i->text() : QString();
}

// The table takes ownership of the new item and deletes the one it replaces. Setting an item also
// emits itemChanged, so code that fills whole rows must block the table's signals first or
// asegurarFilaVacia runs in the middle of the filling.
void ponerCelda(QTableWidget* t, int fila, int columna, const QString& texto)
{
    t->setItem(fila, columna, new QTableWidgetItem(texto));
}

// The combo's entry when it is one of them; "no selection" otherwise. A combo with nothing to choose
// keeps the placeholder that says so.
void seleccionar(QComboBox* combo, const QString& texto)
{
    // findText gives -1 for a text that is not on the list, so an unknown stored value ends as "no
    // selection" instead of leaving the previous ingredient's choice in place.
    combo->setCurrentIndex(texto.isEmpty() ? -1 : combo->findText(texto, Qt::MatchExactly));
    if (combo->currentIndex() < 0 && combo->count() > 0)
        combo->setPlaceholderText(kSeleccione);
}

} // namespace

// construir must come first: LimpiarPantalla touches nearly every widget, and the pointers have no
// value until construir has created them.
DialogAdInvt::DialogAdInvt(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DialogAdInvt"));
    setWindowTitle(QStringLiteral("Agregar Inventario"));
    construir();
    LimpiarPantalla();
}

void DialogAdInvt::construir()
{
    Label3 = rotulo(QStringLiteral("Nombre del Insumo a Ingresar o Modificar"), this);
    txtNombreProducto = new TextSearch(this);
    txtNombreProducto->setObjectName(QStringLiteral("txtNombreProducto"));
    txtNombreProducto->setMinimumWidth(420);
    BtnVerificar = nombrado(new QPushButton(QStringLiteral("Agregar Nuevo"), this), "BtnVerificar");
    BtnVerificar->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    BtnVerificar->setMinimumSize(150, 48);
    LabelCodigo = nombrado(rotulo(QString(), this), "LabelCodigo");
    LabelCodigo->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    LabelNombre = rotulo(QStringLiteral("Cambie aqui el nombre"), this);
    LabelnombreInsumo = nombrado(new QLineEdit(this), "LabelnombreInsumo");
    LabelCategoria = rotulo(QStringLiteral("Categoria"), this);
    TextCategoria = nombrado(new QLineEdit(this), "TextCategoria");
    TextCategoria->setEnabled(false);
    Imagen = nombrado(new QPushButton(QStringLiteral("Buscar"), this), "Imagen");
    Imagen->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    Imagen->setMinimumSize(90, 48);

    sstSeleccion = new QTabWidget(this);
    sstSeleccion->setObjectName(QStringLiteral("sstSeleccion"));
    // Created without a parent because addTab takes it over further down; the same goes for the
    // pages of the other two tabs.
    auto* datos = new QWidget;
    cboListaInventario = nombrado(new QComboBox(datos), "cboListaInventario");
    cboListaInventario->setToolTip(QStringLiteral(
        "El tipo de inventario clasifica los insumos en grupos para facilitar la recoleccion de datos"));
    cboUnidadMedidida = nombrado(new QComboBox(datos), "cboUnidadMedidida");
    cboUnidadMedidida->addItems(EditorInsumo::unidades());
    cboTipo = nombrado(new QComboBox(datos), "cboTipo");
    // The entries are added before cboTipo is connected below, so filling the combo does not call
    // MostrarPestanas while the tabs do not exist yet.
    cboTipo->addItems(EditorInsumo::tipos());
    txtStockMin = nombrado(new QLineEdit(datos), "txtStockMin");
    txtStockMax = nombrado(new QLineEdit(datos), "txtStockMax");
    txtCostoEstimado = nombrado(new QLineEdit(datos), "txtCostoEstimado");
    txtCostoEstimado->setPlaceholderText(QStringLiteral("Costo estimado"));
    NumeroTactil::declararClase(txtStockMin, NumeroTexto::ClaseNumero::Cantidad);
    NumeroTactil::declararClase(txtStockMax, NumeroTexto::ClaseNumero::Cantidad);
    // An empty limit is stored as the default: the box says so while it is empty.
    for (QLineEdit* e : {txtStockMin, txtStockMax})
        e->setPlaceholderText(NumeroTexto::escribirSimple(EditorInsumo::kStockPorOmision));
    // The cost of one unit of an ingredient bought by the gram may well have cents.
    NumeroTactil::declararClase(txtCostoEstimado, NumeroTexto::ClaseNumero::Cantidad);
    txtStandarCalidad = new QPlainTextEdit(datos);
    txtStandarCalidad->setObjectName(QStringLiteral("txtStandarCalidad"));
    auto* d = new QGridLayout(datos);
    d->addWidget(rotulo(QStringLiteral("Lista Inventario"), datos), 0, 0);
    d->addWidget(cboListaInventario, 0, 1);
    d->addWidget(rotulo(QStringLiteral("Unidad Medida"), datos), 1, 0);
    d->addWidget(cboUnidadMedidida, 1, 1);
    d->addWidget(rotulo(QStringLiteral("Tipo Insumo"), datos), 2, 0);
    d->addWidget(cboTipo, 2, 1);
    d->addWidget(rotulo(QStringLiteral("Stock Minimo"), datos), 0, 2);
    d->addWidget(txtStockMin, 0, 3);
    d->addWidget(rotulo(QStringLiteral("Stock Maximo"), datos), 1, 2);
    d->addWidget(txtStockMax, 1, 3);
    d->addWidget(rotulo(QStringLiteral("Costo de Estimado $"), datos), 2, 2);
    d->addWidget(txtCostoEstimado, 2, 3);
    d->addWidget(rotulo(QStringLiteral("Standar de Calidad"), datos), 3, 0);
    d->addWidget(txtStandarCalidad, 4, 0, 1, 4);

    auto* presentaciones = new QWidget;
    msghTablaPresentacion = rejilla("msghTablaPresentacion",
                                    {QStringLiteral("Codigo"), QStringLiteral("Empaque"), QStringLiteral("Cantidad"),
                                     QStringLiteral("Medida"), QStringLiteral("Eliminar")},
                                    presentaciones);
    auto* p = new QVBoxLayout(presentaciones);
    p->addWidget(rotulo(QStringLiteral("Registra las presentaciones del insumo para faciliar la compra"), presentaciones));
    p->addWidget(msghTablaPresentacion);
    // How much of the ingredient a package holds, in its unit: grams may have fractions.
    NumeroTactil::declararColumna(msghTablaPresentacion, kPCantidad, NumeroTexto::ClaseNumero::Cantidad);
    // The code is the program's, the unit the ingredient's, and "Eliminar" a button: none is written in.
    auto* fija = new CeldaFija(msghTablaPresentacion);
    // A single delegate serves the three columns. The view does not own its delegates, so the
    // table was given as its parent to have it freed together with the grid.
    for (const int c : {kPCodigo, kPMedida, kPEliminar})
        msghTablaPresentacion->setItemDelegateForColumn(c, fija);

    auto* relaciones = new QWidget;
    txtNombreRelacion = new TextSearch(relaciones);
    txtNombreRelacion->setObjectName(QStringLiteral("txtNombreRelacion"));
    msgRelaciones = rejilla("msgRelaciones",
                            {QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("Cantidad"),
                             QStringLiteral("Relación")},
                            relaciones);
    auto* r = new QVBoxLayout(relaciones);
    r->addWidget(rotulo(QStringLiteral("Transmformacion de un insumo en otro. Ejemplo: 9 copas de vino salen de 1 botella "),
                        relaciones));
    r->addWidget(txtNombreRelacion);
    r->addWidget(msgRelaciones);
    NumeroTactil::declararColumna(msgRelaciones, kRCantidad, NumeroTexto::ClaseNumero::Cantidad);

    // The order of the tabs is part of the logic: MostrarPestanas and LimpiarPantalla address
    // presentations as index 1 and relations as index 2.
    sstSeleccion->addTab(datos, QStringLiteral("Datos de Insumo"));
    sstSeleccion->addTab(presentaciones, QStringLiteral("Presentacion"));
    sstSeleccion->addTab(relaciones, QStringLiteral("Productos Relacionados"));

    cmdReiniciar = new BtnGeneral(BtnGeneral::Refrescar, QStringLiteral("Reiniciar"), this);
    cmdReiniciar->setObjectName(QStringLiteral("cmdReiniciar"));
    btnEliminar = new BtnGeneral(BtnGeneral::Eliminar, QString(), this);
    btnEliminar->setObjectName(QStringLiteral("btnEliminar"));
    btnGrabar = new BtnGeneral(BtnGeneral::Guardar, QString(), this);
    btnGrabar->setObjectName(QStringLiteral("btnGrabar"));
    btnSalir = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    btnSalir->setObjectName(QStringLiteral("btnSalir"));
    btnExportarExcel = new BtnGeneral(BtnGeneral::Excel, QStringLiteral("Exportar lista"), this);
    btnExportarExcel->setObjectName(QStringLiteral("btnExportarExcel"));
    pgbAbreExcel = new QProgressBar(this);
    pgbAbreExcel->setObjectName(QStringLiteral("pgbAbreExcel"));
    pgbAbreExcel->hide();
    // Never placed in a layout nor shown; exportarLista fills it with the records and passes it on
    // to the workbook writer.
    msgListaInusmos = new FlexGrid(this);
    msgListaInusmos->setObjectName(QStringLiteral("msgListaInusmos"));
    msgListaInusmos->hide();

    auto* arriba = new QGridLayout;
    arriba->addWidget(Label3, 0, 0, 1, 2);
    arriba->addWidget(txtNombreProducto, 1, 0);
    arriba->addWidget(BtnVerificar, 1, 1);
    arriba->addWidget(LabelCodigo, 2, 0);
    arriba->addWidget(LabelNombre, 3, 0);
    arriba->addWidget(LabelnombreInsumo, 4, 0);
    arriba->addWidget(LabelCategoria, 5, 0);
    arriba->addWidget(TextCategoria, 6, 0);
    arriba->addWidget(Imagen, 6, 1);
    auto* botones = new QHBoxLayout;
    for (BtnGeneral* b : {cmdReiniciar, btnEliminar, btnGrabar, btnExportarExcel, btnSalir})
        botones->addWidget(b);
    botones->addWidget(pgbAbreExcel, 1);
    botones->addStretch();
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(arriba);
    capa->addWidget(sstSeleccion, 1);
    capa->addLayout(botones);
    resize(1000, 720);

    connect(txtNombreProducto, &TextSearch::SelectOption, this, &DialogAdInvt::insumoElegido);
    connect(txtNombreRelacion, &TextSearch::SelectOption, this, &DialogAdInvt::materiaElegida);
    connect(BtnVerificar, &QPushButton::clicked, this, &DialogAdInvt::agregarNuevo);
    connect(Imagen, &QPushButton::clicked, this, &DialogAdInvt::elegirCategoria);
    // The signal also comes when code moves the index, so loading or clearing an ingredient
    // adjusts the tabs just as a choice by the user does.
    connect(cboTipo, &QComboBox::currentIndexChanged, this, [this] { MostrarPestanas(); });
    connect(btnGrabar, &BtnGeneral::Click, this, &DialogAdInvt::grabar);
    connect(btnEliminar, &BtnGeneral::Click, this, &DialogAdInvt::eliminar);
    connect(cmdReiniciar, &BtnGeneral::Click, this, [this] {
        LimpiarPantalla();
        txtNombreProducto->setFocus();
    });
    connect(btnSalir, &BtnGeneral::Click, this, &QWidget::close);
    connect(btnExportarExcel, &BtnGeneral::Click, this, &DialogAdInvt::exportarLista);
    connect(msghTablaPresentacion, &QTableWidget::cellClicked, this, &DialogAdInvt::celdaPresentacion);
    // Any filled cell, typed or set by code, may have used up the last row, so each change checks
    // whether a new blank one is due. Both editable grids grow this way, without an "add row"
    // button.
    connect(msghTablaPresentacion, &QTableWidget::itemChanged, this,
            [this] { asegurarFilaVacia(msghTablaPresentacion); });
    connect(msgRelaciones, &QTableWidget::itemChanged, this, [this] { asegurarFilaVacia(msgRelaciones); });
}

void DialogAdInvt::mostrarError(const QString& texto)
{
    ModuleMsg::MensajeAdvertencia(texto, NombreEstablecimiento);
}

// Serves the constructor, the restart button and the end of grabar and eliminar. It undoes what
// CargarInsumo locks or shows, so a widget newly disabled or made visible there needs its
// counterpart here.
void DialogAdInvt::LimpiarPantalla()
{
    txtNombreProducto->setEnabled(true);
    txtNombreProducto->setText(QString());
    LabelCodigo->clear();
    try {
        // Everything read from the database sits inside the try. If a read fails, the user sees
        // the message and the rest of the method still clears the screen.
        CargarListasInventario();
        txtNombreProducto->setNumeroResultados(5);
        // Column 1 is the name the user types and column 0 the code; insumoElegido relies on these
        // same positions. Columns 2 to 5 are given zero width, though column 2 is still the one
        // compared with "False" for the highlight colour.
        txtNombreProducto->setColumnaFiltro(1);
        txtNombreProducto->setColWidth(0, 1200);
        txtNombreProducto->setColWidth(1, 3500);
        for (int c = 2; c <= 5; ++c)
            txtNombreProducto->setColWidth(c, 0);
        txtNombreProducto->setResaltarIgualQue(2, QStringLiteral("False"), 0x8080FF);
        txtNombreProducto->CargarConsulta(DAO_Inventar().getNombresInsumosSql(7, false));
        Recordset materias = DAO_Inventar().getNombresMateriaPrima();
        txtNombreRelacion->CargarRecordSet(materias);
    } catch (const DatabaseError& e) {
        mostrarError(e.text());
    }
    // These belong to an ingredient already loaded or to a category being chosen, so they are
    // hidden until CargarInsumo, agregarNuevo or elegirCategoria shows them.
    for (QWidget* w : std::initializer_list<QWidget*>{LabelNombre, LabelnombreInsumo, LabelCategoria, TextCategoria,
                                                       Imagen, btnGrabar, btnEliminar})
        w->setVisible(false);
    LabelnombreInsumo->clear();
    TextCategoria->setText(kClicLupa);
    for (QTableWidget* t : {msghTablaPresentacion, msgRelaciones}) {
        const QSignalBlocker b(t);
        // One row is left whatever the count was, zero included, and its cells are then emptied.
        // That blank row is where typing starts.
        t->setRowCount(1);
        t->clearContents();
    }
    for (QComboBox* c : {cboListaInventario, cboUnidadMedidida, cboTipo})
        seleccionar(c, QString());
    for (QLineEdit* e : {txtStockMin, txtStockMax, txtCostoEstimado})
        e->clear();
    cboUnidadMedidida->setEnabled(true);
    // Must come after the combos are reset: moving cboTipo to -1 fires MostrarPestanas, which
    // decides the visibility of these two tabs by itself and could otherwise have the last word.
    sstSeleccion->setTabVisible(1, false);
    sstSeleccion->setTabVisible(2, false);
    sstSeleccion->setCurrentIndex(0);
    sstSeleccion->setVisible(false);
    BtnVerificar->setVisible(true);
}

// Reads the list again at each clearing. The position in this combo is itself data: CargarInsumo
// sets it from Carga::lista and formulario hands it back, so the entries must keep the order
// listasInventario gives.
void DialogAdInvt::CargarListasInventario()
{
    cboListaInventario->clear();
    const QStringList listas = EditorInsumo::listasInventario();
    cboListaInventario->addItems(listas);
    cboListaInventario->setPlaceholderText(listas.isEmpty() ? QStringLiteral("no hay tipo") : kSeleccione);
    // Adding entries to an empty combo can select the first one by itself; going back to -1 makes
    // the user choose on purpose.
    cboListaInventario->setCurrentIndex(-1);
}

// The type alone decides which extra tabs apply, and the rule is EditorInsumo's. Without a
// selection the text passed is empty. The grids' contents are kept while their tab is hidden, and
// formulario still reads them.
void DialogAdInvt::MostrarPestanas()
{
    sstSeleccion->setTabVisible(1, EditorInsumo::muestraPresentaciones(cboTipo->currentText()));
    sstSeleccion->setTabVisible(2, EditorInsumo::muestraRelaciones(cboTipo->currentText()));
}

// Receives the row picked in the search: position 0 is the code and position 1 the name. A shorter
// row is ignored.
void DialogAdInvt::insumoElegido(QStringList& valores)
{
    if (valores.size() < 2)
        return;
    // The name is set before CargarInsumo is called because its branch for a code that does not
    // exist copies the name back from this box.
    txtNombreProducto->setText(valores.at(1));
    LabelnombreInsumo->setText(valores.at(1));
    BtnVerificar->setVisible(false);
    CargarInsumo(valores.at(0));
}

void DialogAdInvt::CargarInsumo(const QString& codigo)
{
    EditorInsumo::Carga c;
    try {
        // The whole load is finished before any widget is touched, so a database error leaves the
        // boxes as they were instead of half filled.
        c = m_editor.cargar(codigo);
    } catch (const DatabaseError& e) {
        mostrarError(e.text());
        return;
    }
    // With no record for the code, the screen offers the form for a new ingredient: the name comes
    // from the search box and cannot be edited here, and the category button is shown because
    // there is no category yet.
    if (!c.existe) {
        LabelCodigo->setText(QStringLiteral("Sin Codigo"));
        LabelnombreInsumo->setText(txtNombreProducto->Text());
        LabelnombreInsumo->setEnabled(false);
        Imagen->setVisible(true);
        btnGrabar->setVisible(true);
        sstSeleccion->setVisible(true);
        return;
    }
    const RegistroInsumo& r = c.registro;
    // The search stays locked while an ingredient is open, so another cannot be picked over it;
    // LimpiarPantalla unlocks it.
    txtNombreProducto->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{LabelNombre, LabelnombreInsumo, LabelCategoria, TextCategoria,
                                                       btnGrabar, btnEliminar})
        w->setVisible(true);
    Imagen->setVisible(false);
    // An ingredient in use can be neither deleted nor given another unit of measure, while its
    // other boxes remain editable.
    btnEliminar->setEnabled(!c.enUso);
    cboUnidadMedidida->setEnabled(!c.enUso);
    LabelnombreInsumo->setText(r.nombre);
    LabelnombreInsumo->setEnabled(true);
    LabelCodigo->setText(QStringLiteral("Codigo: ") + r.codigo);
    cboListaInventario->setCurrentIndex(c.lista);
    seleccionar(cboUnidadMedidida, c.unidad);
    seleccionar(cboTipo, c.tipo);
    // Written as the boxes read them: a stock of 1,125 written "1.125" would read back as 1125.
    txtCostoEstimado->setText(NumeroTexto::escribirSimple(r.CostoEstimado));
    txtStockMin->setText(NumeroTexto::escribirSimple(r.Stock));
    txtStockMax->setText(NumeroTexto::escribirSimple(r.StockMx));
    TextCategoria->setText(c.categoria);
    {
        // Without the blocker, the first cell written in each new row would make asegurarFilaVacia
        // append a blank row, and the next record would land after it. The blocker silences the
        // widget's signals, not the model's, so the view still repaints.
        const QSignalBlocker b(msghTablaPresentacion);
        msghTablaPresentacion->setRowCount(0);
        for (const EditorInsumo::FilaPresentacion& p : c.presentaciones) {
            const int f = msghTablaPresentacion->rowCount();
            msghTablaPresentacion->insertRow(f);
            ponerCelda(msghTablaPresentacion, f, kPCodigo, p.codigo);
            ponerCelda(msghTablaPresentacion, f, kPEmpaque, p.empaque);
            ponerCelda(msghTablaPresentacion, f, kPCantidad, p.cantidad);
            ponerCelda(msghTablaPresentacion, f, kPMedida, p.medida);
            ponerCelda(msghTablaPresentacion, f, kPEliminar, QStringLiteral("X"));
        }
        // The blank row is added by hand because the signal that normally does it is blocked. Two
        // presentations therefore give three rows: 0 and 1 filled, 2 blank.
        msghTablaPresentacion->insertRow(msghTablaPresentacion->rowCount());
    }
    {
        const QSignalBlocker b(msgRelaciones);
        msgRelaciones->setRowCount(0);
        for (const EditorInsumo::FilaRelacion& l : c.relaciones) {
            const int f = msgRelaciones->rowCount();
            msgRelaciones->insertRow(f);
            ponerCelda(msgRelaciones, f, kRCodigo, l.codigo);
            ponerCelda(msgRelaciones, f, kRNombre, l.nombre);
            ponerCelda(msgRelaciones, f, kRCantidad, l.cantidad);
            ponerCelda(msgRelaciones, f, kRRelacion, l.relacion);
        }
        msgRelaciones->insertRow(msgRelaciones->rowCount());
    }
    // Called directly because cboTipo emits nothing when its index does not move, for example from
    // -1 to -1 with a type that is not on the list.
    MostrarPestanas();
    sstSeleccion->setVisible(true);
}

// First step of a new ingredient: only the category row appears. The tabs and the save button wait
// for elegirCategoria, so the data boxes are not offered before a category is accepted.
void DialogAdInvt::agregarNuevo()
{
    LabelCategoria->setVisible(true);
    TextCategoria->setVisible(true);
    Imagen->setVisible(true);
}

bool DialogAdInvt::pedirCategoria(QString& codigo, QString& nombre)
{
    DialogCategoriasInsumos picker(this);
    // The dialog's result code is not needed: the picker empties its code each time it is shown
    // and fills it only when a final category is pressed, so a non-empty code means a choice was
    // made.
    picker.exec();
    codigo = picker.codigo;
    nombre = picker.nombre;
    return !codigo.isEmpty();
}

void DialogAdInvt::elegirCategoria()
{
    QString codigo;
    QString nombre;
    pedirCategoria(codigo, nombre);
    // Code and name are shown together, so code "12" and name "Carnes" read "12 Carnes". This box
    // is only for display; the editor receives the code itself.
    TextCategoria->setText(codigo + QLatin1Char(' ') + nombre);
    // The editor decides whether the category is accepted. If not, the method ends before showing
    // the tabs and the save button.
    if (!m_editor.elegirCategoria(codigo))
        return;
    sstSeleccion->setVisible(true);
    btnGrabar->setVisible(true);
    cboListaInventario->setFocus();
}

// Copies the widgets as typed, with no conversion or check: numbers travel as text and are left to
// the editor to interpret. A combo without a selection gives an empty text, or -1 in the case of
// the inventory list.
EditorInsumo::Formulario DialogAdInvt::formulario() const
{
    EditorInsumo::Formulario f;
    f.nombreBuscado = txtNombreProducto->Text();
    f.nombre = LabelnombreInsumo->text();
    f.lista = cboListaInventario->currentIndex();
    f.unidad = cboUnidadMedidida->currentIndex() < 0 ? QString() : cboUnidadMedidida->currentText();
    f.tipo = cboTipo->currentIndex() < 0 ? QString() : cboTipo->currentText();
    f.stockMinimo = txtStockMin->text();
    f.stockMaximo = txtStockMax->text();
    f.costoEstimado = txtCostoEstimado->text();
    // Every row is copied, including the blank one at the end, so whoever receives the form must
    // expect rows whose fields are all empty.
    for (int i = 0; i < msghTablaPresentacion->rowCount(); ++i)
        f.presentaciones << EditorInsumo::FilaPresentacion{
            celda(msghTablaPresentacion, i, kPCodigo), celda(msghTablaPresentacion, i, kPEmpaque),
            celda(msghTablaPresentacion, i, kPCantidad), celda(msghTablaPresentacion, i, kPMedida)};
    for (int i = 0; i < msgRelaciones->rowCount(); ++i)
        f.relaciones << EditorInsumo::FilaRelacion{celda(msgRelaciones, i, kRCodigo), celda(msgRelaciones, i, kRNombre),
                                                   celda(msgRelaciones, i, kRCantidad),
                                                   celda(msgRelaciones, i, kRRelacion)};
    return f;
}

void DialogAdInvt::grabar()
{
    const EditorInsumo::Resultado r = m_editor.guardar(formulario());
    if (!r.hecho) {
        if (!r.mensaje.isEmpty())
            mostrarError(r.mensaje);
        // The control is named by its object name and searched for through all descendants, so
        // boxes inside the tabs are found too. If none matches, the focus stays where it was.
        // Nothing is cleared on failure, so the user corrects what was typed.
        if (QWidget* w = findChild<QWidget*>(r.control))
            w->setFocus();
        return;
    }
    ModuleMsg::MensajeExito(QStringLiteral("Registro de insumo Correcto"), QStringLiteral("Confirmacion de Registro"));
    LimpiarPantalla();
    txtNombreProducto->setFocus();
}

void DialogAdInvt::eliminar()
{
    bool enUso = false;
    try {
        // Asked again at the click, since the state that enabled the button was read when the
        // ingredient was loaded and may have changed since.
        enUso = DAO_Inventar().getUsoHoy(m_editor.CodigoInsumo);
    } catch (const DatabaseError& e) {
        mostrarError(e.text());
        return;
    }
    if (enUso) {
        mostrarError(QStringLiteral("No se puede eliminar, el insumo se encuentra en uso "));
        return;
    }
    if (ModuleMsg::MensajeConfirmacion(QStringLiteral("Esta seguro de eliminar el insumo ") + LabelnombreInsumo->text(),
                                       QStringLiteral("Eliminacion de Insumo"))) {
        const EditorInsumo::Resultado r = m_editor.eliminar();
        if (r.hecho)
            ModuleMsg::MensajeExito(QStringLiteral("El insumo se ha eliminado correctamente"),
                                    QStringLiteral("Confirmación de eliminación"));
        else if (!r.mensaje.isEmpty())
            mostrarError(r.mensaje);
    }
    // Reached after a deletion, after a failed one and also when the question is answered no. Only
    // the two early returns above keep the ingredient on the screen.
    LimpiarPantalla();
    txtNombreProducto->setFocus();
}

void DialogAdInvt::exportarLista()
{
    const QString ruta = SelectorArchivo::actual().guardar(
        this, QStringLiteral("Exportar lista"), QStringLiteral("Arvhivos xls|*.xls|Archivos xlsx|*.xlsx|Todos | *.*"),
        SelectorArchivo::nombreLibro(QStringLiteral("Lista insumos registrados")));
    // An empty path means no file was chosen, and nothing has been read or shown yet.
    if (ruta.isEmpty())
        return;
    pgbAbreExcel->setRange(0, 5);
    pgbAbreExcel->setValue(0);
    pgbAbreExcel->show();
    try {
        Recordset insumos = DAO_Inventar().getNombresInsumosRs(true, 0);
        // The hidden grid is only a staging area: the records are laid out in it and the export
        // below reads them from there, moving the progress bar it is given.
        modTabla::CargarGrid(insumos, *msgListaInusmos);
    } catch (const DatabaseError& e) {
        pgbAbreExcel->hide();
        mostrarError(e.text());
        return;
    }
    // The file is opened only when the export reports success. The bar is hidden on both outcomes,
    // and the catch above hides it for a failed read.
    if (LibroRejilla::ExportarTablaExcel(ruta, *msgListaInusmos, QStringLiteral("Lista insumos registrados"), QVariant(),
                                     pgbAbreExcel)) {
        ModuleMsg::MensajeExito(QStringLiteral("Datos totalmente exportados"), QStringLiteral("Proceso completo"));
        Utilidades::AbrirArchivo(ruta);
    }
    pgbAbreExcel->hide();
}

void DialogAdInvt::celdaPresentacion(int fila, int columna)
{
    // The signal comes for a click on any cell, but only the "Eliminar" column acts. The blank
    // last row has no "X" and still responds to the click.
    if (columna != kPEliminar)
        return;
    const QString codigo = celda(msghTablaPresentacion, fila, kPCodigo).trimmed();
    if (!codigo.isEmpty()) {
        if (!ModuleMsg::MensajeConfirmacion(QStringLiteral("Esta seguro que desea eliminar la presentacion?"),
                                            NombreEstablecimiento))
            return;
        // The stored presentation goes first and the row after it, so when the deletion fails the
        // row stays and the grid keeps matching what is saved.
        const EditorInsumo::Resultado r = m_editor.eliminarPresentacion(codigo);
        if (!r.hecho) {
            mostrarError(r.mensaje);
            return;
        }
        ModuleMsg::MensajeExito(QStringLiteral("Presentacion eliminada correctamente"), NombreEstablecimiento);
    }
    // A row without a code only leaves the grid.
    const QSignalBlocker b(msghTablaPresentacion);
    msghTablaPresentacion->removeRow(fila);
    // Removing the only row would leave nowhere to type, and asegurarFilaVacia would not help
    // because it runs only when a cell changes.
    if (msghTablaPresentacion->rowCount() == 0)
        msghTablaPresentacion->insertRow(0);
}

void DialogAdInvt::materiaElegida(QStringList& valores)
{
    if (valores.size() < 2)
        return;
    int fila = msgRelaciones->currentRow();
    // With no current row the choice goes into the last one, normally the blank: with 3 rows, 3 -
    // 1 = 2. If a row is current, its code, name and relation are replaced and its quantity is
    // kept.
    if (fila < 0)
        fila = msgRelaciones->rowCount() - 1;
    ponerCelda(msgRelaciones, fila, kRCodigo, valores.at(0));
    ponerCelda(msgRelaciones, fila, kRNombre, valores.at(1));
    // The relation column takes the name in the main search box, that is, the ingredient being
    // edited, not the one just picked.
    ponerCelda(msgRelaciones, fila, kRRelacion, txtNombreProducto->Text());
}

// Only the last row is examined; blank rows further up are left alone. Text made of spaces counts
// as empty. With 2 rows and something typed in row 1, ultima is 1, llena becomes true and a row is
// inserted at position 2. With no rows ultima is -1, the loop is skipped and the first row is
// inserted.
void DialogAdInvt::asegurarFilaVacia(QTableWidget* tabla)
{
    const int ultima = tabla->rowCount() - 1;
    bool llena = false;
    for (int c = 0; ultima >= 0 && c < tabla->columnCount(); ++c)
        llena = llena || !celda(tabla, ultima, c).trimmed().isEmpty();
    if (ultima < 0 || llena) {
        const QSignalBlocker b(tabla);
        tabla->insertRow(tabla->rowCount());
    }
}
