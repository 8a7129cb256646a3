// The controls of the reservations screen, their places and their keys.
#include "screens/parties/FrmReservas.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "settings/VariablesGlobales.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/Almanaque.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/ControlPanelXP.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/SelectorFecha.h"
#include "ui/touch/TextValidador.h"
#include "ui/touch/NumeroTactil.h"

#include <QApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <utility>

namespace
{
constexpr int kAltoTactil = EstiloTactil::kLadoMinimo; // a field a finger can touch

// The box has no parent yet. The layout it is added to hands it to the widget that layout is
// installed on, and that widget then owns and deletes it. The same holds for the other small
// builders below.
QLineEdit* caja(const char* nombre)
{
    auto* c = new QLineEdit;
    c->setObjectName(QString::fromLatin1(nombre));
    c->setMinimumHeight(kAltoTactil);
    return c;
}

// One builder for the money boxes of both tabs, so that a deposit is typed under the same rules
// when it is first registered and when more is added to it later.
TextValidador* abono(const char* nombre, const QString& pista)
{
    auto* t = new TextValidador;
    t->setObjectName(QString::fromLatin1(nombre));
    t->setCaption(pista);
    t->setMinimumHeight(kAltoTactil);
    // The setting is read once, when the box is built, so a screen already open keeps the kind of
    // entry it started with even if FacturacionDecimales changes.
    t->setTipo(FacturacionDecimales ? TextValidador::Numero : TextValidador::Entero);
    t->declararClase(NumeroTexto::ClaseNumero::Dinero);
    return t;
}

QDateEdit* fechaEdit(const char* nombre)
{
    auto* d = new QDateEdit;
    // The shared preparation comes first, so the popup, format and height set after it are the
    // ones that hold for this screen.
    prepararFecha(d);
    d->setObjectName(QString::fromLatin1(nombre));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setMinimumHeight(kAltoTactil);
    return d;
}

QTimeEdit* horaEdit(const char* nombre)
{
    auto* t = new QTimeEdit;
    t->setObjectName(QString::fromLatin1(nombre));
    // Capital HH is the 24-hour clock without an AM/PM mark: eight in the evening reads 20:00.
    t->setDisplayFormat(QStringLiteral("HH:mm"));
    t->setMinimumHeight(kAltoTactil);
    return t;
}

// The ways of paying a deposit side by side, each named above its box: stacked, their finger-high
// boxes would need more room than the forms have under the tabs at 768 pixels.
QGridLayout* marcoAbonos(QFrame* marco)
{
    // Passing the frame to the constructor installs the grid on it, so the boxes added later
    // become children of the frame. With zero margins the boxes line up with the other fields of
    // the form.
    auto* abonos = new QGridLayout(marco);
    abonos->setContentsMargins(0, 0, 0, 0);
    abonos->setVerticalSpacing(0);
    return abonos;
}

// One way in its column: its name, the amount already paid that way and a "+" when it is shown (the
// box adds to it), and the box.
void ponerAbono(QGridLayout& abonos, int columna, const QString& nombre, QWidget* caja, QLabel* pagado = nullptr)
{
    abonos.addWidget(new QLabel(nombre), 0, columna);
    // The amount paid takes a row of its own. Without it the name is in row 0 and the box in row
    // 1; with it the name is in row 0, the amount and the "+" in row 1 and the box in row 2.
    // Within one grid, either give every column a paid label or none, or the boxes will not line
    // up.
    if (pagado) {
        auto* suma = new QHBoxLayout;
        suma->addWidget(pagado, 1);
        suma->addWidget(new QLabel(QStringLiteral("+")));
        abonos.addLayout(suma, 1, columna);
    }
    abonos.addWidget(caja, pagado ? 2 : 1, columna);
    // The same stretch in each column shares the spare width equally between the ways of paying.
    abonos.setColumnStretch(columna, 1);
}

} // namespace

// Only the Window colour of the widget's own palette is changed, so its text and other colours
// stay as they were.
void FrmReservas::pintarFondo(QWidget* w, const QColor& color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, color);
    w->setPalette(p);
    // Without this a child widget lets its parent's background show through and the new colour
    // would not be seen.
    w->setAutoFillBackground(true);
}

