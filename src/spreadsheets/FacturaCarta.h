#pragma once

#include "orders/DatosCuenta.h"
#include "spreadsheets/SheetDocument.h"

#include <QString>
#include <QStringList>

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

// ---- Parts of the layout shared with the purchase invoice ----

// An empty sheet of these documents: 9 points centred vertically, rows of 12 points, the logo
// "imagenes/ico.png" of the program folder in the corner, "Pagina 1/3" at the top right, letter.
SheetDocument hoja();
// Rows 2 to 5: the establishment's name, "NIT: ", address and telephones, upper case, merged over
// B to D at 8 points; F2 "Fecha: " and the business date, F3 the document's name and F4 its number
// (10 points, bold), upper case and to the right.
void encabezado(SheetDocument& d, const QString& documento, const QString& numero);
// Rows 7 and 8: the party's `nombre`, document, address, "CLIENTE: " and its number, telephone.
void bloqueTercero(SheetDocument& d, const DatosTercero& tercero, const QString& nombre);
// The item headings A to F of row `h` (an empty text leaves its cell empty), bold with a line
// above and below, and the column widths 8, 30 and 10.
void titulos(SheetDocument& d, int h, const QStringList& textos);
// A totals row: the label in E and the amount in F, to the right, 12.5 points high.
void renglonTotal(SheetDocument& d, int fila, const QString& etiqueta, double valor, bool negrita = false);
// Below the total of row `r`: rows of 12.5 points, the two signature lines and, from row r + 6,
// the closing text at 7 points, merged and wrapped over A to F when `pieCombinado`.
void cierre(SheetDocument& d, int r, const QString& pie, bool pieCombinado);

// The row of the item headings: 10 with the customer block, 7 without.
int filaTitulos(bool conCliente);
// The sheet row of item position p (from 1).
int filaPosicion(int posicion, bool conCliente);
// The first row of the totals block for n lines.
int filaTotales(int lineas, bool conCliente);

} // namespace FacturaCarta
