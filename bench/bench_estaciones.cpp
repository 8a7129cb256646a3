// The cost of what every sale stands on, through the connection against the raw driver, on both
// engines in one run: taking a shared counter, and writing a 10-line order in one transaction. And
// four stations (processes) taking 1,000 order counters each from one database at once. And a
// night: one account taken and settled through the order screen's and the payment panel's models,
// committed, on new databases whose open days already hold 0, 1,000 and 3,000 settled invoices,
// taking turns, each beside the very statements it sent replayed raw.
// PostgreSQL runs when BRIVANTA_TEST_PG names a server (postgresql://user@host:port/dbname).
#include "foundation/base/MemoriaProceso.h"
#include "foundation/base/Reloj.h"
#include "BaseBench.h"
#include "Mediana.h"
#include "SentenciasGrabadas.h"
#include "historia/Azar.h"
#include "historia/TurnoEstacion.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/EsquemaBD.h"
#include "foundation/db/clsConnAdmin.h"
#include "orders/DAO_Comandas.h"

#include "PrincipalBench.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kLineas = 10;
const char* const kTablas[] = {
    "CREATE TABLE control (id INTEGER PRIMARY KEY, n BIGINT)",
    "INSERT INTO control (id, n) VALUES (1, 0)",
    "CREATE TABLE lineas (id INTEGER, mesa TEXT, producto TEXT, cantidad DOUBLE PRECISION, valor DOUBLE PRECISION, "
    "estado TEXT)",
};
// As the order store takes its counters: the control row is chosen by a bound value.
const char* const kTomar = "UPDATE control SET n = n + 1 WHERE id = ? RETURNING n";
const char* const kTomarPg = "UPDATE control SET n = n + 1 WHERE id = $1 RETURNING n";
const char* const kLinea = "INSERT INTO lineas (id, mesa, producto, cantidad, valor, estado) VALUES (?, ?, ?, ?, ?, ?)";
const char* const kLineaPg = "INSERT INTO lineas (id, mesa, producto, cantidad, valor, estado) VALUES ($1, $2, $3, $4, $5, $6)";

// The small tables of these measurements, in a fresh database of either engine.
void crearTablas(const QString& destino)
{
    clsConnAdmin c(destino, true);
    for (const char* sql : kTablas)
        c.comando(QString::fromLatin1(sql));
}

void lineaDePedido(clsConnAdmin& c, int pedido, int i)
{
    c.comando(QString::fromLatin1(kLinea), {pedido, QStringLiteral("MESA 4"), QStringLiteral("Bandeja paisa %1").arg(i),
                                            1.0 + i % 3, 28500.0, QStringLiteral("Pendiente")});
}

// --- through the connection ---

void BM_Consecutivo_Conexion(benchmark::State& state, bool postgres)
{
    BaseBench bd(postgres);
    crearTablas(bd.destino);
    clsConnAdmin c(bd.destino);
    for (auto _ : state)
        benchmark::DoNotOptimize(c.Query(QString::fromLatin1(kTomar), {1}).Fields(0).toLongLong());
}

void BM_Pedido_Conexion(benchmark::State& state, bool postgres)
{
    BaseBench bd(postgres);
    crearTablas(bd.destino);
    clsConnAdmin c(bd.destino);
    int pedido = 0;
    for (auto _ : state) {
        Transaccion t(c);
        ++pedido;
        for (int i = 0; i < kLineas; ++i)
            lineaDePedido(c, pedido, i);
        t.commit();
    }
    state.SetItemsProcessed(state.iterations() * kLineas);
}

// --- raw SQLite ---

