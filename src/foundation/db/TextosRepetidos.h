#pragma once

#include <QString>

#include <array>
#include <cstring>
#include <string>

// The texts of one column of a result as they are read: a text equal to one of the last few
// different ones of its column shares that one's string. A long result repeats a few kinds, names
// or tables in any order, not only one under another, and each is then kept once instead of once a
// row; a column of texts all different costs a few comparisons a row.
class TextosRepetidos
{
public:
    QString leer(const char* datos, int n)
    {
        for (Visto& v : m_vistos)
            if (v.hay && static_cast<int>(v.bytes.size()) == n &&
                std::memcmp(v.bytes.data(), datos, static_cast<size_t>(n)) == 0)
                return v.texto;
        Visto& nuevo = m_vistos[m_siguiente];
        m_siguiente = (m_siguiente + 1) % m_vistos.size();
        nuevo.bytes.assign(datos, static_cast<size_t>(n));
        nuevo.texto = QString::fromUtf8(datos, n);
        nuevo.hay = true;
        return nuevo.texto;
    }

private:
    struct Visto {
        std::string bytes;
        QString texto;
        bool hay = false;
    };
    std::array<Visto, 8> m_vistos;
    size_t m_siguiente = 0;
};
