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
// significant digits ("1234,5", "7"). With `exponenteEnExtremos`, a value of 10^15 or more, or
// below 10^-4, takes the exponent form instead of a long row of digits ("1E+15", "-1,5E-07").
// A value that is not finite gives the empty text.
QString escribirSimple(double valor, bool exponenteEnExtremos = false);
// Writes `valor` in scientific notation: two decimals (rounded as `escribir` does) and a signed
// exponent of at least two digits ("1,23E+06", "-1,23E-04"). A value that is not finite gives the
// empty text.
QString cientifico(double valor);

// Reads a number typed or stored as text: blanks around, a sign before (or, when `signoAlFinal`, after)
// the digits, "." grouping thousands, "," for decimals and an optional "$". A "." groups thousands
// only after a first group of one to three digits that does not start with 0; any other single "."
// with no "," is the decimal point: "1.500" is 1500 but "2.5" is 2,5 and "0.250" is 0,25. With `conExponente` the digits may end in an exponent ("1,5E+03", "2e-2"), as the
// grids show very large and very small values; typed amounts never take one. `ok` tells whether the
// text was a number; the empty text is not.
double leer(const QString& texto, bool* ok = nullptr, bool signoAlFinal = true, bool conExponente = false);
// A number read as above, rounded to a whole number with halves to the even neighbour (2,5 gives 2,
// 3,5 gives 4). `ok` is false, and the answer 0, when the text is not a number or the number does
// not fit a whole number.
int leerEntero(const QString& texto, bool* ok = nullptr);

bool esNumero(const QString& texto, bool signoAlFinal = true, bool conExponente = false);

// The one rule for an amount or a quantity a person types: read as above (no exponent, so "1e309",
// "nan" and "inf" are not numbers), then refused where the value makes no sense for the box. A
// refusal carries the Spanish message to show at once; the caller keeps the box and its focus.
// A box whose value cannot be a fraction reads "." only as a thousands mark and takes no ",":
// "20.000" is twenty thousand, while "20,000", "20.5" or "20,5" are refused there rather than read
// as twenty or as another number.
// An amount of money refuses "20,000" even where the business bills with decimals: pesos carry
// two decimals at most, so the comma there can only have meant thousands.
struct ReglaValor {
    bool admiteCero = false;
    bool admiteNegativo = false;
    bool soloEnteros = false;
    // An amount of money: whole pesos unless the business bills with decimals (FacturacionDecimales).
    bool dinero = false;
    // Above this the value is refused; 0 takes the program-wide ceiling (`topeValores`).
    double tope = 0;
};
// What a box's number is, which decides how its text reads. An amount of money is whole pesos unless
// the business bills with decimals. The values are those of ModuleMsg's number kinds, so a keypad
// can be asked for any of them.
enum class ClaseNumero {
    Cantidad = 0,   // a quantity or a weight, fractions allowed
    Dinero = 1,     // an amount of pesos
    Entero = 2,     // a count of whole things: guests, days, units
    Porcentaje = 3, // a percentage, up to 100
    Clave = 4,      // digits that name someone or something (a key, an invoice, a year)
};
// The rule of a box of that kind: zero is taken, a sign is not (no box of these kinds holds a
// negative number); the box's own rule may ask more (no zero, a lower ceiling) when it stores.
ReglaValor reglaDe(ClaseNumero clase);
struct ValorTecleado {
    bool valido = false;
    double valor = 0;
    QString mensaje; // why it was refused; empty when valid
};
ValorTecleado leerValor(const QString& texto, const ReglaValor& regla = ReglaValor());
// The largest amount or quantity any box takes unless it says otherwise: no restaurant sells, buys
// or counts ten thousand million of anything, while 10^15 typed by a slipping finger would wreck
// every total and report after it. A setting may raise it; it never goes below the default.
inline constexpr double kTopeValoresInicial = 1e10;
double topeValores();
void fijarTopeValores(double tope);
// The refusal of a value above `tope`, the same wherever the value comes from.
QString mensajeTope(double tope = topeValores());

// True when `leer` takes a "." of `texto` as the decimal point ("2.5", "0.50"), not as a thousands
// mark: a text no box without fractions may take.
bool conPuntoDecimal(const QString& texto);

// Two numbers joined by one "-", such as "15-20"; neither may carry a sign of its own after it.
bool esRango(const QString& texto);
// True when the value holds a number type (not a text).
bool esTipoNumerico(const QVariant& valor);
bool esNumero(const QVariant& valor);
// A column's value as a number: 0 when it is null or not numeric; a text reads with a point or a
// comma as its decimal separator, as either engine or a station wrote it ("19", "19.5", "19,5").
double deColumna(const QVariant& valor);

} // namespace NumeroTexto
