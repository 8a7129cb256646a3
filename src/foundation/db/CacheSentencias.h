#pragma once

#include "foundation/db/CachePorUso.h"

#include <QSqlQuery>
#include <QString>
#include <memory>

// The prepared statements of one connection, by SQL text, so that a statement run again is only
// executed: on PostgreSQL a new preparation costs two more round trips to the server. The least
// recently used statement leaves when the cache is full. Cleared with the connection, and whenever
// the tables may have changed under the prepared statements.
class CacheSentencias
{
public:
    static constexpr int kCapacidad = 256;

    // The statement for `sql`, prepared on `baseDatos` the first time. When the preparation fails
    // the statement (holding its error) is returned but not kept, and `preparada` is false.
    std::shared_ptr<QSqlQuery> obtener(const QString& sql, const QSqlDatabase& baseDatos, bool& preparada);
    void vaciar();
    int preparadas() const { return m_preparadas; }

private:
    CachePorUso<std::shared_ptr<QSqlQuery>> m_consultas{kCapacidad};
    int m_preparadas = 0;
};
