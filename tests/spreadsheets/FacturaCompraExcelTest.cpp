/*
 * Checks the purchase invoice at two levels. The first tests build the sheet in memory from
 * hand-made lines and look at its rows, amounts and formats. The others record a purchase in the
 * database, have modExcel write it into a temporary program folder and open the resulting
 * workbook, or force a failure and check the reason and the files left. The global Regimen decides
 * in both whether the document is a purchase invoice or a remission, so it must be set before the
 * document is built. The last test goes through the workbook bound for the supplier payables
 * screen.
 */
#include "app/LibrosDocumentos.h"
#include "parties/cuentas/LibroFacturaCompra.h"
#include "purchases/PruebaCompras.h"

#include "purchases/DAO_ComanCyG.h"
#include "spreadsheets/FacturaCompraHoja.h"
#include "spreadsheets/modExcel.h"
#include "support/LibroXlsx.h"

#include <QDir>
#include <QTemporaryDir>

namespace
{

using Borde = SheetDocument::Borde;

// The total includes the tax and the base does not, so the tax of a line is their difference: 119
// - 100 = 19. The invoice number is in lower case on purpose, as the sheet must show it as "F-1".
LineaCyG linea(const QString& nombre, double cantidad, double total, double base, const QString& impX,
               const QString& codigo = "100")
{
    LineaCyG l;
    l.NombreProducto = nombre;
    l.Cantidad = cantidad;
    l.Valor = total;
    l.Base = base;
    l.ImpX = impX;
    l.NombreImpuesto = impX;
    l.CodigoAB = codigo;
    l.IdFactura = "f-1";
    return l;
}

// A withholding travels among the lines and is told apart by its name. It has no quantity, base or
// tax, and its amount is positive here although the document subtracts it.
LineaCyG retencion(const QString& nombre, double valor)
{
    LineaCyG l;
    l.NombreProducto = nombre;
    l.Valor = valor;
    return l;
}

DatosTercero proveedorDe(const QString& regimen)
{
    DatosTercero t;
    t.idTercero = 31;
    t.nombre = "Distribuidora Andina";
    t.IdDocumento = "900123";
    t.regimen = regimen;
    t.Direccion = "Cra 7";
    t.Telefono1 = "555";
    return t;
}

// A missing cell gives a null text, which compares equal to "", so this cannot tell a missing cell
// from an empty one.
QString texto(const SheetDocument& d, const QString& celda)
{
    const SheetDocument::Celda* c = d.buscar(celda);
    return c ? c->valor.toString() : QString();
}

// Looks at the six columns of the document. A cell that exists only for its border or format still
// counts as empty.
bool filaVacia(const SheetDocument& d, int fila)
{
    for (int c = 1; c <= 6; ++c)
        if (const SheetDocument::Celda* celda = d.buscar(fila, c);
            celda && !celda->valor.toString().isEmpty())
            return false;
    return true;
}

// The Part's invoice: three lines of two tax types, ordered by tax type.
const QList<LineaCyG> kTresLineas{linea("CEBOLLA", 2, 119, 100, "IVA 19"),
                                  linea("TOMATE", 4, 238, 200, "IVA 19"),
                                  linea("AGUA", 5, 105, 100, "IVA 5")};

class HojaFacturaCompra : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Regimen = "Comun";
        PieFactura = "Documento de prueba";
        FechaSistema = "2025-01-11";
    }
    // The tests change the regime freely, and the reset keeps that from reaching other suites.
    void TearDown() override { RestablecerVariablesGlobales(); }
};

