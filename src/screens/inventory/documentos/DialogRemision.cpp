/*
 * Creates, shows and confirms goods documents, either a dispatch (Remision) or a receipt (Recibo).
 * DocumentoMercancia, held in m_modelo, keeps the option, the party and the lines; the grid is a
 * picture of it, where model line i is grid row i + 1. A dispatch opens the creation grid at once,
 * while a receipt first looks its number up among the pending documents and shows either a
 * confirmation grid or a new document. Two boxes float over the grid to edit cells and write to
 * the model, after which the row is drawn again. Every successful save returns the screen to its
 * start.
 */
#include "screens/inventory/documentos/DialogRemision.h"

#include "foundation/base/Errores.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/db/DatabaseError.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/panel/documentos/EnlacesRemision.h"
#include "settings/VariablesGlobales.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/TextSearch.h"
#include "ui/grid/modTabla.h"
#include "ui/shell/MDIForm1.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EnterEnCajas.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// The first four columns are the same in both layouts; from the fifth on these positions hold only
// while a document is being created.
enum Col { kCodigo = 0, kNombre = 1, kCantidad = 2, kMedida = 3, kCosto = 4, kEliminar = 5, kCostoBase = 6 };
// In the confirmation layout the fifth column is the status and the sixth the journal row's id.
enum ColConfirmacion { kEstado = 4, kId = 5 };
// Value of ModoFuncionamiento in which the ingredient search shows its columns 3 to 5.
constexpr int kModoMinorista = 4;

QString numeroTexto(double valor)
{
    return NumeroTexto::escribirSimple(valor);
}

void error(const DatabaseError& e, const QString& procedimiento)
{
    Errores::mostrar(e.code(), e.text(), procedimiento, QStringLiteral("Formulario"),
                     QStringLiteral("DialogRemision"));
}

QPushButton* botonTactil(const QString& texto, const QString& nombre, QWidget* padre)
{
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setMinimumHeight(48);
    b->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    b->setAutoDefault(false); // Enter in a box must not press a button
    return b;
}

} // namespace

DialogRemision::DialogRemision(QWidget* parent) : QDialog(parent)
{
    EnterEnCajas::proteger(this);
    setObjectName(QStringLiteral("DialogRemision"));
    setWindowTitle(QStringLiteral("Remision o Recibo de Insumos y/o Productos"));
    construir();
}

