/*
 * Reads the first sheet of an .xlsx workbook, a zip of XML parts, into a Recordset of texts.
 * ImportarExcel first has exigirXlsx refuse other files, then builds a LecturaHoja, which loads
 * the shared texts, the cell styles and the date system before the sheet, because cells refer to
 * them. The sheet's texts are kept by row and column, and the titles and records are then taken
 * from that map. Error values are noted while reading but raised only for cells the import uses.
 * Failures leave as ErrorLibro.
 */
#include "screens/spreadsheets/ImportarExcel.h"

#include "foundation/base/NumeroTexto.h"
#include "spreadsheets/LectorZip.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QProgressBar>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cmath>

namespace modExcel
{

namespace
{

constexpr int kFilaTitulos = 7;
constexpr int kPrimeraFilaDatos = 8;
constexpr int kColumnasMarca = 4; // a data row goes on while one of columns A to D holds something
constexpr int kPasoBarra = 50;

using Fila = QMap<int, QString>; // column (1 = A) -> the cell's text, not trimmed

QString nombreArchivo(const QString& ruta)
{
    return QFileInfo(ruta).fileName();
}

// "B12" -> column 2; 0 when the reference names no column.
int columnaDe(QStringView referencia)
{
    // Base 26 without a zero, A being 1 and Z 26: "AB12" gives 1 * 26 + 2 = 28.
    int columna = 0;
    for (QChar c : referencia) {
        if (!c.isLetter())
            break;
        columna = columna * 26 + (c.toUpper().unicode() - 'A' + 1);
    }
    return columna;
}

// The reverse of columnaDe, for messages. The 1 taken off at each step makes up for the missing
// zero digit: 28 gives B from 27 % 26 = 1, then 27 / 26 = 1 gives A, so "AB".
QString letras(int columna)
{
    QString texto;
    for (; columna > 0; columna = (columna - 1) / 26)
        texto.prepend(QChar('A' + (columna - 1) % 26));
    return texto;
}

// The first sheet's part: the workbook's first sheet through its relationship; the usual name when
// the workbook does not say.
QString parteHoja(LectorZip& zip)
{
    QString id;
    QXmlStreamReader libro(zip.leer(QStringLiteral("xl/workbook.xml")));
    while (!libro.atEnd() && id.isEmpty())
        if (libro.readNext() == QXmlStreamReader::StartElement && libro.name() == QLatin1String("sheet"))
            for (const QXmlStreamAttribute& a : libro.attributes())
                if (a.name() == QLatin1String("id"))
                    id = a.value().toString();
    QXmlStreamReader relaciones(zip.leer(QStringLiteral("xl/_rels/workbook.xml.rels")));
    while (!id.isEmpty() && !relaciones.atEnd()) {
        if (relaciones.readNext() != QXmlStreamReader::StartElement ||
            relaciones.attributes().value(QLatin1String("Id")) != id)
            continue;
        QString destino = relaciones.attributes().value(QLatin1String("Target")).toString();
        // A target with a leading slash counts from the root of the package, and names in the zip
        // have no such slash. Other targets are relative to the folder xl: "worksheets/sheet1.xml"
        // becomes "xl/worksheets/sheet1.xml".
        if (destino.startsWith(QLatin1Char('/')))
            return destino.mid(1);
        return QStringLiteral("xl/") + destino;
    }
    return QStringLiteral("xl/worksheets/sheet1.xml");
}

// Cells name a shared text by its position, so every si element adds one entry, even an empty one;
// skipping one would shift all the texts after it. A text with mixed formatting comes in several t
// pieces, which are joined.
QStringList textosCompartidos(LectorZip& zip)
{
    QStringList textos;
    QXmlStreamReader xml(zip.leer(QStringLiteral("xl/sharedStrings.xml")));
    QString actual;
    int profundidadFonetica = 0; // reading guides of Asian texts are no part of the text
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("si"))
                actual.clear();
            else if (xml.name() == QLatin1String("rPh"))
                ++profundidadFonetica;
            else if (xml.name() == QLatin1String("t") && profundidadFonetica == 0)
                actual += xml.readElementText();
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("si"))
                textos << actual;
            else if (xml.name() == QLatin1String("rPh"))
                --profundidadFonetica;
        }
    }
    return textos;
}

// How a cell style shows a number: as it is, as a date (with or without its time) or as a time.
enum class Forma { Numero, Fecha, FechaHora, Hora };

