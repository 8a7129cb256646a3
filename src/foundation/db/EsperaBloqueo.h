#pragma once

struct sqlite3;

// How an SQLite connection waits by itself when another connection holds the lock it needs. The
// engine's own wait sleeps 25 to 50 ms a step once a lock stays busy past a few milliseconds, while
// another station's write lasts a few: the database then stands idle for most of each sleep, and a
// station can wait a quarter of a second behind writes that took a tenth of it. This one tries again
// every millisecond for as long (about a quarter of a second); past that the connection gets
// "busy" and the program's own longer wait (EsperaOcupada) takes over.
namespace EsperaBloqueo
{

void instalar(sqlite3* conexion);
// No wait at all: "busy" at once (for work that gives way to the stations).
void quitar(sqlite3* conexion);

} // namespace EsperaBloqueo
