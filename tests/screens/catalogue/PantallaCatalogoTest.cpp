/*
 * Exercises the two catalogue screens, dlgProductos and frmInsumos, which share PantallaCatalogo
 * for loading the grid, opening the editor, exporting and importing. Fakes stand in for what lies
 * outside: the file picker answers with the path a test sets, the desktop records the files
 * opened, and a callback notes the code the editor was asked for. Exported workbooks are read back
 * cell by cell, and imports are checked in the grid, the database and the sale catalogue kept in
 * memory.
 */
#include "catalogue/PruebaCatalogo.h"

#include "catalogue/CatalogoVenta.h"
#include "screens/catalogue/PantallaCatalogo.h"
#include "support/Capturas.h"
#include "support/EscritorioFalso.h"
#include "support/LibroPrueba.h"
#include "support/LibroXlsx.h"
#include "support/SelectorArchivoFalso.h"
#include "support/ToqueCelda.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/grid/FlexGrid.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"

#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// Starts with one product on sale, SOPA, so that each further row in a grid comes from the test
// that looks at it.
class PantallaCatalogoTest : public PruebaCatalogo
{
protected:
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        NombreEstablecimiento = "ASADERO";
        DigitosSubCategoriaInv = 4;
        // The last three figures are its list prices 1 to 3; the import test relies on the 6500 of
        // the second.
        producto("10010001", "SOPA", 8000, "PLATOS", 1, {7000, 6500, 6000});
        insumo("10010001", "SOPA"); // its ingredient twin
    }
    // Shows the screen and lets its first activation load the grid.
    void abrir(PantallaCatalogo& p)
    {
        // Takes the editor's place: nothing opens, and only the code asked for is kept, an empty
        // one for a new product. It has to be set before a test touches the grid.
        p.abrirProducto = [this](QWidget*, const QString& codigo) { abiertos << codigo; };
        p.show();
        QTest::qWait(20);
    }
    QString ruta(const QString& nombre) const { return carpeta.filePath(nombre); }
    QStringList columna0(PantallaCatalogo& p)
    {
        // Row 0 holds the titles, so the products start at row 1.
        QStringList r;
        for (int f = 1; f < p.grid()->rows(); ++f)
            r << p.grid()->TextMatrix(f, 0);
        return r;
    }

    // Files are written here and removed together with the fixture.
    QTemporaryDir carpeta;
    SelectorArchivoFalso selector;
    EscritorioFalso escritorio;
    QStringList abiertos;
};

TEST_P(PantallaCatalogoTest, BothScreensListTheCatalogueAndOpenTheEditor)
{
    insumo("20000001", "HARINA");
    dlgProductos precios;
    abrir(precios);
    EXPECT_EQ(precios.windowTitle(), "Crear, Modificar o Eliminar un Producto");
    EXPECT_EQ(columna0(precios), (QStringList{"20000001", "10010001"})); // by name
    Capturas(GetParam() == "sqlite").guardar(&precios, "dlgProductos");

    frmInsumos lista;
    abrir(lista);
    // The product list shows the ingredients that are no product too.
    EXPECT_EQ(lista.grid()->rows(), 3);
    Capturas(GetParam() == "sqlite").guardar(&lista, "frmInsumos");

    // "Nuevo Producto" opens the editor for a new product and reloads the list; one touch on a row,
    // on any of its cells (each a finger wide), opens the row's.
    lista.findChild<BtnGeneral*>("cmdNuevoProducto")->Click();
    EXPECT_EQ(abiertos, QStringList{""});
    FlexGrid& filas = *lista.grid()->TablaConsulta();
    for (int c = 0; c < filas.Cols(); ++c) {
        const QRect celda = filas.rectCelda(1, c);
        // A column of no width is hidden: it can't be touched, and would fail the check of the
        // finger's width.
        if (celda.width() == 0)
            continue;
        SCOPED_TRACE(filas.TextMatrix(0, c).toStdString());
        EXPECT_GE(celda.width(), EstiloTactil::kLadoMinimo);
        abiertos.clear();
        if (ToqueCelda::tocar(filas, 1, c))
            EXPECT_EQ(abiertos, QStringList{lista.grid()->TextMatrix(1, 0)});
    }
    lista.close();
    // HARINA is an ingredient and no product on sale, so the catalogue in memory holds SOPA alone
    // although the grid shows both.
    EXPECT_EQ(ListaProductosVenta.size(), 1);
}

