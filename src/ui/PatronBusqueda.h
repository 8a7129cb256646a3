#pragma once

#include <QString>

#include <optional>

// The search of the report grid's header: the typed words, in order, anywhere in a cell, with the
// wildcards users know: "*" any run of characters, "?" one character, "#" one digit, "[abc]" or
// "[a-z]" one character of the list, "[!abc]" one character not in it.
namespace PatronBusqueda
{

// The pattern of a search text: upper-cased, every blank a "*", and "*" at both ends, so that
// "arroz blanco" finds "ARROZ" followed somewhere later by "BLANCO".
QString patron(const QString& busqueda);

// Whether the whole text matches the pattern; no answer when the pattern cannot be read (a "["
// without its "]", a range running backwards). Letters count as written: upper-case both sides first.
std::optional<bool> coincide(const QString& texto, const QString& patron);

} // namespace PatronBusqueda
