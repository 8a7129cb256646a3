/*
 * Loads recordsets and prepared cell tables into a FlexGrid, gives grids their common look, and
 * places editors over cells. CargarGrid has PrepararCarga build the header, writes the rows while
 * measuring them, sets the widths, closes the recordset and ends in FormatoGrid. FormatoGrid adds
 * the touch row height and the wheel hook to AspectoComun, which leaves a grid without data rows
 * alone. All widths come from one shared Medidor and are in twips. Colouring a row and placing an
 * editor move the grid's current cell, so callers that depend on it must set it again.
 */
#include "ui/grid/modTabla.h"

#include "ui/grid/RejillaLista.h"
#include "ui/drawing/Twips.h"

#include "foundation/db/FuncionesAccess.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/db/Recordset.h"
#include "foundation/db/RstADO.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/clsMW.h"
#include "ui/touch/EstiloTactil.h"

#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QFontMetricsF>
#include <QHash>
#include <QLineEdit>
#include <QMetaObject>

#include <array>
#include <cmath>
#include <memory>
#include <optional>

namespace modTabla {

namespace {

constexpr int kMargenColumna = 240; // twips added to the widest text of a column

// Width in twips of a text drawn in "Arial" 12, the font the start screen measures with (12 points
// are 16 pixels at 15 twips a pixel): the glyph advances added up, without kerning, as that measure
// does. A text of several lines is as wide as its widest line. Advances are looked up once per
// character, so that loads of many thousand rows measure every cell cheaply.
class Medidor
{
public:
    // Every cached advance starts at -1, meaning not measured yet; 0 would not do, since a
    // character may really have no width.
    Medidor()
    {
        QFont fuente(QStringLiteral("Arial"));
        fuente.setPixelSize(16);
        fuente.setKerning(false);
        m_medida = std::make_unique<QFontMetricsF>(fuente);
        m_latinos.fill(-1.0);
    }

    // Adds advances line by line and keeps the widest. For "ab", a line break and "cde", it
    // compares a+b with c+d+e. The sum is in pixels until the return, where a widest line of 100
    // pixels becomes 1500 twips at 15 a pixel.
    double ancho(const QString& texto)
    {
        double ancho = 0;
        double linea = 0;
        const qsizetype n = texto.size();
        for (qsizetype i = 0; i < n; ++i) {
            const QChar c = texto[i];
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                ancho = std::max(ancho, linea);
                linea = 0;
                if (c == QLatin1Char('\r') && i + 1 < n && texto[i + 1] == QLatin1Char('\n'))
                    ++i;
            } else if (c.isHighSurrogate() && i + 1 < n) {
                // A character outside the basic plane takes two code units, which only together
                // have a glyph, so the pair is measured as one and is not cached.
                linea += m_medida->horizontalAdvance(texto.mid(i, 2));
                ++i;
            } else {
                linea += avance(c);
            }
        }
        return std::max(ancho, linea) * FlexGrid::kTwipsPorPixel;
    }

private:
    // Code units below 0x250 sit in a plain array, which costs no hashing for usual Latin text;
    // the others go into the hash. Both fill on first use.
    double avance(QChar c)
    {
        const char16_t u = c.unicode();
        if (u < m_latinos.size()) {
            double& a = m_latinos[u];
            if (a < 0)
                a = m_medida->horizontalAdvance(c);
            return a;
        }
        auto it = m_otros.constFind(u);
        if (it == m_otros.constEnd())
            it = m_otros.insert(u, m_medida->horizontalAdvance(c));
        return *it;
    }

