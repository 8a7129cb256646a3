/*
 * Builds the three-tab reservations dialog and moves data between its widgets, the ReservasModelo
 * rules and the DAO_Reservas reads. Picking a row in the first or second tab makes that
 * reservation the one in hand and fills the boxes of the tab; saving collects the boxes into a
 * Cajas, lets the model check and write it, and then clears the form. Both tabs share the single
 * reservation in hand of m_modelo, so LimpiarFormulario resets them together. The third tab closes
 * pending reservations straight from its grid. Store access runs inside protegido, which turns a
 * DatabaseError into a message.
 */
#include "parties/screens/FrmReservas.h"

#include "foundation/base/Dinero.h"
#include "foundation/base/Errores.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Reloj.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/Recordset.h"
#include "parties/DAO_Reservas.h"
#include "parties/ImpresionCxPg.h"
#include "reports/FlexGridReport.h"
#include "settings/VariablesGlobales.h"
#include "ui/grid/FlexGrid.h"
#include "ui/touch/Almanaque.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/ControlPanelXP.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/TextValidador.h"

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

#include <functional>
#include <utility>

namespace
{
const QString kModulo = QStringLiteral("Formulario");
const QString kUnidad = QStringLiteral("FrmReservas");
constexpr int kAltoTactil = 44; // pixels: a field a finger can touch

// Runs a read or write of the store; a failure is shown as any database error and reported false.
bool protegido(const QString& procedimiento, const std::function<void()>& trabajo)
{
    // DatabaseError alone is handled here; another exception passes on to the caller. The false
    // result lets a caller leave its widgets as they were instead of filling them from an empty
    // result.
    try {
        trabajo();
        return true;
    } catch (const DatabaseError& e) {
        Errores::mostrar(e.code(), e.text(), procedimiento, kModulo, kUnidad);
        return false;
    }
}

void pintarFondo(QWidget* w, const QColor& color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, color);
    w->setPalette(p);
    // Qt does not fill a child widget's background by itself, so without this call the new colour
    // might not show.
    w->setAutoFillBackground(true);
}

QColor caraBoton()
{
    return QPalette().color(QPalette::Button);
}

QLineEdit* caja(const char* nombre)
{
    auto* c = new QLineEdit;
    c->setObjectName(QString::fromLatin1(nombre));
    c->setMinimumHeight(kAltoTactil);
    return c;
}

TextValidador* abono(const char* nombre, const QString& pista)
{
    auto* t = new TextValidador;
    t->setObjectName(QString::fromLatin1(nombre));
    t->setCaption(pista);
    t->setMinimumHeight(kAltoTactil);
    // The kind is chosen when the box is built, so a change of FacturacionDecimales while the
    // dialog is open does not reach boxes already made.
    t->setTipo(FacturacionDecimales ? TextValidador::Numero : TextValidador::Entero);
    return t;
}

QDateEdit* fechaEdit(const char* nombre)
{
    auto* d = new QDateEdit;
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
    // The box has no seconds, which is why cajasRegistro and cajasConsulta append ":00" to reach
    // the form that Cajas asks for.
    t->setDisplayFormat(QStringLiteral("HH:mm"));
    t->setMinimumHeight(kAltoTactil);
    return t;
}

QTime horaEnPunto()
{
    // Drops the minutes, so that a reservation is offered on the hour: at 14:37 the box starts at
    // 14:00.
    return QTime(Reloj::ahora().time().hour(), 0);
}

// A list of reservations as the report grid loads it: one field per title.
Recordset tablaDe(const QStringList& titulos, const QList<QVariantList>& filas)
{
    Recordset rs;
    // The values of a row are matched to the titles by position, so both lists must keep the same
    // order.
    rs.abrir(titulos);
    for (const QVariantList& f : filas)
        rs.agregarFila(f);
    rs.MoveFirst();
    return rs;
}

void pintarPorEstado(FlexGridReport& grid, const QList<clsReserva>& reservas)
{
    // Row 0 of the grid holds the titles, so reservation i sits on row i + 1: the third one, i =
    // 2, is painted on row 3. The list must be the one the grid was loaded from, in the same
    // order.
    for (int i = 0; i < reservas.size(); ++i)
        grid.PintarFila(i + 1, reservas[i].estado == QLatin1String("Pendiente") ? ReservasModelo::kPendiente
                                                                                : ReservasModelo::kCumplida);
}
} // namespace

