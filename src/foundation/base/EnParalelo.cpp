#include "foundation/base/EnParalelo.h"

#include <QThread>

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace EnParalelo
{

int hilosUtiles()
{
    return std::clamp(QThread::idealThreadCount(), 1, 4);
}

void repartir(qsizetype n, qsizetype minimo, const std::function<void(qsizetype, qsizetype)>& trabajo)
{
    if (n <= 0)
        return;
    const qsizetype partes = std::clamp<qsizetype>(n / std::max<qsizetype>(minimo, 1), 1, hilosUtiles());
    const auto limite = [n, partes](qsizetype k) { return n * k / partes; };
    std::vector<std::exception_ptr> fallos(static_cast<size_t>(partes));
    const auto hacer = [&](qsizetype k) {
        try {
            trabajo(limite(k), limite(k + 1));
        } catch (...) {
            fallos[static_cast<size_t>(k)] = std::current_exception();
        }
    };
    std::vector<std::thread> hilos;
    std::vector<qsizetype> sinHilo;
    for (qsizetype k = 1; k < partes; ++k) {
        try {
            hilos.emplace_back(hacer, k);
        } catch (const std::system_error&) {
            sinHilo.push_back(k); // no thread to be had: the range is done here, afterwards
        }
    }
    hacer(0);
    for (std::thread& hilo : hilos)
        hilo.join();
    for (qsizetype k : sinHilo)
        hacer(k);
    for (const std::exception_ptr& fallo : fallos)
        if (fallo)
            std::rethrow_exception(fallo);
}

} // namespace EnParalelo
