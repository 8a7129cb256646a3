#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

class FlexGrid;
class QProgressBar;

// Workbooks written from a grid on the screen (.xlsx, written directly; no spreadsheet program is
// needed to make them). The establishment's lines come from the business values the settings load.
namespace LibroRejilla
{

// Writes the grid as a plain workbook at `ruta`: "Nombre Establecimiento: ", "Actividad Economica: " and
// "Tipo Identificacion: " in rows 1 to 3 (bold italic 12, merged over A to C) with the three values of
// `establecimiento` (as the settings store them: DAO_XX0100::LineasLibroPlano) in column D; the grid's titles in row 5 (Calibri 9 bold italic, double bottom edge) and its rows
// from row 6 (size 8), the last one edged like the titles. Cells that read as numbers are numbers,
// dates are written "yyyy/MM/dd", other texts as they are. Hidden grid columns are hidden, the others
// fitted to their texts; landscape pages repeat row 5, headed "Auxiliar " and the title on the left
// and the page number on the right. True when the file was written; otherwise the user is told why.
bool ExportarFlexGridExcel(const QString& ruta, const FlexGrid& grid, const QString& titulo,
                           const QStringList& establecimiento);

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

} // namespace LibroRejilla
