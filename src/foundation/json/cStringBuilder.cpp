#include "foundation/json/cStringBuilder.h"

#include <stdexcept>

namespace
{

[[noreturn]] void fueraDeIntervalo()
{
    throw std::out_of_range("Subíndice fuera del intervalo");
}

} // namespace

void cStringBuilder::asegurarCapacidad(qsizetype necesaria)
{
    if (necesaria <= m_capacidad)
        return;
    if (m_bloque > 0) {
        // Whole chunks, as many as the new content needs.
        const qsizetype faltan = necesaria - m_capacidad;
        m_capacidad += ((faltan + m_bloque - 1) / m_bloque) * m_bloque;
    } else {
        // A chunk size of 0 or less can never reach the size needed: grow to exactly that size.
        m_capacidad = necesaria;
    }
    // The capacity is the builder's account of its room; the text itself grows geometrically, so
    // many short builders (one per string read) cost no more than their content.
}

void cStringBuilder::TheString(const QString& sThis)
{
    if (sThis.isEmpty()) {
        Clear();
        return;
    }
    asegurarCapacidad(sThis.size());
    m_texto = sThis;
    m_usado = sThis.size();
}

void cStringBuilder::Clear()
{
    m_texto = QString();
    m_usado = 0;
    m_capacidad = 0;
}

void cStringBuilder::AppendNL(const QString& sThis)
{
    Append(sThis);
    Append(QStringLiteral("\r\n"));
}

void cStringBuilder::Append(const QString& sThis)
{
    asegurarCapacidad(m_usado + sThis.size());
    m_texto.append(sThis);
    m_usado += sThis.size();
}

void cStringBuilder::Insert(qsizetype iIndex, const QString& sThis)
{
    if (iIndex < 0 || iIndex > m_usado)
        fueraDeIntervalo();
    asegurarCapacidad(m_usado + sThis.size());
    m_texto.insert(iIndex, sThis);
    m_usado += sThis.size();
}

void cStringBuilder::Remove(qsizetype iIndex, qsizetype lLen)
{
    if (iIndex < 0 || lLen < 0 || iIndex > m_usado || lLen > m_usado - iIndex)
        fueraDeIntervalo();
    m_texto.remove(iIndex, lLen);
    m_usado -= lLen;
}

qsizetype cStringBuilder::Find(const QString& sToFind, qsizetype lStartIndex, int compare) const
{
    const qsizetype desde = lStartIndex > 0 ? lStartIndex - 1 : 0;
    if (desde > m_usado)
        return 0;
    const auto sensibilidad = compare == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive;
    return m_texto.indexOf(sToFind, desde, sensibilidad) + 1;
}

void cStringBuilder::HeapMinimize()
{
    if (m_bloque <= 0 || m_capacidad - m_usado <= m_bloque)
        return;
    while (m_capacidad - m_usado > m_bloque)
        m_capacidad -= m_bloque;
    m_texto.squeeze();
}
