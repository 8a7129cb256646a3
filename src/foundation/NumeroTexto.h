#pragma once

#include <QString>
#include <QVariant>

// Numbers as text the way the stations show and type them: Colombian Spanish, "," for decimals and
// "." for thousands, whatever the machine's own locale is.
namespace NumeroTexto {

// Writes `valor` with `decimales` decimals (rounded half away from zero), grouping thousands when asked.
QString escribir(double valor, int decimales, bool agrupar = true);

// Reads a number typed or stored as text: blanks around, a sign before (or, when `signoAlFinal`, after)
// the digits, "." grouping thousands, "," for decimals and an optional "$". A text with a single "."
// and no "," is read with "." as the decimal point ("1.5" is 1,5 only when it cannot be a grouping, as
// in "1.500"). `ok` tells whether the text was a number; the empty text is not.
double leer(const QString& texto, bool* ok = nullptr, bool signoAlFinal = true);

bool esNumero(const QString& texto, bool signoAlFinal = true);
// True when the value holds a number type (not a text).
bool esTipoNumerico(const QVariant& valor);
bool esNumero(const QVariant& valor);

} // namespace NumeroTexto
