/*
 * Checks the remission sheet in two stages. The HojaRemision tests build a SheetDocument in memory
 * from hand-made movements and look at its cells, with no database. The RemisionExcel fixture goes
 * from MOVINVHOY rows through EnlacesRemision to the files on disk, which works only after
 * LibrosDocumentos::vincular has bound the writer. In both, the size of the party block decides
 * the heading row, and the rows of the lines, the closing border and the signatures follow from
 * it.
 */
#include "inventory/PruebaInventario.h"

#include "app/LibrosDocumentos.h"
#include "inventory/panel/documentos/EnlacesRemision.h"
#include "parties/DAO_Terceros.h"
#include "spreadsheets/RemisionHoja.h"
#include "spreadsheets/modExcel.h"
#include "support/LibroXlsx.h"

#include <QDir>
#include <QTemporaryDir>

namespace
{

using Borde = SheetDocument::Borde;

// The date and the number 7 are fixed because the headings in C3, C4 and C5 are expected to show
// them.
MovimientoInventario movimiento(qlonglong codigo, const QString& nombre, double cantidad)
{
    MovimientoInventario m;
    m.Codigo = codigo;
    m.Nombre = nombre;
    m.Cantidad = cantidad;
    m.Unidad = "KILO";
    m.Fecha = "2026-03-14";
    m.NumeroRR = "7";
    return m;
}

// The party always has the one branch Norte, so elegida alone picks the case: empty for none
// chosen, 0500100001 for a match, anything else for an unknown branch.
DatosTercero sede(const QString& elegida)
{
    DatosTercero t;
    t.idTercero = 12;
    t.nombre = "Fonda Central";
    t.IdDocumento = "800555";
    t.Direccion = "Calle 1";
    t.Telefono1 = "311";
    DatosSucursal norte;
    norte.idSyA = "0500100001";
    norte.nombre = "Norte";
    norte.Direccion = "Av 30";
    norte.Telefono = "422";
    t.Sucursales = {norte};
    t.IdSyASeleccionado = elegida;
    return t;
}

// An absent cell and an empty one both give an empty text, so comparing with "" does not prove
// that the cell is missing.
QString texto(const SheetDocument& d, const QString& celda)
{
    const SheetDocument::Celda* c = d.buscar(celda);
    return c ? c->valor.toString() : QString();
}

TEST(HojaRemision, ThePartyBlockTakesItsFourCasesAndPlacesTheHeadings)
{
    // The heading row h moves with the party block: 8 without a party, 10, 11 or 12 with one. The
    // five sampled cells therefore catch different things. Without a party A8 is already the
    // heading and A9 the first line, while with an unknown branch rows 8 and 9 are blank and C10
    // belongs to the heading.
    const struct {
        const char* caso;
        DatosTercero tercero;
        int h;
        QStringList celdas; // A8, C8, A9, C9, C10
    } casos[] = {
        {"no party", DatosTercero(), 8, {"COD. REF", "CANTIDAD", "10110001", "2", ""}},
        {"unknown branch", sede("999"), 10, {"", "", "", "", "CANTIDAD"}},
        {"found branch",
         sede("0500100001"),
         11,
         {"FONDA CENTRAL - NORTE", "NIT/CEDULA: 800555", "DIRECCIÓN: AV 30", "TELEFONO: 422", ""}},
        {"no branch chosen",
         sede(""),
         12,
         {"FONDA CENTRAL", "NIT/CEDULA: 800555", "DIRECCIÓN: CALLE 1", "CLIENTE: 12", "TELEFONO: 311"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // filaTitulos and documento have to agree: the heading, its double border and the number
        // of repeated title rows are all checked against the same h.
        EXPECT_EQ(RemisionHoja::filaTitulos(caso.tercero), caso.h);
        const SheetDocument d =
            RemisionHoja::documento("7", {movimiento(10110001, "LOMO", 2)}, {"x"}, caso.tercero, false);
        EXPECT_EQ(texto(d, QString("A%1").arg(caso.h)), "COD. REF");
        EXPECT_EQ(d.buscar(QString("E%1").arg(caso.h))->formato.arriba, Borde::Doble);
        EXPECT_EQ(d.pagina.filasTitulo, caso.h);
        EXPECT_EQ(
            (QStringList{texto(d, "A8"), texto(d, "C8"), texto(d, "A9"), texto(d, "C9"), texto(d, "C10")}),
            caso.celdas);
    }
}

TEST(HojaRemision, TenLinesWithABranchPutTheLineSignaturesAndPrintTitlesInPlace)
{
    NombreEstablecimiento = "La Fonda";
    QList<MovimientoInventario> lineas;
    QStringList estandares;
    // Only the first line has a negative quantity and a numeric standard, written with a decimal
    // comma; the others carry a text that must be copied as it is.
    for (int i = 0; i < 10; ++i) {
        lineas << movimiento(10110001 + i, QString("INSUMO %1").arg(i), i == 0 ? -2.5 : 1);
        estandares << (i == 0 ? "0,5" : "Standar de Calidad");
    }
    const SheetDocument d = RemisionHoja::documento("7", lineas, estandares, sede("0500100001"), true);
    EXPECT_EQ(texto(d, "B1"), "RECEPCION DE INSUMOS Y/O PRODUCTOS");
    EXPECT_EQ(texto(d, "A3"), "LA FONDA");
    EXPECT_EQ(texto(d, "C3"), "FECHA: 2026-03-14");
    EXPECT_EQ(texto(d, "C4"), "REMISION #: 7");
    EXPECT_EQ(texto(d, "C5"), "RECIBO DE MERCANCIA #: 7");
    // With the branch found the heading is on row 11, so line i falls on row 12 + i: the tenth on
    // 21, the closing border on 22 and the signatures on 27 and 28.
    EXPECT_EQ(d.pagina.filasTitulo, 11);
    EXPECT_DOUBLE_EQ(d.buscar("A12")->valor.toDouble(), 10110001);
    // A negative quantity shows without its sign; a numeric standard is multiplied by it.
    EXPECT_EQ(texto(d, "C12"), "2,5");
    // 2.5 * 0.5 = 1.25, using the quantity without its sign.
    EXPECT_DOUBLE_EQ(d.buscar("E12")->valor.toDouble(), 1.25);
    EXPECT_EQ(texto(d, "E13"), "Standar de Calidad");
    EXPECT_EQ(texto(d, "B21"), "INSUMO 9");
    EXPECT_EQ(d.buscar("A22")->formato.abajo, Borde::Doble);
    // The closing row carries only a border; its cells have no value at all.
    EXPECT_EQ(d.buscar("A22")->valor, QVariant());
    EXPECT_EQ(texto(d, "A27"), QString(36, '_'));
    EXPECT_EQ(texto(d, "C27"), QString(36, '_'));
    EXPECT_EQ(texto(d, "A28"), "FIRMA Y SELLO ALMACEN");
    EXPECT_EQ(texto(d, "C28"), "ACEPTADA POR");
    EXPECT_EQ(d.anchoColumna(2), 35);
    EXPECT_EQ(d.pagina.codigoPapel, 1);
    EXPECT_EQ(d.pagina.encabezadoDerecho, "Pagina &P/&#");

    // The last argument switches the title between reception and remission, and the receipt number
    // in C5 appears only on a reception.
    const SheetDocument remision = RemisionHoja::documento("7", lineas, estandares, sede(""), false);
    EXPECT_EQ(texto(remision, "B1"), "REMISION DE INSUMOS Y/O PRODUCTOS");
    EXPECT_EQ(texto(remision, "C5"), "");
}

// Remissions of the open day's journal written into a program folder of their own.
class RemisionExcel : public PruebaInventario
{
protected:
    void SetUp() override
    {
        PruebaInventario::SetUp();
        m_casaAnterior = qgetenv("BRIVANTA_HOME");
        qputenv("BRIVANTA_HOME", carpeta.path().toUtf8());
        insumo("10110001", "LOMO", "", 1, 0, "Materia Prima", "KILO");
        // This standard is what the sheet multiplies by the quantity: 2 * 3 gives the 6 expected
        // in E13.
        conn().comando("UPDATE INSUMOS SET Standar = '2' WHERE codigo = '10110001'");
        // RETURNING hands back the generated id, so the party can be loaded through the DAO
        // without assuming its number.
        const int id = conn()
                           .Query("INSERT INTO TERCEROS (IdDocumento, nombre) VALUES ('800555', 'FONDA') "
                                  "RETURNING idTercero")
                           .Fields(0)
                           .toInt();
        tercero = DAO_Terceros().getTercero(id);
    }
    void TearDown() override
    {
        EnlacesRemision::vincularLibro({});
        if (m_casaAnterior.isNull())
            qunsetenv("BRIVANTA_HOME");
        else
            qputenv("BRIVANTA_HOME", m_casaAnterior);
        QDir::setCurrent(QDir::tempPath());
        PruebaInventario::TearDown();
    }
    // The IdTercero column of the movement holds the document number 800555 of the party created
    // in SetUp, not its generated idTercero.
    void remitido(const QString& numero, double cantidad)
    {
        conn().comando(
            "INSERT INTO MOVINVHOY (Codigo, Nombre, Concepto, Fecha, Cantidad, Unidad, IdTercero, "
            "NumeroRR) VALUES ('10110001', 'LOMO', 'Remision', '2026-03-14', ?, 'KILO', '800555', ?)",
            {cantidad, numero});
    }
    // QDir sorts by name, so the expected lists have the .pdf before the .xlsx. Hidden files are
    // included to expose leftovers.
    QStringList archivos() const { return QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir carpeta;
    DatosTercero tercero;

private:
    QByteArray m_casaAnterior;
};

TEST_P(RemisionExcel, TheBoundWorkbookIsWrittenInTheProgramFolderAndReplacedWhenPrintedAgain)
{
    // The number has path characters on purpose. The file must stay inside the program folder, as
    // __x.xlsx, while the heading still shows the number itself in capitals.
    remitido("../x", -3);
    LibrosDocumentos::vincular();
    const QString ruta = EnlacesRemision::libroDocumento("../x", tercero, false);
    EXPECT_EQ(ruta, carpeta.filePath("__x.xlsx"));
    EXPECT_EQ(archivos(), QStringList({"__x.pdf", "__x.xlsx"}));
    {
        // The reader lives in its own scope, so it is gone before the same workbook is written
        // again below.
        LibroXlsx libro(ruta);
        ASSERT_TRUE(libro.abierto);
        EXPECT_EQ(libro.texto("C4"), "REMISION #: ../X");
        EXPECT_EQ(libro.texto("C9"), "CLIENTE: " + QString::number(tercero.idTercero));
        // The party has no branch chosen, so the heading is on row 12 and the single line on row
        // 13.
        EXPECT_EQ(libro.texto("A12"), "COD. REF");
        EXPECT_EQ(libro.texto("B13"), "LOMO");
        EXPECT_EQ(libro.texto("C13"), "3");
        EXPECT_EQ(libro.texto("E13"), "6"); // the ingredient's standard 2 times 3
        EXPECT_TRUE(libro.parte("xl/workbook.xml").contains("!$1:$12</definedName>"));
    }

    conn().comando("UPDATE MOVINVHOY SET Cantidad = -4");
    EXPECT_EQ(EnlacesRemision::libroDocumento("../x", tercero, false), ruta);
    EXPECT_EQ(archivos(), QStringList({"__x.pdf", "__x.xlsx"}));
    // Reading 4 where 3 was shows that the second call replaced the content and did not just
    // return the old path.
    EXPECT_EQ(LibroXlsx(ruta).texto("C13"), "4");
    EXPECT_TRUE(mensajes.mensajes.isEmpty());

    // A failing read is told to the user, and nothing is written.
    conn().comando("ALTER TABLE MOVINVHOY RENAME TO MOVINVHOY_FUERA");
    EXPECT_TRUE(EnlacesRemision::libroDocumento("9", tercero, false).isEmpty());
    // Stops the test here if no message came, because last() must not be called on an empty list.
    ASSERT_FALSE(mensajes.mensajes.isEmpty());
    EXPECT_TRUE(mensajes.textos().last().startsWith("No se pudo leer la remisión 9"));
    EXPECT_FALSE(archivos().contains("9.xlsx"));
}

INSTANCIAR_POR_MOTOR(RemisionExcel);

} // namespace
