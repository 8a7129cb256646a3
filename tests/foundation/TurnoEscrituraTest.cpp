#include "foundation/db/TurnoEscritura.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "support/ProcesoEstacion.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <future>
#include <thread>
#include <memory>
#include <vector>

namespace
{

constexpr char kEstacionTurno[] = "BRIVANTA_ESTACION_TURNO";

// The two numbers of the order's file: taken so far, and done below.
std::pair<std::uint32_t, std::uint32_t> numeros(const QString& baseDatos)
{
    QFile f(TurnoEscritura::archivoDe(baseDatos));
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

// The station process. "turnos <station> <n>" sells n times, each a read of what it sold before and
// a write of its own transaction, as a station's take and settlement do, noting with each write its
// number in the order and its place among all the writes. "retener" begins a write and holds it
// until told "sigue"; "escribir" writes once.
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
        if (o.value(0) == QLatin1String("retener")) {
            Transaccion t(conn);
            conn.comando("INSERT INTO escrito (estacion) VALUES (0)");
            ProcesoEstacion::responder(QStringLiteral("DENTRO"));
            ProcesoEstacion::esperarSigue();
            t.commit();
        } else if (o.value(0) == QLatin1String("escribir")) {
            conn.enTransaccion([&] { conn.comando("INSERT INTO escrito (estacion) VALUES (0)"); });
        } else {
            const int estacion = o.value(1).toInt();
            const int veces = o.value(2).toInt();
            for (int i = 0; i < veces; ++i) {
                conn.Query("SELECT COUNT(*), SUM(length(relleno)) FROM escrito WHERE estacion = ?", {estacion});
                conn.enTransaccion([&] {
                    const auto numero = conn.turnoTomado();
                    const int lugar =
                        conn.Query("UPDATE turno SET n = n + 1 RETURNING n").Fields(0).toInt();
                    conn.comando("INSERT INTO escrito (estacion, numero, lugar, relleno) "
                                 "VALUES (?, ?, ?, randomblob(3000))",
                                 {estacion, numero ? QVariant(qlonglong(*numero)) : QVariant(), lugar});
                });
            }
        }
        ProcesoEstacion::responder(QStringLiteral("HECHO"));
    }
}

namespace
{

// A database for the station processes, at `archivo`.
void crearBaseEstaciones(const QString& archivo)
{
    clsConnAdmin conn(archivo, true);
    conn.comando("CREATE TABLE turno (n INTEGER)");
    conn.comando("INSERT INTO turno (n) VALUES (0)");
    conn.comando("CREATE TABLE escrito (id INTEGER PRIMARY KEY, estacion INTEGER, numero INTEGER, "
                 "lugar INTEGER, relleno BLOB)");
    conn.comando("CREATE INDEX escrito_estacion ON escrito (estacion)");
}

} // namespace

// Four stations selling back to back on one SQLite file, each write waiting its turn: the writes
// are made in the order their numbers were taken, and a write is passed by none that took its
// number later, but when the line stood still for a whole wait (a station stopped in the middle of
// its turn), a few. Counted by the numbers and the places of the writes, not by time, so that it
// holds on a machine loaded many times over; without the order the lock went to whoever asked
// first once it was freed, and a station was passed by 15 to 30 writes in a row.
TEST(TurnoEscrituraEstaciones, AStationWaitingForItsTurnIsPassedByNoneThatCameAfterIt)
{
    constexpr int kEstaciones = 4;
    constexpr int kVeces = 250;
    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath("turnos.db");
    crearBaseEstaciones(archivo);
    std::vector<std::unique_ptr<Proceso>> estaciones;
    for (int e = 1; e <= kEstaciones; ++e)
        estaciones.push_back(
            std::make_unique<Proceso>(archivo, kEstacionTurno, QStringLiteral("TurnoEscrituraEstacion.*")));
    for (int e = 0; e < kEstaciones; ++e)
        estaciones[e]->enviar(QStringLiteral("turnos %1 %2").arg(e + 1).arg(kVeces));
    for (auto& estacion : estaciones)
        estacion->esperar(QStringLiteral("HECHO"), 600000);
    clsConnAdmin conn(archivo);
    EXPECT_EQ(conn.Query("SELECT n FROM turno").Fields(0).toInt(), kEstaciones * kVeces);
    EXPECT_EQ(conn.Query("SELECT COUNT(DISTINCT lugar) FROM escrito").Fields(0).toInt(), kEstaciones * kVeces);
    EXPECT_EQ(conn.Query("SELECT COUNT(numero) FROM escrito").Fields(0).toInt(), kEstaciones * kVeces);
    // For each write, the writes that took their number after it and were made before it.
    const Recordset pasadas =
        conn.Query("SELECT COUNT(*), MAX(pasada) FROM (SELECT (SELECT COUNT(*) FROM escrito o WHERE "
                   "o.numero > e.numero AND o.lugar < e.lugar) AS pasada FROM escrito e) WHERE pasada > 0");
    const int pasados = pasadas.Fields(0).toInt();
    const int maximo = pasadas.Fields(1).toInt();
    EXPECT_LE(pasados, kEstaciones * kVeces / 50) << "writes passed by later ones";
    EXPECT_LT(maximo, 10);
    printf("%d escrituras fueron pasadas por otras que llegaron después; a lo más por %d\n", pasados, maximo);
}

