/*
 * Lets the user create, edit or delete one product, with EditorProducto holding the data and the
 * rules while the dialog shows and collects the entries. The constructor builds the widgets and
 * fills the lists, the first show loads the product named by codigo or opens an empty form, and a
 * copy of the loaded fields is then kept to detect changes. Flag changes go straight to the
 * editor, which decides the visible frames, while texts are read from the boxes only when saving
 * or comparing. In shop mode a MarcoFerreteria replaces the flags and the stacked frames. A caller
 * sets codigo before showing the dialog and reads it back afterwards: it is empty after a normal
 * cancel or a deletion.
 */
#include "screens/catalogue/dlgProducto.h"

#include "catalogue/NumerosCatalogo.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/db/DatabaseError.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_PUCAB.h"
#include "screens/catalogue/MarcoFerreteria.h"
#include "screens/inventory/DialogCategoriasInsumos.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/clasBackGround.h"
#include "ui/grid/TextSearch.h"
#include "ui/grid/UtilidadesFormularios.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/NumeroTactil.h"
#include "ui/touch/SelectorArchivo.h"
#include "ui/touch/TextoTactil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

// Frame heights, scroll steps and some column widths are kept in twips and divided by this. The
// division is on integers and drops the remainder: 2000 / 15 gives 133 pixels, and anything under
// 15 gives 0.
constexpr int kTwipsPorPixel = 15;
// An editable combo with nothing to show carries this as its real text, so leerCampos returns it
// as the category or area. Whoever receives those fields gets the prompt, not an empty string.
const QString kSeleccione = QStringLiteral("Seleccione Uno");

QLineEdit* caja(const QString& nombre, const QString& ayuda, QWidget* padre)
{
    auto* c = new QLineEdit(padre);
    c->setObjectName(nombre);
    c->setPlaceholderText(ayuda);
    c->setMinimumHeight(32);
    return c;
}

QComboBox* combo(const QString& nombre, bool editable, QWidget* padre)
{
    auto* c = new QComboBox(padre);
    c->setObjectName(nombre);
    c->setEditable(editable);
    c->setMinimumHeight(32);
    return c;
}

// Shows `texto` in the combo: its entry when listed, else typed (editable) or the prompt.
void mostrarEn(QComboBox* c, const QString& texto)
{
    // MatchFixedString compares the whole text without regard to case, so "gramos" finds "Gramos"
    // but "Gram" finds nothing. In a combo that can't be edited, an unknown text leaves no
    // selection, and currentText() then gives an empty string.
    const int i = c->findText(texto, Qt::MatchFixedString);
    if (i >= 0)
        c->setCurrentIndex(i);
    else if (c->isEditable())
        c->setEditText(texto.isEmpty() ? kSeleccione : texto);
    else
        c->setCurrentIndex(-1);
}

