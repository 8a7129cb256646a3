/*
 * Queues rows as one flat list of values and sends them as a single INSERT when a batch fills or
 * vaciar() is called.
 */
#include "LoteInsercion.h"

#include "foundation/db/clsConnAdmin.h"

#include <stdexcept>

LoteInsercion::LoteInsercion(clsConnAdmin& conexion, const QString& tabla, const QStringList& columnas,
                             int filasPorSentencia)
    : m_conexion(conexion), m_tabla(tabla), m_columnas(columnas), m_porSentencia(filasPorSentencia)
{
}

void LoteInsercion::agregar(const QVariantList& valores)
{
    // A row of the wrong length would shift the values of every row queued after it.
    if (valores.size() != m_columnas.size())
        throw std::logic_error("LoteInsercion: una fila con otro número de columnas");
    m_pendientes += valores;
    if (m_pendientes.size() >= m_columnas.size() * m_porSentencia)
        vaciar();
}

void LoteInsercion::vaciar()
{
    // With zero rows the statement would end at a bare VALUES.
    if (m_pendientes.isEmpty())
        return;
    const int filas = static_cast<int>(m_pendientes.size() / m_columnas.size());
    m_conexion.comando(sentencia(filas), m_pendientes);
    m_escritas += filas;
    m_pendientes.clear();
}

// Two columns a, b and filas = 2 give "(a, b) VALUES (?,?),(?,?)", matching the row-by-row order
// of m_pendientes.
QString LoteInsercion::sentencia(int filas) const
{
    QStringList marcas(m_columnas.size(), QStringLiteral("?"));
    const QString fila = QLatin1Char('(') + marcas.join(QLatin1Char(',')) + QLatin1Char(')');
    QStringList todas(filas, fila);
    return QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
        .arg(m_tabla, m_columnas.join(QStringLiteral(", ")), todas.join(QLatin1Char(',')));
}
