/*
 * Drives the letter-size invoice from database rows to the .xlsx and .pdf on disk and then to the
 * printer. The fixture points BRIVANTA_HOME at a temporary folder, so a listing of that folder
 * shows exactly what a call wrote. Tests insert rows, call the writer, and then reopen the
 * workbook with LibroXlsx or paint the sheet document onto PrinterFalso. Printing reaches the
 * writer through a function bound in FuentesFactura. That binding and the environment variable
 * outlive a test, so TearDown puts both back.
 */
#include "orders/PruebaPedidos.h"

#include "orders/DAO_Comandas.h"
#include "printing/FuentesFactura.h"
#include "printing/ObjetoImpresora.h"
#include "printing/imprimir.h"
#include "spreadsheets/DocumentoHoja.h"
#include "spreadsheets/FacturaCarta.h"
#include "spreadsheets/modExcel.h"
#include "support/EscritorioFalso.h"
#include "support/ImpresionQt.h"
#include "support/LibroXlsx.h"
#include "support/ListaImpresorasFalsa.h"
#include "support/PrinterFalso.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace
{

// Letter-size invoices of the open day written into a program folder of their own, with a logo.
class FacturaExcel : public PruebaPedidos
{
protected:
    void SetUp() override
    {
        PruebaPedidos::SetUp();
        // qgetenv gives a null array for an unset variable and an empty one for a variable set to
        // nothing; TearDown relies on that difference to restore the exact earlier state.
        m_casaAnterior = qgetenv("BRIVANTA_HOME");
        qputenv("BRIVANTA_HOME", carpeta.path().toUtf8());
        // QImage::save does not create missing folders, so imagenes has to exist before the logo
        // is saved.
        QDir(carpeta.path()).mkpath("imagenes");
        QImage logo(200, 100, QImage::Format_RGB32);
        logo.fill(QColor(200, 40, 40));
        logo.save(carpeta.filePath("imagenes/ico.png"));
        // Code 101 is the one factura() gives to its lines. The product price stays 0, so the
        // amounts expected on the sheet can only come from the lines themselves.
        conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio, PrecioUnidad) VALUES "
                       "('101', 'PLATO', 'COCINA', 0)");
        NombreFacturaCerrada = "Factura";
        NombreEstablecimiento = "La Terraza";
        Regimen = "Comun";
        PieFactura = "Gracias por su visita";
    }
    void TearDown() override
    {
        // An empty function replaces whatever a test bound, so no later test prints through it.
        FuentesFactura::vincularLibro({});
        ObjetoImpresora::global().reiniciar();
        if (m_casaAnterior.isNull())
            qunsetenv("BRIVANTA_HOME");
        else
            qputenv("BRIVANTA_HOME", m_casaAnterior);
        // Leaves the temporary folder before it is deleted; some platforms, Windows among them,
        // refuse to remove a process's current directory.
        QDir::setCurrent(QDir::tempPath());
        PruebaPedidos::TearDown();
    }
    // A settled invoice of `n` lines on table 7.
    void factura(qint64 numero, int n)
    {
        // Line i carries quantity 2 and a line value of 1000 * i, so n lines add up to 1000 * n *
        // (n + 1) / 2: three lines give 6000.
        for (int i = 1; i <= n; ++i)
            linea("7", QStringLiteral("PLATO %1").arg(i), 2, 1000.0 * i, numero, "Cancelado", "101");
    }
    QString ruta(qint64 numero) const
    {
        return carpeta.filePath(QStringLiteral("Factura %1.xlsx").arg(numero));
    }

    QTemporaryDir carpeta;

private:
    QByteArray m_casaAnterior;
};

