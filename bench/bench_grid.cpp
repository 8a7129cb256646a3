// Cost of filling a grid with 100,000 rows: from a recordset through modTabla::CargarGrid (titles,
// alignment, widths measured on every text, the common look) and row by row with AddItem while the
// grid does not redraw. Then the year of sales history of a busy restaurant, read and loaded.
#include "BaseHistoria.h"
#include "PrincipalBench.h"
#include "foundation/db/Recordset.h"
#include "ui/grid/modTabla.h"
#include "ui/grid/FlexGrid.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kFilas = 100000;

Recordset registros()
{
    Recordset rs;
    rs.abrir({"Codigo", "Nombre", "Categoria", "Cantidad", "Valor"});
    const QStringList categorias = {"Bebidas", "Entradas", "Platos fuertes", "Postres", "Licores"};
    for (int i = 0; i < kFilas; ++i)
        rs.agregarFila({i, QStringLiteral("Producto número %1").arg(i), categorias[i % 5], 1 + i % 7, 1500.0 * (i % 40)});
    return rs;
}

void BM_CargarGrid(benchmark::State& state)
{
    const Recordset fuente = registros();
    std::unique_ptr<FlexGrid> grid;
    Recordset rs;
    for (auto _ : state) {
        state.PauseTiming(); // making the recordset and dropping the last grid are not part of the load
        grid = std::make_unique<FlexGrid>();
        rs = fuente;
        state.ResumeTiming();
        modTabla::CargarGrid(rs, *grid);
        benchmark::DoNotOptimize(grid->Rows());
    }
    state.SetItemsProcessed(state.iterations() * kFilas);
}
BENCHMARK(BM_CargarGrid)->Unit(benchmark::kMillisecond);

void BM_AddItem(benchmark::State& state)
{
    std::unique_ptr<FlexGrid> grid;
    for (auto _ : state) {
        state.PauseTiming();
        grid = std::make_unique<FlexGrid>();
        grid->setCols(5);
        grid->setRows(1);
        state.ResumeTiming();
        grid->setRedraw(false);
        for (int i = 0; i < kFilas; ++i)
            grid->AddItem(QStringLiteral("%1\tProducto número %1\tBebidas\t%2\t%3").arg(i).arg(1 + i % 7).arg(1500 * (i % 40)));
        grid->setRedraw(true);
        benchmark::DoNotOptimize(grid->Rows());
    }
    state.SetItemsProcessed(state.iterations() * kFilas);
}
BENCHMARK(BM_AddItem)->Unit(benchmark::kMillisecond);

// The sales history of a generated year (every summary row of every closed day), read from the
// database and loaded into the grid.
void BM_CargarGridHistoria(benchmark::State& state)
{
    std::unique_ptr<clsConnAdmin> conexion = EsquemaBD::abrir(baseHistoria(), false);
    std::unique_ptr<FlexGrid> grid;
    qint64 filas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        grid = std::make_unique<FlexGrid>();
        state.ResumeTiming();
        Recordset rs = conexion->Query(QStringLiteral(
            "SELECT Fecha, Concepto, NombreProducto, Cantidad, Valor FROM Rvent ORDER BY Fecha, Item"));
        filas = rs.RecordCount();
        modTabla::CargarGrid(rs, *grid);
        benchmark::DoNotOptimize(grid->Rows());
    }
    state.SetItemsProcessed(state.iterations() * filas);
    state.counters["filas"] = static_cast<double>(filas);
}
BENCHMARK(BM_CargarGridHistoria)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return ejecutarBenchmarks<QApplication>(argc, argv);
}
