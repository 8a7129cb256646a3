// Our own rendering of a SheetDocument: the pages a spreadsheet program would print, drawn on a
// Printer, and the PDF file that stations print in place of the workbook.
#include "spreadsheets/DocumentoHoja.h"

#include "foundation/base/NumeroTexto.h"
#include "foundation/base/RutaImpresion.h"
#include "foundation/base/Printer.h"
#include "foundation/base/Reparto.h"
#include "printing/PrinterQt.h"
#include "spreadsheets/ArchivoReemplazo.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QList>

#include <algorithm>
#include <cmath>

namespace
{

// Positions and sizes on the printer are in twips, 1440 to the inch, which makes 20 to a point (72
// to the inch) and 15 to a pixel.
constexpr int kTwipsPorPulgada = 1440;
constexpr int kTwipsPorPunto = 20;
constexpr int kTwipsPorPixel = 15;           // at 96 dots per inch
constexpr int kRelleno = 2 * kTwipsPorPixel; // the space a cell leaves around its text
constexpr int kSeparacionDoble = 25;
// The sheet's faces drawn in the Liberation family: its narrow face stands in for the narrower
// default face of the workbooks, so that columns sized for it hold the same texts.
const QString kFuenteImpresion = QStringLiteral("Liberation Sans");
const QString kFuenteEstrecha = QStringLiteral("Liberation Sans Narrow");

int twips(double puntos)
{
    return static_cast<int>(std::lround(puntos * kTwipsPorPunto));
}

// Goes by the type of the variant, not its content, so a text made of digits counts as text and
// aligns left under General.
bool esNumero(const QVariant& valor)
{
    const int tipo = valor.typeId();
    return tipo == QMetaType::Double || tipo == QMetaType::Int || tipo == QMetaType::LongLong;
}

bool esContable(const SheetDocument::Celda& celda)
{
    return esNumero(celda.valor) && celda.formato.formatoNumero == SheetDocument::formatoContable();
}

void usarFuente(Printer& p, const SheetDocument::Formato& f)
{
    const bool estrecha = f.fuente.compare(QLatin1String("Calibri"), Qt::CaseInsensitive) == 0;
    p.setFuente(estrecha ? kFuenteEstrecha : kFuenteImpresion, f.puntos, f.negrita, f.cursiva);
}

// The text cut into lines that fit the width, at blanks where it can, inside a word where it must.
QStringList partir(const Printer& p, const QString& texto, int ancho)
{
    // Measures with the font now set on the printer, so usarFuente must run first. A line break in
    // the text starts a new line, and an empty text still yields one empty line, so the result has
    // at least one entry.
    QStringList lineas;
    for (const QString& parrafo : QString(texto).remove(QLatin1Char('\r')).split(QLatin1Char('\n'))) {
        QString actual;
        for (const QString& palabra : parrafo.split(QLatin1Char(' '))) {
            const QString prueba = actual.isEmpty() ? palabra : actual + QLatin1Char(' ') + palabra;
            // Extra blanks arrive as empty words, so "a  b" keeps both; a blank at the start of a
            // line is dropped, since actual is still empty there.
            if (p.anchoTexto(prueba) <= ancho || (actual.isEmpty() && palabra.isEmpty())) {
                actual = prueba;
                continue;
            }
            if (!actual.isEmpty())
                lineas << actual;
            actual = palabra;
            // A word too wide for a line of its own gives up the longest piece that fits, or one
            // character when none does, so the loop ends at any width. The rest stays in actual,
            // where the next word may still join it.
            while (actual.size() > 1 && p.anchoTexto(actual) > ancho) {
                int n = static_cast<int>(actual.size()) - 1;
                while (n > 1 && p.anchoTexto(actual.left(n)) > ancho)
                    --n;
                lineas << actual.left(n);
                actual = actual.mid(n);
            }
        }
        lineas << actual;
    }
    return lineas;
}

// Where every column starts and every row's height, in twips.
class Geometria
{
public:
    Geometria(const SheetDocument& d, Printer& p) : m_doc(d)
    {
        // Columns come before rows, because medirFila needs their widths to wrap text. One column
        // beyond the last used is added: with 3 used, m_x gets 5 entries and columnas() gives 5 -
        // 2 = 3.
        const int columnas = std::max(d.ultimaColumna(), 1) + 1;
        m_x.append(0);
        for (int c = 1; c <= columnas; ++c)
            m_x.append(m_x.last() + SheetDocument::pixelesColumna(d.anchoColumna(c)) * kTwipsPorPixel);
        m_altos.append(0);
        for (int f = 1; f <= d.ultimaFila(); ++f)
            m_altos.append(medirFila(f, p));
    }