void DialogRemision::construir()
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFont(QFont(QStringLiteral("Arial"), 14, QFont::Bold));

    auto* opciones = new QButtonGroup(this);
    opciones->setExclusive(true);
    auto* filaOpciones = new QHBoxLayout;
    const QString textos[] = {QStringLiteral("Remision"), QStringLiteral("Recibo")};
    for (int i = 0; i < 2; ++i) {
        Option1[i] = botonTactil(textos[i], QStringLiteral("Option1_%1").arg(i), this);
        Option1[i]->setCheckable(true);
        // The button's id is the index elegirOpcion receives: 0 for the dispatch, 1 for the
        // receipt.
        opciones->addButton(Option1[i], i);
        filaOpciones->addWidget(Option1[i]);
    }
    // idClicked comes only from a click, not from setChecked; that is why cargar calls
    // elegirOpcion itself after checking a button.
    connect(opciones, &QButtonGroup::idClicked, this, &DialogRemision::elegirOpcion);

    FrameTerceros = new QGroupBox(QStringLiteral("Informacion Destino"), this);
    FrameTerceros->setObjectName(QStringLiteral("FrameTerceros"));
    FrameTerceros->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    BtnCliente = botonTactil(QStringLiteral("Tercero"), QStringLiteral("BtnCliente"), FrameTerceros);
    LabelCliente = new QLabel(FrameTerceros);
    LabelCliente->setObjectName(QStringLiteral("LabelCliente"));
    LabelCliente->setWordWrap(true);
    LabelCliente->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    LblAgencia = new QLabel(FrameTerceros);
    LblAgencia->setObjectName(QStringLiteral("LblAgencia"));
    LblAgencia->setWordWrap(true);
    LblAgencia->setAlignment(Qt::AlignCenter);
    auto* terceros = new QHBoxLayout(FrameTerceros);
    terceros->addWidget(BtnCliente);
    terceros->addWidget(LabelCliente, 1);
    terceros->addWidget(LblAgencia, 1);

    TextNRemision = new QLineEdit(this);
    TextNRemision->setObjectName(QStringLiteral("TextNRemision"));
    TextNRemision->setPlaceholderText(QStringLiteral("Numero de la Remision"));
    TextNRemision->setMinimumHeight(44);
    // The filter lets eventFilter catch Enter here and start the search for pending documents.
    TextNRemision->installEventFilter(this);

    FrameEnviaTerceros = new QGroupBox(QStringLiteral("Remitentes"), this);
    FrameEnviaTerceros->setObjectName(QStringLiteral("FrameEnviaTerceros"));
    ComboRecibos = new QComboBox(FrameEnviaTerceros);
    ComboRecibos->setObjectName(QStringLiteral("ComboRecibos"));
    ComboRecibos->setMinimumHeight(44);
    ComboRecibos->setPlaceholderText(QStringLiteral("Lista de terceros que me envian materia prima"));
    BtnAceptar = new BtnGeneral(BtnGeneral::Aceptar, QStringLiteral("Aceptar"), FrameEnviaTerceros);
    BtnAceptar->setObjectName(QStringLiteral("BtnAceptar"));
    auto* envia = new QHBoxLayout(FrameEnviaTerceros);
    envia->addWidget(ComboRecibos, 1);
    envia->addWidget(BtnAceptar);
    connect(BtnAceptar, &BtnGeneral::Click, this, &DialogRemision::BtnAceptar_Click);

    pctDatosRecomendado = new QGroupBox(QStringLiteral("Paciente"), this);
    pctDatosRecomendado->setObjectName(QStringLiteral("pctDatosRecomendado"));
    lblNombreRecomendador = new QLabel(pctDatosRecomendado);
    lblNombreRecomendador->setObjectName(QStringLiteral("lblNombreRecomendador"));
    lblDocumentoRecomendador = new QLabel(pctDatosRecomendado);
    lblDocumentoRecomendador->setObjectName(QStringLiteral("lblDocumentoRecomendador"));
    cmdAsignaRecomendador =
        botonTactil(QStringLiteral("Asignar"), QStringLiteral("cmdAsignaRecomendador"), pctDatosRecomendado);
    auto* paciente = new QGridLayout(pctDatosRecomendado);
    paciente->addWidget(new QLabel(QStringLiteral("Nombre:"), pctDatosRecomendado), 0, 0);
    paciente->addWidget(lblNombreRecomendador, 0, 1);
    paciente->addWidget(new QLabel(QStringLiteral("Documento:"), pctDatosRecomendado), 1, 0);
    paciente->addWidget(lblDocumentoRecomendador, 1, 1);
    paciente->addWidget(cmdAsignaRecomendador, 0, 2, 2, 1);
    paciente->setColumnStretch(1, 1);

    TablaRemisiones = new FlexGrid(this);
    TablaRemisiones->setObjectName(QStringLiteral("TablaRemisiones"));
    // Both edit boxes are children of the grid, so they can be placed over its cells in the grid's
    // own coordinates.
    TextNombre = new TextSearch(TablaRemisiones);
    TextNombre->setObjectName(QStringLiteral("TextNombre"));
    TextNombre->hide();
    TextCantidad = new QLineEdit(TablaRemisiones);
    TextCantidad->setObjectName(QStringLiteral("TextCantidad"));
    TextCantidad->setPlaceholderText(QStringLiteral("Cantidad"));
    TextCantidad->hide();
    TextCantidad->installEventFilter(this);

    BtnImprimir = new BtnGeneral(BtnGeneral::Imprimir, QString(), this);
    BtnImprimir->setObjectName(QStringLiteral("BtnImprimir"));
    BtnNuevaRemision = new BtnGeneral(BtnGeneral::Refrescar, QStringLiteral("Nueva remision"), this);
    BtnNuevaRemision->setObjectName(QStringLiteral("BtnNuevaRemision"));
    BtnRegistrar = new BtnGeneral(BtnGeneral::Guardar, QString(), this);
    BtnRegistrar->setObjectName(QStringLiteral("BtnRegistrar"));
    ButtonSalir = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    ButtonSalir->setObjectName(QStringLiteral("ButtonSalir"));
    auto* botones = new QHBoxLayout;
    botones->addWidget(BtnImprimir);
    botones->addWidget(BtnNuevaRemision);
    botones->addStretch();
    botones->addWidget(BtnRegistrar);
    botones->addWidget(ButtonSalir);

    auto* capa = new QVBoxLayout(this);
    capa->addWidget(Label2);
    capa->addLayout(filaOpciones);
    capa->addWidget(FrameTerceros);
    capa->addWidget(TextNRemision);
    capa->addWidget(FrameEnviaTerceros);
    capa->addWidget(pctDatosRecomendado);
    capa->addWidget(TablaRemisiones, 1);
    capa->addLayout(botones);
    resize(780, 700);

    connect(BtnCliente, &QPushButton::clicked, this, &DialogRemision::BtnCliente_Click);
    connect(cmdAsignaRecomendador, &QPushButton::clicked, this, &DialogRemision::cmdAsignaRecomendador_Click);
    connect(TablaRemisiones, &FlexGrid::Click, this, &DialogRemision::TablaRemisiones_Click);
    connect(TextNombre, &TextSearch::SelectOption, this, &DialogRemision::insumoElegido);
    // textEdited fires for the user's typing only; text the program puts in the box when it opens
    // on a cell does not go back to the model.
    connect(TextCantidad, &QLineEdit::textEdited, this, &DialogRemision::cantidadCambiada);
    connect(BtnImprimir, &BtnGeneral::Click, this, [this] { m_modelo.imprimir(TextNRemision->text()); });
    connect(BtnNuevaRemision, &BtnGeneral::Click, this, &DialogRemision::IniciarPantalla);
    connect(BtnRegistrar, &BtnGeneral::Click, this, &DialogRemision::BtnRegistrar_Click);
    connect(ButtonSalir, &BtnGeneral::Click, this, &QDialog::close);
}

