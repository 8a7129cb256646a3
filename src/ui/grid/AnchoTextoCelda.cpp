/*
 * Measures how much room the text of grid cells needs and widens columns to suit. necesario and
 * altoNecesario measure one cell with the font that fuente builds from the grid's font and the
 * cell's format; ensanchar takes the widest result of each column. Measurements are in pixels,
 * while the grid's column widths are in twips, so the two are converted where they meet.
 */
#include "ui/grid/AnchoTextoCelda.h"

#include "ui/grid/FlexGrid.h"
#include "ui/grid/FlexGridModelo.h"

#include <QFontMetrics>
#include <QRegularExpression>

#include <algorithm>

namespace AnchoTextoCelda
{

// Each property replaces the base font's only when the format sets it: an empty name, a size of 0
// or a negative flag keeps the base value.
QFont fuente(const QFont& base, const FormatoCelda* formato)
{
    QFont f = base;
    if (!formato)
        return f;
    if (!formato->fuenteNombre.isEmpty())
        f.setFamily(formato->fuenteNombre);
    if (formato->fuenteTamano > 0)
        f.setPointSizeF(formato->fuenteTamano);
    if (formato->negrita >= 0)
        f.setBold(formato->negrita == 1);
    if (formato->cursiva >= 0)
        f.setItalic(formato->cursiva == 1);
    if (formato->subrayado >= 0)
        f.setUnderline(formato->subrayado == 1);
    return f;
}

int necesario(const FlexGrid& grid, int fila, int col)
{
    const FlexGridModelo* modelo = grid.modelo();
    if (!modelo->existe(fila, col))
        return 0;
    const QString texto = modelo->texto(fila, col);
    if (texto.trimmed().isEmpty())
        return 0;
    static const QRegularExpression lineas(QStringLiteral("\\r\\n|\\r|\\n"));
    static const QRegularExpression palabras(QStringLiteral("\\s+"));
    const QFontMetrics medida(fuente(grid.font(), modelo->formato(fila, col)));
    int ancho = 0;
    // With word wrap on, lines may break between words, so the column only has to hold the longest
    // word; otherwise it must hold the longest line.
    for (const QString& parte : texto.split(grid.WordWrap() ? palabras : lineas, Qt::SkipEmptyParts))
        ancho = std::max(ancho, medida.horizontalAdvance(parte));
    return ancho + kMargenTexto + 1;
}

int altoNecesario(const FlexGrid& grid, int fila, int col)
{
    const FlexGridModelo* modelo = grid.modelo();
    if (!modelo->existe(fila, col))
        return 0;
    QString texto = modelo->texto(fila, col);
    if (texto.trimmed().isEmpty())
        return 0;
    // The pair goes first, or each "\r\n" would turn into two line breaks.
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The room the grid's painting leaves the text: the cell less its margins and its lines.
    const int ancho = std::max(1, FlexGrid::twipsAPixeles(grid.ColWidth(col)) - kMargenTexto - 1);
    const int banderas = grid.WordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
    const QFontMetrics medida(fuente(grid.font(), modelo->formato(fila, col)));
    // The very tall rectangle leaves the height free, so that only the width limits the wrapping.
    return medida.boundingRect(QRect(0, 0, ancho, 1 << 20), banderas, texto).height() + 3;
}

void ensanchar(FlexGrid& grid)
{
    for (int c = 0; c < grid.Cols(); ++c) {
        // A column of zero width is hidden and must not reappear through widening.
        if (grid.ColWidth(c) <= 0)
            continue;
        int ancho = 0;
        for (int f = 0; f < grid.Rows(); ++f)
            ancho = std::max(ancho, necesario(grid, f, c));
        // Columns only grow; one already wide enough keeps its width.
        if (FlexGrid::twipsAPixeles(grid.ColWidth(c)) < ancho)
            grid.setColWidth(c, ancho * FlexGrid::kTwipsPorPixel);
    }
}

} // namespace AnchoTextoCelda
