/*
 * Edits the side dishes of one product and the order of their groups. m_panel holds the rows, and
 * both tables are redrawn from it by mostrarFilas after each change, so the cells are never read
 * back. Choosing a product loads its lines; agregarNuevo or a click on the edit cell opens the
 * entry box for one row, and aceptarPanel or cerrarPanel closes it. Only grabar sends the rows to
 * the database, using the product remembered in m_codigo and m_nombre, and then empties the dialog
 * for the next one.
 */
#include "screens/catalogue/DialogAcompanamientos.h"

#include "catalogue/DAO_Productos.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/Recordset.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_Rzs.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/NumeroTactil.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{

const QString kCaptionPanel = QStringLiteral("Datos de Registro");

// Cells cannot be typed into: clicks select a whole row, and changes go through the entry box or
// the action cells.
QTableWidget* tabla(int columnas, QWidget* padre)
{
    auto* t = new QTableWidget(0, columnas, padre);
    t->verticalHeader()->setVisible(false);
    t->verticalHeader()->setDefaultSectionSize(36);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    return t;
}

void aviso(const QString& texto)
{
    ModuleMsg::MensajeSimple(texto, kCaptionPanel, IconoMensaje::Informacion);
}

} // namespace

DialogAcompanamientos::DialogAcompanamientos(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogAcompanamientos"));
    setWindowTitle(QStringLiteral("ACOMPANAMIENTOS"));
    // Naming the hints one by one leaves the window with a title and a close button, but no
    // minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    EstiloTactil::iconoPrincipal(this);
    EstiloTactil::fondo(this, Qt::white);

    TextNombreProducto = new TextSearch(this);
    TextNombreProducto->setObjectName(QStringLiteral("TextNombreProducto"));
    TextNombreProducto->setMinimumHeight(34);
    msgTablaReceta = tabla(8, this);
    msgTablaReceta->setObjectName(QStringLiteral("msgTablaReceta"));
    msgTablaReceta->setHorizontalHeaderLabels({QStringLiteral("Index"), QStringLiteral("Nombre Insumo"),
                                               QStringLiteral("Cnt"), QStringLiteral("Unidad"),
                                               QStringLiteral("Grupo"), QStringLiteral("Editar"),
                                               QStringLiteral("Eliminar"), QStringLiteral("Orden")});
    // Widths are in twips. The zeros need no real width: the ingredient name stretches over the
    // free space, and the Index and Orden columns are hidden.
    const int anchos[] = {0, 0, 600, 1200, 1700, 1000, 1000, 0};
    for (int c = 0; c < 8; ++c)
        msgTablaReceta->setColumnWidth(c, Twips::aPixeles(anchos[c]));
    msgTablaReceta->setColumnHidden(Index, true);
    msgTablaReceta->setColumnHidden(Orden, true);
    msgTablaReceta->horizontalHeader()->setSectionResizeMode(NombreInsumo, QHeaderView::Stretch);
    msgListaOrden = tabla(2, this);
    msgListaOrden->setObjectName(QStringLiteral("msgListaOrden"));
    msgListaOrden->horizontalHeader()->setVisible(false);
    msgListaOrden->setColumnWidth(0, Twips::aPixeles(1500));
    msgListaOrden->setColumnWidth(1, 40);
    // The fixed width covers the converted name column, the 40 pixels of the "+" column and 20
    // pixels to spare.
    msgListaOrden->setFixedWidth(Twips::aPixeles(1500) + 60);

    cpxDatoAcompanamiento = new QGroupBox(QStringLiteral("Dato Acompanamiento"), this);
    cpxDatoAcompanamiento->setObjectName(QStringLiteral("cpxDatoAcompanamiento"));
    txtNombreInsumo = new TextSearch(cpxDatoAcompanamiento);
    txtNombreInsumo->setObjectName(QStringLiteral("txtNombreInsumo"));
    txtNombreInsumo->setMinimumHeight(34);
    txtCantidad = new QLineEdit(cpxDatoAcompanamiento);
    txtCantidad->setObjectName(QStringLiteral("txtCantidad"));
    txtCantidad->setToolTip(QStringLiteral("Cantidad"));
    txtCantidad->setMinimumHeight(34);
    // How much of the ingredient goes with the dish, in its unit: asked on the keypad.
    NumeroTactil::vincular(txtCantidad, QStringLiteral("Cantidad"), {}, NumeroTactil::Clase::Cantidad);
    LabelMedida = new QLabel(QStringLiteral("Medida"), cpxDatoAcompanamiento);
    LabelMedida->setObjectName(QStringLiteral("LabelMedida"));
    cmbGrupo = new QComboBox(cpxDatoAcompanamiento);
    cmbGrupo->setObjectName(QStringLiteral("cmbGrupo"));
    // Being editable, the combo accepts a group that does not exist yet, which is why the code
    // reads currentText and not an index.
    cmbGrupo->setEditable(true);
    cmbGrupo->setMinimumHeight(34);
    auto* CommandButtonAceptar =
        new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Guardar"), cpxDatoAcompanamiento);
    CommandButtonAceptar->setObjectName(QStringLiteral("CommandButtonAceptar"));
    auto* btnCerrar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar"), cpxDatoAcompanamiento);
    btnCerrar->setObjectName(QStringLiteral("btnCerrar"));
    auto* datos = new QFormLayout;
    datos->addRow(QStringLiteral("Nombre"), txtNombreInsumo);
    auto* cantidad = new QHBoxLayout;
    cantidad->addWidget(txtCantidad);
    cantidad->addWidget(LabelMedida);
    datos->addRow(QStringLiteral("Cantidad"), cantidad);
    datos->addRow(QStringLiteral("Nombre Grupo"), cmbGrupo);
    auto* botonesPanel = new QHBoxLayout;
    botonesPanel->addStretch();
    botonesPanel->addWidget(CommandButtonAceptar);
    botonesPanel->addWidget(btnCerrar);
    auto* capaPanel = new QVBoxLayout(cpxDatoAcompanamiento);
    capaPanel->addLayout(datos);
    capaPanel->addLayout(botonesPanel);
    // The entry box starts hidden and is shown only while a row is being added or edited.
    cpxDatoAcompanamiento->hide();

    auto* CommandNuevo = new BtnGeneral(BtnGeneral::Aceptar, QStringLiteral("Agregar Nuevo"), this);
    CommandNuevo->setObjectName(QStringLiteral("CommandNuevo"));
    auto* ButtonGrabar = new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Guardar"), this);
    ButtonGrabar->setObjectName(QStringLiteral("ButtonGrabar"));
    auto* ButtonSalir = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar"), this);
    ButtonSalir->setObjectName(QStringLiteral("ButtonSalir"));

    auto* orden = new QVBoxLayout;
    orden->addWidget(new QLabel(QStringLiteral("Orden Acompañamientos"), this));
    orden->addWidget(msgListaOrden, 1);
    auto* centro = new QHBoxLayout;
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(msgTablaReceta, 1);
    izquierda->addWidget(cpxDatoAcompanamiento);
    centro->addLayout(izquierda, 1);
    centro->addLayout(orden);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    for (BtnGeneral* b : {CommandNuevo, ButtonGrabar, ButtonSalir})
        botones->addWidget(b);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(new QLabel(QStringLiteral("Producto"), this));
    capa->addWidget(TextNombreProducto);
    capa->addLayout(centro, 1);
    capa->addLayout(botones);
    resize(980, 660);

    // A database error is reported but does not stop the constructor: the dialog still opens and
    // its signals are still connected below.
    try {
        Recordset productos = DAO_Productos().getAllNombresRs();
        TextNombreProducto->CargarRecordSet(productos);
        TextNombreProducto->setNumeroResultados(8);
        TextNombreProducto->setColumnaFiltro(1);
        txtNombreInsumo->CargarConsulta(DAO_Inventar().getNombresInsumosSql(5, false));
        txtNombreInsumo->setNumeroResultados(5);
        // Columns 2, 3 and 5 get width zero, which leaves room for columns 0, 1 and 4 of the
        // ingredient list.
        const int anchosBusqueda[] = {1000, 2700, 0, 0, 800, 0};
        for (int c = 0; c < 6; ++c)
            txtNombreInsumo->setColWidth(c, anchosBusqueda[c]);
        txtNombreInsumo->setColumnaFiltro(1);
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeSimple(e.text(), NombreEstablecimiento, IconoMensaje::Critico);
    }

    // Columns 0 and 1 of the chosen row are the product's code and name. value() gives an empty
    // string for a column that is not there, where at() would fail.
    connect(TextNombreProducto, &TextSearch::SelectOption, this,
            [this](QStringList& v) { elegirProducto(v.value(0), v.value(1)); });
    connect(txtNombreInsumo, &TextSearch::SelectOption, this,
            [this](QStringList& v) { elegirInsumo(v.value(0)); });
    connect(CommandButtonAceptar, &BtnGeneral::Click, this, &DialogAcompanamientos::aceptarPanel);
    connect(btnCerrar, &BtnGeneral::Click, this, &DialogAcompanamientos::cerrarPanel);
    connect(msgTablaReceta, &QTableWidget::cellClicked, this, &DialogAcompanamientos::clicTabla);
    connect(msgListaOrden, &QTableWidget::cellClicked, this, &DialogAcompanamientos::clicOrden);
    connect(CommandNuevo, &BtnGeneral::Click, this, &DialogAcompanamientos::agregarNuevo);
    connect(ButtonGrabar, &BtnGeneral::Click, this, &DialogAcompanamientos::grabar);
    connect(ButtonSalir, &BtnGeneral::Click, this, &QWidget::close);
}

