/*
 * Runs the form that registers, changes and deletes one product at a time and exchanges the
 * product list with workbooks. Data crosses in two directions: entradas() gathers the widgets into
 * one structure for AdProductoModelo, and mostrar() writes the model's record and visibility flags
 * back to the widgets. The constructor ends in reiniciar(), which hides the form; picking a search
 * row or accepting a name then loads the model and lets it decide what to show. Level prices are
 * typed in one floating box laid over the table, and m_ocupado keeps the window open while an
 * import is processing events.
 */
#include "screens/catalogue/DialogAdProducto.h"

#include "catalogue/DAO_Productos.h"
#include "catalogue/ImportacionProductos.h"
#include "catalogue/NumerosCatalogo.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/Recordset.h"
#include "inventory/DAO_Inventar.h"
#include "screens/catalogue/LibrosCatalogo.h"
#include "screens/inventory/DialogCategoriasInsumos.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/clasBackGround.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/LibroRejilla.h"
#include "ui/grid/TextSearch.h"
#include "ui/grid/modTabla.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EnterEnCajas.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/SelectorArchivo.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// Shown as edit text and never added as an item, so an untouched editable combo returns this very
// text from currentText() and entradas() hands it to the model as the business or category.
const QString kSeleccione = QStringLiteral("Seleccione Uno");

QLineEdit* caja(QWidget* padre, const QString& nombre, const QString& ayuda = QString())
{
    auto* c = new QLineEdit(padre);
    c->setObjectName(nombre);
    c->setToolTip(ayuda);
    c->setMinimumHeight(34);
    return c;
}

// Editable, so a business or category that is not listed can be typed; the tax combo turns this
// off again because only its index is used.
QComboBox* combo(QWidget* padre, const QString& nombre)
{
    auto* c = new QComboBox(padre);
    c->setObjectName(nombre);
    c->setEditable(true);
    c->setMinimumHeight(34);
    return c;
}

// The list from its second element (the first is the empty one the readers put first).
void llenarCombo(QComboBox* c, const QStringList& lista, int desde)
{
    // desde is the first index read: with {"", "Bar", "Cocina"} and 1 the items are Bar and
    // Cocina. With 0, a list of one non-empty text still gives one item. Empty texts are skipped,
    // and value(0) keeps the test valid for an empty list.
    c->clear();
    if (lista.size() > 1 || (desde == 0 && !lista.value(0).isEmpty()))
        for (int i = desde; i < lista.size(); ++i)
            if (!lista[i].isEmpty())
                c->addItem(lista[i]);
    // Qt selects the first item added to an empty combo, so the prompt is written last; otherwise
    // the first entry would look like the user's choice.
    c->setEditText(kSeleccione);
}

// The match ignores case. A stored text that is not in the list is still shown as typed text, so a
// product keeps its business or category on screen, and an empty one brings the prompt back.
void mostrarEn(QComboBox* c, const QString& texto)
{
    const int i = c->findText(texto, Qt::MatchFixedString);
    if (i >= 0)
        c->setCurrentIndex(i);
    else
        c->setEditText(texto.isEmpty() ? kSeleccione : texto);
}

QLabel* etiqueta(const QString& texto, QWidget* padre)
{
    auto* l = new QLabel(texto, padre);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

} // namespace

