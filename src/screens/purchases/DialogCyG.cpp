/*
 * Registers a supplier's invoice in steps that open one after another: form of payment, supplier,
 * invoice number, then the lines with their taxes and withholdings. The lines live in m_lineas,
 * which also knows the current cell and which editor it needs; the handlers pass it the touch, key
 * or choice and then call mostrarTabla, which redraws the grid from it and lays the editor over
 * the cell. When the model's recalculation counter has moved, mostrarTabla also runs
 * CalcularTotales. GrabarFactura gathers the model's lines and the boxes for saving, and
 * ReiniciarRegistro takes the screen back to the first step.
 */
#include "screens/purchases/DialogCyG.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/Recordset.h"
#include "inventory/DAO_Inventar.h"
#include "parties/DAO_Terceros.h"
#include "purchases/DAO_ComanCyG.h"
#include "purchases/GrabacionFactura.h"
#include "purchases/ImpresionEgresos.h"
#include "purchases/MensajesCompras.h"
#include "screens/purchases/FrmCyG.h"
#include "screens/users/TablaOpciones.h"
#include "settings/DAO_XX0100.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/Fuentes.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/TextSearch.h"
#include "ui/grid/UtilidadesFormularios.h"
#include "ui/grid/AnchoTextoCelda.h"
#include "ui/grid/modTabla.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/NumeroTactil.h"
#include "ui/touch/TeclasVB.h"
#include "ui/touch/TextValidador.h"
#include "ui/touch/TextoTactil.h"
#include "users/clsUsuario.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>

#include <algorithm>

namespace
{

using M = TablaFacturaModelo;
using MensajesCompras::aviso;
using MensajesCompras::pregunta;

QLabel* etiqueta(QWidget* padre, const QString& texto, QRect lugar, double puntos = 9.75, bool negrita = true)
{
    auto* l = new QLabel(texto, padre);
    l->setFont(Fuentes::crear(QStringLiteral("Arial"), puntos, negrita));
    l->setGeometry(lugar);
    return l;
}

QFrame* marco(QWidget* padre, const char* nombre, QRect lugar)
{
    auto* f = new QFrame(padre);
    f->setObjectName(QString::fromLatin1(nombre));
    f->setFrameShape(QFrame::NoFrame);
    f->setGeometry(lugar);
    return f;
}

TextValidador* entrada(QWidget* padre, const char* nombre, int tipo, const QString& hint, QRect lugar)
{
    auto* t = new TextValidador(padre);
    t->setObjectName(QString::fromLatin1(nombre));
    t->setTipo(tipo);
    t->setCaption(hint);
    t->setGeometry(lugar);
    return t;
}

// Takes a position and no size, unlike the helpers above: the button keeps the size BtnGeneral
// gives itself.
BtnGeneral* boton(QWidget* padre, const char* nombre, int tipo, const char* caption, int x, int y)
{
    auto* b = new BtnGeneral(tipo, QString::fromUtf8(caption), padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->move(x, y);
    return b;
}

// The width, in pixels, at which an editable list shows each of `textos` whole in its box: the
// text with the line's own margins, plus what the style gives the frame and the finger-wide arrow.
int anchoLista(QComboBox& lista, const QStringList& textos)
{
    // The list has not been shown yet, so its style and font may still be pending; measuring
    // before they are applied would give the width of another font.
    lista.ensurePolished();
    const QFontMetrics fm(lista.font());
    int texto = 0;
    for (const QString& t : textos)
        texto = std::max(texto, fm.horizontalAdvance(t));
    QStyleOptionComboBox opcion;
    opcion.initFrom(&lista);
    opcion.editable = true;
    opcion.frame = true;
    // The 400 is a trial width and does not reach the result: the return value takes the
    // difference between it and the edit field the style leaves. If the style leaves 360, frame
    // and arrow take 40, and a longest text of 150 pixels gives 150 + 8 + 40 = 198.
    opcion.rect = QRect(0, 0, 400, lista.height());
    const QRect campo = lista.style()->subControlRect(QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxEditField, &lista);
    constexpr int kMargenLinea = 8; // the line's own margins and its cursor
    return texto + kMargenLinea + opcion.rect.width() - campo.width();
}

void errorPantalla(const DatabaseError& e, const char* procedimiento)
{
    MensajesCompras::error(e, QString::fromLatin1(procedimiento), QStringLiteral("DialogCyG"));
}

// The height of the window's own title over its steps.
constexpr int kAltoTitulo = 32;

} // namespace

// The order matters: the controls are built first, then moved down to make room for the title,
// then the taxes are loaded, and ReiniciarRegistro comes last because it draws the grid with those
// controls, the taxes and m_anchoImpuesto.
DialogCyG::DialogCyG(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("DialogCyG"));
    setWindowTitle(QStringLiteral("Registro de Compras y Gastos"));
    EstiloTactil::iconoPrincipal(this);
    EstiloTactil::fondo(this, Qt::white);
    construir();
    // The window names itself over its steps: a touch station's window may show no title bar.
    auto* titulo = etiqueta(this, windowTitle(), QRect(8, 4, 984, kAltoTitulo - 4), 12);
    titulo->setObjectName(QStringLiteral("LabelTitulo"));
    titulo->setAlignment(Qt::AlignCenter);
    // construir places its controls as if the window began at 0, and here they go down by the 32
    // pixels of the title: cmdSalir from 636 to 668. Direct children are enough, since what lies
    // inside a frame moves with it; including deeper ones would shift those twice.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != titulo)
            w->move(w->pos() + QPoint(0, kAltoTitulo));
    setFixedSize(1000, 700 + kAltoTitulo);