// Two stations selling back to back while the order's file is emptied, shortened, replaced by a
// stranger's short file and deleted, over and over, by another program: neither station dies or
// stops, every write each reported done is stored, and once the file is left alone it is whole
// again, every number taken done.
TEST(TurnoEscrituraEstaciones, AnOrderFileEmptiedShortenedReplacedOrDeletedWhileStationsWriteKillsNone)
{
    constexpr int kVeces = 150;
    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath("turnos.db");
    crearBaseEstaciones(archivo);
    const QByteArray orden = QFile::encodeName(TurnoEscritura::archivoDe(archivo));
    Proceso una(archivo, kEstacionTurno, QStringLiteral("TurnoEscrituraEstacion.*"));
    Proceso otra(archivo, kEstacionTurno, QStringLiteral("TurnoEscrituraEstacion.*"));
    std::atomic<bool> hecho{false};
    std::atomic<int> danos{0};
    std::thread danino([&] {
        const QByteArray ajeno = orden + ".ajeno";
        sqlite3* lector = nullptr;
        sqlite3_open_v2(archivo.toUtf8().constData(), &lector, SQLITE_OPEN_READONLY, nullptr);
        const auto escritas = [lector] {
            sqlite3_stmt* s = nullptr;
            sqlite3_prepare_v2(lector, "SELECT n FROM turno", -1, &s, nullptr);
            const int n = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
            sqlite3_finalize(s);
            return n;
        };
        while (!hecho.load()) {
            // Each harm lasts over a few writes of the stations.
            const int antes = escritas();
            while (!hecho.load() && escritas() < antes + 2)
                std::this_thread::yield();
            switch (danos.fetch_add(1) % 4) {
            case 0:
                truncate(orden.constData(), 0);
                break;
            case 1:
                truncate(orden.constData(), 3);
                break;
            case 2: { // replaced by a file of its own, too short
                QFile f(QFile::decodeName(ajeno));
                if (f.open(QIODevice::WriteOnly))
                    f.write("xy");
                f.close();
                rename(ajeno.constData(), orden.constData());
                break;
            }
            default:
                unlink(orden.constData());
            }
        }
        sqlite3_close(lector);
    });
    una.enviar(QStringLiteral("turnos 1 %1").arg(kVeces));
    otra.enviar(QStringLiteral("turnos 2 %1").arg(kVeces));
    una.esperar(QStringLiteral("HECHO"), 600000);
    otra.esperar(QStringLiteral("HECHO"), 600000);
    hecho.store(true);
    danino.join();
    EXPECT_GT(danos.load(), 20);
    una.orden("escribir");
    otra.orden("escribir");
    clsConnAdmin conn(archivo);
    EXPECT_EQ(conn.Query("SELECT COUNT(*) FROM escrito WHERE estacion = 1").Fields(0).toInt(), kVeces);
    EXPECT_EQ(conn.Query("SELECT COUNT(*) FROM escrito WHERE estacion = 2").Fields(0).toInt(), kVeces);
    EXPECT_EQ(conn.Query("SELECT n FROM turno").Fields(0).toInt(), 2 * kVeces);
    EXPECT_EQ(QFileInfo(QFile::decodeName(orden)).size(), 8);
    const auto [tomados, hechos] = numeros(archivo);
    EXPECT_EQ(tomados, hechos);
    EXPECT_GE(tomados, 1u);
}

