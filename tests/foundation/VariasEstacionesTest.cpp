/*
 * Tests how one station's connection behaves while others use the same database, with the same
 * cases run on SQLite and on PostgreSQL. conn() is the station under test; the others are further
 * connections, either on the test's own thread when they only have to hold a lock, or on a thread
 * of their own when they must let go while the test waits. Atomics tell each side when the other
 * holds its lock, so a test does not start before the conflict exists. The longest wait for a busy
 * database is a shared setting that several tests shorten and the teardown sets back to 0.
 */
#include "foundation/db/DatabaseError.h"
#include "foundation/db/EsperaOcupada.h"
#include "foundation/db/EsquemaBD.h"
#include "foundation/db/clsConnAdmin.h"
#include "support/BaseDatosPrueba.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QSqlDatabase>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

// The messages are compared in full, so both engines must give the same words.
const QString kNoAdmitido = "El texto tiene caracteres de control que no se pueden guardar; corríjalo e intente de nuevo";
const QString kOcupada = "La base de datos está ocupada por otra estación; intente de nuevo";

// Tests of one database shared by several connections, as stations share it.
class VariasEstaciones : public PruebaPorMotor
{
protected:
    void SetUp() override
    {
        // The base class goes first because conn() is used right after it. The identity column is
        // spelled differently by each engine, so the statement passes through traducir.
        PruebaPorMotor::SetUp();
        conn().comando(EsquemaBD::traducir("CREATE TABLE notas (id @IDENTITY@, nombre TEXT, valor DOUBLE PRECISION)",
                                           conn().motor()));
    }
    void TearDown() override
    {
        EsperaOcupada::fijarEsperaMaximaMs(0);
        PruebaPorMotor::TearDown();
    }
    int notas() { return conn().Query("SELECT COUNT(*) FROM notas").Fields(0).toInt(); }
    bool esSqlite() const { return GetParam() == "sqlite"; }

    // Another station that takes the write lock and keeps it for `ms`, in a thread of its own.
    std::thread otraEstacionEscribe(int ms, std::atomic<bool>& listo)
    {
        // Copied so that the thread works on its own value and not on the fixture.
        const QString destino = bd().destino();
        return std::thread([destino, ms, &listo] {
            // Opened inside the thread because a Qt database connection may only be used by the
            // thread that created it.
            clsConnAdmin otra(destino);
            otra.BeginTrans();
            otra.comando("INSERT INTO notas (nombre) VALUES ('de la otra')");
            // Set only after the insert, so whoever sees it knows the lock is held. The flag is
            // captured by reference and must outlive the thread.
            listo = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            otra.CommitTrans();
        });
    }
};

TEST_P(VariasEstaciones, ControlCharactersAreRefusedAlikeAndOthersKept)
{
    for (const QChar c : {QChar(0), QChar(1), QChar(0x1B), QChar(0x1F)}) {
        const QString texto = QString("mesa") + c + "4";
        // The refusal covers parameters of a search as well as of a write, so a SELECT fails with
        // the same message instead of finding nothing.
        for (const char* sql : {"INSERT INTO notas (nombre) VALUES (?)", "SELECT id FROM notas WHERE nombre = ?"}) {
            try {
                conn().Query(sql, {texto});
                ADD_FAILURE() << sql << " with " << int(c.unicode());
            } catch (const DatabaseError& e) {
                EXPECT_EQ(e.text(), kNoAdmitido);
            }
        }
    }
    // Counted after all the refusals: no part of a refused text was stored.
    EXPECT_EQ(notas(), 0);
    // Tab, line feed and carriage return are ordinary text.
    const QString normal = "uno\tdos\r\ntres ñ";
    conn().comando("INSERT INTO notas (nombre) VALUES (?)", {normal});
    EXPECT_EQ(conn().Query("SELECT nombre FROM notas WHERE nombre = ?", {normal}).texto("nombre"), normal);
}