    QList<M::TipoImpuesto> impuestos;
    for (Recordset rs = DAO_XX0100().lista_Tipos_Impuesto(); !rs.Eof(); rs.MoveNext())
        impuestos << M::TipoImpuesto{rs.texto(QStringLiteral("descripcion")),
                                     rs.numero(QStringLiteral("Vr"))};
    m_lineas.setImpuestos(impuestos);
    QStringList descripciones;
    for (const M::TipoImpuesto& t : impuestos)
        descripciones << t.descripcion;
    // anchoLista answers in pixels and the grid's column widths are in twips, hence the factor.
    // mostrarTabla uses the result as the least width of a visible tax column.
    m_anchoImpuesto = anchoLista(*ComboImpuesto, descripciones) * FlexGrid::kTwipsPorPixel;
    // The model receives a function instead of a list because the measures depend on the base
    // unit: it asks for them when it knows the unit, and the query stays out of the model.
    m_lineas.setMedidas([](const QString& base) { return DAO_XX0100().ListaMedidaInsumosReceta(base); });
    ReiniciarRegistro();
}

// Creates the controls of all the steps at fixed places and connects them. Which ones are visible
// is settled afterwards by ReiniciarRegistro and the step handlers.
void DialogCyG::construir()
{
    FrameEspeciePago = marco(this, "FrameEspeciePago", QRect(8, 8, 300, 80));
    etiqueta(FrameEspeciePago, QStringLiteral("Formas de Pago"), QRect(0, 0, 300, 22));
    // These captions are data as well: elegirEspecie copies the chosen one into m_especie and
    // GrabarFactura passes it on, so rewording a button changes the form of payment handed to the
    // save.
    const char* const especies[] = {"Efectivo", "Tarjeta", "Crédito"};
    for (int i = 0; i < 3; ++i) {
        OptionEspecie[i] = new QRadioButton(QString::fromUtf8(especies[i]), FrameEspeciePago);
        OptionEspecie[i]->setObjectName(QStringLiteral("OptionEspecie_%1").arg(i));
        OptionEspecie[i]->setFont(Fuentes::crear(QStringLiteral("Arial"), 9.75, true));
        OptionEspecie[i]->setGeometry(i * 100, 28, 98, EstiloTactil::kLadoMinimo);
        connect(OptionEspecie[i], &QRadioButton::clicked, this, [this, i] { elegirEspecie(i); });
    }

    LblTercero = new QLabel(this);
    LblTercero->setObjectName(QStringLiteral("LblTercero"));
    LblTercero->setAlignment(Qt::AlignCenter);
    LblTercero->setFont(Fuentes::crear(QStringLiteral("Arial Rounded MT Bold"), 12));
    LblTercero->setStyleSheet(QStringLiteral("QLabel { background: rgb(255, 255, 128); }"));
    LblTercero->setGeometry(8, 96, 300, 56);

    FrameProveedor = marco(this, "FrameProveedor", QRect(320, 8, 672, 140));
    etiqueta(FrameProveedor, QStringLiteral("Nombre ó Nit del proveedor"), QRect(0, 0, 420, 22));
    TxtDocumento = entrada(FrameProveedor, "TxtDocumento", TextValidador::Rango,
                           QStringLiteral("<Documento>"), QRect(440, 28, 220, 34));
    // Its text is that of the search it follows (nothing found, or names that look alike).
    LabelAviso = etiqueta(FrameProveedor, QString(), QRect(0, 72, 420, 40), 8.25, false);
    LabelAviso->setObjectName(QStringLiteral("LabelAviso"));
    LabelAviso->setWordWrap(true);
    auto* interno =
        etiqueta(FrameProveedor, QStringLiteral("Proveedor Interno"), QRect(462, 76, 200, 20), 8.25);
    auto* externo =
        etiqueta(FrameProveedor, QStringLiteral("Proveedor Externo"), QRect(462, 100, 200, 20), 8.25);
    interno->setIndent(22);
    externo->setIndent(22);
    // The legend of the supplier search: its two colours have to match those ReiniciarRegistro
    // gives to the "EMPLEADO" and "PROVEEDOR" rows. Each 16 pixel square starts 2 pixels below its
    // 20 pixel label, which centres it on the text.
    for (auto [y, color] : {std::pair{78, "rgb(255, 128, 128)"}, std::pair{102, "white"}}) {
        auto* cuadro = new QLabel(FrameProveedor);
        cuadro->setGeometry(440, y, 16, 16);
        cuadro->setStyleSheet(
            QStringLiteral("QLabel { background: %1; border: 1px solid gray; }").arg(color));
    }
    txtProveedor = new TextSearch(FrameProveedor);
    txtProveedor->setObjectName(QStringLiteral("txtProveedor"));
    txtProveedor->setCaption(QStringLiteral("Nit o Nombredel proveedor"));
    txtProveedor->setGeometry(0, 28, 420, 34);
    txtProveedor->installEventFilter(this);

    FrameNumeroFactura = marco(this, "FrameNumeroFactura", QRect(320, 156, 420, 52));
    etiqueta(FrameNumeroFactura, QStringLiteral("Factura Numero"), QRect(0, 6, 130, 30));
    TextIdFactura = entrada(FrameNumeroFactura, "TextIdFactura", TextValidador::Libre,
                            QStringLiteral("<Numero de Factura>"), QRect(136, 4, 280, 34));

    construirRegistro();

    cmdTraslados = boton(this, "cmdTraslados", BtnGeneral::Nuevo, "Traslados", 8, 636);
    CommandRegistrarInsumo =
        boton(this, "CommandRegistrarInsumo", BtnGeneral::Nuevo, "Nuevo Insumo", 124, 636);
    CommandGrabarSalir = boton(this, "CommandGrabarSalir", BtnGeneral::Guardar, "Grabar", 770, 636);
    cmdSalir = boton(this, "cmdSalir", BtnGeneral::Cerrar, "Salir", 886, 636);

    connect(txtProveedor, &TextSearch::SelectOption, this, [this](QStringList& v) { proveedorElegido(v); });
    connect(txtProveedor, &TextSearch::KeyPress, this, &DialogCyG::proveedorEnter);
    connect(TxtDocumento, &TextValidador::KeyPress, this, &DialogCyG::documentoEnter);
    connect(TextIdFactura, &TextValidador::KeyPress, this, &DialogCyG::facturaEnter);
    // Without a keyboard: the invoice number given on the touch keyboard, and a new supplier's
    // document on the keypad (its digits as marked), are taken as Enter takes typed ones; nothing
    // else lets a finger past them.
    const auto alEnter = [this](void (DialogCyG::*accion)(int&)) {
        return [this, accion] {
            // The handlers take the key by reference and may set it to 0, so they need a variable
            // of their own here, even though nobody reads it afterwards.
            int tecla = TeclasVB::Enter;
            (this->*accion)(tecla);
        };
    };
    TextoTactil::vincular(TextIdFactura->TextPrincipal(), TextIdFactura->Caption(), alEnter(&DialogCyG::facturaEnter));
    NumeroTactil::vincular(TxtDocumento->TextPrincipal(), TxtDocumento->Caption(), alEnter(&DialogCyG::documentoEnter),
                           NumeroTactil::Clase::Clave);
    // The supplier's name given on the keyboard is taken as Enter takes a typed one: a supplier or
    // party of that name is chosen, an unknown name is registered as a new supplier once its
    // document is given. Without it the first supplier of a new business, with nothing to list,
    // could not be registered by touch.
    TextoTactil::vincular(txtProveedor->findChild<QLineEdit*>(), txtProveedor->Caption(), [this] {
        int tecla = TeclasVB::Enter;
        proveedorEnter(tecla);
    });
    // GrabarFactura also answers true when the invoice has no number. The close that follows
    // passes through reject, which still asks first if the model has unsaved lines.
    connect(CommandGrabarSalir, &BtnGeneral::Click, this, [this] {
        // A refused or failed save keeps the screen and what was typed.
        if (GrabarFactura())
            close();
    });
    // QDialog's close handling calls reject, so this button, the title bar's close button and
    // Escape all meet the same question about unsaved lines.
    connect(cmdSalir, &BtnGeneral::Click, this, &QDialog::close);
    connect(cmdTraslados, &BtnGeneral::Click, this, [this] {
        FrmCyG gastos(this);
        gastos.exec();
    });
    connect(CommandRegistrarInsumo, &BtnGeneral::Click, this, &DialogCyG::nuevoInsumo);
}