FrmReservas::FrmReservas(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmReservas"));
    setWindowTitle(QStringLiteral("Registro de Reservas"));
    EstiloTactil::iconoPrincipal(this);
    construir();
    resize(1000, 700);

    // The calendar needs its day before LimpiarFormulario, which reads it to mark the month and to
    // list that day's reservations.
    dtpAlmanaque->setValue(FechaSistemaDia);
    LimpiarFormulario();
    CargarReservasHoy();
    CargarReservasSinCumplir();
}

void FrmReservas::construir()
{
    SSTab = new QTabWidget(this);
    SSTab->setObjectName(QStringLiteral("SSTab"));
    SSTab->addTab(construirRegistro(), QStringLiteral("Registrar o Modificar"));
    SSTab->addTab(construirConsulta(), QStringLiteral("Consulta"));
    SSTab->addTab(construirPendientes(), QStringLiteral("Sin Cumplirr"));
    // The signal answers the user's click, not a change of tab made in code, and it also comes
    // when the current tab is clicked. The click ends editing and empties both forms, so a
    // reservation picked in one tab is not carried into another.
    connect(SSTab, &QTabWidget::tabBarClicked, this, [this] {
        m_modelo.setEditando(false);
        LimpiarFormulario();
    });

    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    connect(cmdCerrar, &BtnGeneral::Click, this, &QDialog::close);

    // The legend takes its colours from the model constants that also paint the grid rows, so the
    // two stay in step.
    auto* leyenda = new QHBoxLayout;
    for (const auto& [color, texto] :
         {std::pair{ReservasModelo::kPendiente, QStringLiteral("Reserva Pendiente")},
          std::pair{ReservasModelo::kCumplida, QStringLiteral("Reserva Cumplida")}}) {
        auto* muestra = new QLabel;
        muestra->setFixedSize(30, 20);
        pintarFondo(muestra, color);
        leyenda->addWidget(muestra);
        leyenda->addWidget(new QLabel(texto));
        leyenda->addSpacing(20);
    }
    leyenda->addStretch();
    leyenda->addWidget(cmdCerrar);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(SSTab, 1);
    raiz->addLayout(leyenda);
}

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
    txtAbonoEfectivo = abono("txtAbonoEfectivo", QStringLiteral("Efectivo"));
    txtAbonoTarjeta = abono("txtAbonoTarjeta", QStringLiteral("Tarjeta"));
    txtAbonoConsignacion = abono("txtAbonoConsignacion", QStringLiteral("Consignacion"));
    TextMesa = caja("TextMesa");
    TextDetalles = caja("TextDetalles");

    auto* fecha = new QHBoxLayout;
    fecha->addWidget(dtpFecha, 1);
    fecha->addWidget(Label7);
    auto* frmAbono = new QFrame;
    frmAbono->setObjectName(QStringLiteral("frmAbono"));
    auto* abonos = new QFormLayout(frmAbono);
    abonos->setContentsMargins(0, 0, 0, 0);
    abonos->addRow(QStringLiteral("Efectivo"), txtAbonoEfectivo);
    abonos->addRow(QStringLiteral("Tarjeta"), txtAbonoTarjeta);
    abonos->addRow(QStringLiteral("Consignacion"), txtAbonoConsignacion);

    auto* campos = new QFormLayout(Frame);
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
    // The top margin includes the height of the panel's heading, so that the first field is not
    // laid out underneath it.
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
    frmRegistroReserva->setSizeHeight(620 * 15);
    auto* fila = new QHBoxLayout(pagina);
    fila->addWidget(frmRegistroReserva, 3, Qt::AlignTop);
    fila->addLayout(lista, 2);

    connect(cmdNuevo, &BtnGeneral::Click, this, &FrmReservas::nuevo);
    connect(BtnRegistrar, &BtnGeneral::Click, this, &FrmReservas::registrar);
    connect(cmdImprimir, &BtnGeneral::Click, this, &FrmReservas::imprimirReserva);
    connect(chkEstado, &QPushButton::clicked, this, &FrmReservas::cambiarEstado);
    connect(fgrReservasHoy, &FlexGridReport::SelectRow, this,
            [this] { elegirHoy(fgrReservasHoy->FilaEdicion()); });
    connect(dtpFecha, &QDateEdit::dateChanged, this, &FrmReservas::MostrarDiaSemana);
    // Enter in the cash box goes straight to the table box, passing over the other two deposit
    // boxes. The key arrives by reference, so the emitter of the signal sees the 0; 13 is the
    // carriage return character, tested beside Qt's own key code.
    connect(txtAbonoEfectivo, &TextValidador::KeyPress, this, [this](int& tecla) {
        if (tecla == Qt::Key_Return || tecla == 13) {
            tecla = 0;
            TextMesa->setFocus();
        }
    });
    // These are the starting widgets of the jump table in eventFilter. A widget added to that
    // table has no effect until the filter is installed on it here too.
    for (QWidget* w : {static_cast<QWidget*>(TextNombreCliente), static_cast<QWidget*>(TextTelefono),
                       static_cast<QWidget*>(dtpFecha), static_cast<QWidget*>(TextPersonas),
                       static_cast<QWidget*>(TextMesa)})
        w->installEventFilter(this);
    return pagina;
}

