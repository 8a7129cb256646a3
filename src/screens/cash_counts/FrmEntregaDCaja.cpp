/*
 * Runs the cash count as a screen with two states, kept in m_entrada: choosing a picture, or
 * typing the quantity for the chosen one. Arrow keys, pointer and touch arrive through
 * eventFilter() and move the selection inside m_conteo; ResaltarDenominacion() then draws it and
 * AbrirEntrada() switches to typing. ActualizarDenominacion() hands the text to m_conteo, refills
 * the grid and returns to the pictures. Registering goes through guardar(), and after a handover
 * or a final count terminar() ends the program. The selection, lines and total live in m_conteo,
 * so the widgets are redrawn from it after a change.
 */
#include "screens/cash_counts/FrmEntregaDCaja.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/db/DatabaseError.h"
#include "screens/cash_counts/DibujosDinero.h"
#include "screens/cash_counts/FrmHistorialEntregas.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/Fuentes.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/ModuleFlexGrid.h"
#include "ui/grid/modTabla.h"
#include "ui/shell/FinPrograma.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EnterEnCajas.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/ModuleInboxPw.h"
#include "ui/touch/TextoTactil.h"
#include "ui/touch/TituloPrograma.h"
#include "ui/touch/dlgInputBox.h"
#include "ui/touch/xcKeypad.h"
#include "users/clsUsuario.h"
#include "ui/touch/NumeroTactil.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// Where each picture lies on the frame, in twips: bills in two rows of three, coins in a row of four.
const QRect kLugares[ConteoEfectivo::kDenominaciones] = {
    Twips::rect(120, 360, 2160, 1065),   Twips::rect(2520, 360, 2235, 1125),
    Twips::rect(5160, 360, 2190, 1080),  Twips::rect(0, 2160, 2325, 1080),
    Twips::rect(2640, 2160, 1935, 975),  Twips::rect(5160, 2160, 2100, 1035),
    Twips::rect(120, 3480, 1350, 1305),  Twips::rect(1800, 3480, 1290, 1305),
    Twips::rect(3480, 3600, 1260, 1230), Twips::rect(4920, 3600, 1215, 1215),
};
const int kRealce = Twips::aPixeles(200); // the highlight stands this much larger than its picture

QLabel* etiqueta(const char* nombre, const QString& texto, double puntos, bool negrita, QWidget* padre)
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setFont(Fuentes::crear(QStringLiteral("Arial"), puntos, negrita));
    return l;
}

BtnGeneral* boton(const char* nombre, int tipo, const QString& caption, QWidget* padre)
{
    auto* b = new BtnGeneral(tipo, caption, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    return b;
}

} // namespace

