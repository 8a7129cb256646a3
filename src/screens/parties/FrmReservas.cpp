// What the reservations screen does: loading its lists and panels, and the handlers of its buttons,
// lists and calendar. Its controls are built in FrmReservasVista.cpp.
#include "screens/parties/FrmReservas.h"

#include "foundation/base/Dinero.h"
#include "foundation/base/Errores.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Reloj.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/Recordset.h"
#include "parties/cuentas/DAO_Reservas.h"
#include "parties/cuentas/ImpresionCxPg.h"
#include "settings/VariablesGlobales.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/Almanaque.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/ControlPanelXP.h"
#include "ui/touch/EnterEnCajas.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/TextValidador.h"
#include "ui/touch/TextoTactil.h"

#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>

#include <functional>
#include <utility>

namespace
{
// Passed with the procedure name to Errores::mostrar, so a store failure on this screen is
// reported with the place it came from.
const QString kModulo = QStringLiteral("Formulario");
const QString kUnidad = QStringLiteral("FrmReservas");

// Runs a read or write of the store; a failure is shown as any database error and reported false.
bool protegido(const QString& procedimiento, const std::function<void()>& trabajo)
{
    // Only DatabaseError is caught; any other exception passes through to the caller. The work
    // runs at once on the caller's stack, which is why the lambdas below can capture locals by
    // reference and leave their results there.
    try {
        trabajo();
        return true;
    } catch (const DatabaseError& e) {
        Errores::mostrar(e.code(), e.text(), procedimiento, kModulo, kUnidad);
        // The message has already been shown here, so callers only have to stop; they must not
        // report the failure a second time.
        return false;
    }
}

// The current hour with its minutes dropped: at 14:37 it gives 14:00. LimpiarFormulario uses it as
// the starting time of both panels.
QTime horaEnPunto()
{
    return QTime(Reloj::ahora().time().hour(), 0);
}

// A list of reservations as the report grid loads it: one field per title.
Recordset tablaDe(const QStringList& titulos, const QList<QVariantList>& filas)
{
    // The fields are created from the titles before any row goes in, so each row must give its
    // values in the order of `titulos`. With no rows the result still carries the titles.
    Recordset rs;
    rs.abrir(titulos);
    for (const QVariantList& f : filas)
        rs.agregarFila(f);
    // Adding rows moves through the recordset, so it is put back on its first row before it is
    // handed to a grid.
    rs.MoveFirst();
    return rs;
}

// Colours the rows by position: reservation i sits in grid row i + 1, because row 0 holds the
// titles. The list must therefore be the one the grid was loaded from, in the same order. Any
// state other than "Pendiente" takes the fulfilled colour.
void pintarPorEstado(FlexGridReport& grid, const QList<clsReserva>& reservas)
{
    for (int i = 0; i < reservas.size(); ++i)
        grid.PintarFila(i + 1, reservas[i].estado == QLatin1String("Pendiente") ? ReservasModelo::kPendiente
                                                                                : ReservasModelo::kCumplida);
}
} // namespace
// construir() has to run before anything that touches a control. The calendar then gets its day
// before LimpiarFormulario, which reads that day to mark the month and load the day's list. The
// lists for today and for the pending reservations are loaded apart, since clearing the form does
// not refresh them.
FrmReservas::FrmReservas(QWidget* parent) : QDialog(parent)
{
    EnterEnCajas::proteger(this);
    setObjectName(QStringLiteral("FrmReservas"));
    setWindowTitle(QStringLiteral("Registro de Reservas"));
    EstiloTactil::iconoPrincipal(this);
    construir();
    resize(1000, 700);

    dtpAlmanaque->setValue(FechaSistemaDia);
    LimpiarFormulario();
    CargarReservasHoy();
    CargarReservasSinCumplir();
    TextoTactil::vincularCajas(this);
}

// Empties the model and both panels, then reloads what depends on the calendar. It leaves the
// editing flag to its callers, which set it themselves, and does not reload today's list or the
// pending one, so a handler that changes those must call their loaders too.
void FrmReservas::LimpiarFormulario()
{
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
    // The weekday label is derived from dtpFecha, so it is refreshed after the date is put back to
    // the system day.
    MostrarDiaSemana();
    // Undoes the locks that CargarReservaRegistro and CargarReservaConsulta put on for a
    // reservation that is no longer pending; without this, the next one would open in disabled
    // panels.
    Frame->setEnabled(true);
    pintarFondo(Frame, caraBoton());
    frmConsultaReserva->setEnabled(true);
    pintarFondo(frmConsultaReserva, caraBoton());
    BtnRegistrar->setEnabled(true);
    cmdModificar->setEnabled(true);
    cmdAnular->setEnabled(true);
    MarcarDiasReservados();
    // Uses the day chosen in the calendar, not the system day, so the user stays on the day being
    // consulted after a save or a cancellation.
    CargarConsultaDia(dtpAlmanaque->Value());
}