TEST_F(HojaFacturaCompra, ACommonRegimeInvoiceHasItsItemsTaxPairsTotalSignaturesAndFooter)
{
    // The titles are on row 10 because there is a supplier block, the lines on rows 11 to 13, a
    // blank row follows and the totals start on row 15.
    const SheetDocument d = FacturaCompraHoja::documento(kTresLineas, proveedorDe("Comun"));
    EXPECT_EQ(texto(d, "F3"), "FACTURA DE COMPRA");
    EXPECT_EQ(texto(d, "F4"), "F-1");
    EXPECT_EQ(texto(d, "A7"), "DISTRIBUIDORA ANDINA");
    EXPECT_EQ(texto(d, "C8"), "CLIENTE: 31");
    EXPECT_EQ(d.pagina.filasTitulo, 10);
    EXPECT_EQ(texto(d, "D10"), "VLR. UNITARIO");
    EXPECT_EQ(texto(d, "B11"), "CEBOLLA");
    EXPECT_EQ(texto(d, "C11"), "2");
    EXPECT_DOUBLE_EQ(d.buscar("D11")->valor.toDouble(), 59.5);
    EXPECT_TRUE(d.buscar("B11")->formato.ajustar);
    EXPECT_EQ(texto(d, "B13"), "AGUA");
    EXPECT_TRUE(filaVacia(d, 14));
    EXPECT_EQ(d.buscar("A15")->formato.arriba, Borde::Continuo);
    const QStringList etiquetas{"Base IVA 19", "IVA 19", "Base IVA 5", "IVA 5", "TOTAL "};
    // Lines of the same tax are added together: for IVA 19 the base is 100 + 200 = 300 and the tax
    // 19 + 38 = 57. The total is 119 + 238 + 105 = 462, the same as the bases plus the taxes.
    const QList<double> valores{300, 57, 100, 5, 462};
    for (int i = 0; i < etiquetas.size(); ++i) {
        EXPECT_EQ(texto(d, QString("E%1").arg(15 + i)), etiquetas[i]);
        EXPECT_DOUBLE_EQ(d.buscar(QString("F%1").arg(15 + i))->valor.toDouble(), valores[i]);
        EXPECT_EQ(d.altoFila(15 + i), 12.5);
    }
    EXPECT_TRUE(d.buscar("F19")->formato.negrita);
    // The closing hangs from the total on row 19: the signature lines are three rows below it and
    // the footer six rows below.
    EXPECT_EQ(texto(d, "A22"), QString(36, '_'));
    EXPECT_EQ(texto(d, "D23"), "ACEPTADA POR");
    EXPECT_EQ(texto(d, "A25"), "Documento de prueba");
    // Asking for F29, the last corner, and getting a range that starts on row 25 shows that the
    // footer covers five rows up to column F.
    ASSERT_NE(d.combinadoDe(29, 6), nullptr);
    EXPECT_EQ(d.combinadoDe(29, 6)->fila1, 25);
    EXPECT_EQ(d.buscar("A25")->formato.puntos, 7);
    EXPECT_EQ(d.altoFila(30), 12.5);
}

// The names are recognised whatever their case. Each withholding gets a total row of its own when
// both the business and the supplier are of the common regime, but it is subtracted in the other
// cases too: 462 - 35 - 20 = 407, with or without the rows.
TEST_F(HojaFacturaCompra, WithholdingsOfAnyCaseGetNoRowAndComeOffTheTotalEvenWithoutTheirRows)
{
    QList<LineaCyG> lineas = kTresLineas;
    // At source is added first and ICA second, the reverse of the order expected on the sheet, so
    // the document must place them by kind and not by arrival.
    lineas << retencion("retencion fuente", 35) << retencion("Retencion ICA", 20);
    const struct {
        const char* caso;
        QString regimen;
        QString regimenProveedor;
        // Three lines end on row 13 and row 14 is blank, so the total is on row 15 without tax
        // rows. Four tax rows and two withholdings push it to row 21.
        int filaTotal;
    } casos[] = {
        {"common supplier: ICA first, then at source", "COMUN", "comun", 21},
        {"simplified supplier: no tax rows", "comun", "Simplificado", 15},
        {"remission", "Simplificado", "Comun", 15},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        Regimen = caso.regimen;
        const SheetDocument d = FacturaCompraHoja::documento(lineas, proveedorDe(caso.regimenProveedor));
        EXPECT_TRUE(filaVacia(d, 14)); // three item rows; the withholdings have none
        EXPECT_EQ(texto(d, QString("E%1").arg(caso.filaTotal)), "TOTAL ");
        EXPECT_DOUBLE_EQ(d.buscar(QString("F%1").arg(caso.filaTotal))->valor.toDouble(), 462 - 35 - 20);
        if (caso.filaTotal == 21) {
            EXPECT_EQ(texto(d, "E19"), "Rte. ICA");
            EXPECT_DOUBLE_EQ(d.buscar("F19")->valor.toDouble(), -20);
            EXPECT_EQ(texto(d, "E20"), "Rte. Fuente");
            EXPECT_DOUBLE_EQ(d.buscar("F20")->valor.toDouble(), -35);
        }
    }
}