// Builds the last step: the line grid, the tax summary, the withholdings, the total and the three
// in-cell editors. The editors have the grid's parent, not the grid, and are created after it, so
// they stack above it and mostrarTabla can place them over a cell.
void DialogCyG::construirRegistro()
{
    FrameRegistro = marco(this, "FrameRegistro", QRect(8, 208, 984, 420));
    TablaFactura = new FlexGrid(FrameRegistro);
    TablaFactura->setObjectName(QStringLiteral("TablaFactura"));
    TablaFactura->setGeometry(0, 0, 984, 250);
    TablaImpuestos = new FlexGrid(FrameRegistro);
    TablaImpuestos->setObjectName(QStringLiteral("TablaImpuestos"));
    TablaImpuestos->setGeometry(0, 282, 440, 136);
    LabelMedidaHistorico = etiqueta(FrameRegistro, QString(), QRect(0, 256, 600, 22), 8.25);
    LabelMedidaHistorico->setObjectName(QStringLiteral("LabelMedidaHistorico"));
    LabelReteFuente = etiqueta(FrameRegistro, QStringLiteral("Ret. Fuente"), QRect(456, 290, 100, 30));
    txtReteFuente = entrada(FrameRegistro, "txtReteFuente", TextValidador::Entero,
                            QStringLiteral("Ret. Fuente"), QRect(560, 288, 160, 34));
    LabelReteICA = etiqueta(FrameRegistro, QStringLiteral("Ret. ICA"), QRect(456, 334, 100, 30));
    txtReteICA = entrada(FrameRegistro, "txtReteICA", TextValidador::Entero, QStringLiteral("Ret.ICA"),
                         QRect(560, 332, 160, 34));
    txtReteFuente->declararClase(NumeroTexto::ClaseNumero::Dinero);
    txtReteICA->declararClase(NumeroTexto::ClaseNumero::Dinero);
    LabelTotal = etiqueta(FrameRegistro, QStringLiteral("Total cuenta"), QRect(736, 282, 248, 90), 12);
    LabelTotal->setObjectName(QStringLiteral("LabelTotal"));
    LabelTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cmdCopy = new QToolButton(FrameRegistro);
    cmdCopy->setObjectName(QStringLiteral("cmdCopy"));
    cmdCopy->setText(QStringLiteral("Copiar"));
    cmdCopy->setToolTip(QStringLiteral("Copiar"));
    cmdCopy->setGeometry(456, 370, 80, EstiloTactil::kLadoMinimo);
    ButtonImprimir = new QToolButton(FrameRegistro);
    ButtonImprimir->setObjectName(QStringLiteral("ButtonImprimir"));
    ButtonImprimir->setText(QStringLiteral("Imprimir"));
    ButtonImprimir->setToolTip(QStringLiteral("Imprimime el Contenido de la Tabla"));
    ButtonImprimir->setGeometry(544, 370, 80, EstiloTactil::kLadoMinimo);

    // The in-cell editors, laid over the current cell of the line grid: as tall as its rows.
    TextPivote = entrada(FrameRegistro, "TextPivote", TextValidador::Numero, QString(),
                         QRect(0, 0, 100, EstiloTactil::kLadoMinimo));
    ComboImpuesto = new QComboBox(FrameRegistro);
    ComboImpuesto->setObjectName(QStringLiteral("ComboImpuesto"));
    ComboImpuesto->setEditable(true);
    ComboImpuesto->resize(160, EstiloTactil::kLadoMinimo);
    txtInsumo = new TextSearch(FrameRegistro);
    txtInsumo->setObjectName(QStringLiteral("txtInsumo"));
    txtInsumo->setCaption(QStringLiteral("Nombre del Insumo"));
    txtInsumo->resize(300, EstiloTactil::kLadoMinimo);

    // Without a keyboard: a touch on a number cell asks its number on the keypad at once, and the
    // number given is taken as Enter takes a typed one. A touch on the editor asks it again.
    NumeroTactil::vincular(TextPivote->TextPrincipal(), QString(), [this] {
        m_lineas.EnterTexto(TextPivote->Text());
        mostrarTabla();
    });
    // A withholding given changes what the supplier is paid: the total shows it at once. Given on
    // the keypad or typed, it is the person's: the proposal no longer replaces it, 0 included.
    for (TextValidador* rete : {txtReteFuente, txtReteICA}) {
        // A reference to a member, not a copy: the lambdas below keep using it after the loop has
        // ended, and ReiniciarRegistro and CargarFactura change the same flags by assigning to
        // m_retencionesDadas. The flags must therefore live as long as the dialog.
        bool& dada = rete == txtReteFuente ? m_retencionesDadas.fuente : m_retencionesDadas.ica;
        NumeroTactil::vincular(
            rete->TextPrincipal(), rete->Caption(),
            [this, &dada] {
                dada = true;
                CalcularTotales();
            },
            NumeroTactil::Clase::Dinero);
        // textEdited fires for what a person types and not for setText. CalcularTotales can
        // therefore write its proposals into these boxes without marking them as given; with
        // textChanged the first proposal would freeze itself.
        connect(rete->TextPrincipal(), &QLineEdit::textEdited, this, [&dada] { dada = true; });
        connect(rete, &TextValidador::LostFocus, this, [this] { CalcularTotales(); });
    }
    connect(TablaFactura, &FlexGrid::Click, this, [this] {
        // The touch acts on the cell under the finger. A touch on the titles or below the lines
        // touches no cell: it leaves the cell being entered as it is, instead of asking that cell's
        // question again (the grid's current cell is still the one being entered).
        const int fila = TablaFactura->MouseRow();
        const int col = TablaFactura->MouseCol();
        // Row 0 holds the titles, so the first line that can be touched is row 1.
        if (fila < 1 || col < 0)
            return;
        // A quantity typed and not yet entered stays in its cell when another cell is touched.
        if (m_lineas.editor() == M::Editor::Texto)
            m_lineas.SalirTexto(TextPivote->Text());
        // Moves the model to the touched cell, which is why the pending text had to be handed over
        // before: after this call it would be taken for the new cell.
        m_lineas.Click(fila, col);
        mostrarTabla();
        // Asked after mostrarTabla, which has by then given the editor its text, its label and its
        // number class for the new cell; the keypad would otherwise open with those of the cell
        // before.
        if (m_lineas.editor() == M::Editor::Texto)
            NumeroTactil::pedir(TextPivote->TextPrincipal());
    });
    connect(TablaFactura, &FlexGrid::DblClick, this, [this] {
        m_lineas.DobleClick(TablaFactura->Row());
        mostrarTabla();
    });
    // An open editor is a separate widget over the grid and does not travel with the rows. The
    // model is told of the scroll and the redraw hides the editor or places it again.
    connect(TablaFactura, &FlexGrid::Scroll, this, [this] {
        m_lineas.Scroll();
        mostrarTabla();
    });
    connect(txtInsumo, &TextSearch::SelectOption, this, [this](QStringList& v) {
        m_lineas.ElegirInsumo(v);
        mostrarTabla();
    });
    // Leaving the editor (Tab, a touch elsewhere) keeps the quantity typed in its cell.
    connect(TextPivote, &TextValidador::LostFocus, this, [this] {
        // The row is taken before SalirTexto runs, so the cell refreshed below is the one that was
        // being edited, whatever that call does to the model's current cell.
        const int fila = m_lineas.fila();
        // The visibility test skips a focus loss that arrives when the editor is already hidden
        // and its text belongs to no open cell. Just the quantity cell is rewritten, because a
        // full mostrarTabla would hide and place the editors again in the middle of the focus
        // change.
        if (TextPivote->isVisible() && m_lineas.SalirTexto(TextPivote->Text()))
            TablaFactura->setTextMatrix(fila, M::Cantidad, m_lineas.celda(fila, M::Cantidad));
    });
    // The point stays as typed: "50.000" is fifty thousand, "2.5" two and a half.
    connect(TextPivote, &TextValidador::KeyPress, this, [this](int& tecla) {
        if (tecla != 13)
            return;
        // Clearing the key marks it as used, so Enter does nothing further in the box.
        tecla = 0;
        m_lineas.EnterTexto(TextPivote->Text());
        mostrarTabla();
    });
    // Enter in the list editor, typed or chosen; typing alone never writes the cell.
    ComboImpuesto->setInsertPolicy(QComboBox::NoInsert);
    // The text goes along with its position because the box can be typed in: findText gives -1 for
    // a text that is not among the options, and the model receives both.
    connect(ComboImpuesto->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        m_lineas.EnterLista(ComboImpuesto->currentText(),
                            ComboImpuesto->findText(ComboImpuesto->currentText()));
        mostrarTabla();
    });
    // activated reports a choice made by a person and not a setCurrentIndex. mostrarTabla sets the
    // index on each redraw of this editor; with currentIndexChanged that would write the cell and
    // redraw again.
    connect(ComboImpuesto, &QComboBox::activated, this, [this](int i) {
        m_lineas.EnterLista(ComboImpuesto->itemText(i), i);
        mostrarTabla();
    });
    connect(cmdCopy, &QToolButton::clicked, this,
            [this] { Utilidades::CopiarGridPortapapeles(*TablaFactura); });
    connect(ButtonImprimir, &QToolButton::clicked, this, &DialogCyG::imprimirRecibo);
}

