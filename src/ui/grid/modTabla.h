#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QWidget>

class FlexGrid;
class QComboBox;
class Recordset;
struct RejillaLista;

// Helpers over the plain data grids of the screens: filling one from a recordset with widths that
// fit the texts, the common look, painting, removing and clearing rows, finding a column by its
// title, and placing an editor over a cell so that it can be changed in place. No state of its own.
namespace modTabla {

// A column whose cells take a font of their own when the grid is filled.
struct ColumnaFuente {
    int columna = -1;
    QFont fuente;
};

// Fills the grid from the recordset's current record to its end: row 0 the field names, one row per
// record, a null value an empty cell. Numbers are written whole (halves to the even neighbour) with
// `entero`, else in the `formato` given ("Scientific": the exponent form for values longer than six
// characters), else as they come; other values are aligned left. Each column is as wide as its widest
// text in "Arial" 12 plus 240 twips. The recordset is closed afterwards and the grid takes the common
// look at 8 points. A font pair for the same column as an earlier one is ignored.
void CargarGrid(Recordset& rs, FlexGrid& grid, bool entero = false, const QString& formato = QString(),
                const QList<ColumnaFuente>& fuentes = {});

// Readies the grid for a load from the recordset: whole-row selection, one fixed title row holding
// the field names from column `desde` on (the columns before it empty), no fixed column, no data row.
// Answers how many records there are from the current one to the end.
int PrepararCarga(const Recordset& rs, FlexGrid& grid, int desde = 0);

// A recordset value as a cell shows it: a number as typed (the exponent form at the extremes), a date
// "dd/MM/yyyy", a moment "dd/MM/yyyy HH:mm:ss", a time "HH:mm:ss", a truth value "Verdadero" or
// "Falso", a binary field nothing.
QString TextoCelda(const QVariant& valor);

// A cell's text on one line: each line break (CR LF or LF) becomes a blank and a lone CR goes.
QString EnUnaLinea(QString texto);

// The common look, for a grid with at least one data row (a grid with only its header is left as it
// is): one fixed header row 800 twips high with white background and bold centred titles, no fixed
// column, light grey lines, whole-row selection, resizable columns, "Arial" of the given size with
// word wrap, rows a finger can pick (kAltoFilaTactil), and wheel scrolling of one row per turn.
void FormatoGrid(FlexGrid& grid, double tamanoFuente);
// The least height of a grid row a finger picks, in twips: as tall as a touch key.
int AltoFilaTactil();
// All of the common look but the rows' least height and the wheel, which the report grids leave to
// their host. False, and nothing done, for a grid without data rows.
bool AspectoComun(FlexGrid& grid, double tamanoFuente);

// Every column as wide as its widest text (header included) plus 240 twips.
void AjustarColumnas(FlexGrid& grid);

// Paints the back of every cell of the row (-1 the last row); the current cell ends on its last column.
void ColorearFila(FlexGrid& grid, const QColor& color, int fila = -1, int = 0);

// Removes the current data row by moving the texts below it up one row (cell formats stay where
// they are) and dropping the last row. Nothing happens while a fixed row is current.
void EliminarFilaGrid(FlexGrid& grid, int = 0);

// Puts a list operation's rows and look (RejillaLista) into the grid.
void AplicarRejilla(const RejillaLista& rejilla, FlexGrid& grid);

// Empties every cell, header included, and leaves one row.
void LimpiarGrid(FlexGrid& grid);

// The first column whose title equals `titulo` without regard to case, blanks around or line breaks
// ("ValorTotal" finds "Valor" CR LF "Total"); -1 when none does.
int BuscarColumna(const QString& titulo, const FlexGrid& grid);
QString TituloColumna(int col, const FlexGrid& grid);

// Makes the cell current (-1 keeps the current row or column) and lays the editor over it, as wide
// as the cell, shown and focused. Unless `encabezado` allows it, nothing happens while row 0 is current.
void UbicarEnCelda(FlexGrid& grid, QWidget& editor, int fila = -1, int col = -1, bool encabezado = false);
// Lays a text box over a data cell, as high as the cell, holding the cell's text all selected. Any
// editor with a "text" property and a selectAll() slot will do (a QLineEdit has both).
void EditarCeldaTexto(FlexGrid& grid, QWidget& cajaTexto, int fila = -1, int col = -1);
// Lays the combo box over the cell showing the cell's text (selected when the combo is editable).
// The combo is shown even when row 0 is current, where it stays in place.
void EditarCeldaCombo(FlexGrid& grid, QComboBox& combo, int fila = -1, int col = -1);

// Empties every report grid of the form through its own Limpiar and leaves it one row.
template <class Reporte> void LimpiarTablas(QWidget& formulario)
{
    for (Reporte* reporte : formulario.findChildren<Reporte*>()) {
        reporte->Limpiar();
        reporte->setRows(1);
    }
}

} // namespace modTabla