// Starts with no rows, so callers must call setRowCount before fila. Sorting is left off on
// purpose of the click handlers: they use the clicked row number directly as an index into the
// model's list, which holds only while both are in the same order.
QTableWidget* grilla(const QString& nombre, const QStringList& titulos, QWidget* padre)
{
    auto* g = new QTableWidget(0, titulos.size(), padre);
    g->setObjectName(nombre);
    g->setHorizontalHeaderLabels(titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->verticalHeader()->setVisible(false);
    g->verticalHeader()->setDefaultSectionSize(EstiloTactil::kFilaMinima); // rows a finger picks
    g->horizontalHeader()->setStretchLastSection(false);
    return g;
}

// Row r must already exist in the grid. The grid takes ownership of each new item and deletes the
// one it replaces, so the same rows can be rewritten on each refresh.
void fila(QTableWidget* g, int r, const QStringList& textos)
{
    for (int c = 0; c < textos.size(); ++c)
        g->setItem(r, c, new QTableWidgetItem(textos[c]));
}

// Looks a column up by its heading, so the click handlers keep working if columns are moved, but
// renaming a heading here means renaming it in the handlers too. Without a match the result is -1,
// which equals no clicked column, so the click does nothing.
int columna(const QTableWidget* g, const QString& titulo)
{
    for (int c = 0; c < g->columnCount(); ++c)
        if (g->horizontalHeaderItem(c)->text().compare(titulo.trimmed(), Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

// Both ingredient searches share this setup because they run the same query from llenarCombos.
// Columns 2 to 5 get zero width, yet the selection handlers rely on the first two values of the
// chosen row: 0 is the code to look up and 1 the name.
void prepararBusqueda(TextSearch* t, const QString& nombre)
{
    t->setObjectName(nombre);
    t->setCaption(QStringLiteral("Nombre"));
    t->setColumnaFiltro(1);
    t->setNumeroResultados(5);
    for (int c = 2; c <= 5; ++c)
        t->setColWidth(c, 0);
    t->setMinimumHeight(32);
}

} // namespace

// The order of building matters. The frames come before the signal wiring because chkCombo is
// created inside the sale frame, the shop mode is settled before llenarCombos because that method
// branches on it, and the combos are filled before activar selects entries in them.
dlgProducto::dlgProducto(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgProducto"));
    setWindowTitle(QStringLiteral("Información de producto"));
    setModal(true);
    // The picker sits behind a replaceable callable, so other code can supply the classification
    // without opening this dialog. An empty code means that nothing was chosen, which
    // elegirClasificacion relies on.
    elegirCategoria = [](QWidget* padre) {
        DialogCategoriasInsumos picker(padre);
        picker.exec();
        return picker.codigo;
    };

    txtNombre = caja(QStringLiteral("txtNombre"), QStringLiteral("Nombre Producto"), this);
    lblCodigo = new QLabel(QStringLiteral("Codigo del Producto"), this);
    lblCodigo->setObjectName(QStringLiteral("lblCodigo"));
    cmdClasificacion = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Clasificación"), this);
    cmdClasificacion->setObjectName(QStringLiteral("cmdClasificacion"));
    // Stays hidden for an existing product. Only activar shows it, when the dialog opens without a
    // code.
    cmdClasificacion->hide();
    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(lblCodigo, 1);
    cabecera->addWidget(cmdClasificacion);
    chkVendo = new QCheckBox(QStringLiteral("Lo vendo"), this);
    chkCompro = new QCheckBox(QStringLiteral("Lo compro"), this);
    chkCuento = new QCheckBox(QStringLiteral("Lo cuento"), this);
    chkPreparo = new QCheckBox(QStringLiteral("Lo preparo"), this);
    auto* banderas = new QHBoxLayout;
    for (QCheckBox* c : {chkVendo, chkCompro, chkCuento, chkPreparo}) {
        c->setMinimumHeight(EstiloTactil::kLadoMinimo);
        banderas->addWidget(c);
    }

    // Has no parent here because setWidget below hands it to the scroll area, which then owns it
    // along with the frames built on it.
    frmOpciones = new QWidget;
    frmOpciones->setObjectName(QStringLiteral("frmOpciones"));
    // The casts hold because each crearMarco method builds a QGroupBox and returns it as a
    // QWidget. One that returned another type would make the later uses of marcos invalid. The
    // array is indexed by the same enum that organizarPaneles walks as 0 to kMarcos - 1.
    marcos[EditorProducto::Compra] = static_cast<QGroupBox*>(crearMarcoCompra());
    marcos[EditorProducto::Venta] = static_cast<QGroupBox*>(crearMarcoVenta());
    marcos[EditorProducto::Adicionales] = static_cast<QGroupBox*>(crearMarcoAdicionales());
    marcos[EditorProducto::Inventario] = static_cast<QGroupBox*>(crearMarcoInventario());
    marcos[EditorProducto::Receta] = static_cast<QGroupBox*>(crearMarcoReceta());
    for (QGroupBox* m : marcos)
        m->hide();
    frmContenedor = new QScrollArea(this);
    frmContenedor->setObjectName(QStringLiteral("frmContenedor"));
    frmContenedor->setWidget(frmOpciones);
    // The inner widget has no layout: organizarPaneles sets its size and the place of each frame
    // by hand. A resizable setting would let the scroll area override that size.
    frmContenedor->setWidgetResizable(false);
    frmContenedor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frmContenedor->setFixedHeight(EditorProducto::kAltoContenedor / kTwipsPorPixel);
    frmContenedor->verticalScrollBar()->setSingleStep(EditorProducto::kPasoBarra / kTwipsPorPixel);

    auto* cmdGrabar = new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Grabar"), this);
    cmdGrabar->setObjectName(QStringLiteral("cmdGrabar"));
    auto* cmdEliminar = new BtnGeneral(BtnGeneral::Eliminar, QStringLiteral("Eliminar"), this);
    cmdEliminar->setObjectName(QStringLiteral("cmdEliminar"));
    auto* cmdSalir = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdGrabar);
    botones->addWidget(cmdEliminar);
    botones->addWidget(cmdSalir);

    auto* capa = new QVBoxLayout(this);
    capa->addLayout(cabecera);
    capa->addWidget(txtNombre);
    capa->addLayout(banderas);
    capa->addWidget(frmContenedor);
    frmFerreteria = new MarcoFerreteria(this);
    frmFerreteria->setFixedWidth(740);
    capa->addWidget(frmFerreteria);
    capa->addLayout(botones);
    // organizarPaneles works out the frame width from this one, so it must be fixed before the
    // call at the end of the constructor, when the dialog hasn't been laid out yet.
    frmContenedor->setFixedWidth(740);
    // The dialog follows its contents and can't be resized by hand. Hidden widgets take no room in
    // the layout, so one layout serves both the shop form and the stacked frames.
    capa->setSizeConstraint(QLayout::SetFixedSize);

    // Ties a check box to its setter in the editor. The setter may change other flags as well, so
    // organizarPaneles runs afterwards to copy all of them back. While m_marcando is set the
    // change comes from code, and passing it on would feed the display back into the model.
    auto marca = [this](QCheckBox* c, void (EditorProducto::*poner)(bool)) {
        connect(c, &QCheckBox::toggled, this, [this, poner](bool valor) {
            if (m_marcando)
                return;
            (m_editor.*poner)(valor);
            organizarPaneles();
        });
    };
    marca(chkVendo, &EditorProducto::setVendo);
    marca(chkCompro, &EditorProducto::setCompro);
    marca(chkCuento, &EditorProducto::setCuento);
    marca(chkPreparo, &EditorProducto::setPreparo);
    marca(chkCombo, &EditorProducto::setCombo);
    connect(cmdGrabar, &BtnGeneral::Click, this, &dlgProducto::grabar);
    connect(cmdEliminar, &BtnGeneral::Click, this, &dlgProducto::eliminar);
    connect(cmdSalir, &BtnGeneral::Click, this, &dlgProducto::salir);
    connect(cmdClasificacion, &BtnGeneral::Click, this, &dlgProducto::elegirClasificacion);
    // Mode 4 selects the shop form. The choice is made once here, and loading, saving and change
    // tracking branch on it later.
    m_ferreteria = ModoFuncionamiento == 4;
    // A shop article is always bought and sold: the flags and the stacked frames do not apply.
    frmFerreteria->setVisible(m_ferreteria);
    frmContenedor->setVisible(!m_ferreteria);
    for (QCheckBox* c : {chkVendo, chkCompro, chkCuento, chkPreparo})
        c->setVisible(!m_ferreteria);
    llenarCombos();
    organizarPaneles();
    // Comes at the end, when the boxes of all the frames already exist under the dialog.
    TextoTactil::vincularCajas(this);
}

// The unit texts are data as well as labels: mostrarEn finds the product's unit by its text and
// leerCampos hands the chosen text back. Rewording an entry changes what is saved and which
// products still match the list.
QWidget* dlgProducto::crearMarcoCompra()
{
    auto* m = new QGroupBox(QStringLiteral("Compra o Remision"), frmOpciones);
    m->setObjectName(QStringLiteral("frmCompra"));
    cboUnidadMedidida = combo(QStringLiteral("cboUnidadMedidida"), false, m);
    cboUnidadMedidida->addItems({QStringLiteral("Centimetos Cubicos"), QStringLiteral("Gramos"), QStringLiteral("Unidad")});
    auto* f = new QFormLayout(m);
    f->addRow(QStringLiteral("Unidad de Medida"), cboUnidadMedidida);
    return m;
}

// Besides the prices, this frame creates chkCombo, which is one of the editor's flags like the
// four check boxes at the top, and the tax label and list that activar shows or hides together.
QWidget* dlgProducto::crearMarcoVenta()
{
    auto* m = new QGroupBox(QStringLiteral("Venta"), frmOpciones);
    m->setObjectName(QStringLiteral("frmVenta"));
    txtPrecio = caja(QStringLiteral("txtPrecio"), QStringLiteral("Valor producto"), m);
    NumeroTactil::vincular(txtPrecio, QStringLiteral("Precio"), {}, NumeroTactil::Clase::Dinero);
    // Names count from 0 while labels count from 1, so txtPrecioOpcional0 is shown as "Precio 1".
    // The index also matches preciosOpcionales in the field structure.
    for (int i = 0; i < 3; ++i) {
        txtPrecioOpcional[i] = caja(QStringLiteral("txtPrecioOpcional%1").arg(i), QString(), m);
        NumeroTactil::vincular(txtPrecioOpcional[i], QStringLiteral("Precio %1").arg(i + 1), {},
                               NumeroTactil::Clase::Dinero);
    }
    cboCategoria = combo(QStringLiteral("cboCategoria"), true, m);
    cboArea = combo(QStringLiteral("cboArea"), true, m);
    cboArea->setToolTip(QStringLiteral("Si el Nombre del negocio no se encuentra, puede escribir en nombre que dese"));
    CboImpuestos = combo(QStringLiteral("CboImpuestos"), false, m);
    lblImpuesto = new QLabel(QStringLiteral("Impuesto"), m);
    pctImagen = new QLabel(m);
    pctImagen->setObjectName(QStringLiteral("pctImagen"));
    pctImagen->setFixedSize(150, 150);
    pctImagen->setFrameShape(QFrame::Box);
    pctImagen->setAlignment(Qt::AlignCenter);
    auto* cmdImg = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Imagen"), m);
    cmdImg->setObjectName(QStringLiteral("cmdImg"));
    chkCombo = new QCheckBox(QStringLiteral("Combo"), m);
    chkCombo->setMinimumHeight(EstiloTactil::kLadoMinimo);

    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Precio:  "), txtPrecio);
    for (int i = 0; i < 3; ++i)
        f->addRow(QStringLiteral("Precio %1").arg(i + 1), txtPrecioOpcional[i]);
    f->addRow(QStringLiteral("Categoria:"), cboCategoria);
    f->addRow(QStringLiteral("Area de Preparación"), cboArea);
    f->addRow(lblImpuesto, CboImpuestos);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(pctImagen);
    derecha->addWidget(cmdImg);
    derecha->addWidget(chkCombo);
    derecha->addStretch();
    auto* h = new QHBoxLayout(m);
    h->addLayout(f, 1);
    h->addLayout(derecha);
    connect(cmdImg, &BtnGeneral::Click, this, &dlgProducto::elegirImagen);
    return m;
}

// Holds the grid of side items and, in the same space, an entry panel that starts hidden. Opening,
// saving and closing that panel go through verEntradaAcompanamiento, so the grid and the panel are
// not on screen together.
QWidget* dlgProducto::crearMarcoAdicionales()
{
    auto* m = new QGroupBox(QStringLiteral("Adicionales"), frmOpciones);
    m->setObjectName(QStringLiteral("frmAdicionales"));
    msgAdicionales = grilla(QStringLiteral("msgAdicionales"),
                            {QStringLiteral("Index"), QStringLiteral("Nombre Insumo"), QStringLiteral("Cnt"),
                             QStringLiteral("Unidad"), QStringLiteral("Grupo"), QStringLiteral("Editar"),
                             QStringLiteral("Eliminar")},
                            m);
    // Widths in twips. The 1 given to "Index" becomes 1 / 15 = 0 pixels, so the code column takes
    // no room but stays in the grid, while "Eliminar" gets 900 / 15 = 60.
    const int anchos[] = {1, 2000, 550, 1000, 1000, 700, 900}; // "Eliminar" readable whole
    for (int c = 0; c < 7; ++c)
        msgAdicionales->setColumnWidth(c, anchos[c] / kTwipsPorPixel);
    cmdAddAdicional = new BtnGeneral(BtnGeneral::Nuevo, QStringLiteral("Agregar"), m);
    cmdAddAdicional->setObjectName(QStringLiteral("cmdAddAdicional"));

    cpxDatoAcompanamiento = new QGroupBox(QStringLiteral("Dato Acompanamiento"), m);
    cpxDatoAcompanamiento->setObjectName(QStringLiteral("cpxDatoAcompanamiento"));
    txtAdicional = new TextSearch(cpxDatoAcompanamiento);
    prepararBusqueda(txtAdicional, QStringLiteral("txtAdicional"));
    cmbGrupo = combo(QStringLiteral("cmbGrupo"), true, cpxDatoAcompanamiento);
    txtCantidadAdicional = caja(QStringLiteral("txtCantidadAdicional"), QStringLiteral("Cantidad"), cpxDatoAcompanamiento);
    NumeroTactil::vincular(txtCantidadAdicional, QStringLiteral("Cantidad"));
    LabelMedida = new QLabel(QStringLiteral("Medida"), cpxDatoAcompanamiento);
    auto* cmdGuardar = new BtnGeneral(BtnGeneral::Guardar, QString(), cpxDatoAcompanamiento);
    cmdGuardar->setObjectName(QStringLiteral("cmdGuardarAdicional"));
    auto* cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), cpxDatoAcompanamiento);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrarAdicional"));
    auto* g = new QGridLayout(cpxDatoAcompanamiento);
    g->addWidget(txtAdicional, 0, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Nombre Grupo"), cpxDatoAcompanamiento), 1, 0);
    g->addWidget(cmbGrupo, 1, 1, 1, 2);
    g->addWidget(txtCantidadAdicional, 2, 0);
    g->addWidget(LabelMedida, 2, 1);
    g->addWidget(cmdGuardar, 3, 1);
    g->addWidget(cmdCerrar, 3, 2);
    cpxDatoAcompanamiento->hide();

    msgListaOrden = new QListWidget(m);
    msgListaOrden->setObjectName(QStringLiteral("msgListaOrden"));
    msgListaOrden->setFixedWidth(130);
    auto* orden = new QVBoxLayout;
    orden->addWidget(new QLabel(QStringLiteral("Orden Acompañamientos"), m));
    orden->addWidget(msgListaOrden);
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(msgAdicionales, 1);
    izquierda->addWidget(cpxDatoAcompanamiento);
    izquierda->addWidget(cmdAddAdicional, 0, Qt::AlignLeft);
    auto* h = new QHBoxLayout(m);
    h->addLayout(izquierda, 1);
    h->addLayout(orden);

    connect(cmdAddAdicional, &BtnGeneral::Click, this, &dlgProducto::agregarAcompanamiento);
    connect(cmdGuardar, &BtnGeneral::Click, this, &dlgProducto::guardarAcompanamiento);
    connect(cmdCerrar, &BtnGeneral::Click, this, &dlgProducto::cerrarAcompanamiento);
    connect(msgAdicionales, &QTableWidget::cellClicked, this, &dlgProducto::pulsarAcompanamiento);
    // The chosen ingredient is handed to the model at once, because guardarAcompanamiento later
    // passes only texts to escribir. value(0) gives an empty string if the row is short, where
    // at(0) would fail. An ingredient without a unit is labelled "Unidad".
    connect(txtAdicional, &TextSearch::SelectOption, this, [this](QStringList& valores) {
        const RegistroInsumo pick = DAO_Inventar().getInsumo(valores.value(0), false);
        m_editor.acompanamientos.elegir(pick);
        txtAdicional->setText(pick.nombre + QStringLiteral("   "));
        LabelMedida->setText(pick.medida.isEmpty() ? QStringLiteral("Unidad") : pick.medida);
        txtCantidadAdicional->setFocus();
    });
    return m;
}

// leerCampos passes the inventory list on by its position in the combo, not by its text. The order
// in which llenarCombos fills it is therefore part of the data.
QWidget* dlgProducto::crearMarcoInventario()
{
    auto* m = new QGroupBox(QStringLiteral("Inventario"), frmOpciones);
    m->setObjectName(QStringLiteral("frmInventario"));
    cboListaInventario = combo(QStringLiteral("cboListaInventario"), false, m);
    cboListaInventario->setToolTip(QStringLiteral(
        "El tipo de inventario clasifica los insumos en grupos para facilitar la recoleccion de datos"));
    txtStockMin = caja(QStringLiteral("txtStockMin"), QString(), m);
    txtStockMax = caja(QStringLiteral("txtStockMax"), QString(), m);
    NumeroTactil::vincular(txtStockMin, QStringLiteral("Stock Minimo"));
    NumeroTactil::vincular(txtStockMax, QStringLiteral("Stock Maximo"));
    auto* h = new QHBoxLayout(m);
    h->addWidget(new QLabel(QStringLiteral("Lista inventario"), m));
    h->addWidget(cboListaInventario, 2);
    h->addWidget(new QLabel(QStringLiteral("Stock Minimo"), m));
    h->addWidget(txtStockMin, 1);
    h->addWidget(new QLabel(QStringLiteral("Stock Maximo"), m));
    h->addWidget(txtStockMax, 1);
    return m;
}

// Entry takes two steps: picking a search result gives the ingredient to the recipe model, and
// "Aceptar" then sends only the quantity. The total label is refreshed by mostrarReceta together
// with the rows.
QWidget* dlgProducto::crearMarcoReceta()
{
    auto* m = new QGroupBox(QStringLiteral("Receta"), frmOpciones);
    m->setObjectName(QStringLiteral("frmRz"));
    msgReceta = grilla(QStringLiteral("msgReceta"),
                       {QStringLiteral("CODIGO"), QStringLiteral("NOMBRE"), QStringLiteral("CNT"),
                        QStringLiteral("MEDIDA"), QStringLiteral("COSTO"), QStringLiteral("Editar"),
                        QStringLiteral("Eliminar")},
                       m);
    // The name column takes the width left over by the others, so long names get the most room.
    msgReceta->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    lblTotalReceta = new QLabel(m);
    lblTotalReceta->setObjectName(QStringLiteral("lblTotalReceta"));
    txtInusmoRz = new TextSearch(m);
    prepararBusqueda(txtInusmoRz, QStringLiteral("txtInusmoRz"));
    txtCantidadRz = caja(QStringLiteral("txtCantidadRz"), QStringLiteral("Cantidad"), m);
    NumeroTactil::vincular(txtCantidadRz, QStringLiteral("Cantidad"));
    auto* cmdAceptar = new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Aceptar"), m);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptarRz"));
    auto* entrada = new QHBoxLayout;
    entrada->addWidget(txtInusmoRz, 3);
    entrada->addWidget(txtCantidadRz, 1);
    entrada->addWidget(new QLabel(QStringLiteral("Medida"), m));
    entrada->addWidget(cmdAceptar);
    auto* total = new QHBoxLayout;
    total->addStretch();
    total->addWidget(new QLabel(QStringLiteral("Costo Calculado"), m));
    total->addWidget(lblTotalReceta);
    auto* v = new QVBoxLayout(m);
    v->addLayout(entrada);
    v->addWidget(msgReceta, 1);
    v->addLayout(total);

    connect(cmdAceptar, &BtnGeneral::Click, this, &dlgProducto::aceptarReceta);
    connect(msgReceta, &QTableWidget::cellClicked, this, &dlgProducto::pulsarReceta);
    // The model must receive the ingredient before aceptarReceta runs, since that call carries
    // only the quantity. Moving the focus to the quantity box leads the user to the next step.
    connect(txtInusmoRz, &TextSearch::SelectOption, this, [this](QStringList& valores) {
        txtInusmoRz->setText(valores.value(1));
        m_editor.receta.elegir(DAO_Inventar().getInsumo(valores.value(0), false));
        txtCantidadRz->setFocus();
    });
    return m;
}

