#pragma once

#include <QString>

#include <optional>

// Numbers in text as the stations write and read them: "," decimal mark, "." grouping thousands,
// whatever the machine's own locale is. Used by the grids (alignment, sorting, copying).
namespace NumeroRegional {

// The number a text stands for: blanks around, a sign before or after the digits, an optional "$",
// "." between digits of the whole part, one "," for the decimals and an optional exponent ("1,5E+03").
// Any other text, the empty one included, is not a number.
std::optional<double> leer(const QString& texto);
inline bool esNumero(const QString& texto)
{
    return leer(texto).has_value();
}

// The plain text of a number: up to 15 significant digits, "," decimal mark, no grouping, and the
// exponent form ("1E+15", "1E-05") only for very large or very small values.
QString escribir(double valor);

// Two decimals and a signed two-digit exponent: 1234567 gives "1,23E+06".
QString cientifico(double valor);

} // namespace NumeroRegional
