/*
 * Checks how DAO_Productos registers, modifies and deletes a product, together with everything
 * that moves with it: the twin row of the same code in INSUMOS, the log in Correcciones, the
 * messages queued in COMUNICACIONES and the notes in PREFERENCIASX. Each test prepares rows with
 * the fixture's direct writers, which queue nothing, calls the DAO and then reads the tables by
 * SQL. In the assertions on queued messages, table code 2 carries the product and 1 its ingredient
 * twin. A failed write must leave all of these tables as they were.
 */
#include "PruebaCatalogo.h"

#include "catalogue/DAO_Productos.h"
#include "foundation/db/DatabaseError.h"

namespace
{

class ProductoEscritura : public PruebaCatalogo
{
protected:
    DAO_Productos dao;

    // A four-character code such as 1001 is a prefix that registration extends to a full code,
    // while an eight-character one is stored as given. The blank Negocio is deliberate, since a
    // new product is then expected to end up in COCINA. Precios is zero-based against the columns:
    // index 1 goes to Precio2 and index 8 to Precio9.
    RegistroProducto nuevo(const QString& codigo, const QString& nombre)
    {
        RegistroProducto p;
        p.CodigoAB = codigo;
        p.NombreProducto = nombre;
        p.PrecioUnidad = 8000;
        p.CodigoClasificacion = 1001;
        p.Negocio = "  ";
        p.Categoria = "PLATOS";
        p.Precios = {7000, 6500, 0, 0, 0, 0, 0, 0, 9};
        return p;
    }
    // Gives the position of the last non-null CampoN, not the number of filled ones, so gaps in
    // the middle do not lower it. If Campo1 to Campo20 are sent and only Campo7 is null, the
    // result is still 20. It looks at the first matching message, so the tests call it when one
    // product message is queued.
    int columnasEnviadas(const QString& funcion)
    {
        Recordset rs =
            conn().Query("SELECT * FROM COMUNICACIONES WHERE Tabla = 2 AND Funcion = ?", {funcion});
        int n = 0;
        for (int i = 1; i <= 60; ++i)
            if (!rs.Fields(QString("Campo%1").arg(i)).isNull())
                n = i;
        return n;
    }
};

TEST_P(ProductoEscritura, ANewProductWithoutACategoryIsAService)
{
    // The last value shows that NN is recognised in lower case and with blanks around it.
    for (const char* categoria : {"", "NN", " nn "}) {
        RegistroProducto p = nuevo("1001", "jugo");
        p.Categoria = categoria;
        const int codigo = dao.RegistrarProducto(p);
        EXPECT_EQ(conn().Query("SELECT Categoria FROM PRODUCTOS WHERE CodigoAB = ?", {QString::number(codigo)})
                      .texto("Categoria"),
                  "SERVICIO")
            << categoria;
    }
}

TEST_P(ProductoEscritura, NewProductUnderAPrefixGetsTheNextCodeAndItsTwin)
{
    Regimen = "Comun";
    // No product holds 10010007, only an ingredient does, and the next code is still 10010008.
    // Numbering must therefore take INSUMOS into account, or the new twin could collide with an
    // existing ingredient.
    insumo("10010007", "HARINA");
    RegistroProducto p = nuevo("1001", "sopa.del dia");
    p.NombreProducto += QString(200, 'x');
    EXPECT_EQ(dao.RegistrarProducto(p), 10010008);
    // The caller's record is updated too: it receives the final code and the name with its dots
    // turned into blanks, but not the upper case used in the row.
    EXPECT_EQ(p.CodigoAB, "10010008");
    EXPECT_TRUE(p.NombreProducto.startsWith("sopa del dia"));

    Recordset fila = conn().Query("SELECT * FROM PRODUCTOS WHERE CodigoAB = '10010008'");
    ASSERT_FALSE(fila.Eof());
    // The name has 12 + 200 = 212 characters, so the row loses the last 12.
    EXPECT_EQ(fila.texto("NombreProducto"), ("SOPA DEL DIA" + QString(200, 'X')).left(200));
    EXPECT_EQ(fila.texto("Categoria"), "PLATOS");
    EXPECT_EQ(fila.texto("Negocio"), "COCINA");
    EXPECT_EQ(fila.Fields("ImpX").toInt(), 1);
    EXPECT_EQ(fila.texto("Actualiza"), "X");
    EXPECT_EQ(fila.numero("Precio2"), 6500);
    EXPECT_EQ(fila.numero("Precio9"), 9);

    Recordset gemelo = conn().Query("SELECT * FROM INSUMOS WHERE codigo = '10010008'");
    ASSERT_FALSE(gemelo.Eof());
    EXPECT_EQ(gemelo.texto("Categoria"), "Materia Prima");
    EXPECT_EQ(gemelo.texto("medida"), "Unidad");
    EXPECT_EQ(gemelo.Fields("EsProducto").toInt(), 1);

    EXPECT_EQ(valor("SELECT Concepto FROM Correcciones WHERE Estado = 'Productos'"), "Nuevo Producto");
    // The log carries the whole name; the product row and its twin cut it to the column's size.
    const QString entero = "SOPA DEL DIA" + QString(200, 'X');
    EXPECT_EQ(valor("SELECT NombreProducto FROM Correcciones WHERE Estado = 'Productos'"),
              "10010008 - " + entero);
    // The product's twenty columns followed by its tax row's nine.
    EXPECT_EQ(salida(2, "Campo21"), QStringList{"A:10010008:Impuesto1"});
    EXPECT_EQ(columnasEnviadas("A"), 29);
    EXPECT_EQ(salida(1, "Campo2"), QStringList{"A:10010008:" + entero.left(200)});
}

TEST_P(ProductoEscritura, ExistingTwinIsRenamedAndInRetailModeCostedAndListed)
{
    ModoFuncionamiento = 4;
    // Starts with no inventory list (0), so that the assignment of one can be seen below.
    insumo("10010003", "VIEJO NOMBRE", 0);
    RegistroProducto p = nuevo("10010003", "martillo");
    p.Categoria = "Ferreteria";
    p.ImpX = 0;
    dao.RegistrarProducto(p);
    Recordset gemelo = conn().Query("SELECT * FROM INSUMOS WHERE codigo = '10010003'");
    EXPECT_EQ(gemelo.texto("nombre"), "MARTILLO");
    EXPECT_EQ(gemelo.Fields("EsProducto").toInt(), 1);
    // The cost is taken from the product's unit price.
    EXPECT_EQ(gemelo.numero("Costo"), 8000);
    // Inventario holds a list number, and the XX0100 row named "Inventario" plus that number
    // describes the list. For list 5 the row would be Inventario5, expected to carry the category
    // in upper case.
    const int lista = gemelo.Fields("Inventario").toInt();
    EXPECT_GT(lista, 0);
    EXPECT_EQ(valor("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = ?", {QString("Inventario%1").arg(lista)}),
              "FERRETERIA");
    // Simplified regime: a tax index of 0 is stored as given.
    EXPECT_EQ(filas("SELECT ImpX FROM PRODUCTOS WHERE CodigoAB = '10010003'"), 0);
    EXPECT_EQ(columnasEnviadas("A"), 20);
}

TEST_P(ProductoEscritura, AFailedInsertLeavesNothingBehind)
{
    // The code is already taken, so inserting the product fails. The twin's rename, the log entry
    // and the queued messages belong to the same unit of work and must not survive it.
    producto("10010001", "SOPA", 5000);
    insumo("10010001", "SOPA");
    RegistroProducto p = nuevo("10010001", "OTRA SOPA");
    EXPECT_THROW(dao.RegistrarProducto(p), DatabaseError);
    EXPECT_EQ(valor("SELECT nombre FROM INSUMOS WHERE codigo = '10010001'"), "SOPA");
    EXPECT_EQ(filas("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM Correcciones"), 0);
}

TEST_P(ProductoEscritura, UpdateRewritesTheRowAndTheTwinsName)
{
    Regimen = "Comun";
    producto("10010001", "SOPA", 5000);
    insumo("10010001", "SOPA");
    // Starts from the stored record, so the fields the test does not touch are written back with
    // their own values.
    RegistroProducto p = dao.getProducto("10010001");
    p.NombreProducto = "sopa " + QString(210, 'y');
    p.Categoria.clear();
    p.Negocio.clear();
    p.ImpX = 0;
    p.Precios[0] = 4500;
    EXPECT_TRUE(dao.ModificarProducto(p));
    Recordset fila = conn().Query("SELECT * FROM PRODUCTOS WHERE CodigoAB = '10010001'");
    // 5 + 210 characters are all kept here, whereas registration cuts the name at 200.
    EXPECT_EQ(fila.texto("NombreProducto").size(), 215);
    // A cleared category or area is stored as no value.
    EXPECT_TRUE(fila.Fields("Categoria").isNull());
    EXPECT_TRUE(fila.Fields("Negocio").isNull());
    EXPECT_EQ(fila.Fields("ImpX").toInt(), 0);
    EXPECT_EQ(fila.numero("Precio1"), 4500);
    EXPECT_EQ(valor("SELECT nombre FROM INSUMOS WHERE codigo = '10010001'"), fila.texto("NombreProducto"));
    EXPECT_EQ(valor("SELECT Concepto FROM Correcciones WHERE Estado = 'Productos'"), "Modifica Producto");
    // No tax columns follow this time; the message ends with the product's own twenty.
    EXPECT_EQ(columnasEnviadas("A"), 20);

    // A code without a product changes nothing, not even the twin.
    insumo("10010002", "SOLO INSUMO");
    RegistroProducto otro = nuevo("10010002", "NUEVO NOMBRE");
    EXPECT_FALSE(dao.ModificarProducto(otro));
    EXPECT_EQ(valor("SELECT nombre FROM INSUMOS WHERE codigo = '10010002'"), "SOLO INSUMO");
}

TEST_P(ProductoEscritura, DeleteKeepsOrRemovesTheTwin)
{
    producto("10010001", "SOPA", 5000);
    insumo("10010001", "SOPA");
    // The helper inserts ingredients with EsProducto 0, so the flag is raised here to make its
    // reset visible after the delete.
    conn().comando("UPDATE INSUMOS SET EsProducto = 1");
    producto("10010002", "JUGO", 3000);
    insumo("10010002", "JUGO");
    // The parent of this ingredient is 10010002, so it has to disappear together with that one.
    insumo("10010003", "CAJA DE JUGO", 1, 12, 0, "10010002");
    conn().comando("INSERT INTO PREFERENCIASX VALUES ('SOPA', 'SIN SAL')");
    conn().comando("INSERT INTO PREFERENCIASX VALUES ('PLATOS', 'CALIENTE')");

    // With false the ingredient stays but stops being marked as a product. The notes under the
    // product's name go, while those of its category remain for the other products.
    EXPECT_TRUE(dao.Eliminar("10010001", false));
    EXPECT_EQ(filas("SELECT COUNT(*) FROM PRODUCTOS WHERE CodigoAB = '10010001'"), 0);
    EXPECT_EQ(filas("SELECT EsProducto FROM INSUMOS WHERE codigo = '10010001'"), 0);
    EXPECT_EQ(valor("SELECT Categoria FROM PREFERENCIASX"), "PLATOS");
    EXPECT_EQ(salida(2, "Campo2"), QStringList{"E:10010001:SOPA"});

    EXPECT_TRUE(dao.Eliminar("10010002", true));
    EXPECT_EQ(filas("SELECT COUNT(*) FROM INSUMOS WHERE codigo IN ('10010002', '10010003')"), 0);
    // The ingredient that was kept is sent again as an "A" message, because its flag changed.
    // Removing the other twin queues one "E" message for it and one for its child.
    EXPECT_EQ(salida(1, "Campo2"),
              (QStringList{"A:10010001:SOPA", "E:10010002:JUGO", "E:10010003:CAJA DE JUGO"}));

    EXPECT_FALSE(dao.Eliminar("999", true));
}

INSTANCIAR_POR_MOTOR(ProductoEscritura);

} // namespace
