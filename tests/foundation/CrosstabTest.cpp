/*
 * Pivots a small in-memory sales recordset and checks rows, column names and empty cells, with
 * columns taken first from the data and then from a given list.
 */
#include "foundation/db/Crosstab.h"
#include "foundation/db/DatabaseError.h"
#include "support/ImpresionQt.h"

#include <gtest/gtest.h>

namespace {

Recordset ventasPorHora()
{
    Recordset rs;
    rs.abrir({"producto", "hora", "unidades"});
    // Hours are added out of order (13, 12, 12, 14), so the expected H12, H13, H14 shows that
    // found columns come out sorted.
    rs.agregarFila({"Bandeja", 13, 4});
    rs.agregarFila({"Jugo", 12, 2});
    rs.agregarFila({"Bandeja", 12, 1});
    rs.agregarFila({"Jugo", 14, 3});
    return rs;
}

TEST(Crosstab, OneRowPerKeyOneColumnPerValue)
{
    Recordset r = Crosstab::pivotar(ventasPorHora(), {"producto"}, "hora", "unidades", {},
                                    [](const QVariant& v) { return QStringLiteral("H%1").arg(v.toInt()); });
    EXPECT_EQ(r.columnas(), QStringList({"producto", "H12", "H13", "H14"}));
    ASSERT_EQ(r.RecordCount(), 2);
    EXPECT_EQ(r.texto("producto"), "Bandeja");
    EXPECT_EQ(r.Fields("H12").toInt(), 1);
    EXPECT_EQ(r.Fields("H13").toInt(), 4);
    // Bandeja sold nothing at 14, and a missing combination must stay null, not 0.
    EXPECT_TRUE(r.Fields("H14").isNull());
    r.MoveNext();
    EXPECT_EQ(r.texto("producto"), "Jugo");
    EXPECT_TRUE(r.Fields("H13").isNull());
}

TEST(Crosstab, GivenColumnsFixOrderAndDropTheRest)
{
    // Without a naming function the value itself names the column; hour 13 is not listed, so
    // Bandeja's 4 units vanish.
    Recordset r = Crosstab::pivotar(ventasPorHora(), {"producto"}, "hora", "unidades", {14, 12});
    EXPECT_EQ(r.columnas(), QStringList({"producto", "14", "12"}));
    EXPECT_EQ(r.Fields("14").isNull(), true);
    EXPECT_THROW(Crosstab::pivotar(ventasPorHora(), {"no_esta"}, "hora", "unidades"), DatabaseError);
}

} // namespace