TEST_P(VariasEstaciones, RepeatedStatementIsPreparedOnce)
{
    const int antes = conn().sentenciasPreparadas();
    for (int i = 0; i < 20; ++i) {
        conn().comando("INSERT INTO notas (nombre, valor) VALUES (?, ?)", {QString("n%1").arg(i), i * 1.5});
        EXPECT_EQ(conn().Query("SELECT valor FROM notas WHERE nombre = ?", {QString("n%1").arg(i)}).numero("valor"),
                  i * 1.5);
    }
    // Forty runs, but only two distinct texts, the INSERT and the SELECT: each was prepared once
    // and then reused with new values.
    EXPECT_EQ(conn().sentenciasPreparadas() - antes, 2);
    // A failed run leaves the statement usable.
    conn().comando("CREATE UNIQUE INDEX notas_nombre ON notas (nombre)");
    // n1 is already there from the loop, so the new unique index refuses it; the same statement
    // must then work with n20.
    EXPECT_THROW(conn().comando("INSERT INTO notas (nombre, valor) VALUES (?, ?)", {"n1", 0.0}), DatabaseError);
    conn().comando("INSERT INTO notas (nombre, valor) VALUES (?, ?)", {"n20", 30.0});
    // After the table changes, here or at another station, statements describe the new table.
    const QString todo = "SELECT * FROM notas WHERE nombre = ?";
    EXPECT_EQ(conn().Query(todo, {"n20"}).FieldCount(), 3);
    conn().comando("ALTER TABLE notas ADD COLUMN extra TEXT");
    EXPECT_EQ(conn().Query(todo, {"n20"}).FieldCount(), 4);
    // Altered through another connection, so this one cannot learn of it from its own statements
    // and a kept SELECT * would still describe four columns.
    bd().otraConexion()->comando("ALTER TABLE notas ADD COLUMN otra TEXT");
    Recordset rs = conn().Query(todo, {"n20"});
    EXPECT_EQ(rs.FieldCount(), 5);
    EXPECT_EQ(rs.numero("valor"), 30.0);
    // Inside a transaction, where the schema is looked at once, a change made there is seen too.
    Transaccion t(conn());
    // Makes the transaction look at the schema before the change that follows, so the next count
    // proves that the earlier look is not trusted blindly.
    EXPECT_EQ(conn().Query(todo, {"n20"}).FieldCount(), 5);
    conn().comando("ALTER TABLE notas ADD COLUMN tercera TEXT");
    EXPECT_EQ(conn().Query(todo, {"n20"}).FieldCount(), 6);
    if (conn().motor() == MotorBD::SQLite) {
        {
            // A nested transaction that ends without commit: its column shows while it is open (7)
            // and must be gone once it is undone (6), though the outer transaction goes on.
            Transaccion deshecha(conn());
            conn().comando("ALTER TABLE notas ADD COLUMN cuarta TEXT");
            EXPECT_EQ(conn().Query(todo, {"n20"}).FieldCount(), 7);
        }
        EXPECT_EQ(conn().Query(todo, {"n20"}).FieldCount(), 6);
    }
    t.commit();
    EXPECT_EQ(conn().Query(todo, {"n20"}).FieldCount(), 6);
}

TEST_P(VariasEstaciones, WriterWaitsItsTurnInsteadOfFailing)
{
    std::atomic<bool> listo = false;
    std::thread otra = otraEstacionEscribe(700, listo);
    // Without this the insert below could run before the other station has the lock, and nothing
    // would be waited for.
    while (!listo)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    QElapsedTimer reloj;
    reloj.start();
    // A statement on its own, then a transaction, both while the other station is writing.
    conn().comando("INSERT INTO notas (nombre) VALUES (?)", {"sola"});
    {
        Transaccion t(conn());
        conn().comando("INSERT INTO notas (nombre) VALUES (?)", {"en transacción"});
        t.commit();
    }
    otra.join();
    // One row from the other station, one from the lone statement and one from the transaction.
    EXPECT_EQ(notas(), 3);
    if (esSqlite()) {
        // The lock is held for 700 ms, but the stopwatch starts a little after it was taken, so
        // the bound leaves 200 ms of room. On PostgreSQL inserts do not block each other and no
        // wait is expected.
        EXPECT_GE(reloj.elapsed(), 500); // it really had to wait
    }
}

// A lock held for an instant is waited for by the engine itself, also after the connection has
// refreshed the planner's statistics (which it does without waiting, every few hundred commits).
TEST_P(VariasEstaciones, InstantLockIsWaitedForAlsoAfterTheStatisticsRefresh)
{
    if (!esSqlite())
        GTEST_SKIP() << "on PostgreSQL a writer waits for the row, not for the database";
    EsperaOcupada::fijarEsperaMaximaMs(1); // the program's own wait is used up at once
    // Each round is a commit of its own, since it is the number of commits that brings on the
    // refresh.
    for (int i = 0; i < 200; ++i) {
        Transaccion t(conn());
        conn().comando("INSERT INTO notas (nombre) VALUES (?)", {QString("n%1").arg(i)});
        t.commit();
    }
    std::atomic<bool> listo = false;
    std::thread otra = otraEstacionEscribe(50, listo);
    while (!listo)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The other station holds the lock for about 50 ms against a program wait of 1 ms, so only the
    // engine's own wait can let this succeed.
    EXPECT_NO_THROW(conn().comando("INSERT INTO notas (nombre) VALUES (?)", {"tras la otra"}));
    otra.join();
    // 200 from the loop, one from the other station and the last insert.
    EXPECT_EQ(notas(), 202);
}

TEST_P(VariasEstaciones, WaitUsedUpGivesTheBusyMessageAndWritesNothing)
{
    if (!esSqlite())
        GTEST_SKIP() << "on PostgreSQL a writer waits for the row, not for the database";
    EsperaOcupada::fijarEsperaMaximaMs(300);
    // Held on this same thread, so the lock cannot be released while the attempts below wait and
    // both must run out of time.
    auto otra = bd().otraConexion();
    otra->BeginTrans();
    otra->comando("INSERT INTO notas (nombre) VALUES ('de la otra')");
    // Form 0 is a statement on its own, form 1 a whole transaction; both must end in the same
    // message.
    for (int forma = 0; forma < 2; ++forma) {
        try {
            if (forma == 0) {
                conn().comando("INSERT INTO notas (nombre) VALUES (?)", {"sola"});
            } else {
                conn().enTransaccion([&] { conn().comando("INSERT INTO notas (nombre) VALUES (?)", {"varias"}); });
            }
            ADD_FAILURE() << "wrote while another station held the database, form " << forma;
        } catch (const DatabaseError& e) {
            EXPECT_TRUE(e.esOcupada());
            EXPECT_EQ(e.text(), kOcupada);
        }
        // A failed attempt must not leave a transaction open, or the next one would nest inside
        // it.
        EXPECT_EQ(conn().nivelTransaccion(), 0);
    }
    otra->RollbackTrans();
    // The other station's row was rolled back, so any row left would come from an attempt that
    // reported failure.
    EXPECT_EQ(notas(), 0);
}

