/*
 * Writes small workbooks with escribirLibroPrueba, imports them with modExcel::ImportarExcel and
 * checks the records, the progress bar and the refusal messages. The layout under test has its
 * titles on row 7 and its data from row 8 down. Successful imports are flattened to texts by
 * registros(), while refused ones arrive as an ErrorLibro whose text error() returns.
 */
#include "spreadsheets/ImportarExcel.h"
#include "support/LibroPrueba.h"

#include <QDate>
#include <QFile>
#include <QProgressBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// The fixture has the same name as the function under test, which is why the calls inside it are
// qualified with modExcel.
class ImportarExcel : public ::testing::Test
{
protected:
    QString ruta(const QString& nombre = QStringLiteral("libro.xlsx")) const
    {
        return carpeta.filePath(nombre);
    }

    // The texts of every record, one list per row.
    static QList<QStringList> registros(Recordset& rs)
    {
        QList<QStringList> r;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            QStringList fila;
            for (int i = 0; i < rs.FieldCount(); ++i)
                fila << rs.Fields(i).toString();
            r << fila;
        }
        return r;
    }

    // Returns an empty text when the import succeeds, so a test expecting a message fails instead
    // of passing by accident. Exceptions of other types are not caught and reach the test
    // framework.
    static QString error(const QString& ruta)
    {
        try {
            modExcel::ImportarExcel(ruta);
        } catch (const modExcel::ErrorLibro& e) {
            return e.texto();
        }
        return QString();
    }

    QTemporaryDir carpeta;
};

TEST_F(ImportarExcel, TitlesOfRowSevenAreTheFieldsAndRowsRunWhileColumnsAToDHoldSomething)
{
    // Cell texts can sit in the shared table or inline in the sheet; both forms must import alike.
    for (const bool enLinea : {false, true}) {
        SCOPED_TRACE(enLinea ? "inline texts" : "shared texts");
        ASSERT_TRUE(escribirLibroPrueba(
            ruta(), {"CodigoAB", "Nombre Producto", "Precio", "Fecha", "Nota", "", "Fuera"},
            {
                {1001, "  Arroz  ", 1500.5, QDate(2026, 3, 14), "x", "F8 ignorada"},
                {"", "", "", "", "E sola"}, // A to D empty: the data end here
                {1003, "Nunca leido"},
            },
            enLinea));
        Recordset rs = modExcel::ImportarExcel(ruta());
        // The fields stop at the first blank title, in F, so the title in G is dropped even though
        // it has text.
        EXPECT_EQ(rs.columnas(), QStringList({"CodigoAB", "Nombre Producto", "Precio", "Fecha", "Nota"}));
        EXPECT_EQ(registros(rs), QList<QStringList>({{"1001", "Arroz", "1500,5", "14/03/2026", "x"}}));
    }
}

TEST_F(ImportarExcel, ARowWithOnlyColumnDAndEmptyCellsAsEmptyTexts)
{
    // Row 8 holds only a zero in D and row 9 only a space within A to D, and both are kept. Row 10
    // is shorter than the titles, so its absent cells come back as empty texts.
    ASSERT_TRUE(escribirLibroPrueba(ruta(), {"A", "B", "C", "D", "E"},
                                    {{"", "", "", 0}, {"", "", " ", "", "z"}, {"1"}}));
    Recordset rs = modExcel::ImportarExcel(ruta());
    // A zero and a blank both count as something; blanks are trimmed away.
    EXPECT_EQ(registros(rs),
              QList<QStringList>({{"", "", "", "0", ""}, {"", "", "", "", "z"}, {"1", "", "", "", ""}}));
}

TEST_F(ImportarExcel, HeaderOnlySheetGivesNoRecordsAndAnEmptyBar)
{
    ASSERT_TRUE(escribirLibroPrueba(ruta(), {"CodigoAB", "Nombre Producto"}, {}));
    QProgressBar barra;
    barra.setValue(5);
    Recordset rs = modExcel::ImportarExcel(ruta(), &barra);
    EXPECT_EQ(rs.FieldCount(), 2);
    EXPECT_EQ(rs.RecordCount(), 0);
    // A new bar has a maximum of 100, so 0 shows that the import set the range to the number of
    // records.
    EXPECT_EQ(barra.maximum(), 0);
    EXPECT_EQ(barra.minimum(), 0);
}

TEST_F(ImportarExcel, BarMovesEveryFiftySheetRows)
{
    QList<QVariantList> filas;
    for (int i = 0; i < 120; ++i)
        filas << QVariantList{i + 1};
    ASSERT_TRUE(escribirLibroPrueba(ruta(), {"N"}, filas));
    QProgressBar barra;
    // A new QProgressBar starts at -1; moving it to 0 before connecting keeps that change out of
    // valores.
    barra.setValue(0);
    QList<int> valores;
    QObject::connect(&barra, &QProgressBar::valueChanged, [&](int v) { valores << v; });
    Recordset rs = modExcel::ImportarExcel(ruta(), &barra);
    EXPECT_EQ(rs.RecordCount(), 120);
    EXPECT_EQ(barra.maximum(), 120);
    // The 120 records fill sheet rows 8 to 127, which include two multiples of fifty. The bar
    // moves at those two, to 50 - 9 = 41 and 100 - 9 = 91, and is not pushed on to its maximum at
    // the end.
    EXPECT_EQ(valores, QList<int>({41, 91}));
}

TEST_F(ImportarExcel, UnreadableWorkbooksAreRefusedWithTheirReason)
{
    // An old binary workbook: refused by its signature whatever its name, and by its name when unreadable.
    QFile binario(ruta("precios.xlsx"));
    ASSERT_TRUE(binario.open(QIODevice::WriteOnly));
    binario.write(QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(512, '\0'));
    // Closing flushes the bytes to disk before the importer and the copy below read them.
    binario.close();
    EXPECT_TRUE(error(ruta("precios.xlsx")).contains(".xls, que no se puede leer"));
    QFile::copy(ruta("precios.xlsx"), ruta("viejo.xls"));
    EXPECT_TRUE(error(ruta("viejo.xls")).contains("viejo.xls es un libro .xls"));

    EXPECT_TRUE(error(ruta("no-existe.xlsx")).startsWith("No se pudo leer el libro no-existe.xlsx"));

    // Titles are compared without regard to case, and the message quotes the second spelling.
    ASSERT_TRUE(escribirLibroPrueba(ruta("doble.xlsx"), {"Precio", "PRECIO"}, {{1, 2}}));
    EXPECT_EQ(error(ruta("doble.xlsx")), "El título PRECIO está dos veces en la fila 7 del libro");

    // One character over the limit of 255. The message names A8, the first data cell under the
    // titles.
    ASSERT_TRUE(escribirLibroPrueba(ruta("largo.xlsx"), {"Nombre"}, {{QString(256, 'x')}}));
    EXPECT_EQ(error(ruta("largo.xlsx")), "La celda A8 del libro pasa de 255 caracteres");
}

} // namespace