// Asks for the whole month of the day selected in the calendar and marks the days returned. If the
// read fails, the marks already there stay.
void FrmReservas::MarcarDiasReservados()
{
    protegido(QStringLiteral("MarcarDiasReservados"), [this] {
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
        // rows() counts the title row, so one reservation gives 2 and does not enter here, while
        // two give 3 and do.
        fgrConsultaReservas->setRowHeightMin(400);
        fgrConsultaReservas->setColWidth(QStringLiteral("Detalles"), 2000);
        fgrConsultaReservas->setColWidth(QStringLiteral("Nombre"), 2000);
        // These two columns are narrowed but must stay in the grid: elegirConsulta reads the id
        // from "idcodigo", and the loop below reads "Estado" to choose each colour.
        fgrConsultaReservas->setColWidth(QStringLiteral("idcodigo"), 10);
        fgrConsultaReservas->setColWidth(QStringLiteral("Estado"), 10);
        // Starts at 1 to skip the titles. This grid is loaded straight from the query, with no
        // list of clsReserva beside it, so the state is read back from the cells instead of using
        // pintarPorEstado.
        for (int f = 1; f < fgrConsultaReservas->rows(); ++f)
            fgrConsultaReservas->PintarFila(f, fgrConsultaReservas->TextMatrix(f, QStringLiteral("Estado")) ==
                                                       QLatin1String("Pendiente")
                                                   ? ReservasModelo::kPendiente
                                                   : ReservasModelo::kCumplida);
    }
    LabelFechaConsulta->setText(QStringLiteral("Fecha Consulta ") +
                                fecha.toString(QStringLiteral("dd/MM/yyyy")));
}

// Shows the reservations of the system day, whatever day the calendar is on. A failed read returns
// before the grid is touched, so the previous rows remain.
void FrmReservas::CargarReservasHoy()
{
    QList<clsReserva> reservas;
    if (!protegido(QStringLiteral("CargarReservasHoy"),
                   [&] { reservas = DAO_Reservas().RegistroDia(FechaSistema); }))
        return;
    QList<QVariantList> filas;
    // The values follow the order of the titles given to tablaDe below, and the rows keep the
    // order of `reservas`, on which pintarPorEstado depends.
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
    // Width 0 hides the id from the user, but the column must remain because elegirHoy reads the
    // chosen reservation from it.
    fgrReservasHoy->setColWidth(QStringLiteral("ID"), 0);
}

void FrmReservas::CargarReservasSinCumplir()
{
    QList<clsReserva> reservas;
    if (!protegido(QStringLiteral("CargarReservasSinCumplir"),
                   [&] { reservas = DAO_Reservas().SinCumplir(); }))
        return;
    // Kept because elegirPendiente finds the reservation by row number, not by an id in the grid.
    // It is replaced only after a successful read, just before the grid is loaded from the same
    // rows; sorting or filtering one without the other would close the wrong reservation.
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
    Recordset rs = tablaDe({QStringLiteral("ID"), QStringLiteral("Fecha"), QStringLiteral("Cliente"),
                            QStringLiteral("Abono"), QStringLiteral("Especie"), QStringLiteral("Detalles"),
                            QStringLiteral("Cerrar")},
                           filas);
    fgrListaPendientes->CargarTabla(rs);
    pintarPorEstado(*fgrListaPendientes, reservas);
    fgrListaPendientes->FormatoTabla();
    // The "Cerrar" title is also what elegirPendiente compares the clicked column with, so
    // renaming it here means renaming it there.
    for (const auto& [titulo, ancho] :
         {std::pair{QStringLiteral("Fecha"), 1000}, std::pair{QStringLiteral("Detalles"), 2000},
          std::pair{QStringLiteral("ID"), 0}, std::pair{QStringLiteral("Especie"), 900},
          std::pair{QStringLiteral("Abono"), 1000}, std::pair{QStringLiteral("Cerrar"), 1000}})
        fgrListaPendientes->setColWidth(titulo, ancho);
    fgrListaPendientes->setRowHeightMin(450);
}

// Fills the registration panel with a stored reservation and opens it for editing only while its
// state is "Pendiente". A failed read leaves the controls as they were.
void FrmReservas::CargarReservaRegistro(int idReserva)
{
    clsReserva r;
    if (!protegido(QStringLiteral("CargarReservaRegistro"), [&] { r = m_modelo.cargar(idReserva); }))
        return;
    TextNombreCliente->setText(r.nombre + QLatin1Char(' '));
    TextTelefono->setText(r.Telefono + QLatin1Char(' '));
    // Expects text such as "19:30:00", the form cajasRegistro produces. Any other form gives an
    // invalid QTime, which the time box ignores, keeping the time it had.
    dtpHora->setTime(QTime::fromString(r.Hora, QStringLiteral("HH:mm:ss")));
    TextPersonas->setText(QString::number(r.Personas));
    txtAbonoEfectivo->setText(NumeroTexto::escribirSimple(r.AbonoEfectivo));
    txtAbonoTarjeta->setText(NumeroTexto::escribirSimple(r.AbonoTarjeta));
    txtAbonoConsignacion->setText(NumeroTexto::escribirSimple(r.AbonoConsignacion));
    TextDetalles->setText(r.Detalles);
    TextMesa->setText(r.Mesa);
    dtpFecha->setDate(r.FechaReserva);
    const bool pendiente = r.estado == QLatin1String("Pendiente");
    chkEstado->setText(pendiente ? QStringLiteral("Pendiente") : QStringLiteral("Cumplida"));
    chkEstado->setEnabled(pendiente);
    Frame->setEnabled(pendiente);
    // The two panels use colour the opposite way: here a pending reservation gets the special
    // colour, while in the consultation panel it is the one no longer pending that stands out.
    pintarFondo(Frame, pendiente ? ReservasModelo::kMarcoPendiente : caraBoton());
    BtnRegistrar->setEnabled(pendiente);
}

// The counterpart of CargarReservaRegistro for the consultation panel. Both work on the same
// m_modelo, so the panels do not hold two independent reservations for editing.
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
    // Stored deposits appear in labels, and the boxes beside them restart at "0" below. With 50000
    // stored in cash, the label shows that amount and the box 0, so cajasConsulta hands over what
    // was typed in this panel, not the stored deposit.
    lblAbonoEfectivo->setText(ReservasModelo::textoAbono(r.AbonoEfectivo));
    lblAbonoTarjeta->setText(ReservasModelo::textoAbono(r.AbonoTarjeta));
    lblAbonoConsignacion->setText(ReservasModelo::textoAbono(r.AbonoConsignacion));
    const bool pendiente = r.estado == QLatin1String("Pendiente");
    frmConsultaReserva->setEnabled(pendiente);
    pintarFondo(frmConsultaReserva, pendiente ? caraBoton() : ReservasModelo::kCumplida);
    cmdModificar->setEnabled(pendiente);
    cmdAnular->setEnabled(pendiente);
    for (TextValidador* t : {txtAbonoEfectivoConsulta, txtAbonoTarjetaConsulta, txtAbonoConsignacionConsulta})
        t->setText(QStringLiteral("0"));
}

