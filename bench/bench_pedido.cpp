// Cost of putting a big open account on the order-taking screen: loading a 200-line account
// (every row, its products' level prices, customer and persons) and repricing it, on SQLite.
#include "PrincipalBench.h"
#include "foundation/db/EsquemaBD.h"
#include "foundation/db/clsConnAdmin.h"
#include "ordering/PedidoModelo.h"
#include "settings/VariablesGlobales.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

constexpr int kLineas = 200;

void llenarCuenta(clsConnAdmin& conn)
{
    Transaccion t(conn);
    for (int p = 0; p < 40; ++p)
        conn.comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, PrecioUnidad, Precio1) "
                     "VALUES (?, ?, 'PLATOS', 10000, 11000)",
                     {QString::number(100 + p), QStringLiteral("PRODUCTO %1").arg(p)});
    for (int i = 0; i < kLineas; ++i)
        conn.comando(
            "INSERT INTO Comandas (CodigoAB, idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, "
            "Mesero, Estado, Concepto, ImpX, ImpVr, BImp) VALUES (?, '7', ?, -1, 11900, ?, '12:00:00', "
            "'LUIS', 'Pendiente', 'Ventas', ?, 1900, 10000)",
            {QString::number(100 + i % 40), QStringLiteral("PRODUCTO %1").arg(i % 40), FechaSistema,
             i % 3 == 0 ? QStringLiteral("INC") : QStringLiteral("IVA")});
    t.commit();
}

struct Cuenta {
    QTemporaryDir carpeta;
    std::unique_ptr<clsConnAdmin> conn;
    Cuenta()
    {
        FechaSistema = QStringLiteral("2025-03-07");
        conn = EsquemaBD::abrir(carpeta.filePath("bench.db"), true);
        ConexionBD = conn.get();
        llenarCuenta(*conn);
    }
    ~Cuenta() { ConexionBD = nullptr; }
};

void BM_CargarCuenta200(benchmark::State& state)
{
    Cuenta cuenta;
    PedidoModelo modelo;
    for (auto _ : state) {
        modelo.setMesa(QStringLiteral("7"));
        modelo.CargarCuentaMesa();
        if (modelo.cantidadLineas() != kLineas)
            state.SkipWithError("la cuenta no tiene sus 200 líneas");
    }
}
BENCHMARK(BM_CargarCuenta200)->Unit(benchmark::kMillisecond);

void BM_TotalesCuenta200(benchmark::State& state)
{
    Cuenta cuenta;
    PedidoModelo modelo;
    modelo.setMesa(QStringLiteral("7"));
    modelo.CargarCuentaMesa();
    for (auto _ : state) {
        modelo.CalculoTotalesCuenta();
        benchmark::DoNotOptimize(modelo.totales().valorCuenta);
    }
}
BENCHMARK(BM_TotalesCuenta200)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return ejecutarBenchmarks(argc, argv);
}
