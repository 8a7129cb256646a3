#pragma once

#include <QString>

// A password never leaves the program in anything it shows or writes: every text passes through
// enTexto before it is shown, logged or printed, and a database's destination is quoted only as
// direccion gives it. A server address is read in every form it may be typed: a URI with or without
// its "@", with blanks in or around the password, a "password=" in its query, the key=value pairs
// of a connection string, a mistyped scheme or none.
namespace OcultarClave
{

// The text with every password it holds taken out, the rest as written:
// "postgresql://ana:Secreta@caja:5432/brivanta" gives "postgresql://ana@caja:5432/brivanta";
// "host=caja password=Secreta" gives "host=caja"; an address whose "@" was forgotten loses all
// that follows the user's colon.
QString enTexto(const QString& texto);

// A database's destination as a message may quote it: a server address rebuilt from its parts
// without the password, a file's path as it is. Empty when the text may hold a password whose end
// cannot be told (a colon after the user and no "@"): the message then quotes nothing.
QString direccion(const QString& destino);

// Whether a destination reads as a server address or connection string in some form (a scheme as
// typed, "usuario:clave@", key=value pairs, a colon that may start a password) rather than as a
// file's path.
bool pareceDireccion(const QString& destino);

// Every message the program logs (warnings, debug and information lines) passes through enTexto
// before it reaches the log's destination. The program calls it once, first thing.
void instalarEnRegistro();

} // namespace OcultarClave
