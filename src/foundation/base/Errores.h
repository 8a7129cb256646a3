#pragma once

#include <QString>

// The one form in which a guarded procedure reports a failure to the user:
// "Error N (description) in procedure P of <kind> <unit>", the kind being "Formulario", "Módulo",
// "Módulo de clase" or "Control de usuario".
namespace Errores {
QString texto(int numero, const QString& descripcion, const QString& procedimiento, const QString& tipoUnidad,
              const QString& unidad);
// Shows it through ModuleMsg as a warning.
void mostrar(int numero, const QString& descripcion, const QString& procedimiento, const QString& tipoUnidad,
             const QString& unidad);
} // namespace Errores
