/*
 * Keeps the texts, alignments and formats of a grid's cells row by row and serves the texts to
 * Qt's views. A row stores only what it needs: its lists stay empty until a cell uses them, and a
 * numbered row keeps its number apart from a text list shared with the caller. texto and
 * textoGuardado read both layouts, while setTexto and setColumnas first turn a numbered row into a
 * plain one with desnumerar. Changes in the number of rows or columns stand between Qt's begin and
 * end calls; changes in cells go out as dataChanged, which m_avisar can silence.
 */
#include "ui/grid/FlexGridModelo.h"

#include "foundation/base/NumeroTexto.h"

#include <algorithm>
#include <optional>

FlexGridModelo::FlexGridModelo(QObject* padre) : QAbstractTableModel(padre) {}

int FlexGridModelo::rowCount(const QModelIndex& padre) const
{
    // A table has no child rows: when Qt asks with a valid parent it means the rows under a cell,
    // and the answer must be 0.
    return padre.isValid() ? 0 : filas();
}

int FlexGridModelo::columnCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : m_columnas;
}

QVariant FlexGridModelo::data(const QModelIndex& indice, int rol) const
{
    if (rol != Qt::DisplayRole || !existe(indice.row(), indice.column()))
        return QVariant();
    return texto(indice.row(), indice.column());
}

void FlexGridModelo::setFilas(int n)
{
    // A negative count is taken as 0. Growing from 3 rows to 5 announces rows 3 to 4 as inserted;
    // shrinking from 5 to 3 announces the same two as removed.
    n = std::max(0, n);
    const int actual = filas();
    if (n > actual) {
        beginInsertRows(QModelIndex(), actual, n - 1);
        m_filas.resize(static_cast<size_t>(n));
        endInsertRows();
    } else if (n < actual) {
        beginRemoveRows(QModelIndex(), n, actual - 1);
        m_filas.resize(static_cast<size_t>(n));
        endRemoveRows();
    }
}

void FlexGridModelo::setColumnas(int n)
{
    n = std::max(0, n);
    if (n == m_columnas)
        return;
    if (n > m_columnas)
        beginInsertColumns(QModelIndex(), m_columnas, n - 1);
    else
        beginRemoveColumns(QModelIndex(), n, m_columnas - 1);
    // The rows are changed while m_columnas still holds the old count, because desnumerar lays the
    // texts out over that many columns. Empty lists stay empty and lists in use get exactly n
    // entries, which lets readers index them by column.
    for (auto& f : m_filas) {
        desnumerar(f);
        if (!f.textos.isEmpty())
            f.textos.resize(n);
        if (!f.alineaciones.isEmpty())
            f.alineaciones.resize(n, char(-1));
        if (!f.formatos.isEmpty())
            f.formatos.resize(n);
    }
    // Noted before m_columnas changes, as the end call must match the begin call made above.
    const bool crece = n > m_columnas;
    m_columnas = n;
    if (crece)
        endInsertColumns();
    else
        endRemoveColumns();
}

QString FlexGridModelo::texto(int f, int c) const
{
    if (!existe(f, c))
        return QString();
    const FilaGrid& r = fila(f);
    if (r.numero >= 0 && c == 0)
        return QString::number(r.numero);
    const QString* t = textoGuardado(f, c);
    return t ? *t : QString();
}

// The pointer leads into the row's own list, so it holds only until that list or the rows change.
const QString* FlexGridModelo::textoGuardado(int f, int c) const
{
    if (!existe(f, c))
        return nullptr;
    const FilaGrid& r = fila(f);
    // A numbered row's list begins at column 1: column 3 is textos[2], and column 0 gives -1, no
    // stored text. The list may also be shorter than the row, whose last cells then have none.
    const qsizetype i = r.numero >= 0 ? c - 1 : c;
    return i >= 0 && i < r.textos.size() ? &r.textos[i] : nullptr;
}

void FlexGridModelo::desnumerar(FilaGrid& f) const
{
    if (f.numero < 0)
        return;
    // Number 7 with the texts "a" and "b" in four columns becomes "7", "a", "b" and an empty text.
    // Texts past the last column are left behind.
    QList<QString> textos(m_columnas);
    if (m_columnas > 0)
        textos[0] = QString::number(f.numero);
    for (int c = 1; c < m_columnas && c - 1 < f.textos.size(); ++c)
        textos[c] = f.textos[c - 1];
    f.textos = std::move(textos);
    f.numero = -1;
}

