#pragma once

#include "foundation/db/Recordset.h"
#include "orders/DatosCuenta.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// How a settled account's stored payments read as its figures: the tip (or, on a delivery, the
// delivery charge) apart from what paid the sale, and the cash tendered, which is the cash payments
// plus the change given back. The open day's account and a closed day's invoice read their payments
// through this one rule, so that a copy of an invoice prints the figures the original printed.
namespace PagosCuenta
{

// Fills the record's tips, sales payments, change, cash tendered and the credit method that titles
// the invoice from its payments, each payment's kind of money read from its stored kind and medium
// code (ClasePago); nothing changes when the record has no payment.
void repartir(DatosCuenta& cuenta, double cambio);

// The change handed back with the invoice (`factura`, as the table keeps it) of the order table or
// of the history (`tabla` "Comandas" or "CONGEN"): kept on its first cash payment row that carries
// the amount tendered; 0 when none does.
double cambio(const QString& tabla, const QVariant& factura);

// What each medium paid for the sales of each invoice, in the order paid, by invoice number as text.
using PartesPago = QHash<QString, QList<QPair<QString, double>>>;
// Read from the payment rows of the order table or of the history (`tabla` "Comandas" or "CONGEN")
// dated from `desde` to `hasta`, both stored dates.
PartesPago partesPago(const QString& tabla, const QString& desde, const QString& hasta);

// Sale lines (IdFactura, Cantidad, Valor, Concepto, Medio Pago) of invoices paid in parts become one
// row per part, each under its own medium with its share of the line: the value in proportion to
// what each part paid for the sale, in the units invoices print money in, so that each line's
// shares add up to it and each medium's shares over the invoice to what it paid; the units alike.
// A line of an invoice paid in one medium keeps its row, under that medium; values come rounded to
// those units.
void repartirPorMedio(Recordset& lineas, const PartesPago& partes);

} // namespace PagosCuenta
