#pragma once

#include <functional>

class FlexGridReport;
class QObject;

// A list whose rows a finger opens: one touch anywhere on a row opens it (a finger has no double
// click), on cells a finger wide.
namespace ListaTactil
{

// `abrir` runs with the row touched, for as long as `contexto` lives; a touch on the titles' row
// chooses the filter's column instead and opens nothing.
void abrirAlTocar(FlexGridReport* lista, QObject* contexto, std::function<void(int fila)> abrir);

// Every column shown, the row numbers' too, made at least a finger wide: any cell of a row is a
// target. Run again whenever the list's widths are set (a load, a resize).
void columnasAlDedo(FlexGridReport* lista);

} // namespace ListaTactil
