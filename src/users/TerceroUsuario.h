#pragma once

#include <QString>

// The party side of a user write. Every user is a person of TERCEROS under the same idTercero:
// registering a user adds the person's party row (or updates the one there), changing a user
// updates it. Only what the user screens know is written (document, name, address, telephone and
// the employee role); the party's other data and roles are never erased by a user write. Written
// rows are queued for the central server and the sister branches (table code 12).
class TerceroUsuario
{
public:
    struct Datos {
        int idTercero = 0;
        QString IdDocumento;
        QString nombre;
        QString Direccion;
        QString Telefono1;
        bool empleado = false;
    };

    // The stored name of the party, or the empty text when there is no such row.
    static QString nombre(int idTercero);
    // Inserts the party (under its idTercero when above 0) and returns its idTercero.
    static int registrar(const Datos& datos);
    // Updates the party's non-blank texts, and sets the employee role when `empleado`; nothing when
    // there is no such row.
    static void modificar(const Datos& datos);

private:
    static void encolar(int idTercero);
};
