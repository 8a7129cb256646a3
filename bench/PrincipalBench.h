#pragma once

#include "foundation/base/MemoriaProceso.h"
#include "foundation/base/Reloj.h"

#include <QApplication>
#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <type_traits>

// The main of a benchmark program: the heap limits the program sets at start-up, the Qt application
// its code needs (QApplication for benchmarks that build widgets, offscreen unless a platform was
// chosen), then every registered benchmark.
template <typename Aplicacion = QCoreApplication> int ejecutarBenchmarks(int argc, char** argv)
{
    MemoriaProceso::fijarLimites();
    Reloj::leerZonaUnaVez();
    if constexpr (std::is_same_v<Aplicacion, QApplication>) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    Aplicacion app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
