/*
 * Records staff attendance in the Program table, with one working row per person and day, and
 * lists it by day, month or range. A login fills the entry time first and afterwards moves the
 * exit time forward; confirming a day marks its rows "Cerrado", which sends later logins to the
 * next date. Dates are written as yyyy-MM-dd text. Logins and confirmations run in transactions,
 * because each one involves several statements that belong together.
 */
#include "users/DAO_Program.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/Reloj.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "foundation/sync/DAO_Comunicaciones.h"
#include "settings/VariablesGlobales.h"
#include "users/TiempoTrabajado.h"
#include "users/clsUsuario.h"

namespace
{

constexpr int kTablaProgram = 15;

QDate fechaNegocio()
{
    return FechaSistemaDia.isValid() ? FechaSistemaDia : Utilidades::LeerFecha(FechaSistema);
}

QString iso(const QDate& d)
{
    // In this form the order of the text is the order of the dates, so the range conditions hold
    // even when dates are compared as text.
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

QDate exigirFecha(const QString& texto)
{
    // Stops the caller with an exception when the text is no date, before any query is sent.
    const QDate d = Utilidades::LeerFecha(texto);
    if (!d.isValid())
        throw DatabaseError(0, QStringLiteral("«%1» no es una fecha").arg(texto));
    return d;
}

} // namespace

QString DAO_Program::textoBienvenida(const QString& nombre)
{
    return QStringLiteral("    Hoy sera una jornada muy productiva \r\n"
                          "  Contagiare a todos con mi buena energia \r\n"
                          "Mi alegria y entusiasmo solo generaran Calidad \r\n\r\n"
                          "      ") +
           nombre;
}

void DAO_Program::setIngreso()
{
    const QString nombre = UsuarioActual.nombre();
    // Without a user name there is no row to write, so the login leaves no trace and shows no
    // welcome.
    if (nombre.isEmpty())
        return;
    const QDate negocio = fechaNegocio();
    // The transaction spans reading the day's state, writing the row and passing it to
    // setComunicacion; an exception in any of them leaves before the commit.
    Transaccion t(*ConexionBD);
    // A day without any row yet is the business date itself; once its attendance was confirmed,
    // logins belong to the next day.
    bool cerrado = false;
    // One closed row is enough to close the whole day for everyone, so the loop ends at the first
    // one found.
    for (Recordset rs =
             ConexionBD->Query(QStringLiteral("SELECT Dia FROM Program WHERE Fecha = ?"), {iso(negocio)});
         !rs.Eof() && !cerrado; rs.MoveNext())
        cerrado = rs.texto(QStringLiteral("Dia")) == QLatin1String("Cerrado");
    // A login after closing on the 31st is stored under the 1st of the next month, though hora is
    // still the present clock time.
    const QString fecha = iso(cerrado ? negocio.addDays(1) : negocio);
    const QString hora = Reloj::ahora().toString(QStringLiteral("HH:mm:ss"));

    const Recordset fila = ConexionBD->Query(
        QStringLiteral("SELECT Entrada, Accesos FROM Program WHERE Nombre = ? AND Fecha = ? ORDER BY Id"),
        {nombre, fecha});
    bool bienvenida = false;
    // Three cases follow: no row yet, a row that already has an entry time, and a row without one.
    // Only the first and the last count as the day's first login and earn the welcome.
    if (fila.Eof()) {
        ConexionBD->comando(
            QStringLiteral("INSERT INTO Program (Nombre, Fecha, lugar, Entrada, Dia, Accesos) "
                           "VALUES (?, ?, ?, ?, 'Abierto', 1)"),
            {nombre, fecha, NombreEstablecimiento, hora});
        bienvenida = true;
    } else if (!fila.texto(QStringLiteral("Entrada")).trimmed().isEmpty()) {
        // From the second login on, the exit time is overwritten and the entry time stays. Logins
        // at 08:00, 13:00 and 18:00 leave Entrada 08:00, Salida 18:00 and Accesos 3.
        ConexionBD->comando(QStringLiteral("UPDATE Program SET Salida = ?, Accesos = ?, Dia = 'Abierto' "
                                           "WHERE Nombre = ? AND Fecha = ?"),
                            {hora, fila.Fields(QStringLiteral("Accesos")).toInt() + 1, nombre, fecha});
    } else {
        // A row can exist before its person logs in, such as the one confirmarAsistencia adds for
        // the following day. It is filled in here, not duplicated.
        ConexionBD->comando(QStringLiteral("UPDATE Program SET Entrada = ?, Accesos = 1, Dia = 'Abierto' "
                                           "WHERE Nombre = ? AND Fecha = ?"),
                            {hora, nombre, fecha});
        bienvenida = true;
    }
    // The row is read back after the write, so what is passed on holds the stored values,
    // including columns this method does not set. With several rows for the person and day, the
    // lowest Id is taken.
    const Recordset escrito = ConexionBD->Query(
        QStringLiteral("SELECT * FROM Program WHERE Nombre = ? AND Fecha = ? ORDER BY Id LIMIT 1"),
        {nombre, fecha});
    DAO_Comunicaciones().setComunicacion(escrito, kTablaProgram, QStringLiteral("A"),
                                         QString::fromLatin1(DAO_Comunicaciones::kServidorCentral));
    t.commit();
    // The welcome waits until after the commit, so it appears only for a login that was stored and
    // the transaction is not held open meanwhile.
    if (bienvenida)
        ModuleMsg::MensajeExito(textoBienvenida(nombre), QStringLiteral("Bienvenida!"));
}

Recordset DAO_Program::listaConfirmados()
{
    try {
        // The inner join drops confirmed names that have no PW row. When the query fails, the user
        // sees a message and the caller gets an empty Recordset.
        return ConexionBD->Query(
            QStringLiteral(
                "SELECT w.idTercero AS idTercero, w.nombre AS usuario, w.acceso AS cargo FROM Program p "
                "INNER JOIN PW w ON w.nombre = p.Nombre WHERE p.Fecha = ? AND p.Confirmacion = 'Si'"),
            {iso(fechaNegocio())});
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), QStringLiteral("Error Program Lista Confirmados"));
        return Recordset();
    }
}

