/*
 * Records one inventory movement at a time and lists the day's movements below the entry. The
 * steps unlock one another: a kind button enables Frame, the item picked shows the quantity and
 * the detail, a change in the detail shows Aceptar, and aceptar passes the texts to m_modelo,
 * which decides whether the screen starts over. Whether Frame is enabled therefore also tells that
 * an entry is under way, and event() relies on it when the window is activated again. Messages
 * raised here set m_avisando, so that closing them does not count as coming back to the window.
 */
#include "screens/inventory/FrmMInventarios.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/db/DatabaseError.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_MovInv.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/ColorVB.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/TextSearch.h"
#include "ui/grid/modTabla.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/TextValidador.h"
#include "users/clsUsuario.h"

#include <QApplication>
#include <QButtonGroup>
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

// The search colours and their legend.
struct Leyenda {
    const char* texto;
    ColorVB::Valor color;
};
// These values are written again in prepararBusqueda, where they colour the search rows; change
// both together or the legend will not match the list.
constexpr Leyenda kLeyendas[] = {{"Materia Prima", 0x8080FF},
                                 {"Producto Proceso", 0xC0FFFF},
                                 {"Producto Terminado", 0xC0FFC0},
                                 {"Productos Venta", 0xFFFFFF}};

// A small colour square for the legend, owned by the given parent.
QLabel* muestra(ColorVB::Valor color, QWidget* padre)
{
    auto* l = new QLabel(padre);
    l->setFixedSize(24, 24);
    l->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;")
                         .arg(ColorVB::aQColor(color).name()));
    return l;
}

} // namespace

FrmMInventarios::FrmMInventarios(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmMInventarios"));
    setWindowTitle(QStringLiteral("Inventarios"));
    construir();
    // The quantity and the detail appear once an item is chosen.
    txtCantidad->hide();
    TxtDetalle->hide();
    try {
        prepararBusqueda();
    } catch (const DatabaseError& e) {
        avisar(e.text(), NombreEstablecimiento, true);
    }
    // Outside the try, so the screen is made ready and the day's movements are listed even when
    // the search could not be loaded.
    ReiniciarPantalla();
}

