/*
 * Checks how LineasImpresion turns typewriter-style output (text, numbers, tab stops, line ends)
 * into placed text, and when it moves on to a new page. One test measures with a real PDF printer,
 * to see that the column width holds for real fonts. The others print on or measure with a
 * PrinterFalso, which records texts with their positions by page, and compare the rows rebuilt
 * from it, the raw coordinates or the column width. Lengths on the fake paper are in twips, 1440
 * to the inch.
 */
#include "printing/LineasImpresion.h"
#include "printing/PrinterQt.h"
#include "support/ImpresionQt.h"
#include "support/PrinterFalso.h"
#include "support/TextoImpreso.h"

#include <QPageSize>
#include <QSizeF>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

TEST(LineasImpresion, TabsNumbersAndLineEndsPlaceItemsOnColumns)
{
    PrinterFalso papel(4000, 30000);
    ASSERT_TRUE(papel.iniciarDocumento("t"));
    LineasImpresion lineas(papel);
    lineas.setFuente("Courier 14 CPI", 10);

    // Total fills columns 1 to 5 and the tab moves to column 10. 1500 is written as " 1500 ", with
    // a blank in place of the sign, so its digits start at column 11 and -2,5 starts at column 16.
    lineas.texto("Total");
    lineas.tab(10);
    lineas.numero(1500);
    lineas.numero(-2.5);
    lineas.finLinea();
    lineas.texto("Largo texto");
    lineas.tab(5); // already past column 5: column 5 of the next line
    lineas.texto("abajo");
    lineas.finLinea();
    lineas.finLinea(); // an empty line only advances the paper
    lineas.tab(0);     // below 1 means column 1
    lineas.texto("x");
    lineas.tab(3);
    lineas.tab(3); // at the column already: stays
    lineas.texto("y");
    lineas.finLinea();

    EXPECT_EQ(textoImpreso(papel),
              QStringList({"Total     1500 -2,5", "Largo texto", "    abajo", "", "x y"}));
    EXPECT_EQ(LineasImpresion::textoNumero(0), " 0 ");
}

TEST(LineasImpresion, ALineThatWouldPassTheFootStartsANewPage)
{
    PrinterFalso papel(4000, 1000); // 200 twips a line at size 10: five lines a page
    ASSERT_TRUE(papel.iniciarDocumento("t"));
    LineasImpresion lineas(papel);
    lineas.setFuente("Courier 14 CPI", 10);
    // Rows 1 to 5 fill 5 x 200 = 1000 twips exactly, which still fits; row 6 would end at 1200 and
    // opens the second page.
    for (int i = 1; i <= 7; ++i)
        lineas.linea(QString::number(i));

    ASSERT_EQ(papel.paginas.size(), 2);
    EXPECT_EQ(textoImpreso(papel), QStringList({"1", "2", "3", "4", "5", "<página>", "6", "7"}));
}

TEST(LineasImpresion, DeviceFontsFillTheRollWithoutPassingIt)
{
    // On roll paper a size-10 "Courier 14 CPI" line holds 40 columns, and the 43-character item
    // separator of the tickets fits at size 12 of "Courier 17 CPI"; other sizes in proportion.
    PrinterFalso papel(4000, 30000);
    LineasImpresion lineas(papel);
    lineas.setFuente("Courier 14 CPI", 10);
    EXPECT_NEAR(lineas.anchoColumna(), 100, 0.01);
    lineas.setFuente("Courier 14 CPI", 20, true);
    EXPECT_NEAR(lineas.anchoColumna(), 200, 0.01);
    lineas.setFuente("Courier 17 CPI", 12);
    // Together the two checks hold the column between about 86.4 twips (3800 / 44) and 93.0 (4000
    // / 43), so the separator fits and little of the roll is left over.
    EXPECT_LE(43 * lineas.anchoColumna(), papel.anchoPagina());
    EXPECT_GT(44 * lineas.anchoColumna(), papel.anchoPagina() * 0.95);

    // Wide paper keeps the nominal pitch: 14 characters to the inch.
    PrinterFalso carta(12240, 15840);
    LineasImpresion ancha(carta);
    ancha.setFuente("Courier 14 CPI", 10);
    EXPECT_NEAR(ancha.anchoColumna(), 1440.0 / 14, 0.01);
}

TEST(LineasImpresion, RealFontLinesOfFortyColumnsFitAnEightyMillimetreRoll)
{
    QTemporaryDir carpeta;
    auto pdf = PrinterQt::pdf(carpeta.filePath("rollo.pdf"));
    pdf->setPapel(QPageSize(QSizeF(80, 297), QPageSize::Millimeter), QMarginsF(4, 4, 4, 4));
    LineasImpresion lineas(*pdf);
    const struct {
        const char* fuente;
        double puntos;
        QString texto;
    } casos[] = {
        {"Courier 14 CPI", 10, QString(40, 'W')},
        {"Courier 14 CPI", 10, QString(35, '=')},
        {"Courier 17 CPI", 12, QString(43, '-')},
        {"Courier 17 CPI", 10, QString(23, '/')},
    };
    for (const auto& caso : casos) {
        lineas.setFuente(caso.fuente, caso.puntos);
        SCOPED_TRACE(caso.texto.toStdString());
        EXPECT_LE(pdf->anchoTexto(caso.texto), pdf->anchoPagina());
        // Measured text may differ from columns times column width by 3 percent, which is 1.2
        // columns on a row of 40.
        EXPECT_NEAR(pdf->anchoTexto(caso.texto), caso.texto.size() * lineas.anchoColumna(),
                    caso.texto.size() * lineas.anchoColumna() * 0.03);
    }
}

TEST(LineasImpresion, PlacedItemsGoOnOnTheNextPageKeepingTheirDistances)
{
    PrinterFalso papel(4000, 1000); // 200 twips a line at size 10
    ASSERT_TRUE(papel.iniciarDocumento("t"));
    LineasImpresion lineas(papel);
    lineas.setFuente("Courier 14 CPI", 10);
    // A line of 200 at 750 ends at 950 and stays. At 1000 it would pass the foot, so it goes to
    // the top of page two, and from then on 1000 is taken off the position: 1250 lands at 250, and
    // the plain text after it at 250 + 200 = 450.
    for (const int y : {500, 750, 1000, 1250}) {
        lineas.irA(300, y);
        lineas.texto(QString::number(y));
        lineas.finLinea();
    }
    lineas.texto("debajo");

    ASSERT_EQ(papel.paginas.size(), 2);
    const auto lugar = [](const PrinterFalso::Texto& t) { return std::tuple(t.x, t.y, t.texto); };
    using L = std::tuple<int, int, QString>;
    ASSERT_EQ(papel.paginas[0].textos.size(), 2);
    EXPECT_EQ(lugar(papel.paginas[0].textos[0]), L(300, 500, "500"));
    EXPECT_EQ(lugar(papel.paginas[0].textos[1]), L(300, 750, "750"));
    ASSERT_EQ(papel.paginas[1].textos.size(), 3);
    EXPECT_EQ(lugar(papel.paginas[1].textos[0]), L(300, 0, "1000"));
    EXPECT_EQ(lugar(papel.paginas[1].textos[1]), L(300, 250, "1250"));
    EXPECT_EQ(lugar(papel.paginas[1].textos[2]), L(0, 450, "debajo"));
}

} // namespace
