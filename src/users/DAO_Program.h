#pragma once

#include "foundation/db/Recordset.h"
#include "users/clsAsistencia.h"

#include <QDate>
#include <QList>
#include <QString>

// The staff day schedule (table Program): the clock-in of each login and the readers of the
// attendance screens and the day close. Times are stored "HH:mm:ss", dates "yyyy-MM-dd". Every value
// reaches the database as a bound parameter. Holds no state.
class DAO_Program
{
public:
    // Books the logged-in user's login on the service day: the business date, or the next day once
    // the business date's attendance was confirmed (a row of it "Cerrado"). The first login of the
    // day sets the entry and greets once; later ones set the exit and count. The written row is
    // queued for the central server (table code 15) in the same transaction. Database errors reach
    // the caller.
    void setIngreso();

    // idTercero, usuario and cargo of the business date's confirmed staff; an empty result after a
    // message when reading fails.
    Recordset listaConfirmados();
    // Nombre and Funcion of a date's rows; an empty result after a message when reading fails.
    Recordset ListaProgramados(const QString& fecha);
    // The employee's rows of the business date's month and year, by date.
    QList<clsAsistencia> getAsistenciaIndividual(const QString& nombre);
    // "Domingo" ... "Sabado" (no accents); the empty text for an invalid date.
    static QString NombreDiaSemana(const QDate& fecha);
    // Every row of the date range (goal rows included), by date and name, with the hours worked
    // ("HH:mm", empty without an exit) computed here. A text that is no date is refused with a
    // DatabaseError.
    Recordset getAllRs(const QString& fInicial, const QString& fFinal);

    static QString textoBienvenida(const QString& nombre);

    // ---- The attendance confirmation of the day close ----
    // One confirmed row: the name as listed, its mark ("Si"/"No") and the note to store.
    struct Confirmacion {
        QString nombre;
        QString marca;
        QString detalle;
    };
    // Id, Nombre, Entrada, Salida, Accesos, lugar, Confirmacion and Detalle of the date's rows, in
    // the order written. Database errors reach the caller.
    Recordset asistenciaDia(const QDate& fecha);
    // In one transaction: each confirmation, in order, sets mark, note and "Cerrado" on the date's
    // rows of that name ("Meta Asignada" rows never), so a name listed twice keeps the last; then,
    // when the next date has no row at all, adds the placeholder row of `usuario` there ("XX",
    // "Abierto"). Nothing is queued. Database errors reach the caller with nothing written.
    void confirmarAsistencia(const QDate& fecha, const QList<Confirmacion>& filas, const QString& usuario);
};