QColor FrmReservas::caraBoton()
{
    // A default QPalette takes the application's palette, read anew at each call, so the colour
    // follows the running style instead of being fixed here.
    return QPalette().color(QPalette::Button);
}

// Creates the controls behind the member pointers. The header gives those pointers no initial
// value, so this has to run, once, before any method that touches a control, LimpiarFormulario
// included.
void FrmReservas::construir()
{
    SSTab = new QTabWidget(this);
    SSTab->setObjectName(QStringLiteral("SSTab"));
    // Each page is built without a parent and addTab makes it a child of the tab widget. The pages
    // fill the member pointers while they are built, so all the controls exist once the third tab
    // is added.
    SSTab->addTab(construirRegistro(), QStringLiteral("Registrar o Modificar"));
    SSTab->addTab(construirConsulta(), QStringLiteral("Consulta"));
    SSTab->addTab(construirPendientes(), QStringLiteral("Sin Cumplirr"));
    EstiloTactil::pestanasEnteras(SSTab);
    // This signal comes from a press on the tab bar, not from setCurrentIndex, so code can bring a
    // tab forward without emptying the form. A press on the tab already in front counts too and
    // also clears it. The editing mark is dropped first, so that LimpiarFormulario runs with the
    // model no longer editing.
    connect(SSTab, &QTabWidget::tabBarClicked, this, [this] {
        m_modelo.setEditando(false);
        LimpiarFormulario();
    });

    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    connect(cmdCerrar, &BtnGeneral::Click, this, &QDialog::close);

    auto* leyenda = new QHBoxLayout;
    // The legend takes its colours from the model's own constants, so a colour changed there
    // changes here as well.
    for (const auto& [color, texto] :
         {std::pair{ReservasModelo::kPendiente, QStringLiteral("Reserva Pendiente")},
          std::pair{ReservasModelo::kCumplida, QStringLiteral("Reserva Cumplida")}}) {
        auto* muestra = new QLabel;
        // An empty label has no size of its own worth showing; the fixed size makes it a visible
        // swatch and keeps the layout from stretching it.
        muestra->setFixedSize(30, 20);
        pintarFondo(muestra, color);
        leyenda->addWidget(muestra);
        leyenda->addWidget(new QLabel(texto));
        leyenda->addSpacing(20);
    }
    leyenda->addStretch();
    leyenda->addWidget(cmdCerrar);

    auto* raiz = new QVBoxLayout(this);
    // The tabs drawn a key tall take two pixels more than the window had to spare under 768: its own
    // margins above and below give them.
    const QMargins margenes = raiz->contentsMargins();
    // One pixel comes off the top and one off the bottom, so margins of 9 become 8, while the
    // sides keep the width the style gave them.
    raiz->setContentsMargins(margenes.left(), margenes.top() - 1, margenes.right(), margenes.bottom() - 1);
    // The stretch gives all the spare height to the tabs; the legend row keeps only what it needs.
    raiz->addWidget(SSTab, 1);
    raiz->addLayout(leyenda);
}

