/*
 * Builds a database from a temporary tree of SQL scripts, one folder per subsystem, and checks
 * what EsquemaBD leaves in it. The fixture writes the scripts and fixes the clock before each
 * test; the test then calls actualizar itself and reads the result back through the connection.
 * The cases cover a repeated run, automatic keys, a failing script and the choice of tables to
 * measure. Splitting a script into statements is tested apart, as it needs no database.
 */
#include "foundation/db/DatabaseError.h"
#include "foundation/db/EsquemaBD.h"
#include "foundation/base/Reloj.h"
#include "support/BaseDatosPrueba.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// ASSERT_TRUE needs a void function and leaves only this helper, so a file that cannot be opened
// marks the test failed but the caller goes on.
void escribir(const QString& ruta, const QString& texto)
{
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto.toUtf8());
}

class Esquema : public PruebaPorMotor
{
protected:
    void SetUp() override
    {
        // The base class goes first here and last in TearDown, so its own preparation encloses
        // everything this fixture adds.
        PruebaPorMotor::SetUp();
        const QString raiz = m_raiz.path();
        // A later subsystem's view reading an earlier one's table, and a seed with today's date.
        escribir(raiz + "/foundation/functions_pg.sql",
                 "CREATE OR REPLACE FUNCTION doble(x double precision) RETURNS double precision LANGUAGE sql AS $$\n"
                 "  SELECT x * 2;\n$$;\n");
        // The @IDENTITY@ and @BINARY@ markers stand where the column type differs between engines;
        // they are not valid SQL until EsquemaBD replaces them.
        escribir(raiz + "/orders/schema.sql",
                 "-- pedidos del dia\nCREATE TABLE pedidos (\n  Id @IDENTITY@,\n  Fecha TEXT,\n  Foto @BINARY@,\n"
                 "  Valor DOUBLE PRECISION DEFAULT 0\n);\nCREATE INDEX ix_pedidos_fecha ON pedidos (Fecha);\n");
        // This view reads pedidos, so it can only be created after the orders script, although
        // "closing" sorts before "orders" by name.
        escribir(raiz + "/closing/schema.sql", "CREATE VIEW totales AS SELECT COUNT(*) AS n FROM pedidos;\n");
        escribir(raiz + "/orders/seed.sql", "INSERT INTO pedidos (Fecha) VALUES ('@TODAY@');\n");
        Reloj::fijar(QDateTime(QDate(2026, 12, 12), QTime(20, 0)));
    }
    void TearDown() override
    {
        // The clock is set through a static call, so the date fixed in SetUp would otherwise
        // outlive this test.
        Reloj::fijar(QDateTime());
        PruebaPorMotor::TearDown();
    }
    QTemporaryDir m_raiz;
};

TEST_P(Esquema, CreatesOnceThenLeavesRowsAlone)
{
    EsquemaBD::actualizar(conn(), m_raiz.path());
    EXPECT_EQ(EsquemaBD::versionDe(conn()), EsquemaBD::kVersionActual);
    EXPECT_EQ(conn().Query("SELECT Fecha FROM pedidos").texto("Fecha"), "2026-12-12");
    // The view counts the single row of the seed, so this also shows that the seed ran.
    EXPECT_EQ(conn().Query("totales").Fields(0).toInt(), 1);

    conn().comando("UPDATE pedidos SET Valor = 5");
    const QStringList segunda = EsquemaBD::actualizar(conn(), m_raiz.path());
    EXPECT_EQ(segunda.size(), 1);
    // A table built anew would give 0 here, the default of Valor; 5 means the updated row survived
    // the second run.
    EXPECT_EQ(conn().Query("SELECT COUNT(*) AS n, SUM(Valor) AS v FROM pedidos").numero("v"), 5.0);
}

TEST_P(Esquema, IdentityMarkerGivesAutomaticKeys)
{
    EsquemaBD::actualizar(conn(), m_raiz.path());
    conn().comando("INSERT INTO pedidos (Fecha) VALUES ('2026-12-13')");
    Recordset rs = conn().Query("SELECT Id FROM pedidos ORDER BY Id");
    ASSERT_EQ(rs.RecordCount(), 2);
    rs.MoveLast();
    // The seed row took key 1 and neither insert names Id, so the second row must get 2.
    EXPECT_EQ(rs.Fields(0).toInt(), 2);
}