DialogAdProducto::DialogAdProducto(QWidget* parent) : QDialog(parent)
{
    EnterEnCajas::proteger(this);
    setObjectName(QStringLiteral("DialogAdProducto"));
    setWindowTitle(QStringLiteral("Agregar Producto"));
    EstiloTactil::iconoPrincipal(this);
    EstiloTactil::fondo(this, Qt::white);
    // The default picker returns its two fields whatever way it was closed, so the list has two
    // elements even when nothing was picked. Being a public std::function, it can be replaced
    // after construction without touching clasificar().
    elegirClasificacion = [](QWidget* padre) {
        DialogCategoriasInsumos picker(padre);
        picker.exec();
        return QStringList{picker.codigo, picker.nombre};
    };

    auto* LabelCProductos = new QLabel(QStringLiteral("Productos coincidentes"), this);
    QFont negrita(QStringLiteral("Arial"));
    negrita.setPointSizeF(9.75);
    negrita.setBold(true);
    LabelCProductos->setFont(negrita);
    txtNombreProducto = new TextSearch(this);
    txtNombreProducto->setObjectName(QStringLiteral("txtNombreProducto"));
    txtNombreProducto->setMinimumHeight(34);
    auto* cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setMinimumSize(110, 40);

    FrameRegistro = new QGroupBox(QStringLiteral("Datos de Registro"), this);
    FrameRegistro->setObjectName(QStringLiteral("FrameRegistro"));
    FrameRegistro->setFont(negrita);
    TextCategoria = caja(FrameRegistro, QStringLiteral("TextCategoria"));
    TextCategoria->setEnabled(false);
    Imagen = new QToolButton(FrameRegistro);
    Imagen->setObjectName(QStringLiteral("Imagen"));
    Imagen->setText(QStringLiteral("Elegir"));
    Imagen->setToolTip(QStringLiteral("Clic en la lupa para asignar el codigo del producto"));
    Imagen->setMinimumSize(70, 40);
    TextNombreReg = caja(FrameRegistro, QStringLiteral("TextNombreReg"));
    txtPrecio = caja(FrameRegistro, QStringLiteral("txtPrecio"), QStringLiteral("Valor producto"));
    Label7 = etiqueta(QStringLiteral("Impuesto"), FrameRegistro);
    CboImpuestos = combo(FrameRegistro, QStringLiteral("CboImpuestos"));
    // Choice only: entradas() sends the index and not the text, so typed words would have no
    // meaning here.
    CboImpuestos->setEditable(false);
    FrameValorImpuesto = new QFrame(FrameRegistro);
    FrameValorImpuesto->setObjectName(QStringLiteral("FrameValorImpuesto"));
    Label8 = etiqueta(QStringLiteral("Valor Impuesto"), FrameValorImpuesto);
    txtValorImpuesto =
        caja(FrameValorImpuesto, QStringLiteral("txtValorImpuesto"), QStringLiteral("Impuesto"));
    auto* filaValor = new QHBoxLayout(FrameValorImpuesto);
    filaValor->setContentsMargins(0, 0, 0, 0);
    filaValor->addWidget(Label8);
    filaValor->addWidget(txtValorImpuesto);
    ComboNegocio = combo(FrameRegistro, QStringLiteral("ComboNegocio"));
    ComboCategoria = combo(FrameRegistro, QStringLiteral("ComboCategoria"));
    txtCodigoBarras =
        caja(FrameRegistro, QStringLiteral("txtCodigoBarras"), QStringLiteral("Codigo de barras (opcional)"));
    Picture1 = new QLabel(FrameRegistro);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedSize(120, 90);
    Picture1->setFrameShape(QFrame::Box);
    Picture1->setAlignment(Qt::AlignCenter);
    auto* CommandImagen = new QPushButton(QStringLiteral("Cargar Imagen"), FrameRegistro);
    CommandImagen->setObjectName(QStringLiteral("CommandImagen"));
    CommandImagen->setMinimumHeight(40);

    auto* panelPrecios = new QGroupBox(QStringLiteral("Lista de Precios"), FrameRegistro);
    panelPrecios->setObjectName(QStringLiteral("ControlPanelXP"));
    msgListaPrecios = new QTableWidget(0, 2, panelPrecios);
    msgListaPrecios->setObjectName(QStringLiteral("msgListaPrecios"));
    msgListaPrecios->setHorizontalHeaderLabels(AdProductoModelo::titulosNiveles());
    msgListaPrecios->verticalHeader()->setVisible(false);
    msgListaPrecios->verticalHeader()->setDefaultSectionSize(30);
    msgListaPrecios->horizontalHeader()->setStretchLastSection(true);
    msgListaPrecios->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgListaPrecios->setFont(QFont(QStringLiteral("Arial"), 8));
    // A child of the viewport rather than of the table, because visualItemRect() answers in
    // viewport coordinates and editarNivel() uses that rectangle directly as the box's geometry.
    txtListaPrecio = new QLineEdit(msgListaPrecios->viewport());
    txtListaPrecio->setObjectName(QStringLiteral("txtListaPrecio"));
    txtListaPrecio->setToolTip(QStringLiteral("Valor"));
    txtListaPrecio->hide();
    auto* capaPrecios = new QVBoxLayout(panelPrecios);
    capaPrecios->addWidget(msgListaPrecios);

    auto* datos = new QGridLayout;
    // Row counter of the grid: a row's label is placed with f, and the field beside it, added
    // last, moves on with f++. A new row must keep that order or its label lands one row lower.
    int f = 0;
    auto* filaCodigo = new QHBoxLayout;
    filaCodigo->addWidget(TextCategoria, 1);
    filaCodigo->addWidget(Imagen);
    datos->addWidget(etiqueta(QStringLiteral("CodigoAB"), FrameRegistro), f, 0);
    datos->addLayout(filaCodigo, f++, 1);
    datos->addWidget(etiqueta(QStringLiteral("Nombre"), FrameRegistro), f, 0);
    datos->addWidget(TextNombreReg, f++, 1);
    datos->addWidget(etiqueta(QStringLiteral("Precio:  "), FrameRegistro), f, 0);
    datos->addWidget(txtPrecio, f++, 1);
    datos->addWidget(Label7, f, 0);
    datos->addWidget(CboImpuestos, f++, 1);
    datos->addWidget(FrameValorImpuesto, f++, 1);
    datos->addWidget(etiqueta(QStringLiteral("Area de Preparación"), FrameRegistro), f, 0);
    datos->addWidget(ComboNegocio, f++, 1);
    auto* Label3 = new QLabel(
        QStringLiteral("Si el Nombre del negocio no se encuentra, puede escribir en nombre que dese"),
        FrameRegistro);
    Label3->setWordWrap(true);
    datos->addWidget(Label3, f++, 1);
    datos->addWidget(etiqueta(QStringLiteral("Categoria:"), FrameRegistro), f, 0);
    datos->addWidget(ComboCategoria, f++, 1);
    auto* Label4 =
        new QLabel(QStringLiteral("Si el Nombre de la categoria no se encuentra, puede encribir el nombre "
                                  "que dese sobre la caja de texto"),
                   FrameRegistro);
    Label4->setWordWrap(true);
    datos->addWidget(Label4, f++, 1);
    datos->addWidget(etiqueta(QStringLiteral("Codigo Barras"), FrameRegistro), f, 0);
    datos->addWidget(txtCodigoBarras, f++, 1);
    // The group box is bold and its children inherit that font, so the labels get their own. The
    // search is recursive and reaches Label8 inside the tax frame, but it finds only labels
    // created before this loop.
    for (QLabel* l : FrameRegistro->findChildren<QLabel*>())
        l->setFont(QFont(QStringLiteral("Arial"), 9));
    auto* imagen = new QVBoxLayout;
    imagen->addWidget(Picture1);
    imagen->addWidget(CommandImagen);
    imagen->addStretch();
    auto* capaRegistro = new QHBoxLayout(FrameRegistro);
    capaRegistro->addLayout(datos, 3);
    capaRegistro->addLayout(imagen);
    capaRegistro->addWidget(panelPrecios, 2);

    cmdModificar = new BtnGeneral(BtnGeneral::Modificar, QString(), this);
    cmdModificar->setObjectName(QStringLiteral("cmdModificar"));
    cmdGrabar = new BtnGeneral(BtnGeneral::Guardar, QString(), this);
    cmdGrabar->setObjectName(QStringLiteral("cmdGrabar"));
    CommandEliminar = new BtnGeneral(BtnGeneral::Eliminar, QString(), this);
    CommandEliminar->setObjectName(QStringLiteral("CommandEliminar"));
    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));

    // The workbook frame: its two buttons, its bar and the hidden grid the export writes from.
    auto* Frame2 = new QFrame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* BtnAExcel = new BtnGeneral(BtnGeneral::Excel, QStringLiteral("Exportar Excel"), Frame2);
    BtnAExcel->setObjectName(QStringLiteral("BtnAExcel"));
    auto* BtnDeExcel = new BtnGeneral(BtnGeneral::Excel, QStringLiteral("Importar Excel"), Frame2);
    BtnDeExcel->setObjectName(QStringLiteral("BtnDeExcel"));
    pgbAbreExcel = new QProgressBar(Frame2);
    pgbAbreExcel->setObjectName(QStringLiteral("pgbAbreExcel"));
    pgbAbreExcel->hide();
    TablaImpresion = new FlexGrid(Frame2);
    TablaImpresion->setObjectName(QStringLiteral("TablaImpresion"));
    TablaImpresion->hide();
    auto* capaExcel = new QHBoxLayout(Frame2);
    capaExcel->setContentsMargins(0, 0, 0, 0);
    capaExcel->addWidget(BtnAExcel);
    capaExcel->addWidget(BtnDeExcel);
    capaExcel->addWidget(pgbAbreExcel, 1);

    cpxActualizando = new QLabel(QStringLiteral("Actualizando lista de productos. Espere....."), this);
    cpxActualizando->setObjectName(QStringLiteral("cpxActualizando"));
    cpxActualizando->setAlignment(Qt::AlignCenter);
    cpxActualizando->hide();

    auto* busqueda = new QHBoxLayout;
    busqueda->addWidget(txtNombreProducto, 1);
    busqueda->addWidget(cmdAceptar);
    auto* botones = new QHBoxLayout;
    botones->addWidget(Frame2);
    botones->addStretch();
    for (BtnGeneral* b : {cmdModificar, cmdGrabar, CommandEliminar, cmdCerrar})
        botones->addWidget(b);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(LabelCProductos);
    capa->addLayout(busqueda);
    capa->addWidget(FrameRegistro, 1);
    capa->addWidget(cpxActualizando);
    capa->addLayout(botones);
    resize(960, 660);

    // The first value of the chosen row is the product code; value(0) gives an empty code instead
    // of failing if the list is empty.
    connect(txtNombreProducto, &TextSearch::SelectOption, this,
            [this](QStringList& valores) { tomarFila(valores.value(0)); });
    connect(cmdAceptar, &QPushButton::clicked, this, &DialogAdProducto::aceptarNombre);
    connect(Imagen, &QToolButton::clicked, this, &DialogAdProducto::clasificar);
    connect(CommandImagen, &QPushButton::clicked, this, &DialogAdProducto::elegirImagen);
    // activated fires only for a choice made by the user. The setCurrentIndex() calls in
    // reiniciar() and mostrar() therefore do not reach cambioImpuesto(), which would overwrite the
    // tax value just loaded.
    connect(CboImpuestos, &QComboBox::activated, this, &DialogAdProducto::cambioImpuesto);
    connect(msgListaPrecios, &QTableWidget::cellClicked, this, [this](int fila, int) { editarNivel(fila); });
    connect(txtListaPrecio, &QLineEdit::returnPressed, this, &DialogAdProducto::aceptarNivel);
    connect(cmdGrabar, &BtnGeneral::Click, this, &DialogAdProducto::grabar);
    connect(cmdModificar, &BtnGeneral::Click, this, &DialogAdProducto::modificar);
    connect(CommandEliminar, &BtnGeneral::Click, this, &DialogAdProducto::eliminar);
    connect(BtnAExcel, &BtnGeneral::Click, this, &DialogAdProducto::exportar);
    connect(BtnDeExcel, &BtnGeneral::Click, this, &DialogAdProducto::importar);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QWidget::close);

    // The two widgets of the value row are hidden one by one, not just their frame: mostrar() and
    // cambioImpuesto() show the frame again, and children hidden explicitly stay hidden when their
    // parent appears.
    if (Regimen == QLatin1String("Simplificado"))
        for (QWidget* w : {static_cast<QWidget*>(CboImpuestos), static_cast<QWidget*>(txtValorImpuesto),
                           static_cast<QWidget*>(Label7), static_cast<QWidget*>(Label8)})
            w->hide();
    // Last, since it writes to nearly every widget built above and they must all exist by then.
    reiniciar();
}

