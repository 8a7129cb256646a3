// Cost of the two views of the sales statistics screen on a month of 100,000 sales-history rows:
// the payment-medium crosstab (one row per day) and the product crosstab (one row per product),
// from the query to the numbers and summary rows the grid shows.
#include "PrincipalBench.h"
#include "foundation/db/EsquemaBD.h"
#include "foundation/db/clsConnAdmin.h"
#include "statistics/EstadisticasVentasModelo.h"

#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kFilas = 100000;

// The folder is declared before the connection, so on destruction the connection closes first and
// the database file is removed after it.
struct BaseMes {
    QTemporaryDir carpeta;
    std::unique_ptr<clsConnAdmin> conn;

    BaseMes()
    {
        conn = EsquemaBD::abrir(carpeta.filePath("bench.db"), true);
        ConexionBD = conn.get();
        const QStringList medios = {"Efectivo", "Tarjeta", "Bono", "Transferencia"};
        // One transaction spans the 100,000 inserts; a commit per row would make the setup far
        // slower.
        Transaccion t(*conn);
        for (int i = 0; i < kFilas; ++i) {
            // March has 31 days, so 1 + i % 31 is a valid day for any i: row 30 falls on the 31st
            // and row 31 is back on the 1st.
            const QString fecha = QDate(2016, 3, 1 + i % 31).toString("yyyy-MM-dd");
            // A three-digit group from 110 to 180, then an unpadded number from 0 to 49: i = 13
            // gives 160 and 13, so "16013".
            const QString codigo = QString::number(110 + 10 * (i % 8)) + QString::number(i % 50);
            // Out of five rows, one is a payment, one a daily total and three are product sales:
            // 20,000, 20,000 and 60,000.
            switch (i % 5) {
            case 0:
                conn->comando("INSERT INTO Rvent (Concepto, NombreProducto, Valor, Fecha) VALUES (?, ?, ?, ?)",
                              {"Valor recibido ventas", medios[i % 4], -12500.0 * (1 + i % 9), fecha});
                break;
            case 1:
                conn->comando("INSERT INTO Rvent (Concepto, NombreProducto, Valor, Fecha) VALUES (?, ?, ?, ?)",
                              {"Venta Diaria", "Venta Diaria", 150000.0, fecha});
                break;
            default:
                // The name repeats after 400 rows and the code after 200, so a name keeps one code
                // while two names share it: products 2 and 202 both have "1302".
                conn->comando("INSERT INTO Rvent (Concepto, NombreProducto, Cantidad, Valor, Fecha, Codigo) "
                              "VALUES ('Ventas', ?, -1, ?, ?, ?)",
                              {QStringLiteral("Producto %1").arg(i % 400), 9000.0 + i % 7, fecha, codigo});
            }
        }
        t.commit();
    }
};

BaseMes& base()
{
    // Built on the first call and shared by both benchmarks, so the rows are written once, outside
    // the timed loops.
    static BaseMes b;
    return b;
}

void BM_VistaMediosPago(benchmark::State& state)
{
    base();
    EstadisticasVentasModelo modelo;
    for (auto _ : state) {
        const TablaEstadistica t = modelo.CargarMediosPago(3, 2016);
        benchmark::DoNotOptimize(t.filas.size());
    }
}
BENCHMARK(BM_VistaMediosPago)->Unit(benchmark::kMillisecond);

void BM_VistaProductos(benchmark::State& state)
{
    base();
    EstadisticasVentasModelo modelo;
    modelo.concepto = QStringLiteral("Ventas");
    // The same eight prefixes the constructor writes into Codigo; change them together.
    const QStringList grupos = {"110", "120", "130", "140", "150", "160", "170", "180"};
    for (auto _ : state) {
        const TablaEstadistica t = modelo.CargarProductosMes(3, 2016, grupos);
        benchmark::DoNotOptimize(t.filas.size());
    }
}
BENCHMARK(BM_VistaProductos)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return ejecutarBenchmarks(argc, argv);
}
