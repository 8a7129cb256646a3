#pragma once

#include <QString>

// The printouts of a physical count, as the count screen and the inconsistencies screen give them:
// the count register of an inventory list (0 for every list) and then, for a user granted "Consultar
// Inconsistencias", the list's inconsistencies, each its own document. A printer or database
// failure is told as a warning under `titulo`.
namespace ImpresionConteo
{
void registroEInconsistencias(int lista, const QString& nombreLista, const QString& titulo);
}
