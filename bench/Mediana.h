#pragma once

#include <algorithm>
#include <vector>

// The middle value of a bench's repeated times (the upper one of an even count); 0 when none.
inline double mediana(std::vector<double> v)
{
    if (v.empty())
        return 0.0;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}
