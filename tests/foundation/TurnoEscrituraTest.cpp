#include "foundation/db/TurnoEscritura.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "support/ProcesoEstacion.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <future>
#include <memory>
#include <vector>

namespace
{

constexpr char kEstacionTurno[] = "BRIVANTA_ESTACION_TURNO";

// The two numbers of the order's file: taken so far, and done below.
std::pair<std::uint32_t, std::uint32_t> numeros(const QString& baseDatos)
{
    QFile f(baseDatos + "-turno");
    if (!f.open(QIODevice::ReadOnly))
        return {0, 0};
    const QByteArray b = f.read(8);
    std::uint32_t n[2] = {0, 0};
    memcpy(n, b.constData(), std::min<qsizetype>(b.size(), 8));
    return {n[0], n[1]};
}

} // namespace

// A station stopped with its number taken (killed in the middle of a write) holds the others up
// for one wait, never for good: the next one writes after the numbers stop moving, and after that
// the order is whole again, every number taken being done.
TEST(TurnoEscritura, AStationStoppedWithItsNumberTakenHoldsTheOthersForOneWaitOnly)
{
    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath("turnos.db");
    clsConnAdmin conn(archivo, true);
    conn.comando("CREATE TABLE notas (texto TEXT)");
    auto detenida = std::make_unique<TurnoEscritura>(archivo);
    detenida->pedir();
    auto otra = std::async(std::launch::async, [&] {
        conn.enTransaccion([&] { conn.comando("INSERT INTO notas (texto) VALUES ('tras la detenida')"); });
    });
    ASSERT_EQ(otra.wait_for(std::chrono::seconds(30)), std::future_status::ready) << "it waited for good";
    otra.get();
    const auto [tomados, hechos] = numeros(archivo);
    EXPECT_EQ(tomados, 2u);
    EXPECT_EQ(hechos, 2u); // the stopped station's number is passed: the order is whole again
    conn.enTransaccion([&] { conn.comando("INSERT INTO notas (texto) VALUES ('en orden')"); });
    EXPECT_EQ(numeros(archivo), std::make_pair(3u, 3u));
    detenida.reset(); // a late end never moves the order back
    EXPECT_EQ(numeros(archivo), std::make_pair(3u, 3u));
    EXPECT_EQ(conn.Query("SELECT COUNT(*) FROM notas").Fields(0).toInt(), 2);
}

// An order file that says more numbers are done than were ever taken (damaged) orders nothing
// until it is set right: the next write sets it right.
TEST(TurnoEscritura, AnOrderFileDonePastItsNumbersIsSetRightByTheNextWrite)
{
    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath("turnos.db");
    QFile danado(archivo + "-turno");
    ASSERT_TRUE(danado.open(QIODevice::WriteOnly));
    const std::uint32_t n[2] = {5, 900};
    danado.write(reinterpret_cast<const char*>(n), sizeof n);
    danado.close();
    clsConnAdmin conn(archivo, true);
    conn.enTransaccion([&] { conn.comando("CREATE TABLE notas (texto TEXT)"); });
    EXPECT_EQ(numeros(archivo), std::make_pair(6u, 6u));
}

// Every way a write transaction ends gives the next station its turn: a commit, a rollback, a
// statement that failed, a connection closed in the middle of one.
TEST(TurnoEscritura, EveryEndOfAWriteGivesTheNextStationItsTurn)
{
    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath("turnos.db");
    auto conn = std::make_unique<clsConnAdmin>(archivo, true);
    conn->comando("CREATE TABLE notas (texto TEXT)");
    {
        Transaccion t(*conn);
        conn->comando("INSERT INTO notas (texto) VALUES ('confirmada')");
        t.commit();
    }
    {
        Transaccion t(*conn);
        conn->comando("INSERT INTO notas (texto) VALUES ('deshecha')");
    }
    EXPECT_THROW(conn->enTransaccion([&] { conn->comando("INSERT INTO no_existe VALUES (1)"); }),
                 DatabaseError);
    conn->BeginTrans();
    conn->BeginTrans(); // a nested level takes no number of its own
    conn->comando("INSERT INTO notas (texto) VALUES ('abierta al cerrar')");
    conn.reset();
    EXPECT_EQ(numeros(archivo), std::make_pair(4u, 4u));
    clsConnAdmin otra(archivo);
    EXPECT_EQ(otra.Query("SELECT COUNT(*) FROM notas").Fields(0).toInt(), 1);
}

