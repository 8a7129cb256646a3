// Cost of working out the stock balances of a large list: 5,000 ingredients against 20,000 entries
// of the open day (consumption, purchases, transfers and production), and of the three views.
#include "PrincipalBench.h"
#include "inventory/panel/SaldosInventario.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace
{

// Generates ingredients and a day's movements in memory, then times SaldosInventario::Calcular
// and, separately, the ArmarVista calls that work from its result. Both benchmarks read the same
// constant data from datos(), so neither depends on the other having run.
constexpr int kInsumos = 5000;
constexpr int kEntradas = 20000;
const QDate kHoy(2026, 3, 14);

QString codigo(int i)
{
    return QString::number(10110000 + i);
}

struct Datos {
    QList<RegistroInsumo> insumos;
    SaldosInventario::MovimientosDia dia;

    Datos()
    {
        for (int i = 0; i < kInsumos; ++i) {
            RegistroInsumo r;
            r.codigo = codigo(i);
            r.nombre = QStringLiteral("INSUMO %1").arg(i);
            r.medida = QStringLiteral("GRAMOS");
            r.CantKal = i % 37;
            // One ingredient in three was last counted the day before kHoy; the rest carry a date
            // in 2001.
            r.UInvF = i % 3 == 0 ? kHoy.addDays(-1) : QDate(2001, 1, 1);
            r.UInvC = i % 11;
            r.Stock = 10;
            r.StockMx = 40;
            r.Costo = 120;
            insumos << r;
        }
        // The entries are dealt out in turn by i % 4, so each list receives 5,000.
        QList<RegistroInsumo>* listas[] = {&dia.consumo, &dia.compras, &dia.traslados, &dia.produccion};
        for (int i = 0; i < kEntradas; ++i) {
            RegistroInsumo e;
            // 7919 and 5000 have no common factor, so the codes come in scattered order and all
            // 5,000 appear before one repeats: i = 1 gives 2919, i = 2 gives 838. Each ingredient
            // ends up with four entries.
            e.codigo = codigo((i * 7919) % kInsumos);
            // Runs from -4 to 8, so there are negative, zero and positive quantities.
            e.cantidad = (i % 13) - 4;
            *listas[i % 4] << e;
        }
    }
};

const Datos& datos()
{
    // Built on the first call, which both benchmarks make before their loop, so the building is
    // never timed.
    static const Datos d;
    return d;
}

void BM_CalcularSaldos(benchmark::State& state)
{
    const Datos& d = datos();
    for (auto _ : state) {
        const auto saldos = SaldosInventario::Calcular(d.insumos, d.dia, kHoy);
        benchmark::DoNotOptimize(saldos.size());
    }
}
BENCHMARK(BM_CalcularSaldos)->Unit(benchmark::kMillisecond);

void BM_VistasSaldos(benchmark::State& state)
{
    const Datos& d = datos();
    // Worked out before the loop, so that only the building of the views is measured.
    const auto saldos = SaldosInventario::Calcular(d.insumos, d.dia, kHoy);
    for (auto _ : state) {
        using SaldosInventario::Vista;
        // One pass builds all three views, so the time reported is their sum.
        for (Vista v : {Vista::Saldos, Vista::Limite, Vista::Mercado})
            benchmark::DoNotOptimize(
                SaldosInventario::ArmarVista(saldos, v, 0, QStringLiteral("COCINA"), 14000));
    }
}
BENCHMARK(BM_VistasSaldos)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return ejecutarBenchmarks(argc, argv);
}
