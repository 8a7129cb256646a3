#pragma once

#include "foundation/base/MemoriaProceso.h"
#include "foundation/base/Reloj.h"

#include <QApplication>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

// A settlement prints its invoice (a new database prints from the first account), and the invoice
// measures its text with the fonts of Qt's graphical side: every benchmark program and station it
// starts runs a graphical application, offscreen unless a platform was chosen.
inline void plataformaSinPantalla()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The main of a benchmark program: the heap limits the program sets at start-up, the Qt application
// its code needs (QApplication for benchmarks that build widgets), then every registered benchmark.
template <typename Aplicacion = QGuiApplication> int ejecutarBenchmarks(int argc, char** argv)
{
    MemoriaProceso::fijarLimites();
    Reloj::leerZonaUnaVez();
    plataformaSinPantalla();
    Aplicacion app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
