#pragma once

#include "inventory/InsumoConsumido.h"

#include <QList>
#include <QString>

// What one unit of a product sold takes from stock besides the product itself: the ingredients of
// its recipe when it is made for the sale (a finished product, or an item counted in no inventory
// list); nothing when it is stock of its own. The day close takes them out for the day's sales and a
// return puts them back, by this one rule. Blank recipe lines (no code) may stand among them.
namespace InsumosVenta
{

// For the product of that code, whose item row has that category and inventory list mark.
QList<InsumoConsumido> deUnidad(const QString& codigo, const QString& categoria, double inventario);
// The same, reading the product's item row; nothing when the product is no stock item.
QList<InsumoConsumido> deUnidad(const QString& codigo);

// The unit the item of that code is kept in ("Gramos"), as the stock rows that move it carry it:
// the ingredients taken out by the close and put back by a return. Empty when the item names none,
// so that the journal's own "Unidad" stands.
QString unidad(const QString& codigo);

} // namespace InsumosVenta