// The remission puts the quantity in column D and the unit value in E, where the purchase invoice
// uses C and D. The unit value is the total divided by the quantity without its sign: 238 / 4 =
// 59.5 for a quantity of -4. A quantity of zero leaves that cell without a value instead of
// dividing.
TEST_F(HojaFacturaCompra, ARemissionHasItsOwnColumnsAndClosingAndAZeroQuantityLeavesTheUnitValueEmpty)
{
    QList<LineaCyG> lineas{linea("CEBOLLA", 0, 119, 100, "IVA 19"), linea("TOMATE", -4, 238, 200, "IVA 19")};
    Regimen = "Simplificado";
    const SheetDocument remision = FacturaCompraHoja::documento(lineas, DatosTercero());
    // Takes no argument: the prefix follows the global Regimen, so it changes when the regime is
    // set again further down.
    EXPECT_EQ(FacturaCompraHoja::prefijoArchivo(), "Remision ");
    EXPECT_EQ(texto(remision, "F3"), "REMISION");
    EXPECT_EQ(remision.pagina.filasTitulo, 7); // no supplier: no supplier block
    EXPECT_EQ(texto(remision, "C7"), "");
    EXPECT_EQ(texto(remision, "D7"), "CANTIDAD");
    EXPECT_EQ(texto(remision, "F7"), "VALOR TOTAL");
    EXPECT_EQ(remision.buscar("E8")->valor, QVariant());
    EXPECT_DOUBLE_EQ(remision.buscar("D9")->valor.toDouble(), 4);
    EXPECT_DOUBLE_EQ(remision.buscar("E9")->valor.toDouble(), 59.5);
    EXPECT_FALSE(remision.buscar("B9")->formato.ajustar);
    // Total on row T = 7 + 2 + 2; the closing text six rows below, unmerged.
    EXPECT_EQ(texto(remision, "E11"), "TOTAL ");
    EXPECT_EQ(texto(remision, "A17"), "MERCANCIA EN CONSIGNACIÓN");
    EXPECT_EQ(remision.buscar("A17")->formato.puntos, 7);
    EXPECT_EQ(remision.combinadoDe(17, 1), nullptr);

    Regimen = "comun";
    const SheetDocument compra = FacturaCompraHoja::documento(lineas, DatosTercero());
    EXPECT_EQ(FacturaCompraHoja::prefijoArchivo(), "Factura de compra ");
    EXPECT_EQ(compra.buscar("D8")->valor, QVariant());
    EXPECT_EQ(texto(compra, "C8"), "0");

    // Without lines: no item row, an empty number, and still a document.
    const SheetDocument sinLineas = FacturaCompraHoja::documento({}, DatosTercero());
    EXPECT_TRUE(filaVacia(sinLineas, 8));
    EXPECT_EQ(texto(sinLineas, "F4"), "");
    // With the titles on row 7 and no lines, the blank row is 8 and the total is on row 9.
    EXPECT_EQ(texto(sinLineas, "E9"), "TOTAL ");
}