// Empties the entry fields, the rows and both tables, for elegirProducto before loading and for
// grabar after saving. It leaves m_codigo and the product search box alone, so the callers set or
// clear those themselves.
void DialogAcompanamientos::prepararTablas()
{
    txtNombreInsumo->setText(QString());
    txtCantidad->clear();
    cmbGrupo->clear();
    m_panel.cargar({});
    mostrarFilas();
}

// Redraws both tables from m_panel, so a table row number is also the row index in m_panel;
// clicTabla and clicOrden depend on that. It has to run after any change to the rows or the group
// order.
void DialogAcompanamientos::mostrarFilas()
{
    const QList<PanelAcompanamientos::Fila>& filas = m_panel.filas();
    msgTablaReceta->setRowCount(static_cast<int>(filas.size()));
    for (int r = 0; r < filas.size(); ++r) {
        const PanelAcompanamientos::Fila& f = filas[r];
        // The cells follow the column order of the table. A row without an ingredient code, such
        // as one still to be filled, shows a blank quantity instead of a number.
        const QStringList celdas{f.codigo,
                                 f.nombre,
                                 f.codigo.isEmpty() ? QString() : NumeroTexto::escribirSimple(f.cantidad),
                                 f.medida,
                                 f.grupo,
                                 QStringLiteral("✎"),
                                 QStringLiteral("✖"),
                                 QString()};
        for (int c = 0; c < celdas.size(); ++c) {
            auto* item = new QTableWidgetItem(celdas[c]);
            if (c == Editar || c == Eliminar)
                item->setTextAlignment(Qt::AlignCenter);
            // The table takes ownership of the new item and deletes the one it replaces, so
            // redrawing does not pile up items.
            msgTablaReceta->setItem(r, c, item);
        }
    }
    const QStringList orden = m_panel.ordenGrupos();
    msgListaOrden->setRowCount(static_cast<int>(orden.size()));
    for (int r = 0; r < orden.size(); ++r) {
        msgListaOrden->setItem(r, 0, new QTableWidgetItem(orden[r]));
        // This cell is the button that moves a group up; clicOrden reacts to column 1 only.
        auto* mas = new QTableWidgetItem(QStringLiteral("+"));
        mas->setTextAlignment(Qt::AlignCenter);
        msgListaOrden->setItem(r, 1, mas);
    }
}