// Judges a custom format by the letters left in it: "dd/mm/yyyy hh:mm" has d and h and gives
// FechaHora, "mm:ss" gives Hora, and "0.00" gives Numero. Without the clean-up below, the d of
// "[Red]0.00" would make a price look like a date.
Forma formaDeCodigo(QString codigo)
{
    // Quoted texts, [colours] and escaped characters say nothing of dates.
    codigo.remove(QRegularExpression(QStringLiteral("\"[^\"]*\"|\\[[^\\]]*\\]|\\\\.")));
    codigo = codigo.toLower();
    const bool fecha = codigo.contains(QLatin1Char('d')) || codigo.contains(QLatin1Char('y'));
    const bool hora = codigo.contains(QLatin1Char('h')) || codigo.contains(QLatin1Char('s'));
    if (fecha)
        return hora ? Forma::FechaHora : Forma::Fecha;
    if (hora)
        return Forma::Hora;
    // The letter m stands for months or minutes. With no day, year, hour or second beside it, it
    // is taken as a month.
    return codigo.contains(QLatin1Char('m')) ? Forma::Fecha : Forma::Numero;
}

// Built-in formats are known by their number alone, so a workbook need not spell out their codes.
// Ids outside these ranges are shown as plain numbers.
Forma formaIncorporada(int id)
{
    if (id >= 14 && id <= 17)
        return Forma::Fecha;
    if (id == 22)
        return Forma::FechaHora;
    if ((id >= 18 && id <= 21) || (id >= 45 && id <= 47))
        return Forma::Hora;
    return Forma::Numero;
}

// The form of each cell style, by its position in the workbook's list of cell formats.
QList<Forma> formasEstilos(LectorZip& zip)
{
    QHash<int, QString> propios;
    QList<Forma> formas;
    QXmlStreamReader xml(zip.leer(QStringLiteral("xl/styles.xml")));
    // The xf element also appears in cellStyleXfs, which is another list. Only those inside
    // cellXfs count, since a cell's style number is a position in that one.
    bool enCeldas = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("numFmt")) {
            propios.insert(xml.attributes().value(QLatin1String("numFmtId")).toInt(),
                           xml.attributes().value(QLatin1String("formatCode")).toString());
        } else if (xml.isStartElement() && xml.name() == QLatin1String("cellXfs")) {
            enCeldas = true;
        } else if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs")) {
            enCeldas = false;
        } else if (enCeldas && xml.isStartElement() && xml.name() == QLatin1String("xf")) {
            const int id = xml.attributes().value(QLatin1String("numFmtId")).toInt();
            // Custom formats stand before cellXfs in the styles part, so propios is already filled
            // here. A code given in the workbook wins over the built-in meaning of its id.
            formas << (propios.contains(id) ? formaDeCodigo(propios.value(id)) : formaIncorporada(id));
        }
    }
    return formas;
}

// Workbooks count days from 1900 or from 1904; without the mark, the 1900 system holds.
bool fechasDesde1904(LectorZip& zip)
{
    QXmlStreamReader xml(zip.leer(QStringLiteral("xl/workbook.xml")));
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("workbookPr")) {
            const auto v = xml.attributes().value(QLatin1String("date1904"));
            return v == QLatin1String("1") || v == QLatin1String("true");
        }
    return false;
}

// The whole part of the serial counts days and the fraction is the time of day. In the 1900
// system, 45292.5 is 45292 days after 30/12/1899, that is 01/01/2024, and half a day, 12:00:00.
QString textoFecha(double serie, Forma forma, bool desde1904)
{
    // The base is 30/12/1899 because the 1900 system counts a 29 February 1900 that never existed;
    // this makes serials from 1 March 1900 on fall on the right day.
    const QDate base = desde1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
    const double dias = std::floor(serie);
    const QDateTime momento(
        base.addDays(static_cast<qint64>(dias)),
        QTime(0, 0).addMSecs(static_cast<int>(std::llround((serie - dias) * 86400.0) * 1000)));
    switch (forma) {
    case Forma::Fecha:
        return momento.date().toString(QStringLiteral("dd/MM/yyyy"));
    case Forma::FechaHora:
        return momento.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    case Forma::Hora:
        return momento.time().toString(QStringLiteral("HH:mm:ss"));
    case Forma::Numero:
        break;
    }
    return NumeroTexto::escribirSimple(serie);
}

