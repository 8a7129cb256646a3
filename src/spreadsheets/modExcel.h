#pragma once

#include <QString>
#include <QVariant>

class FlexGrid;
struct DatosTercero;
class QProgressBar;

// Workbooks written from the program's grids and documents (.xlsx, written directly; no
// spreadsheet program is needed to make them).
namespace modExcel
{

// Writes the grid as a plain workbook at `ruta`: "Nombre Establecimiento: ", "Actividad Economica: " and
// "Tipo Identificacion: " in rows 1 to 3 (bold italic 12, merged over A to C) with the settings' values
// in column D; the grid's titles in row 5 (Calibri 9 bold italic, double bottom edge) and its rows
// from row 6 (size 8), the last one edged like the titles. Cells that read as numbers are numbers,
// dates are written "yyyy/MM/dd", other texts as they are. Hidden grid columns are hidden, the others
// fitted to their texts; landscape pages repeat row 5, headed "Auxiliar " and the title on the left
// and the page number on the right. True when the file was written; otherwise the user is told why.
bool ExportarFlexGridExcel(const QString& ruta, const FlexGrid& grid, const QString& titulo,
                           const QVariant& noUsado = QVariant());

// Writes the grid as a table workbook at `ruta`: the establishment's name, "NIT: " and its number,
// its address and "Telefono: " and its number in rows 1 to 4 and the title in row 6 (upper case, the
// title 16 points bold), all in the first column the grid shows; the grid's titles in row 7 and its
// rows from row 8 as the table "Tabla2" (style Light 9, one empty row at its foot), columns hidden
// in the grid (narrower than 10 twips) hidden in the sheet and the others fitted to their texts;
// rows 1 to 7 and column A frozen; landscape pages that repeat rows 1 to 7, headed "Auxiliar "
// and the title on the left and the page number on the right.
// Cells that read as numbers are written as numbers; other texts with every "=" turned into ".",
// so that none becomes a formula. In retail mode (ModoFuncionamiento 4) a column whose title starts
// with "Valor" gets the formula =IF(left=0, 0, D/left) of its row instead of its texts.
// The bar, when given, runs from 0 to 5 as the rows are written. True when the file was written;
// otherwise the user is told why and the answer is false.
bool ExportarTablaExcel(const QString& ruta, const FlexGrid& grid, const QString& titulo,
                        const QVariant& noUsado = QVariant(), QProgressBar* barra = nullptr);

// Writes the letter-size sales invoice `numero` as "<NombreFacturaCerrada> <numero>.xlsx" in the
// program folder, with its rendering beside it, and answers the workbook's path. The account comes
// from the open day (the corrections log when it was voided), or with `historia` from the closed
// days, of `fecha` when given. Empty when nothing could be written; the caller tells the user.
// "carta" and "media carta" print alike.
QString FacturaExcel(qint64 numero, bool historia, const QString& cliente, bool carta,
                     const QString& fecha = QString());

// Writes the document of supplier invoice `numero` of supplier `idProveedor`, as the purchase entry
// recorded it in the open day: a purchase invoice "Factura de compra <numero>.xlsx" under the common
// regime, otherwise a remission "Remision <numero>.xlsx", in the program folder with its rendering
// beside it (the number made safe for a file name; an earlier file of that name is replaced).
// Answers the workbook's path, ready for Utilidades::ImprimirArchivo; empty when nothing could be
// written, with `error` saying why in words for the user, and then no file is left. `sinLineas`
// writes the document without item rows.
QString FacturaCompraExcel(const QString& numero, int idProveedor, QString* error = nullptr,
                           bool sinLineas = false);

// Writes the goods remission `numero` (or, with `recepcion`, the reception of that remission) sent
// to `tercero` and its chosen branch, from the open day's journal, as "<numero>.xlsx" in the program
// folder with its rendering beside it, as FacturaCompraExcel does. Each line shows its ingredient's
// standard. The letter flag is kept for the callers: letter paper is also the default.
QString RemisionExcel(const QString& numero, const DatosTercero& tercero, bool recepcion, bool carta = true,
                      QString* error = nullptr);

} // namespace modExcel
