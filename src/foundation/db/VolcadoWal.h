#pragma once

#include <QString>

#include <condition_variable>
#include <mutex>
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
// Past a few times the mark the committing connection therefore copies the log itself and cuts the
// file back to nothing, before its next transaction begins. That copy never waits for a reader: a
// long read keeps the log it needs (the log grows while it lasts), and the first commit past the
// limit after it ends cuts the log back.
class VolcadoWal
{
public:
    // The log's size, in pages, at which a copy is asked for: the engine's own default.
    static constexpr int kPaginas = 1000;
    // How many times the mark the log may reach before the commit copies it itself: above the
    // largest transaction of a day close, so that the close never pays for a copy.
    static constexpr int kVecesLimite = 4;

    VolcadoWal() = default;
    ~VolcadoWal();
    VolcadoWal(const VolcadoWal&) = delete;
    VolcadoWal& operator=(const VolcadoWal&) = delete;

    // Takes over the copies of `conexion`, open on `archivo`: one is made after each commit that
    // leaves the log at `paginas` or more, and by the commit itself past kVecesLimite times that.
    // When a second connection cannot be opened, the copies stay in the commit as before.
    void vigilar(sqlite3* conexion, const QString& archivo, int paginas = kPaginas);
    // Lets the copy under way finish and closes the thread's connection; the copies go back to
    // the commit of `conexion`, which stays open.
    void detener();

    // Waits until every copy asked for so far has been made; gives how many the thread made in all.
    int esperar();
    // How many times a commit found the log past the limit and copied what it could itself.
    int copiasEnCommit();

private:
    static int alConfirmar(void* yo, sqlite3* conexion, const char* base, int paginas);
    void trabajar();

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
    bool m_parar = false;
};
