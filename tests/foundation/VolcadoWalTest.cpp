#include "foundation/db/VolcadoWal.h"
#include "foundation/db/clsConnAdmin.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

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
    qint64 entero(const char* sql)
    {
        sqlite3_stmt* s = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(conexion, sql, -1, &s, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_step(s), SQLITE_ROW);
        const qint64 v = sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
        return v;
    }
    qint64 tamano(const QString& sufijo = {}) const { return QFileInfo(archivo + sufijo).size(); }

    QTemporaryDir m_carpeta;
    QString archivo;
    sqlite3* conexion = nullptr;
    VolcadoWal volcado;
};

TEST_F(VolcadoWalPrueba, CommittedPagesReachTheFileAndTheLogStartsOverWhileWritingGoesOn)
{
    volcado.vigilar(conexion, archivo, 20);
    const qint64 antes = tamano();
    escribir(5); // under the mark: no copy asked for
    EXPECT_EQ(volcado.esperar(), 0);
    EXPECT_EQ(tamano(), antes);

    escribir(60);
    EXPECT_GE(volcado.esperar(), 1);
    EXPECT_GT(tamano(), antes + 60 * 3900); // the rows are in the file itself now

    // Writing goes on while copies are made; once each copy is met, the log starts over, so it
    // never holds more than a few transactions although far more was written.
    for (int vuelta = 0; vuelta < 10; ++vuelta) {
        for (int t = 0; t < 5; ++t)
            escribir(30);
        volcado.esperar();
    }
    EXPECT_LT(tamano("-wal"), 400 * 4096);
    EXPECT_GT(tamano(), 1500 * 3900);

    // Nothing written is lost: the file read afresh holds every row, whole.
    cerrar();
    abrir();
    EXPECT_EQ(entero("SELECT COUNT(*) FROM filas WHERE LENGTH(texto) = 3900"), 5 + 60 + 10 * 5 * 30);
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(conexion, "PRAGMA integrity_check", -1, &s, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "ok");
    sqlite3_finalize(s);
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

} // namespace