// A snapshot of the form as typed, with no checks here. Callers must take it before reiniciar(),
// which empties the same widgets.
AdProductoModelo::Entradas DialogAdProducto::entradas() const
{
    AdProductoModelo::Entradas e;
    e.busqueda = txtNombreProducto->Text();
    e.nombre = TextNombreReg->text();
    e.precio = txtPrecio->text();
    e.negocio = ComboNegocio->currentText();
    e.categoria = ComboCategoria->currentText();
    // Zero-based position in the model's tipos, or -1 when none is chosen; the record's ImpX
    // counts from 1.
    e.impuesto = CboImpuestos->currentIndex();
    e.valorImpuesto = txtValorImpuesto->text();
    e.codigoBarras = txtCodigoBarras->text();
    // One text for each table row, in row order; a missing item adds an empty text so that later
    // prices keep their position.
    for (int r = 0; r < msgListaPrecios->rowCount(); ++r)
        e.niveles << (msgListaPrecios->item(r, 1) ? msgListaPrecios->item(r, 1)->text() : QString());
    return e;
}

// Returns the window to its starting state: at construction, after a successful save, and after a
// change, a deletion or an import.
void DialogAdProducto::reiniciar()
{
    // The model goes first because its tipos fill the tax combo further down.
    m_modelo.reiniciar();
    txtNombreProducto->setText(QString());
    txtPrecio->setText(QStringLiteral("0"));
    TextCategoria->setText(QStringLiteral("Clic en la lupa para seleccionar la categoria --->"));
    // Undoes the lock that aceptarNombre() puts on the name; nothing else in this class enables
    // the box again.
    TextNombreReg->setEnabled(true);
    TextNombreReg->clear();
    txtCodigoBarras->clear();
    // Both lists are asked for on each reset instead of being kept in the window. The business
    // list is read from its second element, the category list from its first.
    DAO_Productos productos;
    llenarCombo(ComboNegocio, productos.lista_negocio(), 1);
    llenarCombo(ComboCategoria, productos.getCategorias(QString()), 0);
    CboImpuestos->clear();
    for (const auto& t : m_modelo.tipos)
        CboImpuestos->addItem(t.descripcion);
    // Adding items selects the first one, which entradas() would report as a chosen tax. With -1
    // there is no choice, and the placeholder can be seen, as Qt draws it only without a current
    // item.
    CboImpuestos->setCurrentIndex(-1);
    CboImpuestos->setPlaceholderText(kSeleccione);
    FrameRegistro->hide();
    FrameValorImpuesto->hide();
    txtListaPrecio->hide();
    cmdGrabar->hide();
    cmdModificar->hide();
    CommandEliminar->hide();
    const QString consulta = DAO_Inventar().getNombresInsumosSql(0, false);
    txtNombreProducto->CargarConsulta(consulta);
    txtNombreProducto->setResaltarIgualQue(4, QStringLiteral("Materia Prima"), ColorVB::RGB(255, 128, 128));
    txtNombreProducto->setResaltarIgualQue(4, QStringLiteral("Producto en Proceso"),
                                           ColorVB::RGB(255, 255, 192));
    txtNombreProducto->setResaltarIgualQue(4, QStringLiteral("Producto Terminado"),
                                           ColorVB::RGB(192, 255, 192));
    txtNombreProducto->setResaltarIgualQue(2, QStringLiteral("1"), ColorVB::RGB(255, 255, 255));
    txtNombreProducto->setColumnaFiltro(1);
    txtNombreProducto->setColWidth(0, 1000);
    txtNombreProducto->setColWidth(1, 3500);
    // Columns 2 to 5 are loaded but given no width; columns 2 and 4 are the ones the colour rules
    // above compare, so they must stay in the query.
    for (int c = 2; c <= 5; ++c)
        txtNombreProducto->setColWidth(c, 0);
}

