#include "purchases/TablaFacturaModelo.h"
#include "settings/VariablesGlobales.h"
#include "support/MessageRecorder.h"

#include <gtest/gtest.h>

namespace
{

using M = TablaFacturaModelo;

// The line grid under the common regime with three tax types and a unit table by base unit.
class LineasFactura : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RestablecerVariablesGlobales();
        Regimen = "Comun";
        NombreEstablecimiento = "La Terraza";
        m.setImpuestos({{"IVA 19", 19}, {"Ninguno", 0}, {"Excento", 0}, {"Bolsa", 0}});
        m.setMedidas([](const QString& base) {
            return base == "GRAMOS" ? QStringList{"KILOGRAMO", "LIBRA"} : QStringList{};
        });
        m.Reiniciar();
    }
    void TearDown() override { RestablecerVariablesGlobales(); }
    void elegir(const char* nombre) { m.ElegirInsumo({"1001", nombre, "620501001", "GRAMOS"}); }
    void impuesto(const QString& nombre)
    {
        m.EnterLista(nombre, static_cast<int>(m.opciones().indexOf(nombre)));
    }
    QString celda(int col) { return m.celda(m.fila(), col); }

    MessageRecorder mensajes;
    M m;
};

TEST_F(LineasFactura, AnItemOpensTheQuantityAndEachTaxKindLeadsToItsAmount)
{
    elegir("TOMATE");
    EXPECT_EQ(m.editor(), M::Editor::Texto);
    EXPECT_EQ(m.columna(), M::Cantidad);
    EXPECT_EQ(m.tipoTexto(), 3);
    EXPECT_EQ(celda(M::Medida), "GRAMOS");
    EXPECT_EQ(celda(M::Codigo), "1001");
    EXPECT_EQ(m.etiquetaMedida(), "La cantidad mostrada en la tabla esta en GRAMOS");

    for (const char* malo : {"abc", "0", ""}) {
        mensajes.mensajes.clear();
        m.EnterTexto(malo);
        ASSERT_EQ(mensajes.textos(), QStringList{"Valor no valido"}) << malo;
        EXPECT_EQ(mensajes.mensajes[0].icono, IconoMensaje::Exclamacion);
        EXPECT_EQ(m.columna(), M::Cantidad);
        EXPECT_EQ(celda(M::Cantidad), "");
    }
    m.EnterTexto("2,5");
    EXPECT_EQ(celda(M::Cantidad), "2,5");
    EXPECT_EQ(m.editor(), M::Editor::Lista);
    EXPECT_EQ(m.columna(), M::Impuesto);
    EXPECT_FALSE(m.opciones().contains("Ninguno"));

    const struct {
        const char* tipo;
        int siguiente;
        const char* vrImp;
        const char* impX;
    } casos[] = {{"IVA 19", M::Base, "19,00%", "True"},
                 {"Excento", M::Base, "0", "False"},
                 {"Bolsa", M::VrImp, "", "False"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        m.Click(m.fila(), M::Impuesto);
        impuesto(c.tipo);
        EXPECT_EQ(m.columna(), c.siguiente);
        EXPECT_EQ(m.editor(), M::Editor::Texto);
        EXPECT_EQ(celda(M::VrImp), c.vrImp);
        EXPECT_EQ(celda(M::ImpX), c.impX);
    }
    // A fixed tax amount, then the base completes the line and opens the next one's search.
    m.EnterTexto("50");
    EXPECT_EQ(m.columna(), M::Base);
    m.EnterTexto("1000");
    EXPECT_EQ(m.filas(), 3);
    EXPECT_EQ(m.fila(), 2);
    EXPECT_EQ(m.editor(), M::Editor::Busqueda);
    EXPECT_EQ(m.recalculos(), 1);
    EXPECT_EQ(m.celda(1, M::Total), "$ 1.050,00");
    EXPECT_EQ(m.celda(1, M::VrUnitario), "400");
}

// The tax list standing on a line is what the line carries once another cell is touched: a line
// without a base takes it for the base to come; a priced line is priced again under it. Lines
// entered and not saved are told apart from the lines as loaded or saved.
TEST_F(LineasFactura, TheTaxTheListShowsStaysWithTheLineWhenAnotherCellIsTouched)
{
    EXPECT_FALSE(m.SinGrabar());
    elegir("CARNE");
    m.EnterTexto("2");
    ASSERT_EQ(m.editor(), M::Editor::Lista);
    ASSERT_EQ(m.textoLista(), "IVA 19");
    m.Click(1, M::Base);
    EXPECT_EQ(m.celda(1, M::Impuesto), "IVA 19");
    EXPECT_EQ(m.celda(1, M::ImpX), "True");
    m.EnterTexto("600.000");
    EXPECT_EQ(m.celda(1, M::Total), "$ 714.000,00");
    EXPECT_TRUE(m.SinGrabar());
    ASSERT_EQ(m.LineasGrabar().first().impuesto, "IVA 19");

    // A line priced before any tax was shown: the list opened on it shows "IVA 19", and a touch
    // elsewhere prices it again under that tax.
    elegir("PAPA");
    m.EnterTexto("1");
    m.Scroll(); // the grid scrolled away: the list closed with nothing chosen
    m.Click(2, M::Base);
    m.EnterTexto("100");
    EXPECT_EQ(m.celda(2, M::Total), "$ 100,00");
    m.Click(2, M::Impuesto);
    ASSERT_EQ(m.textoLista(), "IVA 19");
    m.Click(2, M::Nombre);
    EXPECT_EQ(m.celda(2, M::Impuesto), "IVA 19");
    EXPECT_EQ(m.celda(2, M::Total), "$ 119,00");
    EXPECT_EQ(m.celda(2, M::Base), "$ 100,00");

    m.MarcarGrabado();
    EXPECT_FALSE(m.SinGrabar());
}

TEST_F(LineasFactura, EmptyAndZeroAmountsMoveBetweenBaseAndTotal)
{
    elegir("PAPA");
    m.EnterTexto("1");
    impuesto("IVA 19");
    m.EnterTexto("");
    EXPECT_EQ(m.columna(), M::Total); // an empty base goes to the total
    m.EnterTexto("0");
    EXPECT_EQ(m.columna(), M::Base); // a zero total comes back to the base
    m.EnterTexto("0,001");
    EXPECT_EQ(m.columna(), M::Base); // a base of zero stays
    m.EnterTexto("200");
    EXPECT_EQ(m.celda(1, M::Total), "$ 238,00");
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

TEST_F(LineasFactura, ATypedQuantityIsReadAsTypedAndKeptWhateverIsTouchedNext)
{
    const struct {
        const char* tecleado;
        const char* celda;
    } casos[] = {{"50.000", "50000"}, {"2.5", "2,5"}, {"2,5", "2,5"}, {"1.500,25", "1500,25"}, {"7", "7"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleado);
        // Entered with Enter.
        m.Reiniciar();
        elegir("CARNE RES");
        m.EnterTexto(c.tecleado);
        EXPECT_EQ(m.celda(1, M::Cantidad), c.celda);
        // Left with Tab, then a touch on the total, which completes the line.
        m.Reiniciar();
        elegir("CARNE RES");
        EXPECT_TRUE(m.SalirTexto(c.tecleado));
        EXPECT_EQ(m.editor(), M::Editor::Texto);
        EXPECT_EQ(m.columna(), M::Cantidad);
        EXPECT_EQ(m.celda(1, M::Cantidad), c.celda);
        m.Click(1, M::Total);
        EXPECT_EQ(m.celda(1, M::Cantidad), c.celda);
        EXPECT_FALSE(m.SalirTexto("9")); // the editor stands on the total now
        m.EnterTexto("1500000");
        ASSERT_EQ(m.fila(), 2);
        EXPECT_EQ(m.LineasGrabar().first().cantidad, c.celda);
    }
    // Nothing that is no quantity reaches the cell, and leaving tells nothing.
    m.Reiniciar();
    elegir("PAN");
    for (const char* malo : {"", "0", "abc", "-3"})
        EXPECT_FALSE(m.SalirTexto(malo)) << malo;
    EXPECT_EQ(m.celda(1, M::Cantidad), "");
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

TEST_F(LineasFactura, TheSimplifiedRegimeGoesFromQuantityToTotal)
{
    Regimen = "Simplificado";
    elegir("HIELO");
    EXPECT_EQ(celda(M::Impuesto), "Excento");
    EXPECT_EQ(celda(M::VrImp), "0");
    m.EnterTexto("3");
    EXPECT_EQ(m.columna(), M::Total);
    EXPECT_EQ(m.tipoTexto(), 3);
    m.EnterTexto("9000");
    EXPECT_EQ(m.celda(1, M::Base), "9.000");
    EXPECT_EQ(m.fila(), 2);
}

TEST_F(LineasFactura, DeletingTheOnlyLineLeavesOneEmptyLineAndNoEditor)
{
    elegir("TOMATE");
    m.DobleClick(1);
    EXPECT_EQ(m.filas(), 2);
    EXPECT_EQ(m.celda(1, M::Nombre), "");
    EXPECT_EQ(m.editor(), M::Editor::Ninguno);
}

TEST_F(LineasFactura, TheUnitListShowsTheUnitsOfTheBaseUnit)
{
    elegir("ARROZ");
    m.Click(1, M::Medida);
    EXPECT_EQ(m.opciones(), QStringList({"KILOGRAMO", "LIBRA"}));
    EXPECT_EQ(m.seleccion(), 1); // "GRAMOS" is not listed: the last entry stays
    m.EnterLista("KILOGRAMO", 0);
    EXPECT_EQ(m.celda(1, M::Medida), "KILOGRAMO");
    EXPECT_EQ(m.columna(), M::Cantidad);
    m.Click(1, M::Medida);
    EXPECT_EQ(m.opciones(), QStringList{""});
}

// A stored line taxed "IVA 19" as a rate, as the purchase's reader gives it back.
LineaCyG lineaIva19(const QString& nombre, double cantidad, double base, double valor)
{
    LineaCyG l;
    l.NombreProducto = nombre;
    l.Cantidad = cantidad;
    l.ImpX = "IVA 19";
    l.NombreImpuesto = "19,00%";
    l.EsPorcentaje = 1;
    l.Base = base;
    l.Valor = valor;
    return l;
}

TEST_F(LineasFactura, AReloadedRateLineIsComputedAgainAsARate)
{
    const LineaCyG tomate = lineaIva19("TOMATE", 4, 100, 119);
    LineaCyG ica;
    ica.NombreProducto = "RETENCION ICA";
    ica.Valor = 20;
    double fuente = 0, reteIca = 0;
    ASSERT_TRUE(m.CargarLineas({tomate, ica}, &fuente, &reteIca));
    EXPECT_DOUBLE_EQ(reteIca, 20);
    EXPECT_EQ(m.filas(), 3);
    EXPECT_EQ(m.celda(1, M::ImpX), "True");
    m.Click(1, M::Base);
    m.EnterTexto("200");
    EXPECT_EQ(m.celda(1, M::Total), "$ 238,00");
    EXPECT_EQ(m.fila(), 2); // no row appended below an earlier line
    EXPECT_EQ(m.filas(), 3);
    EXPECT_EQ(m.LineasGrabar()[0].total, "$ 238,00");
    EXPECT_FALSE(m.CargarLineas({LineaCyG()}, &fuente, &reteIca));
}

// A purchase opened again shows its amounts as they showed when entered: grouped in thousands.
TEST_F(LineasFactura, AReloadedLineShowsItsAmountsGroupedAsWhenEntered)
{
    LineaCyG carne = lineaIva19("CARNE", 1000, 600000, 714000);
    carne.Costo = 600;
    double fuente = 0, reteIca = 0;
    ASSERT_TRUE(m.CargarLineas({carne}, &fuente, &reteIca));
    EXPECT_EQ(m.celda(1, M::Base), "$ 600.000,00");
    EXPECT_EQ(m.celda(1, M::Total), "$ 714.000,00");
    EXPECT_EQ(m.celda(1, M::VrUnitario), CalculoFacturaCompra::formatoMonto(600, FacturacionDecimales ? 2 : 0));
    // What is saved again reads the same amounts.
    ASSERT_FALSE(m.LineasGrabar().isEmpty());
    EXPECT_EQ(m.LineasGrabar()[0].total, "$ 714.000,00");
}

} // namespace