// Takes the dialog back to its first step, where the forms of payment are what can be answered;
// the later frames are hidden until their step is reached. The constructor relies on it for the
// initial state too.
void DialogCyG::ReiniciarRegistro()
{
    try {
        Recordset proveedores = DAO_Terceros().ListaProveedores();
        txtProveedor->CargarRecordSet(proveedores);
        txtInsumo->CargarConsulta(DAO_Inventar().getNombresCyGSQL());
    } catch (const DatabaseError& e) {
        // A failed load is reported and the reset goes on, so the controls and the model still end
        // up in the state of a new invoice.
        errorPantalla(e, "ReiniciarRegistro");
    }
    txtProveedor->setColumnaFiltro(1);
    txtProveedor->setColumnaFiltro(2);
    txtProveedor->setNumeroResultados(10);
    // Columns 0 and 3 get no width but stay in the list: column 3 carries the kind of party that
    // picks the row colour below. The search itself filters by the two visible columns, 1 and 2.
    const int anchos[] = {0, 1200, 3500, 0};
    for (int c = 0; c < 4; ++c)
        txtProveedor->setColWidth(c, anchos[c]);
    txtProveedor->setResaltarIgualQue(3, QStringLiteral("EMPLEADO"), ColorVB::RGB(255, 128, 128));
    txtProveedor->setResaltarIgualQue(3, QStringLiteral("PROVEEDOR"), ColorVB::RGB(255, 255, 255));
    txtProveedor->setText(QString());
    txtInsumo->hide();
    txtInsumo->setColumnaFiltro(0);
    txtInsumo->setColumnaFiltro(1);
    const int anchosInsumo[] = {1000, 4500, 0, 1000, 2500, 1000};
    for (int c = 0; c < 6; ++c)
        txtInsumo->setColWidth(c, anchosInsumo[c]);
    txtInsumo->setNumeroResultados(8);

    LblTercero->clear();
    LblTercero->hide();
    txtProveedor->hide();
    m_proveedor = DatosTercero();
    m_especie.clear();
    TextIdFactura->setEnabled(true);
    TextIdFactura->setText(QString());
    FrameEspeciePago->setEnabled(true);
    FrameProveedor->hide();
    FrameRegistro->hide();
    FrameNumeroFactura->hide();
    for (QRadioButton* op : OptionEspecie) {
        // An exclusive button that is checked cannot be unchecked by code, so the rule is lifted
        // for the moment of clearing; otherwise the last form of payment would stay marked while
        // m_especie is empty.
        op->setAutoExclusive(false);
        op->setChecked(false);
        op->setAutoExclusive(true);
    }
    TxtDocumento->hide();
    TxtDocumento->setText(QString());
    LabelAviso->hide();
    ajustarMarcoProveedor();
    txtReteFuente->setText(QString());
    txtReteICA->setText(QString());
    // Both withholdings count as not given again, so the next totals may propose them.
    m_retencionesDadas = {};
    m_lineas.Reiniciar();
    mostrarTabla();
    // Called outright because mostrarTabla recalculates just when the model's counter has moved;
    // the total and the boxes emptied above need refreshing in either case.
    CalcularTotales();
}

