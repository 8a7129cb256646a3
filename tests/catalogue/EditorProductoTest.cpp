/*
 * Checks EditorProducto, which edits an ingredient, its product and its recipe as one item. The
 * editor holds the code, the flags and the recipe, while the typed fields travel in a Campos:
 * cargar sets the flags and returns the fields, and guardar takes them back and reports a
 * Resultado. The code must be set before either call, and flags and recipe lines before guardar.
 * Saved rows are mostly read with plain SQL, independently of the editor's own loading.
 */
#include "../inventory/PruebaInventario.h"

#include "catalogue/EditorProducto.h"
#include "settings/VariablesGlobales.h"

namespace
{

class EditorProductoPrueba : public PruebaInventario
{
protected:
    void SetUp() override
    {
        PruebaInventario::SetUp();
        LongitudPrefijoInventario = 4;
        // Under this regime a product needs a tax to be saved, which the tax test below relies on.
        Regimen = "Comun";
    }
    // Builds the record in memory for receta.elegir; it writes no row, so the tests store the
    // ingredient separately with insumo.
    RegistroInsumo ingrediente(const QString& codigo, const QString& nombre, double costo)
    {
        RegistroInsumo i;
        i.codigo = codigo;
        i.nombre = nombre;
        i.Costo = costo;
        i.medida = "GRAMOS";
        return i;
    }
};

TEST(EditorProductoMarcos, FlagsExcludeEachOtherAndTheFramesStack)
{
    EditorProducto e;
    // Bought and prepared exclude each other: setting one clears the other, so the last call wins.
    e.setCompro(true);
    e.setPreparo(true);
    EXPECT_FALSE(e.marcas().compro);
    e.setCompro(true);
    EXPECT_FALSE(e.marcas().preparo);
    e.setCombo(true);
    EXPECT_FALSE(e.marcas().combo); // not sold, no combo
    e.setVendo(true);
    e.setCombo(true);
    // Combo depends on sold, so clearing sold takes combo with it.
    e.setVendo(false);
    EXPECT_FALSE(e.marcas().combo);

    EditorProducto::Marcas todas;
    todas.vendo = todas.combo = todas.cuento = todas.preparo = true;
    const EditorProducto::Apilado a = EditorProducto::apilar(todas);
    EXPECT_TRUE(a.barra);
    EXPECT_EQ(a.maximo, -20);
    // The recipe frame's top is the sum of the heights stacked above it, here 11205. The 1350 in
    // it is the height that cuento alone also contributes below.
    EXPECT_EQ(a.arriba[EditorProducto::Receta], 5400 + 4455 + 1350);

    EditorProducto::Marcas cuento;
    cuento.cuento = true;
    EXPECT_FALSE(EditorProducto::apilar(cuento).barra);
    EXPECT_EQ(EditorProducto::apilar(cuento).alto, 1350 + 240);
}

TEST_P(EditorProductoPrueba, NewItemsGetAProductOnlyWithAPrice)
{
    EditorProducto e;
    e.codigo = "1011";
    e.setVendo(true);
    EditorProducto::Campos c;
    c.nombre = "Limonada";
    c.precio = "5000";
    c.categoria = "BEBIDAS";
    c.area = "Seleccione Uno";
    c.preciosOpcionales = {"4500", "", ""};
    EditorProducto::Resultado r = e.guardar(c, QString());
    ASSERT_TRUE(r.hecho) << r.mensaje.toStdString();
    EXPECT_EQ(r.mensaje, "Registro Correcto");
    // The editor was given a four-character prefix, and the save may leave a longer code in it, so
    // later queries use e.codigo.
    EXPECT_EQ(e.codigo.left(4), "1011");
    EXPECT_EQ(texto("SELECT nombre FROM INSUMOS WHERE codigo = ?", {e.codigo}), "LIMONADA");
    EXPECT_EQ(texto("SELECT Categoria FROM PRODUCTOS WHERE CodigoAB = ?", {e.codigo}), "BEBIDAS");
    EXPECT_EQ(texto("SELECT Negocio FROM PRODUCTOS WHERE CodigoAB = ?", {e.codigo}), "COCINA"); // the prompt is no area
    EXPECT_DOUBLE_EQ(numero("SELECT Precio1 FROM PRODUCTOS WHERE CodigoAB = ?", {e.codigo}), 4500);

    EditorProducto solo;
    solo.codigo = "1011";
    // c still carries the level price 4500, but solo is not marked as sold and its price is 0, so
    // no product row comes of it.
    c.nombre = "Sal";
    c.precio = "0";
    ASSERT_TRUE(solo.guardar(c, QString()).hecho);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM INSUMOS WHERE nombre = 'SAL'"), 1);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM PRODUCTOS WHERE CodigoAB = ?", {solo.codigo}), 0);

    // Saved again at price 0, the ingredient still gets no product.
    EditorProducto otra;
    otra.codigo = solo.codigo;
    EditorProducto::Campos leidos = otra.cargar();
    EXPECT_EQ(leidos.nombre, "SAL");
    ASSERT_TRUE(otra.guardar(leidos, QString()).hecho);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM PRODUCTOS WHERE CodigoAB = ?", {solo.codigo}), 0);
}