QWidget* FrmReservas::construirConsulta()
{
    auto* pagina = new QWidget;
    dtpAlmanaque = new Almanaque;
    dtpAlmanaque->setObjectName(QStringLiteral("dtpAlmanaque"));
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
    txtMesaConsulta = caja("txtMesaConsulta");
    txtDetalleConsulta = caja("txtDetalleConsulta");
    auto* frmAbonoConsulta = new QFrame;
    frmAbonoConsulta->setObjectName(QStringLiteral("frmAbonoConsulta"));
    auto* abonos = new QGridLayout(frmAbonoConsulta);
    abonos->setContentsMargins(0, 0, 0, 0);
    // Each entry holds the address of a member pointer, so the loop below both creates the widget
    // and stores it in its member. LimpiarFormulario and CargarReservaConsulta rely on those
    // members being set.
    const struct {
        const char* etiqueta;
        QLabel** actual;
        const char* nombreActual;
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
    for (const auto& fila : filas) {
        *fila.actual = new QLabel;
        (*fila.actual)->setObjectName(QString::fromLatin1(fila.nombreActual));
        (*fila.actual)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        *fila.mas = abono(fila.nombreMas, QString::fromLatin1(fila.etiqueta));
        // A line reads as label, current deposit, plus sign, further amount: 50000 in the label
        // and 20000 in the box stand for a deposit of 70000 once the change is saved.
        abonos->addWidget(new QLabel(QString::fromLatin1(fila.etiqueta)), f, 0);
        abonos->addWidget(*fila.actual, f, 1);
        abonos->addWidget(new QLabel(QStringLiteral("+")), f, 2);
        abonos->addWidget(*fila.mas, f, 3);
        ++f;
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
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdModificar);
    botones->addWidget(cmdImprimirConsulta);

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(dtpAlmanaque);
    izquierda->addWidget(LabelFechaConsulta);
    izquierda->addWidget(fgrConsultaReservas, 1);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(frmConsultaReserva);
    derecha->addLayout(botones);
    derecha->addStretch();
    auto* fila = new QHBoxLayout(pagina);
    fila->addLayout(izquierda, 1);
    fila->addLayout(derecha, 1);

    connect(dtpAlmanaque, &Almanaque::ChangeValue, this, &FrmReservas::elegirDia);
    // Turning to another month or year marks its reserved days and leaves the form alone; choosing
    // a day goes through elegirDia, which clears it.
    connect(dtpAlmanaque, &Almanaque::ChangeMonth, this, &FrmReservas::MarcarDiasReservados);
    connect(dtpAlmanaque, &Almanaque::ChangeYear, this, &FrmReservas::MarcarDiasReservados);
    connect(fgrConsultaReservas, &FlexGridReport::SelectRow, this,
            [this] { elegirConsulta(fgrConsultaReservas->FilaEdicion()); });
    connect(cmdModificar, &BtnGeneral::Click, this, &FrmReservas::modificar);
    connect(cmdImprimirConsulta, &BtnGeneral::Click, this, &FrmReservas::imprimirReserva);
    return pagina;
}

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
        // The column is recognised by its title in row 0 and not by its number, so elegirPendiente
        // does not depend on the order of the columns. The title is trimmed because it is compared
        // exactly there.
        const int col = fgrListaPendientes->ColumnaEdicion();
        elegirPendiente(fgrListaPendientes->FilaEdicion(),
                        fgrListaPendientes->TablaConsulta()->TextMatrix(0, col).trimmed());
    });
    return pagina;
}

bool FrmReservas::eventFilter(QObject* objeto, QEvent* e)
{
    // A key press has two uses here: Enter moves the focus along the boxes, and a character that
    // would spoil the number of persons is refused. Returning true stops the event before the box
    // sees it; the rest goes on to QDialog.
    if (e->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(e);
        const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
        // Each pair sends Enter from its first widget to its second. The persons box leads to the
        // inner widget of the cash deposit, and the KeyPress handler of that deposit box leads on
        // to TextMesa.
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
                    // Consuming Enter after the jump also keeps QDialog from taking it as a press
                    // of a default button.
                    salto.hacia->setFocus();
                    return true;
                }
            }
        }
        // The text is tested as it would read with the new character at its end: with 12 in the
        // box, "5" gives 0125 and passes, while "a" gives 012a and is refused. Backspace and the
        // arrows carry no printable text, so they skip the test.
        if (objeto == TextPersonas && !tecla->text().isEmpty() && tecla->text().at(0).isPrint() &&
            !NumeroTexto::esNumero(QStringLiteral("0") + TextPersonas->text() + tecla->text())) {
            ModuleMsg::MensajeSimple(QStringLiteral("Numeros. Por Favor Escriba Numeros"),
                                     NombreEstablecimiento, IconoMensaje::Ninguno);
            QApplication::beep();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, e);
}

