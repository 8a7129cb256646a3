/*
 * Checks the Ferreteria side of EditorProducto: the cost-to-price ratio, the tax rates, and saving
 * and reloading an article. A save writes both an INSUMOS and a PRODUCTOS row, which the tests
 * read back by the code the editor holds afterwards. Regimen and ModoFuncionamiento are globals,
 * set before an editor is used.
 */
#include "../inventory/PruebaInventario.h"

#include "catalogue/EditorProducto.h"
#include "settings/VariablesGlobales.h"

namespace
{

class EditorFerreteria : public PruebaInventario
{
protected:
    void SetUp() override
    {
        PruebaInventario::SetUp();
        LongitudPrefijoInventario = 4;
        Regimen = "Comun";
        ModoFuncionamiento = 4;
    }
    void TearDown() override
    {
        // The mode is global; a leftover 4 would change the conditions of whatever test runs next.
        ModoFuncionamiento = 0;
        PruebaInventario::TearDown();
    }
    // Upper-casing NOMBRE makes the count independent of how a list's name is written.
    int listas() { return filas("SELECT COUNT(*) FROM XX0100 WHERE UPPER(NOMBRE) LIKE 'INVENTARIO%'"); }
};

TEST(EditorFerreteriaRazon, CostWithTaxOverThePrice)
{
    struct Caso {
        double costo, marginal, tasa, razon;
    };
    // The ratio is cost * (1 + rate / 100) / price, so 100 * 1.16 / 116 = 1. Price 0 must not
    // divide: the taxed cost, 116, is returned as it is.
    const Caso casos[] = {
        {100, 116, 16, 1.0},   // cost 100 with 16 % against 116
        {100, 119, 19, 1.0},   // the selected tax's own rate
        {100, 0, 16, 116.0},   // no price: the cost with its tax
        {100, 200, 0, 0.5},    // simplified regime: no tax
    };
    for (const Caso& c : casos)
        EXPECT_NEAR(EditorProducto::razon(c.costo, c.marginal, c.tasa), c.razon, 1e-9)
            << c.costo << " " << c.marginal << " " << c.tasa;
}

TEST_P(EditorFerreteria, TheTaxRatesFollowTheTaxList)
{
    const QList<double> tasas = EditorProducto::tasasImpuestos();
    ASSERT_FALSE(tasas.isEmpty());
    EXPECT_DOUBLE_EQ(tasas.first(), 19);
}

TEST_P(EditorFerreteria, ANewArticleAlwaysGetsItsProductAndNoListIsCreated)
{
    const int antes = listas();
    EditorProducto e;
    e.codigo = "1011";
    EditorProducto::CamposFerreteria c;
    c.nombre = "Tornillo";
    c.proveedor = "NINGUNO";
    c.referencia = "T-10";
    // A price that is no amount is refused, not stored as 0; an empty one is none.
    c.marginales = {"150", "", "x"};
    const EditorProducto::Resultado rechazo = e.guardarFerreteria(c, QString());
    EXPECT_FALSE(rechazo.hecho);
    EXPECT_TRUE(rechazo.mensaje.startsWith("Precio 3: ")) << rechazo.mensaje.toStdString();
    c.marginales = {"150", "", ""};
    // The same editor saves after the refusal, so a rejected attempt must leave it usable.
    const EditorProducto::Resultado r = e.guardarFerreteria(c, QString());
    ASSERT_TRUE(r.hecho) << r.mensaje.toStdString();
    EXPECT_EQ(listas(), antes);
    EXPECT_EQ(filas("SELECT Inventario FROM INSUMOS WHERE codigo = ?", {e.codigo}), 0);
    EXPECT_EQ(texto("SELECT medida FROM INSUMOS WHERE codigo = ?", {e.codigo}), "Unidad");
    EXPECT_EQ(texto("SELECT Categoria FROM INSUMOS WHERE codigo = ?", {e.codigo}), "Materia Prima");
    EXPECT_EQ(texto("SELECT Negocio FROM PRODUCTOS WHERE CodigoAB = ?", {e.codigo}), "Ferreteria");
    EXPECT_EQ(texto("SELECT CodigoBarras FROM PRODUCTOS WHERE CodigoAB = ?", {e.codigo}), "T-10");
    // PrecioUnidad holds the cost in this form, and that was left empty; the first price entered
    // goes to Precio1.
    EXPECT_DOUBLE_EQ(numero("SELECT PrecioUnidad FROM PRODUCTOS WHERE CodigoAB = ?", {e.codigo}), 0);
    EXPECT_DOUBLE_EQ(numero("SELECT Precio1 FROM PRODUCTOS WHERE CodigoAB = ?", {e.codigo}), 150);

    // Read back and saved again: the fields round-trip and level prices 4 to 9 stay.
    conn().comando("UPDATE PRODUCTOS SET Precio5 = 77 WHERE CodigoAB = ?", {e.codigo});
    // A fresh editor, so the fields can come from the database alone.
    EditorProducto otra;
    otra.codigo = e.codigo;
    EditorProducto::CamposFerreteria leidos = otra.cargarFerreteria();
    EXPECT_EQ(leidos.nombre, "TORNILLO");
    EXPECT_EQ(leidos.referencia, "T-10");
    EXPECT_EQ(leidos.marginales[0], "150");
    leidos.costo = "90";
    ASSERT_TRUE(otra.guardarFerreteria(leidos, QString()).hecho);
    EXPECT_DOUBLE_EQ(numero("SELECT PrecioUnidad FROM PRODUCTOS WHERE CodigoAB = ?", {e.codigo}), 90);
    // Precio5 is beyond the three prices the form carries; a save that rewrote all the level
    // columns would lose the 77.
    EXPECT_DOUBLE_EQ(numero("SELECT Precio5 FROM PRODUCTOS WHERE CodigoAB = ?", {e.codigo}), 77);
    EXPECT_EQ(listas(), antes);
}

INSTANCIAR_POR_MOTOR(EditorFerreteria);

} // namespace