void FrmReservas::MostrarDiaSemana()
{
    Label7->setText(ReservasModelo::diaSemana(dtpFecha->date()));
}

// Takes the registration panel as the model receives it. The values are positional and must follow
// the order of the fields in Cajas. The time box gives hours and minutes and the seconds are
// fixed, so 19:30 becomes "19:30:00".
ReservasModelo::Cajas FrmReservas::cajasRegistro() const
{
    return {
        TextNombreCliente->text(), TextTelefono->text(),
        dtpFecha->date(),          dtpHora->time().toString(QStringLiteral("HH:mm")) + QStringLiteral(":00"),
        TextPersonas->text(),      TextMesa->text(),
        TextDetalles->text(),      txtAbonoEfectivo->Text(),
        txtAbonoTarjeta->Text(),   txtAbonoConsignacion->Text()};
}

// Same order and time format as cajasRegistro, read from the consultation panel; a field added to
// Cajas has to be added in both.
ReservasModelo::Cajas FrmReservas::cajasConsulta() const
{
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

// Puts the three deposit texts back in the chosen panel as they stand after the model has worked
// on them. registrar and modificar call it before looking at the result, so it also happens when
// the save was refused or failed.
void FrmReservas::mostrarAbonos(const ReservasModelo::Cajas& cajas, bool consulta)
{
    (consulta ? txtAbonoEfectivoConsulta : txtAbonoEfectivo)->setText(cajas.efectivo);
    (consulta ? txtAbonoTarjetaConsulta : txtAbonoTarjeta)->setText(cajas.tarjeta);
    (consulta ? txtAbonoConsignacionConsulta : txtAbonoConsignacion)->setText(cajas.consignacion);
}

// Shows why the model refused the data and then moves to the box at fault, in the panel `consulta`
// selects. The focus is set after the message, so the user returns straight to the value to
// correct.
void FrmReservas::aplicarRechazo(const ReservasModelo::Rechazo& rechazo, bool consulta)
{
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
    case ReservasModelo::Foco::Efectivo:
        (consulta ? txtAbonoEfectivoConsulta : txtAbonoEfectivo)->setFocus();
        break;
    case ReservasModelo::Foco::Tarjeta:
        (consulta ? txtAbonoTarjetaConsulta : txtAbonoTarjeta)->setFocus();
        break;
    case ReservasModelo::Foco::Consignacion:
        (consulta ? txtAbonoConsignacionConsulta : txtAbonoConsignacion)->setFocus();
        break;
    case ReservasModelo::Foco::Ninguno:
        break;
    }
}

