#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <cstdint>
#include <optional>

#include <sys/types.h>

// The stations' write transactions on one SQLite file, first come, first served. The engine hands
// its writer lock to whichever connection asks first once it is freed, not to the one that has
// waited longest: with every waiting station asking again each millisecond, a station that had just
// committed often took it again at once, and on a busy night one station lost it to the others
// twenty times in a row (a tenth of a second for a sale that waits a hundredth most times). Before
// asking the engine a station therefore takes a number, in a small file beside the database shared
// by every station on the machine, and sleeps until the numbers before it are done: the engine's
// lock is then free when it asks, and the station next in line is woken the moment it is.
// The order only helps: the engine's lock still keeps the writes apart. When the numbers before a
// station stop moving for a quarter of a second (a station that was stopped, or a long write such
// as a day close) it waits no longer and asks the engine, as without the order; and where the file
// cannot be had, every station asks the engine at once (and says so in the log).
// The file belongs to the database file, not to the path that named it: a station that opens the
// database through a link takes its numbers from the same order, and a station running as another
// user who may write the database may write the order's file too.
// Someone may empty, shorten, replace or delete the file while the stations run: the numbers are
// read and written through the file under its lock, never through memory mapped on it (which kills
// the process that touches a page cut off the file), so a shortened file reads as a new one and the
// next write makes it whole; before taking a number a station sees whether the file at the path is
// still the one it holds, and takes the new one (or makes it) when it is not.
class TurnoEscritura
{
public:
    explicit TurnoEscritura(const QString& baseDatos);
    ~TurnoEscritura();
    TurnoEscritura(const TurnoEscritura&) = delete;
    TurnoEscritura& operator=(const TurnoEscritura&) = delete;

    // Takes a number and waits for its turn.
    void pedir();
    // Done with the number taken, if any: the next one's turn.
    void soltar();
    // The number taken and not yet done, if any.
    std::optional<std::uint32_t> numero() const { return m_numero; }

    static constexpr std::chrono::milliseconds kEsperaSinAvance{250};

    // The order's file of the database file `baseDatos`, however its path is spelled.
    static QString archivoDe(const QString& baseDatos);

private:
    // The two numbers of the file: the one the next station takes, and the one below which every
    // number is done.
    struct Numeros {
        std::uint32_t siguiente = 0;
        std::uint32_t atendido = 0;
    };
    // Holds the file now at the path, made whole or made anew when it is not the one held; false
    // when none can be had (said in the log once).
    bool asegurarArchivo();
    void soltarArchivo();
    // Runs `cambio` on the numbers under the file's lock (shared when it only looks), writing them
    // back when it changed them; a change reads a file cut short as zeros and makes it whole, a look
    // fails on it. False when the file could not be read or written.
    template <class Cambio> bool conNumeros(bool escribir, Cambio cambio);

    QByteArray m_ruta;
    mode_t m_permisos = 0644; // the database's, for a file made anew
    gid_t m_grupo = 0;
    int m_fd = -1;
    // The file's first page, mapped only as the address the stations sleep on and wake each other
    // at: the kernel answers a sleep or a wake on a page cut off the file with an error, never with
    // the signal that reading it would give.
    void* m_pagina = nullptr;
    bool m_avisado = false;
    std::optional<std::uint32_t> m_numero;
};
