/*
 * Adds and finds the members of an object, scanning the list while it is small and using a hash of
 * positions once it holds more than 16.
 */
#include "foundation/json/DiccionarioJson.h"

qsizetype DiccionarioJson::buscar(const QString& clave) const
{
    if (m_miembros.size() > kConIndice)
        return m_indice.value(clave, -1);
    for (qsizetype i = 0; i < m_miembros.size(); ++i) {
        if (m_miembros.at(i).first == clave)
            return i;
    }
    return -1;
}

bool DiccionarioJson::agregar(const QString& clave, const ValorJson& valor)
{
    if (buscar(clave) >= 0)
        return false;
    m_miembros.append({clave, valor});
    if (m_miembros.size() > kConIndice) {
        // The 17th member indexes the whole list; later ones add just their own position, which
        // stays right because members are appended and not removed.
        if (m_indice.isEmpty()) {
            for (qsizetype i = 0; i < m_miembros.size(); ++i)
                m_indice.insert(m_miembros.at(i).first, i);
        } else {
            m_indice.insert(clave, m_miembros.size() - 1);
        }
    }
    return true;
}

ValorJson DiccionarioJson::valor(const QString& clave) const
{
    const qsizetype i = buscar(clave);
    return i < 0 ? ValorJson() : m_miembros.at(i).second;
}
