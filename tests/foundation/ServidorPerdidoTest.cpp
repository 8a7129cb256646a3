#include "foundation/db/DatabaseError.h"
#include "foundation/db/VigiaServidor.h"
#include "foundation/db/clsConnAdmin.h"
#include "support/ServidorPgPropio.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

// A station whose PostgreSQL server stops, restarts or goes away for a while, on a server of the
// test's own (the shared test server is never stopped).
namespace
{

const QString kPerdida = "Se perdió la conexión con el servidor de base de datos 127.0.0.1";

int notas(clsConnAdmin& c)
{
    return c.Query("SELECT COUNT(*) FROM notas").Fields(0).toInt();
}

// What failed for the lost server: flagged, told in Spanish, without the client library's English.
void esperarPerdida(const std::function<void()>& accion, bool incierto, const char* que)
{
    SCOPED_TRACE(que);
    try {
        accion();
        ADD_FAILURE() << "no falló";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.esSinServidor());
        EXPECT_TRUE(e.text().startsWith(kPerdida)) << e.text().toStdString();
        EXPECT_EQ(e.text().contains("No se pudo confirmar"), incierto) << e.text().toStdString();
        EXPECT_FALSE(e.text().contains("server", Qt::CaseInsensitive)) << e.text().toStdString();
    }
}

// Looks until the watch opened the session again (it asks the server on a thread of its own).
bool vigiaReconecta(VigiaServidor& vigia)
{
    QElapsedTimer reloj;
    reloj.start();
    while (reloj.elapsed() < 20000) {
        if (vigia.revisar())
            return true;
        QThread::msleep(10);
    }
    return false;
}

TEST(ServidorPerdido, TheNextActionAfterTheServerCameBackWorksAndNothingIsHalfWritten)
{
    ServidorPgPropio servidor;
    if (!servidor.disponible())
        GTEST_SKIP() << "sin los programas de PostgreSQL";
    clsConnAdmin c(servidor.destino());
    c.comando("CREATE TABLE notas (id INTEGER, nombre TEXT)");
    c.comando("INSERT INTO notas VALUES (1, 'antes')");

    // Stopped under an idle station: every action says so, nothing is half-written, and the
    // program goes on.
    ASSERT_TRUE(servidor.detener());
    esperarPerdida([&] { notas(c); }, false, "una lectura");
    esperarPerdida(
        [&] {
            Transaccion t(c);
            c.comando("INSERT INTO notas VALUES (2, 'a medias')");
            t.commit();
        },
        false, "una transacción");
    EXPECT_EQ(c.nivelTransaccion(), 0);
    EXPECT_TRUE(c.servidorPerdido());

    ASSERT_TRUE(servidor.arrancar());
    EXPECT_EQ(notas(c), 1);
    EXPECT_EQ(c.reconexiones(), 1);
    EXPECT_FALSE(c.servidorPerdido());

    // Stopped in the middle of a transaction: its first half goes with the session, the commit is
    // refused, and the next transaction runs whole on a new session.
    {
        Transaccion t(c);
        c.comando("INSERT INTO notas VALUES (3, 'primera mitad')");
        ASSERT_TRUE(servidor.detener());
        ASSERT_TRUE(servidor.arrancar());
        esperarPerdida([&] { c.comando("INSERT INTO notas VALUES (4, 'segunda mitad')"); }, false,
                       "la segunda mitad");
    }
    c.enTransaccion([&] {
        c.comando("INSERT INTO notas VALUES (5, 'entera')");
        c.comando("INSERT INTO notas VALUES (6, 'entera')");
    });
    EXPECT_EQ(c.Query("SELECT string_agg(CAST(id AS TEXT), ',' ORDER BY id) FROM notas").Fields(0).toString(),
              "1,5,6");
    EXPECT_EQ(c.reconexiones(), 2);

    // Restarted while nobody touches the station: the watch notices the closed session, waits for
    // the server on a thread of its own and opens the session again, quietly.
    VigiaServidor vigia([&] { return &c; }, 3600000);
    EXPECT_FALSE(vigia.revisar()); // nothing lost: nothing to do
    ASSERT_TRUE(servidor.detener());
    EXPECT_FALSE(vigia.revisar()); // lost: the question to the server starts
    ASSERT_TRUE(servidor.arrancar());
    ASSERT_TRUE(vigiaReconecta(vigia));
    EXPECT_EQ(c.reconexiones(), 3);
    EXPECT_EQ(notas(c), 3);
    EXPECT_EQ(c.reconexiones(), 3);
}

} // namespace
