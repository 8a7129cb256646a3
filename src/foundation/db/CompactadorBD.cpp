/*
 * Shrinks an SQLite file by writing a compacted copy in the same folder and then swapping names:
 * database to dated name, copy to database. Failures come back as a Resultado with its text, and
 * the old file leaves its path only once the copy is complete.
 */
#include "foundation/db/CompactadorBD.h"

#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

bool CompactadorBD::superaLimite(qint64 bytes)
{
    // Rounding comes before the comparison: 600,500,000 bytes is 600.5, rounds to the even 600 and
    // does not exceed the limit; 600,500,001 rounds to 601 and does.
    return std::nearbyint(double(bytes) / 1000000.0) > 600.0;
}

QString CompactadorBD::nombreGuardado(const QDateTime& momento)
{
    return momento.toString(QStringLiteral("yyyyMMddHH")) + QStringLiteral(".db");
}

CompactadorBD::Resultado CompactadorBD::compactar(const QString& rutaBaseDatos, const QDateTime& momento)
{
    const QFileInfo info(rutaBaseDatos);
    const QDir carpeta = info.absoluteDir();
    const QString copia = carpeta.filePath(QString::fromLatin1(kNombreCopia));
    const QString guardado = carpeta.filePath(nombreGuardado(momento));

    QFile::remove(guardado); // a copy kept earlier in the same hour
    // A copy left by an interrupted run may be the only good one: never write over it.
    if (QFileInfo::exists(copia))
        return {false, QStringLiteral("Ya existe el archivo %1 de una compactación anterior; revíselo y bórrelo "
                                      "antes de compactar de nuevo")
                           .arg(copia)};
    // The connection lives only inside this block, so it is destroyed before the renames below
    // touch the file.
    try {
        clsConnAdmin conexion(rutaBaseDatos);
        conexion.comando(QStringLiteral("VACUUM INTO ?"), {copia});
    } catch (const DatabaseError& e) {
        return {false, e.text()};
    }
    if (!QFile::rename(rutaBaseDatos, guardado)) {
        // The database is still at its path; removing the copy keeps the existence check above
        // from refusing the next run.
        QFile::remove(copia);
        return {false, QStringLiteral("No se pudo renombrar la base de datos %1 como %2").arg(rutaBaseDatos, guardado)};
    }
    if (!QFile::rename(copia, rutaBaseDatos)) {
        QFile::rename(guardado, rutaBaseDatos);
        return {false, QStringLiteral("No se pudo poner la copia compactada en lugar de %1").arg(rutaBaseDatos)};
    }
    return {true, QString()};
}