void DialogAcompanamientos::cargarGrupos()
{
    // The text is saved first because clear() also empties the edit field of an editable combo.
    const QString texto = cmbGrupo->currentText();
    cmbGrupo->clear();
    const QStringList grupos = m_panel.grupos();
    cmbGrupo->addItems(grupos);
    // With several groups the first one is shown; with a single group the typed text wins unless
    // it is empty; with none the text stays. So groups A and B with "B" typed give "A", while the
    // single group A with "B" typed keeps "B". The text must be set explicitly because addItems on
    // an empty combo selects the first item.
    cmbGrupo->setEditText(grupos.size() > 1 || (grupos.size() == 1 && texto.isEmpty()) ? grupos.first()
                                                                                       : texto);
}

void DialogAcompanamientos::elegirProducto(const QString& codigo, const QString& nombre)
{
    // The previous product's rows and entries are cleared before the new code is stored and its
    // lines are read.
    prepararTablas();
    cpxDatoAcompanamiento->hide();
    m_codigo = codigo;
    m_nombre = nombre;
    TextNombreProducto->setText(nombre);
    // The product's own lines, whatever the operating mode.
    m_panel.cargar(DAO_Rzs().getLineasAcompanamiento(codigo));
    // A product without side dishes goes straight to entering its first one. cargarGrupos is not
    // needed there, since prepararTablas has already emptied the combo.
    if (m_panel.filas().isEmpty()) {
        agregarNuevo();
        return;
    }
    mostrarFilas();
    cargarGrupos();
}