// Opens the supplier step. It also runs when the form of payment is changed later, and then the
// supplier search that facturaEnter had closed can be used again.
void DialogCyG::elegirEspecie(int indice)
{
    m_especie = OptionEspecie[indice]->text();
    FrameProveedor->show();
    txtProveedor->show();
    txtProveedor->setEnabled(true);
    txtProveedor->setFocus();
}

// Runs for any key in the number box, not just Enter. An empty number hides the lines and other
// keys end here; Enter fixes the number, finds out whether this supplier already has it stored,
// and opens the lines.
void DialogCyG::facturaEnter(int& tecla)
{
    // The number is looked up together with the supplier, so the supplier is locked as soon as a
    // number is being entered.
    txtProveedor->setEnabled(false);
    const QString numero = TextIdFactura->Text();
    if (numero.isEmpty()) {
        FrameRegistro->hide();
        return;
    }
    if (tecla != 13)
        return;
    tecla = 0;
    TextIdFactura->setEnabled(false);
    FrameRegistro->show();
    bool guardada = false;
    try {
        // The test reads the first line without looking at the size of the list, so it counts on
        // getFacturaProveedor giving at least one line, whose blank product name stands for an
        // invoice that is not stored.
        guardada = !DAO_ComanCyG()
                        .getFacturaProveedor(numero, m_proveedor.idTercero)
                        .first()
                        .NombreProducto.isEmpty();
    } catch (const DatabaseError& e) {
        errorPantalla(e, "TextIdFactura_KeyPress");
    }
    // With this right a stored invoice is loaded to be changed, and no separate test of guardada
    // is needed; a number without lines to load goes on as a new invoice.
    if (UsuarioActual.FuncionActiva(QStringLiteral("Modificar Compras y Gastos"))) {
        CargarFactura(numero);
    } else if (guardada) {
        // Without the right to modify purchases a stored number cannot be entered again.
        aviso(QStringLiteral(
                  "La factura %1 ya está registrada para este proveedor y usted no tiene permiso para "
                  "modificarla.")
                  .arg(numero),
              IconoMensaje::Exclamacion);
        // The number box was locked above; it is opened and emptied so another number can be given
        // without starting over.
        TextIdFactura->setEnabled(true);
        TextIdFactura->setText(QString());
        FrameRegistro->hide();
        return;
    }
    // filas counts the title row, so filas - 1 is the last line: with the titles and one line it
    // is 2 - 1 = 1. Entry begins at the name cell of that line.
    m_lineas.Click(m_lineas.filas() - 1, M::Nombre);
    mostrarTabla();
}