// The labels decide the number of rows. Missing texts become "0", so an empty list gives a table
// of zero prices, and texts beyond the last label are ignored. Each row gets an item in both
// columns, which editarNivel() and aceptarNivel() rely on when they use item(fila, 1) without a
// null test.
void DialogAdProducto::llenarNiveles(const QStringList& textos)
{
    const QStringList etiquetas = AdProductoModelo::etiquetasNiveles();
    msgListaPrecios->setRowCount(static_cast<int>(etiquetas.size()));
    for (int r = 0; r < etiquetas.size(); ++r) {
        msgListaPrecios->setItem(r, 0, new QTableWidgetItem(etiquetas[r]));
        msgListaPrecios->setItem(r, 1, new QTableWidgetItem(textos.value(r, QStringLiteral("0"))));
    }
}

// Copies the model to the widgets and changes nothing in the model, so it can be repeated after
// any load. The model must already hold the new record and flags.
void DialogAdProducto::mostrar()
{
    const RegistroProducto& r = m_modelo.registro;
    FrameRegistro->setVisible(m_modelo.verRegistro);
    cmdGrabar->setVisible(m_modelo.verGrabar);
    cmdModificar->setVisible(m_modelo.verModificar);
    CommandEliminar->setVisible(m_modelo.verEliminar);
    CommandEliminar->setEnabled(m_modelo.eliminarHabilitado);
    TextCategoria->setText(m_modelo.textoClasificacion);
    mostrarEn(ComboNegocio, r.Negocio);
    txtPrecio->setText(NumeroTexto::escribirSimple(r.PrecioUnidad));
    mostrarEn(ComboCategoria, r.Categoria);
    TextNombreReg->setText(r.NombreProducto);
    txtCodigoBarras->setText(r.CodigoBarras);
    // From the record's count from 1 to the combo's count from 0: ImpX 3 selects index 2, while
    // ImpX 0 gives -1. A number past the end of the list is also turned into -1 below.
    const int indice = r.ImpX - 1;
    CboImpuestos->setCurrentIndex(indice >= 0 && indice < CboImpuestos->count() ? indice : -1);
    // Tells a loaded product without a known tax apart from an empty form; reiniciar() restores
    // the usual prompt.
    if (CboImpuestos->currentIndex() < 0)
        CboImpuestos->setPlaceholderText(QStringLiteral("No Definido"));
    // Kind 3 is the one with a typed value, the same that cambioImpuesto() knows as index 2. For
    // other kinds the stored ImpVr is not shown.
    txtValorImpuesto->setText(r.ImpX == 3 ? NumeroTexto::escribirSimple(r.ImpVr) : QStringLiteral("0"));
    const int i = CboImpuestos->currentIndex();
    // Here the frame follows pideValor of the selected kind; the bounds test covers -1 and a combo
    // longer than tipos.
    FrameValorImpuesto->setVisible(i >= 0 && i < m_modelo.tipos.size() && m_modelo.tipos[i].pideValor);
    llenarNiveles(m_modelo.textosNiveles());
    pintarImagen(r.TieneImagen ? r.Imagen : QImage());
}

