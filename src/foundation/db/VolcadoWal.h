#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

struct sqlite3;

// Copies an SQLite connection's write-ahead log into the database file on a thread of its own.
// The engine would otherwise make the copy, and wait for it to reach the disk, inside the commit
// that filled the log: a day close, which writes thousands of pages, paid for it before returning
// to the screen, and paid more as the history grew, its pages being spread over a larger file.
// The copy waits for no reader or writer, as the engine's own does; the last connection to close
// still copies what is left.
//
// The engine starts the log over only when a writer begins on a log copied whole. A copy made
// beside the writing finds the next transaction already begun whenever commits follow one another
// without a pause (an import, an upgrade, a rush of stations), so the log would grow for ever.
// Past a few times the mark the log is therefore cut back: copied whole, then started over under
// the writer lock, in the file it has (emptied only when it grew well past the limit, or once the
// writing stops). The commit that finds it past the limit cuts it itself, taking the
// lock at once after its own commit, before another station's writer, which waits for it a
// millisecond at a time, can take it; but only when what is left to copy under the lock is short,
// the thread having copied the rest beside the writing. Otherwise it asks the thread for that copy
// and leaves the cut to a later commit, so that no other station's commit waits for a long copy. A
// quarter past the limit (the thread never caught up, as under commits of thousands of pages back
// to back, or other stations' copies were not known here) the commit copies the rest itself
// first, without the lock, and then cuts, the next station in line kept waiting meanwhile (for a
// quarter of a second at most, TurnoEscritura): let in, it took the lock first every time. The cut is
// made on the committing thread, so the connection's own next transaction never finds it holding
// the lock. It never waits for a reader or a writer: a long read keeps the log it needs (the log
// grows while it lasts), another station's writer already in makes it give up, and a later commit
// past the limit tries again. When the writing stops before a cut could be made, the thread tries
// again every little while once the connection stops committing, until one is made, so the log
// comes back once the stations stop too.
// Each commit's flush of the log to the disk is made here as well, after the engine has let the
// writer lock go: the engine would flush under the lock, and every station's commit waited out the
// disk for the others' too. The commit still returns only once what it wrote is on the disk, and
// what it wrote follows every earlier commit in the log, so that flush keeps those too. When the
// disk fails that flush the commit is made all the same (the engine already let its lock go, and
// other stations may have read it): the commit's statement succeeds, and the failure is kept for the
// connection to tell and to stop writing on (tomarFalloAsiento, FalloDisco).
class VolcadoWal
{
public:
    // The log's size, in pages, at which a copy is asked for: the engine's own default.
    static constexpr int kPaginas = 1000;
    // How many times the mark the log may reach before it is cut back: above the largest
    // transaction of a day close, so that the close never pays for a copy.
    static constexpr int kVecesLimite = 4;

    VolcadoWal() = default;
    ~VolcadoWal();
    VolcadoWal(const VolcadoWal&) = delete;
    VolcadoWal& operator=(const VolcadoWal&) = delete;

    // Takes over the copies of `conexion`, open on `archivo`: one is made after a commit that
    // leaves the log at `paginas` or more, half of them come since the last copy known, and a cut
    // past kVecesLimite times that; and the flush of its commits, when the file is in the log's mode.
    // When a second connection cannot be opened, the copies and the flush stay in the commit as before.
    void vigilar(sqlite3* conexion, const QString& archivo, int paginas = kPaginas);
    // Lets the copy under way finish and closes the thread's connection; the copies and the flush
    // go back to the commit of `conexion`, which stays open.
    void detener();
    // Called in a commit, once the engine has let the writer lock go, before anything long the
    // commit does about the log and its flush: the stations' order of writing (TurnoEscritura)
    // moves on then, so that no station waits for another's copy or flush. A cut of the log goes
    // first.
    void alSoltarEscritura(std::function<void()> soltar) { m_soltarEscritura = std::move(soltar); }

    // A commit's flush that failed: the engine's code, and the log then (its frames after the
    // commit and its salt, for the main file; none for an attached one).
    struct FalloAsiento {
        int codigo = 0;
        int cuadros = 0;
        QByteArray sal;
    };
    // The first commit's flush that failed since the last call, if any.
    std::optional<FalloAsiento> tomarFalloAsiento();

    // Waits until every copy asked for so far has been made; gives how many the thread made in all.
    int esperar();
    // How many times a commit found the log past the limit (and asked for its cut or made it).
    int copiasEnCommit();

    // How long the connection must have gone without a commit before the thread tries a cut the
    // commits could not make (and how often it tries then): a try takes the writer lock, which
    // the connection's next transaction would have to wait for.
    static constexpr int kReintentoCorteMs = 250;
    // Frames the writer lock's copy may take at most, when a commit cuts the log itself: beyond
    // them the rest is copied first without the lock.
    static constexpr int kCopiaCorta = kPaginas / 4;

private:
    static int alConfirmar(void* yo, sqlite3* conexion, const char* base, int paginas);
    void trabajar();
    // Copies what no reader needs, on the thread's connection, without the writer lock; true when
    // that was the whole log. Called with m_copiando held.
    bool copiar();
    // Starts the log over, on the thread's connection, copying first without the writer lock when
    // `copiarAntes`; under the lock, taken only if free at once, goes the rest. The file is emptied
    // when `alCero`, and otherwise kept for the next commits to write over. Waits for no one; true
    // when it was cut. Called with m_copiando held.
    bool cortar(bool copiarAntes, bool alCero);
    // Frames of a log of `paginas` that no copy of the thread's connection is known to have taken.
    int sinCopiar(int paginas) const;

    std::function<void()> m_soltarEscritura;
    QByteArray m_sincronizacionAntes; // the connection's flush setting before the hook took it over
    sqlite3* m_vigilada = nullptr;
    sqlite3* m_propia = nullptr;
    std::thread m_hilo;
    std::mutex m_cerrojo;
    std::condition_variable m_aviso;
    // Held by whoever copies, the thread or a commit: a second copy at the same time would find
    // the first one's lock taken and do nothing.
    std::mutex m_copiando;
    int m_paginas = kPaginas;
    int m_pedidas = 0;   // commits that asked for a copy
    int m_atendidas = 0; // of those, the ones a copy made since has met
    int m_hechas = 0;
    int m_enCommit = 0;
    bool m_cortePendiente = false;              // the log passed the limit and no cut has been made since
    std::atomic<long long> m_ultimoCommitMs{0}; // when the connection last committed, on a steady clock
    bool m_parar = false;
    // What the last copy on the thread's connection found: the frames in the log and those copied.
    std::atomic<int> m_enLog{0};
    std::atomic<int> m_copiadas{0};
    // The log's frames after the connection's last commit.
    std::atomic<int> m_logVisto{0};
    std::optional<FalloAsiento> m_falloAsiento; // under m_cerrojo
};
