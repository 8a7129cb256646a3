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

} // namespace BloqueoFilas
