#pragma once

#include "orders/DatosCuenta.h"
#include "spreadsheets/SheetDocument.h"

#include <QString>

// The letter-size sales invoice laid out as a sheet: the establishment's logo and data, the document
// name and number, the customer, the items in blocks of ten rows placed so that each block after the
// first starts a new page, the discount, the base and tax of each tax type, the withholding at
// source, the total, the signatures and the invoice footer.
namespace FacturaCarta
{

// Bases summed over the tax types from which a common-regime customer is withheld at source.
constexpr double kBaseMinimaRetencion = 803331;

// The sheet of invoice `numero` for the account read. `anulada` marks a voided invoice;
// `cliente` is the customer's name as the caller shows it.
SheetDocument documento(qint64 numero, const DatosCuenta& cuenta, bool anulada, const QString& cliente);

// The row of the item headings: 10 with the customer block, 7 without.
int filaTitulos(bool conCliente);
// The sheet row of item position p (from 1).
int filaPosicion(int posicion, bool conCliente);
// The first row of the totals block for n lines.
int filaTotales(int lineas, bool conCliente);

} // namespace FacturaCarta