    int x(int columna) const
    {
        return m_x.value(std::min<int>(columna - 1, static_cast<int>(m_x.size()) - 1));
    }
    int ancho(int columna1, int columna2) const { return x(columna2 + 1) - x(columna1); }
    int alto(int fila) const { return m_altos.value(fila); }
    int filas() const { return static_cast<int>(m_altos.size()) - 1; }
    int columnas() const { return static_cast<int>(m_x.size()) - 2; }

    // The area a cell's text takes: its merged range, or the cell itself.
    int anchoCelda(int fila, int columna) const
    {
        if (const auto* r = m_doc.combinadoDe(fila, columna))
            return ancho(r->columna1, r->columna2);
        return ancho(columna, columna);
    }

private:
    // A row without a height of its own grows to fit its wrapped texts.
    int medirFila(int fila, Printer& p) const
    {
        if (const auto puntos = m_doc.altoFila(fila))
            return twips(*puntos);
        int alto = twips(m_doc.altoPredeterminado);
        const auto it = m_doc.filas().constFind(fila);
        if (it == m_doc.filas().constEnd())
            return alto;
        for (auto c = it->constBegin(); c != it->constEnd(); ++c) {
            const SheetDocument::Rango* r = m_doc.combinadoDe(fila, c.key());
            // Cells covered by a merge within one row are skipped too; its first cell is measured
            // against the width of the whole merge.
            if (r && (r->fila1 != r->fila2 || r->columna1 != c.key()))
                continue; // a range over several rows takes the heights it is given
            const QString texto = DocumentoHoja::textoMostrado(c.value());
            if (texto.isEmpty())
                continue;
            usarFuente(p, c.value().formato);
            int lineas = 1;
            if (c.value().formato.ajustar) {
                const int anchoTexto =
                    (r ? ancho(r->columna1, r->columna2) : ancho(c.key(), c.key())) - 2 * kRelleno;
                lineas = static_cast<int>(partir(p, texto, std::max(anchoTexto, 1)).size());
            }
            alto = std::max(alto, lineas * p.altoLinea() + 2 * kRelleno);
        }
        return alto;
    }

    const SheetDocument& m_doc;
    QList<int> m_x;
    // Indexed by row number; entry 0 is a filler of height 0, so filas() takes one off the size.
    QList<int> m_altos;
};

// Draws one document on one printer. The geometry is measured on construction; imprimir then fixes
// m_y0, lets cortar choose the rows of the pages and m_titulos, and draws page by page: fila
// returns the top of the next row, celda places a cell's text and escribir puts down one line of
// it.
class Dibujo
{
public:
    Dibujo(const SheetDocument& d, Printer& p) : m_doc(d), m_p(p), m_g(d, p) {}

