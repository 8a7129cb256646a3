#include "foundation/db/VolcadoWal.h"

#include <sqlite3.h>

#include <chrono>
#include <cstring>

namespace
{

long long ahoraMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

VolcadoWal::~VolcadoWal()
{
    detener();
}

void VolcadoWal::vigilar(sqlite3* conexion, const QString& archivo, int paginas)
{
    detener();
    sqlite3* propia = nullptr;
    // The connection sees the log only once it has read the file: until then a copy does nothing.
    if (sqlite3_open_v2(archivo.toUtf8().constData(), &propia, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_exec(propia, "PRAGMA user_version", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(propia);
        return;
    }
    m_vigilada = conexion;
    m_propia = propia;
    m_paginas = paginas;
    m_parar = false;
    m_cortePendiente = false;
    // A log that the engine starts over without a cut (a writer beginning on a log copied whole)
    // keeps the file's size; the first commit after it brings the file back to the limit.
    sqlite3_stmt* tamano = nullptr;
    if (sqlite3_prepare_v2(propia, "PRAGMA page_size", -1, &tamano, nullptr) == SQLITE_OK &&
        sqlite3_step(tamano) == SQLITE_ROW) {
        const long long limite = sqlite3_column_int64(tamano, 0) * kVecesLimite * paginas;
        sqlite3_exec(conexion,
                     QByteArray("PRAGMA journal_size_limit = " + QByteArray::number(limite)).constData(),
                     nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(tamano);
    m_hilo = std::thread(&VolcadoWal::trabajar, this);
    // Replaces the engine's own copy in the commit, which is itself a hook of this kind.
    sqlite3_wal_hook(m_vigilada, &VolcadoWal::alConfirmar, this);
}

void VolcadoWal::detener()
{
    if (!m_vigilada)
        return;
    sqlite3_wal_autocheckpoint(m_vigilada, kPaginas);
    {
        std::lock_guard<std::mutex> cierre(m_cerrojo);
        m_parar = true;
    }
    m_aviso.notify_all();
    m_hilo.join();
    sqlite3_close(m_propia);
    m_propia = nullptr;
    m_vigilada = nullptr;
}

int VolcadoWal::esperar()
{
    std::unique_lock<std::mutex> cierre(m_cerrojo);
    m_aviso.wait(cierre, [this] { return m_atendidas == m_pedidas || m_parar; });
    return m_hechas;
}

int VolcadoWal::copiasEnCommit()
{
    std::lock_guard<std::mutex> cierre(m_cerrojo);
    return m_enCommit;
}

int VolcadoWal::alConfirmar(void* yo, sqlite3* conexion, const char* base, int paginas)
{
    auto* volcado = static_cast<VolcadoWal*>(yo);
    volcado->m_ultimoCommitMs.store(ahoraMs(), std::memory_order_relaxed);
    const bool principal = std::strcmp(base, "main") == 0;
    if (paginas >= kVecesLimite * volcado->m_paginas) {
        // Nothing here waits for a reader or a writer. A reader of an older state keeps the log it
        // still reads (a long report, a second program reading the file) and the log cannot start
        // over until it ends; waiting for it would hold the writer lock for every station, commit
        // after commit. The cut takes the writer lock at once, before another station's writer,
        // which waits for it a millisecond at a time, can take it; copies whatever no reader still
        // needs; and starts the log over only when no one holds on to it. A writer already in, a
        // reader or another station's copy make it give up at once, having copied what it could.
        // The commit itself has succeeded whatever the cut gives.
        bool cortado = false;
        {
            std::lock_guard<std::mutex> copia(volcado->m_copiando);
            if (principal)
                cortado = volcado->cortar();
            else // the thread's connection has only the main file: an attached one is copied as it can be
                sqlite3_wal_checkpoint_v2(conexion, base, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        }
        {
            std::lock_guard<std::mutex> cierre(volcado->m_cerrojo);
            ++volcado->m_enCommit;
            volcado->m_cortePendiente = principal && !cortado;
        }
        volcado->m_aviso.notify_all();
    } else if (paginas >= volcado->m_paginas) {
        {
            std::lock_guard<std::mutex> cierre(volcado->m_cerrojo);
            ++volcado->m_pedidas;
        }
        volcado->m_aviso.notify_all();
    }
    return SQLITE_OK;
}

bool VolcadoWal::cortar()
{
    // The thread's connection has no busy wait: the engine gives no way to read the committing
    // connection's wait back to put it again afterwards, and no wait is wanted here anyway.
    return sqlite3_wal_checkpoint_v2(m_propia, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) ==
           SQLITE_OK;
}

void VolcadoWal::trabajar()
{
    std::unique_lock<std::mutex> cierre(m_cerrojo);
    for (;;) {
        const auto hayCopia = [this] { return m_parar || m_atendidas < m_pedidas; };
        if (m_cortePendiente) {
            if (!m_aviso.wait_for(cierre, std::chrono::milliseconds(kReintentoCorteMs), hayCopia)) {
                // The log passed the limit and no cut has been made since: the stations may have
                // stopped writing (or a reader held on) before one could be. While this
                // connection commits, its own commits try.
                if (ahoraMs() - m_ultimoCommitMs.load(std::memory_order_relaxed) < kReintentoCorteMs)
                    continue;
                cierre.unlock();
                bool cortado = false;
                {
                    std::lock_guard<std::mutex> copia(m_copiando);
                    cortado = cortar();
                }
                cierre.lock();
                if (cortado)
                    m_cortePendiente = false;
                continue;
            }
        } else {
            m_aviso.wait(cierre, [this, &hayCopia] { return hayCopia() || m_cortePendiente; });
        }
        if (m_parar)
            return;
        if (m_atendidas >= m_pedidas)
            continue;
        // Requests that came while a copy ran are met by the next one, which takes every page
        // committed by then.
        const int hasta = m_pedidas;
        cierre.unlock();
        {
            // Busy only when another station is making the same copy; nothing is lost by leaving it.
            std::lock_guard<std::mutex> copia(m_copiando);
            sqlite3_wal_checkpoint_v2(m_propia, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        }
        cierre.lock();
        m_atendidas = hasta;
        ++m_hechas;
        m_aviso.notify_all();
    }
}
