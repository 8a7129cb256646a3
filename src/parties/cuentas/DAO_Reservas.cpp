/*
 * Keeps reservations and the money left as deposit for them. A reservation is a row in RESERVAS,
 * while its deposit is posted by payment kind in CXPG under party 1, with the reservation id in
 * IdFactura; that id ties the two together. A reservation starts as Pendiente and moves to
 * Cumplida or Anulada, and reversing the invoice or modifying it makes it pending again. Changes
 * to both sides run in one transaction, and the steps that fulfil, apply or cancel first hold the
 * row and test its state. Changed and deleted CXPG and COMANCYG rows are also queued.
 */
#include "parties/cuentas/DAO_Reservas.h"

#include "foundation/base/Utilidades.h"
#include "foundation/base/Dinero.h"
#include "foundation/db/BloqueoFilas.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "parties/AccesoFilas.h"
#include "parties/DAO_Terceros.h"
#include "parties/cuentas/AnticiposPrePago.h"
#include "parties/cuentas/DAO_CxPg.h"
#include "settings/VariablesGlobales.h"
#include "users/clsUsuario.h"

#include <QRegularExpression>
#include <QTime>
#include <cmath>

namespace
{

// The party that holds reservation deposits.
constexpr int kTerceroReservas = 1;
// The codes handed over with queued rows: this one goes with CXPG and kTablaCaja with COMANCYG.
// Each must stay paired with its own table name.
constexpr int kTablaCxPg = 11;
constexpr int kTablaCaja = 9;
// SinCumplir uses this to find a cut-off date, not as a hard limit, so its list can be longer.
constexpr int kMaximoSinCumplir = 15;

// Stored in Especie when a reservation has no deposit. ModificarReserva compares with it to see
// that a first deposit sets the kind instead of mixing with one.
const QString kNinguno = QStringLiteral("Ninguno");
const QString kMixto = QStringLiteral("Mixto");

// Times are kept as "HH:mm:ss" so that they compare as text; a text that is not a time is kept as given.
QString horaGuardada(const QString& hora)
{
    // The padding matters for the order: as text "7:05" sorts after "19:30:00", but stored as
    // "07:05:00" it comes before. Several patterns are tried because the hour may have one digit
    // and the seconds may be left out.
    const QString texto = hora.trimmed();
    for (const char* formato : {"H:mm:ss", "H:mm", "HH:mm:ss", "HH:mm"}) {
        const QTime t = QTime::fromString(texto, QLatin1String(formato));
        if (t.isValid())
            return t.toString(QStringLiteral("HH:mm:ss"));
    }
    return texto;
}

// An invalid date gives an empty text, so a concept built with it ends after its fixed words.
QString fechaCorta(const QDate& fecha)
{
    return fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

// The name the deposit postings carry in the outflow rows: the party's name, a blank and its id.
QString meseroReservas()
{
    // ModificarReserva finds a deposit's cash rows by this exact text in Mesero, and
    // ReversarReserva matches on the id after the last blank. Changing the format would leave
    // existing rows unmatched.
    return DAO_Terceros().getTercero(kTerceroReservas).nombre + QStringLiteral(" ") +
           QString::number(kTerceroReservas);
}

// Expects a row with all the columns of RESERVAS. The deposit comes back as a total with its kind;
// the amounts per kind are not in this row, and getReserva adds them from the ledger.
clsReserva reservaDe(const Recordset& rs)
{
    clsReserva r;
    r.idCodigo = rs.Fields(QStringLiteral("IdCodigo")).toInt();
    r.Fecha = Utilidades::LeerFecha(rs.Fields(QStringLiteral("Fecha")));
    r.nombre = rs.texto(QStringLiteral("Nombre"));
    r.Telefono = rs.texto(QStringLiteral("Telefono"));
    r.FechaReserva = Utilidades::LeerFecha(rs.Fields(QStringLiteral("Fecha Reserva")));
    r.Hora = rs.texto(QStringLiteral("Hora"));
    r.Personas = rs.Fields(QStringLiteral("Personas")).toInt();
    r.Abono = rs.numero(QStringLiteral("Abono"));
    r.Detalles = rs.texto(QStringLiteral("Detalles"));
    r.Mesa = rs.texto(QStringLiteral("Mesa"));
    r.estado = rs.texto(QStringLiteral("Estado"));
    r.especie = rs.texto(QStringLiteral("Especie"));
    return r;
}

// Reads from the record's current position to the end, so the records keep the order of the query.
QList<clsReserva> reservasDe(Recordset rs)
{
    QList<clsReserva> lista;
    for (; !rs.Eof(); rs.MoveNext())
        lista << reservaDe(rs);
    return lista;
}

// The rows are read and queued before the DELETE, because afterwards there would be nothing left
// to copy. Table and condition are pasted into the SQL and must be fixed text from this code; data
// belongs in valores. Both statements use the same condition, so it cannot carry an ORDER BY.
void eliminarEncolando(const QString& tabla, int codigo, const QString& condicion,
                       const QVariantList& valores)
{
    Recordset filas =
        ConexionBD->Query(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(tabla, condicion), valores);
    AccesoFilas::encolarFilas(filas, codigo, QStringLiteral("E"));
    ConexionBD->comando(QStringLiteral("DELETE FROM %1 WHERE %2").arg(tabla, condicion), valores);
}

// Called after an UPDATE, so that the queued rows carry the new values. The condition must still
// match once the update is done: a filter on the Estado just changed would find nothing. It may
// end in an ORDER BY, as it serves a SELECT alone.
void encolarDonde(const QString& tabla, int codigo, const QString& condicion, const QVariantList& valores)
{
    Recordset filas =
        ConexionBD->Query(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(tabla, condicion), valores);
    AccesoFilas::encolarFilas(filas, codigo, QStringLiteral("A"));
}

// The reservation as it was, logged in the corrections with what was done to it.
void registrarCorreccion(const clsReserva& vieja, const QString& concepto)
{
    // Callers pass the reservation as read before their own UPDATE; read later, the log would show
    // the new values. Opens no transaction, so the entry stands or falls with the caller's change.
    AccesoFilas::insertar(QStringLiteral("Correcciones"),
                          {{QStringLiteral("idgenerado"), vieja.idCodigo},
                           {QStringLiteral("idcomanda"), vieja.idCodigo},
                           {QStringLiteral("NombreProducto"),
                            vieja.nombre + QStringLiteral(" - ") + QString::number(vieja.idCodigo)},
                           {QStringLiteral("Cantidad"), 1},
                           {QStringLiteral("Valor"), vieja.Abono},
                           {QStringLiteral("Hora"), vieja.Hora},
                           {QStringLiteral("mesero"), UsuarioActual.nombre()},
                           {QStringLiteral("responsable"), UsuarioActual.nombre()},
                           {QStringLiteral("especie"), vieja.especie},
                           {QStringLiteral("Estado"), concepto},
                           {QStringLiteral("Concepto"), concepto},
                           {QStringLiteral("horacorrec"), Utilidades::Ahora()},
                           {QStringLiteral("Fecha"), FechaSistema}});
}

// The tables a reservation's free text names: "2", "Mesa 2", "2 y 3", "mesas 2, 3".
QStringList mesasNombradas(const QString& texto)
{
    // The text is put in capitals first, so the pattern needs no small letters. "mesas 2, 3"
    // splits into MESAS, 2 and 3 and gives 2 and 3. "Mesa2" has no separator and stays the single
    // name MESA2, which does not equal 2.
    static const QRegularExpression separador(QStringLiteral("[^0-9A-Z]+"));
    QStringList mesas;
    for (const QString& t : texto.toUpper().split(separador, Qt::SkipEmptyParts)) {
        if (t != QLatin1String("MESA") && t != QLatin1String("MESAS") && t != QLatin1String("Y"))
            mesas << t;
    }
    return mesas;
}

// Reads the reservation inside the caller's transaction, holding it until the commit; throws when it
// is not there.
clsReserva reservaRetenida(int idReserva)
{
    // The turn is named after the reservation, "reserva 7" for id 7, so work on different
    // reservations does not share a turn. It is taken before the SELECT so that the Estado and
    // deposit the callers test are read with the turn in hand.
    BloqueoFilas::tomarTurno(*ConexionBD, QStringLiteral("reserva ") + QString::number(idReserva));
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT * FROM RESERVAS WHERE IdCodigo = ?") +
                                         BloqueoFilas::clausula(*ConexionBD),
                                     {idReserva});
    if (rs.Eof())
        throw DatabaseError(0, QStringLiteral("La reserva %1 no existe").arg(idReserva));
    return reservaDe(rs);
}

// Every deposit posting of the reservation still open becomes settled with that kind.
void saldarPostings(const QString& id, const QString& especie)
{
    const QString deposito = QStringLiteral("IdFactura = ? AND IdEmpleado = ?");
    // Postings settled earlier keep their kind and payment date, because the update is limited to
    // pending ones.
    ConexionBD->comando(QStringLiteral("UPDATE CXPG SET Estado = 'Cancelado', Especie = ?, FechaPago = ? WHERE ") +
                            deposito + QStringLiteral(" AND Estado = 'Pendiente'"),
                        {especie, FechaSistema, id, kTerceroReservas});
    // The filter on Estado is dropped here, since the rows just updated are no longer pending. As
    // a result all postings of the reservation are queued, including those settled before.
    encolarDonde(QStringLiteral("CXPG"), kTablaCxPg, deposito + QStringLiteral(" ORDER BY IdComanda"),
                 {id, kTerceroReservas});
}

// Takes back the cash refund of the part of the deposit the invoice did not use: its posting and
// the drawer's outflow it wrote, so that the deposit is owed whole again.
void deshacerDevolucion(const QString& reserva, qint64 factura)
{
    // Codigo holds the invoice that caused the refund, so a refund made for another invoice of the
    // same reservation is left alone.
    const QString devolucion = QStringLiteral("IdEmpleado = ? AND IdFactura = ? AND Codigo = ? AND "
                                              "Concepto LIKE 'Devolucion Abono Reserva%'");
    const QVariantList claves{kTerceroReservas, reserva, factura};
    for (Recordset rs = ConexionBD->Query(
             QStringLiteral("SELECT Concepto, Valor, Fecha FROM CXPG WHERE ") + devolucion, claves);
         !rs.Eof(); rs.MoveNext()) {
        // The drawer row carries the opposite sign of its posting: a posting of 20 is looked up as
        // -20. Concept and date must match too, and the newest candidate is taken, so one posting
        // removes at most one drawer row.
        Recordset salida = ConexionBD->Query(
            QStringLiteral("SELECT IdComanda FROM COMANCYG WHERE IdFactura = ? AND NombreProducto = "
                           "'Cuenta Por Cobrar' AND Detalle = ? AND Fecha = ? AND Valor = ? "
                           "ORDER BY IdComanda DESC LIMIT 1"),
            {reserva, rs.Fields(QStringLiteral("Concepto")), rs.Fields(QStringLiteral("Fecha")),
             -rs.numero(QStringLiteral("Valor"))});
        if (!salida.Eof())
            eliminarEncolando(QStringLiteral("COMANCYG"), kTablaCaja, QStringLiteral("IdComanda = ?"),
                              {salida.Fields(0)});
    }
    // The postings go last because the loop above needs their concept, date and amount to find the
    // drawer rows. They are deleted even if no drawer row was found.
    eliminarEncolando(QStringLiteral("CXPG"), kTablaCxPg, devolucion, claves);
}

} // namespace

