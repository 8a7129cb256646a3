/*
 * Keeps members in insertion order beside an index from key to position; a repeated key is refused
 * and its first value stays.
 */
#include "foundation/DiccionarioJson.h"

bool DiccionarioJson::agregar(const QString& clave, const ValorJson& valor)
{
    if (m_indice.contains(clave))
        return false;
    m_indice.insert(clave, m_miembros.size());
    m_miembros.append({clave, valor});
    return true;
}

ValorJson DiccionarioJson::valor(const QString& clave) const
{
    const auto it = m_indice.constFind(clave);
    return it == m_indice.cend() ? ValorJson() : m_miembros.at(*it).second;
}