void DialogRemision::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The heading is put together again on each show. Its third line, the document title, appears
    // only once an option has been chosen.
    Label2->setText(NombreEstablecimiento + QLatin1Char('\n') + NumeroIdentificacion +
                    (m_modelo.opcion() == DocumentoMercancia::Tipo::Ninguno
                         ? QString()
                         : QLatin1Char('\n') + DocumentoMercancia::tituloDocumento(m_modelo.opcion())));
    // The document is loaded on the first show only, so numeroRemision, esRemision and
    // DocumentoTercero must be set before it. Later shows keep the work in progress.
    if (!m_cargado) {
        m_cargado = true;
        cargar();
    }
}

// Returns the screen to the state before any option is chosen: no grid, no party, no number box.
// It serves the first load, the new-document button and the end of a successful save.
void DialogRemision::IniciarPantalla()
{
    modTabla::LimpiarGrid(*TablaRemisiones);
    TablaRemisiones->hide();
    TextNombre->hide();
    try {
        // A failed query is reported and the reset goes on, so the rest of the screen is still put
        // in order.
        TextNombre->CargarConsulta(DAO_Inventar().getNombresInsumosSql(0, false));
    } catch (const DatabaseError& e) {
        error(e, QStringLiteral("IniciarPantalla"));
    }
    TextNombre->setColumnaFiltro(1);
    TextNombre->setColWidth(0, 1000);
    TextNombre->setColWidth(1, 4500);
    TextNombre->setColWidth(2, 0);
    for (int c = 3; c <= 5; ++c)
        TextNombre->setColWidth(c, ModoFuncionamiento == kModoMinorista ? 1000 : 0);
    TextNombre->setNumeroResultados(8);
    TextCantidad->hide();
    BtnRegistrar->setEnabled(true);
    LabelCliente->clear();
    LblAgencia->clear();
    auto* grupo = Option1[0]->group();
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while both are cleared and then restored.
    grupo->setExclusive(false);
    for (QPushButton* b : Option1)
        b->setChecked(false);
    grupo->setExclusive(true);
    TextNRemision->hide();
    FrameEnviaTerceros->hide();
    m_modelo.reiniciar();
}

