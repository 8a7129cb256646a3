#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

// What a discount on the whole account does to each line's base and tax. The discount is shared
// over the lines in proportion to their values, in the units money is billed in, so that the lines'
// new values add up exactly to the account less the discount; each line's tax falls by the same
// proportion, rounded to those units, and its base is the rest of its new value. Base plus tax of
// the lines is then what the customer pays for the sale, on the order screen, on the bill, in what
// the settlement stores and in everything that reads it afterwards.
namespace DescuentoFactura
{

struct Linea {
    double valor = 0.0;    // with tax
    double impuesto = 0.0; // the tax inside the value
    double base() const { return valor - impuesto; }
};

// The lines after `descuento` (an amount, not a percent) is taken off their sum; unchanged when
// there is no discount or the lines add up to nothing.
QList<Linea> aplicar(const QList<Linea>& lineas, double descuento);

// The discounts granted, by invoice number as text, as the settlement wrote them: rows "Descuentos
// en Ventas" of `tabla` ("COMANCYG" for the open day, "CONGEN" for the history), dated from `desde`
// to `hasta` when they are given; an invoice whose rows do not add up above zero has none. An
// invoice's sale lines hold its list prices; its total is their sum less this.
QHash<QString, double> porFactura(const QString& tabla, const QVariant& desde = {}, const QVariant& hasta = {});

} // namespace DescuentoFactura