void FrmReservas::registrar()
{
    ReservasModelo::Cajas cajas = cajasRegistro();
    ReservasModelo::Rechazo rechazo;
    // Read before saving, so that the later offer to print depends on how the save began and not
    // on what it leaves in the model.
    const bool nueva = !m_modelo.editando();
    bool guardado = false;
    // A failed write keeps what was typed, so that a second press can save it.
    const bool escrito =
        protegido(QStringLiteral("BtnRegistrar_Click"), [&] { guardado = m_modelo.guardar(cajas, rechazo); });
    // Two results are told apart from here on: `escrito` is false when the store failed, already
    // reported by protegido, and `guardado` is false when the model refused the data, with the
    // reason in `rechazo`.
    mostrarAbonos(cajas, false);
    if (!escrito)
        return;
    if (!guardado) {
        aplicarRechazo(rechazo, false);
        return;
    }
    // Only a new reservation is offered a ticket. This must come before LimpiarFormulario, which
    // clears the model from which imprimirReserva takes the id.
    if (nueva && ModuleMsg::MensajeSimple(QStringLiteral("Desea Imprimir el Tiquete de Reserva"),
                                          NombreEstablecimiento, IconoMensaje::Pregunta,
                                          BotonesMensaje::SiNo) == RespuestaMensaje::Si)
        imprimirReserva();
    m_modelo.setEditando(false);
    LimpiarFormulario();
    CargarReservasHoy();
    MarcarDiasReservados();
}

// Saves the consultation panel over the current reservation, with the same steps as registrar but
// no ticket. Without a current reservation it does nothing.
void FrmReservas::modificar()
{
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
    if (!guardado) {
        aplicarRechazo(rechazo, true);
        return;
    }
    m_modelo.setEditando(false);
    LimpiarFormulario();
    MarcarDiasReservados();
}

void FrmReservas::imprimirReserva()
{
    if (m_modelo.idActual() <= 0)
        return;
    // The destination can be null, in which case nothing is printed and the save goes on as usual.
    if (ImpresionCxPg* impresion = ImpresionCxPg::destino())
        impresion->reserva(m_modelo.idActual());
}

// Marks the reservation in the registration panel as fulfilled. The deposit is judged by what its
// boxes hold at that moment, and any amount there stops the change before the user is asked to
// confirm.
void FrmReservas::cambiarEstado()
{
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
    // The reservation is read again after the write, so the check box, the colour and the locks
    // follow the stored state. After a failed write the panel is left alone.
    if (protegido(QStringLiteral("chkEstado_Click"), [id] { ReservasModelo::cumplir(id); }))
        CargarReservaRegistro(id);
}

void FrmReservas::elegirHoy(int fila)
{
    // Row 0 holds the titles and is not a reservation.
    if (fila < 1 || fila >= fgrReservasHoy->rows())
        return;
    // A blank or non-numeric cell converts to 0, which the next check discards.
    const int id = fgrReservasHoy->TextMatrix(fila, QStringLiteral("ID")).toInt();
    if (id <= 0)
        return;
    chkEstado->show();
    // With this flag on, registrar treats the save as a change to an existing reservation and does
    // not offer the ticket.
    m_modelo.setEditando(true);
    CargarReservaRegistro(id);
}

void FrmReservas::elegirConsulta(int fila)
{
    if (fila < 1 || fila >= fgrConsultaReservas->rows())
        return;
    const int id = fgrConsultaReservas->TextMatrix(fila, QStringLiteral("idcodigo")).toInt();
    if (id <= 0)
        return;
    m_modelo.setEditando(true);
    CargarReservaConsulta(id);
}

