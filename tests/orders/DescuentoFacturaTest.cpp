/*
 * Runs a table of accounts through the discount split and compares each resulting line's value and
 * tax with figures worked out by hand. It then adds up the lines to confirm that rounding neither
 * loses nor creates a peso.
 */
#include "orders/DescuentoFactura.h"
#include "settings/VariablesGlobales.h"

#include <gtest/gtest.h>

namespace
{

using Lineas = QList<DescuentoFactura::Linea>;

// The discount comes off the lines so that their values add up exactly to the account less the
// discount, each in whole pesos with its tax rounded and its base the rest.
TEST(DescuentoFactura, TheLinesAddUpToTheAccountLessTheDiscount)
{
    RestablecerVariablesGlobales();
    // In the first case 25000 less 5000 leaves a factor of 0.8, so 18000 becomes 14400 and its tax
    // of 1333.33 becomes 1067. With 5000, 5000 and -3000 less 2000, plain rounding gives 3571 +
    // 3571 - 2143 = 4999, and the first line takes the missing peso. A zero discount skips
    // rounding, so the tax stays at 190.4.
    const struct {
        const char* caso;
        Lineas lineas;
        double descuento;
        QList<double> valores;
        QList<double> impuestos;
    } casos[] = {
        {"two lines at 8 %",
         {{18000, 18000 - 18000 / 1.08}, {7000, 7000 - 7000 / 1.08}},
         5000,
         {14400, 5600},
         {1067, 415}},
        {"a peso that no proportion gives goes to one line", {{1000, 160}, {1000, 0}, {1000, 0}}, 1000, {667, 667, 666}, {107, 0, 0}},
        {"no discount leaves the lines as they are", {{1190, 190.4}}, 0, {1190}, {190.4}},
        {"a correction line takes the proportion itself", {{10000, 0}, {-2000, 0}}, 800, {9000, -1800}, {0, 0}},
        {"a negative line among others, one rounding", {{5000, 0}, {5000, 0}, {-3000, 0}}, 2000, {3572, 3571, -2143}, {0, 0, 0}},
        {"three lines and a credit", {{10000, 0}, {10000, 0}, {10000, 0}, {-1000, 0}}, 1000, {9655, 9655, 9655, -965}, {0, 0, 0, 0}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const Lineas r = DescuentoFactura::aplicar(c.lineas, c.descuento);
        ASSERT_EQ(r.size(), c.valores.size());
        double antes = 0, despues = 0;
        for (qsizetype i = 0; i < r.size(); ++i) {
            EXPECT_EQ(r[i].valor, c.valores[i]) << i;
            EXPECT_EQ(r[i].impuesto, c.impuestos[i]) << i;
            EXPECT_EQ(r[i].base() + r[i].impuesto, r[i].valor);
            antes += c.lineas[i].valor;
            despues += r[i].valor;
        }
        // Exact comparison works here because whole pesos are represented exactly in a double.
        EXPECT_EQ(despues, antes - c.descuento);
    }
}

} // namespace
