#pragma once

#include "historia/GeneradorHistoria.h"

#include "foundation/db/EsquemaBD.h"
#include "foundation/db/clsConnAdmin.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

// The database of a year of a busy restaurant's history that the benchmarks run on. The variable
// BRIVANTA_HISTORIA names one to reuse (a SQLite file, made there on first use when missing, or a
// postgresql:// URI already generated with generar_historia); otherwise it is made once per run in
// a temporary folder.
inline QString baseHistoria()
{
    static QString destino;
    if (!destino.isEmpty())
        return destino;
    static QTemporaryDir carpeta;
    destino = qEnvironmentVariable("BRIVANTA_HISTORIA");
    const bool generar = destino.isEmpty() ||
                         (clsConnAdmin::motorDe(destino) == MotorBD::SQLite && !QFileInfo::exists(destino));
    if (destino.isEmpty())
        destino = carpeta.filePath(QStringLiteral("historia.db"));
    if (generar) {
        QTextStream err(stderr);
        err << "Generando un año de historia en " << destino << "...\n";
        err.flush();
        QElapsedTimer reloj;
        reloj.start();
        std::unique_ptr<clsConnAdmin> conexion = EsquemaBD::abrir(destino, true);
        clsConnAdmin* anterior = ConexionBD;
        ConexionBD = conexion.get();
        GeneradorHistoria(OpcionesHistoria()).generar(*conexion);
        ConexionBD = anterior;
        err << "Historia lista en " << reloj.elapsed() / 1000.0 << " s\n";
    }
    return destino;
}
