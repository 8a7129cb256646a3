#pragma once

#include "foundation/db/MotorBD.h"
#include "foundation/db/Recordset.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// An invoice's tax is what it prints: the tax of each of its rates rounded to the units money is
// billed in, then added. Every row, total and breakdown of invoice taxes starts from these figures,
// so that a page adds up to its own total and to the invoices.
namespace ImpuestoFacturas
{

// The printed tax of one rate of one invoice, from its lines' unrounded tax.
double deTasa(double impuestoLineas);

// deTasa as an expression of `motor`'s SQL over `impuestoLineas` (a number, never null), to the
// same double: a read that groups the lines by rate rounds each rate in the engine, as printed.
QString deTasaEnSql(const QString& impuestoLineas, MotorBD motor);

// The key of the current row of `rs`: its `claves` columns as text.
QString clave(const Recordset& rs, const QStringList& claves);

// Per key (see clave), the sum of its rates' printed taxes. `rs` gives one row per key and rate,
// with the rate's unrounded tax in column `iva`.
QHash<QString, double> porClave(Recordset rs, const QStringList& claves,
                                const QString& iva = QStringLiteral("iva"));

// An invoice's taxes shared over its payments, the one rule every report that shows a payment's
// base and tax follows: each rate's printed tax in proportion to what each payment paid, in whole
// units of `decimales` places (Reparto::repartir), so that each rate's shares add up to it. Gives,
// for each payment in the order of `pagos`, its share of each rate in the order of `impuestos`.
QList<QList<double>> repartirEnPagos(const QList<double>& impuestos, const QList<double>& pagos, int decimales);

} // namespace ImpuestoFacturas