// Names the kind by testing which sums are zero: (50, 0, 0) gives Efectivo and (50, 20, 0) gives
// Mixto. The amounts must not be negative, or two parts could cancel out and hide each other. An
// empty text means no deposit, which callers replace or ignore.
QString DAO_Reservas::especieAbono(double efectivo, double tarjeta, double consignacion)
{
    if (efectivo + tarjeta + consignacion <= 0.0)
        return QString();
    if (efectivo + tarjeta == 0.0)
        return QStringLiteral("Consignacion");
    if (efectivo + consignacion == 0.0)
        return QStringLiteral("Tarjeta");
    if (tarjeta + consignacion == 0.0)
        return QStringLiteral("Efectivo");
    return kMixto;
}

// Counts today's reservations from the present time on, whatever their Estado, so cancelled ones
// are included. The hour is compared with the stored text, which works because of the padding in
// horaGuardada.
int DAO_Reservas::getNumReservasHoy()
{
    return ConexionBD
        ->Query(
            QStringLiteral("SELECT COUNT(*) AS cnt FROM RESERVAS WHERE \"Fecha Reserva\" = ? AND Hora >= ?"),
            {FechaSistema, Utilidades::Ahora()})
        .Fields(0)
        .toInt();
}

// Returns the days of the month that have reservations, without repeats. The list has at least one
// element: with no days, or a month such as 13, it holds one empty text.
QStringList DAO_Reservas::ListaResevas(int mes, int anio)
{
    QStringList dias;
    const QDate primero(anio, mes, 1);
    if (primero.isValid()) {
        // The upper end is the first day of the next month and is excluded, so the length of the
        // month need not be known. For December, addMonths moves on to January of the next year.
        Recordset rs = ConexionBD->Query(
            QStringLiteral("SELECT DISTINCT \"Fecha Reserva\" AS RFECHA FROM RESERVAS "
                           "WHERE \"Fecha Reserva\" >= ? AND \"Fecha Reserva\" < ? ORDER BY 1"),
            {primero, primero.addMonths(1)});
        for (; !rs.Eof(); rs.MoveNext()) {
            const QDate dia = Utilidades::LeerFecha(rs.Fields(0));
            if (dia.isValid())
                dias << dia.toString(QStringLiteral("yyyy/MM/dd"));
        }
    }
    if (dias.isEmpty())
        dias << QString();
    return dias;
}