void FrmMInventarios::construir()
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    // Laid out "Abierto", "Recibido", "Enviado", "De Baja"; their ids are the kinds' own order.
    optTraslado = new QButtonGroup(this);
    auto* tipos = new QHBoxLayout;
    const std::pair<int, QString> botones[] = {{0, TrasladoInventario::kAbierto},
                                               {2, TrasladoInventario::kRecibido},
                                               {1, TrasladoInventario::kEnviado},
                                               {3, TrasladoInventario::kDeBaja}};
    // The caption is more than a label: elegirTipo passes the button's text to the model as the
    // kind, so both must keep coming from the same constants.
    for (const auto& [id, caption] : botones) {
        auto* b = new QPushButton(caption, this);
        // Named by id, not by position: the second button laid out is optTraslado2.
        b->setObjectName(QStringLiteral("optTraslado%1").arg(id));
        b->setCheckable(true);
        b->setMinimumHeight(56);
        b->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
        optTraslado->addButton(b, id);
        tipos->addWidget(b);
    }
    connect(optTraslado, &QButtonGroup::buttonClicked, this, &FrmMInventarios::elegirTipo);

    // Holds the search and the entry details, so that enabling or disabling this one widget opens
    // or locks the whole entry.
    Frame = new QWidget(this);
    Frame->setObjectName(QStringLiteral("Frame"));
    txtNombreInsumo = new TextSearch(Frame);
    txtNombreInsumo->setObjectName(QStringLiteral("txtNombreInsumo"));
    txtNombreInsumo->setCaption(QStringLiteral("Nombre Insumo"));
    txtNombreInsumo->setMinimumHeight(EstiloTactil::kLadoMinimo);
    auto* leyenda = new QHBoxLayout;
    for (const Leyenda& l : kLeyendas) {
        leyenda->addWidget(muestra(l.color, Frame));
        leyenda->addWidget(new QLabel(QString::fromUtf8(l.texto), Frame));
    }
    leyenda->addStretch();

    FrameDatos = new QGroupBox(QStringLiteral("Detalle de registro"), Frame);
    FrameDatos->setObjectName(QStringLiteral("FrameDatos"));
    txtCantidad = new TextValidador(FrameDatos);
    txtCantidad->setObjectName(QStringLiteral("txtCantidad"));
    txtCantidad->setCaption(QStringLiteral("Cantidad"));
    txtCantidad->setTipo(TextValidador::Numero);
    txtCantidad->declararClase(NumeroTexto::ClaseNumero::Cantidad);
    txtCantidad->setMinimumHeight(EstiloTactil::kLadoMinimo);
    LabelMedia = new QLabel(QStringLiteral("Medida de Insumo"), FrameDatos);
    LabelMedia->setObjectName(QStringLiteral("LabelMedia"));
    TxtDetalle = new QLineEdit(FrameDatos);
    TxtDetalle->setObjectName(QStringLiteral("TxtDetalle"));
    TxtDetalle->setPlaceholderText(QStringLiteral("Detalle"));
    TxtDetalle->setMinimumHeight(EstiloTactil::kLadoMinimo);
    CmdAceptar = new BtnGeneral(BtnGeneral::Aceptar, QString(), FrameDatos);
    CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
    auto* datos = new QGridLayout(FrameDatos);
    datos->addWidget(txtCantidad, 0, 0);
    datos->addWidget(LabelMedia, 0, 1);
    datos->addWidget(TxtDetalle, 1, 0, 1, 2);
    datos->addWidget(CmdAceptar, 0, 2, 2, 1);
    datos->setColumnStretch(0, 1);
    datos->setColumnStretch(1, 1);

    auto* marco = new QVBoxLayout(Frame);
    marco->setContentsMargins(0, 0, 0, 0);
    marco->addWidget(txtNombreInsumo);
    marco->addLayout(leyenda);
    marco->addWidget(FrameDatos);

    auto* titulo = new QLabel(QStringLiteral("Historial de Movimientos"), this);
    titulo->setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
    ListaMov = new FlexGrid(this);
    ListaMov->setObjectName(QStringLiteral("ListaMov"));

    // A finger's way out, at the end of the kinds' row.
    tipos->addWidget(BtnGeneral::cierre(this));

    auto* capa = new QVBoxLayout(this);
    capa->addLayout(tipos);
    capa->addWidget(Frame);
    capa->addWidget(titulo);
    capa->addWidget(ListaMov, 1);
    resize(1000, 700);

    connect(txtNombreInsumo, &TextSearch::SelectOption, this, &FrmMInventarios::insumoElegido);
    connect(txtCantidad, &TextValidador::KeyPress, this, &FrmMInventarios::teclaCantidad);
    // Aceptar has no other way to appear: a change in the detail shows it, whether typed or set by
    // insumoElegido. Code that empties the detail must block this signal.
    connect(TxtDetalle, &QLineEdit::textChanged, this, [this] { CmdAceptar->setVisible(true); });
    connect(CmdAceptar, &BtnGeneral::Click, this, &FrmMInventarios::aceptar);
    connect(ListaMov, &FlexGrid::DblClick, this, &FrmMInventarios::eliminarFila);
}

// Sets up the item search. Columns 2 to 5 get no width but stay in the rows, because the colour
// rules read the text of columns 2 and 4.
void FrmMInventarios::prepararBusqueda()
{
    txtNombreInsumo->setColumnaFiltro(1);
    txtNombreInsumo->setColWidth(0, 1200); // room for an eight-digit code
    txtNombreInsumo->setColWidth(1, 3500);
    for (int c = 2; c <= 5; ++c)
        txtNombreInsumo->setColWidth(c, 0);
    txtNombreInsumo->setResaltarIgualQue(4, QStringLiteral("Materia Prima"), 0x8080FF);
    txtNombreInsumo->setResaltarIgualQue(4, QStringLiteral("Producto en Proceso"), 0xC0FFFF);
    txtNombreInsumo->setResaltarIgualQue(4, QStringLiteral("Producto Terminado"), 0xC0FFC0);
    // White goes by column 2, while the three rules above go by the text in column 4.
    txtNombreInsumo->setResaltarIgualQue(2, QStringLiteral("True"), 0xFFFFFF);
    txtNombreInsumo->CargarConsulta(DAO_Inventar().getNombresInsumosSql(0, false));
}

// Returns the screen to its first step, with no kind pressed and the entry locked, and reads the
// day's movements again. It does not touch m_modelo and does not hide the quantity or the detail;
// LimpiarDatos does that.
void FrmMInventarios::ReiniciarPantalla()
{
    txtNombreInsumo->show();
    txtNombreInsumo->setText(QString());
    txtNombreInsumo->setEnabled(true);
    {
        // Emptying the detail here must not show the button.
        const QSignalBlocker b(TxtDetalle);
        TxtDetalle->clear();
    }
    txtCantidad->setText(QString());
    CmdAceptar->hide();
    Frame->setEnabled(false);
    // Every kind button released; the kind itself stays until another button is pressed.
    optTraslado->setExclusive(false);
    // Qt does not let the checked button of an exclusive group be unchecked, which is why
    // exclusivity is lifted around this loop.
    for (QAbstractButton* b : optTraslado->buttons())
        b->setChecked(false);
    optTraslado->setExclusive(true);
    CargarMovimientosHoy();
}