void DialogAdProducto::pintarImagen(const QImage& imagen)
{
    clasBackGround::PintarAjustada(Picture1, imagen);
}

// The model loads the record first, then the search box takes the name from it, so the busqueda
// that entradas() sends later is the loaded product's name.
void DialogAdProducto::tomarFila(const QString& codigo)
{
    m_modelo.tomarFila(codigo);
    txtNombreProducto->setText(m_modelo.registro.NombreProducto);
    mostrar();
}

void DialogAdProducto::aceptarNombre()
{
    m_modelo.tomarNombre(txtNombreProducto->Text());
    // With a fixed name only the frame, the name, the save button and a table of zero prices are
    // set, skipping mostrar(). The other fields keep what they had, and the name stays locked
    // until reiniciar().
    if (m_modelo.nombreFijo) {
        FrameRegistro->show();
        TextNombreReg->setText(m_modelo.registro.NombreProducto);
        TextNombreReg->setEnabled(false);
        cmdGrabar->show();
        llenarNiveles({});
        return;
    }
    mostrar();
    Imagen->setEnabled(true);
}

void DialogAdProducto::clasificar()
{
    // Calling an empty std::function would throw, so a missing picker counts as an empty list.
    // Only an empty list stops here; a pair with an empty code goes on to the model.
    const QStringList elegida = elegirClasificacion ? elegirClasificacion(this) : QStringList();
    if (elegida.isEmpty())
        return;
    m_modelo.elegirClasificacion(elegida.value(0), elegida.value(1));
    // The text is read back from the model, which words it, rather than put together from the
    // pair.
    TextCategoria->setText(m_modelo.textoClasificacion);
}

