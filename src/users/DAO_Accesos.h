#pragma once

#include "users/ColeccionClave.h"
#include "users/clsFuncion.h"

#include <QList>
#include <QString>
#include <QStringList>

// Access profiles (ACCESOS), the rights catalogue (FUNCIONES) and the grants that join them
// ("Acceso-Funcion"). Profile names are compared without regard to letter case. Only active
// catalogue rows take part in rights. Holds no state.
class DAO_Accesos
{
public:
    // Adds the profile, in upper case; a name already there is left as it is. A blank name is
    // refused with a message.
    void crearAcceso(const QString& acceso);

    // Replaces the profile's grants by the given functions (each grant takes the function's acceso,
    // or the profile's name when it has none, and its id), all in one transaction. On failure the old
    // grants stay, a message is shown and the answer is false; so too when the new grants would
    // leave no administrator (GuardaAdministrador).
    bool registrar(const QList<clsFuncion>& funciones, const QString& acceso);

    // Every active function, ordered by entity and then name, keyed by name, granted or not to the
    // profile. An empty profile name gives every function not granted.
    ColeccionClave<clsFuncion> getListaFunciones(const QString& acceso);

    // One entry per entity that has an active function granted to some profile: true when this
    // profile has at least one of them.
    ColeccionClave<bool> getListaEntidades(const QString& acceso);

    QStringList getAccesos();

    // True when the profile has any grant row, active function or not.
    bool tieneFunciones(const QString& acceso);
};
