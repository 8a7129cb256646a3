#pragma once

#include <QString>

namespace Utilidades
{
// The rendering that goes with a workbook, which is what stations print: the same path ending in
// ".pdf".
QString RutaImpresion(const QString& rutaLibro);
} // namespace Utilidades
