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

// The value under which the fraction `f` of the times lie (0.9: the 90th percentile); 0 when none.
inline double percentil(std::vector<double> v, double f)
{
    if (v.empty())
        return 0.0;
    const auto i = std::min(v.size() - 1, static_cast<size_t>(f * static_cast<double>(v.size())));
    std::nth_element(v.begin(), v.begin() + static_cast<long>(i), v.end());
    return v[i];
}