// Builds the form panel and the list beside it, then connects their signals. The connections come
// last because they use controls created throughout the method. The page is returned without a
// parent, for the tab widget to take over.
QWidget* FrmReservas::construirRegistro()
{
    auto* pagina = new QWidget;
    frmRegistroReserva = new ControlPanelXP(pagina);
    frmRegistroReserva->setObjectName(QStringLiteral("frmRegistroReserva"));
    frmRegistroReserva->setCaption(QStringLiteral("Datos para la Reserva"));
    frmRegistroReserva->setCanExpand(false);

    Frame = new QFrame;
    Frame->setObjectName(QStringLiteral("Frame"));
    TextNombreCliente = caja("TextNombreCliente");
    TextTelefono = caja("TextTelefono");
    dtpFecha = fechaEdit("dtpFecha");
    Label7 = new QLabel;
    Label7->setObjectName(QStringLiteral("Label7"));
    dtpHora = horaEdit("dtpHora");
    TextPersonas = caja("TextPersonas");
    // The binding asks for a whole number. Keys typed into this box are checked as well, one by
    // one, in eventFilter.
    NumeroTactil::vincular(TextPersonas, QStringLiteral("Numero de Personas"), {}, NumeroTactil::Clase::Entero);
    txtAbonoEfectivo = abono("txtAbonoEfectivo", QStringLiteral("Efectivo"));
    txtAbonoTarjeta = abono("txtAbonoTarjeta", QStringLiteral("Tarjeta"));
    txtAbonoConsignacion = abono("txtAbonoConsignacion", QStringLiteral("Consignacion"));
    TextMesa = caja("TextMesa");
    TextDetalles = caja("TextDetalles");

    auto* fecha = new QHBoxLayout;
    // The date takes the spare width and Label7 only as much as its text needs.
    fecha->addWidget(dtpFecha, 1);
    fecha->addWidget(Label7);
    auto* frmAbono = new QFrame;
    frmAbono->setObjectName(QStringLiteral("frmAbono"));
    auto* abonos = marcoAbonos(frmAbono);
    ponerAbono(*abonos, 0, QStringLiteral("Efectivo"), txtAbonoEfectivo);
    ponerAbono(*abonos, 1, QStringLiteral("Tarjeta"), txtAbonoTarjeta);
    ponerAbono(*abonos, 2, QStringLiteral("Consignacion"), txtAbonoConsignacion);

    auto* campos = new QFormLayout(Frame);
    // Tight rows: with the tabs as tall as a key the whole form still fits 768 pixels.
    campos->setVerticalSpacing(3);
    campos->addRow(QStringLiteral("A Nombre de"), TextNombreCliente);
    campos->addRow(QStringLiteral("Telefono"), TextTelefono);
    campos->addRow(QStringLiteral("Para el Dia"), fecha);
    campos->addRow(QStringLiteral("Hora"), dtpHora);
    campos->addRow(QStringLiteral("Numero de Personas"), TextPersonas);
    campos->addRow(QStringLiteral("Abono"), frmAbono);
    campos->addRow(QStringLiteral("Mesa"), TextMesa);
    campos->addRow(QStringLiteral("Observaciones"), TextDetalles);

    chkEstado = new QPushButton(QStringLiteral("Estado de Reserva"));
    chkEstado->setObjectName(QStringLiteral("chkEstado"));
    chkEstado->setMinimumHeight(kAltoTactil);
    // It starts hidden at the left of the row. The stretch after it holds the other buttons to the
    // right, so they stay in place when this one is shown or hidden.
    chkEstado->hide();
    cmdNuevo = new BtnGeneral(BtnGeneral::Nuevo, QStringLiteral("Nuevo"));
    cmdNuevo->setObjectName(QStringLiteral("cmdNuevo"));
    cmdImprimir = new BtnGeneral(BtnGeneral::Imprimir, QStringLiteral("Imprimir"));
    cmdImprimir->setObjectName(QStringLiteral("cmdImprimir"));
    BtnRegistrar = new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Guardar"));
    BtnRegistrar->setObjectName(QStringLiteral("BtnRegistrar"));
    auto* botones = new QHBoxLayout;
    botones->addWidget(chkEstado);
    botones->addStretch();
    botones->addWidget(cmdNuevo);
    botones->addWidget(cmdImprimir);
    botones->addWidget(BtnRegistrar);

    auto* enPanel = new QVBoxLayout(frmRegistroReserva);
    // The layout covers the whole panel, heading included, so the top margin adds the heading's
    // height to the usual 8; without it the first field would lie under the caption.
    enPanel->setContentsMargins(8, ControlPanelXP::kAltoEncabezado + 8, 8, 8);
    enPanel->addWidget(Frame);
    enPanel->addLayout(botones);

    auto* titulo = new QLabel(QStringLiteral("Reservas Registradas Hoy"));
    titulo->setObjectName(QStringLiteral("LabelFechaConsulta1"));
    fgrReservasHoy = new FlexGridReport;
    fgrReservasHoy->setObjectName(QStringLiteral("fgrReservasHoy"));
    auto* lista = new QVBoxLayout;
    lista->addWidget(titulo);
    lista->addWidget(fgrReservasHoy, 1);

    // The open panel keeps the height it is given: room for every field and the buttons.
    frmRegistroReserva->setSizeHeight(610 * 15);
    auto* fila = new QHBoxLayout(pagina);
    // Top alignment keeps the layout from stretching the panel to the full height of the row. The
    // spare width is shared 3 to 2 between the panel and the list.
    fila->addWidget(frmRegistroReserva, 3, Qt::AlignTop);
    fila->addLayout(lista, 2);

    connect(cmdNuevo, &BtnGeneral::Click, this, &FrmReservas::nuevo);
    connect(BtnRegistrar, &BtnGeneral::Click, this, &FrmReservas::registrar);
    connect(cmdImprimir, &BtnGeneral::Click, this, &FrmReservas::imprimirReserva);
    connect(chkEstado, &QPushButton::clicked, this, &FrmReservas::cambiarEstado);
    // The handler gets its row from the grid at the moment of the signal, which keeps elegirHoy a
    // plain method that can also be called with a row number.
    connect(fgrReservasHoy, &FlexGridReport::SelectRow, this,
            [this] { elegirHoy(fgrReservasHoy->FilaEdicion()); });
    // The signal comes only when the date really changes, whether by hand or by code. Setting the
    // date the box already holds does not call MostrarDiaSemana, so code that needs it then has to
    // call it directly.
    connect(dtpFecha, &QDateEdit::dateChanged, this, &FrmReservas::MostrarDiaSemana);
    // Enter in the cash box goes straight to the table, past the card and transfer boxes, which
    // are reached by touch or with Tab. The key arrives by reference, either as Qt's code for
    // Return or as the character code 13, and is set to 0 so that nothing is left of it to handle.
    connect(txtAbonoEfectivo, &TextValidador::KeyPress, this, [this](int& tecla) {
        if (tecla == Qt::Key_Return || tecla == 13) {
            tecla = 0;
            TextMesa->setFocus();
        }
    });
    // These are the boxes from which eventFilter moves the focus on Enter. A new jump needs its
    // starting box both here and in the table there; with only one of the two it does nothing. The
    // casts give the list a single element type, which the loop requires.
    for (QWidget* w : {static_cast<QWidget*>(TextNombreCliente), static_cast<QWidget*>(TextTelefono),
                       static_cast<QWidget*>(dtpFecha), static_cast<QWidget*>(TextPersonas),
                       static_cast<QWidget*>(TextMesa)})
        w->installEventFilter(this);
    return pagina;
}