// Ends an entry: hides what choosing an item had shown, unlocks the search that insumoElegido
// locked and clears the model. The kind buttons and the list are left to ReiniciarPantalla.
void FrmMInventarios::LimpiarDatos()
{
    CmdAceptar->hide();
    txtNombreInsumo->setText(QString());
    txtNombreInsumo->setEnabled(true);
    {
        // Without the block, clearing the text would show again the Aceptar button hidden above.
        const QSignalBlocker b(TxtDetalle);
        TxtDetalle->clear();
    }
    TxtDetalle->hide();
    txtCantidad->setText(QString());
    txtCantidad->hide();
    Frame->setEnabled(false);
    LabelMedia->setText(QStringLiteral("Medida de Insumo"));
    m_modelo.limpiar();
}

void FrmMInventarios::elegirTipo(QAbstractButton* boton)
{
    // Enabled before the next line, as Qt gives no focus to a disabled widget.
    Frame->setEnabled(true);
    txtNombreInsumo->setFocus();
    m_modelo.elegirTipo(boton->text());
}

// Takes the picked row, code first and name second, and opens the rest of the entry. If the model
// fails to read the item, the search stays enabled so that another can be picked.
void FrmMInventarios::insumoElegido(QStringList& valores)
{
    if (valores.size() < 2)
        return;
    txtCantidad->show();
    txtNombreInsumo->setText(valores.at(1));
    QString detalle;
    try {
        detalle = m_modelo.elegirInsumo(valores.at(0));
    } catch (const DatabaseError& e) {
        avisar(e.text(), NombreEstablecimiento, true);
        return;
    }
    LabelMedia->setText(m_modelo.insumo().medida);
    // Setting a text here also shows Aceptar through textChanged. With no detail from the model,
    // the button waits until the person types one.
    if (!detalle.isEmpty())
        TxtDetalle->setText(detalle);
    // The item is fixed from here on; LimpiarDatos or ReiniciarPantalla unlocks the search again.
    txtNombreInsumo->setEnabled(false);
    TxtDetalle->show();
    txtCantidad->setFocus();
}

// Screens a key before the quantity box takes it; setting tecla to 0 drops it. Enter (13) moves on
// to the next field and Backspace (8) always passes.
void FrmMInventarios::teclaCantidad(int& tecla)
{
    if (tecla == 13) {
        tecla = 0;
        focusNextChild();
        return;
    }
    if (tecla == 8)
        return;
    // The test gets the text so far and the new character apart: with "12" typed and "a" pressed,
    // it receives "12" and "a".
    if (TrasladoInventario::teclaAceptada(txtCantidad->Text(), QString(QChar(tecla))))
        return;
    // The key is dropped; what was typed before it stays.
    tecla = 0;
    QApplication::beep();
    avisar(QStringLiteral("Escriba Solamente Numeros"), NombreEstablecimiento, false);
    // The message took the focus, so it is given back for the typing to go on.
    txtCantidad->setFocus();
}

// Hands the texts to the model as they were typed and shows its answer. After a database error, or
// when the model does not ask for a restart, the entry stays on the screen to be corrected or
// tried again.
void FrmMInventarios::aceptar()
{
    TrasladoInventario::Resultado r;
    try {
        r = m_modelo.registrar(txtCantidad->Text(), txtNombreInsumo->Text(), TxtDetalle->text());
    } catch (const DatabaseError& e) {
        avisar(e.text(), NombreEstablecimiento, true);
        return;
    }
    if (!r.mensaje.isEmpty())
        avisar(r.mensaje, r.titulo.isEmpty() ? NombreEstablecimiento : r.titulo, r.error);
    if (r.reiniciar) {
        // The touched Aceptar is hidden and the entry frame locked: the focus they hold stays with
        // this window, or it would wander to the start screen, which then comes to the front.
        setFocus(Qt::OtherFocusReason);
        // LimpiarDatos goes first to clear the model and hide the fields; ReiniciarPantalla then
        // releases the kind and reloads the list.
        LimpiarDatos();
        ReiniciarPantalla();
    }
}

