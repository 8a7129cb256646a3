#pragma once

#include "foundation/base/NumeroTexto.h"

#include <QString>
#include <QVariant>

struct RegistroProducto;

// Small rules the product readers share: the tax regime, numbers read from columns, the tax an
// amount contains.
namespace NumerosCatalogo
{

// Exactly "Comun" is the common tax regime; anything else the simplified one.
bool regimenComun();
// The tax contained in an amount that includes it, at a rate in percent: a × r ÷ (100 + r).
double impuestoIncluido(double monto, double tasa);
// Why the product cannot be sold for want of its tax, naming it: under the common regime its tax
// index names no tax row, and selling it would charge no tax, or nothing at all. Empty when it can be
// sold (always under the simplified regime). Reads the stored product; database errors reach the caller.
QString rechazoSinImpuesto(const RegistroProducto& producto);
// A price typed into a price cell (a weekday price, an agreed price) read by the typed-value rule:
// 0, no price, is one, and so is an emptied box; a negative price, a text that is no number or a
// fraction of a peso where the business bills without decimals is refused with the rule's message.
NumeroTexto::ValorTecleado precioCelda(const QString& texto);

} // namespace NumerosCatalogo
