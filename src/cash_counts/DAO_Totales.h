#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The open day's order table summed by concept and product, for a grid of four columns (name,
// quantity, value "###,###,###,###", concept). Nothing in the program shows it yet. Stateless;
// database errors reach the caller.
class DAO_Totales
{
public:
    // Column widths of the grid, twips.
    static QList<int> anchos() { return {2500, 600, 1500, 1500}; }
    // By concept and product (both descending): a line per product and "Totales " + concept per
    // concept, the last ones included; rows of the concept "*" cut the lines they would close.
    // `fecha` is given back in its stored form; the listing covers the whole open day.
    QList<QStringList> Totales(QString& fecha);
};