// The workbook of an invoice recorded by the purchase entry, written into a program folder of its own.
class FacturaCompraExcel : public PruebaCompras
{
protected:
    void SetUp() override
    {
        PruebaCompras::SetUp();
        // Kept before it is overwritten. An unset variable comes back as a null array, which
        // TearDown() uses to unset it again instead of leaving it empty.
        m_casaAnterior = qgetenv("BRIVANTA_HOME");
        qputenv("BRIVANTA_HOME", carpeta.path().toUtf8());
        Regimen = "Comun";
        PieFactura = "Gracias";
        NombreEstablecimiento = "La Terraza";
        id = conn()
                 .Query("INSERT INTO TERCEROS (IdDocumento, nombre, regimen) VALUES ('900123', 'ANDINA', "
                        "'Comun') "
                        "RETURNING idTercero")
                 .Fields(0)
                 .toInt();
    }
    void TearDown() override
    {
        if (m_casaAnterior.isNull())
            qunsetenv("BRIVANTA_HOME");
        else
            qputenv("BRIVANTA_HOME", m_casaAnterior);
        // Leaves the program folder in case the process is standing in it, because the folder is
        // deleted along with the fixture and some systems refuse to delete a current directory.
        QDir::setCurrent(QDir::tempPath());
        PruebaCompras::TearDown();
    }
    void compra(const QString& factura, const char* nombre, double base, double total, double cantidad,
                const char* impuesto)
    {
        DatosTercero t;
        t.idTercero = id;
        t.nombre = "ANDINA";
        dao.RegistrarCyG(t, "100", nombre, base, total, cantidad, "Efectivo", "", factura, impuesto, "KILO",
                         "6205");
    }
    // Hidden files are listed too, so a temporary file left behind under a dotted name would be
    // noticed. Folders are not listed, and the names come sorted, the PDF before the workbook.
    QStringList archivos() const { return QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir carpeta;
    DAO_ComanCyG dao;
    int id = 0;

private:
    QByteArray m_casaAnterior;
};

TEST_P(FacturaCompraExcel, TheRecordedInvoiceIsWrittenAndReplacedInTheProgramFolder)
{
    // TOMATE is recorded before CEBOLLA but must come out after it, so the sheet does not follow
    // the order of recording. AGUA stays last, with the other tax type.
    compra("F-1", "TOMATE", 200, 238, 4, "IVA 19");
    compra("F-1", "CEBOLLA", 100, 119, 2, "IVA 19");
    compra("F-1", "AGUA", 100, 105, 5, "Ninguno");
    QString error;
    const QString ruta = carpeta.filePath("Factura de compra F-1.xlsx");
    ASSERT_EQ(modExcel::FacturaCompraExcel("F-1", id, &error), ruta) << qPrintable(error);
    {
        // This reader lives in its own block, so it is gone before the same path is written again
        // below.
        LibroXlsx libro(ruta);
        ASSERT_TRUE(libro.abierto);
        EXPECT_EQ(libro.texto("F3"), "FACTURA DE COMPRA");
        EXPECT_EQ(libro.texto("A10"), "COD. REF");
        EXPECT_EQ(libro.texto("B11"), "CEBOLLA");
        EXPECT_EQ(libro.texto("B12"), "TOMATE");
        EXPECT_EQ(libro.texto("B13"), "AGUA");
        EXPECT_TRUE(libro.fila(14).isEmpty());
        EXPECT_EQ(libro.texto("E15"), "Base IVA 19");
        // The type "Ninguno" gets its pair of rows like the others: its tax row is 18, after the
        // pair of IVA 19 on rows 15 and 16, and the total follows on row 19.
        EXPECT_EQ(libro.texto("E18"), "Ninguno");
        EXPECT_EQ(libro.texto("E19"), "TOTAL ");
        EXPECT_EQ(libro.texto("F19"), "462");
        EXPECT_EQ(libro.texto("A22"), QString(36, '_'));
        EXPECT_EQ(libro.texto("A23"), "FIRMA Y SELLO DEL EMISOR");
        EXPECT_TRUE(libro.parte("xl/worksheets/sheet1.xml").contains("<mergeCell ref=\"A25:F29\"/>"));
        EXPECT_EQ(libro.texto("A25"), "Gracias");
    }

    // Printed again with the withholdings: the same file, replaced whole.
    dao.RegistrarCyG(proveedor(id), "0", "Retencion ICA", 20, -20, 1, "Efectivo", "", "F-1", "0", "",
                     "236801001");
    dao.RegistrarCyG(proveedor(id), "0", "Retencion Fuente", 35, -35, 1, "Efectivo", "", "F-1", "0", "",
                     "236540001");
    ASSERT_EQ(modExcel::FacturaCompraExcel("F-1", id, &error), ruta) << qPrintable(error);
    // Exactly two files after two printings: the workbook and its PDF take the same names again
    // and no temporary or numbered copy remains.
    EXPECT_EQ(archivos(), QStringList({"Factura de compra F-1.pdf", "Factura de compra F-1.xlsx"}));
    LibroXlsx libro(ruta);
    EXPECT_EQ(libro.texto("E19"), "Rte. ICA");
    EXPECT_EQ(libro.texto("E20"), "Rte. Fuente");
    EXPECT_EQ(libro.texto("E21"), "TOTAL ");
    // The withholdings are recorded with totals of -20 and -35, and the document must take them
    // off once: 462 - 55 = 407.
    EXPECT_EQ(libro.texto("F21"), "407");
}

TEST_P(FacturaCompraExcel, AnUnsafeNumberStaysInTheFolderAndAFailureLeavesNoFile)
{
    compra("../x", "TOMATE", 200, 238, 4, "IVA 19");
    QString error;
    const QString ruta = modExcel::FacturaCompraExcel("../x", id, &error);
    // The separators in the number must not move the file out of the program folder: "../x" ends
    // up as "__x" in both file names.
    EXPECT_EQ(QFileInfo(ruta).absolutePath(), QFileInfo(carpeta.path()).absoluteFilePath());
    EXPECT_EQ(archivos(), QStringList({"Factura de compra __x.pdf", "Factura de compra __x.xlsx"}));
    EXPECT_EQ(LibroXlsx(ruta).texto("B11"), "TOMATE");
    EXPECT_FALSE(QFileInfo::exists(QDir(carpeta.path()).filePath("../x.xlsx")));

    // The file cannot take its place (a folder holds the name): the reason, and nothing left behind.
    ASSERT_TRUE(QDir(carpeta.path()).mkdir("Factura de compra F-2.xlsx"));
    // The variable is used again, so it is emptied to keep an earlier reason from satisfying the
    // next check.
    error.clear();
    // No purchase F-2 was recorded, but a document without lines can still be built, so the
    // failure comes from the writing step, as its message says.
    EXPECT_TRUE(modExcel::FacturaCompraExcel("F-2", id, &error).isEmpty());
    EXPECT_TRUE(error.startsWith("No se pudo escribir el documento de la factura F-2")) << qPrintable(error);
    // The folder that holds the name is not in this list, so an empty result means that neither
    // the PDF nor a temporary file was left.
    EXPECT_EQ(archivos().filter("F-2"), QStringList());

    // A failing read: its reason, and no file.
    conn().comando("ALTER TABLE COMANCYG RENAME TO COMANCYG_FUERA");
    error.clear();
    EXPECT_TRUE(modExcel::FacturaCompraExcel("F-3", id, &error).isEmpty());
    EXPECT_TRUE(error.startsWith("No se pudo leer la factura F-3")) << qPrintable(error);
    EXPECT_EQ(archivos().filter("F-3"), QStringList());
}

// The screen reaches the workbook through a bound object and gets a result with the path or the
// reason. The binding must be made before actual() is used, and a failed read must come back as an
// unwritten result with a reason, not as an exception.
TEST_P(FacturaCompraExcel, TheSupplierPayablesScreenWritesThroughTheBoundWorkbook)
{
    compra("F-9", "TOMATE", 200, 238, 4, "IVA 19");
    LibrosDocumentos::vincular();
    ASSERT_NE(LibroFacturaCompra::actual(), nullptr);
    const LibroFacturaCompra::Resultado r = LibroFacturaCompra::actual()->escribir("F-9", proveedor(id));
    EXPECT_TRUE(r.escrito()) << qPrintable(r.error);
    EXPECT_EQ(r.ruta, carpeta.filePath("Factura de compra F-9.xlsx"));
    conn().comando("ALTER TABLE COMANCYG RENAME TO COMANCYG_FUERA");
    const LibroFacturaCompra::Resultado falla = LibroFacturaCompra::actual()->escribir("F-8", proveedor(id));
    EXPECT_FALSE(falla.escrito());
    EXPECT_FALSE(falla.error.isEmpty());
    // The binding outlives the test, so it is removed here to keep later tests from finding a
    // workbook they did not bind.
    LibroFacturaCompra::vincular(nullptr);
}

// Runs the recorded-invoice tests once per database engine; the in-memory sheet tests above need
// no database and stay out of it.
INSTANCIAR_POR_MOTOR(FacturaCompraExcel);

} // namespace