// Starts from a blank screen and, when the opener gave a number, goes on to show that document.
// The option is applied before the document is loaded, because elegirOpcion sets the model's type
// and may start a blank creation line.
void DialogRemision::cargar()
{
    IniciarPantalla();
    if (numeroRemision.isEmpty())
        return;
    const int indice = esRemision ? 0 : 1;
    Option1[indice]->setChecked(true);
    elegirOpcion(indice);
    TextNRemision->setText(numeroRemision);
    try {
        m_modelo.cargarDocumento(TextNRemision->text(), esRemision, DocumentoTercero);
    } catch (const DatabaseError& e) {
        error(e, QStringLiteral("Form_Load"));
        return;
    }
    mostrarTercero();
    // With false no blank line is started, so a document without lines shows its titles alone.
    CargarTablaCreacion(false);
    TextNombre->hide();
    TextCantidad->hide();
    FrameEnviaTerceros->show();
}

// Applies the chosen document type to the captions, the model and the visible controls. It runs
// for a click and also for a document opened by number.
void DialogRemision::elegirOpcion(int indice)
{
    const auto tipo = indice == 0 ? DocumentoMercancia::Tipo::Remision : DocumentoMercancia::Tipo::Recibo;
    try {
        // The next number only decorates the chosen button. "00" is a fixed prefix and not
        // padding: 15 gives "0015" and 123 gives "00123". The other button goes back to its plain
        // name.
        const QString numero = QString::number(DocumentoMercancia::numeroSiguiente(tipo));
        Option1[0]->setText(indice == 0 ? QStringLiteral("Remision Nº 00") + numero
                                        : QStringLiteral("Remision"));
        Option1[1]->setText(indice == 1 ? QStringLiteral("Recibo Nº 00") + numero : QStringLiteral("Recibo"));
    } catch (const DatabaseError& e) {
        error(e, QStringLiteral("Option1_Click"));
    }
    // The model takes the option even when the next number could not be read; the captions then
    // stay as they were.
    m_modelo.elegirOpcion(tipo);
    FrameTerceros->setTitle(indice == 0 ? QStringLiteral("Informacion Destino")
                                        : QStringLiteral("Informacion Origen"));
    Label2->setText(NombreEstablecimiento + QLatin1Char('\n') + NumeroIdentificacion + QLatin1Char('\n') +
                    DocumentoMercancia::tituloDocumento(tipo));
    TextNRemision->setVisible(indice == 1);
    TextNRemision->setEnabled(true);
    // A dispatch can be filled in straight away. A receipt hides the grid until its number is
    // entered, since that number decides between confirming and creating.
    if (indice == 0) {
        CargarTablaCreacion();
    } else {
        TablaRemisiones->hide();
        TextNombre->hide();
        TextCantidad->hide();
        TextNRemision->setFocus();
    }
}

// Draws the creation grid. Lines the model already holds are kept; a blank one is started only
// when there are none and the caller wants it.
void DialogRemision::CargarTablaCreacion(bool conFilaVacia)
{
    if (conFilaVacia && m_modelo.filas().isEmpty())
        m_modelo.iniciarCreacion(true);
    mostrarFilas();
}

// Only draws: the model must already hold the pending document, because mostrarFilas takes the
// layout from the model's mode.
void DialogRemision::CargarTablaModificacion()
{
    mostrarFilas();
}

