/*
 * Checks a spreadsheet held in memory: the text shown for a value, its column and cell geometry,
 * its paged printing and its saving as xlsx. The printing cases share a fixture that builds a
 * small document with two title rows and hands it to PrinterFalso, whose recorded pages and text
 * positions are then compared. The workbook case writes to a temporary folder and reads the result
 * back through LibroXlsx.
 */
#include "spreadsheets/SheetDocument.h"
#include "spreadsheets/DocumentoHoja.h"
#include "support/ImpresionQt.h"
#include "support/LibroXlsx.h"
#include "support/PrinterFalso.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

SheetDocument::Celda contable(double valor)
{
    SheetDocument::Celda c;
    c.valor = valor;
    c.formato.formatoNumero = SheetDocument::formatoContable();
    return c;
}

TEST(SheetDocument, ShowsNumbersAsTheSpreadsheetWould)
{
    struct Caso {
        SheetDocument::Celda celda;
        QString texto;
    };
    // The accounting format rounds to whole units, and what rounds to zero shows as the dash: 0.4
    // reads like 0, while 1234567.5 rises to 1.234.568. Without a format a number keeps its
    // decimals, with a comma and no grouping, and text stays as it is.
    const QList<Caso> casos{
        {contable(1234), "1.234"},
        {contable(-1234), "(1.234)"},
        {contable(0), "-"},
        {contable(0.4), "-"},
        {contable(1234567.5), "1.234.568"},
        {{1234.5, {}}, "1234,5"},
        {{QStringLiteral("2,5"), {}}, "2,5"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(DocumentoHoja::textoMostrado(c.celda), c.texto) << c.celda.valor.toString().toStdString();
}

TEST(SheetDocument, ColumnWidthsAndCellNamesFollowTheSpreadsheet)
{
    // The results fit 7 pixels a character plus 5 of padding: 10 gives 75, and 8.43 gives 64.01,
    // taken as 64. Width 0 stays 0, without the padding.
    EXPECT_EQ(SheetDocument::pixelesColumna(8.43), 64);
    EXPECT_EQ(SheetDocument::pixelesColumna(10), 75);
    EXPECT_EQ(SheetDocument::pixelesColumna(0), 0);
    // Row comes first and column second, both counted from 1; after Z the letters go on with AA,
    // column 27.
    EXPECT_EQ(SheetDocument::nombre(12, 2), "B12");
    EXPECT_EQ(SheetDocument::nombre(1, 27), "AA1");
    SheetDocument d;
    d.celda("AA3").valor = 5.0;
    EXPECT_EQ(d.buscar(3, 27)->valor.toDouble(), 5.0);
}

// Each page: the header, the title rows, then the body; the rows as PrinterFalso lines.
class DibujoHoja : public ::testing::Test
{
protected:
    SheetDocument documento(int filas)
    {
        SheetDocument d;
        d.formatoBase.puntos = 10;
        d.altoPredeterminado = 15; // 300 twips
        d.pagina = {};
        d.pagina.arriba = 0.3;
        d.pagina.encabezado = 0.3;
        d.pagina.encabezadoDerecho = "Pagina &P/&#";
        d.pagina.filasTitulo = 2;
        d.escribir(1, 1, QStringLiteral("TITULO"));
        d.escribir(2, 1, QStringLiteral("COLUMNAS"));
        // filas is the last row number, title rows included, so documento(20) has eighteen body
        // rows.
        for (int f = 3; f <= filas; ++f)
            d.escribir(f, 1, QStringLiteral("fila %1").arg(f));
        return d;
    }
};

TEST_F(DibujoHoja, PagesAreCutByRowHeightsAndRepeatTheTitleRows)
{
    // 3000 twips hold ten rows: the first page rows 1 to 10, the others the titles and eight more.
    PrinterFalso p(9000, 3000);
    ASSERT_TRUE(DocumentoHoja::imprimir(documento(20), p));
    ASSERT_EQ(p.paginas.size(), 3);
    EXPECT_TRUE(p.terminado);
    // &P became the page number and &# the page count, so the count must be known before the first
    // header is drawn.
    EXPECT_EQ(p.lineas(0).first(), "Pagina 1/3");
    EXPECT_EQ(p.lineas(0).mid(1, 2), QStringList({"TITULO", "COLUMNAS"}));
    EXPECT_EQ(p.lineas(0).last(), "fila 10");
    EXPECT_EQ(p.lineas(1), QStringList({"Pagina 2/3", "TITULO", "COLUMNAS", "fila 11", "fila 12", "fila 13",
                                        "fila 14", "fila 15", "fila 16", "fila 17", "fila 18"}));
    EXPECT_EQ(p.lineas(2), QStringList({"Pagina 3/3", "TITULO", "COLUMNAS", "fila 19", "fila 20"}));
}

TEST_F(DibujoHoja, ARowWithoutHeightGrowsToItsWrappedTextAndOneWithHeightKeepsIt)
{
    SheetDocument d = documento(4);
    d.setAnchoColumna(1, 10); // 75 pixels: 1125 twips, 1065 inside the cell's padding
    d.escribir(3, 1, QStringLiteral("uno dos tres cuatro cinco seis"));
    d.celda(3, 1).formato.ajustar = true;
    d.escribir(4, 1, QStringLiteral("uno dos tres cuatro cinco seis"));
    d.celda(4, 1).formato.ajustar = true;
    d.setAltoFila(4, 15);
    d.escribir(5, 1, QStringLiteral("siguiente"));
    PrinterFalso p(9000, 20000);
    ASSERT_TRUE(DocumentoHoja::imprimir(d, p));
    // PrinterFalso letters are 100 twips wide at 10 points: ten letters a line.
    QMap<QString, int> y;
    // Rows 3 and 4 hold the same words, so a repeated text keeps only its last y. The distance
    // below uses COLUMNAS and siguiente, which occur once each.
    for (const auto& t : p.paginas[0].textos)
        y[t.texto] = t.y;
    EXPECT_TRUE(y.contains("uno dos"));
    EXPECT_TRUE(y.contains("tres"));
    EXPECT_TRUE(y.contains("cuatro"));
    // Exactly ten letters, so it fits on one line; "tres cuatro" would need eleven and breaks.
    EXPECT_TRUE(y.contains("cinco seis"));
    // Row 3 took four lines of 200 twips and its padding; row 4 kept its 300 twips.
    EXPECT_EQ(y["siguiente"] - y["COLUMNAS"], 300 + (4 * 200 + 60) + 300);
}

TEST(SheetDocumentLibro, WritesTheWorkbookWholeOrNotAtAll)
{
    QTemporaryDir carpeta;
    SheetDocument d;
    d.escribir(1, 1, QStringLiteral("viejo"));
    const QString ruta = carpeta.filePath("doc.xlsx");
    ASSERT_TRUE(DocumentoHoja::escribirLibro(d, ruta));
    // Saving again to the same path must replace the earlier file: A1 goes from the text viejo to
    // a number.
    d.escribir(1, 1, 42.0);
    d.combinar(2, 1, 2, 3);
    d.escribir(2, 1, QStringLiteral("combinado"));
    ASSERT_TRUE(DocumentoHoja::escribirLibro(d, ruta));
    LibroXlsx libro(ruta);
    EXPECT_TRUE(libro.celda("A1").numero);
    EXPECT_EQ(libro.texto("A1"), "42");
    EXPECT_EQ(libro.texto("A2"), "combinado");
    EXPECT_TRUE(libro.parte("xl/worksheets/sheet1.xml").contains("<mergeCell ref=\"A2:C2\"/>"));
    // Hidden files are listed too, so a temporary file left beside doc.xlsx would fail the
    // comparison.
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"doc.xlsx"}));

    // A folder that is not there: no file and the reason.
    QString error;
    EXPECT_FALSE(DocumentoHoja::escribirLibro(d, carpeta.filePath("no/doc.xlsx"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(carpeta.filePath("no/doc.xlsx")));
}

} // namespace