void FrmReservas::LimpiarFormulario()
{
    // Both tabs go back to having no reservation picked. The model is reset first, so idActual()
    // no longer names the old reservation once the boxes are blank. The edit flag is left alone;
    // registrar, modificar, nuevo and the tab click reset it themselves.
    m_modelo.limpiar();
    for (QLineEdit* c :
         {TextNombreCliente, TextTelefono, TextPersonas, TextMesa, TextDetalles, txtClienteConsulta,
          txtTelefonoConsulta, txtPersonasConsulta, txtMesaConsulta, txtDetalleConsulta})
        c->clear();
    for (TextValidador* t : {txtAbonoEfectivo, txtAbonoTarjeta, txtAbonoConsignacion,
                             txtAbonoEfectivoConsulta, txtAbonoTarjetaConsulta, txtAbonoConsignacionConsulta})
        t->setText(QString());
    for (QLabel* l : {lblAbonoEfectivo, lblAbonoTarjeta, lblAbonoConsignacion})
        l->clear();
    dtpHora->setTime(horaEnPunto());
    dtpHoraConsulta->setTime(horaEnPunto());
    dtpFecha->setDate(FechaSistemaDia);
    dtpFechaConsulta->setDate(FechaSistemaDia);
    // dateChanged is emitted when the date differs from the one shown, so the weekday is also
    // written here for the case where the box already held the system day.
    MostrarDiaSemana();
    // Viewing a fulfilled reservation leaves its frame disabled and its save button off. Without
    // these lines nothing could be typed or saved after looking at one.
    Frame->setEnabled(true);
    pintarFondo(Frame, caraBoton());
    frmConsultaReserva->setEnabled(true);
    pintarFondo(frmConsultaReserva, caraBoton());
    BtnRegistrar->setEnabled(true);
    cmdModificar->setEnabled(true);
    // The marks and the day's list are read from the store again, so a caller that has just saved
    // sees its change. Each clearing therefore costs two reads.
    MarcarDiasReservados();
    CargarConsultaDia(dtpAlmanaque->Value());
}

void FrmReservas::MarcarDiasReservados()
{
    protegido(QStringLiteral("MarcarDiasReservados"), [this] {
        // Month and year come from the calendar's own value, so it must already stand on the month
        // to be marked. If the read fails, ListSelect is not reached and the earlier marks stay.
        const QDate dia = dtpAlmanaque->Value();
        QStringList dias = DAO_Reservas().ListaResevas(dia.month(), dia.year());
        dtpAlmanaque->ListSelect(dias);
    });
}

void FrmReservas::CargarConsultaDia(const QDate& fecha)
{
    protegido(QStringLiteral("CargarConsultaDia"), [&] {
        Recordset rs = DAO_Reservas().ConsultarDia(fecha.toString(QStringLiteral("yyyy-MM-dd")), false);
        fgrConsultaReservas->CargarTabla(rs);
    });
    // A single reservation keeps the loaded widths; two or more are painted by state.
    if (fgrConsultaReservas->rows() > 2) {
        // rows() counts the title row: two reservations give 3 and enter this branch, one gives 2
        // and does not.
        fgrConsultaReservas->setRowHeightMin(400);
        fgrConsultaReservas->setColWidth(QStringLiteral("Detalles"), 2000);
        fgrConsultaReservas->setColWidth(QStringLiteral("Nombre"), 2000);
        fgrConsultaReservas->setColWidth(QStringLiteral("idcodigo"), 10);
        fgrConsultaReservas->setColWidth(QStringLiteral("Estado"), 10);
        // This list arrives as a Recordset and not as clsReserva objects, so pintarPorEstado
        // cannot be used and the state is read back from the grid. A value other than exactly
        // "Pendiente" gets the fulfilled colour.
        for (int f = 1; f < fgrConsultaReservas->rows(); ++f)
            fgrConsultaReservas->PintarFila(f, fgrConsultaReservas->TextMatrix(f, QStringLiteral("Estado")) ==
                                                       QLatin1String("Pendiente")
                                                   ? ReservasModelo::kPendiente
                                                   : ReservasModelo::kCumplida);
    }
    LabelFechaConsulta->setText(QStringLiteral("Fecha Consulta ") +
                                fecha.toString(QStringLiteral("dd/MM/yyyy")));
}

