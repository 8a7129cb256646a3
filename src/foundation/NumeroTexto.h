#pragma once

#include <QString>
#include <QVariant>

// Numbers as text the way the stations show and type them: Colombian Spanish, "," for decimals and
// "." for thousands, whatever the machine's own locale is. Every screen, printout and stored setting
// reads and writes its numbers here.
namespace NumeroTexto {

// Writes `valor` with `decimales` decimals (rounded half away from zero), grouping thousands when
// asked ("1.234,50"). A value that is not finite gives the empty text.
QString escribir(double valor, int decimales, bool agrupar = true);
// Writes `valor` as it would be typed: no grouping and only the decimals it has, up to 15
// significant digits ("1234,5", "7"). A value that is not finite gives the empty text.
QString escribirSimple(double valor);

// Reads a number typed or stored as text: blanks around, a sign before (or, when `signoAlFinal`, after)
// the digits, "." grouping thousands, "," for decimals and an optional "$". A text with a single "."
// and no "," is read with "." as the decimal point when it cannot be a grouping: "1.500" is 1500 but
// "2.5" is 2,5. `ok` tells whether the text was a number; the empty text is not.
double leer(const QString& texto, bool* ok = nullptr, bool signoAlFinal = true);
// A number read as above, rounded to a whole number with halves to the even neighbour (2,5 gives 2,
// 3,5 gives 4). `ok` is false, and the answer 0, when the text is not a number or the number does
// not fit a whole number.
int leerEntero(const QString& texto, bool* ok = nullptr);

bool esNumero(const QString& texto, bool signoAlFinal = true);
// Two numbers joined by one "-", such as "15-20"; neither may carry a sign of its own after it.
bool esRango(const QString& texto);
// True when the value holds a number type (not a text).
bool esTipoNumerico(const QVariant& valor);
bool esNumero(const QVariant& valor);

} // namespace NumeroTexto
