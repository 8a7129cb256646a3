/*
 * Checks the queries of DAO_Productos that feed product lists, grids, the sold-out list, pictures
 * and recipe ingredients. Each test fills PRODUCTOS and, where needed, INSUMOS, the recipe lines
 * and the day's movements, then compares what the queries return. Two conventions run through it:
 * the row with code "0" is a sentinel that many of these queries leave out, and several lists
 * answer "nothing" with one blank entry. Products and their INSUMOS twins are stored separately,
 * so the tests can leave either side missing.
 */
#include "PruebaCatalogo.h"

#include "catalogue/DAO_Productos.h"

#include <QBuffer>

namespace
{

class ListasProductos : public PruebaCatalogo
{
protected:
    DAO_Productos dao;

    // Reads from the current row to the end, so a freshly opened result gives the whole column.
    QStringList columna(Recordset rs, const QString& campo)
    {
        QStringList r;
        for (; !rs.Eof(); rs.MoveNext())
            r << rs.texto(campo);
        return r;
    }
};

// With only the sentinel stored, most lists give one blank entry, but the blocked products of a
// category give "0" and getAllRs gives no rows. Callers have to handle each form.
TEST_P(ListasProductos, OnlyTheSentinelMeansNoProduct)
{
    producto("0", "*", 0, "");
    EXPECT_EQ(dao.cantidadProductosRegistrados(), 0);
    EXPECT_EQ(dao.lista_negocio(), QStringList{QString()});
    EXPECT_EQ(dao.getCategorias(""), QStringList{QString()});
    EXPECT_EQ(dao.getGrupos(), QStringList{QString()});
    EXPECT_EQ(dao.getProductosCategoriaBloqueados("PLATOS"), QStringList{"0"});
    EXPECT_EQ(dao.getProductosAgotados(), QStringList{QString()});
    const QList<RegistroProducto> nombres = dao.ListaProductosNombre("", 0);
    ASSERT_EQ(nombres.size(), 1);
    EXPECT_TRUE(nombres[0].CodigoAB.isEmpty());
    EXPECT_EQ(dao.getAllRs().RecordCount(), 0);
    const QList<QStringList> clases = dao.ListaClasificacionAB();
    ASSERT_GT(clases.size(), 1);
    // With classifications stored, the list opens with a pair of blanks. With the table emptied
    // below, it is a single entry with one blank cell instead.
    EXPECT_EQ(clases[0], (QStringList{"", ""}));
    conn().comando("DELETE FROM PUAB");
    EXPECT_EQ(dao.ListaClasificacionAB(), QList<QStringList>{QStringList{QString()}});
    // An empty catalogue is a normal state and must not raise a message.
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

TEST_P(ListasProductos, GroupsCategoriesAndAreas)
{
    producto("1", "COLA", 10, "BEBIDAS >GASEOSAS");
    producto("2", "MORA", 10, "BEBIDAS >JUGOS");
    producto("3", "FLAN", 10, "POSTRES");
    producto("4", "TE", 10, "CALIENTES>AROMATICAS"); // a group written without the blank
    producto("5", "OCULTO", 10, "NN");
    conn().comando("UPDATE PRODUCTOS SET Negocio = 'BAR' WHERE CodigoAB IN ('1', '2')");
    conn().comando("UPDATE PRODUCTOS SET Negocio = NULL WHERE CodigoAB = '4'");
    conn().comando("UPDATE PRODUCTOS SET Bloquear = 1 WHERE CodigoAB IN ('2', '3')");

    // The group is the text before ">" without its trailing blank, so "CALIENTES>AROMATICAS" works
    // as well. A category without ">" falls under OTROS, which comes first.
    EXPECT_EQ(dao.getGrupos(), (QStringList{"OTROS", "BEBIDAS", "CALIENTES"}));
    EXPECT_EQ(dao.getCategorias("OTROS"), QStringList{"POSTRES"});
    EXPECT_EQ(dao.getCategorias("BEBIDAS"), (QStringList{"BEBIDAS >GASEOSAS", "BEBIDAS >JUGOS"}));
    EXPECT_EQ(dao.getCategorias("CALIENTES"), QStringList{"CALIENTES>AROMATICAS"});
    // The group name is compared with its case, so "otros" matches nothing and gives the single
    // blank.
    EXPECT_EQ(dao.getCategorias("otros"), QStringList{QString()});
    // An empty group means all of them, yet five products in five categories give four: NN is left
    // out.
    EXPECT_EQ(dao.getCategorias("").size(), 4);
    // Areas are listed once each, but two blanks appear although only product 4 has a NULL area,
    // so callers must expect blank entries.
    EXPECT_EQ(dao.lista_negocio(), (QStringList{"", "", "BAR", "COCINA"}));
    EXPECT_EQ(dao.getProductosCategoriaBloqueados("BEBIDAS >JUGOS"), QStringList{"2"});
    // Four rows come back though only two products are blocked, so this query does not list
    // blocked products alone.
    EXPECT_EQ(columna(dao.ProductosBloqueados("TODAS"), "NombreProducto").size(), 4);
    EXPECT_EQ(columna(dao.ProductosBloqueados("POSTRES"), "NombreProducto"), QStringList{"FLAN"});
    // Only the capital form means every category; in lower case it is taken as a category name
    // that no product has.
    EXPECT_EQ(dao.ProductosBloqueados("todas").RecordCount(), 0);
    EXPECT_EQ(dao.cantidadProductosRegistrados(), 5);
}

TEST_P(ListasProductos, PriceLevelsInUse)
{
    // a and b are levels 1 to 3 of two products, and niveles is the number of levels whose sum
    // over both is above 0. In the third case the sums are -4, -1 and 0, which gives 0 although
    // some single prices are positive. In the first, only level 3 counts, so the result is 1 and
    // not 3.
    struct Caso {
        QVariantList a, b;
        int niveles;
    };
    const QList<Caso> casos{
        {{0, 0, 5}, {0, 0, 0}, 1},
        {{0, 0, 0}, {0, 0, 0}, 0},
        {{-5, 3, 0}, {1, -4, 0}, 0},
        {{100, 0, 200}, {0, 50, 0}, 3},
    };
    for (const Caso& c : casos) {
        conn().comando("DELETE FROM PRODUCTOS");
        producto("1", "A", 10, "X", 1, c.a);
        producto("2", "B", 10, "X", 1, c.b);
        // Level 4 is filled in every case and must not add to the count.
        conn().comando("UPDATE PRODUCTOS SET Precio4 = 99");
        EXPECT_EQ(dao.getCuantasListasPrecio(), c.niveles);
    }
}

TEST_P(ListasProductos, ProductsWithoutTheirTwinAreLeftOutOfTheTwinLists)
{
    // SOPA has a twin in INSUMOS, HUERFANO has none, and ARROZ exists only in INSUMOS. Which names
    // appear below tells which table a query starts from.
    producto("10010001", "SOPA", 5000);
    producto("10010002", "HUERFANO", 5000);
    producto("0", "*", 0, "");
    insumo("10010001", "SOPA", 0);
    insumo("30", "ARROZ", 1);
    linea("10010001", "30", 10);

    // ListaProductosBusqueda returns the statement, not rows; the caller runs it and binds the
    // pattern. "%sop%" finds SOPA whatever the case.
    Recordset busqueda = conn().Query(dao.ListaProductosBusqueda(), {"%sop%"});
    EXPECT_EQ(columna(busqueda, "NombreProducto"), QStringList{"SOPA"});
    EXPECT_EQ(columna(dao.getAllNombresRs(), "NombreProducto"), (QStringList{"HUERFANO", "SOPA"}));
    EXPECT_EQ(dao.getAllRs().RecordCount(), 2);

    Recordset grid = dao.DetallesProductos();
    EXPECT_EQ(columna(grid, "Nombre Producto"), (QStringList{"ARROZ", "SOPA"}));
    EXPECT_EQ(grid.FieldName(1), "Nombre Producto");

    Recordset lista = dao.getDetalleProductosRs();
    ASSERT_EQ(lista.RecordCount(), 2);
    EXPECT_EQ(lista.FieldName(8), "Area de Preparación");
    // Rows are sorted by name, so the last is SOPA and the first ARROZ.
    lista.MoveLast();
    // Joining the cells shows that three of the four marks are set, without telling which one is
    // blank.
    EXPECT_EQ(lista.texto("Lo Vendo") + lista.texto("Lo Compro") + lista.texto("Lo cuento") +
                  lista.texto("Lo preparo"),
              "(v)(v)(v)");
    // Prices arrive as formatted text, with a dot for thousands and a comma for decimals, so they
    // cannot be used as numbers.
    EXPECT_EQ(lista.texto("Precio") + " " + lista.texto("Precio 2"), "5.000,00 0,00");
    lista.MoveFirst();
    EXPECT_EQ(lista.texto("Nombre Producto"), "ARROZ");
    EXPECT_EQ(lista.texto("Lo Vendo") + lista.texto("Lo cuento") + lista.texto("Lo preparo"), "(v)");

    // The retail grid shows every row, the sentinel too, and a level of 0 divides by 1.
    ModoFuncionamiento = 4;
    conn().comando("UPDATE PRODUCTOS SET Precio1 = 2 WHERE CodigoAB = '10010001'");
    Recordset minorista = dao.DetallesProductos();
    EXPECT_EQ(minorista.RecordCount(), 3);
    // Walks to the product by code, so the check does not depend on the grid's order.
    while (!minorista.Eof() && minorista.texto("CODIGOAB") != "10010001")
        minorista.MoveNext();
    ASSERT_FALSE(minorista.Eof());
    // Level 1 is 2, so 5000 / 2 = 2500; level 2 is 0, so its value stays 5000.
    EXPECT_EQ(minorista.numero("Valor1") + minorista.numero("Valor2"), 2500 + 5000);
}

TEST_P(ListasProductos, SoldOutProductsFromStock)
{
    // Stock at the last close 10; today: 4 bought, 9 used by sales of a dish, 5 as side dish.
    insumo("30", "ARROZ", 1);
    conn().comando("UPDATE INSUMOS SET CantKal = 10 WHERE codigo = '30'");
    insumo("31", "PAPA", 1);
    conn().comando("UPDATE INSUMOS SET CantKal = 3 WHERE codigo = '31'");
    insumo("40", "GASEOSA", 1);
    conn().comando("UPDATE INSUMOS SET CantKal = 2 WHERE codigo = '40'");
    insumo("50", "SIN CONTAR", 0);
    producto("40", "GASEOSA", 2000);
    producto("900", "ARROZ CON POLLO", 9000);
    producto("901", "BANDEJA", 9000);
    linea("900", "30", 3);
    linea("900", "50", 3);
    linea("901", "31", 1, "VARIABLE 1");
    conn().comando("INSERT INTO MOVINVHOY (Codigo, Cantidad, Fecha) VALUES ('30', 4, '2026-03-14')");
    // Sales are stored as negative quantities, so three dishes with 3 of item 30 each take 9 from
    // stock.
    conn().comando("INSERT INTO Comandas (CodigoAB, Cantidad, Concepto, Fecha) VALUES "
                   "('900', -3, 'Ventas', '2026-03-14'), ('40', -1, 'Ventas', '2026-03-14')");
    conn().comando("INSERT INTO Acompanamientos (IDCOMANDA, CODINSUMO, CANTIDAD) VALUES (1, 31, 5)");

    // Item 30: 10 + 4 - 9 = 5. Item 31: 3 - 5 = -2, with nothing but the side-dish row taking from
    // it. Item 40 has no recipe and is sold as itself: 2 - 1 = 1.
    EXPECT_EQ(valor("SELECT TOTAL FROM INSUMOSAGOTADOS WHERE CODIGO = '30'").toDouble(), 5);
    EXPECT_EQ(valor("SELECT TOTAL FROM INSUMOSAGOTADOS WHERE CODIGO = '31'").toDouble(), -2);
    EXPECT_EQ(valor("SELECT TOTAL FROM INSUMOSAGOTADOS WHERE CODIGO = '40'").toDouble(), 1);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM INSUMOSAGOTADOS WHERE CODIGO = '50'"), 0);
    // A side-dish choice out of stock makes its dish sold out.
    EXPECT_EQ(dao.getProductosAgotados(), QStringList{"901"});
    conn().comando("INSERT INTO Comandas (CodigoAB, Cantidad, Concepto, Fecha) VALUES ('40', -1, 'Ventas', "
                   "'2026-03-14'), ('900', -2, 'Ventas', '2026-03-14')");
    // A total of 0 already counts as sold out: item 40 is at 2 - 2 = 0. Item 30 is at 14 - 15 = -1
    // after five dishes, which takes 900 with it.
    EXPECT_EQ(dao.getProductosAgotados(), (QStringList{"40", "900", "901"}));
}

TEST_P(ListasProductos, PictureOfAProduct)
{
    producto("1", "CON FOTO", 10);
    producto("2", "SIN FOTO", 10);
    // The unusual size of 4 by 3 identifies this picture when it is read back.
    QImage roja(4, 3, QImage::Format_RGB32);
    roja.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    roja.save(&buffer, "PNG");
    // The column holds the encoded PNG bytes, bound as a parameter because they are binary.
    conn().comando("UPDATE PRODUCTOS SET Imagen = ? WHERE CodigoAB = '1'", {bytes});
    EXPECT_EQ(dao.MostrarImagenProducto("CON FOTO").size(), QSize(4, 3));
    EXPECT_TRUE(dao.MostrarImagenProducto("NADIE").isNull());
    dao.MostrarImagenProducto("SIN FOTO"); // the default picture, when the program folder has one
}

TEST_P(ListasProductos, IngredientsOfAFixedRecipeInStockUnits)
{
    // CantidadMedida is how much one stock unit holds: 2 kilograms are 2000 grams, and 2000 / 500
    // = 4 units of ARROZ. The 0 of ACEITE must not be divided by, so its 100 stays 100.
    conn().comando("INSERT INTO INVENTAR (Nombre, Medida, CantidadMedida) VALUES ('ARROZ', 'GRAMOS', 500), "
                   "('ACEITE', 'CC', 0)");
    conn().comando("INSERT INTO RZS (producto, insumo, cantidad, medida, tipo) VALUES "
                   "('PAELLA', 'ARROZ', 2, 'KILOGRAMO', 'FIJO'), ('PAELLA', 'ACEITE', 100, 'CC', 'FIJO'), "
                   "('PAELLA', 'ARROZ', 1, 'KILOGRAMO', 'VARIABLE 1')");
    const QList<InsumoConsumido> lista = dao.ListaInsumosReceta("PAELLA");
    // A blank entry leads the list, so the loop below starts at 1. The VARIABLE line is left out,
    // otherwise there would be a fourth entry.
    ASSERT_EQ(lista.size(), 3);
    EXPECT_TRUE(lista[0].nombre.isEmpty());
    QStringList r;
    for (int i = 1; i < lista.size(); ++i)
        r << QString("%1 %2").arg(lista[i].nombre).arg(lista[i].cantidad);
    r.sort();
    EXPECT_EQ(r, (QStringList{"ACEITE 100", "ARROZ 4"}));
    // The recipe lines alone are not enough: PAELLA is found only once INVENTAR has a row with its
    // name.
    EXPECT_EQ(columna(dao.ProductosCompuestosFiltro("aell"), "PRODUCTO"), QStringList{});
    conn().comando("INSERT INTO INVENTAR (Nombre, Medida, CantidadMedida) VALUES ('PAELLA', 'UNIDAD', 1)");
    EXPECT_EQ(columna(dao.ProductosCompuestosFiltro("aell"), "PRODUCTO"), QStringList{"PAELLA"});
}

INSTANCIAR_POR_MOTOR(ListasProductos);

} // namespace
