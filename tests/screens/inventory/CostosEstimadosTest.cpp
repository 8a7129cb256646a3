/*
 * Checks how estimated costs are listed, edited and stored. The list class is tested alone first:
 * it filters the ingredients, formats their costs as currency and writes a confirmed text to
 * INSUMOS. The dialog then puts the same list behind a grid with a floating editor, where Enter
 * confirms a row and moves on. Stored values are read back by SQL, so the shown text and the table
 * are checked separately.
 */
#include "inventory/PruebaInventario.h"

#include "inventory/panel/CostosEstimados.h"
#include "screens/inventory/dlgCostoEstimado.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/TextValidador.h"

#include <QLineEdit>
#include <QTest>

namespace
{

// The two other costs are fixed, so each row shows "$ 1.200,00" and "$ 1.100,50" and only the
// estimate varies.
clsInsumos costo(const QString& codigo, const QString& categoria, double estimado)
{
    clsInsumos c;
    c.codigo = codigo;
    c.nombre = "ING " + codigo;
    c.Categoria = categoria;
    c.CostoUEPS = 1200;
    c.CostoP = 1100.5;
    c.CostoEstimado = estimado;
    return c;
}

class CostosEstimadosPrueba : public PruebaInventario
{
protected:
    double guardado(const QString& codigo)
    {
        return conn()
            .Query("SELECT CostoEstimado FROM INSUMOS WHERE codigo = ?", {codigo})
            .numero("CostoEstimado");
    }
};

TEST_P(CostosEstimadosPrueba, OnlyRawMaterialsAreListedWithTheirCostsAsCurrency)
{
    CostosEstimados lista;
    lista.cargar({costo("1", "Materia Prima", 1500), costo("2", "Producto Terminado", 9),
                  costo("3", "Materia Prima", -2)});
    ASSERT_EQ(lista.filas().size(), 2);
    EXPECT_EQ(lista.textos(0), (QStringList{"1", "ING 1", "$ 1.200,00", "$ 1.100,50", "$ 1.500,00"}));
    // Row 1 is ingredient "3", because the finished product between them was skipped. The minus
    // sign goes before the currency symbol.
    EXPECT_EQ(lista.textoEstimado(1), "-$ 2,00");
    EXPECT_EQ(CostosEstimados::titulos().last(), "Costo estimado");
}

TEST_P(CostosEstimadosPrueba, ConfirmedTextsStoreTheirNumberAndBadTextsStoreNothing)
{
    insumo("10110001", "LOMO");
    insumo("10110002", "PAN");
    conn().comando("UPDATE INSUMOS SET CostoEstimado = 1500 WHERE codigo = '10110001'");
    conn().comando("UPDATE INSUMOS SET CostoEstimado = 7 WHERE codigo = '10110002'");
    CostosEstimados lista;
    lista.cargar({costo("10110001", "Materia Prima", 1500), costo("10110002", "Materia Prima", 7)});

    // The unchanged currency text stores the kept number, not "1.500" read as 1,5.
    conn().comando("UPDATE INSUMOS SET CostoEstimado = 0 WHERE codigo = '10110001'");
    EXPECT_TRUE(lista.confirmar(0, "$ 1.500,00"));
    EXPECT_DOUBLE_EQ(guardado("10110001"), 1500);

    // Typed text uses the comma as decimal mark: "2350,5" is stored as 2350.5 and shown again as
    // "$ 2.350,50".
    EXPECT_TRUE(lista.confirmar(0, "2350,5"));
    EXPECT_DOUBLE_EQ(guardado("10110001"), 2350.5);
    EXPECT_EQ(lista.textoEstimado(0), "$ 2.350,50");

    for (const QString& malo : {QString("abc"), QString(""), QString("  ")}) {
        EXPECT_FALSE(lista.confirmar(1, malo)) << malo.toStdString();
        EXPECT_DOUBLE_EQ(guardado("10110002"), 7);
        EXPECT_DOUBLE_EQ(lista.filas()[1].costoEstimado, 7);
    }
    // The list has rows 0 and 1, so index 2 is refused even though the text is a valid number.
    EXPECT_FALSE(lista.confirmar(2, "5"));
}

TEST_P(CostosEstimadosPrueba, EnterStoresTheCostAndMovesDownToTheLastRow)
{
    insumo("10110001", "LOMO");
    insumo("10110002", "CERDO");
    historia("10110001", "2026-03-01", "Compra", 2, "LOMO", 100);
    historia("10110002", "2026-03-01", "Compra", 1, "CERDO", 50);
    dlgCostoEstimado d;
    d.show();
    ASSERT_EQ(d.costos().filas().size(), 2);
    auto* grid = d.findChild<FlexGridReport*>("fgrListaCostos");
    auto* editor = grid->findChild<TextValidador*>("txtPivote");
    ASSERT_NE(editor, nullptr);

    // Grid rows count from 1 below the heading, while the list counts from 0: grid row 1 is the
    // list's row 0, ingredient 10110001.
    d.EditarFila(1);
    ASSERT_TRUE(editor->isVisible());
    editor->setText("abc");
    // The key goes to the line edit inside the editor, the widget that would hold the focus when a
    // user types.
    QTest::keyClick(editor->TextPrincipal(), Qt::Key_Return);
    EXPECT_DOUBLE_EQ(guardado("10110001"), 0);
    EXPECT_EQ(grid->TextMatrix(1, "Costo estimado"), "$ 0,00");

    d.EditarFila(1);
    editor->setText("1500");
    QTest::keyClick(editor->TextPrincipal(), Qt::Key_Return);
    EXPECT_DOUBLE_EQ(guardado("10110001"), 1500);
    EXPECT_EQ(grid->TextMatrix(1, "Costo estimado"), "$ 1.500,00");
    ASSERT_TRUE(editor->isVisible()); // moved down to the next row
    EXPECT_EQ(grid->FilaEdicion(), 2);
    // The editor now stands on row 2, so this text must be stored under 10110002 and leave the
    // first cost alone.
    editor->setText("80,5");
    QTest::keyClick(editor->TextPrincipal(), Qt::Key_Return);
    EXPECT_DOUBLE_EQ(guardado("10110002"), 80.5);
    EXPECT_FALSE(editor->isVisible()); // the last row closes the editor
}

INSTANCIAR_POR_MOTOR(CostosEstimadosPrueba);

} // namespace