FrmEntregaDCaja::FrmEntregaDCaja(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    EnterEnCajas::proteger(this);
    setObjectName(QStringLiteral("FrmEntregaDCaja"));
    setWindowTitle(QStringLiteral("Inventario de Valores en Efectivo"));
    EstiloTactil::iconoPrincipal(this);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFixedSize(Twips::tamano(8175, 4935));
    EstiloTactil::fondo(Frame1, Qt::white);
    // The index i ties everything together: kLugares[i], pesos(i), Image1[i] and the selection in
    // m_conteo must all mean the same denomination, so a new one needs its place added in the same
    // order.
    for (int i = 0; i < ConteoEfectivo::kDenominaciones; ++i) {
        auto* imagen = new QLabel(Frame1);
        imagen->setObjectName(QStringLiteral("Image1(%1)").arg(i));
        imagen->setGeometry(kLugares[i]);
        imagen->setPixmap(DibujosDinero::denominacion(ConteoEfectivo::pesos(i), kLugares[i].size()));
        // Without tracking, a QLabel gets mouse moves only while a button is held, and moving over
        // a picture would not keep choosing it.
        imagen->setMouseTracking(true);
        imagen->installEventFilter(this);
        Image1.append(imagen);
    }
    Command1 = new QPushButton(Frame1);
    Command1->setObjectName(QStringLiteral("Command1"));
    // Taking no focus leaves the arrow keys with Txt, and without autoDefault the dialog does not
    // press this button when Enter arrives from another field.
    Command1->setFocusPolicy(Qt::NoFocus);
    Command1->setAutoDefault(false);
    Command1->setStyleSheet(
        QStringLiteral("QPushButton { background: palette(dark); border: 2px outset #7a8290;"
                       " border-radius: 4px; }"));
    Command1->hide();
    // The key field: out of sight, it takes the arrow keys and Enter.
    Txt = new QLineEdit(QStringLiteral("Text2"), Frame1);
    Txt->setObjectName(QStringLiteral("Txt"));
    Txt->setFrame(false);
    // One pixel in the corner rather than hidden, because a hidden widget cannot hold the keyboard
    // focus and the arrows would have no receiver.
    Txt->setGeometry(Frame1->width() - 1, Frame1->height() - 1, 1, 1);
    Txt->setContextMenuPolicy(Qt::NoContextMenu);
    Txt->installEventFilter(this);
    Label1 = etiqueta("Label1", QStringLiteral("Cantidad"), 13.5, false, Frame1);
    Label1->adjustSize();
    Label1->hide();
    Text1 = new QLineEdit(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(Fuentes::crear(QStringLiteral("Arial"), 13.5));
    Text1->setFixedSize(Twips::tamano(1500, 600));
    Text1->installEventFilter(this);
    // Bills and coins are counted whole.
    NumeroTactil::declararClase(Text1, NumeroTexto::ClaseNumero::Entero);
    Text1->hide();
    // The quantity is typed with the fingers too, on a keypad at the frame's right while it is asked.
    kpdCantidad = new xcKeypad(Frame1);
    kpdCantidad->setObjectName(QStringLiteral("kpdCantidad"));
    kpdCantidad->resize(xcKeypad::tamanoMinimo());
    kpdCantidad->move(Frame1->width() - kpdCantidad->width() - kRealce / 2,
                      (Frame1->height() - kpdCantidad->height()) / 2);
    kpdCantidad->hide();
    connect(kpdCantidad, &xcKeypad::TeclaPulsada, this, [this](QVariant& tecla) { teclaKeypad(tecla); });
    // The finger's way out of the entry: back to the pictures, counting nothing.
    cmdCancelarCantidad = boton("cmdCancelarCantidad", BtnGeneral::Cerrar, QStringLiteral("Cancelar"), Frame1);
    cmdCancelarCantidad->hide();

    MSFlexGrid1 = new FlexGrid(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setScrollBars(0); // it grows with its lines, at most ten
    MSFlexGrid1->setFocusPolicy(Qt::NoFocus);
    Label3 = etiqueta("Label3", QString(), 12, false, this);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setWordWrap(true);
    Label3->setMinimumSize(Twips::tamano(2535, 1000));
    Label4 = etiqueta("Label4", QStringLiteral("Comentarios"), 12, false, this);
    txtObservaciones = new QPlainTextEdit(this);
    txtObservaciones->setObjectName(QStringLiteral("txtObservaciones"));
    txtObservaciones->setFixedHeight(Twips::aPixeles(855));
    TextoTactil::vincular(txtObservaciones, QStringLiteral("Comentarios"));
    lblTotalRegistrado = etiqueta("lblTotalRegistrado", QStringLiteral("$ "), 14.25, true, this);
    lblTotalRegistrado->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    cmdHistorialEntregas =
        boton("cmdHistorialEntregas", BtnGeneral::Consulta, QStringLiteral("Historial"), this);
    cmdParcial = boton("cmdParcial", BtnGeneral::Consulta, QStringLiteral("Lista Parciales"), this);
    cmdRegistrar = boton("cmdRegistrar", BtnGeneral::Guardar, QStringLiteral("Registrar"), this);
    cmdRegistroFinal = boton("cmdRegistroFinal", BtnGeneral::Guardar, QStringLiteral("Registro Final"), this);
    cmdCerrar = boton("cmdCerrar", BtnGeneral::Cerrar, QStringLiteral("Cerrar"), this);
    cmdHistorialEntregas->hide();
    cmdParcial->hide();

    // The count grid stands beside the pictures: with every denomination counted its rows, as tall
    // as a key, take more height than is left under the pictures at 768 pixels.
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(Frame1);
    izquierda->addWidget(Label3);
    izquierda->addStretch();
    izquierda->addWidget(Label4);
    izquierda->addWidget(txtObservaciones);
    izquierda->addWidget(lblTotalRegistrado);
    auto* medio = new QHBoxLayout;
    medio->addLayout(izquierda, 1);
    medio->addSpacing(Twips::aPixeles(300));
    medio->addWidget(MSFlexGrid1, 0, Qt::AlignTop);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    for (BtnGeneral* b : {cmdHistorialEntregas, cmdParcial, cmdRegistrar, cmdRegistroFinal, cmdCerrar})
        botones->addWidget(b);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(medio, 1);
    capa->addLayout(botones);
    resize(Twips::tamano(9765, 9555));

    connect(Command1, &QPushButton::clicked, this, &FrmEntregaDCaja::Command1_Click);
    // MostrarDenominaciones() does not touch m_entrada, so it is cleared here; left true, the
    // pictures would ignore the pointer and the arrows would do nothing. The grid needs no refill,
    // since m_conteo was never given the quantity.
    connect(cmdCancelarCantidad, &BtnGeneral::Click, this, [this] {
        m_entrada = false;
        MostrarDenominaciones();
        Txt->setFocus();
    });
    connect(cmdRegistrar, &BtnGeneral::Click, this, &FrmEntregaDCaja::cmdRegistrar_Click);
    connect(cmdRegistroFinal, &BtnGeneral::Click, this, &FrmEntregaDCaja::cmdRegistroFinal_Click);
    connect(cmdParcial, &BtnGeneral::Click, this, [] { ConteoEfectivo::imprimirParciales(); });
    connect(cmdHistorialEntregas, &BtnGeneral::Click, this, &FrmEntregaDCaja::cmdHistorialEntregas_Click);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QDialog::reject);

    // Comes after the widgets and layouts, because it fills Label3, the grid and the highlight,
    // which must exist by now.
    InicializarConteo();
    const bool consulta = UsuarioActual.FuncionActiva(QStringLiteral("Consultar Saldo Caja"));
    cmdHistorialEntregas->setVisible(consulta);
    cmdParcial->setVisible(consulta);
}

void FrmEntregaDCaja::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // The arrows work at once.
    Txt->setFocus();
}

