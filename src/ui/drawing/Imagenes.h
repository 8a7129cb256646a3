#pragma once

#include <QPixmap>
#include <QString>

// Pictures the program shows: first those embedded under resources/, then the files of the
// program folder's imagenes/. A missing picture is a null pixmap.
namespace Imagenes {

QPixmap cargar(const QString& nombre);

} // namespace Imagenes