TEST_P(VariasEstaciones, WholeTransactionRunsAgainAfterADeadlock)
{
    if (esSqlite())
        GTEST_SKIP() << "SQLite takes the write lock at the start of a transaction: no deadlock";
    conn().comando("INSERT INTO notas (nombre, valor) VALUES ('a', 0)");
    conn().comando("INSERT INTO notas (nombre, valor) VALUES ('b', 0)");
    // The other station holds 'a' and, once this station holds 'b' and waits for 'a', asks for 'b':
    // this station waited first, so the server picks it to fail.
    std::atomic<int> paso = 0;
    const QString destino = bd().destino();
    std::thread otra([destino, &paso] {
        clsConnAdmin c(destino);
        c.BeginTrans();
        c.comando("UPDATE notas SET valor = valor + 1 WHERE nombre = 'a'");
        paso = 1;
        while (paso < 2)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Gives this station time to be waiting for 'a' before the other closes the circle by
        // asking for 'b'.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        c.comando("UPDATE notas SET valor = valor + 1 WHERE nombre = 'b'");
        c.CommitTrans();
    });
    while (paso < 1)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    int vueltas = 0;
    conn().enTransaccion([&] {
        // Counts the runs of the block. It is run again from its start after the deadlock, so what
        // it does outside the database, like this count, happens twice.
        ++vueltas;
        conn().comando("UPDATE notas SET valor = valor + 10 WHERE nombre = 'b'");
        // Sent once 'b' is locked here; the other station waits for it before going on.
        paso = 2;
        conn().comando("UPDATE notas SET valor = valor + 10 WHERE nombre = 'a'");
    });
    otra.join();
    EXPECT_EQ(vueltas, 2);
    // Each station counts once on each row: 2 x 1 + 2 x 10 = 22. Had the first run's change to 'b'
    // survived the rollback, the sum would be 32.
    EXPECT_EQ(conn().Query("SELECT SUM(valor) FROM notas").Fields(0).toDouble(), 22.0);
}

TEST_P(VariasEstaciones, StationStartsWhileOthersHoldWriteTransactions)
{
    // Brings the schema up to date first, so the station that starts below has nothing to change
    // and no need to write.
    EsquemaBD::actualizar(conn());
    conn().Cerrar();
    // One writer at a time on SQLite; three on the server.
    std::vector<std::unique_ptr<clsConnAdmin>> otras;
    for (int i = 0; i < (esSqlite() ? 1 : 3); ++i) {
        otras.push_back(bd().otraConexion());
        otras.back()->BeginTrans();
        otras.back()->comando("INSERT INTO notas (nombre) VALUES (?)", {QString("otra %1").arg(i)});
    }
    EsperaOcupada::fijarEsperaMaximaMs(1000);
    QElapsedTimer reloj;
    reloj.start();
    QStringList informe;
    auto nueva = EsquemaBD::abrir(bd().destino(), false, &informe);
    // Opening in less than the longest wait shows that it did not sit out the wait behind the open
    // writers.
    EXPECT_LT(reloj.elapsed(), 1000);
    EXPECT_EQ(informe, QStringList{QString("La base de datos ya está en la versión %1").arg(EsquemaBD::kVersionActual)});
    // The writers have not committed, so their rows are not visible to the new station.
    EXPECT_EQ(nueva->Query("SELECT COUNT(*) FROM notas").Fields(0).toInt(), 0);
    for (auto& o : otras)
        o->CommitTrans();
}

INSTANCIAR_POR_MOTOR(VariasEstaciones);

TEST(AbrirBaseDatos, FailedOpeningLeavesNoConnectionBehind)
{
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath("Brivanta.db");
    QFile png(ruta);
    ASSERT_TRUE(png.open(QIODevice::WriteOnly));
    // A PNG signature and filler, so the file exists and is not empty but is no SQLite database.
    png.write(QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(4096, 'x'));
    png.close();
    // Qt keeps connection names in a registry for the whole process. When a constructor throws,
    // the object's destructor does not run, so the failed opening has to take its own name out;
    // three tries would otherwise leave extra names behind.
    const int antes = QSqlDatabase::connectionNames().size();
    for (int i = 0; i < 3; ++i)
        EXPECT_THROW(clsConnAdmin c(ruta), DatabaseError);
    EXPECT_EQ(QSqlDatabase::connectionNames().size(), antes);
}

} // namespace
