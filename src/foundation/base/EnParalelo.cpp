/*
 * Shares work among threads and brings their exceptions back to the caller. repartir cuts [0, n)
 * into ranges and gives them to aLaVez, which starts the other threads, does part 0 itself, joins,
 * runs whatever got no thread and only then rethrows.
 */
#include "foundation/base/EnParalelo.h"

#include <QThread>

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

namespace EnParalelo
{

int hilosUtiles()
{
    return std::clamp(QThread::idealThreadCount(), 1, 8);
}

void aLaVez(int hilos, const std::function<void(int hilo)>& trabajo)
{
    hilos = std::max(hilos, 1);
    // One slot per part, sized before any thread starts, so threads write without a lock.
    std::vector<std::exception_ptr> fallos(static_cast<size_t>(hilos));
    const auto hacer = [&](int k) {
        try {
            trabajo(k);
        } catch (...) {
            fallos[static_cast<size_t>(k)] = std::current_exception();
        }
    };
    std::vector<std::thread> propios;
    std::vector<int> sinHilo;
    propios.reserve(static_cast<size_t>(hilos));
    sinHilo.reserve(static_cast<size_t>(hilos));
    for (int k = 1; k < hilos; ++k) {
        try {
            propios.emplace_back(hacer, k);
        } catch (...) {
            sinHilo.push_back(k); // no thread to be had: its work is done here, afterwards
        }
    }
    // Goes through hacer as well: an exception leaving here before the joins would destroy running
    // threads and end the process.
    hacer(0);
    for (std::thread& hilo : propios)
        hilo.join();
    for (int k : sinHilo)
        hacer(k);
    // The lowest part number wins, not the earliest failure.
    for (const std::exception_ptr& fallo : fallos)
        if (fallo)
            std::rethrow_exception(fallo);
}

void repartir(qsizetype n, qsizetype minimo, const std::function<void(qsizetype, qsizetype)>& trabajo)
{
    if (n <= 0)
        return;
    const auto partes =
        static_cast<int>(std::clamp<qsizetype>(n / std::max<qsizetype>(minimo, 1), 1, hilosUtiles()));
    // Neighbouring ranges share their bound, so nothing is skipped or repeated: 10 elements in 3
    // parts give 0-3, 3-6 and 6-10.
    aLaVez(partes, [&](int k) { trabajo(n * k / partes, n * (k + 1) / partes); });
}

} // namespace EnParalelo
