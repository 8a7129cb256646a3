#pragma once

#include <QtGlobal>

#include <functional>

// Long loops over independent elements (a year's rows turned into texts) run in consecutive
// ranges side by side, the calling thread taking the first range. Each range's work touches only
// its own elements; what they share they only read.
namespace EnParalelo
{

// How many threads a long piece of work is worth on this machine: one per processor, at most four.
int hilosUtiles();

// Runs `trabajo(desde, hasta)` over [0, n) in up to hilosUtiles() ranges of at least `minimo`
// elements each, and returns once every range is done. The first exception thrown by a range is
// thrown again here, after all have stopped.
void repartir(qsizetype n, qsizetype minimo, const std::function<void(qsizetype desde, qsizetype hasta)>& trabajo);

} // namespace EnParalelo
