/*
 * Writes small workbooks into a temporary folder, imports them and compares the resulting
 * Recordset, or the text of the ErrorLibro thrown, with what the sheet held. The layout under test
 * has its titles in row 7 and its data from row 8, ending at the first row whose columns A to D
 * are all empty. Some tests edit the sheet's XML after writing it, to plant error values.
 * Fingerprints taken before and after an import show that the workbook itself is not altered.
 */
#include "screens/spreadsheets/ImportarExcel.h"
#include "support/LibroPrueba.h"

#include <QCryptographicHash>
#include <QDate>
#include <QFile>
#include <QProgressBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Shares its name with the function under test, so calls to that function must keep the modExcel::
// prefix.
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
        // Walks the caller's own Recordset and leaves it past the last record; move it again
        // before reading fields.
        QList<QStringList> r;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            QStringList fila;
            for (int i = 0; i < rs.FieldCount(); ++i)
                fila << rs.Fields(i).toString();
            r << fila;
        }
        return r;
    }

    // Gives back the refusal's text, or an empty one when the import succeeds, which then fails a
    // comparison with an expected message. Exceptions of other types pass through to the test.
    static QString error(const QString& ruta)
    {
        try {
            modExcel::ImportarExcel(ruta);
        } catch (const modExcel::ErrorLibro& e) {
            return e.texto();
        }
        return QString();
    }

    // A file that cannot be opened gives the hash of no data, so the missing workbook in the
    // refusal cases compares equal before and after.
    static QByteArray huella(const QString& ruta)
    {
        QFile archivo(ruta);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (archivo.open(QIODevice::ReadOnly))
            hash.addData(&archivo);
        return hash.result();
    }

    QTemporaryDir carpeta;
};

TEST_F(ImportarExcel, TitlesOfRowSevenAreTheFieldsAndRowsRunWhileColumnsAToDHoldSomething)
{
    // The same path is written twice, as texts can be stored inside the sheet or in a shared table
    // and both must read alike.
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
        EXPECT_EQ(rs.columnas(), QStringList({"CodigoAB", "Nombre Producto", "Precio", "Fecha", "Nota"}));
        EXPECT_EQ(registros(rs), QList<QStringList>({{"1001", "Arroz", "1500,5", "14/03/2026", "x"}}));
    }
}

TEST_F(ImportarExcel, ARowWithOnlyColumnDAndEmptyCellsAsEmptyTexts)
{
    // The second row has a lone blank in C; without it the "z" in E would not keep the data going
    // and the third row would be lost. Cells missing from the short third row arrive as empty
    // texts.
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
    // A new QProgressBar has a maximum of 100, so 0 shows that the import set the range to the
    // number of data rows.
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
    // Set before the signal is connected, so that this change is not among the recorded values.
    barra.setValue(0);
    QList<int> valores;
    QObject::connect(&barra, &QProgressBar::valueChanged, [&](int v) { valores << v; });
    Recordset rs = modExcel::ImportarExcel(ruta(), &barra);
    EXPECT_EQ(rs.RecordCount(), 120);
    EXPECT_EQ(barra.maximum(), 120);
    // The 120 records fill sheet rows 8 to 127, which pass 50 and 100 but not 150: two moves, to
    // 50 - 9 = 41 and 100 - 9 = 91. The bar is not taken on to 120 at the end.
    EXPECT_EQ(valores, QList<int>({41, 91}));
}

