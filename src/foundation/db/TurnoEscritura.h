#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>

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
    struct Compartido {
        std::atomic<std::uint32_t> siguiente; // the number the next station takes
        std::atomic<std::uint32_t> atendido;  // every number below it is done
    };
    Compartido* m_compartido = nullptr;
    std::optional<std::uint32_t> m_numero;
};