// Starts an empty count and redraws the screen from it. If the last invoice cannot be read, a
// warning is shown and Label3 gets the bare text without a number; counting goes on, as it does
// not depend on that query.
void FrmEntregaDCaja::InicializarConteo()
{
    m_conteo = ConteoEfectivo();
    lblTotalRegistrado->clear();
    QString ultima = QStringLiteral("Ultima Factura Emitida Nº ");
    try {
        ultima = ConteoEfectivo::textoUltimaFactura();
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
    }
    Label3->setText(ultima);
    MostrarDenominaciones();
    llenarGrid();
}

// Rebuilds the whole grid from m_conteo, so it must run again after the lines change. There is one
// row for the titles plus one per line: three lines give four rows, and an empty count leaves the
// titles alone.
void FrmEntregaDCaja::llenarGrid()
{
    const int altoFila = modTabla::AltoFilaTactil();
    const QList<ConteoEfectivo::Linea>& lineas = m_conteo.lineas();
    MSFlexGrid1->setRows(1 + static_cast<int>(lineas.size()));
    MSFlexGrid1->setCols(3);
    MSFlexGrid1->setFixedRows(1);
    MSFlexGrid1->setFixedCols(0);
    const QString titulos[] = {QStringLiteral("Denominacion"), QStringLiteral("Cantidad"),
                               QStringLiteral("    Valor")};
    // The designed widths, wider where the station's font needs it to show a whole title.
    const int anchos[] = {1200, 800, 1500};
    const QFontMetrics letra(MSFlexGrid1->font());
    int total = 0;
    for (int c = 0; c < 3; ++c) {
        MSFlexGrid1->setTextMatrix(0, c, titulos[c]);
        // Widths are in twips while the font measures in pixels, hence the conversion. A first
        // title that measures 1100 twips gets 1100 + 180 = 1280 instead of 1200; one of 900 keeps
        // 1200.
        const int ancho =
            qMax(anchos[c], static_cast<int>(Twips::dePixeles(letra.horizontalAdvance(titulos[c]))) + 180);
        MSFlexGrid1->setColWidth(c, ancho);
        total += ancho;
    }
    MSFlexGrid1->setFixedWidth(Twips::aPixeles(total) + 4);
    for (int i = 0; i < lineas.size(); ++i) {
        const ConteoEfectivo::Linea& l = lineas[i];
        MSFlexGrid1->setTextMatrix(i + 1, 0, ConteoEfectivo::formato(l.pesos));
        MSFlexGrid1->setTextMatrix(i + 1, 1, l.cantidadTexto);
        MSFlexGrid1->setTextMatrix(i + 1, 2, ConteoEfectivo::formato(l.valor));
    }
    for (int r = 0; r < MSFlexGrid1->Rows(); ++r)
        MSFlexGrid1->setRowHeight(r, altoFila);
    MSFlexGrid1->setFixedHeight(Twips::aPixeles(MSFlexGrid1->Rows() * altoFila) + 4);
}

