#pragma once

#include "users/ColeccionClave.h"
#include "users/clsFuncion.h"

// The rights of one user, loaded at login from the user's access profile:
// - Funciones: one entry per active catalogue function, keyed by the function's name, with
//   Habilitado telling whether the profile grants it;
// - Entidades: one Boolean per entity that some profile has an active function of, keyed by the
//   entity's name, True when this user's profile has at least one of them.
class clsAccesoUsuario
{
public:
    const ColeccionClave<bool>& Entidades() const { return m_entidades; }
    void setEntidades(const ColeccionClave<bool>& entidades) { m_entidades = entidades; }

    const ColeccionClave<clsFuncion>& Funciones() const { return m_funciones; }
    void setFunciones(const ColeccionClave<clsFuncion>& funciones) { m_funciones = funciones; }

private:
    ColeccionClave<bool> m_entidades;
    ColeccionClave<clsFuncion> m_funciones;
};