// Adds a row in m_panel and opens the entry box for it. cmbGrupo is not cleared, so the group
// shown there carries over and several side dishes of one group can be entered in a row.
void DialogAcompanamientos::agregarNuevo()
{
    txtNombreInsumo->setText(QString());
    txtCantidad->clear();
    m_panel.agregarFila();
    mostrarFilas();
    // The redraw must come first: the table has no cell for the new row until mostrarFilas has
    // run.
    msgTablaReceta->setCurrentCell(m_panel.actual(), NombreInsumo);
    cpxDatoAcompanamiento->show();
    txtNombreInsumo->setFocus();
}

void DialogAcompanamientos::elegirInsumo(const QString& codigo)
{
    RegistroInsumo insumo = DAO_Inventar().getInsumo(codigo, false);
    // An empty name means the ingredient was not found: the search text is cleared and the row
    // being edited keeps what it had.
    if (insumo.nombre.isEmpty()) {
        txtNombreInsumo->setText(QString());
        return;
    }
    // The row is to carry the code picked in the search, whatever getInsumo left in this field.
    insumo.codigo = codigo;
    m_panel.elegir(insumo);
    txtNombreInsumo->setText(insumo.nombre);
    // "Unidad" is only a caption for an ingredient without a unit; m_panel has already received
    // the unit as it was read.
    LabelMedida->setText(insumo.medida.trimmed().isEmpty() ? QStringLiteral("Unidad") : insumo.medida);
}

