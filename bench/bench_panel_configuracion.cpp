// Cost of the configuration panel on a settings table of 1,000 rows: opening it (the window, its
// fifteen tabs and one read of the table) and Apply (every key written, the table queued for the
// central server and both settings loaders run again), in one SQLite file.
#include "PrincipalBench.h"
#include "foundation/db/EsquemaBD.h"
#include "foundation/db/clsConnAdmin.h"
#include "screens/settings/DialogConfiguracion.h"
#include "settings/panel/ModeloConfiguracion.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kFilasConfiguracion = 1000;

struct Base {
    QTemporaryDir carpeta;
    std::unique_ptr<clsConnAdmin> conexion;

    Base()
    {
        conexion = EsquemaBD::abrir(carpeta.filePath("bench.db"), true);
        ConexionBD = conexion.get();
        const int hay = conexion->Query("SELECT COUNT(*) FROM XX0100").Fields(0).toInt();
        Transaccion t(*conexion);
        for (int i = hay; i < kFilasConfiguracion; ++i)
            conexion->comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES (?, ?)",
                              {QStringLiteral("Clave de prueba %1").arg(i), QStringLiteral("Valor %1").arg(i)});
        t.commit();
    }
    ~Base() { ConexionBD = nullptr; }
};

void BM_AbrirPanel(benchmark::State& state)
{
    Base base;
    for (auto _ : state) {
        DialogConfiguracion panel;
        benchmark::DoNotOptimize(panel.modelo().establecimiento().texto("TextNombreEstablecimiento"));
    }
}
BENCHMARK(BM_AbrirPanel)->Unit(benchmark::kMillisecond);

void BM_AplicarPanel(benchmark::State& state)
{
    Base base;
    for (auto _ : state) {
        ModeloConfiguracion modelo;
        modelo.cargar();
        modelo.aplicar();
        state.PauseTiming();
        ConexionBD->comando("DELETE FROM COMUNICACIONES");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AplicarPanel)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return ejecutarBenchmarks<QApplication>(argc, argv);
}
