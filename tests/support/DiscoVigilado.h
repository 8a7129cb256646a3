#pragma once

#include <sqlite3.h>

#include <atomic>
#include <functional>

// The machine's own file system for the engine, passed through, watching its write-ahead logs:
// how much was written to them and how much of that had been flushed to the disk by the last
// flush. Every connection the process opens while it lives uses it.
class DiscoVigilado
{
public:
    DiscoVigilado();
    ~DiscoVigilado();
    DiscoVigilado(const DiscoVigilado&) = delete;
    DiscoVigilado& operator=(const DiscoVigilado&) = delete;

    // Writes to a log so far, each counted once.
    long long escritos() const { return m_escritos.load(); }
    // Of those, how many had been made when a log was last flushed.
    long long asentados() const { return m_asentados.load(); }
    // Called at each flush of a log, before it is made.
    std::function<void()> alAsentar;
    // In alAsentar: the flush is of a log's new header, made by the engine under the writer lock,
    // not of a commit.
    bool asentandoCabecera() const { return m_cabecera; }
    // The logs' flushes fail, as on a failing disk, while it is set.
    std::atomic<bool> fallarAsiento{false};
    // The next flush of a commit to a log fails and the ones after it succeed, as on a disk whose
    // write-back failed once: the kernel tells the failure to one flush only.
    void fallarUnaVez() { m_porFallar = 1; }
    // The same, and what the failed flush held never reaches the disk: the log has zeros there, as
    // the disk has after the machine lost its power (this program's readers find them too).
    void perderUnaVez()
    {
        m_perder = true;
        m_porFallar = 1;
    }

    struct Archivo; // a file opened through it

private:
    static sqlite3_vfs* propio(sqlite3_vfs* vfs);
    static int abrir(sqlite3_vfs* vfs, const char* nombre, sqlite3_file* archivo, int opciones, int* salida);
    static const sqlite3_io_methods kMetodos;

    sqlite3_vfs m_vfs{};
    sqlite3_vfs* m_propio = nullptr;
    std::atomic<long long> m_escritos{0};
    std::atomic<long long> m_asentados{0};
    std::atomic<int> m_porFallar{0};
    std::atomic<bool> m_cabecera{false};
    std::atomic<bool> m_perder{false};
};
