/*
 * Lays out a table in two passes: it measures the cells to fix the column widths, then writes
 * them. imprimir measures the titles and the rows under their own fonts, lets repartir narrow the
 * columns and tandas split them into runs that fit a page, and prints every row of one run before
 * the next. Widths come from the printer's current font, so setFuente must come before any
 * measuring. The lambdas that write rows, headers and feet share the height reached on the page
 * and the page number.
 */
#include "foundation/base/TablaImpresa.h"

#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Printer.h"

#include <algorithm>

namespace
{

const QString kFuente = QStringLiteral("Arial");
constexpr double kPuntos = 8;
constexpr double kPuntosTitulo = 12;
constexpr int kMargenCelda = 60; // twips of blank at each side of a cell
constexpr int kSeparacion = 40;  // twips between the headers and their rule

// Widths are in twips and include the blank at both sides of the cell; what is left for text is
// ancho less twice kMargenCelda.
struct Columna {
    int indice = 0;
    int natural = 0; // its widest text on one line
    int minimo = 0;  // its widest word: it wraps no narrower
    int ancho = 0;
};

// A row shorter than the titles gives empty cells. Line breaks and repeated blanks become single
// blanks, so measuring and printing see the same text.
QString textoCelda(const QList<QStringList>& filas, int f, int c)
{
    return filas[f].value(c).simplified();
}

// A figure never breaks: "$ 107.000" is one piece however it is written.
QStringList piezas(const QString& texto)
{
    if (NumeroTexto::esNumero(texto))
        return {texto};
    return texto.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Widens the columns for the rows from desde up to, not including, hasta. Earlier results are kept
// as a floor, so it can run once for each font.
void medir(Printer& impresora, const QList<QStringList>& filas, QList<Columna>& columnas, int desde, int hasta)
{
    for (Columna& col : columnas)
        for (int f = desde; f < hasta; ++f) {
            const QString t = textoCelda(filas, f, col.indice);
            col.natural = std::max(col.natural, impresora.anchoTexto(t) + 2 * kMargenCelda);
            for (const QString& p : piezas(t))
                col.minimo = std::max(col.minimo, impresora.anchoTexto(p) + 2 * kMargenCelda);
        }
}

// Columns as wide as their widest text; when they do not fit the page, the columns of words give
// up room in proportion to what they can give, down to their widest word.
void repartir(QList<Columna>& columnas, int pagina)
{
    int total = 0;
    int cedible = 0;
    for (Columna& c : columnas) {
        // With the minimum held to the page, no column ends up wider than a page. Raising natural
        // to the minimum keeps what a column can give from being negative.
        c.minimo = std::min(c.minimo, pagina);
        c.natural = std::max(c.natural, c.minimo);
        c.ancho = c.natural;
        total += c.natural;
        cedible += c.natural - c.minimo;
    }
    const int falta = total - pagina;
    if (falta <= 0)
        return;
    for (Columna& c : columnas) {
        // Even giving all they can, the columns fill the page or overflow it, so each takes its
        // minimum and tandas splits what is left over. This also keeps the division below from
        // dividing by 0.
        if (cedible <= falta) {
            c.ancho = c.minimo;
            continue;
        }
        // Rounded up, so the widths never add up to more than the page. On a page of 1000, columns
        // of 800 (minimum 300) and 600 (minimum 500) lack 400 and can give 600: they give 334 and
        // 67, leaving 466 and 533.
        const qint64 cede = (qint64(c.natural - c.minimo) * falta + cedible - 1) / cedible;
        c.ancho = std::max(c.minimo, c.natural - int(cede));
    }
}

// The columns in runs that fit a page each, in their order.
QList<QList<Columna>> tandas(const QList<Columna>& columnas, int pagina)
{
    QList<QList<Columna>> r;
    int ocupado = 0;
    for (const Columna& c : columnas) {
        // The first column opens the first run; without columns there are no runs at all, which
        // imprimir checks for.
        if (r.isEmpty() || ocupado + c.ancho > pagina) {
            r.append(QList<Columna>());
            ocupado = 0;
        }
        r.last().append(c);
        ocupado += c.ancho;
    }
    return r;
}

} // namespace

namespace TablaImpresa
{

QStringList partir(const Printer& impresora, const QString& texto, int ancho)
{
    if (impresora.anchoTexto(texto) <= ancho)
        return {texto};
    QStringList lineas;
    QString actual;
    for (const QString& pieza : piezas(texto)) {
        const QString intento = actual.isEmpty() ? pieza : actual + QLatin1Char(' ') + pieza;
        if (impresora.anchoTexto(intento) <= ancho) {
            actual = intento;
            continue;
        }
        if (!actual.isEmpty())
            lineas << actual;
        // A piece wider than the column goes on over as many lines as it needs.
        QString resto = pieza;
        // The size test keeps at least one character on each line, so the loop ends even in a
        // column narrower than a letter. With room for three, "ABCDEFG" gives "ABC" and "DEF", and
        // "G" stays open for the next word to join.
        while (resto.size() > 1 && impresora.anchoTexto(resto) > ancho) {
            qsizetype cabe = 1;
            while (cabe + 1 < resto.size() && impresora.anchoTexto(resto.left(cabe + 1)) <= ancho)
                ++cabe;
            lineas << resto.left(cabe);
            resto = resto.mid(cabe);
        }
        actual = resto;
    }
    // There is at least one line, even for a text of blanks alone.
    if (!actual.isEmpty() || lineas.isEmpty())
        lineas << actual;
    return lineas;
}

bool imprimir(Printer& impresora, const QString& titulo, const QList<QStringList>& filas)
{
    // An untitled table still names its document, but no title is written on the page.
    if (!impresora.iniciarDocumento(titulo.isEmpty() ? QStringLiteral("Reporte") : titulo))
        return false;
    const int pagina = impresora.anchoPagina();
    QList<Columna> columnas;
    for (int c = 0; !filas.isEmpty() && c < filas.first().size(); ++c)
        columnas.append(Columna{c});
    // The titles are measured in bold, as they print; measured in the plain font they could come
    // out wider than their column.
    impresora.setFuente(kFuente, kPuntos, true);
    medir(impresora, filas, columnas, 0, std::min<int>(1, int(filas.size())));
    impresora.setFuente(kFuente, kPuntos);
    medir(impresora, filas, columnas, 1, int(filas.size()));
    repartir(columnas, pagina);

    // Taken under the rows' font, set just above: two lines are kept free at the bottom, and the
    // page number is written on the last.
    const int altoPie = impresora.altoLinea() * 2;
    int hoja = 1;
    int y = 0;
    const auto pie = [&] {
        impresora.setFuente(kFuente, kPuntos);
        const QString texto = QStringLiteral("Pagina %1").arg(hoja);
        impresora.texto(pagina - impresora.anchoTexto(texto), impresora.altoPagina() - impresora.altoLinea(),
                        texto);
    };
    // The foot goes first, since it belongs to the page being left and carries its number.
    const auto otraHoja = [&] {
        pie();
        impresora.nuevaPagina();
        ++hoja;
        y = 0;
    };
    // One row of the run: every cell wrapped in its column, the row as tall as its tallest cell.
    const auto fila = [&](const QList<Columna>& tanda, int f, bool encabezado, bool forzar = false) {
        // Set for every row, because the title, the headers and the foot leave another font
        // behind.
        impresora.setFuente(kFuente, kPuntos, encabezado);
        QList<QStringList> celdas;
        qsizetype lineas = 1;
        for (const Columna& c : tanda) {
            celdas << partir(impresora, textoCelda(filas, f, c.indice), c.ancho - 2 * kMargenCelda);
            lineas = std::max(lineas, celdas.last().size());
        }
        const int alto = int(lineas) * impresora.altoLinea();
        // False means nothing was written and y has not moved, so the caller can turn the page and
        // ask for the same row again.
        if (!encabezado && !forzar && y + alto > impresora.altoPagina() - altoPie)
            return false;
        int x = 0;
        for (int i = 0; i < tanda.size(); ++i) {
            // Judged on the whole cell, so all its lines align alike; column titles stay at the
            // left even when they are figures.
            const bool derecha = !encabezado && NumeroTexto::esNumero(textoCelda(filas, f, tanda[i].indice));
            for (int l = 0; l < celdas[i].size(); ++l) {
                const QString& t = celdas[i][l];
                if (t.isEmpty())
                    continue;
                const int dentro = tanda[i].ancho - 2 * kMargenCelda;
                const int xTexto = x + kMargenCelda + (derecha ? dentro - impresora.anchoTexto(t) : 0);
                impresora.texto(xTexto, y + l * impresora.altoLinea(), t);
            }
            x += tanda[i].ancho;
        }
        y += alto;
        return true;
    };
    const auto encabezados = [&](const QList<Columna>& tanda) {
        if (filas.isEmpty())
            return;
        fila(tanda, 0, true);
        int ancho = 0;
        for (const Columna& c : tanda)
            ancho += c.ancho;
        y += kSeparacion;
        impresora.linea(0, y, ancho, y);
        y += kSeparacion;
    };

    const QList<QList<Columna>> runs = tandas(columnas, pagina);
    // Runs at least once, so a table without rows still prints its title and a foot.
    for (int t = 0; t < std::max<int>(1, int(runs.size())); ++t) {
        if (t > 0)
            otraHoja();
        // The title heads the first page of each run; the pages a run goes on to carry only the
        // headers.
        if (!titulo.isEmpty()) {
            impresora.setFuente(kFuente, kPuntosTitulo, true);
            for (const QString& l : partir(impresora, titulo.simplified(), pagina)) {
                impresora.texto(0, y, l);
                y += impresora.altoLinea();
            }
            y += 120;
        }
        if (runs.isEmpty())
            break;
        encabezados(runs[t]);
        for (int f = 1; f < filas.size(); ++f) {
            if (fila(runs[t], f, false))
                continue;
            otraHoja();
            encabezados(runs[t]);
            fila(runs[t], f, false, true); // a row taller than a page prints as it can
        }
    }
    pie();
    return impresora.terminarDocumento();
}

} // namespace TablaImpresa
