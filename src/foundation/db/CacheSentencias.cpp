#include "foundation/db/CacheSentencias.h"

std::shared_ptr<QSqlQuery> CacheSentencias::obtener(const QString& sql, const QSqlDatabase& baseDatos, bool& preparada)
{
    const auto it = m_consultas.constFind(sql);
    if (it != m_consultas.constEnd()) {
        m_uso.removeOne(sql);
        m_uso.append(sql);
        preparada = true;
        return it.value();
    }
    auto nueva = std::make_shared<QSqlQuery>(baseDatos);
    // Results are read whole at once either way; on PostgreSQL the driver's row-by-row mode for
    // forward-only statements only adds work on every run.
    nueva->setForwardOnly(baseDatos.driverName() != QLatin1String("QPSQL"));
    ++m_preparadas;
    preparada = nueva->prepare(sql);
    if (!preparada)
        return nueva;
    if (m_uso.size() >= kCapacidad)
        m_consultas.remove(m_uso.takeFirst());
    m_consultas.insert(sql, nueva);
    m_uso.append(sql);
    return nueva;
}

void CacheSentencias::vaciar()
{
    m_consultas.clear();
    m_uso.clear();
}
