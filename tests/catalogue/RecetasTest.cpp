/*
 * Checks DAO_Rzs, which keeps three kinds of recipe line in the table RZS, told apart by the
 * column tipo: FIJO for the fixed recipe, "VARIABLE n" for side-dish choices and RELACION for
 * lines that belong to an ingredient. Each writer replaces the existing lines of its own kind and
 * must leave the other kinds alone. The fixed and side-dish writers also queue messages under
 * table code 3 and log to Correcciones. The readers commonly add a blank entry, so the expected
 * sizes are often one more than the real lines.
 */
#include "PruebaCatalogo.h"

#include "foundation/db/DatabaseError.h"
#include "inventory/DAO_Rzs.h"

namespace
{

class Recetas : public PruebaCatalogo
{
protected:
    DAO_Rzs dao;

    // Every line gets the product name BANDEJA, which the log texts checked below end with. An
    // empty ingredient name makes a line that the writers skip.
    static LineaReceta nueva(int producto, int insumo, const QString& nombre, double cantidad,
                             const QString& tipo = "FIJO", const QString& grupo = QString())
    {
        LineaReceta l;
        l.IdProducto = producto;
        l.IdInsumo = insumo;
        l.producto = "BANDEJA";
        l.insumo = nombre;
        l.cantidad = cantidad;
        l.medida = "GRAMOS";
        l.tipo = tipo;
        l.NombreGrupo = grupo;
        return l;
    }
    // Gives each line as "IdInsumo/tipo/NombreGrupo/Actualiza", with nothing between the slashes
    // for an empty column. Sorting by tipo first puts FIJO before VARIABLE, whatever the
    // ingredient codes. The condition is pasted into the SQL as it stands, so values need their
    // own quotes.
    QStringList lineas(const QString& condicion)
    {
        QStringList r;
        for (Recordset rs = conn().Query("SELECT IdInsumo, tipo, NombreGrupo, Actualiza FROM RZS WHERE " +
                                         condicion + " ORDER BY tipo, IdInsumo");
             !rs.Eof(); rs.MoveNext())
            r << rs.texto("IdInsumo") + "/" + rs.texto("tipo") + "/" + rs.texto("NombreGrupo") + "/" +
                     rs.texto("Actualiza");
        return r;
    }
};

TEST_P(Recetas, FixedRecipeIsReplacedAsAWhole)
{
    linea("500", "30", 10);
    linea("500", "31", 20);
    linea("500", "40", 1, "VARIABLE 1");
    // This line has an ingredient code but no name, and that is enough for it not to be stored.
    LineaReceta vacia = nueva(500, 32, "", 5);
    dao.setRecetaFija({nueva(500, 33, "ARROZ", 150), vacia, nueva(500, 34, "SAL", 2)});
    EXPECT_EQ(lineas("IdProducto = '500'"), (QStringList{"33/FIJO//X", "34/FIJO//X", "40/VARIABLE 1//"}));
    // One delete message with one former line, then one message per new line.
    EXPECT_EQ(salida(3, "Campo2"), (QStringList{"E:500:30", "A:500:33", "A:500:34"}));
    EXPECT_EQ(valor("SELECT Concepto FROM Correcciones WHERE NombreProducto = 'SAL'"),
              "Modificacion Receta BANDEJA");
    EXPECT_EQ(valor("SELECT Estado FROM Correcciones WHERE NombreProducto = 'SAL'"), "Rzs");

    // A single blank line carrying only the code clears the fixed recipe.
    conn().comando("DELETE FROM COMUNICACIONES");
    // The product code is still needed here, since it tells which recipe to clear.
    LineaReceta limpiar;
    limpiar.IdProducto = 500;
    dao.setRecetaFija({limpiar});
    EXPECT_EQ(lineas("IdProducto = '500'"), QStringList{"40/VARIABLE 1//"});
    EXPECT_EQ(salida(3, "Campo2"), QStringList{"E:500:33"});
    // Clearing a recipe that is already empty queues no second delete message.
    dao.setRecetaFija({limpiar});
    EXPECT_EQ(salida(3, "Campo2"), QStringList{"E:500:33"});
}

TEST_P(Recetas, AFailedReplacementKeepsTheOldRecipe)
{
    linea("500", "30", 10);
    fallarInsercion("RZS", "insumo", "FALLA");
    EXPECT_THROW(dao.setRecetaFija({nueva(500, 33, "ARROZ", 150), nueva(500, 34, "FALLA", 2)}),
                 DatabaseError);
    EXPECT_EQ(lineas("IdProducto = '500'"), QStringList{"30/FIJO//"});
    EXPECT_EQ(filas("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM Correcciones"), 0);
}

TEST_P(Recetas, SideDishChoicesOfEveryGroup)
{
    linea("500", "30", 10);
    linea("500", "39", 1, "VARIABLE 3");
    // The old VARIABLE 3 choice goes although no new line uses that group, because all groups are
    // replaced together. The blank line at the end is skipped.
    dao.setRecetaVariable({nueva(500, 40, "PAPA", 1, "VARIABLE 1", "Principio"),
                           nueva(500, 41, "YUCA", 1, "VARIABLE 1"),
                           nueva(500, 40, "PAPA", 1, "VARIABLE 2", "Segundo"), LineaReceta()});
    // YUCA came without a group name and takes its tipo, VARIABLE 1, instead. Unlike the fixed
    // lines, these are not marked with X in Actualiza.
    EXPECT_EQ(lineas("IdProducto = '500'"),
              (QStringList{"30/FIJO//", "40/VARIABLE 1/Principio/", "41/VARIABLE 1/VARIABLE 1/",
                           "40/VARIABLE 2/Segundo/"}));
    // An ingredient of two groups sends the line of each group.
    EXPECT_EQ(salida(3, "Campo7"),
              (QStringList{"E:500:VARIABLE 3", "A:500:VARIABLE 1", "A:500:VARIABLE 1", "A:500:VARIABLE 2"}));
    EXPECT_EQ(valor("SELECT Concepto FROM Correcciones WHERE NombreProducto = 'YUCA'"),
              "Modificacion Receta AcompañamientosBANDEJA");
    EXPECT_EQ(valor("SELECT CODIGO FROM PREPARACIONES"), "500");

    QStringList grupos = dao.getGruposProducto("500");
    EXPECT_EQ(grupos, (QStringList{"VARIABLE 1", "VARIABLE 2"}));
    // A product without groups gives one empty string, not an empty list.
    EXPECT_EQ(dao.getGruposProducto("501"), QStringList{QString()});
    const QList<LineaReceta> insumos = dao.getInsumosAcompanamiento("500");
    // PAPA is in two groups but is listed once, so three stored lines give two ingredients.
    ASSERT_EQ(insumos.size(), 2);
    EXPECT_EQ(insumos[0].insumo, "PAPA");
    EXPECT_EQ(insumos[1].IdInsumo, 41);

    // A first line without ingredient clears the choices.
    dao.setRecetaVariable({nueva(500, 0, "", 0)});
    EXPECT_EQ(lineas("IdProducto = '500'"), QStringList{"30/FIJO//"});
}

TEST_P(Recetas, RelationLinesBelongToTheIngredient)
{
    linea("500", "30", 10, "RELACION");
    linea("501", "30", 10, "FIJO");
    linea("502", "31", 10, "RELACION");
    // The ingredient is the key here, not the product: the old RELACION line of ingredient 30 goes
    // even though it belonged to product 500. Its FIJO line and the RELACION line of ingredient 31
    // stay. Product 601 is not stored, as its line has no ingredient name.
    dao.setRelacionInsumo({nueva(600, 30, "ACEITE", 3), nueva(601, 30, "", 3)});
    EXPECT_EQ(lineas("IdInsumo = '30'"), (QStringList{"30/FIJO//", "30/RELACION//X"}));
    EXPECT_EQ(valor("SELECT IdProducto FROM RZS WHERE tipo = 'RELACION' AND IdInsumo = '30'"), "600");
    EXPECT_EQ(filas("SELECT COUNT(*) FROM RZS WHERE IdInsumo = '31'"), 1);
    // Unlike the other two writers, this one queues no message.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

TEST_P(Recetas, ReadersOfTheEditors)
{
    insumo("30", "ARROZ", 1, 1, 4, QString(), "Materia Prima");
    // Has no condition, so it must run before SALSA is added for that row to stay without an
    // estimate.
    conn().comando("UPDATE INSUMOS SET CostoEstimado = 5, Empaque = 'Bolsa'");
    insumo("31", "SALSA", 0, 1, 10, QString(), "Producto en Proceso");
    linea("500", "30", 10);
    linea("500", "99", 3); // an ingredient that is not in the master
    linea("500", "30", 1, "VARIABLE 2", "ARROZ");
    linea("500", "31", 1, "VARIABLE 1");
    linea("500", "30", 1, "VARIABLE 1");

    // With true the lines come back as stored, including 99. With false they are matched against
    // INSUMOS, which drops 99, and costed by quantity: 10 x 4 = 40, and 10 x 5 = 50 for the
    // estimate.
    const QList<LineaReceta> plano = dao.getRecetaFija("500", true);
    EXPECT_EQ(plano.size(), 2);
    const QList<LineaReceta> costeada = dao.getRecetaFija(500, false);
    ASSERT_EQ(costeada.size(), 1);
    EXPECT_EQ(costeada[0].insumo, "ARROZ");
    EXPECT_EQ(costeada[0].costo, 40);
    EXPECT_EQ(costeada[0].costoEstimado, 50);
    // A product without a recipe yields one blank line.
    EXPECT_EQ(dao.getRecetaFija("501", false).size(), 1);
    // Ingredient 30 stands in three lines of product 500, but a single entry is returned.
    EXPECT_EQ(dao.getRecetasInsumo("30").size(), 1);

    // An empty type selects the side-dish lines: three of them, sorted by group and then name,
    // plus a blank one at the end. The first was stored with the name I30 and is shown as ARROZ,
    // so the name comes from INSUMOS.
    const QList<LineaReceta> editor = dao.getLineasReceta("500", "");
    ASSERT_EQ(editor.size(), 4);
    EXPECT_EQ(editor[0].tipo + editor[0].insumo, "VARIABLE 1ARROZ");
    EXPECT_EQ(editor[1].tipo + editor[1].insumo, "VARIABLE 1SALSA");
    EXPECT_EQ(editor[2].tipo, "VARIABLE 2");
    EXPECT_EQ(editor[0].costoEstimado, 5);
    EXPECT_EQ(editor[0].Empaque, "Bolsa");
    EXPECT_TRUE(editor[3].insumo.isEmpty());
    EXPECT_EQ(dao.getLineasReceta("500", "FIJO").size(), 2);
    EXPECT_EQ(dao.getLineasReceta("501", "").size(), 1);

    // In operating mode 3 every raw material is offered as a fixed line.
    ModoFuncionamiento = 3;
    // Product 999 has no stored lines, so ARROZ can only come from the ingredient table.
    const QList<LineaReceta> todo = dao.getLineasReceta("999", "");
    ASSERT_EQ(todo.size(), 2);
    EXPECT_EQ(todo[0].insumo, "ARROZ");
    EXPECT_EQ(todo[0].NombreGrupo + todo[0].Actualiza + todo[0].tipo, "okXFIJO");
}

TEST_P(Recetas, SideDishGroupsOfEveryProduct)
{
    // With no side dishes at all the list still holds one blank entry.
    EXPECT_EQ(dao.getGruposAcompanamiento().size(), 1);
    linea("600", "40", 1, "VARIABLE 2");
    linea("500", "41", 1, "VARIABLE 1");
    linea("600", "42", 1, "VARIABLE 1");
    linea("500", "43", 1, "VARIABLE 2");
    linea("500", "44", 1, "VARIABLE 2");
    linea("500", "45", 1, "FIJO");
    // Two products make five entries: a blank one in front and two behind, so callers must expect
    // an empty IdProducto. Products and groups come out sorted although inserted in mixed order.
    // The two VARIABLE 2 lines of product 500 count as one group, and its FIJO line is ignored.
    const QList<GruposProducto> g = dao.getGruposAcompanamiento();
    ASSERT_EQ(g.size(), 5);
    EXPECT_TRUE(g[0].IdProducto.isEmpty());
    EXPECT_EQ(g[1].IdProducto, "500");
    EXPECT_EQ(g[1].grupos, (QStringList{"VARIABLE 1", "VARIABLE 2"}));
    EXPECT_EQ(g[2].IdProducto, "600");
    EXPECT_EQ(g[2].grupos, (QStringList{"VARIABLE 1", "VARIABLE 2"}));
    EXPECT_TRUE(g[3].IdProducto.isEmpty());
    EXPECT_TRUE(g[4].IdProducto.isEmpty());
}

// TEST_P cases run only once their fixture is instantiated with parameters.
INSTANCIAR_POR_MOTOR(Recetas);

} // namespace
