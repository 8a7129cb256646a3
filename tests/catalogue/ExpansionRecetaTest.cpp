#include "PruebaCatalogo.h"

#include "foundation/db/DatabaseError.h"
#include "inventory/DAO_Rzs.h"

namespace
{

class ExpansionReceta : public PruebaCatalogo
{
protected:
    DAO_Rzs dao;

    QStringList expandir(const QString& codigo, bool enReceta = false)
    {
        QStringList r;
        for (const InsumoConsumido& i : dao.getInsumosProducto(codigo, enReceta, 0, QString()))
            r << QString("%1 %2 %3 %4").arg(i.codigo, i.nombre).arg(i.cantidad).arg(i.Costo);
        return r;
    }
};

TEST_P(ExpansionReceta, NestedRecipesAreWalkedDownToCountedItems)
{
    // X: 30 of A (counted, own quantity 750, cost 40) and 200 of S (not counted). S's first
    // presentation P holds 1000 and is made of 500 of T and 100 of U, both counted. Then 5 of B.
    insumo("10", "A", 2, 750, 40);
    insumo("20", "S", 0, 1);
    insumo("21", "P", 0, 1000, 0, "20");
    insumo("30", "T", 1, 1, 2);
    insumo("31", "U", 1, 1, 3);
    insumo("40", "B", 1, 1, 1);
    linea("900", "10", 30);
    linea("900", "20", 200);
    linea("900", "40", 5);
    linea("21", "30", 500);
    linea("21", "31", 100);
    EXPECT_EQ(expandir("900"), (QStringList{"10 A 30 1200", "30 T 100 200", "31 U 20 60", "40 B 5 5"}));
}

TEST_P(ExpansionReceta, ItemsWithoutFixedLinesStandForThemselves)
{
    // An intermediate item whose only lines are side-dish lines comes back as itself, scaled.
    insumo("20", "SALSA", 0, 4);
    linea("20", "77", 1, "VARIABLE 1");
    linea("900", "20", 8);
    EXPECT_EQ(expandir("900"), QStringList{"20 SALSA 8 0"});
    // A product without fixed lines but with an ingredient row; nothing at all gives one blank line.
    insumo("800", "GASEOSA", 0, 1);
    EXPECT_EQ(expandir("800"), QStringList{"800 GASEOSA 1 0"});
    EXPECT_EQ(expandir("801"), QStringList{"  0 0"});
}

TEST_P(ExpansionReceta, ACountedItemAtTheTop)
{
    // The inventory layer reads "0900" back as "900": a counted item is then taken as itself.
    insumo("0900", "PAN", 1, 6);
    linea("0900", "40", 5);
    insumo("40", "B", 1, 1, 1);
    EXPECT_EQ(expandir("0900"), QStringList{"0900 PAN 6 0"});
    // Equal texts: the recipe is expanded, as it is for callers inside a recipe.
    insumo("901", "TORTA", 1, 6);
    linea("901", "40", 2);
    EXPECT_EQ(expandir("901"), QStringList{"40 B 2 2"});
    EXPECT_EQ(expandir("0900", true), QStringList{"40 B 5 5"});
}

TEST_P(ExpansionReceta, RecipesThatUseEachOtherAreRefused)
{
    insumo("20", "MASA", 0, 1);
    insumo("21", "RELLENO", 0, 1);
    linea("900", "20", 1);
    linea("20", "21", 2);
    linea("21", "20", 3);
    EXPECT_THROW(dao.getInsumosProducto("900"), DatabaseError);
    // A line that leads straight back to the item being walked stops there instead.
    conn().comando("DELETE FROM RZS WHERE IdProducto = '21'");
    linea("20", "20", 4);
    const QStringList r = expandir("900");
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0], "21 RELLENO 2 0");
    EXPECT_TRUE(r[1].startsWith("20  "));
}

INSTANCIAR_POR_MOTOR(ExpansionReceta);

} // namespace