// The two modes differ in columns as well as rows: the pending list leaves out phone, hour, party
// size, kind and state but adds the registration date. Code that reads columns by name must know
// which one it asked for.
Recordset DAO_Reservas::ConsultarDia(const QString& fecha, bool soloPendientes)
{
    if (soloPendientes)
        return ConexionBD->Query(
            QStringLiteral(
                "SELECT IdCodigo AS \"idcodigo\", Nombre AS \"Nombre\", FORMAT(Abono, 'Currency') AS "
                "\"Pago\", "
                "Detalles AS \"Detalles\", Mesa AS \"Mesa\", Fecha AS \"Fecha Registro\" FROM RESERVAS "
                "WHERE \"Fecha Reserva\" = ? AND Estado = 'Pendiente' ORDER BY Hora, IdCodigo"),
            {Utilidades::FechaSql(fecha)});
    return ConexionBD->Query(
        QStringLiteral(
            "SELECT IdCodigo AS \"idcodigo\", Nombre AS \"Nombre\", Telefono AS \"Telefono\", Hora AS "
            "\"hora\", "
            "Personas AS \"Personas\", FORMAT(Abono, 'Currency') AS \"Pago\", Detalles AS \"Detalles\", "
            "Mesa AS \"Mesa\", Especie AS \"Especie\", Estado AS \"Estado\" FROM RESERVAS "
            "WHERE \"Fecha Reserva\" = ? ORDER BY Hora, IdCodigo"),
        {Utilidades::FechaSql(fecha)});
}

