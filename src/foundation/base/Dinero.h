#pragma once

#include <cmath>

// Money amounts are doubles in pesos; two of them are the same amount when they differ by less than
// half a cent, so that sums built in different orders (or read back from the database) still match.
namespace Dinero
{

inline bool iguales(double a, double b)
{
    return std::fabs(a - b) < 0.005;
}

} // namespace Dinero