TEST_F(ImportarExcel, UnreadableWorkbooksAreRefusedWithTheirReasonAndLeftUntouched)
{
    // An old binary workbook: refused by its signature whatever its name, and by its name when unreadable.
    QFile binario(ruta("precios.xlsx"));
    ASSERT_TRUE(binario.open(QIODevice::WriteOnly));
    binario.write(QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(512, '\0'));
    binario.close();
    QFile::copy(ruta("precios.xlsx"), ruta("viejo.xls"));
    QFile::copy(ruta("precios.xlsx"), ruta("ilegible.xls"));
    QFile danado(ruta("ilegible.xls"));
    // Opening with WriteOnly empties the copy, so this file keeps the .xls name but loses the
    // binary signature.
    ASSERT_TRUE(danado.open(QIODevice::WriteOnly));
    danado.write("no es un libro");
    danado.close();

    // Titles are compared without regard to case, so "PRECIO" in C repeats "Precio" in A.
    ASSERT_TRUE(escribirLibroPrueba(ruta("doble.xlsx"), {"Precio", "Nombre", "PRECIO"}, {{1, "A", 2}}));
    ASSERT_TRUE(escribirLibroPrueba(ruta("sin-titulos.xlsx"), {"", "Nombre"}, {{1, "A"}}));
    // The error value goes in through the inline text that marks its cell.
    ASSERT_TRUE(escribirLibroPrueba(ruta("error.xlsx"), {"CodigoAB", "Precio"},
                                    {{1001, 10}, {1002, "MARCA-ERROR"}}, true));
    // Record 1002 is the second data row, so its price sits in B9, the cell the message must name.
    // The workbook was written with inline texts because only then is the marker in the sheet's
    // own XML.
    ASSERT_TRUE(cambiarParteLibro(ruta("error.xlsx"), "xl/worksheets/sheet1.xml",
                                  "t=\"inlineStr\"><is><t>MARCA-ERROR</t></is>", "t=\"e\"><v>#DIV/0!</v>"));

    const struct {
        const char* archivo;
        QString mensaje;
    } casos[] = {
        {"precios.xlsx", "El archivo debe guardarse como libro .xlsx"},
        {"viejo.xls", "El archivo debe guardarse como libro .xlsx"},
        {"ilegible.xls", "El archivo debe guardarse como libro .xlsx"},
        {"no-existe.xlsx", "No se pudo leer el libro no-existe.xlsx"},
        {"doble.xlsx", "El título PRECIO de la columna C ya está en la columna A de la fila 7 del libro"},
        {"sin-titulos.xlsx",
         "La fila 7 del libro no tiene los nombres de las columnas: escríbalos desde la celda A7"},
        {"error.xlsx", "La celda B9 del libro tiene el error #DIV/0!"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.archivo);
        const QByteArray antes = huella(ruta(caso.archivo));
        // Only the start is compared, leaving room for further detail after it.
        EXPECT_TRUE(error(ruta(caso.archivo)).startsWith(caso.mensaje))
            << qPrintable(error(ruta(caso.archivo)));
        EXPECT_EQ(huella(ruta(caso.archivo)), antes);
    }
}

TEST_F(ImportarExcel, LongTextsManyRowsAndErrorsOutsideTheDataComeThroughWhole)
{
    // 300 characters ending in a non-ASCII letter, so a cut or a wrong decoding would show at the
    // very end.
    const QString largo = QString(299, QLatin1Char('x')) + QStringLiteral("ñ");
    QList<QVariantList> filas{{1, largo}};
    // 70000 rows go past 65,536, where a 16-bit row number would wrap round.
    for (int i = 2; i <= 70000; ++i)
        filas << QVariantList{i, QStringLiteral("FILA %1").arg(i)};
    ASSERT_TRUE(escribirLibroPrueba(ruta(), {"N", "Nombre"}, filas, true));
    // An error in the rows above the titles, which are never read, stops nothing.
    ASSERT_TRUE(cambiarParteLibro(ruta(), "xl/worksheets/sheet1.xml",
                                  "t=\"inlineStr\"><is><t>Encabezado</t></is>", "t=\"e\"><v>#REF!</v>"));
    // Taken after the edit above, which changes the file itself.
    const QByteArray antes = huella(ruta());

    Recordset rs = modExcel::ImportarExcel(ruta());
    ASSERT_EQ(rs.RecordCount(), 70000);
    // Read without MoveFirst: the import hands over the Recordset standing on its first record.
    EXPECT_EQ(rs.Fields(1).toString(), largo);
    rs.MoveLast();
    EXPECT_EQ(rs.Fields(0).toString(), "70000");
    EXPECT_EQ(rs.Fields(1).toString(), "FILA 70000");
    EXPECT_EQ(huella(ruta()), antes);
}

} // namespace
