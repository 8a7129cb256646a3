#pragma once

#include <QString>

// Files written whole or not at all: the writer fills a temporary file beside the target, which
// then replaces the target in one step.
namespace ArchivoReemplazo
{
// A new empty temporary file in the target's folder, with the target's extension; empty (and
// `error` set) when none could be made.
QString reservar(const QString& ruta, QString* error);
// Renames the temporary file over the target; on failure the temporary file is removed.
bool reemplazar(const QString& temporal, const QString& ruta, QString* error);
} // namespace ArchivoReemplazo
