#pragma once

#include <QList>
#include <QString>

#include <optional>

// The pieces a server address is read by, however it was typed: the scheme's mark, the colon of a
// port, of a drive or of a password, and the key=value pairs of a connection string. What
// OcultarClave takes out of a text is found with these.
namespace FormasDireccion
{

// "postgres" or "postgresql" as typed before a server address: a colon and slashes ("postgresql:/",
// "postgres:///") or two slashes or more without the colon ("postgresql//").
struct Marca {
    qsizetype dosPuntos = -1; // the scheme's colon; -1 when it was left out
    qsizetype usuario = 0;    // where the user's part starts, after the slashes
    // The scheme the program reads as a server: "postgresql://" or "postgres://" (more slashes too).
    bool exacta = false;
    // "postgres:/x@caja" may be the user postgres with the password "/x", not a mistyped scheme.
    bool puedeSerUsuario = false;
};
std::optional<Marca> marcaEn(const QString& texto, qsizetype i);

// Where the server's part of an address ends in what follows its "://": at the first "/", "?" or
// "#", as the program reads it.
qsizetype finDelServidor(const QString& resto);

// Whether the text after a colon at `i` is a port: digits, then the address's path or query, the
// end of the line or a blank that no "@" follows.
bool esPuerto(const QString& texto, qsizetype i, qsizetype finLinea);

// A colon that cannot be a password's: a scheme's ("postgresql:/") or a drive's ("C:\"; with
// `barraDeDrive` also "C:/").
bool esDosPuntosDeForma(const QString& texto, qsizetype dosPuntos, bool barraDeDrive = false);

// The first colon in [desde, hasta) that may be the one between a user and a password: any colon
// after a scheme's mark, or one that is not a scheme's or a drive's when there is no mark.
qsizetype dosPuntosDeUsuario(const QString& texto, qsizetype desde, qsizetype hasta, bool trasMarca);

// The key=value pairs of a connection string ("host=caja port=5432 password='Mi Clave'"), each
// as typed. `completa` is false when the text starts as pairs but a value's quote is never closed
// or a word is not a pair. nullopt when the text names none of a server's keys.
struct Par {
    QString clave; // lower case
    QString texto; // "clave=valor" as typed
};
struct Pares {
    QList<Par> pares;
    bool completa = true;
};
std::optional<Pares> leerPares(const QString& texto);

// Whether `clave` names a password: "password" or "pgpassword", in any case.
bool esClave(const QString& clave);

} // namespace FormasDireccion