    bool imprimir()
    {
        const SheetDocument::Pagina& pg = m_doc.pagina;
        // The printable area starts at the header margin, so the body begins lower by the
        // difference: margins of 1 and 0.5 inches give 720 twips. A header margin larger than the
        // top one gives 0.
        m_y0 = std::max(0, static_cast<int>(std::lround((pg.arriba - pg.encabezado) * kTwipsPorPulgada)));
        const int altoCuerpo = m_p.altoPagina() - m_y0;
        // Cut before anything is drawn, because the header of the first page already needs the
        // total, and the loop below needs m_titulos.
        const QList<std::pair<int, int>> paginas = cortar(altoCuerpo);
        if (!m_p.iniciarDocumento(QStringLiteral("Documento")))
            return false;
        for (int i = 0; i < paginas.size(); ++i) {
            if (i > 0)
                m_p.nuevaPagina();
            encabezado(i + 1, static_cast<int>(paginas.size()));
            int y = m_y0;
            // Page one holds the title rows as part of its own range, which starts at row 1, so
            // the repeat begins with the second page.
            if (i > 0)
                for (int f = 1; f <= m_titulos; ++f)
                    y = fila(f, y);
            else
                imagen();
            for (int f = paginas[i].first; f <= paginas[i].second; ++f)
                y = fila(f, y);
        }
        return m_p.terminarDocumento();
    }

private:
    // The rows of each page's body, after the title rows the pages from the second on repeat.
    QList<std::pair<int, int>> cortar(int altoCuerpo)
    {
        const int ultima = m_g.filas();
        m_titulos = std::min(m_doc.pagina.filasTitulo, ultima);
        int altoTitulos = 0;
        for (int f = 1; f <= m_titulos; ++f)
            altoTitulos += m_g.alto(f);
        if (altoTitulos >= altoCuerpo)
            m_titulos = 0, altoTitulos = 0; // titles that fill the page are printed once
        QList<std::pair<int, int>> paginas;
        int f = 1;
        // The second test gives a document without rows one page with the range {1, 0}, which
        // draws no row but still its header and picture.
        while (f <= ultima || paginas.isEmpty()) {
            // Later pages lose the height of the repeated titles. With a body of 6000 twips, rows
            // of 600 and one title row, page one takes rows 1 to 10 and page two, with 5400 left,
            // rows 11 to 19.
            int libre = altoCuerpo - (paginas.isEmpty() ? 0 : altoTitulos);
            const int primera = f;
            // The first row of a page is accepted whatever its height; otherwise a row taller than
            // the page would keep f in place and the outer loop would not end.
            while (f <= ultima && (m_g.alto(f) <= libre || f == primera)) {
                libre -= m_g.alto(f);
                ++f;
            }
            paginas.append({primera, f - 1});
        }
        return paginas;
    }

    void encabezado(int numero, int total)
    {
        QString texto = m_doc.pagina.encabezadoDerecho;
        if (texto.isEmpty())
            return;
        // Both "&#" and "&N" stand for the total, so "&P/&N" on the first of three pages becomes
        // "1/3".
        texto.replace(QLatin1String("&P"), QString::number(numero));
        texto.replace(QLatin1String("&#"), QString::number(total));
        texto.replace(QLatin1String("&N"), QString::number(total));
        usarFuente(m_p, m_doc.formatoBase);
        m_p.texto(m_p.anchoPagina() - m_p.anchoTexto(texto), 0, texto);
    }

    void imagen()
    {
        if (!m_doc.imagen)
            return;
        const QImage dibujo(m_doc.imagen->ruta);
        if (dibujo.isNull())
            return;
        m_p.imagen(twips(m_doc.imagen->izquierda), m_y0 + twips(m_doc.imagen->arriba),
                   twips(m_doc.imagen->ancho), twips(m_doc.imagen->alto), dibujo);
    }

    // Draws one row with its top at y; the top of the next row.
    int fila(int numero, int y)
    {
        const int alto = m_g.alto(numero);
        const auto it = m_doc.filas().constFind(numero);
        if (it != m_doc.filas().constEnd())
            for (auto c = it->constBegin(); c != it->constEnd(); ++c)
                celda(numero, c.key(), c.value(), y, alto);
        return y + alto;
    }

