// Cost of the statistics' crosstabs over a year of sales history (SQLite): units sold per product and
// day of one month, and purchases and expenses per item over the twelve months of the year. Each
// closed day holds 200 sale rows of 80 products and 60 purchase rows of 40 items.
#include "PrincipalBench.h"
#include "cash_counts/DAO_Rvent.h"
#include "foundation/db/EsquemaBD.h"
#include "foundation/db/clsConnAdmin.h"
#include "settings/VariablesGlobales.h"

#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

constexpr int kDias = 365;

void llenarHistoria(clsConnAdmin& conn)
{
    Transaccion t(conn);
    const QDate inicio(2024, 1, 1);
    for (int d = 0; d < kDias; ++d) {
        const QString fecha = inicio.addDays(d).toString(QStringLiteral("yyyy-MM-dd"));
        for (int i = 0; i < 200; ++i)
            conn.comando(
                "INSERT INTO Rvent (Concepto, NombreProducto, Cantidad, Valor, SubTotal, Fecha, Item) "
                "VALUES ('Ventas', ?, -2, 24000, 22000, ?, ?)",
                {QStringLiteral("PRODUCTO %1").arg(i % 80), fecha, i});
        for (int i = 0; i < 60; ++i)
            conn.comando(
                "INSERT INTO Rvent (Concepto, NombreProducto, Cantidad, Valor, Fecha, CodigoC, Item) "
                "VALUES ('Compras y Gastos', ?, 3, 15000, ?, ?, ?)",
                {QStringLiteral("INSUMO %1").arg(i % 40), fecha,
                 i % 3 == 0 ? QStringLiteral("513505001") : QStringLiteral("620501001"), i});
    }
    t.commit();
}

template <typename Consulta> void medir(benchmark::State& state, Consulta consulta)
{
    QTemporaryDir carpeta;
    FechaSistema = QStringLiteral("2025-01-01");
    auto conn = EsquemaBD::abrir(carpeta.filePath("bench.db"), true);
    ConexionBD = conn.get();
    llenarHistoria(*conn);
    DAO_Rvent dao;
    for (auto _ : state) {
        const Recordset rs = consulta(dao);
        if (rs.RecordCount() == 0)
            state.SkipWithError("la consulta no devolvió filas");
        benchmark::DoNotOptimize(rs.RecordCount());
    }
    ConexionBD = nullptr;
}

void BM_UnidadesVendidasPorDia(benchmark::State& state)
{
    medir(state, [](DAO_Rvent& dao) { return dao.UnidadesVendidasProductoMes(7, 2024, QString()); });
}
BENCHMARK(BM_UnidadesVendidasPorDia)->Unit(benchmark::kMillisecond);

void BM_ComprasGastosDoceMeses(benchmark::State& state)
{
    medir(state, [](DAO_Rvent& dao) { return dao.getValorCompraGastosMes(2024, 0, 0); });
}
BENCHMARK(BM_ComprasGastosDoceMeses)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return ejecutarBenchmarks(argc, argv);
}