void DialogAdProducto::elegirImagen()
{
    const QString ruta = SelectorArchivo::actual().abrir(
        this, QStringLiteral("Cargar Imagen"),
        QStringLiteral("Imágenes Bmp,Gif, Jpg,jpeg)|*.bmp,*.gif,*.jpg,*jpeg|Todos|*.*"));
    if (ruta.isEmpty())
        return;
    const QImage imagen(ruta);
    // A null image means the file could not be read or decoded. Returning here leaves the previous
    // picture and path as they were.
    if (imagen.isNull()) {
        ModuleMsg::MensajeSimple(QStringLiteral("Imagen no Valida"), QStringLiteral("Error en la imagen"),
                                 IconoMensaje::Critico);
        return;
    }
    pintarImagen(imagen);
    // The model receives the path, not the pixels, and only after the file has loaded as an image.
    m_modelo.rutaImagen = ruta;
}

void DialogAdProducto::cambioImpuesto(int indice)
{
    // The third kind is the one whose value is typed.
    if (indice == 2) {
        FrameValorImpuesto->show();
        txtValorImpuesto->clear();
        txtValorImpuesto->setFocus();
    } else {
        FrameValorImpuesto->hide();
        // The hidden box is still read by entradas(), so an amount typed for the third kind must
        // not remain when another is chosen: after 500 and a change to the first kind, it sends
        // "0".
        txtValorImpuesto->setText(QStringLiteral("0"));
    }
}

