#include "foundation/base/Reparto.h"
#include "foundation/base/ValoresNegocio.h"

#include <gtest/gtest.h>

#include <numeric>

TEST(Reparto, RoundsAsPrintedAmountsAreWritten)
{
    const struct {
        double valor;
        int decimales;
        double esperado;
    } casos[] = {
        {3925.9259, 0, 3926}, {1234.5, 0, 1235}, {-2.5, 0, -3}, {2.4999, 0, 2},
        {1.005, 2, 1.01},     {-0.004, 2, 0},    {0, 0, 0},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(Reparto::redondear(c.valor, c.decimales), c.esperado) << c.valor;
    // Money goes to the places the business bills in: whole pesos, or cents when it bills with
    // decimals; halves away from zero either way, where the default rounding mode would go to even.
    const bool decimales = FacturacionDecimales;
    for (const bool conDecimales : {false, true}) {
        FacturacionDecimales = conDecimales;
        EXPECT_DOUBLE_EQ(Reparto::redondearDinero(518.5), conDecimales ? 518.5 : 519);
        EXPECT_DOUBLE_EQ(Reparto::redondearDinero(-2.5), conDecimales ? -2.5 : -3);
        EXPECT_DOUBLE_EQ(Reparto::redondearDinero(74.074), conDecimales ? 74.07 : 74);
        EXPECT_DOUBLE_EQ(Reparto::redondearDinero(0.125), conDecimales ? 0.13 : 0);
    }
    FacturacionDecimales = decimales;
}

// The shares always add up to the rounded total, whatever their weights.
TEST(Reparto, SharesAddUpToTheRoundedTotal)
{
    const struct {
        const char* caso;
        double total;
        QList<double> pesos;
        int decimales;
        QList<double> esperado;
    } casos[] = {
        // 53.000 of sales with a tax of 3.925,93: the cash paid the 4.900 tip first, so its sales
        // are 25.100, the card's 27.900.
        {"factura dividida", 3925.9259, {25100, 27900}, 0, {1859, 2067}},
        // Halves each: rounded apart, 741 + 741 would be a peso more than the invoice's 1.481.
        {"mitades", 1481.48, {10000, 10000}, 0, {741, 740}},
        {"tercios", 2, {5000, 5000, 5000}, 0, {1, 1, 0}},
        {"centavos", 10, {1, 1, 1}, 2, {3.34, 3.33, 3.33}},
        {"un medio", 5000.4, {53000}, 0, {5000}},
        {"un medio en cero", 800, {0, 10800}, 0, {0, 800}},
        {"sin pesos", 800, {0, 0}, 0, {800, 0}},
        {"nota credito", -1481.48, {10000, 10000}, 0, {-741, -740}},
        {"total cero", 0.3, {1, 2}, 0, {0, 0}},
    };
    for (const auto& c : casos) {
        const QList<double> r = Reparto::repartir(c.total, c.pesos, c.decimales);
        EXPECT_EQ(r, c.esperado) << c.caso;
        EXPECT_DOUBLE_EQ(std::accumulate(r.begin(), r.end(), 0.0), Reparto::redondear(c.total, c.decimales))
            << c.caso;
    }
    EXPECT_TRUE(Reparto::repartir(100, {}).isEmpty());
}

// Many parts with awkward weights: never a unit lost or gained.
TEST(Reparto, ManyUnevenPartsLoseNoUnit)
{
    QList<double> pesos;
    for (int i = 1; i <= 37; ++i)
        pesos << 1000.0 / i + 0.37 * i;
    for (double total : {0.0, 1.0, 36.0, 37.0, 999999.49, 123456789.5}) {
        const QList<double> r = Reparto::repartir(total, pesos);
        EXPECT_DOUBLE_EQ(std::accumulate(r.begin(), r.end(), 0.0), Reparto::redondear(total)) << total;
        for (qsizetype i = 1; i < r.size(); ++i)
            EXPECT_LE(r[i], r[i - 1] + 1) << total << " parte " << i; // the weights fall
    }
}
