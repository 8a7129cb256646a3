#pragma once

#include <QDateTime>
#include <QString>

// The rules around a login that need no screen: the extra code of master users, the working-date
// check, the tax regime of the session and the outside programs of the main station.
namespace InicioSesion
{

// The four-digit extra code at that moment: the hour and minute read as a number (14:35 is 1435)
// plus the day and month read the same way (14 March is 1403), kept to its last four digits, with
// leading zeros. It changes every minute and is never stored.
QString codigoAdicional(const QDateTime& momento);

// Checks an answer against the code of the program clock's current minute. A short answer (fewer
// than 4 characters, the empty answer of Cancel included) and a wrong one are told to the user.
bool validarCodigoAdicional(const QString& respuesta);

// The start screen looks a key up from its seventh character on: three digits of code and at
// least four of password, so that a user is never found before the whole code is typed.
bool claveCompleta(const QString& clave);

// True while a user's password is one that others know as well as its owner: the standard initial
// password that every new or reset user gets, or, for code 1, the password that the administrator
// of every new database is seeded with. Read from the password itself, so that a database of any
// age is judged alike: the start screen opens no session with such a password, only the password
// change, and no key holding one authorises anything in its owner's name.
bool claveInsegura(int idEmpleado, const QString& pw);
// The same for a key typed at the start screen: the code with at least three digits, then the
// password.
bool claveInsegura(const QString& clave, int idEmpleado);
// Why a key typed to authorise something in its owner's name is refused while it is insecure.
QString avisoClaveInsegura();

// Warns when the computer's date is not the business date (only on a station without a
// replication role) and, on any station, when the years differ. Changes nothing.
void verificarFecha();

// "Simplificado" for the user named exactly "CAJERO"; otherwise the stored setting "Regimen".
void aplicarRegimen();

// On the main station: starts the synchroniser (from the program folder) and the local web-server
// manager (from its configured path) when they exist and are not running yet.
void iniciarProgramasMaestro();

} // namespace InicioSesion