    std::unique_ptr<QFontMetricsF> m_medida;
    std::array<double, 0x250> m_latinos{};
    QHash<char16_t, double> m_otros;
};

// Built on first use, because font metrics need the running QGuiApplication. The cached advances
// are written without a lock, so measuring belongs to the GUI thread.
Medidor& medidor()
{
    static Medidor m;
    return m;
}

// Decides what CargarGrid formats as a number: numeric types, and texts that read as one.
// Booleans, dates and nulls give nullopt. Large 64-bit integers lose digits as a double, which is
// why unformatted cells are written from the original value.
std::optional<double> numeroDe(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return v.toDouble();
    case QMetaType::QString: {
        bool esNumero = false;
        const double n = NumeroTexto::leer(v.toString(), &esNumero, true, /*conExponente=*/true);
        return esNumero ? std::optional<double>(n) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// Breaks vanish without a blank, so a title split as "Valor" and "Total" becomes "ValorTotal";
// EnUnaLinea would put a blank between them.
QString sinSaltos(QString texto)
{
    texto.remove(QLatin1Char('\r'));
    texto.remove(QLatin1Char('\n'));
    return texto;
}

void ponerTextoCombo(QComboBox& combo, const QString& texto, bool seleccionar)
{
    if (combo.isEditable()) {
        // The index must come before the text, since changing it overwrites the edit line; a text
        // that matches no entry is still shown.
        combo.setCurrentIndex(combo.findText(texto));
        combo.setEditText(texto);
        if (seleccionar && combo.lineEdit())
            combo.lineEdit()->selectAll();
    } else {
        // An empty text always clears the choice, even when the list has an empty entry.
        combo.setCurrentIndex(texto.isEmpty() ? -1 : combo.findText(texto));
    }
}

// The clsMW child itself records that the hook exists, so no flag is kept; as a child it is
// deleted with the grid. A second hook would scroll one more line for the same turn.
void instalarRueda(FlexGrid& grid)
{
    // One hook for the grid's life, however often it is styled again.
    if (grid.findChild<clsMW*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    auto* rueda = new clsMW(&grid);
    rueda->InitMouseWheel(&grid);
}

} // namespace

// Leaves the grid with only its header row: `desde` blank columns for the caller's use, then one
// column per field. It moves no record and returns how many rows the caller should make: with 10
// records and a position of 3, that is 7, and at the end of the recordset 0.
int PrepararCarga(const Recordset& rs, FlexGrid& grid, int desde)
{
    grid.setSelectionMode(FlexGrid::SeleccionPorFila);
    // The grid has two rows while the first is made fixed, and is then cut to the header, which
    // drops the rows of an earlier load.
    grid.setRows(2);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    grid.setRows(1);
    const int campos = rs.FieldCount();
    grid.setCols(desde + campos);
    for (int c = 0; c < desde; ++c)
        grid.setTextMatrix(0, c, QString());
    for (int j = 0; j < campos; ++j)
        grid.setTextMatrix(0, desde + j, rs.FieldName(j));
    // The snapshot knows how many records are left, so that callers make the rows at once.
    return rs.Eof() ? 0 : rs.RecordCount() - rs.AbsolutePosition();
}

// Fixes the display form by stored type, independent of the system's locale for dates and
// booleans. Binary data gives an empty text; types not named here, integers and strings among
// them, use Qt's own conversion.
QString TextoCelda(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return NumeroTexto::escribirSimple(v.toDouble(), /*exponenteEnExtremos=*/true);
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
    case QMetaType::QByteArray:
        return QString();
    default:
        return v.toString();
    }
}

// "a" and "b" parted by CR LF or by LF alone give "a b" with a single blank; a CR standing alone
// is dropped and gives "ab".
QString EnUnaLinea(QString texto)
{
    return texto.replace(QLatin1String("\r\n"), QLatin1String(" "))
        .replace(QLatin1Char('\n'), QLatin1Char(' '))
        .remove(QLatin1Char('\r'));
}

// Reads from the current record to the end and closes the recordset. For numbers `entero` wins
// over `formato`; with neither, TextoCelda decides. `formato` does not touch values that are not
// numbers.
void CargarGrid(Recordset& rs, FlexGrid& grid, bool entero, const QString& formato,
                const QList<ColumnaFuente>& fuentes)
{
    // Redrawing stays off until the widths are set, so that a long load does not repaint for each
    // cell.
    grid.setRedraw(false);
    const int registros = PrepararCarga(rs, grid);
    const int campos = rs.FieldCount();
    QList<double> anchos(campos, 0.0);
    // The titles give the starting widths, so a column is never narrower than its heading, even
    // when all its values are null.
    for (int j = 0; j < campos; ++j)
        anchos[j] = medidor().ancho(rs.FieldName(j));
    // All rows are made in one step rather than grown one at a time.
    grid.setRows(1 + registros);
    const bool cientifico = formato == QLatin1String("Scientific");
    int k = 0;
    // The second condition keeps k within the rows just made, should the recordset offer more than
    // it counted.
    while (!rs.Eof() && k < registros) {
        ++k;
        for (int j = 0; j < campos; ++j) {
            // A null leaves its cell blank and has no part in the width, the font or the
            // alignment.
            const QVariant valor = rs.Fields(j);
            if (valor.isNull())
                continue;
            // The first entry for the column wins; later ones for the same column are ignored.
            for (const ColumnaFuente& par : fuentes) {
                if (par.columna == j) {
                    grid.setFuenteCelda(k, j, par.fuente.family(), par.fuente.pointSizeF());
                    break;
                }
            }
            QString texto;
            QString medido;
            if (const auto numero = numeroDe(valor)) {
                if (entero) {
                    texto = FuncionesAccess::clng(*numero).toString();
                } else if (cientifico) {
                    // The scientific form is always the one measured, but shown only when the
                    // plain form exceeds 6 characters: 123456 stays plain, 1234567 turns
                    // scientific. The column thus has room for either form.
                    medido = NumeroTexto::cientifico(*numero);
                    texto = NumeroTexto::escribirSimple(*numero, /*exponenteEnExtremos=*/true).size() > 6
                                ? medido
                                : TextoCelda(valor);
                } else if (!formato.isEmpty()) {
                    texto = FuncionesAccess::format(*numero, formato).toString();
                } else {
                    texto = TextoCelda(valor);
                }
            } else {
                texto = TextoCelda(valor);
                // Reached by texts, dates and booleans; a text that reads as a number went the
                // other way and keeps the grid's alignment.
                grid.setAlineacionCelda(k, j, FlexGrid::IzquierdaCentro);
            }
            grid.setTextMatrix(k, j, texto);
            anchos[j] = std::max(anchos[j], medidor().ancho(medido.isEmpty() ? texto : medido));
        }
        rs.MoveNext();
    }
    // If the recordset ended before its count, the unused rows at the bottom are cut off.
    if (k < registros)
        grid.setRows(1 + k);

    // A widest text of 1500 twips gives a column of 1740.
    for (int j = 0; j < campos; ++j)
        grid.setColWidth(j, static_cast<int>(std::lround(anchos[j] + kMargenColumna)));
    grid.setRedraw(true);
    RstADO::CerrarRs(rs);
    // The cells are shown at size 8 though they were measured at 12, so the widths leave spare
    // room. Without records only the header exists, and this call changes nothing.
    FormatoGrid(grid, 8);
}

// A grid with only its header gets neither the touch height nor the wheel hook, so it must be
// styled again once it has rows.
void FormatoGrid(FlexGrid& grid, double tamanoFuente)
{
    if (!AspectoComun(grid, tamanoFuente))
        return;
    grid.setRowHeightMin(AltoFilaTactil());
    instalarRueda(grid);
}

int AltoFilaTactil()
{
    return EstiloTactil::kLadoMinimo * Twips::PorPixel;
}

// Returns false, with nothing changed, when there is no row below the header. Otherwise it resets
// fixed columns, fixed rows, colours and the selection mode, so a caller's own choices for these
// must come after it.
bool AspectoComun(FlexGrid& grid, double tamanoFuente)
{
    if (grid.Rows() <= 1)
        return false;
    grid.setAllowUserResizing(1);
    grid.setFixedCols(0);
    grid.setFixedRows(1);
    grid.setBackColorFixed(QColor(255, 255, 255));
    // In twips: 800 are about 53 pixels at 15 a pixel.
    grid.setRowHeight(0, 800);
    grid.setGridColor(QColor(190, 190, 190));
    grid.setSelectionMode(FlexGrid::SeleccionPorFila);
    grid.setFontSize(tamanoFuente);
    grid.setWordWrap(true);
    grid.Refresh();
    // Alignment and bold are set cell by cell on row 0 alone; the data rows keep theirs.
    for (int c = 0; c < grid.Cols(); ++c) {
        grid.setAlineacionCelda(0, c, FlexGrid::CentroCentro);
        grid.setNegritaCelda(0, c, true);
    }
    grid.setFontName(QStringLiteral("Arial"));
    return true;
}

// Measures every cell, header included, so the cost grows with rows times columns. The measure is
// always Arial 12, whatever font the grid shows.
void AjustarColumnas(FlexGrid& grid)
{
    for (int c = 0; c < grid.Cols(); ++c) {
        double ancho = 0;
        for (int f = 0; f < grid.Rows(); ++f)
            ancho = std::max(ancho, medidor().ancho(grid.TextMatrix(f, c)));
        grid.setColWidth(c, static_cast<int>(std::lround(ancho + kMargenColumna)));
    }
}

// Row -1 means the last one. In a grid without rows that gives -1 again, and the range test
// returns. The last parameter is ignored.
void ColorearFila(FlexGrid& grid, const QColor& color, int fila, int)
{
    const int destino = fila == -1 ? grid.Rows() - 1 : fila;
    if (destino < 0 || destino >= grid.Rows())
        return;
    // The back colour applies to the current cell, so the selection travels along the row and ends
    // on its last column.
    grid.setRow(destino);
    for (int c = 0; c < grid.Cols(); ++c) {
        grid.setCol(c);
        grid.setCellBackColor(color);
    }
}

// Removes the current row by moving the texts below it up and cutting the last row. With 5 rows
// and row 2 current, 3 goes to 2, 4 to 3, and row 4 is dropped. Fixed rows are refused, and the
// second parameter is ignored.
void EliminarFilaGrid(FlexGrid& grid, int)
{
    if (grid.Row() < grid.FixedRows() || grid.Rows() == 0)
        return;
    const int ultima = grid.Rows() - 1;
    for (int f = grid.Row(); f < ultima; ++f)
        for (int c = 0; c < grid.Cols(); ++c)
            grid.setTextMatrix(f, c, grid.TextMatrix(f + 1, c));
    grid.setRows(grid.Rows() - 1);
    grid.Refresh();
}

// One row always remains, which AspectoComun takes as a grid without data.
void LimpiarGrid(FlexGrid& grid)
{
    grid.Clear();
    grid.setRows(1);
}

// Ignores case, outer blanks and line breaks on both sides, and returns the first match, or -1. A
// title broken between "Precio" and "Venta" is found as "precioventa" but not as "Precio Venta",
// since breaks leave no blank.
int BuscarColumna(const QString& titulo, const FlexGrid& grid)
{
    const QString buscado = sinSaltos(titulo).trimmed().toUpper();
    for (int c = 0; c < grid.Cols(); ++c)
        if (sinSaltos(grid.TextMatrix(0, c)).trimmed().toUpper() == buscado)
            return c;
    return -1;
}

QString TituloColumna(int col, const FlexGrid& grid)
{
    return grid.TextMatrix(0, col);
}

// Makes the given cell current, with -1 keeping the present row or column, and lays the editor
// over it. Unless `encabezado` is set, nothing happens while the header row is current.
void UbicarEnCelda(FlexGrid& grid, QWidget& editor, int fila, int col, bool encabezado)
{
    if (!encabezado && grid.Row() == 0)
        return;
    grid.setCol(col == -1 ? grid.Col() : col);
    grid.setRow(fila == -1 ? grid.Row() : fila);
    // Scrolling comes before the rectangle is read, since the cell's place depends on it.
    grid.MostrarCelda(grid.Row(), grid.Col());
    const QRect celda = grid.rectCelda(grid.Row(), grid.Col());
    if (celda.isValid()) {
        // The editor usually shares the grid's parent; mapping through the screen covers any other.
        QWidget* padre = editor.parentWidget();
        // An editor without a parent is a window of its own, which move() places in screen
        // coordinates.
        const QPoint esquina = padre ? padre->mapFromGlobal(grid.mapToGlobal(celda.topLeft())) : grid.mapToGlobal(celda.topLeft());
        editor.move(esquina);
        // Only the width follows the cell; EditarCeldaTexto sets the height itself.
        editor.resize(celda.width(), editor.height());
    }
    editor.setVisible(true);
    // The editor may be a sibling of the grid and would otherwise be hidden beneath it.
    editor.raise();
    editor.setFocus();
}

void EditarCeldaTexto(FlexGrid& grid, QWidget& cajaTexto, int fila, int col)
{
    UbicarEnCelda(grid, cajaTexto, fila, col, false);
    if (grid.Row() == 0)
        return;
    const QRect celda = grid.rectCelda(grid.Row(), grid.Col());
    // The box covers its cell exactly: the finger touched the cell, whose row is already a finger's
    // height, so the box does not grow past it as a box of its own would.
    cajaTexto.setProperty("cajaDeCelda", true);
    if (celda.isValid()) {
        // A minimum height above the cell's would limit the resize that follows.
        cajaTexto.setMinimumHeight(0);
        cajaTexto.resize(cajaTexto.width(), celda.height());
    }
    cajaTexto.setVisible(true);
    // Text and selection are set by name, so any widget with a "text" property and a selectAll
    // slot will do, with no common base class.
    cajaTexto.setProperty("text", grid.Text());
    QMetaObject::invokeMethod(&cajaTexto, "selectAll");
}

// The combo keeps its own height. A cell text that is not in the list still appears in an editable
// combo, while a list-only one shows no choice.
void EditarCeldaCombo(FlexGrid& grid, QComboBox& combo, int fila, int col)
{
    UbicarEnCelda(grid, combo, fila, col, false);
    combo.setVisible(true);
    ponerTextoCombo(combo, grid.Text(), true);
}

} // namespace modTabla

namespace modTabla {

// Works from the general to the particular: cells, then the standard format, then the settings
// that must override it. Colours that are not valid, and negative widths, mean that the grid keeps
// what it has.
void AplicarRejilla(const RejillaLista& rejilla, FlexGrid& grid)
{
    // Rows may differ in length and the longest sets the columns: 2, 5 and 3 cells give 5. An
    // empty table still gives one row and one column.
    int columnas = 1;
    for (const QStringList& fila : rejilla.filas)
        columnas = qMax(columnas, int(fila.size()));
    grid.setRows(qMax(1, int(rejilla.filas.size())));
    grid.setCols(columnas);
    for (int f = 0; f < rejilla.filas.size(); ++f)
        for (int c = 0; c < rejilla.filas[f].size(); ++c)
            grid.setTextMatrix(f, c, rejilla.filas[f][c]);
    if (rejilla.formatoEstandar > 0)
        FormatoGrid(grid, rejilla.formatoEstandar);
    // Must follow FormatoGrid, which sets the fixed columns back to 0; the limit keeps them within
    // the columns that exist.
    grid.setFixedCols(qMin(rejilla.columnasFijas, columnas));
    if (rejilla.fondoFijas.isValid())
        grid.setBackColorFixed(rejilla.fondoFijas);
    if (rejilla.colorLineas.isValid())
        grid.setGridColor(rejilla.colorLineas);
    // Also after the format, which gives the header its height of 800.
    if (rejilla.encabezadoOculto)
        grid.setRowHeight(0, 0);
    if (rejilla.lineasFijasOcultas)
        grid.setGridLinesFixed(0);
    if (rejilla.seleccionPorFilas)
        grid.setSelectionMode(1);
    if (rejilla.columnasRedimensionables)
        grid.setAllowUserResizing(1);
    // Measured widths come first, so that explicit ones can replace them column by column.
    if (rejilla.anchosAjustados)
        AjustarColumnas(grid);
    // Widths beyond the last column are ignored, and 0 is applied like any other width.
    for (int c = 0; c < rejilla.anchosColumnas.size() && c < columnas; ++c)
        if (rejilla.anchosColumnas[c] >= 0)
            grid.setColWidth(c, rejilla.anchosColumnas[c]);
    if (rejilla.ancho >= 0)
        grid.setFixedWidth(Twips::aPixeles(rejilla.ancho));
}

} // namespace modTabla