TEST_P(PantallaCatalogoTest, ExportWritesTheGridUnderTheEstablishmentHeading)
{
    for (PantallaCatalogo* p : std::initializer_list<PantallaCatalogo*>{new dlgProductos, new frmInsumos}) {
        SCOPED_TRACE(p->objectName().toStdString());
        abrir(*p);
        // The name answered ends in .xls and the file written gets .xlsx added to it, as the path
        // expected below shows.
        selector.respuesta = ruta(p->objectName() + ".xls");
        p->exportar();
        const QString escrito = ruta(p->objectName() + ".xls.xlsx");
        ASSERT_TRUE(QFile::exists(escrito));
        EXPECT_EQ(escritorio.abiertos.last(), escrito);
        LibroXlsx libro(escrito);
        EXPECT_EQ(libro.texto("B1"), "ASADERO");
        EXPECT_EQ(libro.texto("B6"), "LISTA DE PRECIOS");
        EXPECT_EQ(libro.texto("B7"), p->grid()->TextMatrix(0, 0));
        // The titles are in row 7 and the products follow from row 8. With one product in the
        // catalogue, row 9 must be empty.
        EXPECT_EQ(libro.texto("B8"), "10010001");
        EXPECT_TRUE(libro.celda("B8").numero);
        EXPECT_FALSE(libro.hay("B9"));
        // Prices as numbers.
        bool precio = false;
        // Looks through the whole row, because the test does not fix the column where each screen
        // puts its price. The cell must be a number, not a text reading 8000.
        for (const QString& c : libro.fila(8))
            precio = precio || (libro.celda(c).numero && libro.texto(c) == "8000");
        EXPECT_TRUE(precio);
        delete p;
    }
}

TEST_P(PantallaCatalogoTest, ImportCreatesUpdatesAndSkipsThenReloadsTheGrid)
{
    dlgProductos p;
    abrir(p);
    selector.respuesta = ruta("productos.xlsx");
    // The titles come in another order and other capitals than in the second sheet, as they are
    // found by name. The rows are a new product, a change to the stored one and a code that is no
    // number, which is skipped.
    ASSERT_TRUE(escribirLibroPrueba(
        selector.respuesta,
        {"nombre producto", "CODIGOAB", "Precio", "Negocio", "Categoria", "Precio 1", "Precio 2", "Precio 3"},
        {{"Limonada", 10010002, 5000, "BAR", "BEBIDAS", 4500, "", ""},
         {"Sopa grande", 10010001, 9000, "COCINA", "PLATOS", 7100, "", 6100},
         {"Raro", "ABC", 1, "COCINA", "PLATOS"}}));
    p.importar();
    EXPECT_EQ(mensajes.textos(), QStringList{"Importacion terminada"});
    // Sorted by name, Limonada before Sopa grande, and without the skipped row.
    EXPECT_EQ(columna0(p), (QStringList{"10010002", "10010001"}));
    // The cell for "Precio 2" was blank in the sheet: the stored 6500 stays and is not set to 0.
    EXPECT_EQ(conn().Query("SELECT Precio2 FROM PRODUCTOS WHERE CodigoAB = '10010001'").numero("Precio2"),
              6500);
    EXPECT_FALSE(p.importando());
    EXPECT_TRUE(p.isEnabled());

    // A header-only sheet: the message, the catalogue reloaded, the grid as it was.
    mensajes.mensajes.clear();
    // Emptied by hand, so that the 2 products found after the import can only come from a reload.
    ListaProductosVenta.clear();
    ASSERT_TRUE(escribirLibroPrueba(
        selector.respuesta,
        {"CodigoAB", "Nombre Producto", "Precio", "Negocio", "Categoria", "Precio 1", "Precio 2", "Precio 3"},
        {}));
    p.importar();
    EXPECT_EQ(mensajes.textos(), QStringList{"Importacion terminada"});
    EXPECT_EQ(ListaProductosVenta.size(), 2);
    EXPECT_EQ(p.grid()->rows(), 3);

    // An old binary workbook is refused with its reason; a cancelled dialog does nothing.
    mensajes.mensajes.clear();
    QFile viejo(ruta("viejo.xls"));
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    viejo.write(QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(64, '\0'));
    viejo.close();
    selector.respuesta = viejo.fileName();
    p.importar();
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.textos()[0], "El archivo debe guardarse como libro .xlsx");
    // An empty path is a cancelled file dialog; the message count stays at 1, so not even
    // "Importacion terminada" is given.
    selector.respuesta.clear();
    p.importar();
    EXPECT_EQ(mensajes.mensajes.size(), 1);
}

INSTANCIAR_POR_MOTOR(PantallaCatalogoTest);

} // namespace