// A click on either column edits the price in column 1 of that row.
void DialogAdProducto::editarNivel(int fila)
{
    if (fila < 0 || fila >= msgListaPrecios->rowCount())
        return;
    // Marks the row that aceptarNivel() will write to, as it asks the table for its current row
    // and the box itself remembers none.
    msgListaPrecios->setCurrentCell(fila, 1);
    const QRect celda = msgListaPrecios->visualItemRect(msgListaPrecios->item(fila, 1));
    txtListaPrecio->setGeometry(celda);
    txtListaPrecio->setText(msgListaPrecios->item(fila, 1)->text());
    txtListaPrecio->show();
    txtListaPrecio->selectAll();
    txtListaPrecio->setFocus();
}

// A price the rule refuses is told and the box stays on its cell; the cell never takes a number
// other than the one typed.
void DialogAdProducto::aceptarNivel()
{
    const int fila = msgListaPrecios->currentRow();
    if (fila >= 0) {
        const NumeroTexto::ValorTecleado leido = NumerosCatalogo::precioCelda(txtListaPrecio->text());
        if (!leido.valido) {
            ModuleMsg::MensajeAdvertencia(leido.mensaje, NombreEstablecimiento);
            txtListaPrecio->setFocus();
            txtListaPrecio->selectAll();
            return;
        }
        // The cell takes the accepted number written by escribirSimple(), not the raw text. Only
        // the table changes here; the model sees the price when entradas() reads the cells.
        msgListaPrecios->item(fila, 1)->setText(NumeroTexto::escribirSimple(leido.valor));
    }
    txtListaPrecio->hide();
}