// Puts a stored invoice's lines into the model and its withholdings into the boxes. If the query
// fails or the model takes no lines, it returns before touching the boxes, the flags or the grid.
void DialogCyG::CargarFactura(const QString& numero)
{
    QList<LineaCyG> lineas;
    try {
        lineas = DAO_ComanCyG().getFacturaProveedor(numero, m_proveedor.idTercero);
    } catch (const DatabaseError& e) {
        errorPantalla(e, "CargarFactura");
        return;
    }
    double fuente = 0.0, ica = 0.0;
    if (!m_lineas.CargarLineas(lineas, &fuente, &ica))
        return;
    // What the stored invoice withheld was given when it was saved: no proposal replaces it.
    m_retencionesDadas = {true, true};
    // Written before mostrarTabla, which may run CalcularTotales, and that reads these boxes. A
    // zero is not written: CalcularTotales puts 0 in a box that holds no number.
    if (fuente != 0.0)
        txtReteFuente->setText(NumeroTexto::escribirSimple(fuente));
    if (ica != 0.0)
        txtReteICA->setText(NumeroTexto::escribirSimple(ica));
    mostrarTabla();
}

// Redraws the whole line grid from the model and then places the editor the model asks for.
// Handlers call it after changing the model, so a change that skips it does not reach the screen;
// nothing is read back from the grid here.
void DialogCyG::mostrarTabla()
{
    FlexGrid& g = *TablaFactura;
    const bool comun = Regimen.toUpper() == QLatin1String("COMUN");
    // Drawing stays off until the cells, widths and row heights are set; it must be turned on
    // again below or the grid would stay as it was.
    g.setRedraw(false);
    g.setCols(M::NumeroColumnas);
    g.setRows(m_lineas.filas());
    g.setFixedRows(1);
    // Every cell of a line is touched to edit it, the name too: no column is a fixed one, which a
    // touch would leave the current cell (and its question) where it was.
    g.setFixedCols(0);
    for (int f = 0; f < m_lineas.filas(); ++f)
        for (int c = 0; c < M::NumeroColumnas; ++c)
            g.setTextMatrix(f, c, m_lineas.celda(f, c));
    const QList<int> anchos = M::Anchos(comun, ManejoInventarioSinPresentaciones);
    // A negative width leaves the column as it is, and 0 hides it. The tax column is widened to
    // fit its list just when its width is above 0: 1200 against an m_anchoImpuesto of 2970 gives
    // 2970, while a hidden one stays at 0.
    for (int c = 0; c < anchos.size(); ++c)
        if (anchos[c] >= 0)
            g.setColWidth(c, c == M::Impuesto && anchos[c] > 0 ? std::max(anchos[c], m_anchoImpuesto) : anchos[c]);
    // A large amount ("$ 714.000,00") widens its column rather than losing its sign.
    AnchoTextoCelda::ensanchar(g);
    g.setRowHeightMin(modTabla::AltoFilaTactil());
    g.setRedraw(true);
    LabelMedidaHistorico->setText(m_lineas.etiquetaMedida());

    // All three editors are hidden first, so the switch below, which places at most one, never
    // leaves the editor of the previous cell behind.
    TextPivote->hide();
    ComboImpuesto->hide();
    txtInsumo->hide();
    const int fila = m_lineas.fila();
    const int col = m_lineas.columna();
    // The model's current row may be the title row or none at all; the grid follows it just when
    // it is a real line.
    if (fila >= 1 && fila < g.Rows())
        g.setRow(fila);
    switch (m_lineas.editor()) {
    case M::Editor::Texto:
        TextPivote->setTipo(m_lineas.tipoTexto());
        TextPivote->setText(m_lineas.textoEditor());
        NumeroTactil::cambiarEtiqueta(TextPivote->TextPrincipal(), M::Titulos().value(col));
        NumeroTactil::declararClase(TextPivote->TextPrincipal(),
                                    col == M::Cantidad ? NumeroTexto::ClaseNumero::Cantidad : NumeroTexto::ClaseNumero::Dinero);
        modTabla::UbicarEnCelda(g, *TextPivote, fila, col);
        break;
    case M::Editor::Lista:
        ComboImpuesto->clear();
        ComboImpuesto->addItems(m_lineas.opciones());
        // The index goes first because setting it replaces the text in the box; setEditText then
        // puts back the model's text, which need not be one of the options.
        ComboImpuesto->setCurrentIndex(m_lineas.seleccion());
        ComboImpuesto->setEditText(m_lineas.textoLista());
        modTabla::UbicarEnCelda(g, *ComboImpuesto, fila, col);
        break;
    case M::Editor::Busqueda:
        txtInsumo->setText(m_lineas.textoBusqueda());
        modTabla::UbicarEnCelda(g, *txtInsumo, fila, col);
        break;
    case M::Editor::Ninguno:
        break;
    }
    // The model counts its recalculations and m_recalculos keeps the last count seen. Going from 3
    // to 4 refreshes the totals once; a plain move to another cell leaves both equal and skips the
    // work. CalcularTotales does not call back here, so the two cannot loop.
    if (m_lineas.recalculos() != m_recalculos) {
        m_recalculos = m_lineas.recalculos();
        CalcularTotales();
    }
}