// Must run before any product is shown, because mostrarCampos selects entries by text or position
// in lists that have to be filled already. A database error is reported and ends the filling
// there: lists filled earlier stay, later ones are left out, and the dialog still opens.
void dlgProducto::llenarCombos()
{
    try {
        if (m_ferreteria) {
            frmFerreteria->llenarCombos();
            return;
        }
        Utilidades::CargarComboCategoriasInv(*cboListaInventario);
        Utilidades::CargarComboCategoriasSel(*cboCategoria);
        Utilidades::CargarComboNegocios(*cboArea);
        Utilidades::CargarComboImpuestos(*CboImpuestos);
        // Appears when the current index is -1, which is how mostrarCampos presents a product
        // without a valid tax.
        CboImpuestos->setPlaceholderText(QStringLiteral("Sin impuesto"));
        const QString consulta = DAO_Inventar().getNombresInsumosSql(0, true);
        txtInusmoRz->CargarConsulta(consulta);
        txtAdicional->CargarConsulta(consulta);
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeSimple(e.text(), NombreEstablecimiento, IconoMensaje::Critico);
    }
}

// Loads the product on the first show only, so hiding and showing the dialog again doesn't
// overwrite what was typed.
void dlgProducto::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (m_activado)
        return;
    m_activado = true;
    // The zero timer delays loading until control is back in the event loop, so error messages and
    // an early close don't happen inside the show event. Passing this as context drops the call if
    // the dialog is destroyed first.
    QTimer::singleShot(0, this, [this] {
        if (!activar()) {
            // Calls the base class directly, since there is nothing to save after a failed load.
            // Unlike the dialog's own reject, this leaves codigo as the caller set it.
            QDialog::reject();
            return;
        }
        if (!m_ferreteria) {
            // The copy is read back from the widgets, not taken from the loaded fields, because
            // showing a value can change it. An empty category may appear as "Seleccione Uno", and
            // comparing that with the loaded "" would report a change nobody made. The shop form
            // takes no copy, so hayCambios stays false there.
            m_cargados = leerCampos();
            m_marcasCargadas = m_editor.marcas();
        }
    });
}