void FrmReservas::CargarReservasHoy()
{
    // The read fills a local list and the grid is loaded after it succeeds, so a failure leaves
    // the earlier rows on the screen.
    QList<clsReserva> reservas;
    if (!protegido(QStringLiteral("CargarReservasHoy"),
                   [&] { reservas = DAO_Reservas().RegistroDia(FechaSistema); }))
        return;
    QList<QVariantList> filas;
    for (const clsReserva& r : reservas)
        filas << QVariantList{r.idCodigo, r.FechaReserva.toString(QStringLiteral("dd/MM/yyyy")),
                              r.nombre,   NumeroTexto::escribirSimple(r.Abono),
                              r.especie,  r.Detalles};
    Recordset rs = tablaDe({QStringLiteral("ID"), QStringLiteral("Fecha"), QStringLiteral("Cliente"),
                            QStringLiteral("Abono"), QStringLiteral("Especie"), QStringLiteral("Detalles")},
                           filas);
    fgrReservasHoy->CargarTabla(rs);
    fgrReservasHoy->setRowHeightMin(400);
    pintarPorEstado(*fgrReservasHoy, reservas);
    fgrReservasHoy->FormatoTabla();
    fgrReservasHoy->setColWidth(QStringLiteral("Detalles"), 2000);
    // The id column is given no width but must stay in the table, because elegirHoy reads the id
    // of the chosen row from it.
    fgrReservasHoy->setColWidth(QStringLiteral("ID"), 0);
}

void FrmReservas::CargarReservasSinCumplir()
{
    QList<clsReserva> reservas;
    if (!protegido(QStringLiteral("CargarReservasSinCumplir"),
                   [&] { reservas = DAO_Reservas().SinCumplir(); }))
        return;
    // m_pendientes must match the grid row for row, because elegirPendiente looks up its
    // reservation there by row number. Both are replaced after a good read and from the same list,
    // so a failed read leaves the old pair together.
    m_pendientes = reservas;
    QList<QVariantList> filas;
    for (const clsReserva& r : reservas)
        filas << QVariantList{r.idCodigo,
                              r.FechaReserva.toString(QStringLiteral("dd/MM/yyyy")),
                              r.nombre,
                              ReservasModelo::textoAbono(r.Abono),
                              r.especie,
                              r.Detalles,
                              QStringLiteral("Clic para cerrar")};
    // The titles also work as keys: the widths below are set by title, and elegirPendiente
    // compares the touched one with "Cerrar". Renaming a title means changing those places too.
    Recordset rs = tablaDe({QStringLiteral("ID"), QStringLiteral("Fecha"), QStringLiteral("Cliente"),
                            QStringLiteral("Abono"), QStringLiteral("Especie"), QStringLiteral("Detalles"),
                            QStringLiteral("Cerrar")},
                           filas);
    fgrListaPendientes->CargarTabla(rs);
    pintarPorEstado(*fgrListaPendientes, reservas);
    fgrListaPendientes->FormatoTabla();
    for (const auto& [titulo, ancho] :
         {std::pair{QStringLiteral("Fecha"), 1000}, std::pair{QStringLiteral("Detalles"), 2000},
          std::pair{QStringLiteral("ID"), 0}, std::pair{QStringLiteral("Especie"), 900},
          std::pair{QStringLiteral("Abono"), 1000}, std::pair{QStringLiteral("Cerrar"), 1000}})
        fgrListaPendientes->setColWidth(titulo, ancho);
    fgrListaPendientes->setRowHeightMin(450);
}

