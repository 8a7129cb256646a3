// The inventory's heavy reads and the day close's archive, on a SQLite database built by the real
// schema code: the book balance of 3,000 ingredients over 500,000 history rows, the kardex of one
// ingredient with 50,000 rows, archiving a journal of 50,000 rows, and one ingredient search over
// 20,000 ingredients and 5,000 products.
#include "PrincipalBench.h"
#include "foundation/db/EsquemaBD.h"
#include "foundation/db/SentenciaSql.h"
#include "foundation/db/clsConnAdmin.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_MovInv.h"
#include "settings/VariablesGlobales.h"

#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Builds a new SQLite database for each benchmark, fills it with generated ingredients and
// movements, and times DAO calls and one search query on it. BaseInventario owns the connection
// and publishes it in the global ConexionBD together with the system date, so it is created before
// the first DAO and stays alive through the loop. Ingredients and movements are tied together by
// codigo(), so the count given to movimientos() must not exceed the one given to insumos(). The
// archive benchmark alone writes rows between passes, with the clock stopped.
const QDate kHoy(2026, 3, 14);

// Gives consecutive eight-digit codes: 1 becomes 10110001 and 20000 becomes 10130000.
QString codigo(int i)
{
    return QString::number(10110000 + i);
}

struct BaseInventario {
    QTemporaryDir carpeta;
    // Declared after the folder, so it is destroyed first and the database is closed before its
    // directory is removed.
    std::unique_ptr<clsConnAdmin> conn;

    BaseInventario()
    {
        conn = EsquemaBD::abrir(carpeta.filePath(QStringLiteral("bench.db")), true);
        // A borrowed pointer: ownership stays with `conn`.
        ConexionBD = conn.get();
        FechaSistema = kHoy.toString(Qt::ISODate);
        FechaSistemaDia = kHoy;
    }
    // A destructor's body runs before the members are destroyed, so the global is cleared while
    // the connection still exists.
    ~BaseInventario() { ConexionBD = nullptr; }

    // Creates the codes 1 to `n`, each ingredient being its own Padre. The count date, 2026-01-01,
    // comes before the oldest date movimientos() can produce, which is 69 days before kHoy, or
    // 2026-01-04.
    void insumos(int n)
    {
        Transaccion t(*conn);
        for (int i = 1; i <= n; ++i)
            conn->comando(QStringLiteral("INSERT INTO INSUMOS (codigo, nombre, Padre, medida, Categoria, UInvF, UInvC) "
                                         "VALUES (?, ?, ?, 'GRAMOS', 'Materia Prima', '2026-01-01', 10)"),
                          {codigo(i), QStringLiteral("INSUMO %1").arg(i), codigo(i)});
        t.commit();
    }
    // `n` rows of the table spread over the ingredients 1..`insumos` and the days of the quarter, a
    // few of them goods documents.
    void movimientos(const QString& tabla, int n, int insumos)
    {
        static const QString conceptos[] = {QStringLiteral("Compra"), QStringLiteral("Producto Preparado para la Venta"),
                                            QStringLiteral("Remision"), QStringLiteral("Recibo"),
                                            QStringLiteral("Inventario De Baja POS")};
        Transaccion t(*conn);
        DAO_MovInv dao;
        for (int i = 0; i < n; ++i) {
            const QString concepto = conceptos[i % 5];
            // Prepared products are the only rows with a negative quantity; the other four
            // concepts add 2.
            const double cantidad = concepto == QLatin1String("Producto Preparado para la Venta") ? -1.5 : 2.0;
            // The table name is put in with arg() because a placeholder can stand for a value but
            // not for an identifier. That is acceptable here because callers pass fixed names.
            conn->comando(QStringLiteral("INSERT INTO %1 (ID, Codigo, Nombre, Concepto, Fecha, Cantidad, IdTercero, "
                                         "SyA, COSTO) VALUES (?, ?, 'INSUMO', ?, ?, ?, '900123', '7', 100)")
                              .arg(tabla),
                          {dao.TomarIdMovimiento(), codigo(1 + i % insumos), concepto,
                           kHoy.addDays(-(i % 70)).toString(Qt::ISODate), cantidad});
        }
        t.commit();
    }
};

void BM_SaldoDeTresMilInsumos(benchmark::State& state)
{
    BaseInventario b;
    b.insumos(3000);
    // Spreads the rows evenly, 166 or 167 for each ingredient.
    b.movimientos(QStringLiteral("MOVINV"), 500000, 3000);
    for (auto _ : state) {
        Recordset rs = DAO_MovInv().getAllSaldoInsumoUltimoCierreRs();
        benchmark::DoNotOptimize(rs.RecordCount());
    }
}
BENCHMARK(BM_SaldoDeTresMilInsumos)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_KardexDeCincuentaMilFilas(benchmark::State& state)
{
    BaseInventario b;
    b.insumos(1);
    // With one ingredient, i % 1 is always 0, so all 50,000 rows fall on code 10110001, the one
    // asked for below.
    b.movimientos(QStringLiteral("MOVINV"), 50000, 1);
    RegistroInsumo insumo;
    insumo.codigo = codigo(1);
    insumo.nombre = QStringLiteral("INSUMO 1");
    for (auto _ : state) {
        const KardexInsumo k = DAO_Inventar().getKardex(insumo, kHoy.toString(Qt::ISODate), false);
        benchmark::DoNotOptimize(k.filas.size());
    }
}
BENCHMARK(BM_KardexDeCincuentaMilFilas)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ArchivarDiarioDeCincuentaMilFilas(benchmark::State& state)
{
    BaseInventario b;
    b.insumos(100);
    b.movimientos(QStringLiteral("MOVINV"), 50000, 100);
    for (auto _ : state) {
        state.PauseTiming();
        // Each pass needs a full journal to archive, and the 50,000 inserts that fill it must stay
        // out of the measured time.
        b.movimientos(QStringLiteral("MOVINVHOY"), 50000, 100);
        state.ResumeTiming();
        DAO_MovInv().setHistoricos();
    }
}
// The count is fixed because the library would otherwise choose it from the timed part, and every
// extra pass also costs an untimed refill.
BENCHMARK(BM_ArchivarDiarioDeCincuentaMilFilas)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BusquedaDeInsumo(benchmark::State& state)
{
    BaseInventario b;
    b.insumos(20000);
    {
        Transaccion t(*b.conn);
        for (int i = 1; i <= 5000; ++i)
            b.conn->comando(QStringLiteral("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria) VALUES (?, ?, "
                                           "'PLATOS')"),
                            {codigo(i * 4), QStringLiteral("INSUMO %1").arg(i * 4)});
        t.commit();
    }
    // The text is built once, so the loop measures running the query and not composing it.
    const QString sql = DAO_Inventar().getNombresInsumosSql(8, false);
    for (auto _ : state) {
        // Read as a LIKE pattern, this fits 1,111 ingredient names: 19, 190 to 199, 1900 to 1999
        // and 19000 to 19999.
        Recordset rs = b.conn->Query(sql, {SentenciaSql::nombrado(QStringLiteral("Item::%INSUMO 19%"))});
        benchmark::DoNotOptimize(rs.RecordCount());
    }
}
BENCHMARK(BM_BusquedaDeInsumo)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return ejecutarBenchmarks(argc, argv);
}