// Takes the load path when codigo is set and the new-item path otherwise. It returns false only
// when a database error stops the load, and the caller then closes the dialog.
bool dlgProducto::activar()
{
    const bool regimenComun = NumerosCatalogo::regimenComun();
    CboImpuestos->setVisible(regimenComun);
    lblImpuesto->setVisible(regimenComun);
    if (!codigo.isEmpty()) {
        // The editor loads by its own code, so this must be set before either load call.
        m_editor.codigo = codigo;
        try {
            if (m_ferreteria) {
                // The shop path returns early because the recipe, side items, picture and stacked
                // frames belong to the other form.
                const EditorProducto::CamposFerreteria c = m_editor.cargarFerreteria();
                txtNombre->setText(c.nombre);
                frmFerreteria->mostrar(c);
                lblCodigo->setText(m_editor.etiquetaCodigo());
                return true;
            }
            const EditorProducto::Campos c = m_editor.cargar();
            mostrarCampos(c);
            lblCodigo->setText(m_editor.etiquetaCodigo());
            pintarImagen(m_editor.imagen());
        } catch (const DatabaseError& e) {
            ModuleMsg::MensajeSimple(e.text(), NombreEstablecimiento, IconoMensaje::Critico);
            return false;
        }
        // These run after the load succeeded, since they draw from the editor and not from the
        // returned fields. organizarPaneles then picks the frames that fit the loaded flags.
        mostrarReceta();
        mostrarAcompanamientos();
        organizarPaneles();
        return true;
    }
    // A new item opens on its fields with no classification: one kept from the item before would
    // file this one where nobody chose. The picker waits for "Clasificación" or the save, and
    // closing it leaves the entries as they are.
    codigo.clear();
    // An empty code in the editor is what makes grabar ask for a classification on a new item, so
    // both copies start empty.
    m_editor.codigo.clear();
    cmdClasificacion->show();
    mostrarClasificacion();
    if (m_ferreteria)
        frmFerreteria->mostrar(EditorProducto::CamposFerreteria());
    mostrarCampos(EditorProducto::Campos());
    pintarImagen(QImage());
    organizarPaneles();
    txtNombre->setFocus();
    return true;
}

