/*
 * Runs Dinero::iguales over pairs on both sides of the half-cent limit: a gap of 0.004 is equal
 * and 0.006 is not, whatever its sign, even near 987654321.
 */
#include "foundation/base/Dinero.h"

#include <gtest/gtest.h>

TEST(Dinero, AmountsWithinHalfACentAreEqual)
{
    const struct {
        double a, b;
        bool iguales;
    } casos[] = {
        {10000.0, 10000.004, true},
        {10000.0, 10000.006, false},
        {10000.0, 9999.996, true},
        {10000.0, 9999.994, false},
        {0.1 + 0.2, 0.3, true},
        {0.0, -0.004, true},
        {987654321.0, 987654321.004, true},
        {987654321.0, 987654321.006, false},
        {-50.0, 50.0, false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Dinero::iguales(c.a, c.b), c.iguales) << c.a << " " << c.b;
}
