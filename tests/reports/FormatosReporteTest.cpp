/*
 * Runs a table of amounts through the report formats and compares the texts, then checks how a
 * plain number is written. Each row sets the global FacturacionDecimales before calling its
 * format, so the rows do not depend on their order.
 */
#include "reports/FormatosReporte.h"
#include "printing/LineasImpresion.h"
#include "settings/VariablesGlobales.h"
#include "support/ImpresionQt.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

TEST(FormatosReporte, EachFormatWritesAmountsAsTheReportsPrintThem)
{
    using Formato = std::function<QString(double)>;
    // Rounding goes half away from zero, so -1234.5 is expected as "-$ 1.235". An amount that
    // rounds to zero loses its minus sign: -0.001 is expected as "$ 0,00".
    const struct {
        const char* caso;
        Formato formato;
        bool decimales;
        double monto;
        QString esperado;
    } casos[] = {
        {"M1", FormatoReporte::M1, false, 1234.5, "$ 1.234,50"},
        {"M1 negative", FormatoReporte::M1, false, -5000, "-$ 5.000,00"},
        {"M1 zero", FormatoReporte::M1, false, 0, "$ 0,00"},
        {"M1 a negative that rounds to zero", FormatoReporte::M1, false, -0.001, "$ 0,00"},
        {"M2 decimals off", FormatoReporte::M2, false, 1234.4, "$ 1.234"},
        {"M2 decimals off, half away from zero", FormatoReporte::M2, false, -1234.5, "-$ 1.235"},
        {"M2 decimals on", FormatoReporte::M2, true, 1234.4, "$ 1.234,40"},
        {"M3 decimals off", FormatoReporte::M3, false, -1234, "-1.234"},
        {"M3 decimals on", FormatoReporte::M3, true, 1234567.891, "1.234.567,89"},
        {"M4 zero", FormatoReporte::M4, true, 0, ""},
        {"M4 below half a unit", FormatoReporte::M4, false, -0.4, ""},
        {"M4 whole units", FormatoReporte::M4, true, 2507.6, "2.508"},
        {"M4 negative", FormatoReporte::M4, false, -12345678, "-12.345.678"},
        {"###,###,###", FormatoReporte::Miles, false, 150000, "150.000"},
    };
    for (const auto& c : casos) {
        FacturacionDecimales = c.decimales;
        EXPECT_EQ(c.formato(c.monto), c.esperado) << c.caso;
    }
    // The flag is global and would otherwise reach later tests in the same process. EXPECT_EQ does
    // not stop the test, so this line runs even after a mismatch.
    FacturacionDecimales = false;
    // A number printed as a number, not as text.
    EXPECT_EQ(LineasImpresion::textoNumero(2.5), " 2,5 ");
}

} // namespace
