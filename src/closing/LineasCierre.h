#pragma once

#include <QList>
#include <QString>

class Recordset;
struct EstadoCierre;
struct ImpuestoCuenta;

// The summary lines of the day close: runs of rows of one concept and product become one line with
// their summed quantity and value, recorded in this order in the close's grid, in the voucher (when
// the line carries an account) and in the sales history under the next line number. Everything runs
// inside the close's transaction and opens none; database errors reach the caller.
namespace LineasCierre
{

// Summarises the rows of a product-level section (sales, purchases, discounts) in their order, then
// writes the section's total line under `TituloSeccion` and `LeyendaTotal`. A product whose name is
// an inventoried ingredient (eight-character code) stays inside the total; a purchase of anything
// else with a nine-character account is posted on that account and taken out of the merchandise
// purchases total. "Remision" lines count in the grid and the total but reach the history at 0.
void ResumenLineas(EstadoCierre& estado, Recordset& filas);

// One sales-history row of a summary line, unless `detalle` is empty; the quantity is kept as summed
// (half portions stay halves). `codigoProducto` is emptied in every case, for the next line.
void RegistrarLineaRVent(const QString& concepto, const QString& detalle, double cantidad, double valor,
                         double item, QString& codigoProducto, const QString& tercero, double subTotal);

// Gives the day's "Ventas" lines whose product code is blank the code of the first ingredient of
// the same name; a name no ingredient has keeps its blank code.
void CompletarCodigos();

// Totals the taxable base and the tax of the day's "Ventas" lines per tax name into the close's
// three ten-slot tables (common regime).
void CalcularBasesImpuesto(EstadoCierre& estado);

// One "Impuestos Recibidos" row of the sales history per tax of the day that has a name: its base,
// its tax and the number of lines it was charged on.
void RegistrarImpuestosRecibidos(const QList<ImpuestoCuenta>& impuestos);

} // namespace LineasCierre
