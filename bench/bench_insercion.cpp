// Cost of the connection layer: 10,000 inserts in one transaction through clsConnAdmin::comando,
// against the same inserts through the raw SQLite API.
#include "PrincipalBench.h"
#include "foundation/db/clsConnAdmin.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// Runs the same workload two ways, through clsConnAdmin with a Transaccion and through the SQLite
// C API. Each benchmark makes its own database file in a temporary directory and creates the table
// before the timed loop, then empties and refills it on every pass. Both count their items as
// iterations times kFilas, so the two rates in rows per second compare directly.
constexpr int kFilas = 10000;

void BM_ComandoEnTransaccion(benchmark::State& state)
{
    QTemporaryDir carpeta;
    clsConnAdmin conn(carpeta.filePath("bench.db"), true);
    conn.comando("CREATE TABLE lineas (id INTEGER PRIMARY KEY, nombre TEXT, cantidad DOUBLE PRECISION, valor DOUBLE PRECISION)");
    for (auto _ : state) {
        // Without this the table would grow by 10,000 rows a pass; it is inside the loop, so its
        // cost is part of the figure.
        conn.comando("DELETE FROM lineas");
        Transaccion t(conn);
        for (int i = 0; i < kFilas; ++i)
            conn.comando("INSERT INTO lineas (nombre, cantidad, valor) VALUES (?, ?, ?)",
                         {QStringLiteral("Producto %1").arg(i), 1.0 + i % 5, 12500.0});
        t.commit();
    }
    state.SetItemsProcessed(state.iterations() * kFilas);
}
BENCHMARK(BM_ComandoEnTransaccion)->Unit(benchmark::kMillisecond);

void BM_SqliteDirecto(benchmark::State& state)
{
    QTemporaryDir carpeta;
    sqlite3* db = nullptr;
    sqlite3_open(carpeta.filePath("bench.db").toUtf8().constData(), &db);
    // A new database opened through the raw API starts with a rollback journal, so WAL has to be
    // requested here.
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE lineas (id INTEGER PRIMARY KEY, nombre TEXT, cantidad REAL, valor REAL)", nullptr,
                 nullptr, nullptr);
    for (auto _ : state) {
        sqlite3_exec(db, "DELETE FROM lineas", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO lineas (nombre, cantidad, valor) VALUES (?, ?, ?)", -1, &st, nullptr);
        for (int i = 0; i < kFilas; ++i) {
            const QByteArray nombre = QStringLiteral("Producto %1").arg(i).toUtf8();
            // SQLITE_TRANSIENT makes SQLite take its own copy of the text: the binding outlives
            // `nombre`, which dies at the end of each pass.
            sqlite3_bind_text(st, 1, nombre.constData(), static_cast<int>(nombre.size()), SQLITE_TRANSIENT);
            sqlite3_bind_double(st, 2, 1.0 + i % 5);
            sqlite3_bind_double(st, 3, 12500.0);
            sqlite3_step(st);
            // A stepped statement refuses new bindings until it is reset.
            sqlite3_reset(st);
        }
        // sqlite3_close refuses to close a connection that still has an unfinalized statement.
        sqlite3_finalize(st);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * kFilas);
}
BENCHMARK(BM_SqliteDirecto)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return ejecutarBenchmarks(argc, argv);
}
