#pragma once

#include "foundation/db/Recordset.h"
#include "users/RegistroUsuario.h"
#include "users/clsUsuario.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// The user store: the PW table, the login lookup that builds the current user with its rights, the
// readers of one user, the administration writes and the user lists of the staff screens.
// Every value reaches the database as a bound parameter. Registrations, changes and deletions are
// queued in the outbox for the central server (table code 25); password changes and resets are not.
// Holds no state.
class Dao_Pw
{
public:
    // Standard initial password of new and reset users.
    static constexpr const char* kClaveInicial = "9397";
    // Every new database is seeded with one administrator, code 1 with this password: the key
    // 0011234 is the same in every installation.
    static constexpr int kCodigoAdministradorInicial = 1;
    static constexpr const char* kClaveAdministradorInicial = "1234";

    // Login: the key is the employee code (written with at least three digits) followed by the
    // password, letter case ignored. Returns the filled user with its rights, or an empty user.
    // Delivery customers registered as users (profile "CLIENTE") never log in.
    clsUsuario getUsuarioClave(const QString& clave);

    // Approval by another person's key: characters 1 to 3 are the code, the rest the password.
    // Fills code, name, password, nick, profile, job, place, date, base, telephone and address;
    // an empty record when nothing matches or the key does not start with a number.
    RegistroUsuario getUsuarioCodigoClave(const QString& clave);

    // The user of a party id, every field; an empty record (after a message) when reading fails.
    RegistroUsuario getPw(int idTercero);
    // The user of a name (letter case ignored); no telephone, address or photo.
    RegistroUsuario getPwNombre(const QString& nombre);

    // Names containing the text, with "PROVEEDOR" or "FUNCIONARIO" as tipo; an empty result after
    // a message when reading fails.
    Recordset UsuariosFiltro(const QString& texto);
    // Names containing the part (and of the profile, when one is given), by name; element 0 empty.
    QStringList ListaTerceros(const QString& parteNombre, const QString& acceso);

    // Party id, name, profile, document, telephone, address and job of the users whose name contains
    // the part (and of the profile, when one is given), by code. Never empty: one empty record when
    // nothing matches. A missing telephone reads "Actualizado".
    QList<RegistroUsuario> ListaUsuarios(const QString& parteNombre, const QString& acceso);
    // The distinct jobs; one empty element when there is none.
    QStringList getLabores();
    // The user's photo, or the default picture when the user has none.
    void getImagenUsuario(const QString& nombre, QImage& imagen);
    // Users of any of the comma-separated jobs, or every staff user (neither customer nor supplier)
    // for an empty text: id, name and photo, by employee code.
    QList<clsUsuario> getEmpleadosLabor(const QString& labores);
    // The day's sales per waiter and product with commission and shift pay, and the running-account
    // rows of the business date.
    Recordset getValorTurnosRs();

    // The lowest free employee code from 101 up; 1000 when 101 to 999 are all taken and nothing
    // above; 0 when they are all taken and a higher code is in use.
    int NuevoIdempleado();
    // True when nobody has the code, or the person who has it is this party.
    bool ValidaIdEmpleado(int idTercero, int idEmpleado);

    // Writes or updates the person's party row, adds the PW row with the standard initial password,
    // the business date and the photo (when one is given) and queues it; all in one transaction.
    // The record's idTercero becomes the person's party id, which is also returned. A person who is
    // already a user, or a code that belongs to somebody else, is refused with a DatabaseError and
    // nothing is written.
    double RegistrarUsuario(RegistroUsuario& usuario, const QImage* foto = nullptr);
    // Changes the user found by party id, name or code (the row of the record's party id first):
    // profile, base, job, place, nick, code, address, telephone, name, document and photo; password,
    // party id and registration date stay. False, writing nothing, when no row matches; a
    // DatabaseError, writing nothing, when the code belongs to somebody else; UltimoAdministrador,
    // writing nothing, when it would take the profile of the last administrator (GuardaAdministrador).
    bool ModificarUsuario(const RegistroUsuario& usuario, const QImage* foto = nullptr);
    // Sets the standard initial password; false after a message when it fails.
    bool InicializarClave(int idTercero);
    // Sets the password the administrator chose; false when no user has the party id. A database
    // failure is thrown.
    bool AsignarClave(int idTercero, const QString& clave);
    // What a user types at the start screen: the code with at least three digits, then the password.
    static QString claveIngreso(int idEmpleado, const QString& clave);
    // Queues the code's rows for deletion, then deletes them; the party rows stay. With a party id
    // only that person's row of the code goes. UltimoAdministrador, deleting nothing, when it would
    // delete the last administrator.
    void Eliminar(int idEmpleado, int idTercero = 0);

    // The default picture file of the program folder; a null image when it is missing.
    static QImage imagenPorDefecto();

private:
    void exigirCodigoLibre(int idTercero, int idEmpleado);
};
