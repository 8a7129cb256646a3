#include "foundation/db/PaginasEnMemoria.h"
#include "foundation/db/clsConnAdmin.h"

#include <QSqlDriver>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// One transaction of 1,500 new pages (6 MiB) on the program's SQLite connection, as a day close on
// a long history writes: in the engine's usual cache some pages go out to the log before the
// commit; while the guard lives none does, and the connection's own cache size is back after it.
TEST(PaginasEnMemoriaPrueba, ALongWriteKeepsItsPagesInMemoryUntilItsCommitAndTheCacheSizeComesBack)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    clsConnAdmin conexion(carpeta.filePath(QStringLiteral("paginas.db")), true);
    conexion.comando(QStringLiteral("CREATE TABLE filas (id INTEGER PRIMARY KEY, texto TEXT)"));
    sqlite3* motor = *static_cast<sqlite3**>(conexion.baseDatos().driver()->handle().data());
    const auto paginasDerramadas = [&] {
        int actual = 0;
        int maximo = 0;
        sqlite3_db_status(motor, SQLITE_DBSTATUS_CACHE_SPILL, &actual, &maximo, 1);
        return actual;
    };
    const auto escribir = [&] {
        Transaccion t(conexion);
        for (int i = 0; i < 1500; ++i)
            conexion.comando(QStringLiteral("INSERT INTO filas (texto) VALUES (printf('%.3900c', 'x'))"));
        t.commit();
    };
    const auto tamanoCache = [&] { return conexion.Query(QStringLiteral("PRAGMA cache_size")).Fields(0).toInt(); };
    const int usual = tamanoCache();

    paginasDerramadas();
    escribir();
    EXPECT_GT(paginasDerramadas(), 0);
    {
        PaginasEnMemoria paginas(conexion, 16 * 1024);
        EXPECT_EQ(tamanoCache(), -16 * 1024);
        escribir();
        EXPECT_EQ(paginasDerramadas(), 0);
    }
    EXPECT_EQ(tamanoCache(), usual);
    EXPECT_EQ(conexion.Query(QStringLiteral("SELECT COUNT(*) FROM filas")).Fields(0).toInt(), 3000);
}

} // namespace
