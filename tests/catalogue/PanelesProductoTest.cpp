/*
 * Tests the two recipe panels as plain objects, with no database or window. In both, an ingredient
 * is first chosen with elegir and then confirmed with its texts, by aceptar for fixed lines or
 * escribir for side dishes, and lineas turns the rows into what would be saved. Both give one
 * blank line when no row is left.
 */
#include "catalogue/PanelAcompanamientos.h"
#include "catalogue/PanelReceta.h"

#include <gtest/gtest.h>

namespace
{

RegistroInsumo ingrediente(const QString& codigo, const QString& nombre, double costo = 0, const QString& medida = "")
{
    RegistroInsumo i;
    i.codigo = codigo;
    i.nombre = nombre;
    i.Costo = costo;
    i.medida = medida;
    return i;
}

TEST(PanelReceta, LinesNeedAChoiceAndANumberAndTheTotalFollowsThem)
{
    PanelReceta p;
    EXPECT_FALSE(p.aceptar("2")); // nothing chosen
    p.elegir(ingrediente("10010001", "HARINA", 1234.567, "GRAMOS"));
    EXPECT_FALSE(p.aceptar("x"));
    EXPECT_FALSE(p.aceptar(""));
    EXPECT_TRUE(p.aceptar("0,5"));
    EXPECT_FALSE(p.aceptar("1")); // the choice is spent
    p.elegir(ingrediente("10010002", "SAL", 10));
    EXPECT_TRUE(p.aceptar("3"));
    ASSERT_EQ(p.filas().size(), 2);
    // The line cost is rounded to cents: 1234.567 × 0.5 = 617.2835 becomes 617.28. The total adds
    // the rounded costs, 617.28 + 30 = 647.28.
    EXPECT_DOUBLE_EQ(p.filas()[0].costo, 617.28);
    // An ingredient without a unit gets "Unidad".
    EXPECT_EQ(p.filas()[1].medida, "Unidad");
    EXPECT_DOUBLE_EQ(p.total(), 647.28);

    const QList<LineaReceta> fijas = p.lineas({}, 20000001, "PAN");
    ASSERT_EQ(fijas.size(), 2);
    EXPECT_EQ(fijas[0].IdInsumo, 10010001);
    EXPECT_EQ(fijas[0].tipo, "FIJO");
    EXPECT_DOUBLE_EQ(fijas[0].cantidad, 0.5);
    EXPECT_EQ(fijas[1].producto, "PAN");

    // Removing every line leaves no row, a total of 0, and one blank line to save.
    p.quitar(0);
    // The rows move up after a removal, so index 0 is used twice to empty the panel.
    p.quitar(0);
    EXPECT_TRUE(p.filas().isEmpty());
    EXPECT_DOUBLE_EQ(p.total(), 0);
    // The two lines passed in as the first argument do not come back; the result is still a single
    // blank line.
    const QList<LineaReceta> vacia = p.lineas({LineaReceta(), LineaReceta()}, 20000001, "PAN");
    ASSERT_EQ(vacia.size(), 1);
    EXPECT_TRUE(vacia[0].insumo.isEmpty());
}

TEST(PanelAcompanamientos, GroupsAreNumberedByTheirLastPlaceInTheOrder)
{
    PanelAcompanamientos p;
    const std::pair<const char*, const char*> filas[] = {
        {"10010001", "a"}, {"10010002", "A"}, {"10010003", "b"}, {"10010004", " a "}};
    for (const auto& [codigo, grupo] : filas) {
        p.agregarFila();
        p.elegir(ingrediente(codigo, "ING " + QString(codigo), 0, "GRAMOS"));
        EXPECT_EQ(p.escribir("ING " + QString(codigo) + "   ", "1", grupo), PanelAcompanamientos::Falta::Nada);
    }
    // Group names are trimmed and put in capitals, so "a", "A" and " a " are one group.
    // Neighbouring repeats count once in this order, but A returns after B.
    EXPECT_EQ(p.ordenGrupos(), (QStringList{"A", "B", "A"}));
    EXPECT_EQ(p.grupos(), (QStringList{"A", "B"}));

    const QList<LineaReceta> lineas = p.lineas({}, 20000001, "COMBO");
    ASSERT_EQ(lineas.size(), 4);
    // The last place of B is before the last place of A, so B becomes VARIABLE 1 and its line
    // moves ahead of the rows entered earlier.
    EXPECT_EQ(lineas[0].IdInsumo, 10010003);
    EXPECT_EQ(lineas[0].tipo, "VARIABLE 1");
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(lineas[i].tipo, "VARIABLE 2") << i;
    EXPECT_EQ(lineas[0].insumo, "ING 10010003"); // without the search box's blanks
}

TEST(PanelAcompanamientos, RowsAreCheckedEditedAndDroppedAsThePanelSays)
{
    PanelAcompanamientos p;
    p.agregarFila();
    // The checks run in a fixed order, with the ingredient before the quantity and the quantity
    // before the group, and only the first thing missing is reported.
    EXPECT_EQ(p.escribir("", "1", "A"), PanelAcompanamientos::Falta::Insumo);
    p.elegir(ingrediente("10010001", "QUESO", 0, "GRAMOS"));
    EXPECT_EQ(p.escribir("QUESO", "x", "A"), PanelAcompanamientos::Falta::Cantidad);
    EXPECT_EQ(p.escribir("QUESO", "2", " "), PanelAcompanamientos::Falta::Grupo);
    EXPECT_EQ(p.escribir("QUESO", "2", "postres"), PanelAcompanamientos::Falta::Nada);

    // Editing keeps the row's code and unit unless another ingredient is chosen.
    p.editar(0);
    // No elegir call comes between editar and this one, so the code and unit checked below can
    // only come from the row itself.
    EXPECT_EQ(p.escribir("QUESO", "3", "Postres"), PanelAcompanamientos::Falta::Nada);
    EXPECT_EQ(p.filas()[0].codigo, "10010001");
    EXPECT_EQ(p.filas()[0].medida, "GRAMOS");
    EXPECT_DOUBLE_EQ(p.filas()[0].cantidad, 3);
    EXPECT_EQ(p.grupos(), QStringList{"POSTRES"});

    // A row added and never written is dropped by closing the panel, and never stored.
    p.agregarFila();
    // The unwritten row is still in the panel at this point, but lineas already skips it.
    EXPECT_EQ(p.lineas({}, 20000001, "COMBO").size(), 1);
    p.cerrarPanel();
    EXPECT_EQ(p.filas().size(), 1);

    p.quitar(0);
    const QList<LineaReceta> vacia = p.lineas({}, 20000001, "COMBO");
    ASSERT_EQ(vacia.size(), 1);
    EXPECT_TRUE(vacia[0].insumo.isEmpty());
    // The blank line is not wholly empty: it carries the product's own code in IdInsumo.
    EXPECT_EQ(vacia[0].IdInsumo, 20000001);
}

} // namespace