// Rebuilds the whole grid from the model, in the creation or the confirmation layout. Use it
// whenever lines are added or removed; escribirFila is enough when one line changes.
void DialogRemision::mostrarFilas()
{
    const bool creacion = m_modelo.modo() == DocumentoMercancia::Modo::Creacion;
    const QStringList titulos =
        creacion ? QStringList{"Codigo", "Nombre", "Cantidad", "Medida", "Costo", "Eliminar", "CostoBase"}
                 : QStringList{"Codigo", "Nombre", "Cantidad", "Medida", "Confirmado", ""};
    // Width 0 hides the base cost in one layout and the journal id in the other, while their cells
    // remain filled.
    const QList<int> anchos = creacion ? QList<int>{1200, 3500, 1500, 1500, 1000, 1000, 0}
                                       : QList<int>{2000, 3500, 1500, 1500, 1300, 0};
    TablaRemisiones->Clear();
    TablaRemisiones->setCols(static_cast<int>(titulos.size()));
    TablaRemisiones->setRows(1 + static_cast<int>(m_modelo.filas().size()));
    for (int c = 0; c < titulos.size(); ++c)
        TablaRemisiones->setTextMatrix(0, c, titulos.at(c));
    for (int i = 0; i < m_modelo.filas().size(); ++i)
        escribirFila(i + 1);
    if (TablaRemisiones->Rows() > 1)
        modTabla::FormatoGrid(*TablaRemisiones, 8);
    for (int c = 0; c < anchos.size(); ++c)
        TablaRemisiones->setColWidth(c, anchos.at(c));
    // Rows are at least as high as the search box, and never under 44 pixels, so the box fits over
    // a cell. The grid measures in twips, hence the conversion.
    const int alto = qMax(44, TextNombre->sizeHint().height()) * FlexGrid::kTwipsPorPixel;
    TablaRemisiones->setRowHeightMin(creacion ? alto : qMax(alto, 550));
    TablaRemisiones->show();
}

// Copies one model line to its grid row; a row without a line behind it, such as the titles, is
// ignored.
void DialogRemision::escribirFila(int fila)
{
    const int i = fila - 1;
    if (i < 0 || i >= m_modelo.filas().size())
        return;
    const DocumentoMercancia::Fila& f = m_modelo.filas().at(i);
    TablaRemisiones->setTextMatrix(fila, kCodigo, f.codigo);
    TablaRemisiones->setTextMatrix(fila, kNombre, f.nombre);
    // conCantidad tells a quantity of 0 from none at all. A blank cell matters later:
    // TablaRemisiones_Click opens the name search on it instead of the quantity box.
    TablaRemisiones->setTextMatrix(fila, kCantidad, f.conCantidad ? numeroTexto(f.cantidad) : QString());
    TablaRemisiones->setTextMatrix(fila, kMedida, f.unidad);
    if (m_modelo.modo() == DocumentoMercancia::Modo::Creacion) {
        // A line without an ingredient shows no costs and no delete mark, so the blank line at the
        // end looks empty.
        const bool conInsumo = !f.nombre.isEmpty();
        TablaRemisiones->setTextMatrix(fila, kCosto, conInsumo ? numeroTexto(f.costo) : QString());
        TablaRemisiones->setTextMatrix(fila, kCostoBase, conInsumo ? numeroTexto(f.costoBase) : QString());
        // Without a main window, or without its picture, the delete cell shows an "X" instead.
        const QPixmap eliminar = MDIForm1::principal() ? MDIForm1::principal()->imgEliminar() : QPixmap();
        if (conInsumo && !eliminar.isNull())
            TablaRemisiones->setImagenCelda(fila, kEliminar, eliminar, 4);
        else
            TablaRemisiones->setTextMatrix(fila, kEliminar, conInsumo ? QStringLiteral("X") : QString());
        TablaRemisiones->setAlineacionCelda(fila, kNombre, 1);
        return;
    }
    TablaRemisiones->setTextMatrix(
        fila, kEstado, f.confirmado ? DocumentoMercancia::kConfirmado : DocumentoMercancia::kNoConfirmado);
    TablaRemisiones->setTextMatrix(fila, kId, f.id ? QString::number(f.id) : QString());
    // Both states set a colour, so a row that is unconfirmed again loses the grey of the confirmed
    // one.
    const QColor fondo = f.confirmado ? palette().color(QPalette::Button) : QColor(Qt::white);
    modTabla::ColorearFila(*TablaRemisiones, fondo, fila);
}

void DialogRemision::mostrarTercero()
{
    LabelCliente->setText(m_modelo.textoTercero());
    LblAgencia->setText(m_modelo.textoAgencia());
}