// Builds the calendar and the day's list on the left and the chosen reservation on the right, each
// side with half the width. Here the deposit boxes hold what is to be added, beside labels with
// what has already been paid.
QWidget* FrmReservas::construirConsulta()
{
    auto* pagina = new QWidget;
    dtpAlmanaque = new Almanaque;
    dtpAlmanaque->setObjectName(QStringLiteral("dtpAlmanaque"));
    // Its header beside its days, so that the day's reservations keep room under it.
    dtpAlmanaque->setApaisado(true);
    LabelFechaConsulta = new QLabel(QStringLiteral("Fecha Consulta"));
    LabelFechaConsulta->setObjectName(QStringLiteral("LabelFechaConsulta0"));
    fgrConsultaReservas = new FlexGridReport;
    fgrConsultaReservas->setObjectName(QStringLiteral("fgrConsultaReservas"));

    frmConsultaReserva = new QFrame;
    frmConsultaReserva->setObjectName(QStringLiteral("frmConsultaReserva"));
    txtClienteConsulta = caja("txtClienteConsulta");
    txtTelefonoConsulta = caja("txtTelefonoConsulta");
    dtpFechaConsulta = fechaEdit("dtpFechaConsulta");
    dtpHoraConsulta = horaEdit("dtpHoraConsulta");
    txtPersonasConsulta = caja("txtPersonasConsulta");
    NumeroTactil::vincular(txtPersonasConsulta, QStringLiteral("Numero de Personas"), {}, NumeroTactil::Clase::Entero);
    txtMesaConsulta = caja("txtMesaConsulta");
    txtDetalleConsulta = caja("txtDetalleConsulta");
    auto* frmAbonoConsulta = new QFrame;
    frmAbonoConsulta->setObjectName(QStringLiteral("frmAbonoConsulta"));
    auto* abonos = marcoAbonos(frmAbonoConsulta);
    // One row for each way of paying. The rows hold the addresses of the member pointers, not
    // their values, because the controls do not exist yet; the loop below creates them and stores
    // them through these addresses.
    const struct {
        const char* etiqueta;
        // Where to store the label for the amount already paid.
        QLabel** actual;
        const char* nombreActual;
        // Where to store the box for the amount to add.
        TextValidador** mas;
        const char* nombreMas;
    } filas[] = {
        {"Efectivo", &lblAbonoEfectivo, "lblAbonoEfectivo", &txtAbonoEfectivoConsulta,
         "txtAbonoEfectivoConsulta"},
        {"Tarjeta", &lblAbonoTarjeta, "lblAbonoTarjeta", &txtAbonoTarjetaConsulta, "txtAbonoTarjetaConsulta"},
        {"Consignacion", &lblAbonoConsignacion, "lblAbonoConsignacion", &txtAbonoConsignacionConsulta,
         "txtAbonoConsignacionConsulta"},
    };
    int f = 0;
    // The order of the rows is the order on screen: cash goes to column 0, card to column 1 and
    // transfer to column 2.
    for (const auto& fila : filas) {
        *fila.actual = new QLabel;
        (*fila.actual)->setObjectName(QString::fromLatin1(fila.nombreActual));
        (*fila.actual)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        *fila.mas = abono(fila.nombreMas, QString::fromLatin1(fila.etiqueta));
        // The label has to be created before this call: passing it is what makes ponerAbono move
        // the box down to row 2.
        ponerAbono(*abonos, f++, QString::fromLatin1(fila.etiqueta), *fila.mas, *fila.actual);
    }
    auto* campos = new QFormLayout(frmConsultaReserva);
    campos->addRow(QStringLiteral("Cliente"), txtClienteConsulta);
    campos->addRow(QStringLiteral("Telefono"), txtTelefonoConsulta);
    campos->addRow(QStringLiteral("Fecha Reserva"), dtpFechaConsulta);
    campos->addRow(QStringLiteral("Hora"), dtpHoraConsulta);
    campos->addRow(QStringLiteral("Numero de Personas"), txtPersonasConsulta);
    campos->addRow(QStringLiteral("Mesa"), txtMesaConsulta);
    campos->addRow(QStringLiteral("Observaciones"), txtDetalleConsulta);
    campos->addRow(QStringLiteral("Abono"), frmAbonoConsulta);

    cmdModificar = new BtnGeneral(BtnGeneral::Modificar, QStringLiteral("Modificar"));
    cmdModificar->setObjectName(QStringLiteral("cmdModificar"));
    cmdImprimirConsulta = new BtnGeneral(BtnGeneral::Imprimir, QStringLiteral("Imprimir"));
    cmdImprimirConsulta->setObjectName(QStringLiteral("cmdImprimirConsulta"));
    cmdAnular = new BtnGeneral(BtnGeneral::Eliminar, QStringLiteral("Anular"));
    cmdAnular->setObjectName(QStringLiteral("cmdAnular"));
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAnular);
    botones->addWidget(cmdModificar);
    botones->addWidget(cmdImprimirConsulta);

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(dtpAlmanaque);
    izquierda->addWidget(LabelFechaConsulta);
    // The list takes the height the calendar leaves, so it is the part that grows and shrinks with
    // the window.
    izquierda->addWidget(fgrConsultaReservas, 1);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(frmConsultaReserva);
    derecha->addLayout(botones);
    derecha->addStretch();
    auto* fila = new QHBoxLayout(pagina);
    fila->addLayout(izquierda, 1);
    fila->addLayout(derecha, 1);

    connect(dtpAlmanaque, &Almanaque::ChangeValue, this, &FrmReservas::elegirDia);
    // Moving to another month or year shows other days, so the marks have to be worked out again.
    // Choosing a day goes through elegirDia instead.
    connect(dtpAlmanaque, &Almanaque::ChangeMonth, this, &FrmReservas::MarcarDiasReservados);
    connect(dtpAlmanaque, &Almanaque::ChangeYear, this, &FrmReservas::MarcarDiasReservados);
    connect(fgrConsultaReservas, &FlexGridReport::SelectRow, this,
            [this] { elegirConsulta(fgrConsultaReservas->FilaEdicion()); });
    connect(cmdModificar, &BtnGeneral::Click, this, &FrmReservas::modificar);
    connect(cmdAnular, &BtnGeneral::Click, this, &FrmReservas::anularConsulta);
    // The same handler as the print button of the first tab. Nothing is passed to say which button
    // was pressed, so the handler has to find that out from the state of the screen.
    connect(cmdImprimirConsulta, &BtnGeneral::Click, this, &FrmReservas::imprimirReserva);
    return pagina;
}