// Selects by Fecha, the day the reservation was taken, not by the day it is for as ConsultarDia
// does.
QList<clsReserva> DAO_Reservas::RegistroDia(const QString& fecha)
{
    return reservasDe(
        ConexionBD->Query(QStringLiteral("SELECT * FROM RESERVAS WHERE Fecha = ? ORDER BY IdCodigo"),
                          {Utilidades::FechaSql(fecha)}));
}

// Gives 1 for an empty table. Nothing is set aside: two calls without an insert between them
// return the same number, so it must be used inside the transaction that writes the row.
int DAO_Reservas::NuevoIdReserva()
{
    return ConexionBD->Query(QStringLiteral("SELECT COALESCE(MAX(IdCodigo), 0) + 1 FROM RESERVAS"))
        .Fields(0)
        .toInt();
}

// Answers 1 when the day has at least one pending reservation and 0 when it has none; it is not a
// count. LIMIT 1 lets the query stop at the first one.
int DAO_Reservas::ContadorReservasDia(const QString& fecha)
{
    return ConexionBD
                   ->Query(QStringLiteral(
                               "SELECT 1 FROM RESERVAS WHERE \"Fecha Reserva\" = ? AND Estado = 'Pendiente' "
                               "LIMIT 1"),
                           {Utilidades::FechaSql(fecha)})
                   .Eof()
               ? 0
               : 1;
}

// A missing reservation gives a default record here, where reservaRetenida throws. No row is held,
// so a caller that goes on to write must take the reservation first, as Anular does.
clsReserva DAO_Reservas::getReserva(int idReserva)
{
    Recordset rs =
        ConexionBD->Query(QStringLiteral("SELECT * FROM RESERVAS WHERE IdCodigo = ?"), {idReserva});
    if (rs.Eof())
        return clsReserva();
    clsReserva r = reservaDe(rs);
    // Read whatever the deposit total says: a deposit replaced with nothing still has the parts
    // posted on earlier days.
    Recordset partes =
        ConexionBD->Query(QStringLiteral("SELECT IdProducto, SUM(Valor) AS Val FROM CXPG "
                                         "WHERE IdEmpleado = ? AND IdFactura = ? GROUP BY IdProducto"),
                          {kTerceroReservas, QString::number(idReserva)});
    // The ledger groups by IdProducto, which holds the payment kind. A kind other than Efectivo or
    // Tarjeta is taken as a bank deposit.
    for (; !partes.Eof(); partes.MoveNext()) {
        const QString tipo = partes.texto(QStringLiteral("IdProducto"));
        // The ledger's sign is dropped so that each part reads as the positive amount the customer
        // left.
        const double valor = std::abs(partes.numero(QStringLiteral("Val")));
        if (tipo == QLatin1String("Efectivo"))
            r.AbonoEfectivo = valor;
        else if (tipo == QLatin1String("Tarjeta"))
            r.AbonoTarjeta = valor;
        else
            r.AbonoConsignacion = valor;
    }
    return r;
}

// Writes one posting per payment kind, which is what lets getReserva split the total again: (50,
// 20, 0) gives two postings and none for the bank deposit. Needs the caller's transaction, so that
// the reservation total and its postings are stored together.
void DAO_Reservas::postearAbono(int idReserva, const QDate& fechaReserva, double efectivo, double tarjeta,
                                double consignacion)
{
    DAO_CxPg cxpg;
    // ReversarReserva recognises deposits by this opening, "Abono Reserva", and a refund's concept
    // starts differently so as not to match. A new wording must be changed in both places.
    const QString concepto = QStringLiteral("Abono Reserva ") + fechaCorta(fechaReserva);
    const QList<std::pair<double, QString>> partes{{efectivo, QStringLiteral("Efectivo")},
                                                   {tarjeta, QStringLiteral("Tarjeta")},
                                                   {consignacion, QStringLiteral("Consignacion")}};
    for (const auto& [valor, tipo] : partes)
        if (valor > 0.0)
            cxpg.RegistrarCredito(kTerceroReservas, UsuarioActual.nombre(), valor, concepto, tipo,
                                  QString::number(idReserva), 0, QString());
}

// Stores the reservation and its deposit postings in one transaction and returns the new id. If an
// exception leaves before the commit, neither is kept.
int DAO_Reservas::RegistrarReserva(const DatosTercero& tercero, const QDate& fechaReserva,
                                   const QString& hora, int personas, const QString& mesa,
                                   const QString& detalles, double efectivo, double tarjeta,
                                   double consignacion)
{
    const QString especie = especieAbono(efectivo, tarjeta, consignacion);
    Transaccion tr(*ConexionBD);
    // Inside the writing transaction; a second station that took the same id at the same moment
    // fails on the key and writes nothing.
    const int id = NuevoIdReserva();
    // Abono holds the sum of the three parts, while the split lives in the ledger alone.
    AccesoFilas::insertar(
        QStringLiteral("RESERVAS"),
        {{QStringLiteral("IdCodigo"), id},
         {QStringLiteral("Fecha"), FechaSistema},
         {QStringLiteral("Nombre"), tercero.nombre},
         {QStringLiteral("Telefono"), tercero.Telefono1},
         {QStringLiteral("\"Fecha Reserva\""), fechaReserva},
         {QStringLiteral("Hora"), horaGuardada(hora)},
         {QStringLiteral("Personas"), personas},
         {QStringLiteral("Mesa"), mesa},
         {QStringLiteral("Abono"), AccesoFilas::centavos(efectivo + tarjeta + consignacion)},
         {QStringLiteral("Detalles"), detalles},
         {QStringLiteral("Especie"), especie.isEmpty() ? kNinguno : especie},
         {QStringLiteral("Estado"), QStringLiteral("Pendiente")},
         {QStringLiteral("IdTercero"), tercero.idTercero}});
    postearAbono(id, fechaReserva, efectivo, tarjeta, consignacion);
    tr.commit();
    return id;
}