// Also called by BtnRegistrar_Click when the save asks for a party. An id of zero or less leaves
// the current party in place.
void DialogRemision::BtnCliente_Click()
{
    const int id = EnlacesRemision::elegirTercero(this);
    if (id <= 0)
        return;
    try {
        m_modelo.elegirTercero(id);
    } catch (const DatabaseError& e) {
        error(e, QStringLiteral("BtnCliente_Click"));
    }
    LabelCliente->setText(m_modelo.textoTercero());
}

void DialogRemision::cmdAsignaRecomendador_Click()
{
    QString nombre;
    const int id = EnlacesRemision::elegirPaciente(this, nombre);
    if (nombre.isEmpty() || id == 0)
        return;
    try {
        m_modelo.elegirPaciente(id);
    } catch (const DatabaseError& e) {
        error(e, QStringLiteral("cmdAsignaRecomendador_Click"));
        return;
    }
    // The labels change only after the model has taken the patient, so a failed read leaves the
    // previous name and document together.
    lblNombreRecomendador->setText(nombre);
    lblDocumentoRecomendador->setText(m_modelo.paciente().IdDocumento);
}

// Enter in the number box leads to one of three results. No pending document opens the creation
// grid; a single one is shown with its party; with several, the user must first pick the sender.
void DialogRemision::buscarPendientes()
{
    const QString numero = TextNRemision->text();
    if (numero.isEmpty())
        return;
    int cuantos = 0;
    try {
        cuantos = m_modelo.buscarPendientes(numero);
    } catch (const DatabaseError& e) {
        error(e, QStringLiteral("TextNRemision_KeyPress"));
        return;
    }
    if (cuantos == 0) {
        CargarTablaCreacion();
        return;
    }
    CargarTablaModificacion();
    if (cuantos == 1) {
        mostrarTercero();
        return;
    }
    // The combo follows the order of remitentes(), because BtnAceptar_Click passes the chosen
    // position to the model as the index of the pending document.
    ComboRecibos->clear();
    ComboRecibos->addItems(m_modelo.remitentes());
    // Index -1 shows the placeholder and makes BtnAceptar_Click do nothing until a sender is
    // picked.
    ComboRecibos->setCurrentIndex(-1);
    ComboRecibos->setPlaceholderText(QStringLiteral("Seleccione un remitente"));
    FrameEnviaTerceros->show();
    ComboRecibos->setFocus();
}

void DialogRemision::BtnAceptar_Click()
{
    const int indice = ComboRecibos->currentIndex();
    if (indice < 0)
        return;
    try {
        m_modelo.cargarPendiente(indice, TextNRemision->text());
    } catch (const DatabaseError& e) {
        error(e, QStringLiteral("BtnAceptar_Click"));
        return;
    }
    // The model now holds the chosen sender's document, so party and lines are drawn again and the
    // choice is put away.
    mostrarTercero();
    CargarTablaModificacion();
    FrameEnviaTerceros->hide();
}

// While confirming, a click anywhere on a line switches its confirmed state. While creating, the
// column decides: quantity and cost open the number box, the delete column removes the line, and
// the others open the ingredient search.
void DialogRemision::TablaRemisiones_Click()
{
    const int fila = TablaRemisiones->Row();
    if (fila < 1)
        return;
    if (m_modelo.modo() == DocumentoMercancia::Modo::Modificacion) {
        m_modelo.alternarConfirmado(fila - 1);
        escribirFila(fila);
        return;
    }
    const int col = TablaRemisiones->Col();
    // A line with no quantity falls through to the name search, so the ingredient is chosen before
    // its amount.
    if (col == kCantidad && !TablaRemisiones->TextMatrix(fila, kCantidad).isEmpty()) {
        editarCantidad(fila, kCantidad);
    } else if (col == kCosto) {
        editarCantidad(fila, kCosto);
    } else if (col == kEliminar) {
        // The boxes are hidden first, since the row they may stand over is about to go and the
        // rows below it move up.
        TextCantidad->hide();
        TextNombre->hide();
        m_modelo.eliminarFila(fila - 1);
        mostrarFilas();
    } else {
        TextCantidad->hide();
        editarNombre(fila);
    }
}

void DialogRemision::editarNombre(int fila)
{
    modTabla::EditarCeldaTexto(*TablaRemisiones, *TextNombre, fila, kNombre);
}