    void celda(int fila, int columna, const SheetDocument::Celda& celda, int y, int alto)
    {
        const SheetDocument::Formato& f = celda.formato;
        const int x = m_g.x(columna);
        const int ancho = m_g.ancho(columna, columna);
        // Borders come before the merge test, so the cells covered by a merge draw theirs too and
        // the outline of the merge is made up of them.
        bordes(f, x, y, ancho, alto);
        const SheetDocument::Rango* r = m_doc.combinadoDe(fila, columna);
        if (r && (r->fila1 != fila || r->columna1 != columna))
            return;
        const QString texto = DocumentoHoja::textoMostrado(celda);
        if (texto.isEmpty())
            return;
        int altoArea = alto;
        if (r)
            for (int g = r->fila1 + 1; g <= r->fila2; ++g)
                altoArea += m_g.alto(g);
        usarFuente(m_p, f);
        const int anchoArea = m_g.anchoCelda(fila, columna);
        QStringList lineas;
        if (f.ajustar)
            lineas = partir(m_p, texto, std::max(anchoArea - 2 * kRelleno, 1));
        else
            lineas << texto;
        const int altoTexto = static_cast<int>(lineas.size()) * m_p.altoLinea();
        // Bottom is the default. In an area of 600 twips, two lines of 240 start 90 below y at the
        // bottom, 60 when centred and 30 at the top.
        int yTexto = y + altoArea - altoTexto - kRelleno;
        if (f.vertical == SheetDocument::Vertical::Centro)
            yTexto = y + (altoArea - altoTexto) / 2;
        else if (f.vertical == SheetDocument::Vertical::Arriba)
            yTexto = y + kRelleno;
        for (const QString& linea : lineas) {
            escribir(fila, columna, celda, linea, x, anchoArea, yTexto, !f.ajustar && !r);
            yTexto += m_p.altoLinea();
        }
    }

    // Puts down one line with the font celda has set; texto comes by value because it may be
    // shortened here. desborda is false for wrapped and merged cells, which keep to their own
    // area.
    void escribir(int fila, int columna, const SheetDocument::Celda& celda, QString texto, int x, int ancho,
                  int y, bool desborda)
    {
        if (esContable(celda)) {
            // Amounts end one parenthesis short of the edge; the dash of a zero two digits further in.
            QString relleno = QStringLiteral(")");
            // A negative amount brings its own closing parenthesis and gets no filler, so the
            // digits of "1.234" and "(1.234)" end at the same place.
            if (std::llround(celda.valor.toDouble()) == 0)
                relleno = QStringLiteral("00)");
            else if (celda.valor.toDouble() < 0)
                relleno.clear();
            const int derecha = x + ancho - kRelleno - (relleno.isEmpty() ? 0 : m_p.anchoTexto(relleno));
            m_p.texto(derecha - m_p.anchoTexto(texto), y, texto);
            return;
        }
        SheetDocument::Horizontal h = celda.formato.horizontal;
        if (h == SheetDocument::Horizontal::General)
            h = esNumero(celda.valor) ? SheetDocument::Horizontal::Derecha
                                      : SheetDocument::Horizontal::Izquierda;
        // Text that does not wrap runs on into the empty cells beside it, and is cut where they end.
        // Centred text spreads to both sides, as far as the nearer side lets it.
        int izquierda = x, derecha = x + ancho;
        if (desborda && h != SheetDocument::Horizontal::Derecha)
            for (int c = columna + 1; c <= m_g.columnas() && vacia(fila, c); ++c)
                derecha = m_g.x(c + 1);
        if (desborda && h != SheetDocument::Horizontal::Izquierda)
            for (int c = columna - 1; c >= 1 && vacia(fila, c); --c)
                izquierda = m_g.x(c);
        int disponible = derecha - izquierda - 2 * kRelleno;
        // The room is twice the shorter distance from the centre of the cell. A cell at 3000, 1000
        // wide, free from 2000 to 6000, has 1500 to the left and 2500 to the right, so 3000 - 60 =
        // 2940.
        if (h == SheetDocument::Horizontal::Centro)
            disponible = 2 * std::min(x + ancho / 2 - izquierda, derecha - x - ancho / 2) - 2 * kRelleno;
        // Whatever does not fit is cut, as a cell with full neighbours shows it.
        while (texto.size() > 1 && m_p.anchoTexto(texto) > disponible)
            texto.chop(1);
        const int medida = m_p.anchoTexto(texto);
        // Centred text stays on the middle of its own cell, however far it spreads; the other two
        // start one filling inside the edge of the spread area.
        int xTexto = izquierda + kRelleno;
        if (h == SheetDocument::Horizontal::Derecha)
            xTexto = derecha - kRelleno - medida;
        else if (h == SheetDocument::Horizontal::Centro)
            xTexto = x + (ancho - medida) / 2;
        m_p.texto(xTexto, y, texto);
    }

