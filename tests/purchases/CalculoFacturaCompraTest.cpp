/*
 * Checks the arithmetic of a purchase invoice, from the cells of one line to the totals, the
 * withholdings and the label with the amount to pay. Cells go in as the text a person sees, with a
 * currency sign, dots for thousands and a comma for decimals, and results come back as numbers or
 * formatted text. CalcularTotales also depends on the global Regimen and FacturacionDecimales and
 * on the supplier, so the fixture resets the globals around each test.
 */
#include "purchases/CalculoFacturaCompra.h"
#include "parties/DatosTercero.h"
#include "settings/VariablesGlobales.h"

#include <gtest/gtest.h>

namespace
{

using C = CalculoFacturaCompra;

class CalculoFactura : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The reset must come before Regimen is set, or it would undo it. The two regimes are
        // written in different case and still both count as common.
        RestablecerVariablesGlobales();
        Regimen = "Comun";
        proveedor.regimen = "COMUN";
    }
    void TearDown() override { RestablecerVariablesGlobales(); }
    DatosTercero proveedor;
};

TEST_F(CalculoFactura, LineFromBaseOrTotalByTaxKind)
{
    // Each case is computed both ways, so base and total must lead back to each other: 200 with 19
    // % is 238 and 238 gives 200 again, while a zero tax leaves 70 unchanged.
    struct Caso {
        const char* vrImp;
        bool porcentaje;
        double base, total;
    };
    for (const Caso& c :
         QList<Caso>{{"19,00%", true, 200, 238}, {"5", false, 100, 105}, {"0", true, 70, 70}}) {
        SCOPED_TRACE(c.vrImp);
        const double r = C::leerTasa(c.vrImp);
        EXPECT_DOUBLE_EQ(C::totalDesdeBase(c.base, r, c.porcentaje), c.total);
        EXPECT_DOUBLE_EQ(C::baseDesdeTotal(c.total, r, c.porcentaje), c.base);
    }
    EXPECT_DOUBLE_EQ(C::valorUnitario(200, 4), 50);
    EXPECT_DOUBLE_EQ(C::valorUnitario(200, 0), 0); // a line without quantity does not stop the screen
    // The sign is dropped, the dot separates thousands and the comma marks the decimals.
    EXPECT_DOUBLE_EQ(C::leerNumero("$ 1.234,50"), 1234.5);
}

TEST_F(CalculoFactura, CompletedLineCells)
{
    // The unit value comes from the base, 200 / 4 = 50, and not from the total of 238. Base and
    // total carry the currency sign, the unit value does not.
    C::CeldasLinea l = C::LineaDesdeBase("200", "19,00%", "True", "4");
    EXPECT_EQ(l.base, "$ 200,00");
    EXPECT_EQ(l.total, "$ 238,00");
    EXPECT_EQ(l.valorUnitario, "50");
    // Going from the total, the base comes back without a sign, and an empty quantity counts as 0,
    // so the unit value is 0.
    l = C::LineaDesdeTotal("105", "5", "False", "");
    EXPECT_EQ(l.base, "100");
    EXPECT_EQ(l.valorUnitario, "0");
}

TEST_F(CalculoFactura, SummaryGroupsByTaxNameInOrderOfAppearance)
{
    // The cells are code, tax name, base and total. The row with an empty code ends the reading:
    // it is left out and so is E after it, otherwise the base would be 401 and not 400.
    const QList<C::FilaGrid> filas{
        {"A", "", "100", "100"},     {"B", "IVA 19", "200", "238"}, {"C", "IVA 19", "$ 100,00", "$ 119,00"},
        {"D", "IVA 5", "", ""}, // amounts cleared: counts 0
        {"", "IVA 5", "999", "999"}, {"E", "IVA 5", "1", "1"}};
    C::Totales t = C::CalcularTotales(filas, proveedor, 0.025, "10", "");
    ASSERT_EQ(t.grupos.size(), 3);
    EXPECT_EQ(t.grupos[0].nombre, "");
    EXPECT_DOUBLE_EQ(t.grupos[1].base, 300);
    // The tax of a group is total minus base: 38 from B and 19 from C.
    EXPECT_DOUBLE_EQ(t.grupos[1].impuesto, 57);
    EXPECT_DOUBLE_EQ(t.baseTotal, 400);
    EXPECT_FALSE(t.retencionPropuesta);
    EXPECT_DOUBLE_EQ(t.neto, 457 - 10);
    EXPECT_EQ(t.textoTotal, "447");
    EXPECT_EQ(C::filasResumen(t)[1], "Total IVA 19\t300\t57");

    // Without any row there is still one group, with an empty name and zeros, so the summary is
    // never empty.
    t = C::CalcularTotales({}, proveedor, 0, "", "");
    EXPECT_EQ(C::filasResumen(t), QStringList{"Total \t0\t0"});
}

