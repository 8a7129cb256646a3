// The size of an SQLite database's write-ahead log while two and four stations (processes) commit
// transactions of about 100 pages back to back, through the program's connection (its copier of
// the log and its order of writing) and through the engine alone with its own copier, on the same
// work. Counted: the largest log seen (sampled every few milliseconds), the commits made, and the
// time of a whole write transaction (its median and 99th percentile, of the slowest station).
// BRIVANTA_SEGUNDOS_LOG sets how long the stations write (30 s by default).
#include "foundation/base/MemoriaProceso.h"
#include "foundation/db/clsConnAdmin.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int kFilas = 100; // a page each: about 100 pages a commit
const char* const kReescribir = "UPDATE bloque SET vuelta = ?, texto = printf('%.3900c', char(65 + ? % 26)) "
                                "WHERE id BETWEEN ? AND ?";

int segundos()
{
    const int s = qEnvironmentVariableIntValue("BRIVANTA_SEGUNDOS_LOG");
    return s > 0 ? s : 30;
}

double percentil(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

// A station: rewrites its own rows, one transaction after another, for `s` seconds; prints its
// commits and its transactions' median and 99th percentile in ms.
int estacion(const QString& destino, int primera, bool programa, int s)
{
    const int ultima = primera + kFilas - 1;
    std::vector<double> ms;
    QElapsedTimer reloj;
    reloj.start();
    const auto medir = [&](const auto& escribir) {
        for (int n = 1; reloj.elapsed() < s * 1000LL; ++n) {
            const auto antes = std::chrono::steady_clock::now();
            escribir(n);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - antes).count());
        }
    };
    if (programa) {
        clsConnAdmin conn(destino);
        medir([&](int n) {
            conn.enTransaccion([&] { conn.comando(QString::fromLatin1(kReescribir), {n, n, primera, ultima}); });
        });
    } else {
        // The engine's own: its copier in the commit that fills the log, its flush under the lock,
        // its wait for the lock.
        sqlite3* c = nullptr;
        if (sqlite3_open(destino.toUtf8().constData(), &c) != SQLITE_OK)
            return 1;
        sqlite3_busy_timeout(c, 60000);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(c, kReescribir, -1, &st, nullptr);
        bool bien = true;
        medir([&](int n) {
            bien = bien && sqlite3_exec(c, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
            sqlite3_bind_int(st, 1, n);
            sqlite3_bind_int(st, 2, n);
            sqlite3_bind_int(st, 3, primera);
            sqlite3_bind_int(st, 4, ultima);
            bien = bien && sqlite3_step(st) == SQLITE_DONE;
            sqlite3_reset(st);
            bien = bien && sqlite3_exec(c, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        });
        sqlite3_finalize(st);
        sqlite3_close(c);
        if (!bien)
            return 1;
    }
    printf("%zu %.3f %.3f\n", ms.size(), percentil(ms, 0.5), percentil(ms, 0.99));
    return 0;
}

void BM_LogEstaciones(benchmark::State& state, bool programa)
{
    const int estaciones = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir carpeta;
        const QString archivo = carpeta.filePath(QStringLiteral("log.db"));
        {
            clsConnAdmin c(archivo, true);
            c.comando(QStringLiteral("CREATE TABLE bloque (id INTEGER PRIMARY KEY, vuelta INTEGER, texto TEXT)"));
            c.comando(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                     "INSERT INTO bloque (id, vuelta, texto) SELECT i, 0, '' FROM n"),
                      {estaciones * kFilas});
        }
        state.ResumeTiming();
        std::vector<std::unique_ptr<QProcess>> procesos;
        for (int e = 0; e < estaciones; ++e) {
            procesos.push_back(std::make_unique<QProcess>());
            procesos.back()->start(QCoreApplication::applicationFilePath(),
                                   {QStringLiteral("--estacion"), archivo, QString::number(1 + e * kFilas),
                                    programa ? QStringLiteral("programa") : QStringLiteral("motor"),
                                    QString::number(segundos())});
        }
        const QString log = archivo + QStringLiteral("-wal");
        qint64 mayor = 0;
        const auto todos = [&] {
            return std::all_of(procesos.begin(), procesos.end(),
                               [](const auto& p) { return p->state() == QProcess::NotRunning; });
        };
        while (!todos()) {
            mayor = std::max(mayor, QFileInfo(log).size());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            for (auto& p : procesos)
                p->waitForFinished(0);
        }
        double commits = 0;
        double mediana = 0;
        double p99 = 0;
        int fallidas = 0;
        for (auto& p : procesos) {
            fallidas += p->exitCode() != 0;
            const QList<QByteArray> campos = p->readAllStandardOutput().trimmed().split(' ');
            commits += campos.value(0).toDouble();
            mediana = std::max(mediana, campos.value(1).toDouble());
            p99 = std::max(p99, campos.value(2).toDouble());
        }
        state.PauseTiming();
        if (fallidas > 0)
            state.SkipWithError("a station failed");
        state.counters["log_MB"] = static_cast<double>(mayor) / (1024.0 * 1024.0);
        state.counters["commits"] = commits;
        state.counters["ms_mediana"] = mediana;
        state.counters["ms_p99"] = p99;
        state.ResumeTiming();
    }
}

void registrar()
{
    for (const bool programa : {true, false})
        benchmark::RegisterBenchmark(programa ? "BM_LogEstaciones/Programa" : "BM_LogEstaciones/Motor",
                                     BM_LogEstaciones, programa)
            ->Arg(2)
            ->Arg(4)
            ->Iterations(1)
            ->UseRealTime()
            ->Unit(benchmark::kSecond);
}

} // namespace

int main(int argc, char** argv)
{
    MemoriaProceso::fijarLimites(); // as the program's start-up: the stations run its connection
    QCoreApplication app(argc, argv);
    if (argc == 6 && QByteArray(argv[1]) == "--estacion")
        return estacion(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt(),
                        QByteArray(argv[4]) == "programa", QByteArray(argv[5]).toInt());
    registrar();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