// Builds the page of older reservations, a hint above a list. What a click does depends on the
// column as well as the row, unlike in the other two lists.
QWidget* FrmReservas::construirPendientes()
{
    auto* pagina = new QWidget;
    auto* pista =
        new QLabel(QStringLiteral("Puede hacer clic sobre una reserva para cumplirla o sobre la fecha "
                                  "para cambiar el dia y que se cumpla otro dia"));
    pista->setWordWrap(true);
    fgrListaPendientes = new FlexGridReport;
    fgrListaPendientes->setObjectName(QStringLiteral("fgrListaPendientes"));
    auto* columna = new QVBoxLayout(pagina);
    columna->addWidget(pista);
    columna->addWidget(fgrListaPendientes, 1);
    connect(fgrListaPendientes, &FlexGridReport::SelectRow, this, [this] {
        // The column is turned into its title, read from heading row 0 and trimmed, so
        // elegirPendiente does not depend on the order of the columns. It does depend on the
        // wording: a heading that is renamed has to be renamed there too.
        const int col = fgrListaPendientes->ColumnaEdicion();
        elegirPendiente(fgrListaPendientes->FilaEdicion(),
                        fgrListaPendientes->TablaConsulta()->TextMatrix(0, col).trimmed());
    });
    return pagina;
}