// The station process: "turnos <station> <n>" sells n times, each a read of what it sold before
// and a write of its own transaction, as a station's take and settlement do; it answers the most
// writes of the other stations that went in while one of its own waited for its turn.
TEST(TurnoEscrituraEstacion, Escribe)
{
    const QString destino = qEnvironmentVariable(kEstacionTurno);
    if (destino.isEmpty())
        GTEST_SKIP();
    clsConnAdmin conn(destino);
    ProcesoEstacion::responder(QStringLiteral("LISTA"));
    for (QString orden = ProcesoEstacion::leerOrden(); orden != QLatin1String("fin");
         orden = ProcesoEstacion::leerOrden()) {
        const QStringList o = orden.split(QLatin1Char(' '));
        const int estacion = o.value(1).toInt();
        const int veces = o.value(2).toInt();
        int adelantos = 0;
        for (int i = 0; i < veces; ++i) {
            conn.Query("SELECT COUNT(*), SUM(length(relleno)) FROM escrito WHERE estacion = ?", {estacion});
            const int antes = conn.Query("SELECT n FROM turno").Fields(0).toInt();
            int ahora = 0;
            conn.enTransaccion([&] {
                ahora = conn.Query("SELECT n FROM turno").Fields(0).toInt();
                conn.comando("UPDATE turno SET n = n + 1");
                conn.comando("INSERT INTO escrito (estacion, relleno) VALUES (?, randomblob(3000))",
                             {estacion});
            });
            adelantos = std::max(adelantos, ahora - antes);
        }
        ProcesoEstacion::responder(QStringLiteral("ADELANTOS %1").arg(adelantos));
        ProcesoEstacion::responder(QStringLiteral("HECHO"));
    }
}

// Four stations selling back to back on one SQLite file, each write waiting its turn. A station
// that waits is passed only by the writes of those that were waiting before it, a few, never by
// ten: without the order, the lock went to whoever asked first once it was freed, and a station
// was passed by 15 to 30 writes in a row.
TEST(TurnoEscrituraEstaciones, AStationWaitingForItsTurnIsPassedByAFewWritesNeverByTen)
{
    constexpr int kEstaciones = 4;
    constexpr int kVeces = 250;
    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath("turnos.db");
    {
        clsConnAdmin conn(archivo, true);
        conn.comando("CREATE TABLE turno (n INTEGER)");
        conn.comando("INSERT INTO turno (n) VALUES (0)");
        conn.comando("CREATE TABLE escrito (id INTEGER PRIMARY KEY, estacion INTEGER, relleno BLOB)");
        conn.comando("CREATE INDEX escrito_estacion ON escrito (estacion)");
    }
    std::vector<std::unique_ptr<Proceso>> estaciones;
    for (int e = 1; e <= kEstaciones; ++e)
        estaciones.push_back(
            std::make_unique<Proceso>(archivo, kEstacionTurno, QStringLiteral("TurnoEscrituraEstacion.*")));
    for (int e = 0; e < kEstaciones; ++e)
        estaciones[e]->enviar(QStringLiteral("turnos %1 %2").arg(e + 1).arg(kVeces));
    int adelantos = 0;
    for (auto& estacion : estaciones)
        for (const QString& l : estacion->esperar(QStringLiteral("HECHO"), 600000))
            if (l.startsWith(QLatin1String("ADELANTOS ")))
                adelantos = std::max(adelantos, l.section(QLatin1Char(' '), 1, 1).toInt());
    clsConnAdmin conn(archivo);
    EXPECT_EQ(conn.Query("SELECT n FROM turno").Fields(0).toInt(), kEstaciones * kVeces);
    EXPECT_EQ(conn.Query("SELECT COUNT(*) FROM escrito").Fields(0).toInt(), kEstaciones * kVeces);
    EXPECT_LT(adelantos, 10);
    printf("a lo más %d escrituras de otras estaciones pasaron a una que esperaba su turno\n", adelantos);
}
