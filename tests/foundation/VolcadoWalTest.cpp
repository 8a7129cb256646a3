#include "foundation/db/VolcadoWal.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/FalloDisco.h"
#include "foundation/db/MensajesBD.h"
#include "foundation/db/clsConnAdmin.h"
#include "support/BloqueoArchivo.h"
#include "support/DiscoVigilado.h"
#include "support/MessageRecorder.h"
#include "support/ProcesoEstacion.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// An SQLite file in write-ahead mode, opened straight on the engine as the program's connection does.
class VolcadoWalPrueba : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_carpeta.isValid());
        archivo = m_carpeta.filePath("volcado.db");
        abrir();
        sentencia("PRAGMA journal_mode=WAL");
        sentencia("CREATE TABLE filas (id INTEGER PRIMARY KEY, texto TEXT)");
    }
    void TearDown() override { cerrar(); }

    void abrir() { ASSERT_EQ(sqlite3_open(archivo.toUtf8().constData(), &conexion), SQLITE_OK); }
    void cerrar()
    {
        volcado.detener();
        sqlite3_close(conexion);
        conexion = nullptr;
    }
    void sentencia(const char* sql) { ASSERT_EQ(sqlite3_exec(conexion, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; }
    // One transaction of `n` rows of a page each.
    void escribir(int n)
    {
        sentencia("BEGIN");
        for (int i = 0; i < n; ++i)
            sentencia("INSERT INTO filas (texto) VALUES (printf('%.3900c', 'x'))");
        sentencia("COMMIT");
    }
    // The first cell of the statement's first row.
    std::string texto(const char* sql)
    {
        sqlite3_stmt* s = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(conexion, sql, -1, &s, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_step(s), SQLITE_ROW);
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        std::string v = t ? t : "";
        sqlite3_finalize(s);
        return v;
    }
    qint64 tamano(const QString& sufijo = {}) const { return QFileInfo(archivo + sufijo).size(); }

    QTemporaryDir m_carpeta;
    QString archivo;
    sqlite3* conexion = nullptr;
    VolcadoWal volcado;
};

TEST_F(VolcadoWalPrueba, CommittedPagesReachTheFileAndTheLogStaysSmallWhileCommitsFollowEachOther)
{
    constexpr int kMarca = 20;
    volcado.vigilar(conexion, archivo, kMarca);
    const qint64 antes = tamano();
    escribir(5); // under the mark: no copy asked for
    EXPECT_EQ(volcado.esperar(), 0);
    EXPECT_EQ(tamano(), antes);

    escribir(60);
    EXPECT_GE(volcado.esperar(), 1);
    EXPECT_GT(tamano(), antes + 60 * 3900); // the rows are in the file itself now

    // Commits one after another, never waiting for a copy: each next transaction begins before
    // the thread's copy is done, so only the commit's own copy past the limit keeps the log from
    // growing with everything written.
    const qint64 pagina = 4096 + 24; // a page in the log, with its frame header
    qint64 mayor = 0;
    for (int t = 0; t < 50; ++t) {
        escribir(30);
        mayor = std::max(mayor, tamano("-wal"));
    }
    EXPECT_LT(mayor, (VolcadoWal::kVecesLimite * kMarca + 2 * 30) * pagina);
    EXPECT_GT(volcado.copiasEnCommit(), 0);
    EXPECT_GT(tamano(), 1500 * 3900);

    // Nothing written is lost: the file read afresh holds every row, whole.
    cerrar();
    abrir();
    EXPECT_EQ(texto("SELECT COUNT(*) FROM filas WHERE LENGTH(texto) = 3900"), std::to_string(5 + 60 + 50 * 30));
    EXPECT_EQ(texto("PRAGMA integrity_check"), "ok");
}

// The connection's wait for a lock, as the program's (1 ms a try, a bounded number of tries), counted.
int esperarContando(void* veces, int intento)
{
    ++*static_cast<std::atomic<int>*>(veces);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return intento < 250;
}

// A second connection holding a read of an older state open, as a long report does.
struct Lector {
    explicit Lector(const QString& archivo) { sqlite3_open_v2(archivo.toUtf8().constData(), &c, SQLITE_OPEN_READWRITE, nullptr); }
    ~Lector() { sqlite3_close(c); }
    // The first cell of `sql`, read in the transaction left open.
    long long leer(const char* sql)
    {
        sqlite3_stmt* s = nullptr;
        long long v = -1;
        if (sqlite3_prepare_v2(c, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            v = sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
        return v;
    }
    bool sentencia(const char* sql) { return sqlite3_exec(c, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    sqlite3* c = nullptr;
};

TEST_F(VolcadoWalPrueba, AReaderOfAnOlderStateNeverMakesACommitWaitAndTheLogIsCutOnceItEnds)
{
    constexpr int kMarca = 20;
    std::atomic<int> esperas{0};
    sqlite3_busy_handler(conexion, &esperarContando, &esperas);
    volcado.vigilar(conexion, archivo, kMarca);
    escribir(10);

    Lector lector(archivo);
    ASSERT_TRUE(lector.sentencia("BEGIN"));
    ASSERT_EQ(lector.leer("SELECT COUNT(*) FROM filas"), 10);
    for (int t = 0; t < 12; ++t)
        escribir(30); // past the limit after the third: each commit then copies what it can
    EXPECT_EQ(esperas.load(), 0) << "a commit waited for the reader";
    EXPECT_GT(volcado.copiasEnCommit(), 5);
    // The log keeps what the reader may still read, and the reader its state.
    EXPECT_GT(tamano("-wal"), 12 * 30 * 4096);
    EXPECT_EQ(lector.leer("SELECT COUNT(*) FROM filas"), 10);

    ASSERT_TRUE(lector.sentencia("COMMIT"));
    escribir(30);
    EXPECT_EQ(tamano("-wal"), 0) << "the first commit after the read did not cut the log back";
    EXPECT_EQ(esperas.load(), 0);

    cerrar();
    abrir();
    EXPECT_EQ(texto("SELECT COUNT(*) FROM filas WHERE LENGTH(texto) = 3900"), std::to_string(10 + 13 * 30));
    EXPECT_EQ(texto("PRAGMA integrity_check"), "ok");
}

// The writing stops while a read holds the log past the limit: no commit comes to cut it once the
// read ends, and the thread does, within seconds.
TEST_F(VolcadoWalPrueba, ALogLeftPastTheLimitWhenTheWritingStopsIsCutOnceNothingHoldsIt)
{
    constexpr int kMarca = 20;
    volcado.vigilar(conexion, archivo, kMarca);
    {
        Lector lector(archivo);
        ASSERT_TRUE(lector.sentencia("BEGIN"));
        ASSERT_EQ(lector.leer("SELECT COUNT(*) FROM filas"), 0);
        for (int t = 0; t < 6; ++t)
            escribir(30); // past the limit: each commit's cut gives up for the reader
        ASSERT_GT(tamano("-wal"), 6 * 30 * 4096);
    }
    const auto hasta = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (tamano("-wal") > 0 && std::chrono::steady_clock::now() < hasta)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(tamano("-wal"), 0);

    cerrar();
    abrir();
    EXPECT_EQ(texto("SELECT COUNT(*) FROM filas WHERE LENGTH(texto) = 3900"), std::to_string(6 * 30));
    EXPECT_EQ(texto("PRAGMA integrity_check"), "ok");
}

// The engine starts the log over when a writer begins on a log copied whole; the log that grows
// back past the mark, and a little past the length the last copy saw, is copied again.
TEST_F(VolcadoWalPrueba, ALogStartedOverIsCopiedAgainOnceItGrowsBackPastTheMark)
{
    constexpr int kMarca = 20;
    volcado.vigilar(conexion, archivo, kMarca);
    escribir(30);
    const int hechas = volcado.esperar();
    ASSERT_GE(hechas, 1);
    escribir(1); // begins on the log copied whole: started over
    int log = -1;
    ASSERT_EQ(sqlite3_wal_checkpoint_v2(conexion, "main", SQLITE_CHECKPOINT_PASSIVE, &log, nullptr), SQLITE_OK);
    ASSERT_LT(log, kMarca / 2) << "the engine did not start the log over";
    const qint64 antes = tamano();
    escribir(33); // a little longer than the first log
    EXPECT_GT(volcado.esperar(), hechas);
    EXPECT_GT(tamano(), antes + 25 * 3900); // the new rows are in the file itself
}

TEST_F(VolcadoWalPrueba, StoppingWithACopyAskedForNeitherHangsNorLeavesCopiesUndone)
{
    for (int vez = 0; vez < 20; ++vez) {
        volcado.vigilar(conexion, archivo, 10);
        escribir(15);
        volcado.detener(); // the copy may be under way, asked for or done
    }
    // Stopped, the engine copies again in the commit itself, past its own mark.
    const qint64 antes = tamano();
    const int hechas = volcado.esperar();
    escribir(VolcadoWal::kPaginas + 100);
    EXPECT_GT(tamano(), antes);
    EXPECT_EQ(volcado.esperar(), hechas);
}

// The rows each commit rewrites (a page each once filled) and the table that counts the commits.
void crearBloques(clsConnAdmin& conn, int filas)
{
    conn.comando("CREATE TABLE bloque (id INTEGER PRIMARY KEY, vuelta INTEGER, texto TEXT)");
    conn.comando("CREATE TABLE vueltas (id INTEGER PRIMARY KEY)");
    conn.comando("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                 "INSERT INTO bloque (id, vuelta, texto) SELECT i, 0, '' FROM n",
                 {filas});
}

// The file reopened after `vueltas` commits of `filas` rows each: sound, every commit counted and
// the last one's rows whole.
void esperarArchivoIntacto(const QString& archivo, int vueltas, int filas)
{
    clsConnAdmin otra(archivo);
    EXPECT_EQ(otra.Query("PRAGMA integrity_check").Fields(0).toString(), "ok");
    const Recordset hechas = otra.Query("SELECT COUNT(*), MIN(id), MAX(id) FROM vueltas");
    EXPECT_EQ(hechas.Fields(0).toInt(), vueltas);
    EXPECT_EQ(hechas.Fields(1).toInt(), 1);
    EXPECT_EQ(hechas.Fields(2).toInt(), vueltas);
    EXPECT_EQ(otra.Query("SELECT COUNT(*) FROM bloque WHERE vuelta = ? AND LENGTH(texto) = 3900 AND "
                         "texto = printf('%.3900c', char(65 + ? % 26))",
                         {vueltas, vueltas})
                  .Fields(0)
                  .toInt(),
              filas);
}

TEST(VolcadoWalConexion, AStationsConnectionLeavesEveryRowInTheFileWhenItCloses)
{
    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath("estacion.db");
    {
        clsConnAdmin conn(archivo, true);
        conn.comando("CREATE TABLE filas (id INTEGER PRIMARY KEY, texto TEXT)");
        Transaccion t(conn);
        for (int i = 0; i < 6000; ++i)
            conn.comando("INSERT INTO filas (texto) VALUES (printf('%.1000c', 'x'))");
        t.commit();
        EXPECT_EQ(conn.Query("SELECT COUNT(*) FROM filas").Fields(0).toInt(), 6000);
    }
    EXPECT_FALSE(QFileInfo::exists(archivo + "-wal"));
    clsConnAdmin otra(archivo);
    EXPECT_EQ(otra.Query("SELECT COUNT(*) FROM filas").Fields(0).toInt(), 6000);
}

// A station's connection on a file whose disk is watched, holding one account.
class AsientoLog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        conn.comando("CREATE TABLE cuentas (mesa TEXT PRIMARY KEY, total INTEGER)");
        conn.comando("INSERT INTO cuentas VALUES ('1', 0)");
    }

    DiscoVigilado disco; // first: every file the connection opens goes through it
    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath("asiento.db");
    clsConnAdmin conn{archivo, true};
};

// Each way a station commits returns only once what it wrote to the log is on the disk, and the
// disk's flush is waited out with the writer lock free: another station can begin writing during it.
TEST_F(AsientoLog, EveryCommitIsOnTheDiskWhenItReturnsAndTheNextStationWritesDuringItsFlush)
{
    sqlite3* otra = nullptr; // another station, which never waits for the lock
    ASSERT_EQ(sqlite3_open(archivo.toUtf8().constData(), &otra), SQLITE_OK);
    int libre = 0;
    int tomado = 0;
    disco.alAsentar = [&] {
        if (sqlite3_exec(otra, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
            ++tomado;
            return;
        }
        ++libre;
        sqlite3_exec(otra, "ROLLBACK", nullptr, nullptr, nullptr);
    };
    const std::vector<std::pair<const char*, std::function<void()>>> commits = {
        {"a transaction",
         [&] { conn.enTransaccion([&] { conn.comando("UPDATE cuentas SET total = total + 1"); }); }},
        {"a statement alone", [&] { conn.comando("INSERT INTO cuentas VALUES ('2', 5)"); }},
        {"a change giving rows back, unread",
         [&] { conn.comando("UPDATE cuentas SET total = total + 1 WHERE mesa = '2' RETURNING total"); }},
    };
    for (const auto& [como, commit] : commits) {
        SCOPED_TRACE(como);
        const long long antes = disco.escritos();
        libre = tomado = 0;
        commit();
        EXPECT_GT(disco.escritos(), antes) << "nothing written to the log";
        EXPECT_EQ(disco.asentados(), disco.escritos())
            << "the commit returned before its log was on the disk";
        EXPECT_GE(libre, 1);
        EXPECT_EQ(tomado, 0) << "the log was flushed under the writer lock";
    }
    disco.alAsentar = nullptr;
    sqlite3_close(otra);
    EXPECT_EQ(conn.Query("SELECT SUM(total) FROM cuentas").Fields(0).toInt(), 7);
}

// A commit whose log the disk fails to take once is made (another connection reads it) and is
// reported made, however it commits; the disk takes every flush after that one, and still no write
// of any connection of the program commits: not on the connection that saw the failure, not on
// another one open before it, not on a transaction another one began while the failed flush was
// under way, not on a connection opened after it while the others stay open. Each is refused with
// the disk's message, without touching the file, while reads go on. Once every connection is closed,
// the next opening checks the database and the station writes on.
TEST(AsientoLogFallido, AFailedFlushStopsEveryConnectionsWritesUntilTheDatabaseIsOpenedAgain)
{
    DiscoVigilado disco; // first: every file the connections open goes through it
    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath("asiento.db");
    {
        clsConnAdmin crear(archivo, true);
        crear.comando("CREATE TABLE cuentas (mesa TEXT PRIMARY KEY, total INTEGER)");
        crear.comando("INSERT INTO cuentas VALUES ('1', 0)");
    }
    const QString marca = FalloDisco::archivoDe(QFileInfo(archivo).canonicalFilePath());
    using Escritura = std::function<void(clsConnAdmin&)>;
    const std::vector<std::pair<const char*, Escritura>> escrituras = {
        {"a transaction",
         [](clsConnAdmin& c) { c.enTransaccion([&] { c.comando("UPDATE cuentas SET total = total + 1"); }); }},
        {"a statement alone", [](clsConnAdmin& c) { c.comando("UPDATE cuentas SET total = total + 1"); }},
        {"a change read as rows",
         [](clsConnAdmin& c) { c.Query("UPDATE cuentas SET total = total + 1 WHERE mesa = '1' RETURNING total"); }},
    };
    const auto total = [](clsConnAdmin& c) { return c.Query("SELECT SUM(total) FROM cuentas").Fields(0).toInt(); };
    int esperado = 0;
    for (const auto& [como, commit] : escrituras) {
        SCOPED_TRACE(como);
        auto conn = std::make_unique<clsConnAdmin>(archivo);
        auto antes = std::make_unique<clsConnAdmin>(archivo);
        // Another connection begins its transaction while the failing flush is under way.
        std::unique_ptr<clsConnAdmin> enCurso;
        bool abierta = false;
        disco.alAsentar = [&] {
            if (disco.asentandoCabecera() || std::exchange(abierta, true))
                return;
            enCurso = std::make_unique<clsConnAdmin>(archivo);
            enCurso->BeginTrans();
            enCurso->comando("UPDATE cuentas SET total = total + 100");
        };
        disco.fallarUnaVez();
        ASSERT_NO_THROW(commit(*conn)) << "a commit made was reported as failed";
        disco.alAsentar = nullptr;
        ++esperado;
        EXPECT_TRUE(conn->discoFallido());
        EXPECT_EQ(conn->commitsSinDisco(), 1);
        EXPECT_EQ(conn->nivelTransaccion(), 0);
        EXPECT_EQ(total(*antes), esperado) << "another connection reads the commit";
        ASSERT_TRUE(enCurso);
        EXPECT_THROW(enCurso->CommitTrans(), DatabaseError);
        enCurso->RollbackTrans();
        clsConnAdmin despues(archivo);
        for (clsConnAdmin* c : {conn.get(), antes.get(), enCurso.get(), &despues}) {
            EXPECT_TRUE(c->discoFallido());
            for (const auto& [comoNo, refusada] : escrituras) {
                SCOPED_TRACE(comoNo);
                const long long flushes = disco.asentados();
                try {
                    refusada(*c);
                    ADD_FAILURE() << "a write went ahead after the disk failed";
                } catch (const DatabaseError& e) {
                    EXPECT_TRUE(e.esSinDisco());
                    EXPECT_EQ(e.text(), MensajesBD::sinDisco());
                }
                EXPECT_EQ(disco.asentados(), flushes);
            }
            EXPECT_EQ(total(*c), esperado); // read, and nothing written meanwhile
        }
        EXPECT_TRUE(QFileInfo::exists(marca));
        conn.reset();
        antes.reset();
        enCurso.reset();
    }
    // Opened again, all the others closed: checked, nothing lost, and writing as before.
    MessageRecorder mensajes;
    clsConnAdmin conn(archivo);
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    EXPECT_FALSE(conn.discoFallido());
    EXPECT_FALSE(QFileInfo::exists(marca));
    EXPECT_EQ(total(conn), esperado);
    for (const auto& [como, commit] : escrituras) {
        SCOPED_TRACE(como);
        commit(conn);
        EXPECT_EQ(total(conn), ++esperado);
    }
    EXPECT_EQ(disco.asentados(), disco.escritos());
    EXPECT_EQ(conn.commitsSinDisco(), 0);
}

// What the failed flush held never reached the disk: the opening after it recovers the log up to
// the hole, says that what was recorded from the failure on was lost, and the station writes on.
TEST(AsientoLogFallido, TheOpeningAfterAFailedFlushSaysWhatTheDiskLost)
{
    DiscoVigilado disco;
    MessageRecorder mensajes;
    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath("perdida.db");
    {
        clsConnAdmin conn(archivo, true);
        conn.comando("CREATE TABLE cuentas (mesa TEXT PRIMARY KEY, total INTEGER)");
        conn.comando("INSERT INTO cuentas VALUES ('1', 10)");
        disco.perderUnaVez();
        ASSERT_NO_THROW(conn.comando("UPDATE cuentas SET total = 20"));
        EXPECT_TRUE(conn.discoFallido());
        EXPECT_THROW(conn.comando("UPDATE cuentas SET total = 30"), DatabaseError);
    }
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    clsConnAdmin conn(archivo);
    ASSERT_EQ(mensajes.textos().size(), 1);
    const QString perdido = MensajesBD::perdidoTrasFallo(QDateTime::currentDateTime());
    EXPECT_EQ(mensajes.textos()[0].left(perdido.indexOf(" desde ")), perdido.left(perdido.indexOf(" desde ")));
    EXPECT_EQ(conn.Query("SELECT total FROM cuentas").Fields(0).toInt(), 10);
    conn.comando("UPDATE cuentas SET total = 30");
    EXPECT_EQ(conn.Query("SELECT total FROM cuentas").Fields(0).toInt(), 30);
    EXPECT_EQ(conn.Query("PRAGMA integrity_check").Fields(0).toString(), "ok");
}

// Another connection of the station (a report's reader) closes, and its copy thread's with it, while
// the station's own stays open: the engine keeps the file's lock for the one still open, so another
// program closing the file cannot take the log away from under it.
TEST(VolcadoWalConexion, ASecondConnectionClosingKeepsTheStationsLockOnTheFile)
{
    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath("estacion.db");
    clsConnAdmin conn(archivo, true);
    ASSERT_TRUE(bloqueadoParaOtroProceso(archivo));
    {
        clsConnAdmin lector(archivo);
        EXPECT_EQ(lector.Query("SELECT COUNT(*) FROM sqlite_master").Fields(0).toInt(), 0);
    }
    EXPECT_TRUE(bloqueadoParaOtroProceso(archivo));
}

// A station's connection committing transactions of about 1,500 pages back to back, never waiting
// for a copy, for as long as a rush of work might last: the log file, watched from another thread,
// stays small all along, and the file read afresh is whole with every committed row.
TEST(VolcadoWalConexion, CommitsBackToBackKeepTheLogSmallAndLoseNothing)
{
    constexpr int kFilas = 1500; // a page each
    constexpr qint64 kTopeLog = 64LL * 1024 * 1024;
    const auto kDuracion = std::chrono::seconds(20);
    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath("rachas.db");
    const std::filesystem::path log = (archivo + "-wal").toStdString();

    std::atomic<qint64> mayor{0};
    std::atomic<bool> terminado{false};
    int vueltas = 0;
    {
        clsConnAdmin conn(archivo, true);
        crearBloques(conn, kFilas);

        std::thread vigia([&] {
            while (!terminado.load()) {
                std::error_code e;
                const auto t = std::filesystem::file_size(log, e);
                if (!e && static_cast<qint64>(t) > mayor.load())
                    mayor.store(static_cast<qint64>(t));
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        const auto fin = std::chrono::steady_clock::now() + kDuracion;
        // A log past the bound ends the run at once: the fault would otherwise fill the disk.
        while (std::chrono::steady_clock::now() < fin && mayor.load() < kTopeLog) {
            const int vuelta = vueltas + 1;
            Transaccion t(conn);
            conn.comando("UPDATE bloque SET vuelta = ?, texto = printf('%.3900c', char(65 + ? % 26))", {vuelta, vuelta});
            conn.comando("INSERT INTO vueltas (id) VALUES (?)", {vuelta});
            t.commit();
            vueltas = vuelta;
        }
        terminado.store(true);
        vigia.join();
    }
    EXPECT_LT(mayor.load(), kTopeLog) << "after " << vueltas << " commits";
    EXPECT_GT(vueltas, 10); // enough commits to have filled the log many times over

    esperarArchivoIntacto(archivo, vueltas, kFilas);
}

// The same commits for 20 s while another connection holds a read of an older state open for 15 of
// them, as a long report or a second program reading the file would: no commit waits for the reader
// (the connection's wait is never called, and the commits cost about what they cost without it),
// the log grows only while the read lasts and falls back under its bound once it ends, and the
// file read afresh is whole with every committed row.
TEST(VolcadoWalConexion, ALongReadNeverMakesACommitWaitAndTheLogFallsBackOnceItEnds)
{
    using Reloj = std::chrono::steady_clock;
    constexpr int kFilas = 1500; // a page each
    constexpr qint64 kTopeLog = 64LL * 1024 * 1024;
    const auto kAntes = std::chrono::milliseconds(2500);
    const auto kLectura = std::chrono::seconds(15);
    const auto kDespues = std::chrono::milliseconds(2500);
    const auto kVuelta = std::chrono::seconds(10); // the longest the log may take to fall back
    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath("lectura.db");
    const std::filesystem::path log = (archivo + "-wal").toStdString();
    const auto tamanoLog = [&log] {
        std::error_code e;
        const auto t = std::filesystem::file_size(log, e);
        return e ? qint64(0) : static_cast<qint64>(t);
    };

    std::atomic<int> esperas{0};
    std::vector<double> sinLector;
    std::vector<double> conLector;
    qint64 mayor = 0;
    long long leidas = -1;
    long long leidasAlFinal = -2;
    double vuelta = -1; // seconds from the read's end to the log under its bound
    int vueltas = 0;
    {
        clsConnAdmin conn(archivo, true);
        crearBloques(conn, kFilas);
        sqlite3* motor = *static_cast<sqlite3**>(conn.baseDatos().driver()->handle().data());
        sqlite3_busy_handler(motor, &esperarContando, &esperas);

        std::unique_ptr<Lector> lector;
        const auto inicio = Reloj::now();
        Reloj::time_point finLectura{};
        for (;;) {
            const auto ahora = Reloj::now();
            if (!lector && finLectura == Reloj::time_point{} && ahora >= inicio + kAntes) {
                lector = std::make_unique<Lector>(archivo);
                ASSERT_TRUE(lector->sentencia("BEGIN"));
                leidas = lector->leer("SELECT COUNT(*) FROM vueltas");
            } else if (lector && ahora >= inicio + kAntes + kLectura) {
                leidasAlFinal = lector->leer("SELECT COUNT(*) FROM vueltas");
                lector.reset();
                finLectura = Reloj::now();
            }
            if (finLectura != Reloj::time_point{} && (vuelta >= 0 || ahora >= finLectura + kVuelta) &&
                ahora >= finLectura + kDespues)
                break;
            const int n = vueltas + 1;
            const auto antes = Reloj::now();
            Transaccion t(conn);
            conn.comando("UPDATE bloque SET vuelta = ?, texto = printf('%.3900c', char(65 + ? % 26))", {n, n});
            conn.comando("INSERT INTO vueltas (id) VALUES (?)", {n});
            t.commit();
            const double ms = std::chrono::duration<double, std::milli>(Reloj::now() - antes).count();
            (lector ? conLector : sinLector).push_back(ms);
            vueltas = n;
            const qint64 tam = tamanoLog();
            mayor = std::max(mayor, tam);
            if (finLectura != Reloj::time_point{} && vuelta < 0 && tam < kTopeLog)
                vuelta = std::chrono::duration<double>(Reloj::now() - finLectura).count();
        }
    }
    const auto medio = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    const double mSin = medio(sinLector);
    const double mCon = medio(conLector);
    EXPECT_EQ(esperas.load(), 0) << "a commit waited for the reader";
    ASSERT_GE(sinLector.size(), 4U);
    ASSERT_GE(conLector.size(), 5U);
    // Loose beside the count above, which is exact: a commit that waited for the reader would cost
    // a quarter of a second more.
    EXPECT_LE(mCon, 1.5 * mSin) << sinLector.size() << " commits without the reader, median " << mSin << " ms; "
                                << conLector.size() << " with it, median " << mCon << " ms";
    // The read held the log past the limit at which the commits copy it themselves.
    EXPECT_GT(mayor, qint64(VolcadoWal::kVecesLimite) * VolcadoWal::kPaginas * 4096);
    EXPECT_TRUE(vuelta >= 0 && vuelta <= static_cast<double>(kVuelta.count()))
        << "the log stayed over its bound for " << kVuelta.count() << " s after the read";
    EXPECT_EQ(leidasAlFinal, leidas); // the reader kept its state all along

    esperarArchivoIntacto(archivo, vueltas, kFilas);
}

// ---- two stations, two processes, writing back to back ----

const char* const kEstacionWal = "BRIVANTA_ESTACION_WAL";
constexpr qint64 kTopeLog = 64LL * 1024 * 1024;

std::atomic<bool> g_confirmando{false};
std::atomic<int> g_esperasAlConfirmar{0};

// The station's wait for a lock, as the program's (a try each millisecond), long enough to outlast
// another station's cut of a large log; counted when it is called inside a commit.
int esperarEnEstacion(void*, int intento)
{
    if (g_confirmando.load())
        ++g_esperasAlConfirmar;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return intento < 30000;
}

// The station process: "escribir <first id> <rows> <station>" rewrites its own rows, a page each,
// in one transaction after another until the file "<database>.alto" appears, counting each commit
// in `vueltas`; it answers how many commits it made in all and how often a commit waited.
TEST(VolcadoWalEstacion, Escribe)
{
    const QString destino = qEnvironmentVariable(kEstacionWal);
    if (destino.isEmpty())
        GTEST_SKIP();
    clsConnAdmin conn(destino);
    sqlite3* motor = *static_cast<sqlite3**>(conn.baseDatos().driver()->handle().data());
    sqlite3_busy_handler(motor, &esperarEnEstacion, nullptr);
    int vueltas = 0;
    ProcesoEstacion::responder(QStringLiteral("LISTA"));
    for (QString orden = ProcesoEstacion::leerOrden(); orden != QLatin1String("fin");
         orden = ProcesoEstacion::leerOrden()) {
        const QStringList o = orden.split(QLatin1Char(' '));
        const int primera = o.value(1).toInt();
        const int ultima = primera + o.value(2).toInt() - 1;
        const int estacion = o.value(3).toInt();
        conn.comando("WITH RECURSIVE n(i) AS (SELECT ? UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                     "INSERT INTO bloque (id, vuelta, texto) SELECT i, 0, '' FROM n",
                     {primera, ultima});
        while (!QFile::exists(destino + ".alto")) {
            const int n = vueltas + 1;
            Transaccion t(conn);
            conn.comando("UPDATE bloque SET vuelta = ?, texto = printf('%.3900c', char(65 + ? % 26)) "
                         "WHERE id BETWEEN ? AND ?",
                         {n, n, primera, ultima});
            conn.comando("INSERT INTO vueltas (estacion, vuelta) VALUES (?, ?)", {estacion, n});
            g_confirmando.store(true);
            t.commit();
            g_confirmando.store(false);
            vueltas = n;
        }
        ProcesoEstacion::responder(
            QStringLiteral("VUELTAS %1 %2").arg(vueltas).arg(g_esperasAlConfirmar.load()));
        ProcesoEstacion::responder(QStringLiteral("HECHO"));
    }
}

class EstacionWal : public Proceso
{
public:
    explicit EstacionWal(const QString& destino)
        : Proceso(destino, kEstacionWal, QStringLiteral("VolcadoWalEstacion.*"))
    {
    }
    // Starts rewriting `filas` rows of its own from `primera` on, back to back.
    void escribir(int primera, int filas, int estacion)
    {
        m_filas[primera] = {filas, estacion};
        enviar(QStringLiteral("escribir %1 %2 %3").arg(primera).arg(filas).arg(estacion));
    }
    // Waits until it stopped; its commits in all and the times a commit waited.
    std::pair<int, int> detenida()
    {
        for (const QString& l : esperar(QStringLiteral("HECHO")))
            if (l.startsWith(QLatin1String("VUELTAS "))) {
                m_vueltas = l.section(QLatin1Char(' '), 1, 1).toInt();
                m_ultimas[m_filas.rbegin()->first] = m_vueltas;
                return {m_vueltas, l.section(QLatin1Char(' '), 2, 2).toInt()};
            }
        return {-1, -1};
    }
    // Every commit counted and the rows of each run as its last commit left them, whole.
    void comprobar(clsConnAdmin& conn) const
    {
        const Recordset hechas =
            conn.Query("SELECT COUNT(*), MIN(vuelta), MAX(vuelta) FROM vueltas WHERE estacion = ?",
                       {m_filas.begin()->second.second});
        EXPECT_EQ(hechas.Fields(0).toInt(), m_vueltas);
        EXPECT_EQ(hechas.Fields(1).toInt(), 1);
        EXPECT_EQ(hechas.Fields(2).toInt(), m_vueltas);
        for (const auto& [primera, filas] : m_filas) {
            const int ultima = m_ultimas.at(primera);
            EXPECT_EQ(conn.Query("SELECT COUNT(*) FROM bloque WHERE id BETWEEN ? AND ? AND vuelta = ? AND "
                                 "texto = printf('%.3900c', char(65 + ? % 26))",
                                 {primera, primera + filas.first - 1, ultima, ultima})
                          .Fields(0)
                          .toInt(),
                      filas.first)
                << "the rows from " << primera;
        }
    }

private:
    std::map<int, std::pair<int, int>> m_filas; // first id: rows, station
    std::map<int, int> m_ultimas;               // first id: the commit that last wrote its rows
    int m_vueltas = 0;
};

// Two stations committing back to back, each commit waiting for its turn at the writer lock, as a
// rush of orders and settlements does; a third program reads the file for a while in the middle.
// With ~100-page commits the log stays under its bound all along but for the read, and is back
// under it within ten seconds of the read's end while they keep writing; with ~1,500-page commits
// it is back under it within ten seconds of their stop. No commit ever calls the lock wait, and
// the file read afresh holds every commit of both, whole.
TEST(VolcadoWalEstaciones, TwoStationsWritingBackToBackKeepTheLogBoundedAndBringItBackAfterAReadAndAfterAStop)
{
    using Reloj = std::chrono::steady_clock;
    const auto kSegundos = [](Reloj::time_point desde) {
        return std::chrono::duration<double>(Reloj::now() - desde).count();
    };
    constexpr double kVuelta = 10.0; // the longest the log may take to come back, in seconds
    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath("estaciones.db");
    const QString alto = archivo + ".alto";
    const std::filesystem::path log = (archivo + "-wal").toStdString();
    const auto tamanoLog = [&log] {
        std::error_code e;
        const auto t = std::filesystem::file_size(log, e);
        return e ? qint64(0) : static_cast<qint64>(t);
    };
    // Watches the log every few milliseconds until `hecho` says so; the largest size seen.
    const auto vigilar = [&](const std::function<bool()>& hecho) {
        qint64 mayor = 0;
        while (!hecho()) {
            mayor = std::max(mayor, tamanoLog());
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return mayor;
    };
    {
        clsConnAdmin conn(archivo, true);
        conn.comando("CREATE TABLE bloque (id INTEGER PRIMARY KEY, vuelta INTEGER, texto TEXT)");
        conn.comando(
            "CREATE TABLE vueltas (estacion INTEGER, vuelta INTEGER, PRIMARY KEY (estacion, vuelta))");
    }
    EstacionWal una(archivo);
    EstacionWal otra(archivo);

    // ~100 pages a commit: 5 s of writing, 4 s of a read held open, then back under the bound and
    // staying there for 3 s more.
    una.escribir(100001, 100, 1);
    otra.escribir(200001, 100, 2);
    auto desde = Reloj::now();
    const qint64 antes = vigilar([&] { return kSegundos(desde) >= 5.0; });
    Lector lector(archivo);
    ASSERT_TRUE(lector.sentencia("BEGIN"));
    const long long leidas = lector.leer("SELECT COUNT(*) FROM vueltas");
    desde = Reloj::now();
    const qint64 durante = vigilar([&] { return kSegundos(desde) >= 4.0; });
    EXPECT_EQ(lector.leer("SELECT COUNT(*) FROM vueltas"), leidas); // the read kept its state
    ASSERT_TRUE(lector.sentencia("COMMIT"));
    desde = Reloj::now();
    vigilar([&] { return tamanoLog() < kTopeLog || kSegundos(desde) > kVuelta; });
    const double vueltaLectura = kSegundos(desde);
    desde = Reloj::now();
    const qint64 despues = vigilar([&] { return kSegundos(desde) >= 3.0; });
    QFile(alto).open(QIODevice::WriteOnly);
    const int vueltasUna = una.detenida().first;
    const int vueltasOtra = otra.detenida().first;
    // Cut right after the commit that passes the limit, the log stays within twice it: far under
    // the bound, which a log left to grow passes within seconds.
    const qint64 limite = qint64(VolcadoWal::kVecesLimite) * VolcadoWal::kPaginas * 4096;
    EXPECT_LT(antes, std::min(kTopeLog, 2 * limite));
    EXPECT_GT(durante, limite); // the read held the log
    EXPECT_LE(vueltaLectura, kVuelta) << "the log stayed over its bound after the read";
    EXPECT_LT(despues, std::min(kTopeLog, 2 * limite));
    EXPECT_GT(vueltasUna, 20);
    EXPECT_GT(vueltasOtra, 20);

    // ~1,500 pages a commit for 4 s: back under the bound within ten seconds of the stop.
    QFile::remove(alto);
    una.escribir(300001, 1500, 1);
    otra.escribir(400001, 1500, 2);
    desde = Reloj::now();
    vigilar([&] { return kSegundos(desde) >= 4.0; });
    QFile(alto).open(QIODevice::WriteOnly);
    // Counted over both runs.
    const auto [enTotalUna, esperasUna] = una.detenida();
    const auto [enTotalOtra, esperasOtra] = otra.detenida();
    desde = Reloj::now();
    vigilar([&] { return tamanoLog() < kTopeLog || kSegundos(desde) > kVuelta; });
    EXPECT_LE(kSegundos(desde), kVuelta) << "the log stayed over its bound after the stations stopped";
    EXPECT_GT(enTotalUna, vueltasUna + 2);
    EXPECT_GT(enTotalOtra, vueltasOtra + 2);
    EXPECT_EQ(esperasUna + esperasOtra, 0) << "a commit called the lock wait";

    clsConnAdmin conn(archivo);
    EXPECT_EQ(conn.Query("PRAGMA integrity_check").Fields(0).toString(), "ok");
    una.comprobar(conn);
    otra.comprobar(conn);
}

// Four stations committing about 100 pages each back to back, each commit waiting for its turn:
// the log stays within twice its limit all along, as with two; the commits past the limit that
// let the next station in before cutting the log lost the writer lock to it every time, and the
// log grew to three times that. Every commit of each is in the file, whole.
TEST(VolcadoWalEstaciones, FourStationsWritingBackToBackKeepTheLogWithinTwiceItsLimit)
{
    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath("cuatro.db");
    const QString alto = archivo + ".alto";
    const QString log = archivo + "-wal";
    {
        clsConnAdmin conn(archivo, true);
        conn.comando("CREATE TABLE bloque (id INTEGER PRIMARY KEY, vuelta INTEGER, texto TEXT)");
        conn.comando(
            "CREATE TABLE vueltas (estacion INTEGER, vuelta INTEGER, PRIMARY KEY (estacion, vuelta))");
    }
    std::vector<std::unique_ptr<EstacionWal>> estaciones;
    for (int e = 1; e <= 4; ++e)
        estaciones.push_back(std::make_unique<EstacionWal>(archivo));
    for (int e = 1; e <= 4; ++e)
        estaciones[e - 1]->escribir(e * 100000 + 1, 100, e);
    // Until each station has made enough commits to fill the log several times over.
    qint64 mayor = 0;
    clsConnAdmin conn(archivo);
    const auto vueltas = [&conn] { return conn.Query("SELECT COUNT(*) FROM vueltas").Fields(0).toInt(); };
    while (vueltas() < 4 * 150) {
        mayor = std::max(mayor, QFileInfo(log).size());
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    QFile(alto).open(QIODevice::WriteOnly);
    for (auto& e : estaciones)
        EXPECT_GT(e->detenida().first, 20);
    const qint64 limite = qint64(VolcadoWal::kVecesLimite) * VolcadoWal::kPaginas * 4096;
    EXPECT_LT(mayor, 2 * limite);
    EXPECT_EQ(conn.Query("PRAGMA integrity_check").Fields(0).toString(), "ok");
    for (auto& e : estaciones)
        e->comprobar(conn);
}

} // namespace
