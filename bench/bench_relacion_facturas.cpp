// Cost of the monthly invoice relation over a busy month (SQLite): 30,000 payment rows of closed
// days among 60,000 other rows of the closed-day history, read and totalled by the model.
#include "PrincipalBench.h"
#include "foundation/db/EsquemaBD.h"
#include "foundation/db/clsConnAdmin.h"
#include "settings/VariablesGlobales.h"
#include "statistics/RelacionFacturasModelo.h"

#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

// Fills one month of CONGEN and times RelacionFacturasModelo as it reads the rows and produces the
// texts of its totals. The 90,000 rows are written in one transaction before the loop. ConexionBD
// is set before the model is created and cleared after the last pass.
void llenarMes(clsConnAdmin& conn)
{
    Transaccion t(conn);
    for (int i = 0; i < 90000; ++i) {
        // i % 31 gives days 1 to 31, all of them valid because March has 31.
        const QString fecha = QDate(2024, 3, 1 + i % 31).toString(QStringLiteral("yyyy-MM-dd"));
        // Rows 0, 3, 6 and so on are payments, 30,000 in all. Since the invoice number is i / 3,
        // each payment shares its invoice with the two sale rows after it.
        const bool pago = i % 3 == 0;
        conn.comando(
            "INSERT INTO CONGEN (NombreProducto, Concepto, Valor, Especie, idFactura, idMesa, Fecha) "
            "VALUES (?, ?, ?, ?, ?, '5', ?)",
            {pago ? QStringLiteral("Valor recibido ventas") : QStringLiteral("PRODUCTO %1").arg(i % 90),
             pago ? QStringLiteral("Caja Recibido") : QStringLiteral("Ventas"), pago ? -10800.0 : 10000.0,
             i % 2 ? QStringLiteral("Tarjeta") : QStringLiteral("Efectivo"), QString::number(i / 3), fecha});
    }
    t.commit();
}

void BM_RelacionFacturasMes(benchmark::State& state)
{
    QTemporaryDir carpeta;
    auto conn = EsquemaBD::abrir(carpeta.filePath("bench.db"), true);
    ConexionBD = conn.get();
    llenarMes(*conn);
    RelacionFacturasModelo modelo;
    for (auto _ : state) {
        modelo.consultar(3, 2024);
        // Only the payment rows may appear in the relation; a sale row slipping in, or a payment
        // left out, changes this count.
        if (modelo.lineas().size() != 30000)
            state.SkipWithError("la relación no trajo los 30.000 pagos");
        benchmark::DoNotOptimize(modelo.textosTotales());
    }
    // `conn` is destroyed when the function returns, and the global must not keep pointing at it.
    ConexionBD = nullptr;
}
BENCHMARK(BM_RelacionFacturasMes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return ejecutarBenchmarks(argc, argv);
}
