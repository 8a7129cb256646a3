#include "foundation/db/CacheSentencias.h"

std::shared_ptr<QSqlQuery> CacheSentencias::obtener(const QString& sql, const QSqlDatabase& baseDatos, bool& preparada)
{
    if (auto* guardada = m_consultas.buscar(sql)) {
        preparada = true;
        return *guardada;
    }
    auto nueva = std::make_shared<QSqlQuery>(baseDatos);
    // Results are read whole at once either way; on PostgreSQL the driver's row-by-row mode for
    // forward-only statements only adds work on every run.
    nueva->setForwardOnly(baseDatos.driverName() != QLatin1String("QPSQL"));
    ++m_preparadas;
    preparada = nueva->prepare(sql);
    if (preparada)
        m_consultas.guardar(sql, nueva);
    return nueva;
}

void CacheSentencias::vaciar()
{
    m_consultas.vaciar();
}