TEST_P(FacturaExcel, TheWorkbookHoldsTheLayoutAndIsReplacedWhenWrittenAgain)
{
    factura(583, 3);
    ASSERT_EQ(modExcel::FacturaExcel(583, false, QString(), true), ruta(583));
    ASSERT_EQ(modExcel::FacturaExcel(583, false, QString(), false), ruta(583));
    // The listing is exact and includes hidden files, so a leftover temporary or backup file from
    // either write would fail here. The imagenes folder is not listed because only files are asked
    // for.
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"Factura 583.pdf", "Factura 583.xlsx"}));

    LibroXlsx libro(ruta(583));
    ASSERT_TRUE(libro.abierto);
    const QString hoja = libro.parte("xl/worksheets/sheet1.xml");
    for (const char* rango : {"B2:D2", "B3:D3", "B4:D4", "B5:D5"})
        EXPECT_TRUE(hoja.contains(QStringLiteral("<mergeCell ref=\"%1\"/>").arg(rango))) << rango;
    EXPECT_TRUE(hoja.contains("paperSize=\"10\""));
    // The ampersands of the header codes are escaped in the XML. The rendering test below sees the
    // same header painted as page number and page count.
    EXPECT_TRUE(hoja.contains("<oddHeader>&amp;RPagina &amp;P/&amp;#</oddHeader>"));
    // Rows 1 to 7 are the print titles, which puts the first invoice line on row 8, three lines on
    // rows 8 to 10 and the total on row 11.
    EXPECT_TRUE(libro.parte("xl/workbook.xml").contains("!$1:$7</definedName>"));
    EXPECT_TRUE(libro.parte("xl/styles.xml").contains("_(* #,##0_);_(* (#,##0);_(* &quot;-&quot;??_);_(@_)"));
    EXPECT_TRUE(libro.partes().filter("xl/media/").size() == 1);
    EXPECT_EQ(libro.texto("B2"), "LA TERRAZA");
    EXPECT_EQ(libro.texto("B8"), "PLATO 1");
    EXPECT_EQ(libro.texto("C8"), "2");
    // D is the unit price, derived from the line: value 1000 over quantity 2 gives 500. F is the
    // line value itself, so F10 is 3000 for the third line, and F11 is 1000 + 2000 + 3000. The
    // numero checks make sure the amounts are stored as numbers, not as text.
    EXPECT_TRUE(libro.celda("D8").numero);
    EXPECT_EQ(libro.texto("D8"), "500");
    EXPECT_TRUE(libro.celda("F10").numero);
    EXPECT_EQ(libro.texto("F10"), "3000");
    EXPECT_EQ(libro.texto("E11"), "TOTAL FACTURA");
    EXPECT_EQ(libro.texto("F11"), "6000");
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

TEST_P(FacturaExcel, AVoidedInvoiceShowsTheCorrectionsLogLinesAndAZeroTotal)
{
    // No order line is inserted for invoice 50, so this corrections row is the only source for the
    // sheet. Its quantity is negative and its value is 18000, yet the total in F9 must still be 0.
    conn().comando(
        "INSERT INTO Correcciones (idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Estado, "
        "Concepto, idFactura) VALUES ('4', 'SOPA ANULADA', -2, 18000, ?, '10:00:00', 'Factura Anulada', "
        "'Ventas', 50)",
        {FechaSistema});
    ASSERT_EQ(modExcel::FacturaExcel(50, false, QString(), true), ruta(50));
    LibroXlsx libro(ruta(50));
    EXPECT_EQ(libro.texto("B1"), "FACTURA ANULADA");
    EXPECT_EQ(libro.texto("A7"), "COD. REF");
    EXPECT_EQ(libro.texto("B8"), "SOPA ANULADA");
    EXPECT_EQ(libro.texto("E9"), "TOTAL FACTURA");
    EXPECT_EQ(libro.texto("F9"), "0");
    // B1 is bold at 8 points: the one such font of the workbook.
    EXPECT_TRUE(libro.parte("xl/styles.xml").contains("<font><b/><sz val=\"8\"/>"));
}

