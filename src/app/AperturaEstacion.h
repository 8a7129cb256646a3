#pragma once

#include "foundation/db/clsConnAdmin.h"
#include "foundation/station/Instalacion.h"

#include <QString>
#include <QStringList>
#include <memory>

// The database part of a station's start-up, without screens: reading `acceso` and opening (and,
// when needed, creating or upgrading) the database it names. Every failure becomes one Spanish
// message for the user; nothing is left open after a failure.
struct AperturaEstacion {
    std::unique_ptr<clsConnAdmin> conexion; // null when the database could not be opened
    QString error;                          // why, when conexion is null
    QStringList avisos;                     // to show before the station goes on

    // The file `acceso` of the program folder, read by the rules of ConfiguracionAcceso.
    static ConfiguracionAcceso leerAcceso(const QString& carpetaPrograma);
    static QString rutaAcceso(const QString& carpetaPrograma);

    static AperturaEstacion abrir(const ConfiguracionAcceso& acceso, const QString& carpetaPrograma);
};
