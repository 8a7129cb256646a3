/*
 * Checks that a new order line starts empty, and that values written by property name come back
 * through the typed getters while refused writes change nothing.
 */
#include "orders/clsComandas.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace
{

TEST(clsComandas, NewLineIsEmptyAndPropertiesAreReachableByName)
{
    clsComandas c;
    EXPECT_EQ(c.cantidad(), 0.0);
    EXPECT_TRUE(c.NombreProducto().isEmpty());
    EXPECT_FALSE(c.Fecha().isValid());

    // Screens fill lines column by column from their grids, by property name.
    EXPECT_TRUE(c.setPropiedad("NombreProducto", "CAFÉ"));
    // Text is converted on the way in: "-3" comes back from cantidad() as the number -3.0.
    EXPECT_TRUE(c.setPropiedad("cantidad", "-3"));
    EXPECT_TRUE(c.setPropiedad("IdProducto", 1530));
    EXPECT_TRUE(c.setPropiedad("idComandServer", 4));
    EXPECT_TRUE(c.setPropiedad("Concepto", "Ventas"));
    EXPECT_EQ(c.NombreProducto(), "CAFÉ");
    EXPECT_EQ(c.cantidad(), -3.0);
    EXPECT_EQ(c.IdProducto(), 1530);
    EXPECT_EQ(c.idComandServer(), 4);
    EXPECT_EQ(c.propiedad("Concepto").toString(), "Ventas");

    EXPECT_FALSE(c.setPropiedad("NoExiste", 1));
    // A list of two strings has no integer value, so the write is refused and the earlier 1530
    // must survive.
    EXPECT_FALSE(c.setPropiedad("IdProducto", QVariant::fromValue(QStringList{"x", "y"})));
    EXPECT_EQ(c.IdProducto(), 1530);
    // Reading an unknown name yields an invalid QVariant, which tells it apart from a property
    // that is merely empty.
    EXPECT_FALSE(c.propiedad("NoExiste").isValid());
}

} // namespace