// Works out taxes, withholdings and the total from the model's lines and the supplier. The two
// withholding boxes are both input and output: their text goes into the calculation with the flags
// that say which were given by a person, and a proposed amount comes back into them.
void DialogCyG::CalcularTotales()
{
    const CalculoFacturaCompra::Totales t =
        CalculoFacturaCompra::CalcularTotales(m_lineas.FilasTotales(), m_proveedor, m_proveedor.RteFteP,
                                              txtReteFuente->Text(), txtReteICA->Text(), m_retencionesDadas);
    modTabla::LimpiarGrid(*TablaImpuestos);
    TablaImpuestos->setCols(3);
    TablaImpuestos->setTextMatrix(0, 0, QStringLiteral("Impuesto"));
    TablaImpuestos->setTextMatrix(0, 1, QStringLiteral("Base Impuesto"));
    TablaImpuestos->setTextMatrix(0, 2, QStringLiteral("Valor Impuesto"));
    for (const QString& fila : CalculoFacturaCompra::filasResumen(t))
        TablaImpuestos->AddItem(fila);
    modTabla::FormatoGrid(*TablaImpuestos, 8);
    TablaImpuestos->setColWidth(0, 1500);
    TablaImpuestos->setColWidth(1, 1500);
    TablaImpuestos->setColWidth(2, 1500);
    AnchoTextoCelda::ensanchar(*TablaImpuestos);
    TablaImpuestos->setRowHeight(0, 250);
    // The simplified regime withholds nothing: both inputs 0 and out of sight.
    if (t.regimenComun) {
        // A proposal replaces the text and leaves its flag unset, so a later change in the lines
        // can propose a new amount.
        if (t.retencionPropuesta)
            txtReteFuente->setText(NumeroTexto::escribirSimple(t.retencionFuente));
        if (t.icaPropuesta)
            txtReteICA->setText(NumeroTexto::escribirSimple(t.retencionIca));
        // Runs after the proposals: a box still empty or holding no number becomes 0, and
        // GrabarFactura, which sends these texts as they are, then has a figure to send.
        for (TextValidador* rete : {txtReteFuente, txtReteICA})
            if (!NumeroTexto::esNumero(rete->Text()))
                rete->setText(QStringLiteral("0"));
    } else {
        txtReteFuente->setText(QStringLiteral("0"));
        txtReteICA->setText(QStringLiteral("0"));
    }
    // The casts give the list one element type, which a braced list in a loop needs. With the
    // regime not common the whole tax block disappears and the total remains.
    for (QWidget* w : {static_cast<QWidget*>(TablaImpuestos), static_cast<QWidget*>(txtReteFuente),
                       static_cast<QWidget*>(txtReteICA), static_cast<QWidget*>(LabelReteFuente),
                       static_cast<QWidget*>(LabelReteICA)})
        w->setVisible(t.regimenComun);
    LabelTotal->setText(t.textoTotal);
}