Recordset DAO_Program::ListaProgramados(const QString& fecha)
{
    try {
        // The text is converted to the stored date form before binding. A database error ends in a
        // message and an empty Recordset, which the caller sees as a day with nobody on it.
        return ConexionBD->Query(QStringLiteral("SELECT Nombre, Funcion FROM Program WHERE Fecha = ?"),
                                 {Utilidades::FechaSql(Utilidades::LeerFecha(fecha))});
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), QStringLiteral("Error Program Lista "));
        return Recordset();
    }
}

QList<clsAsistencia> DAO_Program::getAsistenciaIndividual(const QString& nombre)
{
    // The month of the business date in its own year: the same month of another year is not this one.
    const QDate negocio = fechaNegocio();
    const QDate desde(negocio.year(), negocio.month(), 1);
    // Going to the first of the next month and back one day finds the last day of any month: from
    // 1 February to 1 March, then to the 28th, or the 29th in a leap year.
    const QDate hasta = desde.addMonths(1).addDays(-1);
    QList<clsAsistencia> dias;
    for (Recordset rs = ConexionBD->Query(
             QStringLiteral(
                 "SELECT * FROM Program WHERE Nombre = ? AND Fecha >= ? AND Fecha <= ? ORDER BY Fecha, Id"),
             {nombre.trimmed(), iso(desde), iso(hasta)});
         !rs.Eof(); rs.MoveNext()) {
        clsAsistencia a;
        a.nombre = rs.texto(QStringLiteral("Nombre"));
        a.Fecha = Utilidades::LeerFecha(rs.Fields(QStringLiteral("Fecha")));
        a.Entrada = rs.texto(QStringLiteral("Entrada"));
        a.Salida = rs.texto(QStringLiteral("Salida"));
        a.Accesos = rs.Fields(QStringLiteral("Accesos")).toInt();
        // Dia receives the weekday's name worked out from the date, not the table's Dia column,
        // which holds "Abierto" or "Cerrado".
        a.Dia = NombreDiaSemana(a.Fecha);
        dias << a;
    }
    return dias;
}

