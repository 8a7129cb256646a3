#pragma once

#include <QtGlobal>

#include <functional>

// Long work over independent elements (a year's rows turned into texts) done by several threads
// at once, the calling thread among them. Each thread's work touches only its own elements; what
// they share they only read.
namespace EnParalelo
{

// How many threads a long piece of work is worth on this machine: one per processor, at most eight.
int hilosUtiles();

// Rows of a list worth a thread when each takes a few cells' work: a day's list (a few hundred)
// stays on the calling thread, a year's (a hundred thousand) is shared out.
constexpr qsizetype kFilasPorHilo = 10000;

// Runs `trabajo(hilo)` on `hilos` threads at once, the calling thread being hilo 0, and returns once
// all are done. The first exception thrown is thrown again here, after all have stopped. A thread
// the system cannot give is run by the caller, afterwards.
void aLaVez(int hilos, const std::function<void(int hilo)>& trabajo);

// Runs `trabajo(desde, hasta)` over [0, n) in up to hilosUtiles() ranges of at least `minimo`
// elements each, and returns once every range is done. The first exception thrown by a range is
// thrown again here, after all have stopped.
void repartir(qsizetype n, qsizetype minimo,
              const std::function<void(qsizetype desde, qsizetype hasta)>& trabajo);

} // namespace EnParalelo