void DialogRemision::editarCantidad(int fila, int col)
{
    // Only one box is open at a time: the same grid row and column tell the handlers which cell is
    // being edited.
    TextNombre->hide();
    modTabla::EditarCeldaTexto(*TablaRemisiones, *TextCantidad, fila, col);
}

// Puts the ingredient chosen in the search into the current line and moves on to its quantity. If
// the model cannot read it, the search stays open for another choice.
void DialogRemision::insumoElegido(QStringList& valores)
{
    const int fila = TablaRemisiones->Row();
    if (fila < 1)
        return;
    try {
        m_modelo.elegirInsumo(fila - 1, valores);
    } catch (const DatabaseError& e) {
        error(e, QStringLiteral("TextNombre_SelectOption"));
        return;
    }
    escribirFila(fila);
    TextNombre->hide();
    editarCantidad(fila, kCantidad);
}

// Runs at each change the user types, so the model follows the box before Enter is pressed. The
// grid's current column tells a cost from a quantity.
void DialogRemision::cantidadCambiada(const QString& texto)
{
    const int fila = TablaRemisiones->Row();
    if (fila < 1)
        return;
    if (TablaRemisiones->Col() == kCosto)
        m_modelo.escribirCosto(fila - 1, texto);
    else
        m_modelo.escribirCantidad(fila - 1, texto);
    // The whole row is written, not just the edited cell, so other values the model changed with
    // it show as well.
    escribirFila(fila);
}

// Enter carries the entry along the line: from quantity to cost, and from cost to the name on the
// last row.
void DialogRemision::enterCantidad()
{
    const int fila = TablaRemisiones->Row();
    if (fila < 1)
        return;
    // A refused value was told; the box stays open with its text for the correction.
    const bool enCosto = TablaRemisiones->Col() == kCosto;
    if (enCosto ? !m_modelo.terminarCosto(fila - 1, TextCantidad->text())
                : !m_modelo.terminarCantidad(fila - 1, TextCantidad->text())) {
        TextCantidad->setFocus();
        return;
    }
    TextCantidad->hide();
    if (enCosto) {
        // Only the last row asks for a new line. With titles and two lines Rows() is 3: Enter on
        // the cost of row 2 adds a blank line and opens its name in row 3, while Enter on row 1
        // opens the name in row 2 and adds nothing.
        if (fila == TablaRemisiones->Rows() - 1) {
            m_modelo.agregarFilaVacia();
            mostrarFilas();
        }
        // Rows() is read again here, because the grid may just have grown.
        editarNombre(TablaRemisiones->Rows() - 1);
        return;
    }
    escribirFila(fila);
    editarCantidad(fila, kCosto);
}

bool DialogRemision::eventFilter(QObject* objeto, QEvent* e)
{
    // Enter in the number or the quantity box is taken here, so that it never presses a button.
    if ((objeto == TextCantidad || objeto == TextNRemision) && e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        // Key_Return is the main key and Key_Enter the one on the keypad; both must count.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (objeto == TextCantidad)
                enterCantidad();
            else
                buscarPendientes();
            // Returning true ends the event here, so neither the box nor the dialog handles the
            // key again.
            return true;
        }
    }
    return QDialog::eventFilter(objeto, e);
}

// Asks the model to save and does what it answers.
void DialogRemision::BtnRegistrar_Click()
{
    // Hiding the boxes loses no typed figure, because cantidadCambiada has already passed each
    // change to the model.
    TextNombre->hide();
    TextCantidad->hide();
    switch (m_modelo.guardar(TextNRemision->text())) {
    case DocumentoMercancia::Paso::EnfocarNumero:
        TextNRemision->setFocus();
        break;
    // The party is asked for at once, but the save is not repeated; the user presses the button
    // again.
    case DocumentoMercancia::Paso::ElegirTercero:
        BtnCliente_Click();
        break;
    // Only a finished save clears the screen; the other answers leave the document as it is so it
    // can be completed.
    case DocumentoMercancia::Paso::Terminado:
        IniciarPantalla();
        break;
    case DocumentoMercancia::Paso::Ninguno:
        break;
    }
}
