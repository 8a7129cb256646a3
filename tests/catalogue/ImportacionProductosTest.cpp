/*
 * Runs the product import on sheets built in memory and checks the stored rows, price levels,
 * counts and messages it leaves. A test builds a Recordset of text cells with hoja, passes it to
 * an importer, usually through importar, and reads the tables back with the fixture's queries.
 * Globals such as the working mode and the selling catalogue take part, so tests set or clear them
 * before the import they concern. The price-cell test needs no database; the others are
 * parameterised and instantiated at the end.
 */
#include "PruebaCatalogo.h"

#include "catalogue/CatalogoVenta.h"
#include "catalogue/DAO_Productos.h"
#include "catalogue/ImportacionProductos.h"

namespace
{

using Formato = ImportacionProductos::Formato;

class ImportacionProductosTest : public PruebaCatalogo
{
protected:
    // The base set-up runs first, so nothing it does can overwrite the two globals given here.
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        NombreEstablecimiento = "ASADERO";
        DigitosSubCategoriaInv = 4;
    }

    // Cells go in as text, prices included, so the import has to read the numbers itself. The
    // columns are opened before any row is added, and a row lists its cells in the order of
    // titulos.
    static Recordset hoja(const QStringList& titulos, const QList<QStringList>& filas)
    {
        Recordset rs;
        rs.abrir(titulos);
        for (const QStringList& f : filas) {
            QVariantList v;
            for (const QString& t : f)
                v << t;
            rs.agregarFila(v);
        }
        return rs;
    }
    // The sheet comes by value, so a temporary from hoja can be passed and the importer still gets
    // a named object. Without avances the callback stays unset, which also covers an import that
    // nobody is watching. The callback holds only the pointer, so the list must outlive this call.
    ImportacionProductos::Resultado importar(Formato formato, Recordset rs, QList<int>* avances = nullptr)
    {
        ImportacionProductos i(formato);
        if (avances)
            i.avance = [avances](int n) { *avances << n; };
        return i.importar(rs);
    }
    // The nine level prices of a product, as stored.
    QList<double> niveles(const QString& codigo)
    {
        // Index 0 of the result is level 1, since the column names are built from 1 to 9. Only the
        // first row found is read, so the code should belong to one product.
        Recordset rs = conn().Query("SELECT * FROM PRODUCTOS WHERE CodigoAB = ?", {codigo});
        QList<double> r;
        for (int i = 1; i <= 9; ++i)
            r << rs.numero(QString("Precio%1").arg(i));
        return r;
    }
    // Gives each level its own number as value, so a later comparison shows which levels an import
    // replaced: 7100, 2, 6100, 4 means that only levels 1 and 3 of those four changed.
    void nivelesGuardados(const QString& codigo)
    {
        conn().comando(
            "UPDATE PRODUCTOS SET Precio1 = 1, Precio2 = 2, Precio3 = 3, Precio4 = 4, Precio5 = 5, "
            "Precio6 = 6, Precio7 = 7, Precio8 = 8, Precio9 = 9 WHERE CodigoAB = ?",
            {codigo});
    }
};

TEST(ImportacionPrecios, OneNumberRuleForEveryPriceCell)
{
    // A single comma is a decimal mark, but a dot depends on what follows: "12.5" is 12.5, "4.500"
    // is 4500, and "1.234,5" is 1234.5. Two commas make the text no number. A refused text must
    // leave 0 in the output.
    const struct {
        const char* texto;
        bool numero;
        double valor;
    } casos[] = {{"12.5", true, 12.5},  {"12,5", true, 12.5}, {"1.234,5", true, 1234.5},
                 {"4.500", true, 4500}, {"7000", true, 7000}, {"abc", false, 0},
                 {"", false, 0},        {"1,2,3", false, 0}};
    for (const auto& c : casos) {
        double v = 0;
        EXPECT_EQ(ImportacionProductos::leerPrecio(c.texto, v), c.numero) << c.texto;
        EXPECT_DOUBLE_EQ(v, c.valor) << c.texto;
    }
}