void FlexGridModelo::setTexto(int f, int c, const QString& t)
{
    if (!existe(f, c))
        return;
    // Comes before the list is looked at, since below textos[c] must mean column c.
    desnumerar(fila(f));
    auto& textos = fila(f).textos;
    // An empty text written to a blank row changes nothing, so the row goes on without a list.
    if (textos.isEmpty()) {
        if (t.isEmpty())
            return;
        textos.resize(m_columnas);
    }
    QString& celda = textos[c];
    if (celda == t)
        return;
    celda = t;
    avisar(f, c);
}

int FlexGridModelo::alineacion(int f, int c) const
{
    if (!existe(f, c))
        return -1;
    const QByteArray& a = fila(f).alineaciones;
    return a.isEmpty() ? -1 : a[c];
}

void FlexGridModelo::setAlineacion(int f, int c, int alineacion)
{
    if (!existe(f, c))
        return;
    QByteArray& a = fila(f).alineaciones;
    // The first code set in a row gives its other cells -1, so they go on following their columns.
    if (a.isEmpty())
        a = QByteArray(m_columnas, char(-1));
    a[c] = static_cast<char>(alineacion);
    avisar(f, c);
}

void FlexGridModelo::setAlineaciones(int f, const QByteArray& alineaciones)
{
    // Only a list with one code a column is taken, because alineacion indexes it by column without
    // looking at its size.
    if (f < 0 || f >= filas() || alineaciones.size() != m_columnas)
        return;
    fila(f).alineaciones = alineaciones;
    if (m_avisar && m_columnas > 0)
        emit dataChanged(index(f, 0), index(f, m_columnas - 1));
}

const FormatoCelda* FlexGridModelo::formato(int f, int c) const
{
    if (!existe(f, c))
        return nullptr;
    const auto& formatos = fila(f).formatos;
    return formatos.isEmpty() ? nullptr : &formatos[c];
}

// The cell must exist, as nothing is checked here. The reference holds until the row's formats or
// the rows themselves change.
FormatoCelda& FlexGridModelo::formatoParaCambiar(int f, int c)
{
    auto& formatos = fila(f).formatos;
    if (formatos.isEmpty())
        formatos.resize(m_columnas);
    return formatos[c];
}

void FlexGridModelo::celdaCambiada(int f, int c)
{
    avisar(f, c);
}

namespace {

// A row holding the texts from column 0; a single empty text leaves the row blank. A list of
// exactly one text a column is shared rather than copied: a large load then costs one list a row.
FilaGrid filaNueva(const QStringList& textos, int columnas)
{
    FilaGrid nueva;
    if (textos.size() == columnas && !(columnas == 1 && textos[0].isEmpty())) {
        nueva.textos = textos;
    } else if (!(textos.size() == 1 && textos[0].isEmpty())) {
        nueva.textos.resize(columnas);
        for (int c = 0; c < columnas && c < textos.size(); ++c)
            nueva.textos[c] = textos[c];
    }
    return nueva;
}

} // namespace

void FlexGridModelo::insertarFila(int pos, const QStringList& textos)
{
    pos = std::clamp(pos, 0, filas());
    FilaGrid nueva = filaNueva(textos, m_columnas);
    beginInsertRows(QModelIndex(), pos, pos);
    m_filas.insert(m_filas.begin() + pos, std::move(nueva));
    endInsertRows();
}

// Opens an insertion that the caller closes with endInsertRows after adding exactly `cuantas`
// rows. The count must be at least 1, or the announced range would end before it begins.
void FlexGridModelo::empezarAnexo(qsizetype cuantas)
{
    const int desde = filas();
    beginInsertRows(QModelIndex(), desde, desde + static_cast<int>(cuantas) - 1);
    // Room at least doubles when it runs out, so that many small appends do not move all the rows
    // each time: with room for 100 and 101 needed, 200 are reserved.
    const size_t hacen = m_filas.size() + static_cast<size_t>(cuantas);
    if (m_filas.capacity() < hacen)
        m_filas.reserve(std::max(hacen, 2 * m_filas.capacity()));
}

void FlexGridModelo::anexarFilas(const QList<QStringList>& nuevas)
{
    if (nuevas.isEmpty())
        return;
    empezarAnexo(nuevas.size());
    for (const QStringList& textos : nuevas)
        m_filas.push_back(filaNueva(textos, m_columnas));
    endInsertRows();
}

