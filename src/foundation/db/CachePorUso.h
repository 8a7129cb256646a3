#pragma once

#include <QHash>
#include <QString>

// How many prepared statements a connection keeps, by text: far more than the texts of a night's
// work, so that a statement run again is only executed.
inline constexpr int kSentenciasGuardadas = 256;

// Keeps up to a number of values by text; when full, the one used least recently leaves for a new one.
// Marking a use costs nothing per lookup; only adding to a full cache looks for the oldest.
template <typename T>
class CachePorUso
{
public:
    explicit CachePorUso(int capacidad) : m_capacidad(capacidad) {}

    // The value kept for `clave`, marked as just used; null when there is none.
    T* buscar(const QString& clave)
    {
        const auto it = m_entradas.find(clave);
        if (it == m_entradas.end())
            return nullptr;
        it->usada = ++m_turno;
        return &it->valor;
    }

    void guardar(const QString& clave, T valor)
    {
        if (m_entradas.size() >= m_capacidad && !m_entradas.contains(clave)) {
            auto masVieja = m_entradas.begin();
            for (auto e = m_entradas.begin(); e != m_entradas.end(); ++e)
                if (e->usada < masVieja->usada)
                    masVieja = e;
            m_entradas.erase(masVieja);
        }
        m_entradas.insert(clave, Entrada{std::move(valor), ++m_turno});
    }

    void vaciar() { m_entradas.clear(); }

private:
    struct Entrada {
        T valor;
        quint64 usada = 0; // the turn of its last use: the lowest leaves first
    };
    QHash<QString, Entrada> m_entradas;
    quint64 m_turno = 0;
    int m_capacidad;
};
