/*
 * Reserves a temporary name beside a target and later renames it over that target; the caller
 * fills the file between the two calls and removes it itself if the filling fails.
 */
#include "spreadsheets/ArchivoReemplazo.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

QString ArchivoReemplazo::reservar(const QString& ruta, QString* error)
{
    const QFileInfo destino(ruta);
    QTemporaryFile reserva(destino.absolutePath() + QStringLiteral("/.") + destino.completeBaseName() +
                           QStringLiteral("-XXXXXX.") + destino.suffix());
    // Without this the destructor would delete the file on return, before the caller could write
    // to it.
    reserva.setAutoRemove(false);
    if (!reserva.open()) {
        if (error)
            *error = reserva.errorString();
        return QString();
    }
    return reserva.fileName();
}

bool ArchivoReemplazo::reemplazar(const QString& temporal, const QString& ruta, QString* error)
{
    // rename() replaces an earlier file in one step.
    if (std::rename(QFile::encodeName(temporal).constData(), QFile::encodeName(ruta).constData()) == 0)
        return true;
    QFile::remove(temporal);
    if (error)
        *error = QStringLiteral("no se pudo reemplazar %1").arg(ruta);
    return false;
}