TEST_F(CalculoFactura, WithholdingIsProposedFromTheThresholdAndOnlyUnderTheCommonRegime)
{
    // The two bases differ by one unit: 803330 is the last that gets no proposal and 803331 the
    // first that does.
    EXPECT_FALSE(
        C::CalcularTotales({{"A", "", "803330", "803330"}}, proveedor, 0.025, "99", "").retencionPropuesta);
    C::Totales t = C::CalcularTotales({{"A", "", "803331", "803331"}}, proveedor, 0.025, "99", "");
    EXPECT_TRUE(t.retencionPropuesta);
    EXPECT_DOUBLE_EQ(t.retencionFuente, 20083); // 20083,275 rounded; replaces what was typed
    EXPECT_DOUBLE_EQ(
        C::CalcularTotales({{"A", "", "1000020", "1000020"}}, proveedor, 0.025, "", "").retencionFuente,
        25001); // 25000,5: halves away from zero, as documents print amounts
    // A supplier without a rate gets no proposal: the typed withholding stays.
    t = C::CalcularTotales({{"A", "", "900000", "900000"}}, proveedor, 0, "1.500", "");
    EXPECT_FALSE(t.retencionPropuesta);
    EXPECT_DOUBLE_EQ(t.retencionFuente, 1500);
    EXPECT_DOUBLE_EQ(t.neto, 898500);

    // The company's own regime is enough to switch withholdings off. The supplier is still common,
    // yet neither the typed 99 nor the 5 is subtracted.
    Regimen = "Simplificado";
    t = C::CalcularTotales({{"A", "", "900000", "900000"}}, proveedor, 0.025, "99", "5");
    EXPECT_FALSE(t.regimenComun);
    EXPECT_DOUBLE_EQ(t.neto, 900000);
}

// A base of 1.000.000 proposes 25.000 at source (2,5 %) and 6.900 of ICA (6,9 per thousand); a box the
// person gave keeps what was given, 0 and an empty box (read 0) included, and only that box.
TEST_F(CalculoFactura, AWithholdingGivenIsKeptOverTheProposal)
{
    proveedor.IcaP = 6.9;
    // The first flag of dadas is for the withholding at source, the second for ICA. In the first
    // case both are proposed over the typed values, leaving 1000000 - 25000 - 6900 = 968100; in
    // the fourth both are kept, leaving 990340.
    const struct {
        C::RetencionesDadas dadas;
        const char* fuente;
        const char* ica;
        double esperadaFuente, esperadaIca;
        bool propuestaFuente, propuestaIca;
    } casos[] = {
        {{false, false}, "30.000", "0", 25000, 6900, true, true},
        {{true, false}, "30.000", "0", 30000, 6900, false, true},
        {{false, true}, "30.000", "0", 25000, 0, true, false},
        {{true, true}, "0", "9.660", 0, 9660, false, false},
        {{true, true}, "", "", 0, 0, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.fuente) + " / " + c.ica);
        const C::Totales t =
            C::CalcularTotales({{"A", "", "1000000", "1000000"}}, proveedor, 0.025, c.fuente, c.ica, c.dadas);
        EXPECT_DOUBLE_EQ(t.retencionFuente, c.esperadaFuente);
        EXPECT_DOUBLE_EQ(t.retencionIca, c.esperadaIca);
        EXPECT_EQ(t.retencionPropuesta, c.propuestaFuente);
        EXPECT_EQ(t.icaPropuesta, c.propuestaIca);
        EXPECT_DOUBLE_EQ(t.neto, 1000000 - c.esperadaFuente - c.esperadaIca);
    }
}

TEST_F(CalculoFactura, CreeShareShowsOnTheTotalLabel)
{
    // The share is taken off the amount shown, 1000 - 40 = 960, and its percentage goes on a line
    // above it.
    proveedor.Sangre = 0.04;
    // With this setting the label has two decimals; without it the summary test above gets a plain
    // 447.
    FacturacionDecimales = true;
    C::Totales t = C::CalcularTotales({{"A", "", "1000", "1000"}}, proveedor, 0, "", "");
    EXPECT_EQ(t.textoTotal, "CREE 4%\r\n960,00");
}

} // namespace
