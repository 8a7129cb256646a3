#pragma once

#include "foundation/json/ValorJson.h"

#include <QString>

// The JSON reader. Lenient: it takes single-quoted strings and keys, bare keys, missing commas and
// comments. It never throws: every problem becomes a line of the error text (each line ends in
// CR LF, except the lone "Invalid JSON"), and the caller gets the containers built up to that point.
// Callers call Analizar and treat a non-empty ErroresAnalisis as failure.
namespace JSON
{

// The root container: an object when the first significant character is "{", a list when it is
// "[", and the empty value otherwise (the error text is then exactly "Invalid JSON"). Text after the
// end of the root is not examined. Empties the error text at the start.
ValorJson Analizar(const QString& texto);

// The error text of the last Analizar call on this thread; empty means success.
QString ErroresAnalisis();

// Objects and arrays nested deeper than this end the reading with an error line.
constexpr int kProfundidadMaxima = 512;
// An error text longer than this (in characters) ends the reading with a last line.
constexpr qsizetype kErroresMaximo = 1 << 20;

} // namespace JSON