void FrmReservas::CargarReservaRegistro(int idReserva)
{
    // cargar makes the reservation the one in hand, so that a later save, print or change of state
    // acts on it. The widgets are filled once it has succeeded.
    clsReserva r;
    if (!protegido(QStringLiteral("CargarReservaRegistro"), [&] { r = m_modelo.cargar(idReserva); }))
        return;
    TextNombreCliente->setText(r.nombre + QLatin1Char(' '));
    TextTelefono->setText(r.Telefono + QLatin1Char(' '));
    // The hour is stored as text with seconds, so "18:30:00" is shown as 18:30. A text in another
    // form gives an invalid QTime, which QTimeEdit ignores, and the box keeps its former hour.
    dtpHora->setTime(QTime::fromString(r.Hora, QStringLiteral("HH:mm:ss")));
    TextPersonas->setText(QString::number(r.Personas));
    // The stored parts of the deposit go into editable boxes because guardar replaces them with
    // what the boxes hold. The consult tab shows them in labels instead and adds what is typed.
    txtAbonoEfectivo->setText(NumeroTexto::escribirSimple(r.AbonoEfectivo));
    txtAbonoTarjeta->setText(NumeroTexto::escribirSimple(r.AbonoTarjeta));
    txtAbonoConsignacion->setText(NumeroTexto::escribirSimple(r.AbonoConsignacion));
    TextDetalles->setText(r.Detalles);
    TextMesa->setText(r.Mesa);
    dtpFecha->setDate(r.FechaReserva);
    // A state other than "Pendiente" is shown as fulfilled and locks the tab: the state button,
    // the frame and the save button go off together. LimpiarFormulario turns the frame and the
    // save button on again, while the state button is set at each load.
    const bool pendiente = r.estado == QLatin1String("Pendiente");
    chkEstado->setText(pendiente ? QStringLiteral("Pendiente") : QStringLiteral("Cumplida"));
    chkEstado->setEnabled(pendiente);
    Frame->setEnabled(pendiente);
    pintarFondo(Frame, pendiente ? ReservasModelo::kMarcoPendiente : caraBoton());
    BtnRegistrar->setEnabled(pendiente);
}

void FrmReservas::CargarReservaConsulta(int idReserva)
{
    clsReserva r;
    if (!protegido(QStringLiteral("CargarReservaConsulta"), [&] { r = m_modelo.cargar(idReserva); }))
        return;
    txtClienteConsulta->setText(r.nombre + QLatin1Char(' '));
    txtTelefonoConsulta->setText(r.Telefono + QLatin1Char(' '));
    dtpHoraConsulta->setTime(QTime::fromString(r.Hora, QStringLiteral("HH:mm:ss")));
    dtpFechaConsulta->setDate(r.FechaReserva);
    txtPersonasConsulta->setText(QString::number(r.Personas));
    txtDetalleConsulta->setText(r.Detalles);
    txtMesaConsulta->setText(r.Mesa);
    // The current parts are for reading and do not return to the model; cajasConsulta collects
    // just the further amounts.
    lblAbonoEfectivo->setText(ReservasModelo::textoAbono(r.AbonoEfectivo));
    lblAbonoTarjeta->setText(ReservasModelo::textoAbono(r.AbonoTarjeta));
    lblAbonoConsignacion->setText(ReservasModelo::textoAbono(r.AbonoConsignacion));
    const bool pendiente = r.estado == QLatin1String("Pendiente");
    frmConsultaReserva->setEnabled(pendiente);
    // The colouring is the reverse of the first tab: here a pending reservation keeps the neutral
    // face and a fulfilled one is coloured.
    pintarFondo(frmConsultaReserva, pendiente ? caraBoton() : ReservasModelo::kCumplida);
    cmdModificar->setEnabled(pendiente);
    // The further amounts start at 0, so saving without typing one adds nothing. Loading the
    // current parts here would count them twice: 50000 stored and 50000 in the box would make
    // 100000.
    for (TextValidador* t : {txtAbonoEfectivoConsulta, txtAbonoTarjetaConsulta, txtAbonoConsignacionConsulta})
        t->setText(QStringLiteral("0"));
}

void FrmReservas::MostrarDiaSemana()
{
    Label7->setText(ReservasModelo::diaSemana(dtpFecha->date()));
}

ReservasModelo::Cajas FrmReservas::cajasRegistro() const
{
    // The values are matched to the fields of Cajas by position. All but the date are QString, so
    // two swapped ones would still compile and land in the wrong field; a change in the struct's
    // order must be followed here and in cajasConsulta. The hour gets fixed seconds: 19:30 becomes
    // "19:30:00".
    return {
        TextNombreCliente->text(), TextTelefono->text(),
        dtpFecha->date(),          dtpHora->time().toString(QStringLiteral("HH:mm")) + QStringLiteral(":00"),
        TextPersonas->text(),      TextMesa->text(),
        TextDetalles->text(),      txtAbonoEfectivo->Text(),
        txtAbonoTarjeta->Text(),   txtAbonoConsignacion->Text()};
}

ReservasModelo::Cajas FrmReservas::cajasConsulta() const
{
    // The order is that of cajasRegistro, but the last three values are amounts to add and not the
    // whole deposit. Cajas carries no mark of the difference, so this one belongs to modificar and
    // not to guardar.
    return {txtClienteConsulta->text(),
            txtTelefonoConsulta->text(),
            dtpFechaConsulta->date(),
            dtpHoraConsulta->time().toString(QStringLiteral("HH:mm")) + QStringLiteral(":00"),
            txtPersonasConsulta->text(),
            txtMesaConsulta->text(),
            txtDetalleConsulta->text(),
            txtAbonoEfectivoConsulta->Text(),
            txtAbonoTarjetaConsulta->Text(),
            txtAbonoConsignacionConsulta->Text()};
}

