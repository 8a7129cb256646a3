#include "foundation/db/VolcadoWal.h"

#include <sqlite3.h>

#include <chrono>
#include <cstring>
#include <utility>

namespace
{

// The log of `base` as the connection holds it open; null when it has none.
sqlite3_file* logDe(sqlite3* conexion, const char* base)
{
    sqlite3_file* log = nullptr;
    if (sqlite3_file_control(conexion, base, SQLITE_FCNTL_JOURNAL_POINTER, &log) != SQLITE_OK || !log ||
        !log->pMethods)
        return nullptr;
    return log;
}

// What the commit wrote to the log of `base`, flushed to the disk; the engine's code of a failure.
int asentarLog(sqlite3* conexion, const char* base)
{
    sqlite3_file* log = logDe(conexion, base);
    return log ? log->pMethods->xSync(log, SQLITE_SYNC_NORMAL) : SQLITE_OK;
}

// The salt of the log's header (its bytes 16 to 23), which changes each time the log starts over.
QByteArray salDe(sqlite3* conexion, const char* base)
{
    sqlite3_file* log = logDe(conexion, base);
    QByteArray sal(8, '\0');
    if (!log || log->pMethods->xRead(log, sal.data(), 8, 16) != SQLITE_OK)
        return {};
    return sal;
}

// The first cell of a pragma's answer, as text; empty when there is none.
QByteArray pragma(sqlite3* conexion, const char* sql)
{
    sqlite3_stmt* s = nullptr;
    QByteArray valor;
    if (sqlite3_prepare_v2(conexion, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        valor = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
    return valor;
}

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
    m_logVisto = 0;
    // A log started over (by a cut, or by the engine when a writer begins on a log copied whole)
    // keeps the file's size; the first commit after it brings the file back to what a log cut
    // within its bound fills (its frames are a page and a 24-byte header each), so that the file
    // the commits write over stays, and a larger one is given back.
    sqlite3_stmt* tamano = nullptr;
    if (sqlite3_prepare_v2(propia, "PRAGMA page_size", -1, &tamano, nullptr) == SQLITE_OK &&
        sqlite3_step(tamano) == SQLITE_ROW) {
        const long long cuadros = kVecesLimite * paginas + kVecesLimite * paginas / 4;
        const long long limite = 32 + cuadros * (sqlite3_column_int64(tamano, 0) + 24);
        sqlite3_exec(conexion,
                     QByteArray("PRAGMA journal_size_limit = " + QByteArray::number(limite)).constData(),
                     nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(tamano);
    m_hilo = std::thread(&VolcadoWal::trabajar, this);
    // Replaces the engine's own copy in the commit, which is itself a hook of this kind.
    sqlite3_wal_hook(m_vigilada, &VolcadoWal::alConfirmar, this);
    // The commit flushes its log from the hook, once the writer lock is free, instead of the engine
    // flushing it under the lock; outside the log's mode the hook is never called.
    m_sincronizacionAntes.clear();
    if (pragma(conexion, "PRAGMA journal_mode") == "wal") {
        m_sincronizacionAntes = pragma(conexion, "PRAGMA synchronous");
        sqlite3_exec(conexion, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    }
}

void VolcadoWal::detener()
{
    if (!m_vigilada)
        return;
    sqlite3_wal_autocheckpoint(m_vigilada, kPaginas);
    if (!m_sincronizacionAntes.isEmpty())
        sqlite3_exec(m_vigilada, QByteArray("PRAGMA synchronous = " + m_sincronizacionAntes).constData(),
                     nullptr, nullptr, nullptr);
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
    if (principal) {
        // A log shorter than the one this connection last committed to was started over since:
        // nothing of it is known copied, whatever size it grows back to.
        if (paginas < volcado->m_logVisto.exchange(paginas, std::memory_order_relaxed)) {
            volcado->m_enLog.store(0, std::memory_order_relaxed);
            volcado->m_copiadas.store(0, std::memory_order_relaxed);
        }
    }
    const int limite = kVecesLimite * volcado->m_paginas;
    const bool urgente = paginas >= limite + limite / 4;
    const int pendientes = principal ? volcado->sinCopiar(paginas) : 0;
    const bool corteCorto = principal && paginas >= limite && !urgente && pendientes <= kCopiaCorta;
    // A cut keeps the next station in line waiting, so that the writer lock is still free when the
    // cut asks for it; everything else goes after the next station is let in. The urgent cut waits
    // for its copy first: let in, a station writing back to back took the lock before the cut
    // every time, and with two or more of them the log grew past its bound.
    const bool retener = corteCorto || (principal && urgente);
    const auto soltarEscritura = [volcado] {
        if (volcado->m_soltarEscritura)
            volcado->m_soltarEscritura();
    };
    if (!retener)
        soltarEscritura();
    if (principal && paginas >= limite) {
        // Nothing here waits for a reader or another station's writer, and the commit itself has
        // succeeded whatever the cut gives. The cut is made here, on the committing thread, so that
        // this connection's next transaction never finds its own cut holding the writer lock.
        bool intentado = false;
        bool cortado = false;
        if (urgente) {
            // The cuts lost to writers every time: this one waits for a copy of the thread under
            // way, which would otherwise be in its way, and copies a long rest first.
            std::lock_guard<std::mutex> copia(volcado->m_copiando);
            cortado = volcado->cortar(pendientes > kCopiaCorta, true);
            intentado = true;
            volcado->m_ultimoCommitMs.store(ahoraMs(), std::memory_order_relaxed); // see below
        } else if (corteCorto) {
            // What the lock's copy takes is short: the thread copied the rest. A copy of the
            // thread under way leaves the cut to a later commit.
            std::unique_lock<std::mutex> copia(volcado->m_copiando, std::try_to_lock);
            if (copia.owns_lock()) {
                cortado = volcado->cortar(false, false);
                intentado = true;
                volcado->m_ultimoCommitMs.store(ahoraMs(), std::memory_order_relaxed); // see below
            }
        }
        if (retener)
            soltarEscritura();
        {
            std::lock_guard<std::mutex> cierre(volcado->m_cerrojo);
            ++volcado->m_enCommit;
            volcado->m_cortePendiente = !cortado;
            // Otherwise the thread copies what the lock's copy would take, for the next commit.
            if (!intentado)
                ++volcado->m_pedidas;
        }
        volcado->m_aviso.notify_all();
    } else if (paginas >= limite) {
        // The thread's connection has only the main file: an attached one is copied as it can be.
        {
            std::lock_guard<std::mutex> copia(volcado->m_copiando);
            sqlite3_wal_checkpoint_v2(conexion, base, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        }
        std::lock_guard<std::mutex> cierre(volcado->m_cerrojo);
        ++volcado->m_enCommit;
    } else if (paginas >= volcado->m_paginas &&
               (!principal || pendientes >= volcado->m_paginas / 2)) {
        // Every copy ends by flushing the file to the disk, and a station's commit that flushes
        // the log meanwhile waits for it: copies after every commit put that wait on most of a
        // busy night's commits (and, on a disk slowed by other work, a tenth of a second on many
        // of them). A copy is asked for once half the mark has come since the last one known.
        {
            std::lock_guard<std::mutex> cierre(volcado->m_cerrojo);
            ++volcado->m_pedidas;
        }
        volcado->m_aviso.notify_all();
    }
    // The commit's own copy may have lasted past the thread's pause: the connection is still
    // writing, and its next transaction follows now. Marked before the copy is let go too, so the
    // thread, waiting for it to try a cut, finds the connection writing.
    volcado->m_ultimoCommitMs.store(ahoraMs(), std::memory_order_relaxed);
    // The commit is on the disk before it returns, as with the engine's own flush; but the next
    // station writes meanwhile. Flushed last: a cut tried above must find the writer lock still
    // free, and the other station, its turn given, is in soon after. A flush that failed leaves the
    // commit made (an error here would only fail its statement, and the station would call a sale
    // it made not made): the failure is kept for the connection.
    if (const int rc = asentarLog(conexion, base); rc != SQLITE_OK) {
        FalloAsiento fallo{rc, 0, {}};
        if (principal) {
            fallo.cuadros = paginas;
            fallo.sal = salDe(conexion, base);
        }
        std::lock_guard<std::mutex> cierre(volcado->m_cerrojo);
        if (!volcado->m_falloAsiento) // the first one is where the hole may begin
            volcado->m_falloAsiento = fallo;
    }
    return SQLITE_OK;
}

std::optional<VolcadoWal::FalloAsiento> VolcadoWal::tomarFalloAsiento()
{
    std::lock_guard<std::mutex> cierre(m_cerrojo);
    return std::exchange(m_falloAsiento, std::nullopt);
}

int VolcadoWal::sinCopiar(int paginas) const
{
    // A log smaller than the last copy found was started over since: nothing of it is known copied.
    // Copies by other stations' connections are not known here; the count errs on the long side.
    const int enLog = m_enLog.load(std::memory_order_relaxed);
    return paginas < enLog ? paginas : paginas - m_copiadas.load(std::memory_order_relaxed);
}

bool VolcadoWal::copiar()
{
    int log = -1;
    int copiadas = -1;
    const int rc = sqlite3_wal_checkpoint_v2(m_propia, "main", SQLITE_CHECKPOINT_PASSIVE, &log, &copiadas);
    if (log >= 0 && copiadas >= 0) {
        m_enLog.store(log, std::memory_order_relaxed);
        m_copiadas.store(copiadas, std::memory_order_relaxed);
    }
    return rc == SQLITE_OK && log >= 0 && copiadas == log;
}

bool VolcadoWal::cortar(bool copiarAntes, bool alCero)
{
    // A reader keeps frames the copy could not take: the cut would fail, after taking the lock.
    if (copiarAntes && !copiar())
        return false;
    // The thread's connection has no busy wait: the engine gives no way to read the committing
    // connection's wait back to put it again afterwards, and no wait is wanted here anyway. A
    // writer in makes the engine give up the lock at once and copy as it can without it.
    // Started over in place, the log's next commits write over blocks the file already has, and
    // the disk takes each one's flush without recording a new size too; emptied, every commit
    // until the next cut grows the file, and on a busy night each station's commit paid for that
    // under the writer lock, the others waiting behind it. The engine brings a file started over
    // in place back to the limit on its first commit.
    int log = -1;
    int copiadas = -1;
    const bool cortado =
        sqlite3_wal_checkpoint_v2(m_propia, "main", alCero ? SQLITE_CHECKPOINT_TRUNCATE : SQLITE_CHECKPOINT_RESTART,
                                  &log, &copiadas) == SQLITE_OK;
    if (cortado || (log >= 0 && copiadas >= 0)) {
        m_enLog.store(cortado ? 0 : log, std::memory_order_relaxed);
        m_copiadas.store(cortado ? 0 : copiadas, std::memory_order_relaxed);
    }
    return cortado;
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
                // connection commits, its commits ask for the cut.
                // A transaction of its own under way (a long one looks like a pause in the
                // commits) would find the cut holding the writer lock: the next round tries.
                const auto escribiendo = [this] {
                    return ahoraMs() - m_ultimoCommitMs.load(std::memory_order_relaxed) < kReintentoCorteMs ||
                           sqlite3_get_autocommit(m_vigilada) == 0;
                };
                if (escribiendo())
                    continue;
                cierre.unlock();
                bool cortado = false;
                {
                    // A commit's own copy may hold it: once it is done, the connection writes on.
                    std::lock_guard<std::mutex> copia(m_copiando);
                    cortado = !escribiendo() && cortar(true, true);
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
            copiar();
        }
        cierre.lock();
        m_atendidas = hasta;
        ++m_hechas;
        m_aviso.notify_all();
    }
}
