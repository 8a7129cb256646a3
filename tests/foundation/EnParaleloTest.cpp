#include "foundation/base/EnParalelo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace
{

// Every element is in exactly one range, the ranges follow one another, and a short piece of work
// stays in the calling thread.
TEST(EnParalelo, RangesCoverEveryElementOnce)
{
    const struct {
        qsizetype n, minimo;
    } casos[] = {{0, 10}, {1, 10}, {9, 10}, {10, 10}, {40, 10}, {1001, 10}, {100000, 1}};
    for (const auto& caso : casos) {
        std::vector<std::atomic<int>> vistos(static_cast<size_t>(caso.n));
        std::mutex cerrojo;
        std::vector<std::pair<qsizetype, qsizetype>> rangos;
        std::vector<std::thread::id> hilos;
        EnParalelo::repartir(caso.n, caso.minimo, [&](qsizetype desde, qsizetype hasta) {
            for (qsizetype i = desde; i < hasta; ++i)
                ++vistos[static_cast<size_t>(i)];
            const std::lock_guard<std::mutex> guarda(cerrojo);
            rangos.emplace_back(desde, hasta);
            hilos.push_back(std::this_thread::get_id());
        });
        for (const auto& v : vistos)
            ASSERT_EQ(v.load(), 1) << caso.n;
        std::sort(rangos.begin(), rangos.end());
        for (size_t k = 1; k < rangos.size(); ++k)
            EXPECT_EQ(rangos[k].first, rangos[k - 1].second) << caso.n;
        EXPECT_LE(static_cast<int>(rangos.size()), EnParalelo::hilosUtiles());
        if (caso.n > 0 && caso.n < 2 * caso.minimo) {
            ASSERT_EQ(hilos.size(), 1u);
            EXPECT_EQ(hilos[0], std::this_thread::get_id()) << caso.n;
        }
    }
}

// A range that fails does not stop the others, and its error reaches the caller once all are done.
TEST(EnParalelo, FailureReachesTheCallerAfterEveryRange)
{
    std::atomic<qsizetype> hechos = 0;
    EXPECT_THROW(EnParalelo::repartir(40000, 10000,
                                      [&](qsizetype desde, qsizetype hasta) {
                                          if (desde == 0)
                                              throw std::runtime_error("falla");
                                          hechos += hasta - desde;
                                      }),
                 std::runtime_error);
    EXPECT_EQ(hechos.load(), 40000 - 40000 / std::min(4, EnParalelo::hilosUtiles())); // four ranges at most
}

} // namespace