TEST_P(EditorProductoPrueba, AStoredItemLoadsItsFlagsAndKeepsItsHigherLevelPrices)
{
    insumo("10110001", "CARNE", "", 1, 0, "Materia Prima", "GRAMOS", 20);
    insumo("20000001", "HAMBURGUESA", "", 1, 2, "Materia Prima", "Unidad");
    conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio, PrecioUnidad, ImpX, Precio1, "
                   "Precio2, Precio3, Precio4, Precio9) VALUES ('20000001', 'HAMBURGUESA', 'PLATOS', 'COCINA', 12000, "
                   "2, 11000, 10000, 9000, 8000, 5000)");
    receta("20000001", "HAMBURGUESA", "10110001", "CARNE", 150, "FIJO", "GRAMOS");

    EditorProducto e;
    e.codigo = "20000001";
    EditorProducto::Campos c = e.cargar();
    EXPECT_TRUE(e.marcas().vendo);
    EXPECT_TRUE(e.marcas().cuento);
    EXPECT_TRUE(e.marcas().preparo);
    EXPECT_FALSE(e.marcas().compro); // a raw material with a recipe opens as prepared
    EXPECT_EQ(c.lista, 2);
    // The form counts taxes from 0 and ImpX from 1: the stored 2 is position 1 here.
    EXPECT_EQ(c.indiceImpuesto, 1);
    EXPECT_EQ(c.preciosOpcionales[0], "11000");
    ASSERT_EQ(e.receta.filas().size(), 1);
    // 150 GRAMOS at a cost of 20 each.
    EXPECT_DOUBLE_EQ(e.receta.total(), 3000);

    // One more line, saved: fixed lines and the total as cost; level prices 4 to 9 untouched.
    insumo("10110002", "PAN", "", 1, 0, "Materia Prima", "Unidad", 500);
    // elegir picks the ingredient, then aceptar adds the line with the typed quantity: 3000 + 1 *
    // 500 = 3500, the cost stored below.
    e.receta.elegir(ingrediente("10110002", "PAN", 500));
    ASSERT_TRUE(e.receta.aceptar("1"));
    c.preciosOpcionales[0] = "11500";
    ASSERT_TRUE(e.guardar(c, QString()).hecho);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM RZS WHERE IdProducto = '20000001' AND tipo = 'FIJO'"), 2);
    EXPECT_DOUBLE_EQ(numero("SELECT Costo FROM INSUMOS WHERE codigo = '20000001'"), 3500);
    EXPECT_DOUBLE_EQ(numero("SELECT Precio1 FROM PRODUCTOS WHERE CodigoAB = '20000001'"), 11500);
    EXPECT_DOUBLE_EQ(numero("SELECT Precio4 FROM PRODUCTOS WHERE CodigoAB = '20000001'"), 8000);
    EXPECT_DOUBLE_EQ(numero("SELECT Precio9 FROM PRODUCTOS WHERE CodigoAB = '20000001'"), 5000);

    // Unchecked "Lo preparo" keeps the stored lines.
    EditorProducto sin;
    sin.codigo = "20000001";
    EditorProducto::Campos campos = sin.cargar();
    sin.setPreparo(false);
    // This makes the recipe in memory differ from the stored one; had the save written it, one
    // fixed line would be left instead of two.
    sin.receta.quitar(0);
    ASSERT_TRUE(sin.guardar(campos, QString()).hecho);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM RZS WHERE IdProducto = '20000001' AND tipo = 'FIJO'"), 2);
}

