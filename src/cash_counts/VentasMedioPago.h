#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the day sales dialog shows, read from the open day's order table: the money received by
// card per invoice, the payments grouped by payment medium with a total row each, and the sales per
// product. Widget-free; database errors reach the caller.
namespace VentasMedioPago
{

// Card payments of one invoice: number, amount ("##,###,###"), time and cashier.
struct FilaTarjeta {
    QString factura;
    double valor = 0;
    QString hora;
    QString cajero;
};

// Walks the order rows in the order written: the card sales and tips of one invoice add up until a
// row of another invoice comes, so runs split by another invoice are listed apart. A card delivery
// charge names the invoice but adds nothing.
QList<FilaTarjeta> tarjetasPorFactura();

// One row of the payments grid: Factura, Valor, hora, Medio, Cajero. Detail rows start folded and
// alternate two fills across the whole grid (`fill` 1 or 2); a medium's total row follows its
// payments and has no fill.
struct FilaMedio {
    QStringList celdas;
    bool total = false;
    int fill = 0;
};
QList<FilaMedio> mediosDePago();

// A touch on a total row unfolds its payments (the rows up to the previous total), a second folds
// them; any other row changes nothing. `primeras` holds each grid row's first cell (row 0 the
// header); heights change in place.
void plegar(const QStringList& primeras, QList<int>& altos, int fila);

// Sales per product: quantity, name, value, then the row "Total Ventas"; empty when nothing was sold.
QList<QStringList> ventasProductos();

} // namespace VentasMedioPago
