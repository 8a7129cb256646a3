/*
 * Puts a layer over SQLite's default file system: calls go on to the machine's own, while writes
 * and flushes of write-ahead logs are also counted and, on request, made to fail. The constructor
 * registers the layer as the default, so a connection opened later reaches `abrir`, which pairs
 * the machine's file with an `Archivo` and installs `kMetodos`. From then on each file call passes
 * through that table. The counters and failure switches belong to the `DiscoVigilado` and are
 * shared by its files, hence atomic; the unflushed range belongs to each open file.
 */
#include "support/DiscoVigilado.h"

#include <algorithm>
#include <utility>
#include <vector>

struct DiscoVigilado::Archivo {
    // Must stay the first member: SQLite only holds a pointer to this base, and `de` casts it back
    // to the whole struct.
    sqlite3_file base;
    DiscoVigilado* disco;
    bool log;
    bool cabecera; // the log's header was written since its last flush: the log starts over
    // What was written to the log since its last flush, from `desde` up to `hasta`.
    sqlite3_int64 desde;
    // One past the last byte written; equal to `desde` when nothing awaits a flush.
    sqlite3_int64 hasta;
    // The machine's own file follows.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    static Archivo* de(sqlite3_file* f) { return reinterpret_cast<Archivo*>(f); }
    static sqlite3_file* realDe(sqlite3_file* f) { return de(f)->real(); }
};

namespace
{

using Real = DiscoVigilado::Archivo;

} // namespace

// Version 3 includes the shared-memory calls and xFetch/xUnfetch, which are forwarded
// unconditionally, so the machine's own files must provide them too.
const sqlite3_io_methods DiscoVigilado::kMetodos = {
    3,
    [](sqlite3_file* f) { return Real::realDe(f)->pMethods->xClose(Real::realDe(f)); },
    [](sqlite3_file* f, void* datos, int n, sqlite3_int64 desde) {
        return Real::realDe(f)->pMethods->xRead(Real::realDe(f), datos, n, desde);
    },
    [](sqlite3_file* f, const void* datos, int n, sqlite3_int64 desde) {
        auto* a = Real::de(f);
        const int rc = a->real()->pMethods->xWrite(a->real(), datos, n, desde);
        if (a->log)
            ++a->disco->m_escritos;
        // A log's header sits at offset 0, so a write there means the log begins again.
        if (a->log && desde == 0)
            a->cabecera = true;
        if (a->log) {
            // Widens a single range, gaps included. From empty, 32 bytes at 0 give 0 to 32; 24
            // more at 32 give 0 to 56.
            a->desde = a->hasta > a->desde ? std::min(a->desde, desde) : desde;
            a->hasta = std::max(a->hasta, desde + n);
        }
        return rc;
    },
    [](sqlite3_file* f, sqlite3_int64 tamano) {
        return Real::realDe(f)->pMethods->xTruncate(Real::realDe(f), tamano);
    },
    [](sqlite3_file* f, int opciones) {
        auto* a = Real::de(f);
        if (!a->log)
            return a->real()->pMethods->xSync(a->real(), opciones);
        // The flush of a log's new header, under the writer lock, is not a commit's.
        const bool deCommit = !std::exchange(a->cabecera, false);
        // Set before the callback, which may ask `asentandoCabecera`.
        a->disco->m_cabecera = !deCommit;
        if (a->disco->alAsentar)
            a->disco->alAsentar();
        // The order of the tests matters: a header flush stops at `deCommit` and leaves the single
        // failure armed for the next commit. The exchange disarms it, so later flushes succeed.
        if (a->disco->fallarAsiento || (deCommit && a->disco->m_porFallar.exchange(0) > 0)) {
            // The zeros go straight to the machine's file, so they are not counted in
            // `m_escritos`.
            if (a->disco->m_perder.exchange(false) && a->hasta > a->desde) {
                const std::vector<char> ceros(static_cast<size_t>(a->hasta - a->desde), 0);
                a->real()->pMethods->xWrite(a->real(), ceros.data(), static_cast<int>(ceros.size()), a->desde);
            }
            // The machine's flush is not made, and the range stays pending along with
            // `m_asentados`.
            return SQLITE_IOERR_FSYNC;
        }
        // Read before the flush, since another connection may write meanwhile: with 5 writes now
        // and a sixth during the flush, only 5 count as flushed.
        const long long hechos = a->disco->m_escritos.load();
        const int rc = a->real()->pMethods->xSync(a->real(), opciones);
        if (rc == SQLITE_OK) {
            a->disco->m_asentados = hechos;
            a->desde = a->hasta = 0;
        }
        return rc;
    },
    [](sqlite3_file* f, sqlite3_int64* tamano) {
        return Real::realDe(f)->pMethods->xFileSize(Real::realDe(f), tamano);
    },
    [](sqlite3_file* f, int nivel) { return Real::realDe(f)->pMethods->xLock(Real::realDe(f), nivel); },
    [](sqlite3_file* f, int nivel) { return Real::realDe(f)->pMethods->xUnlock(Real::realDe(f), nivel); },
    [](sqlite3_file* f, int* tomado) {
        return Real::realDe(f)->pMethods->xCheckReservedLock(Real::realDe(f), tomado);
    },
    [](sqlite3_file* f, int op, void* arg) {
        return Real::realDe(f)->pMethods->xFileControl(Real::realDe(f), op, arg);
    },
    [](sqlite3_file* f) { return Real::realDe(f)->pMethods->xSectorSize(Real::realDe(f)); },
    [](sqlite3_file* f) { return Real::realDe(f)->pMethods->xDeviceCharacteristics(Real::realDe(f)); },
    [](sqlite3_file* f, int region, int tamano, int extender, void volatile** p) {
        return Real::realDe(f)->pMethods->xShmMap(Real::realDe(f), region, tamano, extender, p);
    },
    [](sqlite3_file* f, int desde, int n, int opciones) {
        return Real::realDe(f)->pMethods->xShmLock(Real::realDe(f), desde, n, opciones);
    },
    [](sqlite3_file* f) { Real::realDe(f)->pMethods->xShmBarrier(Real::realDe(f)); },
    [](sqlite3_file* f, int borrar) { return Real::realDe(f)->pMethods->xShmUnmap(Real::realDe(f), borrar); },
    [](sqlite3_file* f, sqlite3_int64 desde, int n, void** p) {
        return Real::realDe(f)->pMethods->xFetch(Real::realDe(f), desde, n, p);
    },
    [](sqlite3_file* f, sqlite3_int64 desde, void* p) {
        return Real::realDe(f)->pMethods->xUnfetch(Real::realDe(f), desde, p);
    },
};

