#pragma once

#include <QVariant>

// Small rules the product readers share: the tax regime, numbers read from columns, the tax an
// amount contains.
namespace NumerosCatalogo
{

// Exactly "Comun" is the common tax regime; anything else the simplified one.
bool regimenComun();
// The value as a number; 0 when it is null or not numeric (a rate kept as text reads as its number).
double numero(const QVariant& valor);
// The tax contained in an amount that includes it, at a rate in percent: a × r ÷ (100 + r).
double impuestoIncluido(double monto, double tasa);

} // namespace NumerosCatalogo
