#pragma once

#include <QString>

// Numbers written and read by the input controls, always in Colombian Spanish: "," is the decimal
// separator and "." groups thousands, whatever the machine's locale.
namespace NumerosTexto {

// True when the text reads as a number: blanks around it, one sign before or after the digits,
// "." grouping thousands, one "," before the decimals and an optional "$" in front. The empty text
// is not a number.
bool esNumero(const QString& texto);
// The value of a text that esNumero accepts; 0 (and *ok false) otherwise.
double valor(const QString& texto, bool* ok = nullptr);
// Two numbers joined by one "-", such as "15-20".
bool esRango(const QString& texto);

// A value as plain text: no grouping, "," before the decimals ("1234,5").
QString texto(double valor);
// A whole number with thousands grouping, halves rounded away from zero ("1.235").
QString entero(double valor);
// A typed amount as money: "$ ", the whole part grouped, and the decimals as far as they were
// typed (at most two), so that the amount can still be typed digit by digit.
QString moneda(const QString& texto);

// The key filter of the number boxes. Without sign: "." becomes ","; digits, "," and backspace
// pass. With sign: digits, backspace and "-" pass. A key refused is set to 0 and false returned.
bool ValidarTeclaNumerica(int& codigo, bool signo);

} // namespace NumerosTexto
