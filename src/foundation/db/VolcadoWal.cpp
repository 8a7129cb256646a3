#include "foundation/db/VolcadoWal.h"

#include <sqlite3.h>

#include <cstring>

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
    if (paginas >= kVecesLimite * volcado->m_paginas) {
        // Nothing here waits for a reader. A reader of an older state keeps the log it still reads
        // (a long report, a second program reading the file) and the log cannot start over until
        // it ends; waiting for it would hold the writer lock for every station, commit after
        // commit. So the commit copies whatever no reader still needs, which never waits, and cuts
        // the log back only when that copy took it whole; if a reader or another station's writer
        // is there at that instant the cut gives "busy" at once, and the next commit tries again.
        // The cut runs on the thread's connection, which has no busy wait: the engine gives no way
        // to read the committing connection's wait back to put it again afterwards. Busy too when
        // another station is copying. The commit itself has succeeded whatever the copy gives.
        {
            std::lock_guard<std::mutex> copia(volcado->m_copiando);
            int log = -1;
            int copiadas = -1;
            const int rc =
                sqlite3_wal_checkpoint_v2(conexion, base, SQLITE_CHECKPOINT_PASSIVE, &log, &copiadas);
            if (rc == SQLITE_OK && log >= 0 && copiadas == log && std::strcmp(base, "main") == 0)
                sqlite3_wal_checkpoint_v2(volcado->m_propia, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        }
        std::lock_guard<std::mutex> cierre(volcado->m_cerrojo);
        ++volcado->m_enCommit;
    } else if (paginas >= volcado->m_paginas) {
        {
            std::lock_guard<std::mutex> cierre(volcado->m_cerrojo);
            ++volcado->m_pedidas;
        }
        volcado->m_aviso.notify_all();
    }
    return SQLITE_OK;
}

void VolcadoWal::trabajar()
{
    std::unique_lock<std::mutex> cierre(m_cerrojo);
    for (;;) {
        m_aviso.wait(cierre, [this] { return m_parar || m_atendidas < m_pedidas; });
        if (m_parar)
            return;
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
