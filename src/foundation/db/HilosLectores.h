#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class clsConnAdmin;

// Threads that each keep a connection of their own to one database, for the reads a connection
// shares out (LecturaEnTramos). A connection can only be used on the thread that opened it, so each
// thread opens its own on its first work, keeps it for the next, and closes it when the threads
// stop: once, when the connection that owns them closes, not again on every read. Errors of the work
// travel back to the caller; a connection that cannot be opened leaves its thread idle this time.
class HilosLectores
{
public:
    // The readers of `propia`, started on first use and kept until cerrarDe(propia). Used on the
    // thread of `propia`, like the connection itself.
    static HilosLectores& de(clsConnAdmin& propia);
    // Stops the readers of `propia`, if it has any; its closing calls this.
    static void cerrarDe(const clsConnAdmin& propia);

    // `propia` is the owning connection: the calling thread works on it.
    explicit HilosLectores(clsConnAdmin& propia);
    // Stops every thread, each closing its connection on its own thread.
    ~HilosLectores();
    HilosLectores(const HilosLectores&) = delete;
    HilosLectores& operator=(const HilosLectores&) = delete;

    // Runs `trabajo` on `hilos` threads at once: the calling thread on the owning connection, the
    // others each on its kept connection (those that have none and cannot open one sit out). Returns
    // when all are done; the first exception thrown is thrown again then.
    void aLaVez(int hilos, const std::function<void(clsConnAdmin&)>& trabajo);

    // How many kept connections are open now.
    int conexionesAbiertas() const;

private:
    struct Lector;
    clsConnAdmin& m_propia;
    std::vector<std::unique_ptr<Lector>> m_lectores;
};
