// Cost of the day-close sales summaries on a busy day table of 20,000 lines (SQLite): the sales
// classes and tax rates the close copies into the history, and the per-product sales of the
// partial close and the daily sales report.
#include "PrincipalBench.h"
#include "foundation/db/EsquemaBD.h"
#include "foundation/db/clsConnAdmin.h"
#include "orders/DAO_Comandas.h"
#include "settings/VariablesGlobales.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kFilasDia = 20000;

// Settled invoices of ten lines each over dining tables, counter and delivery accounts, with a
// few open lines, over 40 products of two categories and two tax rates.
void llenarDia(clsConnAdmin& conn)
{
    Transaccion t(conn);
    for (int p = 0; p < 40; ++p)
        conn.comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, PrecioUnidad) VALUES (?, ?, ?, 0)",
                     {QString::number(100 + p), QStringLiteral("PRODUCTO %1").arg(p),
                      p % 2 ? QStringLiteral("PLATOS") : QStringLiteral("BEBIDAS")});
    const QStringList mesas{"1", "2", "T3", "12", "1001", "1002", "2001", "2002"};
    for (int i = 0; i < kFilasDia; ++i) {
        const qint64 factura = i % 50 == 0 ? 0 : 100 + i / 10;
        const bool iva = i % 3 != 0;
        conn.comando("INSERT INTO Comandas (CodigoAB, idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Estado, "
                     "Concepto, ImpX, ImpVr, BImp, idFactura) VALUES (?, ?, ?, -1, 11900, ?, '13:00:00', ?, "
                     "'Ventas', ?, ?, ?, ?)",
                     {QString::number(100 + i % 40), mesas[(i / 10) % mesas.size()],
                      QStringLiteral("PRODUCTO %1").arg(i % 40), FechaSistema,
                      factura == 0 ? QStringLiteral("Pendiente") : QStringLiteral("Cancelado"),
                      iva ? QStringLiteral("19%") : QStringLiteral("8%"), iva ? 1900.0 : 881.48,
                      iva ? 10000.0 : 11018.52, factura});
    }
    t.commit();
}

struct Dia {
    QTemporaryDir carpeta;
    std::unique_ptr<clsConnAdmin> conn;
    Dia()
    {
        FechaSistema = QStringLiteral("2025-03-07");
        Regimen = QStringLiteral("Comun");
        conn = EsquemaBD::abrir(carpeta.filePath("bench.db"), true);
        ConexionBD = conn.get();
        llenarDia(*conn);
    }
    ~Dia() { ConexionBD = nullptr; }
};

void BM_ClasificacionVentas(benchmark::State& state)
{
    Dia dia;
    DAO_Comandas dao;
    for (auto _ : state) {
        const QList<RegistroRVent> r = dao.getClasificacionVentas();
        if (r.size() != 3)
            state.SkipWithError("se esperaban tres clases de venta");
        benchmark::DoNotOptimize(r.first().Valor);
    }
}
BENCHMARK(BM_ClasificacionVentas)->Unit(benchmark::kMillisecond);

void BM_ImpuestosVentas(benchmark::State& state)
{
    Dia dia;
    DAO_Comandas dao;
    for (auto _ : state) {
        const QList<ImpuestoCuenta> r = dao.getImpuestosVentas();
        if (r.size() != 2)
            state.SkipWithError("se esperaban dos tarifas");
        benchmark::DoNotOptimize(r.first().Valor);
    }
}
BENCHMARK(BM_ImpuestosVentas)->Unit(benchmark::kMillisecond);

void BM_VentasProductos(benchmark::State& state)
{
    Dia dia;
    DAO_Comandas dao;
    AgrupaVentasLinea = true;
    for (auto _ : state) {
        const QList<LineaComanda> r = dao.getVentasProductos(QString());
        if (r.size() != 41)
            state.SkipWithError("se esperaban 40 productos");
        benchmark::DoNotOptimize(r.last().Valor);
    }
}
BENCHMARK(BM_VentasProductos)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return ejecutarBenchmarks(argc, argv);
}
