#pragma once

#include "foundation/db/Recordset.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Sale lines told by the kind of money that paid them (ClasePago), for the reports that show a line's
// value under cash, card, advance and credit: a line of an invoice paid in several kinds is shared
// over them in proportion to what each kind paid, by the one share rule (Reparto::repartir).
namespace LineasPorClase
{

// The columns added to the lines, one per kind in ClasePago::todas() order: "EFECTIVO", "TARJETA",
// "ANTICIPO", "CREDITO".
QStringList columnas();

// What each invoice's sales payments of each kind add up to (by invoice number as text, one amount
// per kind in ClasePago::todas() order), from the payment rows of `tabla` ("Comandas" or "CONGEN"),
// those dated from `desde` to `hasta` (stored dates) when both are given.
using Pagos = QHash<QString, QList<double>>;
Pagos pagos(const QString& tabla, const QString& desde = {}, const QString& hasta = {});

// The lines (columns "IDFACTURA", `valor` and "ESPECIE", the kind the line stores) with the columns of
// `columnas()` after theirs: each line's value shared over the kinds its invoice was paid in, each
// invoice's lines so far shared as one amount less what the lines before took, so that each line's
// shares add up to it. A line of an invoice without payments is all of the kind it stores.
Recordset repartir(const Recordset& lineas, const Pagos& pagos, const QString& valor = QStringLiteral("VALOR"));

} // namespace LineasPorClase
