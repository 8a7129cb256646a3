/*
 * Sets or clears the SQLite busy handler of a connection, which retries a held lock every
 * millisecond.
 */
#include "foundation/db/EsperaBloqueo.h"

#include <sqlite3.h>

#include <chrono>
#include <thread>

namespace
{

constexpr int kIntentos = 250;

int esperarUnMilisegundo(void*, int veces)
{
    // Returning 0 ends the retries, and the blocked call gets SQLITE_BUSY.
    if (veces >= kIntentos)
        return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 1;
}

} // namespace

namespace EsperaBloqueo
{

void instalar(sqlite3* conexion)
{
    sqlite3_busy_handler(conexion, &esperarUnMilisegundo, nullptr);
}

void quitar(sqlite3* conexion)
{
    sqlite3_busy_handler(conexion, nullptr, nullptr);
}

} // namespace EsperaBloqueo
