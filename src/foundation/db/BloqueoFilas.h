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

} // namespace BloqueoFilas
