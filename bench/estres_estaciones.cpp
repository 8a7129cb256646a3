// Stations working the same tables at once, each a process of its own on one database, on both
// engines (PostgreSQL when BRIVANTA_TEST_PG names a server):
//  - two stations settle the same 200 tables, each in its own random order: every table is settled
//    once, with one invoice, and the money received is the money billed;
//  - four stations load, add to and save 20 shared tables for a minute (--segundos N to change it):
//    no line saved is lost and no line is written over; then every table is settled and the money
//    received is again the money billed.
//  - a night on a new database: four stations each take and settle accounts one after another
//    through the order screen's and the payment panel's models (400 each, --noche N to change it):
//    each station's last 30 accounts cost no more than half again its first 30, and every table
//    ends settled with the money received equal to the money billed.
//  - with --sin-corte, the night's stations on SQLite neither copy nor cut the log (it grows all
//    night): the night without the log's bound, to tell what the bound costs the stations.
//  - with --lectura S, the night on SQLite twice, the second time while another connection holds a
//    read open for S seconds (90 by default) or until the night ends: the median and the 90th
//    percentile of a settlement with the read open are no more than half again those without.
// It prints its figures and ends with 1 when a check fails.
#include "foundation/base/MemoriaProceso.h"
#include "foundation/base/Reloj.h"
#include "BaseBench.h"
#include "Mediana.h"
#include "PrincipalBench.h"
#include "historia/Azar.h"
#include "historia/TurnoEstacion.h"
#include "foundation/base/Dinero.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "orders/DAO_Comandas.h"
#include "settings/VariablesGlobales.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDriver>
#include <QRandomGenerator>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace
{

constexpr int kMesasCobro = 200;
constexpr int kMesasGrabado = 20;
const char* const kProductos[][2] = {{"101", "SOPA"}, {"102", "CERVEZA"}, {"103", "JUGO"}, {"104", "POSTRE"},
                                     {"105", "BANDEJA"}};

QString nombreMesa(int n)
{
    return QString::number(n);
}

void prepararEstacion(const QString& destino, std::unique_ptr<clsConnAdmin>& conexion)
{
    conexion = abrirEstacion(destino);
    Regimen = QStringLiteral("Simplificado");
}

clsComandas lineaNueva(QRandomGenerator& azar)
{
    const auto& p = kProductos[azar.bounded(5)];
    const int unidades = 1 + azar.bounded(3);
    clsComandas l;
    l.setCodigoAB(QString::fromLatin1(p[0]));
    l.setNombreProducto(QString::fromLatin1(p[1]));
    l.setCantidad(-unidades);
    l.setValor(unidades * (1000.0 + 100.0 * azar.bounded(90)));
    l.setMesero(QStringLiteral("LUIS"));
    return l;
}

// The lines as a screen holds them after loading the table.
QList<clsComandas> pedidoDe(const QList<LineaComanda>& cargadas)
{
    QList<clsComandas> pedido;
    for (int i = 1; i < cargadas.size(); ++i) {
        clsComandas l;
        l.setId(cargadas[i].idComanda);
        l.setCodigoAB(cargadas[i].CodigoTexto);
        l.setNombreProducto(cargadas[i].NombreProducto);
        l.setCantidad(cargadas[i].Cantidad);
        l.setValor(cargadas[i].Valor);
        l.setDetalle(cargadas[i].Detalle);
        l.setMesero(cargadas[i].Mesero);
        pedido << l;
    }
    return pedido;
}

// Loads the table, saves it and settles it in cash as the payment panel does: the invoice number,
// 0 when refused (another station settled it first), -1 when the table is empty.
qint64 cobrar(const QString& mesa)
{
    DAO_Comandas dao;
    const QList<LineaComanda> cargadas = dao.getLineasPendientes(mesa);
    if (cargadas.size() < 2)
        return -1;
    QList<clsAcompanamientos> acompanamientos;
    try {
        dao.setCuentaMesa(pedidoDe(cargadas), mesa, acompanamientos, 0, 0, 0, true, &cargadas);
    } catch (const CuentaModificada&) {
        return 0;
    }
    qint64 numero = 0;
    QString m = mesa;
    DatosCuenta c = dao.getCuenta(numero, m, 0);
    if (c.Lineas.size() < 2)
        return 0;
    PagoCuenta p;
    p.Etiqueta = QStringLiteral("Efectivo");
    p.Valor = c.Total;
    c.Pagos = {p};
    return dao.CancelarCuenta(c);
}

int estacionCobro(const QString& destino, quint32 semilla)
{
    std::unique_ptr<clsConnAdmin> conexion;
    prepararEstacion(destino, conexion);
    QRandomGenerator azar(semilla);
    QList<int> orden;
    for (int i = 1; i <= kMesasCobro; ++i)
        orden << i;
    for (int i = orden.size() - 1; i > 0; --i)
        orden.swapItemsAt(i, azar.bounded(i + 1));
    int cobradas = 0;
    int rechazadas = 0;
    int fallos = 0;
    for (int n : orden) {
        try {
            const qint64 f = cobrar(nombreMesa(n));
            cobradas += f > 0;
            rechazadas += f == 0;
        } catch (const DatabaseError& e) {
            ++fallos;
            fprintf(stderr, "%s\n", e.text().toUtf8().constData());
        }
    }
    printf("COBRADAS %d RECHAZADAS %d FALLOS %d\n", cobradas, rechazadas, fallos);
    ConexionBD = nullptr;
    return 0;
}

int estacionGrabado(const QString& destino, quint32 semilla, int segundos)
{
    std::unique_ptr<clsConnAdmin> conexion;
    prepararEstacion(destino, conexion);
    QRandomGenerator azar(semilla);
    int grabadas = 0;
    int modificadas = 0;
    int ocupadas = 0;
    int lineas = 0;
    double valor = 0.0;
    QElapsedTimer reloj;
    reloj.start();
    while (reloj.elapsed() < segundos * 1000LL) {
        const QString mesa = nombreMesa(kMesasCobro + 1 + azar.bounded(kMesasGrabado));
        DAO_Comandas dao;
        const QList<LineaComanda> cargadas = dao.getLineasPendientes(mesa);
        QList<clsComandas> pedido = pedidoDe(cargadas);
        const int nuevas = 1 + azar.bounded(2);
        double agregado = 0.0;
        for (int i = 0; i < nuevas; ++i) {
            pedido << lineaNueva(azar);
            agregado += pedido.last().valor();
        }
        QList<clsAcompanamientos> acompanamientos;
        try {
            dao.setCuentaMesa(pedido, mesa, acompanamientos, 0, 0, 0, true, &cargadas);
            ++grabadas;
            lineas += nuevas;
            valor += agregado;
        } catch (const CuentaModificada&) {
            ++modificadas;
        } catch (const DatabaseError& e) {
            if (!e.esOcupada())
                throw;
            ++ocupadas;
        }
    }
    printf("GRABADAS %d MODIFICADAS %d OCUPADAS %d LINEAS %d VALOR %.0f\n", grabadas, modificadas, ocupadas,
           lineas, valor);
    ConexionBD = nullptr;
    return 0;
}

// Takes and settles `cuentas` accounts one after another on station `estacion`'s own 40 tables, as a
// waiter and a cashier would; prints each account's milliseconds ("T take settle"), then its
// count of refused ones.
int estacionNoche(const QString& destino, int estacion, int cuentas, bool sinCorte)
{
    std::unique_ptr<clsConnAdmin> conexion = abrirEstacion(destino);
    if (sinCorte && conexion->motor() == MotorBD::SQLite) {
        // The commits no longer tell the program's copy of the log, nor the engine's own, that the
        // log grew: nothing copies it or cuts it back while the station works. The program's hook
        // also flushed each commit's log; the engine flushes it again, under the writer lock.
        sqlite3* handle = *static_cast<sqlite3**>(conexion->baseDatos().driver()->handle().data());
        sqlite3_wal_hook(handle, nullptr, nullptr);
        sqlite3_exec(handle, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    }
    TurnoEstacion turno;
    Azar azar(static_cast<std::uint64_t>(estacion));
    int fallidas = 0;
    for (int i = 0; i < cuentas; ++i) {
        const QString mesa = QString::number(estacion * 100 + 1 + i % 40);
        QElapsedTimer reloj;
        reloj.start();
        bool ok = false;
        qint64 tomar = 0;
        try {
            ok = turno.tomar(mesa, 2 + azar.entre(0, 3), azar);
            tomar = reloj.nsecsElapsed();
            ok = ok && turno.cobrar(mesa) > 0;
        } catch (const DatabaseError& e) {
            fprintf(stderr, "%s\n", e.text().toUtf8().constData());
        }
        const qint64 total = reloj.nsecsElapsed();
        if (!ok) {
            ++fallidas;
            if (!turno.advertencia().isEmpty())
                fprintf(stderr, "%s\n", turno.advertencia().toUtf8().constData());
        }
        printf("T %.3f %.3f\n", static_cast<double>(tomar) / 1e6, static_cast<double>(total - tomar) / 1e6);
    }
    printf("FALLIDAS %d\n", fallidas);
    fflush(stdout);
    ConexionBD = nullptr;
    return 0;
}

// Numbers after each word of a station's last line.
QMap<QString, double> cifras(const QByteArray& salida)
{
    QMap<QString, double> r;
    for (const QByteArray& linea : salida.split('\n')) {
        const QList<QByteArray> partes = linea.trimmed().split(' ');
        for (int i = 0; i + 1 < partes.size(); i += 2)
            r[QString::fromLatin1(partes[i])] += partes[i + 1].toDouble();
    }
    return r;
}

QMap<QString, double> lanzar(const QStringList& argumentos, int estaciones)
{
    std::vector<std::unique_ptr<QProcess>> procesos;
    for (int i = 0; i < estaciones; ++i) {
        procesos.push_back(std::make_unique<QProcess>());
        procesos.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList a = argumentos;
        a.insert(2, QString::number(7919u * (i + 1)));
        procesos.back()->start(QCoreApplication::applicationFilePath(), a);
    }
    QMap<QString, double> total;
    for (auto& p : procesos) {
        p->waitForFinished(-1);
        const QMap<QString, double> c = cifras(p->readAllStandardOutput());
        for (auto it = c.cbegin(); it != c.cend(); ++it)
            total[it.key()] += it.value();
        if (p->exitCode() != 0)
            total[QStringLiteral("CAIDAS")] += 1;
    }
    return total;
}

double numero(clsConnAdmin& c, const QString& sql)
{
    return c.Query(sql).Fields(0).toDouble();
}

bool comprobar(bool ok, const char* que)
{
    printf("  %-60s %s\n", que, ok ? "sí" : "NO");
    return ok;
}

bool escenarios(bool postgres, int segundos)
{
    const char* motor = postgres ? "PostgreSQL" : "SQLite";
    BaseBench bd(postgres, true);
    clsConnAdmin c(bd.destino);
    c.comando(QStringLiteral("UPDATE Comandas SET Fecha = '2025-03-07' WHERE NombreProducto = 'Registro de Control'"));
    for (const auto& p : kProductos)
        c.comando(QStringLiteral("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, PrecioUnidad) "
                                 "VALUES (?, ?, 'PLATOS', 0)"),
                  {QString::fromLatin1(p[0]), QString::fromLatin1(p[1])});
    QRandomGenerator azar(20251213);
    {
        Transaccion t(c);
        for (int n = 1; n <= kMesasCobro; ++n)
            for (int i = 0, k = 2 + azar.bounded(2); i < k; ++i) {
                const auto& p = kProductos[azar.bounded(5)];
                c.comando(QStringLiteral("INSERT INTO Comandas (CodigoAB, idMesa, NombreProducto, Cantidad, Valor, "
                                         "Fecha, Hora, Estado, Concepto, idFactura) VALUES (?, ?, ?, -1, ?, "
                                         "'2025-03-07', '12:00:00', 'Pendiente', 'Ventas', 0)"),
                          {QString::fromLatin1(p[0]), nombreMesa(n), QString::fromLatin1(p[1]),
                           1000.0 + 100.0 * azar.bounded(90)});
            }
        t.commit();
    }
    const double sembrado = numero(c, QStringLiteral("SELECT SUM(Valor) FROM Comandas WHERE Concepto = 'Ventas'"));
    bool ok = true;

    printf("%s: dos estaciones cobran las mismas %d mesas\n", motor, kMesasCobro);
    QElapsedTimer reloj;
    reloj.start();
    const QMap<QString, double> cobro = lanzar({QStringLiteral("--cobro"), bd.destino}, 2);
    printf("  %lld ms; cobradas %.0f, rechazadas %.0f, fallos %.0f\n", static_cast<long long>(reloj.elapsed()),
           cobro.value(QStringLiteral("COBRADAS")), cobro.value(QStringLiteral("RECHAZADAS")),
           cobro.value(QStringLiteral("FALLOS")));
    const double recibido =
        -numero(c, QStringLiteral("SELECT COALESCE(SUM(Valor), 0) FROM Comandas WHERE Concepto = 'Caja Recibido'"));
    const double facturado = numero(
        c, QStringLiteral("SELECT COALESCE(SUM(Valor), 0) FROM Comandas WHERE Concepto = 'Ventas' AND Estado = 'Cancelado'"));
    printf("  facturado %.0f, recibido %.0f\n", facturado, recibido);
    ok &= comprobar(cobro.value(QStringLiteral("COBRADAS")) == kMesasCobro, "cada mesa cobrada una vez");
    ok &= comprobar(numero(c, QStringLiteral("SELECT COUNT(DISTINCT idFactura) FROM Comandas WHERE Concepto = "
                                             "'Ventas' AND Estado = 'Cancelado'")) == kMesasCobro,
                    "una factura por mesa");
    ok &= comprobar(numero(c, QStringLiteral("SELECT COUNT(*) FROM Comandas WHERE Estado = 'Pendiente' AND "
                                             "Concepto = 'Ventas'")) == 0,
                    "ninguna línea abierta");
    ok &= comprobar(Dinero::iguales(recibido, facturado) && Dinero::iguales(facturado, sembrado),
                    "dinero recibido = dinero facturado = valor de las mesas");

    printf("%s: cuatro estaciones graban líneas en %d mesas durante %d s\n", motor, kMesasGrabado, segundos);
    const double lineasAntes = numero(c, QStringLiteral("SELECT COUNT(*) FROM Comandas WHERE Concepto = 'Ventas'"));
    const double valorAntes = numero(c, QStringLiteral("SELECT SUM(Valor) FROM Comandas WHERE Concepto = 'Ventas'"));
    const QMap<QString, double> grabado =
        lanzar({QStringLiteral("--grabado"), bd.destino, QString::number(segundos)}, 4);
    printf("  grabados %.0f (%.1f por segundo), rechazados por cambios de otra estación %.0f, por espera agotada "
           "%.0f; líneas nuevas %.0f\n",
           grabado.value(QStringLiteral("GRABADAS")), grabado.value(QStringLiteral("GRABADAS")) / segundos,
           grabado.value(QStringLiteral("MODIFICADAS")), grabado.value(QStringLiteral("OCUPADAS")),
           grabado.value(QStringLiteral("LINEAS")));
    ok &= comprobar(grabado.value(QStringLiteral("CAIDAS")) == 0, "ninguna estación falló");
    ok &= comprobar(numero(c, QStringLiteral("SELECT COUNT(*) FROM Comandas WHERE Concepto = 'Ventas'")) ==
                        lineasAntes + grabado.value(QStringLiteral("LINEAS")),
                    "ninguna línea grabada se perdió");
    ok &= comprobar(Dinero::iguales(numero(c, QStringLiteral("SELECT SUM(Valor) FROM Comandas WHERE Concepto = 'Ventas'")),
                                    valorAntes + grabado.value(QStringLiteral("VALOR"))),
                    "el valor de las mesas es el valor grabado");
    {
        std::unique_ptr<clsConnAdmin> propia;
        prepararEstacion(bd.destino, propia);
        for (int n = 1; n <= kMesasGrabado; ++n)
            cobrar(nombreMesa(kMesasCobro + n));
        ConexionBD = nullptr;
    }
    const double recibido2 =
        -numero(c, QStringLiteral("SELECT COALESCE(SUM(Valor), 0) FROM Comandas WHERE Concepto = 'Caja Recibido'"));
    const double facturado2 = numero(
        c, QStringLiteral("SELECT COALESCE(SUM(Valor), 0) FROM Comandas WHERE Concepto = 'Ventas' AND Estado = 'Cancelado'"));
    ok &= comprobar(Dinero::iguales(recibido2, facturado2) &&
                        Dinero::iguales(facturado2, valorAntes + grabado.value(QStringLiteral("VALOR"))),
                    "cobradas las mesas: dinero recibido = dinero facturado");
    return ok;
}

double media(const std::vector<double>& v, size_t desde, size_t hasta)
{
    double suma = 0;
    for (size_t i = desde; i < hasta; ++i)
        suma += v[i];
    return hasta > desde ? suma / static_cast<double>(hasta - desde) : 0.0;
}

// Another connection holding a read open on an SQLite file, as a long report or a second program
// reading the file does: from its start until `segundos` have passed or it is stopped.
class LecturaAbierta
{
public:
    LecturaAbierta(const QString& archivo, int segundos)
    {
        sqlite3_open_v2(archivo.toUtf8().constData(), &m_conexion, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(m_conexion, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(m_conexion, "SELECT COUNT(*) FROM Comandas", -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            m_filas = sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
        m_reloj.start();
        m_hilo = std::thread([this, segundos] {
            std::unique_lock<std::mutex> cierre(m_cerrojo);
            m_aviso.wait_for(cierre, std::chrono::seconds(segundos), [this] { return m_parar; });
            sqlite3_exec(m_conexion, "COMMIT", nullptr, nullptr, nullptr);
            m_abierta = m_reloj.elapsed();
        });
    }
    ~LecturaAbierta() { parar(); }
    LecturaAbierta(const LecturaAbierta&) = delete;
    LecturaAbierta& operator=(const LecturaAbierta&) = delete;

    // Ends the read now, if it is still open; gives how long it was open, in ms.
    qint64 parar()
    {
        if (m_hilo.joinable()) {
            {
                std::lock_guard<std::mutex> cierre(m_cerrojo);
                m_parar = true;
            }
            m_aviso.notify_all();
            m_hilo.join();
            sqlite3_close(m_conexion);
        }
        return m_abierta;
    }
    // The rows its statement read (-1 when it read none: then it held nothing open).
    qint64 filas() const { return m_filas; }

private:
    sqlite3* m_conexion = nullptr;
    qint64 m_filas = -1;
    QElapsedTimer m_reloj;
    qint64 m_abierta = 0;
    std::mutex m_cerrojo;
    std::condition_variable m_aviso;
    bool m_parar = false;
    std::thread m_hilo;
};

// A night's times, in ms.
struct CifrasNoche {
    double cuentaMediana = 0, cuentaP90 = 0, cobroMediana = 0, cobroP90 = 0, totalMs = 0;
};

bool noche(bool postgres, int cuentas, int lectura = 0, CifrasNoche* cifrasNoche = nullptr, bool sinCorte = false)
{
    constexpr int kEstaciones = 4;
    constexpr size_t kTramo = 30;
    const char* motor = postgres ? "PostgreSQL" : "SQLite";
    BaseBench bd(postgres, true);
    // The menu is entered at a station that stays open all night: the database is never closed,
    // so the planner has no statistics but those the program itself takes.
    std::unique_ptr<clsConnAdmin> propia = abrirEstacion(bd.destino);
    TurnoEstacion(true);
    clsConnAdmin& c = *propia;

    printf("%s: una noche, %d estaciones toman y cobran %d cuentas cada una%s%s\n", motor, kEstaciones, cuentas,
           lectura > 0 ? qPrintable(QStringLiteral(", con una lectura abierta hasta %1 s").arg(lectura)) : "",
           sinCorte && !postgres ? ", sin copia ni corte del registro" : "");
    // The log's size, watched while the night lasts.
    std::atomic<bool> terminada{false};
    std::atomic<qint64> mayorLog{0};
    // Each time the log's header shows another start (the engine numbers them there), the log was
    // started over, in the file it had or in a file cut back; each time the file is found shorter
    // than the look before, it was cut back (emptied or brought back to its bound).
    std::atomic<int> vueltasLog{0};
    std::atomic<int> cortesLog{0};
    std::thread vigia;
    std::unique_ptr<LecturaAbierta> lector;
    if (!postgres) {
        vigia = std::thread([&] {
            const std::filesystem::path log = (bd.destino + QStringLiteral("-wal")).toStdString();
            qint64 antes = 0;
            QByteArray inicio;
            while (!terminada.load()) {
                std::error_code e;
                const auto t = static_cast<qint64>(std::filesystem::file_size(log, e));
                if (!e && t > mayorLog.load())
                    mayorLog.store(t);
                if (!e && t < antes)
                    ++cortesLog;
                if (!e)
                    antes = t;
                // Bytes 12 to 15 of the header: how many times the log was started over.
                QFile archivo(QString::fromStdString(log.string()));
                if (archivo.open(QIODevice::ReadOnly)) {
                    const QByteArray cabecera = archivo.read(16);
                    if (cabecera.size() == 16) {
                        if (!inicio.isEmpty() && cabecera.mid(12, 4) != inicio)
                            ++vueltasLog;
                        inicio = cabecera.mid(12, 4);
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
        if (lectura > 0)
            lector = std::make_unique<LecturaAbierta>(bd.destino, lectura);
    }
    QElapsedTimer reloj;
    reloj.start();
    std::vector<std::unique_ptr<QProcess>> procesos;
    for (int i = 1; i <= kEstaciones; ++i) {
        procesos.push_back(std::make_unique<QProcess>());
        procesos.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        procesos.back()->start(QCoreApplication::applicationFilePath(),
                               {QStringLiteral("--noche-estacion"), bd.destino, QString::number(i),
                                QString::number(cuentas), sinCorte ? QStringLiteral("1") : QStringLiteral("0")});
    }
    bool ok = true;
    int fallidas = 0;
    std::vector<double> cobros;
    std::vector<double> todas;
    for (size_t e = 0; e < procesos.size(); ++e) {
        QProcess& p = *procesos[e];
        p.waitForFinished(-1);
        std::vector<double> cuenta;
        std::vector<double> cobro;
        for (const QByteArray& linea : p.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> partes = linea.trimmed().split(' ');
            if (partes.size() == 3 && partes[0] == "T") {
                cobro.push_back(partes[2].toDouble());
                cuenta.push_back(partes[1].toDouble() + partes[2].toDouble());
            } else if (partes.size() == 2 && partes[0] == "FALLIDAS") {
                fallidas += partes[1].toInt();
            }
        }
        fallidas += p.exitCode() != 0 || static_cast<int>(cuenta.size()) != cuentas ? 1 : 0;
        cobros.insert(cobros.end(), cobro.begin(), cobro.end());
        todas.insert(todas.end(), cuenta.begin(), cuenta.end());
        if (cuenta.size() < 2 * kTramo)
            continue;
        const double primeras = media(cuenta, 0, kTramo);
        const double ultimas = media(cuenta, cuenta.size() - kTramo, cuenta.size());
        printf("  estación %zu: tomar y cobrar una cuenta, primeras %zu %.1f ms, últimas %zu %.1f ms (%.2f×); "
               "cobrar %.1f → %.1f ms\n",
               e + 1, kTramo, primeras, kTramo, ultimas, ultimas / primeras, media(cobro, 0, kTramo),
               media(cobro, cobro.size() - kTramo, cobro.size()));
        ok &= comprobar(ultimas <= 1.5 * primeras, "las últimas 30 cuentas cuestan a lo más 1,5 veces las primeras");
    }
    const qint64 duracion = reloj.elapsed();
    if (lector) {
        const qint64 abierta = lector->parar();
        printf("  lectura abierta %lld ms (%lld filas leídas)\n", static_cast<long long>(abierta),
               static_cast<long long>(lector->filas()));
        ok &= comprobar(lector->filas() >= 0, "la lectura quedó abierta");
    }
    terminada.store(true);
    if (vigia.joinable())
        vigia.join();
    printf("  %lld ms; cuentas %zu; tomar y cobrar: mediana %.1f ms, p90 %.1f ms, peor %.1f ms; cobrar: mediana "
           "%.1f ms, p90 %.1f ms, peor %.1f ms\n",
           static_cast<long long>(duracion), todas.size(), mediana(todas), percentil(todas, 0.9),
           todas.empty() ? 0.0 : *std::max_element(todas.begin(), todas.end()), mediana(cobros),
           percentil(cobros, 0.9), cobros.empty() ? 0.0 : *std::max_element(cobros.begin(), cobros.end()));
    if (!postgres)
        printf("  registro (-wal) a lo más %.1f MB, vuelto a empezar %d veces, el archivo recortado %d\n",
               static_cast<double>(mayorLog.load()) / 1048576.0, vueltasLog.load(), cortesLog.load());
    if (cifrasNoche)
        *cifrasNoche = {mediana(todas), percentil(todas, 0.9), mediana(cobros), percentil(cobros, 0.9),
                        static_cast<double>(duracion)};
    if (!postgres)
        printf("  estadísticas del planificador al final: %s\n",
               numero(c, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'sqlite_stat1'")) > 0
                   ? "tomadas por el programa"
                   : "ninguna");
    const double recibido =
        -numero(c, QStringLiteral("SELECT COALESCE(SUM(Valor), 0) FROM Comandas WHERE Concepto = 'Caja Recibido'"));
    const double facturado = numero(
        c, QStringLiteral("SELECT COALESCE(SUM(Valor), 0) FROM Comandas WHERE Concepto = 'Ventas' AND Estado = 'Cancelado'"));
    ok &= comprobar(fallidas == 0, "ninguna cuenta ni estación falló");
    ok &= comprobar(numero(c, QStringLiteral("SELECT COUNT(DISTINCT idFactura) FROM Comandas WHERE Concepto = "
                                             "'Ventas' AND Estado = 'Cancelado'")) == kEstaciones * cuentas,
                    "una factura por cuenta");
    ok &= comprobar(numero(c, QStringLiteral("SELECT COUNT(*) FROM Comandas WHERE Estado = 'Pendiente' AND "
                                             "Concepto = 'Ventas'")) == 0,
                    "ninguna línea abierta");
    ok &= comprobar(recibido > 0 && Dinero::iguales(recibido, facturado), "dinero recibido = dinero facturado");
    ConexionBD = nullptr;
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    MemoriaProceso::fijarLimites();
    Reloj::leerZonaUnaVez();
    plataformaSinPantalla();
    QGuiApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() == 4 && a[1] == QLatin1String("--cobro"))
        return estacionCobro(a[2], a[3].toUInt());
    if (a.size() == 5 && a[1] == QLatin1String("--grabado"))
        return estacionGrabado(a[2], a[3].toUInt(), a[4].toInt());
    if (a.size() == 6 && a[1] == QLatin1String("--noche-estacion"))
        return estacionNoche(a[2], a[3].toInt(), a[4].toInt(), a[5] == QLatin1String("1"));
    const auto opcion = [&a](const QString& nombre, int siNo) {
        const int i = static_cast<int>(a.indexOf(nombre));
        return i > 0 && i + 1 < a.size() ? qMax(1, a[i + 1].toInt()) : siNo;
    };
    const int segundos = opcion(QStringLiteral("--segundos"), 60);
    const int cuentas = opcion(QStringLiteral("--noche"), 400);
    if (a.contains(QStringLiteral("--lectura"))) {
        // The same night on SQLite without and with a long read open.
        const int lectura = opcion(QStringLiteral("--lectura"), 90);
        CifrasNoche sin;
        CifrasNoche con;
        bool ok = noche(false, cuentas, 0, &sin);
        ok &= noche(false, cuentas, lectura, &con);
        printf("SQLite: con la lectura abierta / sin ella: noche %.2f×; cobrar: mediana %.2f×, p90 %.2f×; tomar y "
               "cobrar: mediana %.2f×, p90 %.2f×\n",
               con.totalMs / sin.totalMs, con.cobroMediana / sin.cobroMediana, con.cobroP90 / sin.cobroP90,
               con.cuentaMediana / sin.cuentaMediana, con.cuentaP90 / sin.cuentaP90);
        ok &= comprobar(con.cobroMediana <= 1.5 * sin.cobroMediana && con.cobroP90 <= 1.5 * sin.cobroP90,
                        "cobrar con la lectura abierta: mediana y p90 a lo más 1,5 veces");
        return ok ? 0 : 1;
    }
    // With --noche only the night is run.
    const bool todo = !a.contains(QStringLiteral("--noche"));
    bool ok = true;
    for (const bool postgres : {false, true}) {
        if (postgres && servidorPg().isEmpty())
            break;
        if (todo)
            ok &= escenarios(postgres, segundos);
        ok &= noche(postgres, cuentas, 0, nullptr, a.contains(QStringLiteral("--sin-corte")));
    }
    return ok ? 0 : 1;
}
