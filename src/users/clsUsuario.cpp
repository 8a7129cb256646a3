/*
 * Keeps the global logged-in user, answers rights checks from the collections held in it, and
 * writes a password to the PW table. The checks do not query the access profile again.
 */
#include "users/clsUsuario.h"

#include "foundation/db/clsConnAdmin.h"

clsUsuario UsuarioActual;

bool clsUsuario::FuncionActiva(const QString& funcion) const
{
    try {
        const clsFuncion* entrada = UsuarioActual.acceso().Funciones().buscar(funcion);
        // A null entry, for a name not found, counts as not granted.
        return entrada && entrada->Habilitado;
    } catch (...) {
        return false;
    }
}

bool clsUsuario::EntidadActiva(const QString& entidad) const
{
    try {
        const bool* entrada = UsuarioActual.acceso().Entidades().buscar(entidad);
        return entrada && *entrada;
    } catch (...) {
        return false;
    }
}

bool clsUsuario::Modificar()
{
    return ConexionBD->comando(QStringLiteral("UPDATE PW SET PW = ? WHERE IDTERCERO = ? "), {m_pw, m_id}) > 0;
}