// Only a click on the "Cerrar" column acts. What follows depends on the deposit: without one the
// reservation is marked fulfilled after a single question, and with one it goes through anular,
// which also asks what to do with the money.
void FrmReservas::elegirPendiente(int fila, const QString& columna)
{
    if (columna != QLatin1String("Cerrar") || fila < 1 || fila > m_pendientes.size())
        return;
    // Grid row 1 is element 0 of the list, as row 0 holds the titles. It is a copy, so it stays
    // valid when CargarReservasSinCumplir replaces m_pendientes.
    const clsReserva reserva = m_pendientes[fila - 1];
    if (Dinero::iguales(reserva.Abono, 0.0)) {
        if (ModuleMsg::MensajeSimple(QStringLiteral("Esta seguro que quiere cerrar esta reserva"),
                                     NombreEstablecimiento, IconoMensaje::Pregunta,
                                     BotonesMensaje::SiNo) != RespuestaMensaje::Si)
            return;
        const int id = reserva.idCodigo;
        if (protegido(QStringLiteral("fgrListaPendientes_SelectRow"), [id] { ReservasModelo::cumplir(id); }))
            CargarReservasSinCumplir();
        return;
    }
    // A deposit left for a reservation not kept is settled here, by the cashier's choice.
    if (anular(reserva))
        CargarReservasSinCumplir();
}

// Asks for confirmation, settles the deposit and writes the cancellation. It returns true only
// when the write succeeded; a refusal, a cancelled question or a store failure gives false.
// Refreshing the screen is left to the caller.
bool FrmReservas::anular(const clsReserva& reserva)
{
    if (ModuleMsg::MensajeSimple(QStringLiteral("Esta seguro que quiere anular esta reserva"), NombreEstablecimiento,
                                 IconoMensaje::Pregunta, BotonesMensaje::SiNo) != RespuestaMensaje::Si)
        return false;
    // Stays false when there is no deposit, as the second question is then skipped.
    bool devolver = false;
    if (!Dinero::iguales(reserva.Abono, 0.0)) {
        const RespuestaMensaje r = ModuleMsg::MensajeSimple(
            QStringLiteral("La reserva de ") + reserva.nombre.trimmed() + QStringLiteral(" tiene un abono de $ ") +
                ReservasModelo::textoAbono(reserva.Abono) +
                QStringLiteral(".\n¿Devolver el abono al cliente?\nSí: se le devuelve   No: el negocio lo conserva"),
            QStringLiteral("Anulacion de Reserva"), IconoMensaje::Pregunta, BotonesMensaje::SiNoCancelar);
        // Only an explicit yes or no goes on. With a deposit of 50000, yes cancels and returns it,
        // no cancels and the business keeps it, and anything else leaves the reservation
        // untouched.
        if (r != RespuestaMensaje::Si && r != RespuestaMensaje::No)
            return false;
        devolver = r == RespuestaMensaje::Si;
    }
    const int id = reserva.idCodigo;
    return protegido(QStringLiteral("Anular"), [id, devolver] { ReservasModelo::anular(id, devolver); });
}

void FrmReservas::anularConsulta()
{
    const int id = m_modelo.idActual();
    if (id <= 0)
        return;
    // Read again from the store instead of from the panel, so the state and deposit that anular
    // relies on are the stored ones.
    clsReserva reserva;
    if (!protegido(QStringLiteral("cmdAnular_Click"), [&] { reserva = DAO_Reservas().getReserva(id); }))
        return;
    // The state is checked first, so a reservation that is no longer pending ends here without any
    // question being asked.
    if (reserva.estado != QLatin1String("Pendiente") || !anular(reserva))
        return;
    m_modelo.setEditando(false);
    LimpiarFormulario();
    CargarReservasSinCumplir();
}

// The date passed is not needed: LimpiarFormulario takes the day from the calendar itself.
// Choosing a day therefore also empties both panels, including anything typed and not saved.
void FrmReservas::elegirDia(const QDate&)
{
    LimpiarFormulario();
}

// Prepares the registration panel for a new reservation. With the editing flag off, registrar will
// treat the save as new; the state box is hidden until elegirHoy shows it again for a stored
// reservation.
void FrmReservas::nuevo()
{
    LimpiarFormulario();
    m_modelo.setEditando(false);
    chkEstado->hide();
    chkEstado->setText(QStringLiteral("Estado de Reserva"));
    frmRegistroReserva->show();
    Frame->setEnabled(true);
    // Comes after the panel is shown and enabled, because Qt does not give focus to a disabled
    // widget.
    TextNombreCliente->setFocus();
}