// Holds the sheet in memory once built: the constructor does all the reading and throws ErrorLibro
// if it fails, so an existing object has been read to the end.
class LecturaHoja
{
public:
    LecturaHoja(LectorZip& zip, const QString& ruta)
        : m_compartidos(textosCompartidos(zip)), m_formas(formasEstilos(zip)),
          m_desde1904(fechasDesde1904(zip))
    {
        const QString parte = parteHoja(zip);
        const QByteArray xml = zip.leer(parte);
        if (xml.isEmpty())
            throw ErrorLibro(QStringLiteral("El archivo %1 no tiene hojas que leer: %2")
                                 .arg(nombreArchivo(ruta), zip.error()));
        // Must run after the members are set up, as celda looks up shared texts, styles and the
        // date system.
        leer(xml);
    }

    // Rows from row 7 on, by number. A cell holding an error counts as holding something.
    QMap<int, Fila> filas;

    // Throws when the cell holds an error value: it has no text to hand on. Errors in cells the
    // import never reads (rows above 7, columns right of the titles) do not stop it.
    void exigirSinError(int fila, int columna) const
    {
        const auto it = m_errores.constFind(clave(fila, columna));
        if (it != m_errores.constEnd())
            throw ErrorLibro(QStringLiteral("La celda %1%2 del libro tiene el error %3")
                                 .arg(letras(columna))
                                 .arg(fila)
                                 .arg(it.value()));
    }

private:
    void leer(const QByteArray& bytes)
    {
        QXmlStreamReader xml(bytes);
        int fila = 0;
        int columna = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("row")) {
                const int r = xml.attributes().value(QLatin1String("r")).toInt();
                // Row and cell references may be left out of the file; a row or cell without one
                // follows the previous one. With references, gaps are kept: a cell "D8" after "A8"
                // goes to column 4.
                fila = r > 0 ? r : fila + 1;
                columna = 0;
            } else if (xml.name() == QLatin1String("c")) {
                const QString referencia = xml.attributes().value(QLatin1String("r")).toString();
                const int c = columnaDe(referencia);
                columna = c > 0 ? c : columna + 1;
                // Called for every cell, even above row 7, because it also moves the reader past
                // the cell's end.
                const QString texto = celda(xml, fila, columna);
                // Empty cells are not stored, so a missing entry and an empty cell read the same
                // later on.
                if (fila >= kFilaTitulos && !texto.isEmpty())
                    filas[fila].insert(columna, texto);
            }
        }
        // Checked after the loop, since the reader also stops on broken XML; rows read so far are
        // not handed on as if they were the whole sheet.
        if (xml.hasError())
            throw ErrorLibro(QStringLiteral("La hoja del libro está dañada (%1)").arg(xml.errorString()));
    }

    // Reads the cell element the reader stands on, to its end.
    QString celda(QXmlStreamReader& xml, int fila, int columna)
    {
        const QString tipo = xml.attributes().value(QLatin1String("t")).toString();
        const int estilo = xml.attributes().value(QLatin1String("s")).toInt();
        QString valor;
        QString enLinea;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement() && xml.name() == QLatin1String("c"))
                break;
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("v"))
                valor = xml.readElementText();
            else if (xml.name() == QLatin1String("t"))
                enLinea += xml.readElementText();
        }
        // Inline text sits in t elements and has no v, so it must be returned before the test for
        // an empty value.
        if (tipo == QLatin1String("inlineStr"))
            return enLinea;
        if (valor.isEmpty())
            return QString();
        // The value is a position in the shared texts; one outside the list gives the empty text.
        if (tipo == QLatin1String("s"))
            return m_compartidos.value(valor.toInt());
        if (tipo == QLatin1String("str"))
            return valor;
        if (tipo == QLatin1String("b"))
            return valor == QLatin1String("1") ? QStringLiteral("VERDADERO") : QStringLiteral("FALSO");
        if (tipo == QLatin1String("e")) {
            // The error text is returned as well, so a row whose only content is an error still
            // counts as data and is reported instead of ending the import quietly.
            m_errores.insert(clave(fila, columna), valor);
            return valor;
        }
        if (tipo == QLatin1String("d")) {
            const QDateTime momento = QDateTime::fromString(valor, Qt::ISODate);
            // A moment at midnight is written as a date alone.
            return momento.time() == QTime(0, 0) ? momento.date().toString(QStringLiteral("dd/MM/yyyy"))
                                                 : momento.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        }
        bool ok = false;
        const double numero = valor.toDouble(&ok);
        if (!ok)
            return valor;
        // A number carries no sign of being a date; only its style tells. A style missing from the
        // list leaves it a plain number.
        return textoFecha(numero, m_formas.value(estilo, Forma::Numero), m_desde1904);
    }

    // Row in the upper 32 bits and column in the lower, so two different cells never share a key.
    static quint64 clave(int fila, int columna) { return (quint64(quint32(fila)) << 32) | quint32(columna); }

    QStringList m_compartidos;
    QList<Forma> m_formas;
    bool m_desde1904 = false;
    QHash<quint64, QString> m_errores;
};

