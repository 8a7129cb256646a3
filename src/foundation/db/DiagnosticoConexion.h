#pragma once

#include "foundation/db/MensajesBD.h"

#include <QString>

// Why a new connection to a PostgreSQL server failed, told by codes, never by the words of the
// client library or of the server (both speak the language their machine is set to): the name
// lookup's and the socket's errors for a server that cannot be reached, the server's SQLSTATE for
// one that answered and refused.
namespace DiagnosticoConexion
{

struct Servidor {
    QString nombre;
    int puerto = 5432;
    QString base;
    QString usuario;
    QString clave;
    int esperaS = 5; // seconds each attempt waits for an answer
};

// Tries the server again, step by step (its name, its port, a session), and says where it failed.
MensajesBD::FalloConexion motivo(const Servidor& servidor);

// The reason of a refusal from the server's SQLSTATE ("28P01", "3D000"...); Otro for any other code.
MensajesBD::FalloConexion motivoDeCodigo(const QString& sqlstate);

} // namespace DiagnosticoConexion