// The fields come from the argument but the flags come from the editor, so the editor must already
// hold the state to show. The tax list and the inventory list are selected by position, the other
// combos by text.
void dlgProducto::mostrarCampos(const EditorProducto::Campos& c)
{
    // Without this guard the first setChecked would call a setter and organizarPaneles while the
    // other boxes still show old values.
    m_marcando = true;
    const EditorProducto::Marcas& m = m_editor.marcas();
    chkVendo->setChecked(m.vendo);
    chkCompro->setChecked(m.compro);
    chkCuento->setChecked(m.cuento);
    chkPreparo->setChecked(m.preparo);
    chkCombo->setChecked(m.combo);
    m_marcando = false;
    txtNombre->setText(c.nombre);
    mostrarEn(cboUnidadMedidida, c.unidad);
    txtPrecio->setText(c.precio);
    for (int i = 0; i < 3; ++i)
        txtPrecioOpcional[i]->setText(c.preciosOpcionales[i]);
    mostrarEn(cboCategoria, c.categoria);
    mostrarEn(cboArea, c.area);
    // The tax the product has, or none shown: never the first of the list in its place.
    CboImpuestos->setCurrentIndex(c.indiceImpuesto >= 0 && c.indiceImpuesto < CboImpuestos->count() ? c.indiceImpuesto
                                                                                                  : -1);
    // Keeps the position inside the list: with 4 entries, 9 becomes 3 and -2 becomes 0. An empty
    // list is skipped because its upper limit would be -1, below the lower one.
    if (cboListaInventario->count() > 0)
        cboListaInventario->setCurrentIndex(qBound(0, c.lista, cboListaInventario->count() - 1));
    txtStockMin->setText(c.stockMin);
    txtStockMax->setText(c.stockMax);
}

