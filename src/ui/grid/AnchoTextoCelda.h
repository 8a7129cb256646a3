#pragma once

#include <QFont>

class FlexGrid;
struct FormatoCelda;

// How much room a grid's cell needs for its text to be read whole: the font the cell draws it in
// and the margins around it, shared by the grid's painting and by whoever sizes its columns.
namespace AnchoTextoCelda
{

// The pixels a cell's text stands in from its two sides together.
inline constexpr int kMargenTexto = 4;

// The grid's font with what the cell's own format changes of it.
QFont fuente(const QFont& base, const FormatoCelda* formato);

// The pixels the cell's column needs: the widest line of its text (the widest word when the grid
// wraps lines) in the cell's font, with its margins and the line on its right. 0 for an empty cell.
int necesario(const FlexGrid& grid, int fila, int col);

// The pixels the cell's row needs for its text to be read whole at the column's width: every line
// of it, wrapped as the grid wraps, in the cell's font, with its margins and the line below it.
// 0 for an empty cell.
int altoNecesario(const FlexGrid& grid, int fila, int col);

// Each shown column at least as wide as the widest text of its cells, so that no figure, code or
// date is cut: a wider column keeps its width, a hidden one (width 0) stays hidden.
void ensanchar(FlexGrid& grid);

} // namespace AnchoTextoCelda