// Two stations opening one database by two spellings of its path, one through a link, take their
// numbers from one order: while one writes, the other's write waits in the same line.
TEST(TurnoEscrituraEstaciones, StationsOpeningTheFileThroughALinkTakeTheirTurnsFromOneOrder)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(QDir(carpeta.path()).mkdir("datos"));
    const QString archivo = carpeta.filePath("datos/turnos.db");
    const QString enlace = carpeta.filePath("enlace.db");
    crearBaseEstaciones(archivo);
    ASSERT_TRUE(QFile::link(archivo, enlace));
    Proceso directa(archivo, kEstacionTurno, QStringLiteral("TurnoEscrituraEstacion.*"));
    Proceso porEnlace(enlace, kEstacionTurno, QStringLiteral("TurnoEscrituraEstacion.*"));
    directa.enviar("retener");
    directa.esperar("DENTRO");
    EXPECT_EQ(numeros(archivo), std::make_pair(1u, 0u));
    porEnlace.enviar("escribir");
    // The linked station's number is taken in the same file, behind the one writing.
    QElapsedTimer reloj;
    reloj.start();
    while (numeros(archivo).first < 2 && reloj.elapsed() < 60000)
        QThread::msleep(5);
    EXPECT_EQ(numeros(enlace), std::make_pair(2u, 0u));
    directa.orden("sigue");
    porEnlace.esperar("HECHO");
    EXPECT_EQ(numeros(archivo), std::make_pair(2u, 2u));
    EXPECT_FALSE(QFileInfo::exists(enlace + "-turno")) << "an order of the link's own";
    clsConnAdmin conn(enlace);
    EXPECT_EQ(conn.Query("SELECT COUNT(*) FROM escrito").Fields(0).toInt(), 2);
}

// The order's file takes the database file's permissions, not the umask of the station that made
// it: every user who may write the database may write the order. One left narrower by an earlier
// station is widened by its owner; one that cannot be had is told in the log, and the station
// writes all the same.
TEST(TurnoEscritura, TheOrdersFileFollowsTheDatabasesPermissionsAndOneThatCannotBeHadIsLogged)
{
    const mode_t antes = umask(077);
    const auto mascara = qScopeGuard([antes] { umask(antes); });
    const struct {
        QFileDevice::Permissions base;
        bool dejadaEstrecha; // an order file made 0600 before
    } casos[] = {
        {QFileDevice::ReadOwner | QFileDevice::WriteOwner, false},
        {QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup,
         false},
        {QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup |
             QFileDevice::ReadOther | QFileDevice::WriteOther,
         false},
        {QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup |
             QFileDevice::ReadOther,
         true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.base));
        QTemporaryDir carpeta;
        const QString archivo = carpeta.filePath("turnos.db");
        { clsConnAdmin crear(archivo, true); }
        QFile::remove(TurnoEscritura::archivoDe(archivo));
        ASSERT_TRUE(QFile::setPermissions(archivo, c.base));
        if (c.dejadaEstrecha) {
            QFile estrecha(TurnoEscritura::archivoDe(archivo));
            ASSERT_TRUE(estrecha.open(QIODevice::WriteOnly));
            estrecha.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        clsConnAdmin conn(archivo);
        conn.enTransaccion([&] { conn.comando("PRAGMA user_version = 1"); });
        const QFileDevice::Permissions lectura = QFileDevice::ReadUser | QFileDevice::WriteUser;
        EXPECT_EQ(QFile::permissions(TurnoEscritura::archivoDe(archivo)) & ~lectura, c.base)
            << std::oct << int(QFile::permissions(TurnoEscritura::archivoDe(archivo)));
        EXPECT_EQ(numeros(archivo), std::make_pair(1u, 1u));
    }

    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath("turnos.db");
    ASSERT_TRUE(QDir().mkpath(TurnoEscritura::archivoDe(archivo))); // a folder where the file goes
    static QStringList avisos;
    avisos.clear();
    const QtMessageHandler anterior = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& texto) {
            if (texto.contains("archivo de turnos"))
                avisos << texto;
        });
    {
        clsConnAdmin conn(archivo, true);
        conn.enTransaccion([&] { conn.comando("CREATE TABLE notas (texto TEXT)"); });
        EXPECT_EQ(conn.Query("SELECT COUNT(*) FROM notas").Fields(0).toInt(), 0);
    }
    qInstallMessageHandler(anterior);
    ASSERT_EQ(avisos.size(), 1) << avisos.join("|").toStdString();
    EXPECT_TRUE(avisos[0].startsWith("No se pudo usar el archivo de turnos " +
                                     TurnoEscritura::archivoDe(archivo)))
        << avisos[0].toStdString();
}
