/*
 * Enlarges SQLite's page cache while an object lives and restores the former size when it ends.
 */
#include "foundation/db/PaginasEnMemoria.h"

#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"

PaginasEnMemoria::PaginasEnMemoria(clsConnAdmin& conexion, int kib) : m_conexion(conexion)
{
    if (m_conexion.motor() != MotorBD::SQLite)
        return;
    m_antes = m_conexion.Query(QStringLiteral("PRAGMA cache_size")).Fields(0).toInt();
    // SQLite reads a negative size as KiB and a positive one as pages: a `kib` of 65536 sends
    // -65536, which is 64 MiB.
    m_conexion.comando(QStringLiteral("PRAGMA cache_size = %1").arg(-kib));
}

PaginasEnMemoria::~PaginasEnMemoria()
{
    if (m_antes == 0)
        return;
    try {
        m_conexion.comando(QStringLiteral("PRAGMA cache_size = %1").arg(m_antes));
    } catch (const DatabaseError&) {
        // Only memory is at stake: the pages stay cached until the connection closes.
    }
}