void DialogAdProducto::grabar()
{
    // The form is cleared only when the model reports success, so after a refused save the entries
    // are still there to correct.
    if (m_modelo.grabar(entradas())) {
        reiniciar();
        txtNombreProducto->setFocus();
    }
}

// Unlike grabar(), this resets the form whatever came of the change. The argument is built before
// the call, so the model works on the entries as they were.
void DialogAdProducto::modificar()
{
    m_modelo.modificar(entradas());
    reiniciar();
    txtNombreProducto->setFocus();
}

void DialogAdProducto::eliminar()
{
    m_modelo.eliminar(entradas());
    reiniciar();
}

void DialogAdProducto::exportar()
{
    const QString ruta = LibrosCatalogo::elegirDestino(this, QStringLiteral("Lista precios productos punto de venta"));
    // An empty path means no destination was chosen, and nothing has been queried or shown yet.
    if (ruta.isEmpty())
        return;
    pgbAbreExcel->setValue(0);
    pgbAbreExcel->show();
    Recordset rs = DAO_Productos().DetallesProductos();
    // The export writes from a grid and not from a recordset, so the hidden grid must be filled
    // first.
    modTabla::CargarGrid(rs, *TablaImpresion);
    // The message and the opening of the file depend on success; the bar is hidden in both cases.
    if (LibroRejilla::ExportarTablaExcel(ruta, *TablaImpresion,
                                     QStringLiteral("Lista precios productos punto de venta"), QVariant(),
                                     pgbAbreExcel)) {
        ModuleMsg::MensajeSimple(QStringLiteral("Datos totalmente exportados"),
                                 QStringLiteral("Proceso completo"), IconoMensaje::Informacion);
        Utilidades::AbrirArchivo(ruta);
    }
    pgbAbreExcel->hide();
}

void DialogAdProducto::importar()
{
    const QString ruta = LibrosCatalogo::elegirLibro(this);
    if (!ruta.isEmpty()) {
        // Both guards are needed while processEvents() runs below: disabling the window stops
        // mouse and keyboard input to its widgets, and m_ocupado makes closeEvent() refuse a close
        // request.
        m_ocupado = true;
        setEnabled(false);
        Recordset rs;
        // On failure leer() has already told the user, so only the clean-up below remains.
        if (LibrosCatalogo::leer(ruta, pgbAbreExcel, rs)) {
            // Set after reading, because leer() was given the same bar. One step is one record:
            // with 200 records, avance(50) shows a quarter.
            pgbAbreExcel->setRange(0, rs.RecordCount());
            pgbAbreExcel->setValue(0);
            pgbAbreExcel->show();
            ImportacionProductos importacion(ImportacionProductos::Formato::Semana);
            // Assigned before importar(), which runs to its end on this thread; processEvents() is
            // what lets the bar repaint meanwhile.
            importacion.avance = [this](int filas) {
                pgbAbreExcel->setValue(filas);
                QCoreApplication::processEvents();
            };
            importacion.importar(rs);
        }
        pgbAbreExcel->hide();
        setEnabled(true);
        m_ocupado = false;
    }
    // Outside the condition, so the form is also cleared when no workbook was chosen or it could
    // not be read.
    reiniciar();
}

void DialogAdProducto::closeEvent(QCloseEvent* e)
{
    // The import still uses this window and its bar, so a close that arrives through
    // processEvents() is dropped and has to be asked for again.
    if (m_ocupado) {
        e->ignore();
        return;
    }
    // The reload below holds the thread, so events are processed once to get the notice painted
    // first.
    cpxActualizando->show();
    QCoreApplication::processEvents();
    // The whole selling catalogue, side-dish groups and the count of price levels with it.
    DAO_Productos().CargarListaProductosVenta();
    cpxActualizando->hide();
    QDialog::closeEvent(e);
}
