#include "foundation/db/CacheSentencias.h"

std::shared_ptr<QSqlQuery> CacheSentencias::obtener(const QString& sql, const QSqlDatabase& baseDatos, bool& preparada)
{
    if (auto* guardada = m_consultas.buscar(sql)) {
        preparada = true;
        return *guardada;
    }
    auto nueva = std::make_shared<QSqlQuery>(baseDatos);
    // Read once, front to back. On PostgreSQL the driver then takes the rows one at a time as they
    // arrive, instead of holding the whole result besides the rows made of it: a year of invoices
    // needs half the memory, and the time of touching it.
    nueva->setForwardOnly(true);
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