// Rebuilds the list from nothing. If the reading fails, filas stays empty and the list shows just
// its titles.
void FrmMInventarios::CargarMovimientosHoy()
{
    ListaMov->Clear();
    ListaMov->setRows(1);
    ListaMov->setCols(6);
    QList<TrasladoInventario::FilaDia> filas;
    try {
        filas = TrasladoInventario::movimientosHoy(FechaSistemaDia);
    } catch (const DatabaseError& e) {
        avisar(e.text(), NombreEstablecimiento, true);
    }
    const QColor morado = ColorVB::aQColor(0x800080);
    const QColor rosa = ColorVB::aQColor(0xFF80FF);
    const QColor caraBoton = ColorVB::aQColor(ColorVB::CaraBoton, palette());
    for (const TrasladoInventario::FilaDia& f : filas) {
        ListaMov->AddItem(QStringList{QString::number(f.id), f.fecha, f.nombre, f.concepto,
                                      NumeroTexto::escribirSimple(f.cantidad), f.usuario}
                              .join(QLatin1Char('\t')));
        // The row AddItem has just appended, the last one.
        const int fila = ListaMov->Rows() - 1;
        for (int c = 0; c < 6; ++c) {
            // Rows with delDia set are painted purple with the button-face colour as text; the
            // others are pink with purple text.
            ListaMov->setFondoCelda(fila, c, f.delDia ? morado : rosa);
            ListaMov->setColorTextoCelda(fila, c, f.delDia ? caraBoton : morado);
        }
    }
    const char* titulos[] = {"", "Fecha", "Insumo O Producto", "Concepto", "Cantidad", "Usuario"};
    for (int c = 0; c < 6; ++c)
        ListaMov->setTextMatrix(0, c, QString::fromUtf8(titulos[c]));
    modTabla::FormatoGrid(*ListaMov, 8);
    // Column 0 holds the movement's id and gets no width; eliminarFila reads it from there.
    const int anchos[] = {0, 1000, 3000, 2000, 1000, 2500};
    for (int c = 0; c < 6; ++c)
        ListaMov->setColWidth(c, anchos[c]);
    ListaMov->setRowHeightMin(400);
}

// Deletes the double-clicked movement after a question, provided the current user has the
// "Eliminar Traslados" function; without it the double click does nothing.
void FrmMInventarios::eliminarFila()
{
    if (!UsuarioActual.FuncionActiva(QStringLiteral("Eliminar Traslados")))
        return;
    const int fila = ListaMov->Row();
    if (fila < 1 || fila >= ListaMov->Rows())
        return;
    // toLongLong gives 0 for a text that is not a number, so a row without an id is left alone.
    const qlonglong id = ListaMov->TextMatrix(fila, 0).toLongLong();
    if (id == 0)
        return;
    // The question is shown without avisar, so the flag that event() reads is set around it by
    // hand.
    m_avisando = true;
    const RespuestaMensaje respuesta =
        ModuleMsg::MensajeSimple(QStringLiteral("¿Esta seguro que desea eliminar el registro?"),
                                 NombreEstablecimiento, IconoMensaje::Pregunta, BotonesMensaje::SiNo);
    m_avisando = false;
    if (respuesta != RespuestaMensaje::Si)
        return;
    try {
        DAO_MovInv().EliminarRegistro(id);
    } catch (const DatabaseError& e) {
        avisar(e.text(), NombreEstablecimiento, true);
    }
    // Read again after a failure as well, so the list shows what is actually stored.
    CargarMovimientosHoy();
}

void FrmMInventarios::avisar(const QString& texto, const QString& titulo, bool error)
{
    m_avisando = true;
    ModuleMsg::MensajeSimple(texto, titulo, error ? IconoMensaje::Critico : IconoMensaje::Informacion,
                             BotonesMensaje::Aceptar);
    m_avisando = false;
}

bool FrmMInventarios::event(QEvent* e)
{
    // Coming back to the window shows the day's movements anew. An entry in progress (a kind
    // pressed, an item chosen, a quantity typed) stays as it was: the window loses its activation
    // to its own keypad, keyboard and messages, and to the windowing system, while the entry is
    // being made, and the person comes back to finish it. Coming back from the screen's own
    // message boxes changes nothing, though the window is activated again only after the message
    // has closed.
    if (e->type() == QEvent::WindowDeactivate)
        m_volviendoDeAviso = m_avisando;
    // With a message of this screen, the window is deactivated while m_avisando is set, so
    // m_volviendoDeAviso becomes true. The message closes, m_avisando drops, and the activation
    // that follows finds m_volviendoDeAviso, skips the reload and clears it for the next time.
    if (e->type() == QEvent::WindowActivate && isVisible()) {
        if (!m_avisando && !m_volviendoDeAviso) {
            // An enabled Frame means a kind has been pressed, so only the list is refreshed;
            // otherwise the whole screen starts over.
            if (Frame->isEnabled())
                CargarMovimientosHoy();
            else
                ReiniciarPantalla();
        }
        m_volviendoDeAviso = false;
    }
    // The event goes on to QWidget in either case; this method only observes it.
    return QWidget::event(e);
}