sqlite3* abrirSqlite(const QString& ruta)
{
    sqlite3* db = nullptr;
    sqlite3_open(ruta.toUtf8().constData(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    return db;
}

void BM_Consecutivo_SqliteCrudo(benchmark::State& state)
{
    BaseBench bd(false);
    crearTablas(bd.destino);
    sqlite3* db = abrirSqlite(bd.destino);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, kTomar, -1, &st, nullptr);
    for (auto _ : state) {
        sqlite3_bind_int(st, 1, 1);
        sqlite3_step(st);
        benchmark::DoNotOptimize(sqlite3_column_int64(st, 0));
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
}

void BM_Pedido_SqliteCrudo(benchmark::State& state)
{
    BaseBench bd(false);
    crearTablas(bd.destino);
    sqlite3* db = abrirSqlite(bd.destino);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, kLinea, -1, &st, nullptr);
    int pedido = 0;
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        ++pedido;
        for (int i = 0; i < kLineas; ++i) {
            const QByteArray producto = QStringLiteral("Bandeja paisa %1").arg(i).toUtf8();
            sqlite3_bind_int(st, 1, pedido);
            sqlite3_bind_text(st, 2, "MESA 4", -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 3, producto.constData(), static_cast<int>(producto.size()), SQLITE_TRANSIENT);
            sqlite3_bind_double(st, 4, 1.0 + i % 3);
            sqlite3_bind_double(st, 5, 28500.0);
            sqlite3_bind_text(st, 6, "Pendiente", -1, SQLITE_STATIC);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * kLineas);
}

// --- raw PostgreSQL ---

PGconn* abrirPg(const QString& destino)
{
    const QUrl url(destino);
    const QByteArray info = QStringLiteral("host=%1 port=%2 dbname=%3 user=%4 options='-c search_path=%5'")
                                .arg(url.host())
                                .arg(url.port(5432))
                                .arg(url.path().mid(1), url.userName(),
                                     url.query().section(QLatin1Char('='), 1))
                                .toUtf8();
    return PQconnectdb(info.constData());
}

void ejecutarPg(PGconn* c, const char* sql)
{
    PQclear(PQexec(c, sql));
}

void BM_Consecutivo_PgCrudo(benchmark::State& state)
{
    BaseBench bd(true);
    crearTablas(bd.destino);
    PGconn* c = abrirPg(bd.destino);
    PQclear(PQprepare(c, "tomar", kTomarPg, 0, nullptr));
    const char* uno[] = {"1"};
    for (auto _ : state) {
        PGresult* r = PQexecPrepared(c, "tomar", 1, uno, nullptr, nullptr, 0);
        benchmark::DoNotOptimize(PQgetvalue(r, 0, 0));
        PQclear(r);
    }
    PQfinish(c);
}

void BM_Pedido_PgCrudo(benchmark::State& state)
{
    BaseBench bd(true);
    crearTablas(bd.destino);
    PGconn* c = abrirPg(bd.destino);
    PQclear(PQprepare(c, "linea", kLineaPg, 0, nullptr));
    int pedido = 0;
    for (auto _ : state) {
        ejecutarPg(c, "BEGIN");
        ++pedido;
        for (int i = 0; i < kLineas; ++i) {
            const QByteArray id = QByteArray::number(pedido);
            const QByteArray producto = QStringLiteral("Bandeja paisa %1").arg(i).toUtf8();
            const QByteArray cantidad = QByteArray::number(1.0 + i % 3);
            const char* valores[] = {id.constData(), "MESA 4", producto.constData(), cantidad.constData(), "28500",
                                     "Pendiente"};
            PQclear(PQexecPrepared(c, "linea", 6, valores, nullptr, nullptr, 0));
        }
        ejecutarPg(c, "COMMIT");
    }
    PQfinish(c);
    state.SetItemsProcessed(state.iterations() * kLineas);
}

// --- four stations at once ---

// A station process: opens the database as a station does and takes `tomas` order counters.
int estacion(const QString& destino, int tomas)
{
    try {
        auto conexion = EsquemaBD::abrir(destino, false);
        ConexionBD = conexion.get();
        for (int i = 0; i < tomas; ++i)
            printf("%d\n", DAO_Comandas().consecutivo());
        ConexionBD = nullptr;
        return 0;
    } catch (const DatabaseError& e) {
        fprintf(stderr, "%s\n", e.text().toUtf8().constData());
        return 1;
    }
}

void BM_CuatroEstaciones(benchmark::State& state, bool postgres)
{
    constexpr int kEstaciones = 4;
    constexpr int kTomas = 1000;
    for (auto _ : state) {
        state.PauseTiming();
        BaseBench bd(postgres, true);
        state.ResumeTiming();
        std::vector<std::unique_ptr<QProcess>> procesos;
        for (int i = 0; i < kEstaciones; ++i) {
            procesos.push_back(std::make_unique<QProcess>());
            procesos.back()->start(QCoreApplication::applicationFilePath(),
                                   {QStringLiteral("--estacion"), bd.destino, QString::number(kTomas)});
        }
        QSet<int> numeros;
        int tomados = 0;
        int fallidas = 0;
        for (auto& p : procesos) {
            p->waitForFinished(600000);
            fallidas += p->exitCode() != 0;
            for (const QByteArray& linea : p->readAllStandardOutput().split('\n'))
                if (!linea.isEmpty()) {
                    numeros.insert(linea.toInt());
                    ++tomados;
                }
        }
        state.PauseTiming();
        if (fallidas > 0 || tomados != kEstaciones * kTomas || numeros.size() != tomados)
            state.SkipWithError("a station failed, or a number was lost or given twice");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kEstaciones * kTomas);
}

// --- a night ---

// One open day of the night: two new databases that go in step, each with a station's connection.
// The program takes and settles an account on one, and the statements it sent are replayed raw on
// the other, so that the replay does the very work the program did (the same counters taken, the
// same rows found) and commits it as the program did. The two swap roles at every account: a
// server session's own slow spells (where the machine happens to run its process) then fall on
// the program and on the replay alike. Both are filled alike by the program beforehand, and
// neither is ever closed before the end: the planner has no statistics but those the program
// itself takes.
struct DiaAbierto {
    explicit DiaAbierto(bool postgres, int facturas)
        : facturas(facturas), bds{BaseBench(postgres, true), BaseBench(postgres, true)}
    {
        for (int k = 0; k < 2; ++k) {
            conexiones[k] = abrirEstacion(bds[k].destino);
            TurnoEstacion(true);
        }
    }

    // Settles `facturas` accounts on both databases. Empty when done, otherwise what went wrong.
    QString llenar()
    {
        for (auto& c : conexiones) {
            ConexionBD = c.get();
            TurnoEstacion turno;
            Azar azar(20251213);
            for (int i = 0; i < facturas; ++i) {
                const QString mesa = QString::number(1 + i % 40);
                if (!turno.tomar(mesa, 2 + azar.entre(0, 3), azar) || turno.cobrar(mesa) < 1)
                    return QStringLiteral("el día no se llenó: ") + turno.advertencia();
            }
        }
        turno = std::make_unique<TurnoEstacion>();
        return {};
    }

    // One account taken and settled by the program, then its statements replayed raw; each timed.
    QString unaCuenta()
    {
        const size_t programa = msPrograma.size() % 2;
        const size_t crudo = 1 - programa;
        // Each recorder replays on one database only, so its prepared statements stay with it.
        SentenciasGrabadas& grabadas = grabadasPara[crudo];
        ConexionBD = conexiones[programa].get();
        QElapsedTimer reloj;
        reloj.start();
        qint64 factura = 0;
        grabadas.grabar(*conexiones[programa], [&] {
            if (turno->tomar(QStringLiteral("50"), 4, azar))
                factura = turno->cobrar(QStringLiteral("50"));
        });
        msPrograma.push_back(static_cast<double>(reloj.nsecsElapsed()) / 1e6);
        if (factura < 1)
            return QStringLiteral("la cuenta no se cobró: ") + turno->advertencia();
        reloj.restart();
        const QString error = grabadas.reproducir(*conexiones[crudo]);
        msCrudo.push_back(static_cast<double>(reloj.nsecsElapsed()) / 1e6);
        return error;
    }

    void olvidarPreparadas()
    {
        for (auto& g : grabadasPara)
            g.olvidarPreparadas();
    }

    int facturas;
    BaseBench bds[2];
    std::unique_ptr<clsConnAdmin> conexiones[2];
    std::unique_ptr<TurnoEstacion> turno;
    Azar azar{7};
    SentenciasGrabadas grabadasPara[2];
    std::vector<double> msPrograma;
    std::vector<double> msCrudo;
};

// The night at 0, 1,000 and 3,000 invoices already in the open day. The three days take turns, one
// account each per round and the first of each round moving on by one, so that the machine's
// changes of speed fall alike on all three and the days can be compared with each other.
void BM_Noche(benchmark::State& state, bool postgres)
{
    std::vector<std::unique_ptr<DiaAbierto>> dias;
    for (const int facturas : {0, 1000, 3000}) {
        dias.push_back(std::make_unique<DiaAbierto>(postgres, facturas));
        if (const QString error = dias.back()->llenar(); !error.isEmpty()) {
            state.SkipWithError(qPrintable(error));
            ConexionBD = nullptr;
            return;
        }
    }
    int ronda = 0;
    for (auto _ : state) {
        double ms = 0;
        for (size_t k = 0; k < dias.size(); ++k) {
            DiaAbierto& dia = *dias[(k + static_cast<size_t>(ronda)) % dias.size()];
            if (const QString error = dia.unaCuenta(); !error.isEmpty()) {
                state.SkipWithError(qPrintable(error));
                ConexionBD = nullptr;
                return;
            }
            ms += dia.msPrograma.back();
        }
        state.SetIterationTime(ms / 1e3);
        ++ronda;
    }
    for (auto& dia : dias)
        dia->olvidarPreparadas();
    ConexionBD = nullptr;
    if (dias.front()->msPrograma.empty())
        return;
    for (const auto& dia : dias) {
        const std::string n = std::to_string(dia->facturas);
        state.counters["programa_" + n] = mediana(dia->msPrograma);
        state.counters["crudo_" + n] = mediana(dia->msCrudo);
        state.counters["programa/crudo_" + n] = mediana(dia->msPrograma) / mediana(dia->msCrudo);
        // Each account beside its own replay, run right after it: a change of the machine's speed
        // between rounds falls on both alike.
        std::vector<double> pares;
        for (size_t i = 0; i < dia->msPrograma.size() && i < dia->msCrudo.size(); ++i)
            pares.push_back(dia->msPrograma[i] / dia->msCrudo[i]);
        state.counters["pares_" + n] = mediana(pares);
    }
    const DiaAbierto& vacio = *dias.front();
    const DiaAbierto& lleno = *dias.back();
    state.counters["3000/0_programa"] = mediana(lleno.msPrograma) / mediana(vacio.msPrograma);
    state.counters["3000/0_crudo"] = mediana(lleno.msCrudo) / mediana(vacio.msCrudo);
    state.counters["sentencias"] = vacio.grabadasPara[0].cantidad();
}

void registrar()
{
    benchmark::RegisterBenchmark("Consecutivo/SQLite/conexion", BM_Consecutivo_Conexion, false);
    benchmark::RegisterBenchmark("Consecutivo/SQLite/crudo", BM_Consecutivo_SqliteCrudo);
    benchmark::RegisterBenchmark("Pedido10/SQLite/conexion", BM_Pedido_Conexion, false);
    benchmark::RegisterBenchmark("Pedido10/SQLite/crudo", BM_Pedido_SqliteCrudo);
    benchmark::RegisterBenchmark("CuatroEstaciones/SQLite", BM_CuatroEstaciones, false)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    for (const bool postgres : {false, true}) {
        if (postgres && servidorPg().isEmpty())
            break;
        benchmark::RegisterBenchmark(postgres ? "Noche/PostgreSQL" : "Noche/SQLite", BM_Noche, postgres)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(60);
    }
    if (servidorPg().isEmpty())
        return;
    benchmark::RegisterBenchmark("Consecutivo/PostgreSQL/conexion", BM_Consecutivo_Conexion, true);
    benchmark::RegisterBenchmark("Consecutivo/PostgreSQL/crudo", BM_Consecutivo_PgCrudo);
    benchmark::RegisterBenchmark("Pedido10/PostgreSQL/conexion", BM_Pedido_Conexion, true);
    benchmark::RegisterBenchmark("Pedido10/PostgreSQL/crudo", BM_Pedido_PgCrudo);
    benchmark::RegisterBenchmark("CuatroEstaciones/PostgreSQL", BM_CuatroEstaciones, true)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
}

} // namespace

int main(int argc, char** argv)
{
    MemoriaProceso::fijarLimites();
    Reloj::leerZonaUnaVez();
    plataformaSinPantalla();
    QGuiApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--estacion")
        return estacion(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    registrar();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