    bool vacia(int fila, int columna) const
    {
        const SheetDocument::Celda* c = m_doc.buscar(fila, columna);
        // A formatted cell without text lets a neighbour run over it; a merged one does not, even
        // when blank.
        return (!c || DocumentoHoja::textoMostrado(*c).isEmpty()) && !m_doc.combinadoDe(fila, columna);
    }

    void bordes(const SheetDocument::Formato& f, int x, int y, int ancho, int alto)
    {
        if (f.arriba != SheetDocument::Borde::Ninguno)
            m_p.linea(x, y, x + ancho, y);
        if (f.arriba == SheetDocument::Borde::Doble)
            m_p.linea(x, y + kSeparacionDoble, x + ancho, y + kSeparacionDoble);
        if (f.abajo != SheetDocument::Borde::Ninguno)
            m_p.linea(x, y + alto, x + ancho, y + alto);
        if (f.abajo == SheetDocument::Borde::Doble)
            m_p.linea(x, y + alto - kSeparacionDoble, x + ancho, y + alto - kSeparacionDoble);
    }

    const SheetDocument& m_doc;
    Printer& m_p;
    Geometria m_g;
    int m_y0 = 0;
    int m_titulos = 0;
};

} // namespace

QString DocumentoHoja::textoMostrado(const SheetDocument::Celda& celda)
{
    if (!esNumero(celda.valor))
        return celda.valor.toString();
    const double valor = celda.valor.toDouble();
    // Infinity and NaN show nothing; celda stops at the empty text, so they do not reach the
    // rounding in escribir.
    if (!std::isfinite(valor))
        return QString();
    if (celda.formato.formatoNumero == SheetDocument::formatoContable()) {
        const double redondeado = Reparto::redondear(valor);
        // Sign and zero are judged after rounding, so a small negative that rounds to zero shows
        // "-" and not "(0)".
        if (redondeado == 0)
            return QStringLiteral("-");
        const QString cifra = NumeroTexto::escribir(std::fabs(redondeado), 0);
        return redondeado < 0 ? QLatin1Char('(') + cifra + QLatin1Char(')') : cifra;
    }
    return NumeroTexto::escribirSimple(valor);
}

bool DocumentoHoja::imprimir(const SheetDocument& documento, Printer& impresora)
{
    return Dibujo(documento, impresora).imprimir();
}

bool DocumentoHoja::escribirPdf(const SheetDocument& documento, const QString& ruta, QString* error)
{
    const QString temporal = ArchivoReemplazo::reservar(ruta, error);
    if (temporal.isEmpty())
        return false;
    bool bien = false;
    {
        const SheetDocument::Pagina& pg = documento.pagina;
        auto pdf = PrinterQt::pdf(temporal, pg.orientacion);
        constexpr double kMilimetrosPorPulgada = 25.4;
        // The top margin is the header margin, because imprimir adds the rest down to the body
        // itself. The document keeps inches: 0.5 becomes 12.7 mm.
        pdf->setPapel(QPageSize(pg.papel),
                      QMarginsF(pg.izquierda * kMilimetrosPorPulgada, pg.encabezado * kMilimetrosPorPulgada,
                                pg.derecha * kMilimetrosPorPulgada, pg.abajo * kMilimetrosPorPulgada));
        bien = imprimir(documento, *pdf);
    }
    // reservar has already created the file empty, so its existence proves nothing; a size of 0
    // means nothing was written.
    if (!bien || QFileInfo(temporal).size() == 0) {
        QFile::remove(temporal);
        if (error)
            *error = QStringLiteral("no se pudo dibujar el documento");
        return false;
    }
    return ArchivoReemplazo::reemplazar(temporal, ruta, error);
}

bool DocumentoHoja::guardar(const SheetDocument& documento, const QString& rutaLibro, QString* error)
{
    // A rendering left from an earlier write must never be printed for this one.
    const QString rutaPdf = Utilidades::RutaImpresion(rutaLibro);
    QFile::remove(rutaPdf);
    if (!escribirLibro(documento, rutaLibro, error))
        return false;
    if (escribirPdf(documento, rutaPdf, error))
        return true;
    // The workbook is in place by now; removing it keeps a workbook from standing without its
    // rendering.
    QFile::remove(rutaLibro);
    return false;
}
