#pragma once

#include "users/clsUsuario.h"

#include <QStringList>

// A user's rights as the tests set them: the functions the profile lists, each granted or each
// refused.
namespace DerechosPrueba
{

inline ColeccionClave<clsFuncion> funciones(const QStringList& nombres, bool habilitadas = true)
{
    ColeccionClave<clsFuncion> r;
    for (const QString& nombre : nombres) {
        clsFuncion f;
        f.Habilitado = habilitadas;
        f.Funcion = nombre;
        r.Add(f, nombre);
    }
    return r;
}

// The logged-in user keeps the name and holds exactly these functions, and no entity.
inline void conceder(const QStringList& nombres, bool habilitadas = true)
{
    clsAccesoUsuario acceso;
    acceso.setFunciones(funciones(nombres, habilitadas));
    UsuarioActual.setAcceso(acceso);
}

} // namespace DerechosPrueba
