#pragma once

#include <QString>

// A password never leaves the program in anything it shows or writes: every piece of text shaped
// like "usuario:clave@" (a server address, well or badly written, bare or inside a path or a
// message) loses its ":clave" before it is shown, logged or printed.
namespace OcultarClave
{

// The text with the password of every "usuario:clave@" in it taken out:
// "postgresql://ana:Secreta@caja:5432/brivanta" gives "postgresql://ana@caja:5432/brivanta".
QString enTexto(const QString& texto);

// Every message the program logs (warnings, debug and information lines) passes through enTexto
// before it reaches the log's destination. The program calls it once, first thing.
void instalarEnRegistro();

} // namespace OcultarClave
