/*
 * Builds the one-line report of a failed procedure, which mostrar passes to ModuleMsg as a
 * warning.
 */
#include "foundation/base/Errores.h"

#include "foundation/base/ModuleMsg.h"

namespace Errores {

QString texto(int numero, const QString& descripcion, const QString& procedimiento, const QString& tipoUnidad,
              const QString& unidad)
{
    // One arg call with all the texts replaces the marks in a single pass, so a "%1" inside a
    // description stays as it is.
    return QStringLiteral("Error %1 (%2) in procedure %3 of %4 %5")
        .arg(QString::number(numero), descripcion, procedimiento, tipoUnidad, unidad);
}

void mostrar(int numero, const QString& descripcion, const QString& procedimiento, const QString& tipoUnidad,
             const QString& unidad)
{
    ModuleMsg::MensajeAdvertencia(texto(numero, descripcion, procedimiento, tipoUnidad, unidad));
}

} // namespace Errores
