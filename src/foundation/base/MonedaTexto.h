#pragma once

#include <QString>

namespace NumeroTexto {

// An amount in the system's currency format: "$ ", thousands grouped and `decimales` decimals
// ("$ 150.000,00"); a negative amount takes its sign before the symbol ("-$ 1.234,50"), and only
// when something other than zero is printed. A value that is not finite gives the empty text.
QString moneda(double valor, int decimales = 2);

} // namespace NumeroTexto