QString DAO_Program::NombreDiaSemana(const QDate& fecha)
{
    static const char* const kDias[] = {"Lunes",   "Martes", "Miercoles", "Jueves",
                                        "Viernes", "Sabado", "Domingo"};
    if (!fecha.isValid())
        return QString();
    // Qt numbers weekdays from 1 for Monday to 7 for Sunday, so one is subtracted for the array.
    // An invalid date gives 0 and would index before its start, hence the check above.
    return QString::fromLatin1(kDias[fecha.dayOfWeek() - 1]);
}

Recordset DAO_Program::getAllRs(const QString& fInicial, const QString& fFinal)
{
    // Both limits are checked before the query, so a bad end date is refused as early as a bad
    // start date.
    const QDate desde = exigirFecha(fInicial);
    const QDate hasta = exigirFecha(fFinal);
    const Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT Fecha, Nombre, Entrada, Salida FROM Program WHERE Fecha >= ? AND Fecha <= ? "
                       "ORDER BY Fecha, Nombre, Id"),
        {iso(desde), iso(hasta)});
    // The result is a new Recordset built in memory, because the headings are meant for display
    // and the hours worked are calculated here, not stored.
    Recordset resultado;
    resultado.abrir({QStringLiteral("FECHA"), QStringLiteral("NOMBRE"),
                     QStringLiteral("HORA ENTRADA (HH:mm:ss)"), QStringLiteral("HORA SALIDA (HH:mm:ss)"),
                     QStringLiteral("HORAS TRABAJADAS (HH:mm)")});
    for (const QVariantList& f : rs.filas()) {
        // Fields are read by position, so these numbers follow the column order of the SELECT: 2
        // is Entrada and 3 is Salida. A change there must be repeated here.
        const QString entrada = f.value(2).toString();
        const QString salida = f.value(3).toString();
        // The date as a date, so that grids and workbooks show it the way people read dates.
        resultado.agregarFila({Utilidades::LeerFecha(f.value(0)), f.value(1), f.value(2), f.value(3),
                               TiempoTrabajado::texto(entrada, salida, true)});
    }
    return resultado;
}

Recordset DAO_Program::asistenciaDia(const QDate& fecha)
{
    return ConexionBD->Query(
        QStringLiteral("SELECT Id, Nombre, Entrada, Salida, Accesos, lugar, Confirmacion, "
                       "Detalle FROM Program WHERE Fecha = ? ORDER BY Id"),
        {iso(fecha)});
}

void DAO_Program::confirmarAsistencia(const QDate& fecha, const QList<Confirmacion>& filas,
                                      const QString& usuario)
{
    // Closing the rows and preparing the next day form one transaction, so a failure part way does
    // not leave a day half confirmed.
    ConexionBD->enTransaccion([&] {
        // Rows are found by date and name, so a name repeated on that date has all its rows
        // updated. The name "Meta Asignada" is passed over and keeps its state. An empty list
        // closes nothing, but the next day is still prepared.
        for (const Confirmacion& c : filas)
            ConexionBD->comando(
                QStringLiteral("UPDATE Program SET Detalle = ?, Confirmacion = ?, Dia = 'Cerrado' "
                               "WHERE Fecha = ? AND Nombre = ? AND Nombre <> 'Meta Asignada'"),
                {c.detalle, c.marca, iso(fecha), c.nombre});
        const QString siguiente = iso(fecha.addDays(1));
        // A row is added only when the next day has none at all, so confirming twice does not add
        // a second one. It has no entry time, so the first login of usuario on that date takes the
        // branch of setIngreso that fills Entrada.
        if (ConexionBD->Query(QStringLiteral("SELECT Id FROM Program WHERE Fecha = ? LIMIT 1"), {siguiente})
                .Eof())
            ConexionBD->comando(QStringLiteral("INSERT INTO Program (Fecha, Nombre, Dia, lugar) "
                                               "VALUES (?, ?, 'Abierto', 'XX')"),
                                {siguiente, usuario});
    });
}
