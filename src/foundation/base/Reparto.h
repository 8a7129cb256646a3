#pragma once

#include <QList>

// Money in the units documents print it in, and an amount shared out in such units so that the
// shares add up to it exactly. An invoice's tax is shared over the payment media it was paid in
// this way: each medium's share rounded on its own could put the media a peso off the invoice.
namespace Reparto
{

// The amount rounded to `decimales` places as printed amounts are written: halves away from zero,
// with the nudge that keeps a half binary cannot hold exactly (1.234,5) going up.
double redondear(double valor, int decimales = 0);
// The places money is billed in: whole pesos, or cents where the business bills with decimals.
int decimalesDinero();
// An amount rounded as above to the places money is billed in: every peso shown, printed or stored
// goes through here, so that a total of rows as shown is their sum.
double redondearDinero(double valor);

// `total` rounded as above, shared over as many parts as `pesos` has, in proportion to them, each
// part a whole number of units of `decimales` places. Each part first gets its exact share rounded
// towards zero; the units still missing go one each to the parts whose exact shares lost the most
// (the first of equal ones), so the parts always add up to the rounded total. Parts whose weights
// add up to 0 (no weights, or all 0) give the whole total to the first part.
QList<double> repartir(double total, const QList<double>& pesos, int decimales = 0);

} // namespace Reparto