// Rewrites the reservation and either adds to its deposit or replaces it, as agregar says. Estado
// becomes Pendiente whatever it was, so a fulfilled or cancelled reservation is opened again.
void DAO_Reservas::ModificarReserva(int idReserva, const DatosTercero& tercero, const QDate& fechaReserva,
                                    const QString& hora, int personas, const QString& mesa,
                                    const QString& detalles, bool agregar, double efectivo, double tarjeta,
                                    double consignacion)
{
    Transaccion tr(*ConexionBD);
    Recordset antes =
        ConexionBD->Query(QStringLiteral("SELECT * FROM RESERVAS WHERE IdCodigo = ?"), {idReserva});
    if (antes.Eof())
        throw DatabaseError(0, QStringLiteral("La reserva %1 no existe").arg(idReserva));
    // Taken before the UPDATE, since the correction log, the added total and the mixed kind all
    // depend on the old values.
    const clsReserva vieja = reservaDe(antes);

    registrarCorreccion(vieja, QStringLiteral("Cambio Reserva - ") + fechaCorta(vieja.FechaReserva));

    const QString nueva = especieAbono(efectivo, tarjeta, consignacion);
    QString especie = vieja.especie;
    // Adding Tarjeta to a deposit in Efectivo gives Mixto, while adding Efectivo keeps Efectivo. A
    // replacement takes the new kind as it is, and without new money the old kind stays.
    if (!nueva.isEmpty())
        especie = (!agregar || vieja.especie == kNinguno || vieja.especie == nueva) ? nueva : kMixto;
    // With 50 stored and 20 entered, adding gives 70 and replacing gives 20.
    const double abono =
        AccesoFilas::centavos((agregar ? vieja.Abono : 0.0) + efectivo + tarjeta + consignacion);
    ConexionBD->comando(
        QStringLiteral("UPDATE RESERVAS SET Nombre = ?, Telefono = ?, \"Fecha Reserva\" = ?, Hora = ?, "
                       "Personas = ?, Mesa = ?, Detalles = ?, Estado = 'Pendiente', IdTercero = ?, "
                       "Abono = ?, Especie = ? WHERE IdCodigo = ?"),
        {tercero.nombre, tercero.Telefono1, fechaReserva, horaGuardada(hora), personas, mesa, detalles,
         kTerceroReservas, abono, especie, idReserva});

    // A replacement takes back today's rows alone; money received on earlier days belongs to days
    // already accounted for and stays in the ledger.
    if (!agregar) {
        const QString id = QString::number(idReserva);
        eliminarEncolando(QStringLiteral("CXPG"), kTablaCxPg,
                          QStringLiteral("IdEmpleado = ? AND IdFactura = ? AND Fecha = ?"),
                          {kTerceroReservas, id, FechaSistema});
        // Only the deposit's own cash rows: the row that applied a fulfilled reservation's deposit to
        // an invoice ("Pago Proveedores") shares their reference and stays among the day's outflows.
        eliminarEncolando(QStringLiteral("COMANCYG"), kTablaCaja,
                          QStringLiteral("Mesero = ? AND IdFactura = ? AND Fecha = ? AND "
                                         "(NombreProducto IS NULL OR NombreProducto <> ?)"),
                          {meseroReservas(), id, FechaSistema, QStringLiteral("Pago Proveedores")});
    }
    // Must follow the deletion above: the new postings bear today's date and the same reservation
    // id, so posted earlier they would be deleted with the old ones.
    postearAbono(idReserva, fechaReserva, efectivo, tarjeta, consignacion);
    tr.commit();
}

// A deposit leaves only through an invoice or a refund: fulfilling a reservation without an invoice
// (0) is refused while its stored deposit is not 0.
void DAO_Reservas::Cumplir(int idReserva, int factura)
{
    // The state is tested after the row is held, so that two stations fulfilling the same
    // reservation do not both apply the deposit.
    Transaccion tr(*ConexionBD);
    const clsReserva r = reservaRetenida(idReserva);
    // A reservation already fulfilled keeps its one application of the deposit; one cancelled has
    // none to apply.
    if (r.estado != QLatin1String("Pendiente"))
        return;
    // The deposit as stored, not as a screen shows it: it stays the customer's until an invoice
    // spends it or a refund gives it back.
    if (factura <= 0 && !Dinero::iguales(r.Abono, 0.0))
        throw DatabaseError(0, QStringLiteral("No puede cumplir una reserva con abono hasta que el cliente la haga "
                                              "efectiva"));
    // The full stored deposit goes to the invoice here, with no refund of a remainder as in
    // AplicarAbono.
    cumplirLeida(idReserva, factura, r.Abono);
    tr.commit();
}