TEST_P(Esquema, FailedStepLeavesNothingBehind)
{
    // The broken script belongs to another subsystem, yet pedidos must be missing too and the
    // version must stay 0: the whole update stands or falls together.
    escribir(m_raiz.path() + "/reports/schema.sql", "CREATE TABLE mala (x TIPO_QUE_NO_EXISTE(;\n");
    EXPECT_THROW(EsquemaBD::actualizar(conn(), m_raiz.path()), DatabaseError);
    EXPECT_FALSE(conn().TableExists("pedidos"));
    EXPECT_EQ(EsquemaBD::versionDe(conn()), 0);
}

// The server measures a listed table when it never did or when it more than doubled; an unlisted
// one (a day table just emptied) is left to its own background analysis.
TEST_P(Esquema, StatisticsAreTakenOnlyOfListedTablesThatGrew)
{
    EsquemaBD::actualizar(conn(), m_raiz.path());
    conn().comando("CREATE TABLE diario (x INTEGER)");
    conn().comando("INSERT INTO diario (x) VALUES (1)");
    EsquemaBD::actualizarEstadisticas(conn(), {"pedidos"});
    // On the other engine it is enough that the call above does not fail; the checks below read
    // PostgreSQL's own catalog.
    if (GetParam() != "postgresql")
        return;
    // Reads the planner's row estimate, which is -1 for a table never measured. The schema is part
    // of the condition because another schema may hold a table of the same name.
    auto filas = [&](const char* tabla) {
        return conn()
            .Query("SELECT c.reltuples FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                   "WHERE n.nspname = current_schema() AND c.relname = ?",
                   {QString::fromLatin1(tabla)})
            .numero("reltuples");
    };
    EXPECT_EQ(filas("pedidos"), 1.0);
    EXPECT_EQ(filas("diario"), -1.0);
    // Only the close's own measuring is watched here.
    conn().comando("ALTER TABLE pedidos SET (autovacuum_enabled = false)");

    conn().comando("INSERT INTO pedidos (Fecha) VALUES ('2026-12-13')");
    EsquemaBD::actualizarEstadisticas(conn(), {"pedidos"});
    EXPECT_EQ(filas("pedidos"), 1.0) << "one row more in the same page is no growth";

    // 2 + 2000 rows is far more than double the estimate of 1, so the table is measured again; the
    // 500 added next make 2502 against 2002, which is not enough.
    conn().comando("INSERT INTO pedidos (Fecha) SELECT '2026-12-14' FROM generate_series(1, 2000)");
    EsquemaBD::actualizarEstadisticas(conn(), {"pedidos"});
    EXPECT_EQ(filas("pedidos"), 2002.0);
    conn().comando("INSERT INTO pedidos (Fecha) SELECT '2026-12-15' FROM generate_series(1, 500)");
    EsquemaBD::actualizarEstadisticas(conn(), {"pedidos"});
    EXPECT_EQ(filas("pedidos"), 2002.0) << "a quarter more is left to the background analysis";
}

INSTANCIAR_POR_MOTOR(Esquema);

TEST(EsquemaTexto, SplitsStatementsKeepingFunctionBodies)
{
    // Cutting at every semicolon would give four pieces, because RETURN 1; has its own inside the
    // $$ marks. The closing semicolon is not part of the returned statement.
    const QStringList s = EsquemaBD::dividir("-- comentario\nCREATE TABLE a (x TEXT);\n\n"
                                             "CREATE FUNCTION f() RETURNS int AS $$\nBEGIN\n  RETURN 1;\nEND $$;\n"
                                             "CREATE INDEX i ON a (x);\n");
    ASSERT_EQ(s.size(), 3);
    EXPECT_TRUE(s[1].contains("RETURN 1;"));
    EXPECT_EQ(s[2], "CREATE INDEX i ON a (x)");
}

} // namespace
