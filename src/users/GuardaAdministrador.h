#pragma once

#include "foundation/db/DatabaseError.h"

#include <QString>
#include <QStringList>

#include <functional>

// A write refused because it would leave the business without anybody who can reach the
// configuration and the users again. Nothing was written.
class UltimoAdministrador : public DatabaseError
{
public:
    explicit UltimoAdministrador(const QString& texto);
};

// Keeps at least one administrator: a user whose profile grants the configuration and the access
// rights ("Modificar Configuracion", "Modificar Accesos" and "Modificar Empleados", the three that
// lead back to "Configuracion General", "Configurar Accesos" and "Usuarios"). Made inside the
// writing transaction before its first write, it holds the administrators' rows until the
// transaction ends, so that two stations cannot each remove one of the last two; checked after the
// writes, it refuses when they left none of those there were. Every write to users or grants that
// may take an administrator away goes through it, whatever screen asked for the write.
class GuardaAdministrador
{
public:
    GuardaAdministrador();

    // Throws UltimoAdministrador, naming the last administrator, when the writes left none.
    // `perfil` names the profile whose grants changed; empty when a user was changed or deleted.
    void comprobar(const QString& perfil = QString()) const;

    // The users that are administrators now, by employee code.
    static QStringList administradores();

    // Test pause point: called by comprobar() after the writes, before it counts again, with the
    // administrators' rows locked. Unset in the program.
    static std::function<void()> puntoDePrueba;

private:
    QStringList m_antes;
};