// Hands the invoice over as the screen holds it and answers whether the window may close, which is
// not the same as whether it was saved: an invoice without a number also gives true.
bool DialogCyG::GrabarFactura()
{
    FacturaCompra f;
    f.numero = TextIdFactura->Text();
    f.proveedor = m_proveedor;
    f.tasaRteFte = m_proveedor.RteFteP;
    f.especie = m_especie;
    f.lineas = m_lineas.LineasGrabar();
    f.reteIca = txtReteICA->Text();
    f.reteFuente = txtReteFuente->Text();
    const GrabacionFactura::Resultado r = GrabacionFactura().GrabarFactura(f);
    // Just a real save clears the model's unsaved state. reject and imprimirRecibo both rely on
    // it, the first to skip its question and the second to allow the receipt.
    if (r == GrabacionFactura::Resultado::Grabado)
        m_lineas.MarcarGrabado();
    return r == GrabacionFactura::Resultado::Grabado || r == GrabacionFactura::Resultado::SinNumero;
}

void DialogCyG::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Centred on its screen, whatever size the main window has, its top (and title) on the screen.
    if (const QScreen* pantalla = screen()) {
        const QRect disponible = pantalla->availableGeometry();
        // frameGeometry includes the window's border and title bar, and move places that outer
        // frame, so the two agree.
        QRect marco = frameGeometry();
        marco.moveCenter(disponible.center());
        // The larger value wins when the window does not fit. On a free area of 1024 by 600 a
        // frame of 1000 by 732 would be centred at (12, -66); it goes to (12, 0) and what
        // overflows is the bottom.
        move(std::max(marco.left(), disponible.left()), std::max(marco.top(), disponible.top()));
    }
}

void DialogCyG::reject()
{
    // Without unsaved lines the question is not asked at all. Answering no returns before the base
    // call, and the dialog stays open with its contents.
    if (m_lineas.SinGrabar() &&
        !pregunta(QStringLiteral("La factura tiene líneas sin grabar. ¿Desea salir sin grabarlas?")))
        return;
    QDialog::reject();
}

void DialogCyG::imprimirRecibo()
{
    // The receipt prints the invoice as stored: before it is saved there is nothing to print.
    const QString numero = TextIdFactura->Text();
    bool guardada = false;
    try {
        // The tests go from cheap to costly: without a number, or with unsaved lines, the database
        // is not asked. Stored lines alone are not enough, since changes on the screen would be
        // missing from the receipt.
        guardada = !numero.isEmpty() && !m_lineas.SinGrabar() &&
                   !DAO_ComanCyG().getLineasRegistradas(numero, m_proveedor.idTercero).isEmpty();
    } catch (const DatabaseError& e) {
        errorPantalla(e, "ButtonImprimir_Click");
        // Leaves here so that a failed query is not followed by the notice that there is nothing
        // to print.
        return;
    }
    if (!guardada) {
        aviso(QStringLiteral("No hay nada que imprimir: grabe la factura antes de imprimir su recibo."),
              IconoMensaje::Informacion);
        return;
    }
    // destino may give no printer object, and then the request ends without printing.
    if (ImpresionEgresos* impresion = ImpresionEgresos::destino())
        impresion->ReciboCompra(numero, m_proveedor.idTercero, false);
}

// Opens the product editor through a factory registered under a name, so this dialog does not
// depend on the editor's class. Without a factory the user gets a notice instead.
void DialogCyG::nuevoInsumo()
{
    const TablaOpciones::Fabrica fabrica = TablaOpciones::fabrica(QStringLiteral("dlgProducto"));
    if (!fabrica) {
        aviso(TablaOpciones::avisoNoDisponible(QStringLiteral("Nuevo Insumo")), IconoMensaje::Informacion);
        return;
    }
    if (auto* editor = qobject_cast<QDialog*>(fabrica())) {
        // setParent without flags would turn the editor into a plain child drawn inside this
        // window; passing its flags with Qt::Dialog keeps it a window of its own.
        editor->setParent(this, editor->windowFlags() | Qt::Dialog);
        editor->exec();
        // The factory's object is this method's to delete, and exec returns once the editor has
        // closed; without this each use would leave a hidden editor alive until the dialog itself
        // goes.
        delete editor;
    }
}
