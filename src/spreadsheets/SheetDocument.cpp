/*
 * Keeps a sparse sheet: cells live in nested maps by row and then column, beside separate maps of
 * row heights and column widths and a list of merged ranges. Writing and merging go through celda,
 * which creates what is missing, while buscar only looks and leaves the sheet as it was. Cell
 * names are translated to row and column first, so both forms of access reach the same cells.
 */
#include "spreadsheets/SheetDocument.h"

#include <algorithm>
#include <cmath>

namespace
{
// "B12" as row 12, column 2; a name that is not a cell's gives row 0.
std::pair<int, int> leerNombre(const QString& nombre)
{
    // Letters count in base 26 without a zero digit, A being 1 and Z 26: "AA" gives 1 * 26 + 1 =
    // 27.
    int columna = 0;
    int i = 0;
    while (i < nombre.size() && nombre[i].isLetter()) {
        columna = columna * 26 + (nombre[i].toUpper().unicode() - 'A' + 1);
        ++i;
    }
    bool ok = false;
    const int fila = nombre.mid(i).toInt(&ok);
    return {ok && columna > 0 ? fila : 0, columna};
}
} // namespace

SheetDocument::Celda& SheetDocument::celda(int fila, int columna)
{
    auto& filaCeldas = m_celdas[fila];
    auto it = filaCeldas.find(columna);
    // The base format is copied at creation, so changing formatoBase later leaves existing cells
    // as they are.
    if (it == filaCeldas.end())
        it = filaCeldas.insert(columna, Celda{QVariant(), formatoBase});
    return it.value();
}

SheetDocument::Celda& SheetDocument::celda(const QString& nombre)
{
    const auto [fila, columna] = leerNombre(nombre);
    return celda(fila, columna);
}

const SheetDocument::Celda* SheetDocument::buscar(int fila, int columna) const
{
    const auto f = m_celdas.constFind(fila);
    if (f == m_celdas.constEnd())
        return nullptr;
    const auto c = f->constFind(columna);
    return c == f->constEnd() ? nullptr : &c.value();
}

const SheetDocument::Celda* SheetDocument::buscar(const QString& nombre) const
{
    const auto [fila, columna] = leerNombre(nombre);
    return buscar(fila, columna);
}

void SheetDocument::escribir(int fila, int columna, const QVariant& valor)
{
    celda(fila, columna).valor = valor;
}

void SheetDocument::combinar(int fila1, int columna1, int fila2, int columna2)
{
    // Existing cells in the range keep their value and format; missing ones are created, so they
    // count towards the last row and column.
    m_combinados.append({fila1, columna1, fila2, columna2});
    for (int f = fila1; f <= fila2; ++f)
        for (int c = columna1; c <= columna2; ++c)
            celda(f, c);
}

std::optional<double> SheetDocument::altoFila(int fila) const
{
    const auto it = m_altos.constFind(fila);
    if (it == m_altos.constEnd())
        return std::nullopt;
    return it.value();
}

const SheetDocument::Rango* SheetDocument::combinadoDe(int fila, int columna) const
{
    // Where ranges overlap, the one merged first wins. The pointer refers into the list, so a
    // later combinar may invalidate it.
    for (const Rango& r : m_combinados)
        if (r.contiene(fila, columna))
            return &r;
    return nullptr;
}

int SheetDocument::ultimaFila() const
{
    // lastKey needs a non-empty map, hence the checks; a row with only a height counts too.
    int ultima = m_celdas.isEmpty() ? 0 : m_celdas.lastKey();
    if (!m_altos.isEmpty())
        ultima = std::max(ultima, m_altos.lastKey());
    return ultima;
}

int SheetDocument::ultimaColumna() const
{
    int ultima = m_anchos.isEmpty() ? 0 : m_anchos.lastKey();
    for (const auto& fila : m_celdas)
        if (!fila.isEmpty())
            ultima = std::max(ultima, fila.lastKey());
    return ultima;
}

QString SheetDocument::formatoContable()
{
    return QStringLiteral("_(* #,##0_);_(* (#,##0);_(* \"-\"??_);_(@_)");
}

int SheetDocument::pixelesColumna(double caracteres)
{
    if (caracteres <= 0)
        return 0;
    // The default 8.43 gives 59.01, rounded to 59, plus 5: 64 pixels.
    return static_cast<int>(std::lround(caracteres * 7)) + 5;
}

QString SheetDocument::nombre(int fila, int columna)
{
    QString letras;
    // Subtracting 1 makes up for the missing zero digit: 28 gives B, then 27 / 26 = 1 gives A, so
    // "AB".
    for (int c = columna; c > 0; c = (c - 1) / 26)
        letras.prepend(QLatin1Char(char('A' + (c - 1) % 26)));
    return letras + QString::number(fila);
}