bool filaConDatos(const Fila& fila)
{
    for (int c = 1; c <= kColumnasMarca; ++c)
        if (!fila.value(c).isEmpty())
            return true;
    return false;
}

void mostrarAvance(QProgressBar* barra, int valor)
{
    // Runs pending events even without a bar, so the window can repaint during a long import.
    QCoreApplication::processEvents();
    if (!barra)
        return;
    barra->setVisible(true);
    barra->setValue(valor);
}

void exigirXlsx(const QString& ruta, LectorZip& zip)
{
    const QString nombre = nombreArchivo(ruta);
    QFile archivo(ruta);
    QByteArray firma;
    if (archivo.open(QIODevice::ReadOnly))
        firma = archivo.read(8);
    // Workbooks of the old binary kind start with the compound-file signature.
    const bool binario = firma.startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1"));
    if (binario || (!zip.abierto() && nombre.endsWith(QStringLiteral(".xls"), Qt::CaseInsensitive)))
        throw ErrorLibro(QStringLiteral("El archivo debe guardarse como libro .xlsx"));
    if (!zip.abierto())
        throw ErrorLibro(QStringLiteral("No se pudo leer el libro %1: %2").arg(nombre, zip.error()));
}

} // namespace

Recordset ImportarExcel(const QString& ruta, QProgressBar* barra)
{
    LectorZip zip(ruta);
    exigirXlsx(ruta, zip);
    const LecturaHoja hoja(zip, ruta);

    const Fila titulos = hoja.filas.value(kFilaTitulos);
    QStringList nombres;
    // Titles are compared trimmed and in upper case, so "Precio" in B and "PRECIO " in D clash,
    // and the message names both columns. The names handed on keep their own case.
    QHash<QString, int> vistos; // title in upper case -> its column; callers match titles without case
    for (int c = 1; !titulos.value(c).isEmpty(); ++c) {
        hoja.exigirSinError(kFilaTitulos, c);
        const QString nombre = titulos.value(c).trimmed();
        const auto previa = vistos.constFind(nombre.toUpper());
        if (previa != vistos.constEnd())
            throw ErrorLibro(
                QStringLiteral("El título %1 de la columna %2 ya está en la columna %3 de la fila 7 "
                               "del libro")
                    .arg(nombre, letras(c), letras(previa.value())));
        vistos.insert(nombre.toUpper(), c);
        nombres << nombre;
    }
    if (nombres.isEmpty())
        throw ErrorLibro(
            QStringLiteral("La fila 7 del libro no tiene los nombres de las columnas: escríbalos "
                           "desde la celda A7"));

    int cantidad = 0;
    // Counts rows without a gap from row 8: with data in 8, 9 and 11 it gives 2, and row 11 is not
    // read. A row missing from the map counts as empty.
    while (filaConDatos(hoja.filas.value(kPrimeraFilaDatos + cantidad)))
        ++cantidad;
    if (barra) {
        barra->setMinimum(0);
        barra->setMaximum(cantidad);
        barra->setValue(0);
    }

    Recordset rs;
    rs.abrir(nombres);
    for (int r = kPrimeraFilaDatos; r < kPrimeraFilaDatos + cantidad; ++r) {
        const Fila fila = hoja.filas.value(r);
        QVariantList valores;
        for (int c = 1; c <= nombres.size(); ++c) {
            // Only columns under a title are checked; an error further right does not stop the
            // import.
            hoja.exigirSinError(r, c);
            // A column the row lacks gives the empty text, so each record has one value per title,
            // in the same order.
            valores << fila.value(c).trimmed();
        }
        rs.agregarFila(valores);
        if ((r + 1) % kPasoBarra == 0)
            mostrarAvance(barra, r + 1 - 9);
    }
    // Leaves the set on its first record, so a caller can read from the start.
    rs.MoveFirst();
    return rs;
}

} // namespace modExcel
