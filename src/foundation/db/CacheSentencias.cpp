#include "foundation/db/CacheSentencias.h"

std::shared_ptr<QSqlQuery> CacheSentencias::obtener(const QString& sql, const QSqlDatabase& baseDatos, bool& preparada)
{
    // Marking a use costs nothing per statement; only a full cache looks for the oldest.
    const auto it = m_consultas.find(sql);
    if (it != m_consultas.end()) {
        it->usada = ++m_turno;
        preparada = true;
        return it->consulta;
    }
    auto nueva = std::make_shared<QSqlQuery>(baseDatos);
    // Results are read whole at once either way; on PostgreSQL the driver's row-by-row mode for
    // forward-only statements only adds work on every run.
    nueva->setForwardOnly(baseDatos.driverName() != QLatin1String("QPSQL"));
    ++m_preparadas;
    preparada = nueva->prepare(sql);
    if (!preparada)
        return nueva;
    if (m_consultas.size() >= kCapacidad) {
        auto masVieja = m_consultas.begin();
        for (auto e = m_consultas.begin(); e != m_consultas.end(); ++e)
            if (e->usada < masVieja->usada)
                masVieja = e;
        m_consultas.erase(masVieja);
    }
    m_consultas.insert(sql, Entrada{nueva, ++m_turno});
    return nueva;
}

void CacheSentencias::vaciar()
{
    m_consultas.clear();
}