TEST_P(FacturaExcel, TheRenderingRepeatsTheTitleRowsOnEveryPage)
{
    // Twenty-three lines are enough to run over at least three pages of the fake printer, which
    // gives a first, a middle and a last page to compare.
    factura(77, 23);
    DatosCuenta cuenta;
    QString mesa;
    qint64 numero = 77;
    cuenta = DAO_Comandas().getCuenta(numero, mesa, 0.0);
    const SheetDocument d = FacturaCarta::documento(77, cuenta, false, QString());
    // The printable height of an A4 page less the header and bottom margins.
    PrinterFalso p(9893, 15322);
    ASSERT_TRUE(DocumentoHoja::imprimir(d, p));
    ASSERT_GE(p.paginas.size(), 3);
    const int m = static_cast<int>(p.paginas.size());
    QStringList primeras;
    for (int k = 0; k < m; ++k) {
        const QStringList lineas = p.lineas(k);
        // The header of the first page already shows the final page count, so the number of pages
        // has to be known before painting starts.
        EXPECT_EQ(lineas.value(0), QStringLiteral("Pagina %1/%2").arg(k + 1).arg(m));
        EXPECT_TRUE(lineas.join('\n').contains("LA TERRAZA"));
        // Exactly one heading per page: none would mean the title rows were not repeated, two that
        // they were painted twice on the same page.
        EXPECT_TRUE(lineas.filter(QRegularExpression("^COD. REF")).size() == 1) << k;
    }
    // The text of the title rows repeats on later pages, but the logo is painted on the first page
    // only.
    EXPECT_EQ(p.paginas[0].imagenes.size(), 1);
    EXPECT_TRUE(p.paginas[1].imagenes.isEmpty());
}

TEST_P(FacturaExcel, ALetterSizeInvoicePrintsItsRenderingAndAFailurePrintsNothing)
{
    factura(123, 2);
    // Passes the five arguments on unchanged, so printing runs the real workbook writer and not a
    // stub.
    FuentesFactura::vincularLibro(
        [](qint64 numero, bool historia, const QString& cliente, bool carta, const QString& fecha) {
            return modExcel::FacturaExcel(numero, historia, cliente, carta, fecha);
        });
    ListaImpresorasFalsa lista{{"Caja"}};
    EscritorioFalso escritorio;
    TamanoFactura = "carta";
    imprimir().Factura(123, QString(), QString(), QString(), QString(), QString());
    // What goes to the printer is the PDF rendering, not the workbook written beside it.
    EXPECT_EQ(escritorio.impresos, QStringList({carpeta.filePath("Factura 123.pdf")}));
    EXPECT_TRUE(mensajes.mensajes.isEmpty());

    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    // The text of the PDF is checked only where pdftotext is installed; elsewhere the test goes on
    // without these checks.
    if (!pdftotext.isEmpty()) {
        QProcess proceso;
        proceso.start(pdftotext, {carpeta.filePath("Factura 123.pdf"), "-"});
        ASSERT_TRUE(proceso.waitForFinished(30000));
        const QString texto = QString::fromUtf8(proceso.readAllStandardOutput());
        EXPECT_TRUE(texto.contains("TOTAL FACTURA"));
        EXPECT_TRUE(texto.contains("PLATO 2"));
        const QString capturas = qEnvironmentVariable("BRIVANTA_CAPTURAS");
        // QFile::copy does not overwrite, so a capture already in that folder stays as it was.
        if (!capturas.isEmpty())
            QFile::copy(carpeta.filePath("Factura 123.pdf"), capturas + "/factura-carta.pdf");
    }

    // A program folder where nothing can be written: one warning, nothing printed, no old file.
    qputenv("BRIVANTA_HOME", carpeta.filePath("no-existe").toUtf8());
    imprimir().Factura(123, QString(), QString(), QString(), QString(), QString());
    // The single entry is the successful print above; the failed call must not add the PDF left
    // from it.
    EXPECT_EQ(escritorio.impresos.size(), 1);
    EXPECT_EQ(mensajes.textos(), QStringList({"No se pudo preparar la factura 123 para imprimirla"}));
}

// TEST_P bodies run only once the suite is instantiated; without this line none of the tests above
// would execute.
INSTANCIAR_POR_MOTOR(FacturaExcel);

} // namespace
