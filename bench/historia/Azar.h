#pragma once

#include <cstdint>

// A small random source that gives the same numbers for the same seed on every machine and
// compiler (the standard distributions do not promise that), so that a seed names one history.
class Azar
{
public:
    explicit Azar(std::uint64_t semilla) : m_estado(semilla) {}

    std::uint64_t siguiente()
    {
        std::uint64_t z = (m_estado += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // A whole number from `desde` to `hasta`, both included.
    int entre(int desde, int hasta)
    {
        return desde + static_cast<int>(siguiente() % static_cast<std::uint64_t>(hasta - desde + 1));
    }

    // A number in [0, 1).
    double real() { return static_cast<double>(siguiente() >> 11) * (1.0 / 9007199254740992.0); }

    bool probabilidad(double p) { return real() < p; }

private:
    std::uint64_t m_estado;
};