// Does the writing for Cumplir. It opens no transaction and tests no state, so the caller must
// hold the reservation and have found it pending.
void DAO_Reservas::cumplirLeida(int idReserva, qint64 factura, double aplicado)
{
    const QString id = QString::number(idReserva);
    ConexionBD->comando(QStringLiteral("UPDATE RESERVAS SET Estado = 'Cumplida' WHERE IdCodigo = ?"),
                        {idReserva});
    // Without a deposit the change of state is all there is to do. Written as a negation so that a
    // value that is not a number also stops here.
    if (!(aplicado > 0.0))
        return;
    const QString deposito = QStringLiteral("IdFactura = ? AND IdEmpleado = ?");
    // All postings of the reservation are settled, with no test of their earlier state.
    ConexionBD->comando(
        QStringLiteral("UPDATE CXPG SET Estado = 'Cancelado', Especie = 'Tarjeta', FechaPago = ? WHERE ") +
            deposito,
        {FechaSistema, id, kTerceroReservas});
    encolarDonde(QStringLiteral("CXPG"), kTablaCxPg, deposito + QStringLiteral(" ORDER BY IdComanda"),
                 {id, kTerceroReservas});

    // The cash row takes its name from the oldest posting, so it matches what was written with the
    // deposit even if the party has been renamed since. The current name serves when there is no
    // posting.
    Recordset primera = ConexionBD->Query(QStringLiteral("SELECT Nombre, IdEmpleado FROM CXPG WHERE ") +
                                              deposito + QStringLiteral(" ORDER BY IdComanda LIMIT 1"),
                                          {id, kTerceroReservas});
    const QString mesero = primera.Eof() ? meseroReservas()
                                         : primera.texto(QStringLiteral("Nombre")) + QLatin1Char(' ') +
                                               primera.texto(QStringLiteral("IdEmpleado"));
    // The deposit paid the invoice as a card payment; this card outflow takes it back out of the
    // day's card takings, since the money came in on the day the deposit was left.
    const QVariant caja =
        AccesoFilas::insertar(QStringLiteral("COMANCYG"),
                              {{QStringLiteral("IdMesa"), QStringLiteral("88")},
                               {QStringLiteral("NombreProducto"), QStringLiteral("Pago Proveedores")},
                               {QStringLiteral("Cantidad"), 1},
                               {QStringLiteral("Valor"), -AccesoFilas::centavos(aplicado)},
                               {QStringLiteral("Fecha"), FechaSistema},
                               {QStringLiteral("Hora"), Utilidades::Ahora()},
                               {QStringLiteral("Mesero"), mesero},
                               {QStringLiteral("Detalle"), QString::number(factura)},
                               {QStringLiteral("Especie"), QStringLiteral("Tarjeta")},
                               {QStringLiteral("Estado"), QStringLiteral("Cancelado")},
                               {QStringLiteral("IdFactura"), id},
                               {QStringLiteral("Concepto"), QStringLiteral("Pago Proveedores")}},
                              QStringLiteral("IdComanda"));
    // The id comes from the insert just made, because the row has to exist before it can be
    // queued. For reservation 7, invoice 120 and 50 applied, it has IdFactura "7", Detalle "120"
    // and Valor -50.
    AccesoFilas::encolar(QStringLiteral("COMANCYG"), QStringLiteral("IdComanda"), caja, kTablaCaja,
                         QStringLiteral("A"));
}

// The counterpart of cumplirLeida for a deposit entered on the invoice as an advance. It settles
// every posting of the reservation, so a refund must be posted after it and not before. State and
// amounts are for the caller to check.
void DAO_Reservas::aplicarLeida(int idReserva, qint64 factura)
{
    const QString id = QString::number(idReserva);
    ConexionBD->comando(QStringLiteral("UPDATE RESERVAS SET Estado = 'Cumplida' WHERE IdCodigo = ?"),
                        {idReserva});
    // The invoice's payment row carries the deposit as the advance it is; its postings are settled
    // by that invoice, whose number in their code lets its reversal find them. No money moves today,
    // so the day's outflows get no row.
    const QString deposito = QStringLiteral("IdFactura = ? AND IdEmpleado = ?");
    ConexionBD->comando(QStringLiteral("UPDATE CXPG SET Estado = 'Cancelado', Especie = ?, FechaPago = ?, "
                                       "Codigo = ? WHERE ") +
                            deposito,
                        {AnticiposPrePago::kEspecieAplicado, FechaSistema, factura, id, kTerceroReservas});
    encolarDonde(QStringLiteral("CXPG"), kTablaCxPg, deposito + QStringLiteral(" ORDER BY IdComanda"),
                 {id, kTerceroReservas});
}