// Does two jobs for the boxes of the first tab: Enter moves to the next field, and characters that
// do not make a number are kept out of TextPersonas. Returning true ends the key here; anything
// else goes on to the box as usual.
bool FrmReservas::eventFilter(QObject* objeto, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(e);
        // Return is the main key and Enter the one on the number pad; both count.
        const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
        // From each box to the one that follows it. The table is rebuilt for each key because it
        // holds the controls of this dialog. For the deposit the focus goes to the text box inside
        // the TextValidador, not to the control around it. The time box has no entry, so the chain
        // stops there.
        const struct {
            QObject* desde;
            QWidget* hacia;
        } saltos[] = {{TextNombreCliente, TextTelefono},
                      {TextTelefono, dtpFecha},
                      {dtpFecha, dtpHora},
                      {TextPersonas, txtAbonoEfectivo->TextPrincipal()},
                      {TextMesa, TextDetalles}};
        if (enter) {
            for (const auto& salto : saltos) {
                if (salto.desde == objeto) {
                    // The key is used up here. Let through, it could climb from the box to the
                    // dialog, where Enter presses the default button.
                    salto.hacia->setFocus();
                    return true;
                }
            }
        }
        // Only printable characters are tested, so Backspace, arrows and Tab still work. The key
        // is tried as if added at the end, behind a leading zero: with 12 in the box, 3 is tested
        // as 0123 and passes, while a letter gives 012a and is refused. In an empty box 5 is
        // tested as 05.
        if (objeto == TextPersonas && !tecla->text().isEmpty() && tecla->text().at(0).isPrint() &&
            !NumeroTexto::esNumero(QStringLiteral("0") + TextPersonas->text() + tecla->text(), false)) {
            ModuleMsg::MensajeSimple(QStringLiteral("Numeros. Por Favor Escriba Numeros"),
                                     NombreEstablecimiento, IconoMensaje::Ninguno);
            QApplication::beep();
            // The refused character never reaches the box, so its text stays as it was before the
            // key.
            return true;
        }
    }
    return QDialog::eventFilter(objeto, e);
}
