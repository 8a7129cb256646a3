#pragma once

#include <QString>

// The amount formats of the printed reports, all in the stations' es_CO form ("." groups thousands,
// "," is the decimal sign). A report aligns an amount from the very text one of these gives.
namespace FormatoReporte
{

// Currency with two decimals: "$ 1.234,50", negatives "-$ 1.234,50".
QString M1(double monto);
// Currency with two decimals when "Facturacion Decimales" is on, else none: "$ 1.234".
QString M2(double monto);
// Grouped number with two decimals when "Facturacion Decimales" is on, else none: "-1.234".
QString M3(double monto);
// Grouped whole units without symbol ("2.508"); an amount that rounds to zero prints as nothing.
QString M4(double monto);
// The pattern "###,###,###" of the statistics and the history queries: the same text as M4.
QString Miles(double monto);

} // namespace FormatoReporte
