/*
 * Checks three uses of the recipe table RZS through DAO_Rzs: costing an item, keeping composite
 * products by name, and copying an intermediate recipe into the products that use it. Costing also
 * draws on the ingredient master and on COSTOS snapshots, whereas the other two work on product
 * and ingredient names.
 */
#include "PruebaCatalogo.h"

#include "inventory/DAO_Rzs.h"

namespace
{

class CostosReceta : public PruebaCatalogo
{
protected:
    DAO_Rzs dao;
    void snapshot(const QString& codigo, double promedio)
    {
        // The date is the same for all snapshots, so the newest one is told by insertion, not by
        // Fecha.
        conn().comando("INSERT INTO COSTOS (Fecha, Codigo, CostoP) VALUES ('2026-03-13', ?, ?)",
                       {codigo, promedio});
    }
};

TEST_P(CostosReceta, RecipeCostFirstThenTheItemsOwn)
{
    insumo("30", "ARROZ", 1, 1, 4);
    insumo("31", "POLLO", 1, 1, 10);
    insumo("800", "GASEOSA", 1, 1, 1500);
    insumo("801", "AGUA", 1, 1, 0);
    snapshot("30", 3);
    snapshot("30", 5); // the newest snapshot counts
    linea("900", "30", 100);
    linea("900", "31", 2);
    linea("900", "99", 7); // an ingredient missing from the master costs nothing
    // A variable line stays out of the cost; its 50 * 10 = 500 appears in neither sum.
    linea("900", "31", 50, "VARIABLE 1");

    std::array<double, 4> plato = dao.ValorReceta("900");
    // The first figure uses recorded costs, 400 + 20 = 420; the second the newest snapshots, 500 +
    // 20 = 520.
    EXPECT_DOUBLE_EQ(plato[0], 100 * 4 + 2 * 10);
    EXPECT_DOUBLE_EQ(plato[1], 100 * 5 + 2 * 10); // POLLO has no snapshot yet: its recorded cost
    EXPECT_EQ(plato[2], 0);
    EXPECT_EQ(plato[3], 0);

    // No recipe lines: the item's own cost fills both figures, and an unknown code gives 0 rather
    // than an error.
    std::array<double, 4> gaseosa = dao.ValorReceta("800");
    EXPECT_EQ(gaseosa[0], 1500);
    EXPECT_EQ(gaseosa[1], 1500);
    std::array<double, 4> nada = dao.ValorReceta("802");
    EXPECT_EQ(nada[0] + nada[1], 0);
    EXPECT_EQ(dao.ValorReceta("801")[0], 0);
}

TEST_P(CostosReceta, CompositeProductsByName)
{
    // No lines still gives one row, with a single empty column; a filled list opens with a blank
    // row of two.
    EXPECT_EQ(dao.lista_producto_compuesto("COMBO"), QList<QStringList>{QStringList{QString()}});
    EXPECT_TRUE(dao.registrar_proucto_compuesto("COMBO", "PAPAS", "2"));
    EXPECT_TRUE(dao.registrar_proucto_compuesto("COMBO", "HAMBURGUESA", "1,5"));
    EXPECT_TRUE(dao.registrar_proucto_compuesto("COMBO", "PAPAS", "2"));
    EXPECT_FALSE(dao.registrar_proucto_compuesto("COMBO", "GASEOSA", "dos"));
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].titulo, "Error dao_rzs lista_producto_compuesto");

    const QList<QStringList> lista = dao.lista_producto_compuesto("COMBO");
    EXPECT_EQ(lista, (QList<QStringList>{{"", ""}, {"HAMBURGUESA", "1,5"}, {"PAPAS", "2"}, {"PAPAS", "2"}}));

    // Only the first of two equal lines goes; a missing line is told.
    EXPECT_TRUE(dao.EliminarProductoCompuesto("COMBO", "PAPAS"));
    EXPECT_EQ(filas("SELECT COUNT(*) FROM RZS WHERE insumo = 'PAPAS'"), 1);
    EXPECT_FALSE(dao.EliminarProductoCompuesto("COMBO", "GASEOSA"));
    EXPECT_EQ(mensajes.textos().last(), "Error en el proceso");
}

TEST_P(CostosReceta, IntermediateRecipeIsCopiedIntoItsUsers)
{
    conn().comando("INSERT INTO RZS (producto, insumo, cantidad, medida, tipo) VALUES "
                   "('SALSA', 'TOMATE', 3, 'GRAMOS', 'FIJO'), ('SALSA', 'SAL', 1, 'GRAMOS', 'FIJO'), "
                   "('PASTA', 'SALSA', 2, 'GRAMOS', 'FIJO'), ('PIZZA', 'SALSA', 1, 'GRAMOS', 'VARIABLE 1')");
    dao.correccionInventario("SALSA");
    // The SALSA line stays and its two ingredients are added, 1 + 2 = 3, whether the use is fixed
    // as in PASTA or variable as in PIZZA.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM RZS WHERE producto = 'PASTA'"), 3);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM RZS WHERE producto = 'PIZZA'"), 3);
    EXPECT_EQ(filas("SELECT cantidad FROM RZS WHERE producto = 'PIZZA' AND insumo = 'TOMATE'"), 3);
    dao.correccionInventario("NADIE");
    // 2 + 3 + 3: a name that no recipe uses copies nothing.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM RZS"), 8);
}

INSTANCIAR_POR_MOTOR(CostosReceta);

} // namespace