// Flags are not included: each click has already put them in the editor. The same method serves
// the saving, the first copy and the later comparison, so a field added here takes part in all
// three.
EditorProducto::Campos dlgProducto::leerCampos() const
{
    EditorProducto::Campos c;
    c.nombre = txtNombre->text();
    c.unidad = cboUnidadMedidida->currentText();
    c.precio = txtPrecio->text();
    for (int i = 0; i < 3; ++i)
        c.preciosOpcionales[i] = txtPrecioOpcional[i]->text();
    c.categoria = cboCategoria->currentText();
    c.area = cboArea->currentText();
    c.indiceImpuesto = CboImpuestos->currentIndex();
    // An empty or unselected list has index -1 and is handed over as 0. The tax index above is
    // passed as it is, so -1 keeps meaning that none is selected.
    c.lista = qMax(0, cboListaInventario->currentIndex());
    c.stockMin = txtStockMin->text();
    c.stockMax = txtStockMax->text();
    return c;
}

// Puts the frames and check boxes in line with the editor's flags, and must follow every change to
// them. The editor computes each top position and the total height in twips, and this method
// converts them to pixels and applies them, since no layout does it.
void dlgProducto::organizarPaneles()
{
    const EditorProducto::Apilado a = EditorProducto::apilar(m_editor.marcas());
    // The frames leave room for the scroll bar, shown or not, so nothing slides under it.
    const int ancho = frmContenedor->width() - frmContenedor->verticalScrollBar()->sizeHint().width() - 4;
    for (int i = 0; i < EditorProducto::kMarcos; ++i) {
        const bool ver = m_editor.visible(static_cast<EditorProducto::Marco>(i));
        marcos[i]->setVisible(ver);
        marcos[i]->setGeometry(0, a.arriba[i] / kTwipsPorPixel, ancho, EditorProducto::kAltos[i] / kTwipsPorPixel);
    }
    // The scroll area moves over exactly this height, so it has to match the stacked frames or the
    // last one would be cut off.
    frmOpciones->resize(ancho, a.alto / kTwipsPorPixel);
    frmContenedor->setVerticalScrollBarPolicy(a.barra ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // Returns to the top, because the old scroll position may mean nothing once frames appear or
    // vanish.
    frmContenedor->verticalScrollBar()->setValue(0);
    // The checks follow the model's rules (one flag may clear another).
    m_marcando = true;
    // These calls happen under m_marcando, otherwise a box corrected here would fire its handler
    // and start this method again from within.
    const EditorProducto::Marcas& m = m_editor.marcas();
    chkVendo->setChecked(m.vendo);
    chkCompro->setChecked(m.compro);
    chkCuento->setChecked(m.cuento);
    chkPreparo->setChecked(m.preparo);
    chkCombo->setChecked(m.combo);
    m_marcando = false;
}

void dlgProducto::pintarImagen(const QImage& imagen)
{
    clasBackGround::PintarAjustada(pctImagen, imagen);
}

// Redraws the whole grid from the model, so row r on screen is always entry r of filas().
// pulsarReceta depends on that when it removes the clicked row by number, so every change to the
// recipe must be followed by this call.
void dlgProducto::mostrarReceta()
{
    const auto& filas = m_editor.receta.filas();
    msgReceta->setRowCount(filas.size());
    for (int r = 0; r < filas.size(); ++r) {
        const PanelReceta::Fila& f = filas[r];
        fila(msgReceta, r,
             {f.codigo, f.nombre, NumeroTexto::escribirSimple(f.cantidad), f.medida, NumeroTexto::escribir(f.costo, 2),
              QStringLiteral("✎"), QStringLiteral("✖")});
    }
    lblTotalReceta->setText(NumeroTexto::escribir(m_editor.receta.total(), 2));
}

// Refreshes the three views of the side items together: the grid, the group choices and the group
// order. A row with neither code nor name, such as one just added, shows an empty quantity instead
// of a number.
void dlgProducto::mostrarAcompanamientos()
{
    const auto& filas = m_editor.acompanamientos.filas();
    msgAdicionales->setRowCount(filas.size());
    for (int r = 0; r < filas.size(); ++r) {
        const PanelAcompanamientos::Fila& f = filas[r];
        fila(msgAdicionales, r,
             {f.codigo, f.nombre, f.codigo.isEmpty() && f.nombre.isEmpty() ? QString() : NumeroTexto::escribirSimple(f.cantidad),
              f.medida, f.grupo, QStringLiteral("✎"), QStringLiteral("✖")});
    }
    // Refilling the combo replaces its edit text, so the typed group is saved first and put back
    // last. It survives the redraw that agregarAcompanamiento makes, and a run of items for one
    // group needs the name only once.
    const QString grupo = cmbGrupo->currentText();
    cmbGrupo->clear();
    cmbGrupo->addItems(m_editor.acompanamientos.grupos());
    cmbGrupo->setEditText(grupo);
    msgListaOrden->clear();
    for (const QString& g : m_editor.acompanamientos.ordenGrupos())
        msgListaOrden->addItem(g + QStringLiteral("  +"));
}

// The model already holds the ingredient picked in the search, so only the quantity is sent. When
// it refuses, nothing is cleared and the user can correct the entry.
void dlgProducto::aceptarReceta()
{
    if (!m_editor.receta.aceptar(txtCantidadRz->text()))
        return;
    txtInusmoRz->setText(QString());
    mostrarReceta();
}

// Responds only to the "Eliminar" column and asks before removing. The clicked row number goes
// straight to the model, which works because mostrarReceta draws the rows in model order.
void dlgProducto::pulsarReceta(int filaPulsada, int col)
{
    if (col != columna(msgReceta, QStringLiteral("Eliminar")) || filaPulsada < 0)
        return;
    // A cell that was never filled has no item, so the code is read only when one exists.
    const QString codigoFila = msgReceta->item(filaPulsada, 0) ? msgReceta->item(filaPulsada, 0)->text() : QString();
    if (ModuleMsg::MensajeSimple(QStringLiteral("Esta seguro de Borrar este registro?\n") + codigoFila,
                                 QStringLiteral("Eliminar Registro"), IconoMensaje::Pregunta,
                                 BotonesMensaje::SiNo) != RespuestaMensaje::Si)
        return;
    m_editor.receta.quitar(filaPulsada);
    mostrarReceta();
}

// The model gets its blank row before the entry panel opens, and guardarAcompanamiento then fills
// it in. Leaving through cerrarAcompanamiento tells the model that the entry ended without being
// written.
void dlgProducto::agregarAcompanamiento()
{
    txtAdicional->setText(QString());
    txtCantidadAdicional->clear();
    m_editor.acompanamientos.agregarFila();
    mostrarAcompanamientos();
    verEntradaAcompanamiento(true);
    txtAdicional->setFocus();
}

void dlgProducto::guardarAcompanamiento()
{
    using Falta = PanelAcompanamientos::Falta;
    // No row number is passed: the model knows which row is open from the earlier agregarFila or
    // editar, so one of those must come first. The result names the missing piece, and the focus
    // goes to the matching box while the panel stays open.
    const Falta falta = m_editor.acompanamientos.escribir(txtAdicional->Text(), txtCantidadAdicional->text(),
                                                          cmbGrupo->currentText());
    if (falta != Falta::Nada) {
        ModuleMsg::MensajeSimple(PanelAcompanamientos::mensaje(falta), QStringLiteral("Datos de Registro"),
                                 IconoMensaje::Informacion);
        if (falta == Falta::Insumo)
            txtAdicional->setFocus();
        else if (falta == Falta::Cantidad)
            txtCantidadAdicional->setFocus();
        else
            cmbGrupo->setFocus();
        return;
    }
    verEntradaAcompanamiento(false);
    mostrarAcompanamientos();
}

void dlgProducto::verEntradaAcompanamiento(bool ver)
{
    // The frame is as tall as the stack allows: the entry takes the grid's place while it is open,
    // so that every field and both its buttons show whole.
    cpxDatoAcompanamiento->setVisible(ver);
    msgAdicionales->setVisible(!ver);
    cmdAddAdicional->setVisible(!ver);
}

// The model closes its entry before the redraw, so the grid shows the rows as the model left them.
void dlgProducto::cerrarAcompanamiento()
{
    verEntradaAcompanamiento(false);
    m_editor.acompanamientos.cerrarPanel();
    mostrarAcompanamientos();
}

// "Editar" loads the row into the entry panel and "Eliminar" removes it after confirmation. Clicks
// on other columns are ignored.
void dlgProducto::pulsarAcompanamiento(int filaPulsada, int col)
{
    if (filaPulsada < 0)
        return;
    if (col == columna(msgAdicionales, QStringLiteral("Editar"))) {
        // Tells the model which row is being edited, since escribir will not receive one. The row
        // is read only after this call, so the boxes show it as the model now holds it.
        m_editor.acompanamientos.editar(filaPulsada);
        const PanelAcompanamientos::Fila& f = m_editor.acompanamientos.filas().at(filaPulsada);
        txtAdicional->setText(f.nombre);
        txtCantidadAdicional->setText(NumeroTexto::escribirSimple(f.cantidad));
        cmbGrupo->setEditText(f.grupo);
        LabelMedida->setText(f.medida);
        verEntradaAcompanamiento(true);
        txtAdicional->setFocus();
    } else if (col == columna(msgAdicionales, QStringLiteral("Eliminar"))) {
        if (ModuleMsg::MensajeSimple(QStringLiteral("Esta seguro que desea eliminar este elemento"),
                                     QStringLiteral("Datos de Registro"), IconoMensaje::Pregunta,
                                     BotonesMensaje::AceptarCancelar) != RespuestaMensaje::Aceptar)
            return;
        m_editor.acompanamientos.quitar(filaPulsada);
        mostrarAcompanamientos();
    }
}

// Shows the name when one is found, otherwise the bare code, and "sin elegir" when there is no
// code. A failed name lookup is not reported because the label is only informative and the
// classification still stands.
void dlgProducto::mostrarClasificacion()
{
    QString nombre;
    if (!codigo.isEmpty()) {
        try {
            nombre = DAO_PUCAB().getCodigoPadre(codigo);
        } catch (const DatabaseError&) {
            // the code alone says it
        }
    }
    lblCodigo->setText(codigo.isEmpty() ? QStringLiteral("Clasificación: sin elegir")
                                        : QStringLiteral("Clasificación: ") + (nombre.isEmpty() ? codigo : nombre));
}

// Serves both the button, which ignores the result, and grabar, which stops on false. The dialog's
// code and the editor's are changed together, because the label reads the first and the save uses
// the second.
bool dlgProducto::elegirClasificacion()
{
    const QString elegido = elegirCategoria ? elegirCategoria(this) : QString();
    if (elegido.isEmpty())
        return false; // closed without a choice: the entries stay
    codigo = elegido;
    m_editor.codigo = elegido;
    mostrarClasificacion();
    return true;
}

// Saves through the editor and closes only on success. For a new item codigo holds the chosen
// classification until then.
void dlgProducto::grabar()
{
    // The conditions are checked from left to right, so the picker opens only for a new item that
    // has no classification yet. Once one is chosen the save goes on without a second click.
    if (m_editor.nuevo() && m_editor.codigo.isEmpty() && !elegirClasificacion()) {
        ModuleMsg::MensajeSimple(QStringLiteral("Elija la clasificación del producto con «Clasificación»"),
                                 NombreEstablecimiento, IconoMensaje::Informacion);
        return;
    }
    EditorProducto::Resultado r;
    if (m_ferreteria) {
        EditorProducto::CamposFerreteria c = frmFerreteria->leer();
        // The name box sits outside the shop frame and is shared by both forms, so its text has to
        // be added to what the frame returns.
        c.nombre = txtNombre->text();
        r = m_editor.guardarFerreteria(c, m_rutaImagen);
    } else {
        r = m_editor.guardar(leerCampos(), m_rutaImagen);
    }
    if (!r.hecho) {
        // The entries stay so that nothing typed is lost.
        ModuleMsg::MensajeSimple(r.mensaje, NombreEstablecimiento, IconoMensaje::Critico);
        return;
    }
    // Hands the caller the code the editor holds after the save. accept() doesn't pass through
    // reject(), so this value isn't cleared and no question about changes appears.
    codigo = m_editor.codigo;
    ModuleMsg::MensajeExito(r.mensaje);
    accept();
}

// Refuses items used today, asks for confirmation and then lets the editor delete. A refusal or
// failure leaves the dialog open. Answering no closes it through salir, so unsaved changes still
// bring up the usual question.
void dlgProducto::eliminar()
{
    if (m_editor.nuevo())
        return; // nothing stored yet
    try {
        if (m_editor.enUsoHoy()) {
            ModuleMsg::MensajeSimple(QStringLiteral("No se puede eliminar, el insumo se encuentra en uso "),
                                     NombreEstablecimiento, IconoMensaje::Exclamacion);
            return;
        }
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeSimple(e.text(), NombreEstablecimiento, IconoMensaje::Critico);
        return;
    }
    if (ModuleMsg::MensajeSimple(QStringLiteral("Esta seguro de eliminar el insumo ") + txtNombre->text(),
                                 QStringLiteral("Eliminacion de Insumo"), IconoMensaje::Pregunta,
                                 BotonesMensaje::SiNo) != RespuestaMensaje::Si) {
        salir();
        return;
    }
    const EditorProducto::Resultado r = m_editor.eliminar();
    if (!r.hecho) {
        ModuleMsg::MensajeSimple(r.mensaje, NombreEstablecimiento, IconoMensaje::Exclamacion);
        return;
    }
    ModuleMsg::MensajeSimple(r.mensaje, QStringLiteral("Confirmación de eliminación"), IconoMensaje::Informacion);
    // Without this copy hayCambios is false, so edits made before the deletion don't lead to an
    // offer to save them. salir then clears codigo through reject().
    m_cargados.reset(); // the item is gone: nothing is left to save
    salir();
}

void dlgProducto::elegirImagen()
{
    const QString ruta = SelectorArchivo::actual().abrir(
        this, QString(), QStringLiteral("Imágenes Bmp,Gif, Jpg,jpeg)|*.bmp,*.gif,*.jpg,*jpeg|Todos|*.*"));
    if (ruta.isEmpty())
        return;
    QImage imagen;
    // Loading the file here checks it before anything changes: a bad file leaves both the picture
    // on screen and any earlier choice in place.
    if (!imagen.load(ruta)) {
        ModuleMsg::MensajeSimple(QStringLiteral("Imagen no Valida"), QStringLiteral("Error en la imagen"),
                                 IconoMensaje::Critico);
        return;
    }
    pintarImagen(imagen);
    // Only the path is kept, and grabar passes it to the editor. A path that isn't empty also
    // counts as an unsaved change.
    m_rutaImagen = ruta;
}

void dlgProducto::salir()
{
    reject();
}

// Without the starting copy the answer is false, which covers a dialog still loading, the shop
// form and a deleted item. Otherwise a difference in the fields or the flags, or a newly chosen
// picture, is enough.
bool dlgProducto::hayCambios() const
{
    return m_cargados &&
           (!(leerCampos() == *m_cargados) || !(m_editor.marcas() == m_marcasCargadas) || !m_rutaImagen.isEmpty());
}

// The exit button, Escape and the window's close button all end up here, so the question about
// unsaved changes covers each of them. Answering no goes on to close the dialog.
void dlgProducto::reject()
{
    if (hayCambios() &&
        ModuleMsg::MensajeConfirmacion(QStringLiteral("¿Desea grabar los cambios?"), NombreEstablecimiento)) {
        grabar(); // closes when saved; a refused save keeps the entries on screen
        return;
    }
    // An empty codigo tells the caller that nothing was saved, even if a classification had been
    // chosen for a new item.
    codigo.clear();
    QDialog::reject();
}