// Writes the amounts back as the model left them, so that a box without a number shows the "0"
// that was counted for it. The flag picks the boxes of the consult tab when true and those of the
// first tab when false.
void FrmReservas::mostrarAbonos(const ReservasModelo::Cajas& cajas, bool consulta)
{
    (consulta ? txtAbonoEfectivoConsulta : txtAbonoEfectivo)->setText(cajas.efectivo);
    (consulta ? txtAbonoTarjetaConsulta : txtAbonoTarjeta)->setText(cajas.tarjeta);
    (consulta ? txtAbonoConsignacionConsulta : txtAbonoConsignacion)->setText(cajas.consignacion);
}

void FrmReservas::aplicarRechazo(const ReservasModelo::Rechazo& rechazo, bool consulta)
{
    // The message is answered before the focus moves, so the cursor then waits in the box to
    // correct. The flag chooses between the boxes of the two tabs.
    ModuleMsg::MensajeSimple(rechazo.texto, QString::fromLatin1(ReservasModelo::kTituloDatos), rechazo.icono);
    switch (rechazo.foco) {
    case ReservasModelo::Foco::Personas:
        (consulta ? txtPersonasConsulta : TextPersonas)->setFocus();
        break;
    case ReservasModelo::Foco::Mesa:
        (consulta ? txtMesaConsulta : TextMesa)->setFocus();
        break;
    case ReservasModelo::Foco::Fecha:
        (consulta ? dtpFechaConsulta : dtpFecha)->setFocus();
        break;
    case ReservasModelo::Foco::Ninguno:
        break;
    }
}

void FrmReservas::registrar()
{
    ReservasModelo::Cajas cajas = cajasRegistro();
    ReservasModelo::Rechazo rechazo;
    // Taken before the save, so that the question about the ticket is asked for a new reservation
    // and not for a changed one.
    const bool nueva = !m_modelo.editando();
    bool guardado = false;
    // A failed write keeps what was typed, so that a second press can save it.
    const bool escrito =
        protegido(QStringLiteral("BtnRegistrar_Click"), [&] { guardado = m_modelo.guardar(cajas, rechazo); });
    // Two flags separate three outcomes: a failed write, already reported by protegido; a refused
    // check, whose message is still to be shown; and a saved reservation. The deposit boxes are
    // refreshed in each of them.
    mostrarAbonos(cajas, false);
    if (!escrito)
        return;
    if (!guardado) {
        aplicarRechazo(rechazo, false);
        return;
    }
    // Printing has to come before LimpiarFormulario, because imprimirReserva takes the reservation
    // in hand from the model and does nothing once that is reset.
    if (nueva && ModuleMsg::MensajeSimple(QStringLiteral("Desea Imprimir el Tiquete de Reserva"),
                                          NombreEstablecimiento, IconoMensaje::Pregunta,
                                          BotonesMensaje::SiNo) == RespuestaMensaje::Si)
        imprimirReserva();
    m_modelo.setEditando(false);
    LimpiarFormulario();
    // LimpiarFormulario reloads the consulted day but not today's list, so the saved reservation
    // would be missing from it without this call.
    CargarReservasHoy();
    MarcarDiasReservados();
}

void FrmReservas::modificar()
{
    // With no reservation picked the button does nothing and gives no message, and the boxes keep
    // what was typed.
    if (m_modelo.idActual() <= 0)
        return;
    ReservasModelo::Cajas cajas = cajasConsulta();
    ReservasModelo::Rechazo rechazo;
    bool guardado = false;
    const bool escrito = protegido(QStringLiteral("cmdModificar_Click"),
                                   [&] { guardado = m_modelo.modificar(cajas, rechazo); });
    mostrarAbonos(cajas, true);
    if (!escrito)
        return;
    // A refused change returns before the form is cleared, so the typed values stay and can be
    // corrected.
    if (!guardado) {
        aplicarRechazo(rechazo, true);
        return;
    }
    m_modelo.setEditando(false);
    // Clearing also drops the reservation in hand, so a second press stops at the first check and
    // does not add the same amounts again.
    LimpiarFormulario();
    MarcarDiasReservados();
}