// Finds today's pending reservation with a deposit for one table, and gives a default record when
// there is none. Nothing is held between this answer and the payment, which is why AplicarAbono
// compares the deposit again.
clsReserva DAO_Reservas::abonoParaMesa(const QString& mesa)
{
    const QStringList buscada = mesasNombradas(mesa);
    // A text naming no table or several, such as "2 y 3", is not searched, as it would not be
    // clear whose deposit to use. The reservation itself may name several.
    if (buscada.size() != 1)
        return clsReserva();
    // The earliest hour comes first, so of two reservations for the same table the first of the
    // day is offered.
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT * FROM RESERVAS WHERE \"Fecha Reserva\" = ? AND Estado = 'Pendiente' AND Abono > 0 "
                       "ORDER BY Hora, IdCodigo"),
        {FechaSistema});
    for (; !rs.Eof(); rs.MoveNext()) {
        // Whole names are compared, so table 2 is found in "Mesas 2 y 3" but not in "12".
        if (mesasNombradas(rs.texto(QStringLiteral("Mesa"))).contains(buscada.first()))
            return reservaDe(rs);
    }
    return clsReserva();
}

// Uses the deposit on an invoice and refunds in cash what the invoice did not need. The caller
// passes both the deposit it showed and the part it used, and a mismatch with the held row stops
// everything before any write.
void DAO_Reservas::AplicarAbono(int idReserva, qint64 factura, double abono, double aplicado)
{
    Transaccion tr(*ConexionBD);
    const clsReserva r = reservaRetenida(idReserva);
    // The reservation must still be pending with the same deposit, and the part used must be above
    // zero and no larger than the deposit. Dinero::iguales lets amounts that count as the same
    // money pass despite small differences in the doubles.
    if (r.estado != QLatin1String("Pendiente") || !Dinero::iguales(r.Abono, abono) || !(aplicado > 0.0) ||
        (aplicado > abono && !Dinero::iguales(aplicado, abono)))
        throw DatabaseError(0, QStringLiteral("El abono de la reserva %1 ya no es el que se mostró; "
                                              "revise la reserva antes de cobrar")
                                   .arg(idReserva));
    // Comes before the refund is posted, because it marks all postings of the reservation as
    // applied and would mark the refund as well.
    aplicarLeida(idReserva, factura);
    // A deposit of 100 with 80 used leaves 20 to give back.
    const double resto = AccesoFilas::centavos(abono - aplicado);
    if (resto > 0.0 && !Dinero::iguales(resto, 0.0)) {
        // The invoice's number in the refund's code ties the refund to the settlement, so that
        // reversing that invoice takes back this refund and no other of the reservation.
        DAO_CxPg().RegistrarDebito(kTerceroReservas, UsuarioActual.nombre(), resto,
                                   QStringLiteral("Devolucion Abono Reserva ") + fechaCorta(r.FechaReserva),
                                   QStringLiteral("Efectivo"), QString::number(idReserva), factura, QString());
        // The deposit's own postings are already settled at this point, so this closes what is
        // still pending, such as the refund just posted, and leaves their applied kind untouched.
        saldarPostings(QString::number(idReserva), QStringLiteral("Efectivo"));
    }
    tr.commit();
}

// Cancels a pending reservation and either gives the deposit back or keeps it. Both choices close
// the postings, so nothing stays owed under the reservation.
void DAO_Reservas::Anular(int idReserva, bool devolver)
{
    Transaccion tr(*ConexionBD);
    // The row is held and tested before anything is read for the refund; a second cancellation
    // then finds Anulada and throws instead of paying twice.
    if (reservaRetenida(idReserva).estado != QLatin1String("Pendiente"))
        throw DatabaseError(0, QStringLiteral("La reserva %1 ya no está pendiente").arg(idReserva));
    // Read a second time, through getReserva, because the held record has no amounts per payment
    // kind.
    const clsReserva r = getReserva(idReserva);
    registrarCorreccion(r, QStringLiteral("Anulacion Reserva - ") +
                               (devolver ? QStringLiteral("Abono Devuelto") : QStringLiteral("Abono Retenido")));
    const QString id = QString::number(idReserva);
    if (devolver) {
        const QString concepto = QStringLiteral("Devolucion Abono Reserva ") + fechaCorta(r.FechaReserva);
        const QList<std::pair<double, QString>> partes{{r.AbonoEfectivo, QStringLiteral("Efectivo")},
                                                       {r.AbonoTarjeta, QStringLiteral("Tarjeta")},
                                                       {r.AbonoConsignacion, QStringLiteral("Consignacion")}};
        // The refund goes out by the same kinds the money came in: 50 in cash and 20 by card give
        // two postings. Parts equal to zero get none.
        for (const auto& [valor, tipo] : partes)
            if (valor > 0.0 && !Dinero::iguales(valor, 0.0))
                DAO_CxPg().RegistrarDebito(kTerceroReservas, UsuarioActual.nombre(), valor, concepto, tipo, id, 0,
                                           QString());
    }
    // Runs after the refunds are posted so that it closes them together with the deposit postings
    // still pending. The kind records which of the two outcomes it was.
    saldarPostings(id, devolver ? QStringLiteral("Devuelto") : QStringLiteral("Retenido"));
    ConexionBD->comando(QStringLiteral("UPDATE RESERVAS SET Estado = 'Anulada' WHERE IdCodigo = ?"), {idReserva});
    tr.commit();
}

