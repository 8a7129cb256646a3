/*
 * Looks a picture up by name in two places and returns the first one found.
 */
#include "ui/drawing/Imagenes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Imagenes {

QPixmap cargar(const QString& nombre)
{
    // Without this check the paths below would name the folders themselves, which could exist.
    if (nombre.isEmpty())
        return {};
    const QString embebida = QStringLiteral(":/resources/") + nombre;
    if (QFileInfo::exists(embebida))
        return QPixmap(embebida);
    const QString archivo =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("imagenes/") + nombre);
    if (QFileInfo::exists(archivo))
        return QPixmap(archivo);
    return {};
}

} // namespace Imagenes