// Draws the selection held by m_conteo, so callers change that first. It has to be an index of
// Image1, as value() returns null outside the list. Command1 takes the picture's own corner and
// grows only to the right and down.
void FrmEntregaDCaja::ResaltarDenominacion()
{
    QLabel* imagen = Image1.value(m_conteo.seleccion());
    Command1->setEnabled(true);
    // Among the pictures the highlight only shows the chosen one: a touch reaches the picture
    // under it, so that no picture is covered by another control.
    Command1->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    Command1->setGeometry(imagen->geometry().adjusted(0, 0, kRealce, kRealce));
    Command1->setIcon(QIcon(imagen->pixmap()));
    Command1->setIconSize(imagen->size());
    Command1->show();
    Command1->raise();
    txtObservaciones->show();
}

// Needs ResaltarDenominacion() to have run for the chosen picture, since Command1 supplies both
// the image and the measures: at a height of 80 the label and the box stand at y 32. Text1 is
// already empty, cleared by the last MostrarDenominaciones(). From here on m_entrada makes a press
// of Command1 register the quantity.
void FrmEntregaDCaja::AbrirEntrada()
{
    for (QLabel* imagen : std::as_const(Image1))
        imagen->hide();
    Command1->move(0, 0);
    // Alone beside the entry, the chosen note is the key that registers the quantity.
    Command1->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    const int arriba = static_cast<int>(Command1->height() / 2.5);
    Label1->move(Command1->width() + kRealce, arriba);
    Text1->move(Label1->x() + Label1->width() + kRealce / 2, arriba);
    Label1->show();
    Text1->show();
    kpdCantidad->show();
    kpdCantidad->raise();
    cmdCancelarCantidad->move(Label1->x(), Text1->y() + Text1->height() + kRealce);
    cmdCancelarCantidad->show();
    Text1->setFocus();
    m_entrada = true;
}

// A rejected quantity returns before this screen changes anything, leaving the text in place to be
// corrected. On any other result the flag falls, the grid and pictures are redrawn from the new
// lines, and Txt takes the focus so that the arrows work again.
void FrmEntregaDCaja::ActualizarDenominacion()
{
    if (m_conteo.registrarCantidad(Text1->text()) == ConteoEfectivo::Cantidad::Rechazada)
        return; // the entry stays open
    m_entrada = false;
    llenarGrid();
    MostrarDenominaciones();
    Txt->setFocus();
}