void DialogAcompanamientos::aceptarPanel()
{
    // m_panel checks the texts as they were typed and answers with what is missing, or Nada once
    // the row is accepted.
    const PanelAcompanamientos::Falta falta =
        m_panel.escribir(txtNombreInsumo->Text(), txtCantidad->text(), cmbGrupo->currentText());
    if (falta != PanelAcompanamientos::Falta::Nada) {
        aviso(PanelAcompanamientos::mensaje(falta));
        // The focus goes to the field at fault: Insumo and Cantidad have their own, and any other
        // answer leads to the group. The box stays open, so the other entries are not lost.
        if (falta == PanelAcompanamientos::Falta::Insumo)
            txtNombreInsumo->setFocus();
        else if (falta == PanelAcompanamientos::Falta::Cantidad)
            txtCantidad->setFocus();
        else
            cmbGrupo->setFocus();
        return;
    }
    cpxDatoAcompanamiento->hide();
    mostrarFilas();
    // An accepted row can bring in a new group name, so the combo is filled again from m_panel.
    cargarGrupos();
}

void DialogAcompanamientos::cerrarPanel()
{
    cpxDatoAcompanamiento->hide();
    m_panel.cerrarPanel();
    // The table is redrawn after m_panel has ended the edit, so it shows the rows that m_panel
    // kept.
    mostrarFilas();
}

void DialogAcompanamientos::clicTabla(int fila, int columna)
{
    if (fila < 0 || fila >= m_panel.filas().size())
        return;
    // This is a copy, so the fields below are filled from the row as it was before editar ran.
    const PanelAcompanamientos::Fila f = m_panel.filas().at(fila);
    if (columna == Editar) {
        // The row keeps its own side dish, unit and group unless the panel changes them.
        m_panel.editar(fila);
        txtNombreInsumo->setText(f.nombre);
        txtCantidad->setText(NumeroTexto::escribirSimple(f.cantidad));
        LabelMedida->setText(f.medida);
        cmbGrupo->setEditText(f.grupo);
        cpxDatoAcompanamiento->show();
        txtNombreInsumo->setFocus();
    } else if (columna == Eliminar) {
        // Any answer other than Aceptar leaves the row in place. After a removal the redraw brings
        // the table's row numbers back in line with m_panel.
        if (ModuleMsg::MensajeSimple(QStringLiteral("Esta seguro que desea eliminar este elemento"),
                                     kCaptionPanel, IconoMensaje::Pregunta,
                                     BotonesMensaje::AceptarCancelar) == RespuestaMensaje::Aceptar) {
            m_panel.quitar(fila);
            mostrarFilas();
        }
    }
}

void DialogAcompanamientos::clicOrden(int fila, int columna)
{
    // Row 0 has no group above it, so its "+" does nothing; a "+" in row 2 calls subirGrupo(2).
    // Clicks on the name column are ignored.
    if (fila < 1 || columna != 1)
        return;
    m_panel.subirGrupo(fila);
    mostrarFilas();
}

void DialogAcompanamientos::grabar()
{
    bool entero = false;
    // toInt reports failure for an empty text, so this catches both a dialog where no product was
    // chosen yet and one that has just been saved.
    const int id = m_codigo.toInt(&entero);
    if (!entero) {
        ModuleMsg::MensajeSimple(QStringLiteral("Debe seleccionar un producto"), NombreEstablecimiento,
                                 IconoMensaje::Exclamacion);
        TextNombreProducto->setFocus();
        return;
    }
    try {
        // All rows go to the DAO in one call, together with the product's number and name.
        DAO_Rzs().setRecetaVariable(m_panel.lineas({}, id, m_nombre));
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeSimple(QStringLiteral("No se pudieron guardar los acompañamientos: ") + e.text(),
                                 NombreEstablecimiento, IconoMensaje::Critico);
        // Returning here keeps the product and its rows, so the user can press "Guardar" again
        // after a failure.
        return;
    }
    // The product is forgotten: a second "Guardar" must not write the rows shown over it again.
    m_codigo.clear();
    m_nombre.clear();
    prepararTablas();
    cpxDatoAcompanamiento->hide();
    // The search box is emptied separately because prepararTablas does not touch it; the focus
    // then waits there for the next product.
    TextNombreProducto->setText(QString());
    TextNombreProducto->setFocus();
}
