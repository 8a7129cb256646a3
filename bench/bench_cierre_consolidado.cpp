// Cost of the closing report's query over a year: DatosCierre for 365 closed days of 300 history
// rows each (SQLite), every optional section on, as the summary screen and the report ask for it.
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
constexpr int kFilasDia = 300;

// Inserts 365 days of 300 rows, 109,500 in all, in one transaction, which spares a commit for
// every row.
void llenarHistoria(clsConnAdmin& conn)
{
    const QStringList conceptos{"Ventas",
                                "Compras y Gastos",
                                "Ventas por Categoria",
                                "Ventas por Area de Preparacion",
                                "Descuento por Categoria",
                                "Impuesto por Categoria 19",
                                "Valor recibido ventas",
                                "Efectivo",
                                "Egresos Terceros",
                                "Traslado Efectivo"};
    Transaccion t(conn);
    const QDate inicio(2024, 1, 1);
    for (int d = 0; d < kDias; ++d) {
        const QString fecha = inicio.addDays(d).toString(QStringLiteral("yyyy-MM-dd"));
        // Each day gets one opening and one new cash balance row, apart from the mixed rows below.
        conn.comando("INSERT INTO Rvent (Concepto, NombreProducto, Cantidad, Valor, Fecha, Item) "
                     "VALUES ('Efectivo', 'Saldo Inicial', 1, 100000, ?, 1)",
                     {fecha});
        conn.comando("INSERT INTO Rvent (Concepto, NombreProducto, Cantidad, Valor, Fecha, Item) "
                     "VALUES ('Efectivo', 'Nuevo Saldo', 1, 150000, ?, 2)",
                     {fecha});
        // Starts at 2 because the two balance rows already count towards the day's 300. The
        // concept repeats every 10 rows and the product every 60: i = 62 is a "Ventas por
        // Categoria" row of "PRODUCTO 2" with code 102.
        for (int i = 2; i < kFilasDia; ++i)
            conn.comando("INSERT INTO Rvent (Concepto, NombreProducto, Cantidad, Valor, SubTotal, Fecha, "
                         "Codigo, Item) "
                         "VALUES (?, ?, -1, 12000, 10000, ?, ?, ?)",
                         {conceptos[i % conceptos.size()], QStringLiteral("PRODUCTO %1").arg(i % 60), fecha,
                          QStringLiteral("%1").arg(100 + i % 60), i});
    }
    t.commit();
}

void BM_DatosCierreAnio(benchmark::State& state)
{
    QTemporaryDir carpeta;
    // A system date later than every row, the last of which is dated 2024-12-30.
    FechaSistema = QStringLiteral("2025-01-01");
    auto conn = EsquemaBD::abrir(carpeta.filePath("bench.db"), true);
    ConexionBD = conn.get();
    llenarHistoria(*conn);
    // These switches are globals, so they are turned on by address in one loop; they stay on after
    // the benchmark ends.
    for (bool* s : {&ImprimirConsolidadoCierreProductos, &ImprimirConsolidadoCierreMesa,
                    &ImprimirConsolidadoCierreCategorias, &ImprimirConsolidadoCierreCategoriasDescuentos,
                    &ImprimirConsolidadoCierreCategoriasImpuestos, &ImprimirConsolidadoCierreNegocio,
                    &ImprimirConsolidadoCierreCompras, &ImprimirConsolidadoComprasProveedores,
                    &ImprimirConsolidadoCierreTraslados, &ImprimirConsolidadoCierreTerceros,
                    &ImprimirConsolidadoCierreMedios})
        *s = true;
    DAO_Rvent dao;
    for (auto _ : state) {
        // Both dates are made anew in each iteration, so every query starts from the same range.
        // 2024 is a leap year, so its 365th day is 30 December and the range covers exactly the
        // days filled.
        QString desde = QStringLiteral("2024-01-01");
        QString hasta = QStringLiteral("2024-12-30");
        Recordset rs = dao.DatosCierre(desde, hasta);
        // An empty report would give a meaninglessly short time, so it is reported as an error
        // instead of a result.
        if (rs.RecordCount() == 0)
            state.SkipWithError("el informe no devolvió filas");
        benchmark::DoNotOptimize(rs.RecordCount());
    }
    // `conn` is destroyed when the function returns, so the global is cleared first.
    ConexionBD = nullptr;
}
BENCHMARK(BM_DatosCierreAnio)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return ejecutarBenchmarks(argc, argv);
}