// Returns to the pictures with the total brought up to date. The selection goes back to index 0,
// so after each quantity the highlight starts again at the first picture and not at the one just
// counted.
void FrmEntregaDCaja::MostrarDenominaciones()
{
    Text1->clear();
    for (QLabel* imagen : std::as_const(Image1))
        imagen->show();
    Text1->hide();
    Label1->hide();
    kpdCantidad->hide();
    cmdCancelarCantidad->hide();
    lblTotalRegistrado->setText(m_conteo.textoTotal());
    Label4->show();
    m_conteo.seleccionar(0);
    ResaltarDenominacion();
}

// While a picture is being chosen Command1 lets the mouse through, so a press there reaches
// eventFilter() and not this method; with the entry open it takes the press itself and registers.
void FrmEntregaDCaja::Command1_Click()
{
    if (m_entrada)
        ActualizarDenominacion();
    else
        AbrirEntrada();
}

// Returning true keeps the event from the widget. An object that is not a label becomes null in
// the cast, and indexOf() then gives -1 because Image1 holds no null, so its events fall through
// to QDialog.
bool FrmEntregaDCaja::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == Txt && evento->type() == QEvent::KeyPress)
        return teclaClave(static_cast<QKeyEvent*>(evento)->key());
    if (objeto == Text1 && evento->type() == QEvent::KeyPress)
        return teclaCantidad(static_cast<QKeyEvent*>(evento));
    const int indice = Image1.indexOf(qobject_cast<QLabel*>(objeto));
    if (indice >= 0 && !m_entrada) {
        // The pointer chooses a picture by passing over it; a touch chooses it and opens the entry.
        if (evento->type() == QEvent::MouseMove || evento->type() == QEvent::Enter) {
            m_conteo.seleccionar(indice);
            ResaltarDenominacion();
            Txt->setFocus();
        } else if (evento->type() == QEvent::MouseButtonPress) {
            m_conteo.seleccionar(indice);
            ResaltarDenominacion();
            AbrirEntrada();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// Every path returns true, so Txt never receives a character, and Tab or Escape pressed there goes
// no further either.
bool FrmEntregaDCaja::teclaClave(int tecla)
{
    // The pointer leaves for the screen's corner at every key: resting over a picture it would
    // choose that picture again and undo what the arrows chose.
    MSFlexGrid1->setEnabled(true);
    ModuleFlexGrid::MoverCursor(this, QString(), 0, 0);
    // registrarCantidad() is given only the text, so the selection has to stay put while a
    // quantity is open.
    if (m_entrada)
        return true;
    switch (tecla) {
    case Qt::Key_Right:
        m_conteo.mover(ConteoEfectivo::Flecha::Derecha);
        break;
    case Qt::Key_Left:
        m_conteo.mover(ConteoEfectivo::Flecha::Izquierda);
        break;
    case Qt::Key_Down:
        m_conteo.mover(ConteoEfectivo::Flecha::Abajo);
        break;
    case Qt::Key_Up:
        m_conteo.mover(ConteoEfectivo::Flecha::Arriba);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        AbrirEntrada();
        return true;
    default:
        return true;
    }
    ResaltarDenominacion();
    return true;
}

// Returns false to let Text1 handle the key itself and true to swallow it. Enter is swallowed so
// that it registers the quantity and does not travel on to the dialog. A printable key is judged
// together with the text already typed, and a refused one only beeps.
bool FrmEntregaDCaja::teclaCantidad(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        ActualizarDenominacion();
        return true;
    }
    const QString texto = evento->text();
    if (texto.size() != 1 || !texto.at(0).isPrint())
        return false; // backspace, the caret keys
    if (ConteoEfectivo::teclaAceptada(Text1->text(), texto.at(0)))
        return false;
    QApplication::beep();
    return true;
}

// The keypad follows the same teclaAceptada() rule as the keyboard. Sign serves as the confirm key
// and Clear empties the box; an accepted character goes at the end, so 5 after 12 gives 125. Keys
// arriving with no entry open are dropped.
void FrmEntregaDCaja::teclaKeypad(const QVariant& tecla)
{
    if (!m_entrada)
        return;
    const QString t = tecla.toString();
    if (t == QLatin1String("Sign")) {
        ActualizarDenominacion();
    } else if (t == QLatin1String("Clear")) {
        Text1->clear();
    } else if (t.size() == 1 && ConteoEfectivo::teclaAceptada(Text1->text(), t.at(0))) {
        Text1->setText(Text1->text() + t);
    } else {
        QApplication::beep();
    }
    Text1->setFocus();
}

// Decides between two kinds of count. With none stored for the date, a confirmation is enough and
// the dialog closes with the program still running. Otherwise it is a handover, which needs an
// approver's key and ends the program through terminar(). If the check itself fails nothing is
// stored, since the kind would be unknown.
void FrmEntregaDCaja::cmdRegistrar_Click()
{
    bool primero = false;
    try {
        primero = !ConteoEfectivo::fechaTieneConteo();
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
        return;
    }
    if (primero) {
        if (ModuleMsg::MensajeSimple(m_conteo.preguntaPrimerConteo(), QStringLiteral("Aprobacion"),
                                     IconoMensaje::Pregunta,
                                     BotonesMensaje::AceptarCancelar) != RespuestaMensaje::Aceptar)
            return;
        if (guardar(ConteoEfectivo::Tipo::PrimerConteo, QString()))
            accept();
        return;
    }
    ModuleInboxPw::ActivarClaveInputBox(this, QStringLiteral("*"));
    const QString clave = dlgInputBox::InputBox(QStringLiteral(" Ingrese el Password "), TituloPrograma());
    const ConteoEfectivo::Aprobacion aprobacion = ConteoEfectivo::aprobador(clave);
    if (!aprobacion.rechazo.isEmpty()) {
        ModuleMsg::MensajeSimple(aprobacion.rechazo, TituloPrograma(), IconoMensaje::Exclamacion);
        return;
    }
    if (guardar(ConteoEfectivo::Tipo::Entrega, aprobacion.nombre))
        terminar(aprobacion.nombre);
}

// Asks for no second key: the current user's name is passed as the approval, read once so that the
// record and the closing message carry the same name.
void FrmEntregaDCaja::cmdRegistroFinal_Click()
{
    const QString usuario = UsuarioActual.nombre();
    if (guardar(ConteoEfectivo::Tipo::Final, usuario))
        terminar(usuario);
}

// registrar() can refuse even after cmdRegistrar_Click() found no count, because another station
// may store one in between. Pressing Registrar again repeats that check and then takes the
// handover path. A refusal or a database error gives false, and callers close the dialog only on
// true.
bool FrmEntregaDCaja::guardar(ConteoEfectivo::Tipo tipo, const QString& aprueba)
{
    try {
        if (m_conteo.registrar(tipo, aprueba, txtObservaciones->toPlainText()) ==
            ConteoEfectivo::Registro::Registrado)
            return true;
        ModuleMsg::MensajeSimple(
            QStringLiteral(
                "Otra estación acaba de registrar el primer conteo de hoy; este conteo no se guardó.\n"
                "Presione \"Registrar\" de nuevo para registrarlo como entrega de caja."),
            NombreEstablecimiento, IconoMensaje::Exclamacion);
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(QStringLiteral("El conteo no se guardó.\n") + e.text(),
                                      NombreEstablecimiento);
    }
    return false;
}

// The message comes first because it is built from m_conteo and the user should read it before
// everything closes; ending the program is the last step.
void FrmEntregaDCaja::terminar(const QString& aprobador)
{
    ModuleMsg::MensajeSimple(m_conteo.mensajeRegistrado(aprobador), TituloPrograma(),
                             IconoMensaje::Informacion);
    accept();
    FinPrograma::terminar();
}

void FrmEntregaDCaja::cmdHistorialEntregas_Click()
{
    FrmHistorialEntregas historial(this);
    historial.exec();
}
