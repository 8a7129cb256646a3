#pragma once

#include <QString>

class clsConnAdmin;

// Holding what a transaction read until it writes, on both engines.
namespace BloqueoFilas
{

// The clause that keeps the rows a SELECT reads locked until the transaction ends, so that no other
// station changes them between this read and the writes that depend on it (" FOR UPDATE" on
// PostgreSQL). Empty on SQLite, whose transactions hold the write lock from their start.
QString clausula(const clsConnAdmin& conexion);

// The same for rows that other stations may read and hold alike, but not change, until the
// transaction ends: a change of them in flight is waited for, and the rows are read as it committed
// them (" FOR SHARE" on PostgreSQL). Empty on SQLite.
QString clausulaCompartida(const clsConnAdmin& conexion);

// On PostgreSQL, inside a transaction: a wait for another station's row locks longer than `ms`
// fails as busy instead of blocking silently, so that enTransaccion waits its turn with the wait
// shown and runs the work again. Until the transaction ends; nothing on SQLite.
void limitarEspera(clsConnAdmin& conexion, int ms);

// Inside a transaction: waits until no other station's transaction holds the turn named `clave`,
// then holds it until this transaction ends. For a check over rows that no row lock covers (rows
// another station is inserting): two transactions that take the same turn before the check see
// each other's writes. On PostgreSQL a lock by name (counted by limitarEspera); nothing on SQLite,
// whose transactions already take turns.
void tomarTurno(clsConnAdmin& conexion, const QString& clave);

// Inside a transaction: waits until no other station's transaction holds the table `tabla` whole
// (as the day close holds the day's tables while it moves them into the history), and keeps any
// from taking it so until this transaction ends; other stations' reads and row writes go on. On
// PostgreSQL a table lock (counted by limitarEspera); nothing on SQLite, whose transactions already
// take turns. `tabla` is a name of the program's own, never typed text.
void compartirTabla(clsConnAdmin& conexion, const QString& tabla);

} // namespace BloqueoFilas