void FrmReservas::imprimirReserva()
{
    // Both print buttons and the question after a new save arrive here. The model has one
    // reservation in hand for all tabs, and it is passed on by its id, not by the contents of the
    // boxes.
    if (m_modelo.idActual() <= 0)
        return;
    if (ImpresionCxPg* impresion = ImpresionCxPg::destino())
        impresion->reserva(m_modelo.idActual());
}

void FrmReservas::cambiarEstado()
{
    // The amounts are taken from the boxes and not from the store, so one that was typed but not
    // yet saved also refuses. With 20000 in one box the method ends here; with 0 in all three the
    // question follows.
    if (ReservasModelo::tieneAbono(cajasRegistro())) {
        ModuleMsg::MensajeSimple(
            QStringLiteral("No puede cumplir una reserva con abono hasta que el cliente la haga efectiva"),
            QStringLiteral("Cumplimieno de Reservas"), IconoMensaje::Informacion);
        return;
    }
    if (ModuleMsg::MensajeSimple(QStringLiteral("Una ves Cumplida la reserva no podra midificarla"),
                                 QStringLiteral("Anulacion de Reserva"), IconoMensaje::Pregunta,
                                 BotonesMensaje::SiNo) != RespuestaMensaje::Si)
        return;
    const int id = m_modelo.idActual();
    // The reload with the same id shows the new state, and a fulfilled reservation then locks the
    // frame and its buttons.
    if (protegido(QStringLiteral("chkEstado_Click"), [id] { ReservasModelo::cumplir(id); }))
        CargarReservaRegistro(id);
}

void FrmReservas::elegirHoy(int fila)
{
    // The title row and a row outside the grid hold no reservation. The test of the id below also
    // drops a cell without a number, for which toInt gives 0.
    if (fila < 1 || fila >= fgrReservasHoy->rows())
        return;
    const int id = fgrReservasHoy->TextMatrix(fila, QStringLiteral("ID")).toInt();
    if (id <= 0)
        return;
    // The state button appears once a reservation is picked, and the edit flag makes the next save
    // replace that reservation instead of registering another.
    chkEstado->show();
    m_modelo.setEditando(true);
    CargarReservaRegistro(id);
}

void FrmReservas::elegirConsulta(int fila)
{
    if (fila < 1 || fila >= fgrConsultaReservas->rows())
        return;
    // This grid is loaded directly from the query, so its id column is called idcodigo and not ID
    // as in the lists made by tablaDe.
    const int id = fgrConsultaReservas->TextMatrix(fila, QStringLiteral("idcodigo")).toInt();
    if (id <= 0)
        return;
    m_modelo.setEditando(true);
    CargarReservaConsulta(id);
}

void FrmReservas::elegirPendiente(int fila, const QString& columna)
{
    // Reservations are on rows 1 to m_pendientes.size(): with 4 pending, row 4 is element 3 and
    // row 5 is ignored. A touch on another column does nothing.
    if (columna != QLatin1String("Cerrar") || fila < 1 || fila > m_pendientes.size())
        return;
    const clsReserva& reserva = m_pendientes[fila - 1];
    // The amount tested is the one read when the list was loaded, not a fresh one from the store.
    if (!Dinero::iguales(reserva.Abono, 0.0)) {
        ModuleMsg::MensajeSimple(
            QStringLiteral("No se puede cerrar una reserva con abono, debe cambiarle la fecha"),
            NombreEstablecimiento, IconoMensaje::Critico);
        return;
    }
    if (ModuleMsg::MensajeSimple(QStringLiteral("Esta seguro que quiere cerrar esta reserva"),
                                 NombreEstablecimiento, IconoMensaje::Pregunta,
                                 BotonesMensaje::SiNo) != RespuestaMensaje::Si)
        return;
    // reserva refers to an element of m_pendientes, which the reload below replaces, so the id is
    // copied out for the write.
    const int id = reserva.idCodigo;
    if (protegido(QStringLiteral("fgrListaPendientes_SelectRow"), [id] { ReservasModelo::cumplir(id); }))
        CargarReservasSinCumplir();
}

void FrmReservas::elegirDia(const QDate&)
{
    // The date argument is not needed: LimpiarFormulario reads the chosen day from the calendar,
    // lists its reservations and drops the one in hand.
    LimpiarFormulario();
}

void FrmReservas::nuevo()
{
    LimpiarFormulario();
    m_modelo.setEditando(false);
    // The state button belongs to a picked reservation. Its text is made neutral as well, so that
    // the state of the last one does not linger.
    chkEstado->hide();
    chkEstado->setText(QStringLiteral("Estado de Reserva"));
    frmRegistroReserva->show();
    // A disabled frame denies the focus to its boxes, so it has to be enabled before setFocus.
    Frame->setEnabled(true);
    TextNombreCliente->setFocus();
}