// Of the five rows, the first has a new code and a name and is created, and the second has a
// stored code and is updated although its name is empty. The other three are passed over: a code
// that is not a number, an empty category, and a new code without a name.
TEST_P(ImportacionProductosTest, RestaurantRowsCreateUpdateOrPassOverByCodeNameAndCategory)
{
    producto("10010001", "SOPA", 8000, "PLATOS");
    nivelesGuardados("10010001");
    QList<int> avances;
    // Titles in mixed case and another order.
    const auto r =
        importar(Formato::Restaurante,
                 hoja({"categoria", "NOMBRE PRODUCTO", "codigoab", "precio", "negocio", "precio 2",
                       "Precio 1", "PRECIO 3"},
                      {
                          {"BEBIDAS", "Limonada", "10010002", "5000", "BAR", "12,5", "4.500", "12.5"},
                          {"PLATOS", "", "10010001", "abc", "COCINA", "", "7100", "6100"},
                          {"PLATOS", "Raro", "ABC", "1", "COCINA", "", "", ""},
                          {"", "Sin categoria", "10010003", "1", "COCINA", "", "", ""},
                          {"PLATOS", "", "10010004", "1", "COCINA", "", "", ""},
                      }),
                 &avances);
    EXPECT_TRUE(r.completo);
    EXPECT_EQ(r.creados, 1);
    EXPECT_EQ(r.actualizados, 1);
    EXPECT_EQ(r.omitidos, 3);
    EXPECT_EQ(mensajes.textos(), QStringList{"Importacion terminada"});
    EXPECT_EQ(mensajes.mensajes.last().icono, IconoMensaje::Informacion);
    EXPECT_TRUE(avances.isEmpty()); // fewer than 200 rows

    EXPECT_EQ(valor("SELECT NombreProducto FROM PRODUCTOS WHERE CodigoAB = '10010002'"), "LIMONADA");
    EXPECT_EQ(valor("SELECT Negocio FROM PRODUCTOS WHERE CodigoAB = '10010002'"), "BAR");
    EXPECT_EQ(niveles("10010002"), (QList<double>{4500, 12.5, 12.5, 0, 0, 0, 0, 0, 0}));
    // Creating a product also writes its twin in INSUMOS under the same code.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM INSUMOS WHERE codigo = '10010002'"), 1);

    // The stored product keeps its name, its price, level 2 and levels 4 to 9.
    EXPECT_EQ(valor("SELECT NombreProducto FROM PRODUCTOS WHERE CodigoAB = '10010001'"), "SOPA");
    // The price cell held "abc", which is not a number, so the stored 8000 stays instead of
    // becoming 0.
    EXPECT_EQ(
        conn().Query("SELECT PrecioUnidad FROM PRODUCTOS WHERE CodigoAB = '10010001'").numero("PrecioUnidad"),
        8000);
    // The empty "precio 2" cell leaves the stored 2 alone, while 7100 and 6100 replace levels 1
    // and 3.
    EXPECT_EQ(niveles("10010001"), (QList<double>{7100, 2, 6100, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(filas("SELECT COUNT(*) FROM PRODUCTOS"), 2);
    // The selling catalogue was loaded again.
    EXPECT_EQ(ListaProductosVenta.size(), 2);
}

TEST_P(ImportacionProductosTest, RetailUpdateGoesToTheHardwareAreaAndAMissingTitleWritesNothing)
{
    // The mode is set before formatoCatalogo is called, because that call takes no argument and
    // must yield the retail layout here.
    ModoFuncionamiento = 4;
    producto("10010001", "TORNILLO", 100, "ACME");
    const QStringList titulos{"CodigoAB", "Nombre Producto", "Costo",   "proveedor", "Referencia",
                              "Precio1",  "Precio2",         "Precio3", "Precio4"};
    auto r = importar(
        ImportacionProductos::formatoCatalogo(),
        hoja(titulos, {{"10010001", "Tornillo 1/4", "120", "FERRETES", "REF-9", "1,3", "", "", "2"}}));
    EXPECT_EQ(r.actualizados, 1);
    Recordset rs = conn().Query("SELECT * FROM PRODUCTOS WHERE CodigoAB = '10010001'");
    // The sheet has no area column, yet the area is filled in. Costo lands in PrecioUnidad,
    // proveedor in Categoria and Referencia in CodigoBarras.
    EXPECT_EQ(rs.texto("Negocio"), "FERRETERIA");
    EXPECT_EQ(rs.texto("Categoria"), "FERRETES");
    EXPECT_EQ(rs.texto("CodigoBarras"), "REF-9");
    EXPECT_EQ(rs.numero("PrecioUnidad"), 120);
    EXPECT_EQ(rs.numero("Precio1"), 1.3);
    EXPECT_EQ(rs.numero("Precio4"), 2);

    // Drops the first import's message, so that the comparison below sees only the second one's.
    mensajes.mensajes.clear();
    QStringList sinReferencia = titulos;
    // Index 4 is "Referencia". The row below has eight cells to match the eight titles left.
    sinReferencia.removeAt(4);
    r = importar(Formato::Detal,
                 hoja(sinReferencia, {{"10010002", "Tuerca", "50", "ACME", "1", "", "", ""}}));
    EXPECT_FALSE(r.completo);
    // The titles count as row 7 of the book, so the first data row is row 8.
    EXPECT_EQ(mensajes.textos(),
              QStringList{"El libro no tiene la columna \"Referencia\" en la fila 7; no se importó nada."});
    EXPECT_EQ(filas("SELECT COUNT(*) FROM PRODUCTOS"), 1);
}

TEST_P(ImportacionProductosTest, AFailingRowStopsTheImportNamingItAndTheRowsBeforeItStay)
{
    // The trigger text is in capitals while the sheet says "Malo", so the failure also relies on
    // the import storing names in upper case.
    fallarInsercion("PRODUCTOS", "NombreProducto", "MALO");
    const auto r =
        importar(Formato::Restaurante, hoja({"CodigoAB", "Nombre Producto", "Precio", "Negocio", "Categoria",
                                             "Precio 1", "Precio 2", "Precio 3"},
                                            {{"10010001", "Bueno", "1", "COCINA", "PLATOS", "", "", ""},
                                             {"10010002", "Malo", "1", "COCINA", "PLATOS", "", "", ""},
                                             {"10010003", "Nunca", "1", "COCINA", "PLATOS", "", "", ""}}));
    EXPECT_FALSE(r.completo);
    EXPECT_EQ(r.creados, 1);
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    // The failing row is the second data row: titles in 7, "Bueno" in 8, "Malo" in 9.
    EXPECT_TRUE(mensajes.textos()[0].startsWith("La fila 9 del libro (código 10010002) no se pudo grabar"));
    EXPECT_EQ(mensajes.mensajes[0].icono, IconoMensaje::Critico);
    EXPECT_EQ(valor("SELECT NombreProducto FROM PRODUCTOS"), "BUENO");
    // Nothing of the failed row stays: neither its twin nor its outbox row.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM INSUMOS"), 1);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 2"), 1);
}

// The nine columns from Domingo to Especial2 fill levels 1 to 9 in that order. For a new product
// "x" is stored as 0, while for a stored one an empty cell keeps the old level, so only 10 and 90
// change.
TEST_P(ImportacionProductosTest, WeekdayLayoutFillsNineLevelsAndRespectsNamesInUse)
{
    producto("10010001", "SOPA", 8000, "PLATOS");
    nivelesGuardados("10010001");
    QList<int> avances;
    const auto r = importar(
        Formato::Semana,
        hoja({"CodigoAB", "Nombre Producto", "Precio", "Categoria", "Negocio", "Domingo", "Lunes", "Martes",
              "Miercoles", "Jueves", "Viernes", "Sabado", "Especial1", "Especial2"},
             {
                 {"10010002", "Jugo", "3000", "", "BAR", "12.5", "2", "3", "4", "5", "6", "7", "8", "x"},
                 {"10010003", "SOPA", "1", "PLATOS", "COCINA", "1", "1", "1", "1", "1", "1", "1", "1", "1"},
                 {"10010001", "", "", "PLATOS", "COCINA", "10", "", "", "", "", "", "", "", "90"},
             }),
        &avances);
    EXPECT_EQ(r.creados, 1);
    EXPECT_EQ(r.actualizados, 1);
    EXPECT_EQ(r.omitidos, 1); // a new code whose name another product has
    // This layout reports after each row, the omitted one included.
    EXPECT_EQ(avances, (QList<int>{1, 2, 3}));
    EXPECT_EQ(niveles("10010002"), (QList<double>{12.5, 2, 3, 4, 5, 6, 7, 8, 0}));
    // No row is held back for its empty category; the product store gives it its own.
    EXPECT_EQ(valor("SELECT Categoria FROM PRODUCTOS WHERE CodigoAB = '10010002'"), "SERVICIO");
    EXPECT_EQ(niveles("10010001"), (QList<double>{10, 2, 3, 4, 5, 6, 7, 8, 90}));
    EXPECT_EQ(filas("SELECT COUNT(*) FROM PRODUCTOS"), 2);
}

TEST_P(ImportacionProductosTest, HeaderOnlySheetChangesNothingAndStillReloadsTheCatalogue)
{
    producto("10010001", "SOPA", 8000, "PLATOS");
    // Emptied after the product is stored, so the size of 1 checked below can only come from the
    // reload.
    ListaProductosVenta.clear();
    ImportacionProductos i(Formato::Restaurante);
    Recordset rs = hoja(i.columnas(), {});
    EXPECT_TRUE(i.importar(rs).completo);
    EXPECT_EQ(mensajes.textos(), QStringList{"Importacion terminada"});
    EXPECT_EQ(ListaProductosVenta.size(), 1);
}

TEST_P(ImportacionProductosTest, ProgressEveryTwoHundredRows)
{
    // This local list hides the fixture's filas query helper inside this test.
    QList<QStringList> filas;
    // "x" is not a valid code, so all 450 rows are passed over. Progress still counts them, and
    // the last 50 do not make up another report.
    for (int i = 0; i < 450; ++i)
        filas << QStringList{"x", "", "", "", "", "", "", ""};
    QList<int> avances;
    ImportacionProductos i(Formato::Restaurante);
    i.avance = [&](int n) { avances << n; };
    Recordset rs = hoja(i.columnas(), filas);
    EXPECT_EQ(i.importar(rs).omitidos, 450);
    EXPECT_EQ(avances, (QList<int>{200, 400}));
}

INSTANCIAR_POR_MOTOR(ImportacionProductosTest);

} // namespace