// A product stored without a tax (before the regime became common) shows none rather than the first
// of the list, cannot be saved so, and the tax chosen is stored with its own rate's amount.
TEST_P(EditorProductoPrueba, TheFormShowsAndStoresTheTaxTheProductHasWithItsOwnRate)
{
    insumo("20000002", "JUGO DE MORA", "", 1, 0, "Producto Terminado", "Unidad");
    conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio, PrecioUnidad, ImpX, ImpVr) "
                   "VALUES ('20000002', 'JUGO DE MORA', 'BEBIDAS', 'BAR', 10800, 0, 0)");
    // The position chosen below depends on this row; if the tax list changes, the test stops here
    // instead of failing later on an amount.
    ASSERT_EQ(texto("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Impuesto3'"), "Impoconsumo 8");
    EditorProducto e;
    e.codigo = "20000002";
    EditorProducto::Campos c = e.cargar();
    // ImpX 0 names no tax, so the position is -1; a 0 here would select the first tax, and the
    // next save would store it.
    EXPECT_EQ(c.indiceImpuesto, -1);
    const EditorProducto::Resultado sinImpuesto = e.guardar(c, QString());
    EXPECT_FALSE(sinImpuesto.hecho);
    EXPECT_EQ(sinImpuesto.mensaje, "Elija el impuesto del producto");
    EXPECT_EQ(filas("SELECT COUNT(*) FROM PRODUCTOS WHERE CodigoAB = '20000002' AND ImpX = 0"), 1);

    c.indiceImpuesto = 2; // "Impoconsumo 8"
    ASSERT_TRUE(e.guardar(c, QString()).hecho);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM PRODUCTOS WHERE CodigoAB = '20000002' AND ImpX = 3"), 1);
    // The price includes the tax: 10800 - 10800 / 1.08 = 800. At 19 % it would be about 1724.
    EXPECT_DOUBLE_EQ(numero("SELECT ImpVr FROM PRODUCTOS WHERE CodigoAB = '20000002'"), 800);
    EditorProducto otra;
    otra.codigo = "20000002";
    EXPECT_EQ(otra.cargar().indiceImpuesto, 2);
}

TEST_P(EditorProductoPrueba, AFailedSaveWritesNothingAndDeletingTakesTheProductToo)
{
    insumo("10110001", "CARNE", "", 1, 0, "Materia Prima", "GRAMOS", 20);
    insumo("20000001", "HAMBURGUESA", "", 1, 0, "Producto Terminado", "Unidad");
    conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, PrecioUnidad) VALUES "
                   "('20000001', 'HAMBURGUESA', 'PLATOS', 12000)");

    EditorProducto e;
    e.codigo = "20000001";
    EditorProducto::Campos c = e.cargar();
    // The new name is there to be undone: if it outlived the failed recipe insert, item and recipe
    // would not be saved as one.
    c.nombre = "HAMBURGUESA DOBLE";
    e.setPreparo(true);
    e.receta.elegir(ingrediente("10110001", "CARNE", 20));
    ASSERT_TRUE(e.receta.aceptar("300"));
    // From here on, inserting a FIJO line fails, so the save breaks at the recipe.
    fallarInsercion("RZS", "tipo", "FIJO");
    const EditorProducto::Resultado r = e.guardar(c, QString());
    EXPECT_FALSE(r.hecho);
    EXPECT_NE(r.mensaje, "Registro Correcto");
    EXPECT_EQ(texto("SELECT nombre FROM INSUMOS WHERE codigo = '20000001'"), "HAMBURGUESA");
    EXPECT_EQ(filas("SELECT COUNT(*) FROM RZS"), 0);

    // A movement of the item in MOVINVHOY counts as use and blocks the delete; once the row is
    // gone, the same editor can delete the item.
    conn().comando("INSERT INTO MOVINVHOY (ID, Codigo, Concepto, Fecha, Cantidad) VALUES (?, '20000001', "
                   "'Abierto', '2026-03-14', 1)",
                   {DAO_MovInv().TomarIdMovimiento()});
    // The text is compared exactly, trailing space included.
    EXPECT_EQ(e.eliminar().mensaje, "No se puede eliminar, el insumo se encuentra en uso ");
    conn().comando("DELETE FROM MOVINVHOY");
    EXPECT_TRUE(e.eliminar().hecho);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM INSUMOS WHERE codigo = '20000001'"), 0);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM PRODUCTOS WHERE CodigoAB = '20000001'"), 0);
}

INSTANCIAR_POR_MOTOR(EditorProductoPrueba);

} // namespace