void FlexGridModelo::anexarFilasNumeradas(const QList<QStringList>& nuevas, qsizetype desde, int primerNumero)
{
    if (desde < 0 || desde >= nuevas.size())
        return;
    empezarAnexo(nuevas.size() - desde);
    for (qsizetype i = desde; i < nuevas.size(); ++i) {
        // With `desde` 1 and primerNumero 8, nuevas[1] shows 8 and nuevas[2] shows 9.
        FilaGrid nueva;
        nueva.textos = nuevas[i];
        nueva.numero = primerNumero + static_cast<int>(i - desde);
        m_filas.push_back(std::move(nueva));
    }
    endInsertRows();
}

void FlexGridModelo::quitarFila(int pos)
{
    if (pos < 0 || pos >= filas())
        return;
    beginRemoveRows(QModelIndex(), pos, pos);
    m_filas.erase(m_filas.begin() + pos);
    endRemoveRows();
}

void FlexGridModelo::limpiar()
{
    // The number goes too, or column 0 would still show it. Heights and merge flags are not
    // touched.
    for (auto& f : m_filas) {
        f.textos.clear();
        f.numero = -1;
        f.alineaciones.clear();
        f.formatos.clear();
    }
    if (m_avisar)
        avisarTodo();
}

void FlexGridModelo::ordenar(int desde, int hasta, int colDesde, int colHasta, int modo)
{
    desde = std::max(0, desde);
    hasta = std::min(hasta, filas() - 1);
    colDesde = std::max(0, colDesde);
    colHasta = std::min(colHasta, m_columnas - 1);
    if (modo < 1 || modo > 8 || desde >= hasta || colDesde > colHasta)
        return;

    struct Clave {
        std::optional<double> numero;
        QString texto;
    };
    const int n = hasta - desde + 1;
    const int k = colHasta - colDesde + 1;
    const bool numerico = modo <= 4;
    // Each cell is read once, before sorting, because the comparison runs many times a row. Cell
    // (i, j) of the block is claves[i * k + j].
    std::vector<Clave> claves(static_cast<size_t>(n) * static_cast<size_t>(k));
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < k; ++j) {
            Clave& cl = claves[static_cast<size_t>(i) * k + j];
            cl.texto = texto(desde + i, colDesde + j);
            bool esNumero = false;
            const double numero =
                numerico ? NumeroTexto::leer(cl.texto, &esNumero, true, /*conExponente=*/true) : 0.0;
            if (esNumero)
                cl.numero = numero;
        }
    }

    const bool generico = modo <= 2;
    const bool soloNumeros = modo == 3 || modo == 4;
    const Qt::CaseSensitivity caso = modo >= 7 ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const bool descendente = modo % 2 == 0;

    auto comparar = [&](const Clave& a, const Clave& b) -> int {
        if (soloNumeros) {
            // In a numeric sort a text that is not a number counts as 0.
            const double x = a.numero.value_or(0.0), y = b.numero.value_or(0.0);
            return x < y ? -1 : (y < x ? 1 : 0);
        }
        if (generico && (a.numero || b.numero)) {
            if (a.numero && b.numero)
                return *a.numero < *b.numero ? -1 : (*b.numero < *a.numero ? 1 : 0);
            return a.numero ? -1 : 1; // numbers before texts
        }
        return QString::compare(a.texto, b.texto, caso);
    };

    std::vector<int> orden(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        orden[static_cast<size_t>(i)] = i;
    std::stable_sort(orden.begin(), orden.end(), [&](int x, int y) {
        for (int j = 0; j < k; ++j) {
            // Only the comparison is turned round, so equal rows keep their order when descending
            // too. With code 2 this puts texts before numbers.
            int r = comparar(claves[static_cast<size_t>(x) * k + j], claves[static_cast<size_t>(y) * k + j]);
            if (descendente)
                r = -r;
            if (r != 0)
                return r < 0;
        }
        return false;
    });

    std::vector<FilaGrid> ordenadas;
    ordenadas.reserve(static_cast<size_t>(n));
    // The sort worked on indexes; the rows are now moved out in their new order and then back,
    // taking formats, heights and merge flags along.
    for (int i : orden)
        ordenadas.push_back(std::move(m_filas[static_cast<size_t>(desde + i)]));
    std::move(ordenadas.begin(), ordenadas.end(), m_filas.begin() + desde);
    if (m_avisar)
        emit dataChanged(index(desde, 0), index(hasta, m_columnas - 1));
}

void FlexGridModelo::avisarTodo()
{
    if (filas() > 0 && m_columnas > 0)
        emit dataChanged(index(0, 0), index(filas() - 1, m_columnas - 1));
}

void FlexGridModelo::avisar(int f, int c)
{
    if (m_avisar) {
        const QModelIndex i = index(f, c);
        emit dataChanged(i, i);
    }
}