// Undoes what an invoice did to reservation deposits, leaving each one pending and owed again. An
// invoice that used no deposit matches nothing and changes nothing.
void DAO_Reservas::ReversarReserva(int factura)
{
    Transaccion tr(*ConexionBD);
    // A deposit that paid the invoice settled its postings with the invoice in their code; one applied
    // by a database of before left a card outflow naming the invoice instead, which goes with it.
    Recordset aplicadas = ConexionBD->Query(
        QStringLiteral("SELECT G.IdFactura AS reserva, G.IdEmpleado AS tercero FROM CXPG G "
                       "WHERE G.IdEmpleado = ? AND G.Concepto LIKE 'Abono Reserva%' AND G.Especie = ? "
                       "AND G.Codigo = ? "
                       "UNION SELECT C.IdFactura, G.IdEmpleado FROM COMANCYG C "
                       "INNER JOIN CXPG G ON C.IdFactura = G.IdFactura "
                       "WHERE C.NombreProducto = 'Pago Proveedores' AND C.Concepto = 'Pago Proveedores' "
                       "AND G.Concepto LIKE 'Abono Reserva%' AND C.Detalle = ? ORDER BY 1, 2"),
        {kTerceroReservas, AnticiposPrePago::kEspecieAplicado, static_cast<qint64>(factura),
         QString::number(factura)});
    // UNION removes repeated rows, so a reservation with a deposit in three kinds is still handled
    // once for its party.
    for (; !aplicadas.Eof(); aplicadas.MoveNext()) {
        const QString reserva = aplicadas.texto(QStringLiteral("reserva"));
        const QString tercero = aplicadas.texto(QStringLiteral("tercero"));
        // Mesero ends in a blank and the party id. The blank in the pattern keeps party 1 from
        // matching a name that ends in 11.
        eliminarEncolando(
            QStringLiteral("COMANCYG"), kTablaCaja,
            QStringLiteral("NombreProducto = 'Pago Proveedores' AND IdFactura = ? AND Mesero LIKE ?"),
            {reserva, QStringLiteral("% ") + tercero});
        // The concept limits the reset to deposits; refunds share the reservation id but must be
        // deleted, not made pending.
        const QString deposito = QStringLiteral("Concepto LIKE 'Abono Reserva%' AND IdFactura = ?");
        // Codigo goes back to 0 so that a later reversal of the same invoice does not find these
        // postings again.
        ConexionBD->comando(
            QStringLiteral("UPDATE CXPG SET FechaPago = '', Estado = 'Pendiente', Especie = '', Codigo = 0 WHERE ") +
                deposito,
            {reserva});
        encolarDonde(QStringLiteral("CXPG"), kTablaCxPg, deposito + QStringLiteral(" ORDER BY IdComanda"),
                     {reserva});
        // Still finds the refund by the invoice in its Codigo, since the reset above did not touch
        // rows with a refund's concept.
        deshacerDevolucion(reserva, factura);
        // Pending again, the reservation can be modified, cancelled or applied to another invoice.
        ConexionBD->comando(QStringLiteral("UPDATE RESERVAS SET Estado = 'Pendiente' WHERE IdCodigo = ?"),
                            {reserva.toInt()});
    }
    tr.commit();
}

// Lists, newest first, pending reservations registered before today. If three share the fifteenth
// latest date, all three are included and the list runs past fifteen.
QList<clsReserva> DAO_Reservas::SinCumplir()
{
    // The fifteenth latest registration date, so that reservations registered on that same day come
    // along too.
    const QString anteriores = QStringLiteral("Estado = 'Pendiente' AND Fecha < ?");
    // OFFSET is 14, which skips fourteen rows to reach the fifteenth. With fewer rows the inner
    // query gives NULL and COALESCE turns it into '', so the lower limit excludes no date. The
    // condition appears twice in the SQL, hence FechaSistema is bound twice.
    return reservasDe(ConexionBD->Query(
        QStringLiteral("SELECT * FROM RESERVAS WHERE ") + anteriores +
            QStringLiteral(" AND Fecha >= COALESCE((SELECT Fecha FROM RESERVAS WHERE ") + anteriores +
            QStringLiteral(" ORDER BY Fecha DESC LIMIT 1 OFFSET %1), '') ORDER BY Fecha DESC, IdCodigo DESC")
                .arg(kMaximoSinCumplir - 1),
        {FechaSistema, FechaSistema}));
}

// Builds the text of today's reservations in order of hour, whatever their Estado. The heading is
// returned even when there are none, so an empty text is not the sign of a free day.
QString DAO_Reservas::getDetalleHoy()
{
    QString texto = QStringLiteral("Las Reservas para hoy son :\r\n");
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT Hora, Nombre, Personas, Detalles FROM RESERVAS WHERE \"Fecha Reserva\" = ? "
                       "ORDER BY Hora, IdCodigo"),
        {FechaSistema});
    // Names are cut to 10 characters and details to 60 to keep each reservation short.
    for (; !rs.Eof(); rs.MoveNext())
        texto += QStringLiteral("\r\n") + rs.texto(QStringLiteral("Hora")) + QStringLiteral("   ") +
                 rs.texto(QStringLiteral("Nombre")).left(10) + QStringLiteral("     ") +
                 rs.texto(QStringLiteral("Personas")) + QStringLiteral(" Personas  ") +
                 rs.texto(QStringLiteral("Detalles")).left(60);
    return texto;
}