sqlite3_vfs* DiscoVigilado::propio(sqlite3_vfs* vfs)
{
    return static_cast<DiscoVigilado*>(vfs->pAppData)->m_propio;
}

int DiscoVigilado::abrir(sqlite3_vfs* vfs, const char* nombre, sqlite3_file* archivo, int opciones,
                         int* salida)
{
    auto* a = Archivo::de(archivo);
    a->disco = static_cast<DiscoVigilado*>(vfs->pAppData);
    a->log = (opciones & SQLITE_OPEN_WAL) != 0;
    a->cabecera = false;
    a->desde = a->hasta = 0;
    const int rc = propio(vfs)->xOpen(propio(vfs), nombre, a->real(), opciones, salida);
    // SQLite closes a file whose methods are set even if opening it failed, so this follows what
    // the machine's open left: null means there is nothing to close.
    a->base.pMethods = a->real()->pMethods ? &kMetodos : nullptr;
    return rc;
}

DiscoVigilado::DiscoVigilado()
{
    // Looked up before registering this layer; afterwards the default would be the layer itself
    // and calls would loop.
    m_propio = sqlite3_vfs_find(nullptr);
    m_vfs = *m_propio;
    m_vfs.iVersion = 2; // no system calls to swap
    m_vfs.zName = "disco-vigilado";
    // SQLite allocates this many bytes per file, enough for the `Archivo` and the machine's file
    // right behind it.
    m_vfs.szOsFile = static_cast<int>(sizeof(Archivo)) + m_propio->szOsFile;
    m_vfs.pAppData = this;
    m_vfs.xOpen = &DiscoVigilado::abrir;
    // The rest is the machine's own, handed its own description.
    m_vfs.xDelete = [](sqlite3_vfs* v, const char* n, int s) {
        auto* p = propio(v);
        return p->xDelete(p, n, s);
    };
    m_vfs.xAccess = [](sqlite3_vfs* v, const char* n, int o, int* r) {
        auto* p = propio(v);
        return p->xAccess(p, n, o, r);
    };
    m_vfs.xFullPathname = [](sqlite3_vfs* v, const char* n, int t, char* r) {
        auto* p = propio(v);
        return p->xFullPathname(p, n, t, r);
    };
    m_vfs.xDlOpen = [](sqlite3_vfs* v, const char* n) {
        auto* p = propio(v);
        return p->xDlOpen(p, n);
    };
    m_vfs.xDlError = [](sqlite3_vfs* v, int t, char* r) {
        auto* p = propio(v);
        p->xDlError(p, t, r);
    };
    m_vfs.xDlSym = [](sqlite3_vfs* v, void* h, const char* s) {
        auto* p = propio(v);
        return p->xDlSym(p, h, s);
    };
    m_vfs.xDlClose = [](sqlite3_vfs* v, void* h) {
        auto* p = propio(v);
        p->xDlClose(p, h);
    };
    m_vfs.xRandomness = [](sqlite3_vfs* v, int n, char* r) {
        auto* p = propio(v);
        return p->xRandomness(p, n, r);
    };
    m_vfs.xSleep = [](sqlite3_vfs* v, int us) {
        auto* p = propio(v);
        return p->xSleep(p, us);
    };
    m_vfs.xCurrentTime = [](sqlite3_vfs* v, double* t) {
        auto* p = propio(v);
        return p->xCurrentTime(p, t);
    };
    m_vfs.xGetLastError = [](sqlite3_vfs* v, int n, char* t) {
        auto* p = propio(v);
        return p->xGetLastError(p, n, t);
    };
    m_vfs.xCurrentTimeInt64 = [](sqlite3_vfs* v, sqlite3_int64* t) {
        auto* p = propio(v);
        return p->xCurrentTimeInt64(p, t);
    };
    // The 1 makes it the default, used by connections that name no file system.
    sqlite3_vfs_register(&m_vfs, 1);
}

DiscoVigilado::~DiscoVigilado()
{
    // Connections opened through the layer must be closed by now, as they still point to `m_vfs`.
    // Registering the machine's own again makes it the default once more.
    sqlite3_vfs_unregister(&m_vfs);
    sqlite3_vfs_register(m_propio, 1);
}
