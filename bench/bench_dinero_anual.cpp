// Cost of the paths that move money, on a history of the restaurant (BRIVANTA_HISTORIA, a SQLite
// file or a postgresql:// URI, made by `generar_historia --abierto 1000`: the open day holds 1,000
// settled invoices with the drawer counted): saving a 10-line order, settling a bill with two
// payments, reading an open account on a day of 20,000 lines, the final day close of the open day,
// and a month's sales by product. Each is measured through the program and, beside it (`…Crudo`),
// as the very statements the program sent, recorded and sent again through the engine's own client
// library on the same kind of connection.
//
// The benchmarks write only into copies of the history: a file in a temporary folder, or a
// database made on the server with the history as its template. The order, the settlement and the
// account read share one copy, each run inside a transaction rolled back afterwards (the server's
// sequences set back too), so every run starts from the same rows and the commit is left out of
// both figures alike. Every run of the close gets a fresh copy, its commit and its statistics
// refresh included.
#include "foundation/base/MemoriaProceso.h"
#include "foundation/base/Reloj.h"
#include "BaseHistoria.h"
#include "Mediana.h"
#include "SentenciasGrabadas.h"
#include "historia/SinPantalla.h"

#include "catalogue/DAO_Productos.h"
#include "closing/CierreDiario.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/db/EsquemaBD.h"
#include "foundation/db/clsConnAdmin.h"
#include "orders/DAO_Comandas.h"
#include "orders/clsAcompanamientos.h"
#include "orders/clsComandas.h"
#include "settings/VariablesGlobales.h"
#include "statistics/DevolucionModelo.h"
#include "statistics/EstadisticasVentasModelo.h"
#include "users/clsUsuario.h"

#include "PrincipalBench.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace
{

constexpr int kLineasDia = 20000;
constexpr int kLineasPedido = 10;

// A copy of a history (the year's unless named) that a benchmark may write into, removed with
// the object.
class CopiaHistoria
{
public:
    explicit CopiaHistoria(const QString& origen = baseHistoria())
    {
        static int serie = 0;
        if (clsConnAdmin::motorDe(origen) == MotorBD::SQLite) {
            destino = m_carpeta.filePath(QStringLiteral("copia.db"));
            if (!QFile::copy(origen, destino))
                throw std::runtime_error("no se pudo copiar la historia");
            return;
        }
        QUrl url(origen);
        const QString plantilla = url.path().mid(1);
        m_base = QStringLiteral("copia_%1_%2").arg(QCoreApplication::applicationPid()).arg(serie++);
        // Copied file by file, between two checkpoints of the server's own. Copied through the
        // server's log (the default since version 15) the copy leaves a few hundred megabytes of log
        // behind it, and the checkpoint they bring about falls in the middle of some measured runs
        // and not others: every page a run then changes is written to the log whole.
        clsConnAdmin servidorCopia = servidor(url);
        const QString copia = QStringLiteral("CREATE DATABASE %1 TEMPLATE \"%2\"").arg(m_base, plantilla);
        try {
            servidorCopia.comando(copia + QStringLiteral(" STRATEGY FILE_COPY"));
        } catch (const DatabaseError&) {
            servidorCopia.comando(copia); // a server before version 15 copies file by file anyway
        }
        url.setPath(QLatin1Char('/') + m_base);
        destino = url.toString();
    }
    ~CopiaHistoria()
    {
        if (!m_base.isEmpty())
            servidor(QUrl(destino)).comando(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_base));
    }
    CopiaHistoria(const CopiaHistoria&) = delete;
    CopiaHistoria& operator=(const CopiaHistoria&) = delete;

    QString destino;

private:
    static clsConnAdmin servidor(QUrl url)
    {
        url.setPath(QStringLiteral("/postgres"));
        url.setQuery(QString());
        return clsConnAdmin(url.toString());
    }

    QTemporaryDir m_carpeta;
    QString m_base;
};

// The program at a station of the copy: its connection, the business date of the open day and
// the cashier logged in.
struct Estacion {
    CopiaHistoria copia;
    std::unique_ptr<clsConnAdmin> conn;

    explicit Estacion(const QString& origen = baseHistoria()) : copia(origen)
    {
        conn = EsquemaBD::abrir(copia.destino, false);
        ConexionBD = conn.get();
        FechaSistema = DAO_Comandas().fechaTrabajo();
        FechaSistemaDia = QDate::fromString(FechaSistema, Qt::ISODate);
        Regimen = QStringLiteral("Comun");
        UsuarioActual = clsUsuario();
        UsuarioActual.setNombre(QStringLiteral("CAJERO"));
    }
    ~Estacion()
    {
        ConexionBD = nullptr;
        conn.reset();
    }

    // The server's sequences as they are now, to set back after a rolled-back run (a rollback
    // leaves them advanced, and the recorded statements name the rows they made).
    QList<QPair<QString, qint64>> secuencias()
    {
        QList<QPair<QString, qint64>> s;
        if (conn->motor() != MotorBD::PostgreSQL)
            return s;
        for (Recordset rs = conn->Query(QStringLiteral("SELECT schemaname || '.' || sequencename AS n, last_value AS v "
                                                       "FROM pg_sequences WHERE last_value IS NOT NULL"));
             !rs.Eof(); rs.MoveNext())
            s.append({rs.texto(QStringLiteral("n")), static_cast<qint64>(rs.numero(QStringLiteral("v")))});
        return s;
    }
    void devolverSecuencias(const QList<QPair<QString, qint64>>& s)
    {
        for (const auto& [nombre, valor] : s)
            conn->Query(QStringLiteral("SELECT setval(?, ?)"), {nombre, valor});
    }
};

QString mesaLibre()
{
    return QStringLiteral("777");
}

// The open day grown to 20,000 lines with more settled invoices, as on a very busy day.
void llenarDia(clsConnAdmin& conn)
{
    const QString columnas = QStringLiteral(
        "CodigoAB, idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, Estado, Concepto, Especie, "
        "Detalle, ImpX, ImpVr, BImp, idFactura, Tercero, Usuario");
    Transaccion t(conn);
    for (;;) {
        const int hay = static_cast<int>(conn.Query(QStringLiteral("SELECT COUNT(*) AS n FROM Comandas")).numero(
            QStringLiteral("n")));
        if (hay >= kLineasDia)
            break;
        conn.comando(QStringLiteral("INSERT INTO Comandas (%1) SELECT %1 FROM Comandas WHERE Estado = 'Cancelado' "
                                    "ORDER BY IDCOMANDA LIMIT %2")
                         .arg(columnas)
                         .arg(kLineasDia - hay));
    }
    t.commit();
}

QList<clsComandas> pedido()
{
    QList<clsComandas> lineas;
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT CodigoAB, NombreProducto, PrecioUnidad FROM PRODUCTOS "
                                                    "WHERE PrecioUnidad > 0 ORDER BY CodigoAB LIMIT %1")
                                         .arg(kLineasPedido));
    for (; !rs.Eof(); rs.MoveNext()) {
        clsComandas l;
        l.setCodigoAB(rs.texto(QStringLiteral("CodigoAB")));
        l.setNombreProducto(rs.texto(QStringLiteral("NombreProducto")));
        l.setCantidad(-1);
        l.setValor(rs.numero(QStringLiteral("PrecioUnidad")));
        l.setMesero(QStringLiteral("CAJERO"));
        lineas << l;
    }
    return lineas;
}

void grabarPedido(const QList<clsComandas>& lineas, CatalogoAlGrabar* catalogo = nullptr)
{
    QList<clsAcompanamientos> acompanamientos;
    const QList<LineaComanda> ninguna;
    DAO_Comandas().setCuentaMesa(lineas, mesaLibre(), acompanamientos, 0, 0, 0, true, &ninguna, catalogo);
}

// The account of the free table as the payment screen reads it, paid half in cash and the rest by card.
DatosCuenta cuentaConDosPagos()
{
    qint64 factura = 0;
    QString mesa = mesaLibre();
    DatosCuenta c = DAO_Comandas().getCuenta(factura, mesa, 0.0);
    PagoCuenta efectivo;
    efectivo.Etiqueta = QStringLiteral("Efectivo");
    efectivo.Valor = std::round(c.Total / 200.0) * 100.0;
    PagoCuenta tarjeta;
    tarjeta.Medio = 1;
    tarjeta.Etiqueta = QStringLiteral("Tarjeta");
    tarjeta.Valor = c.Total - efectivo.Valor;
    c.Pagos = {efectivo, tarjeta};
    return c;
}

// The station shared by the order, the settlement and the account read.
std::unique_ptr<Estacion>& ranura()
{
    static std::unique_ptr<Estacion> e;
    return e;
}

Estacion& compartida()
{
    if (!ranura()) {
        ranura() = std::make_unique<Estacion>();
        llenarDia(*ranura()->conn);
    }
    ConexionBD = ranura()->conn.get();
    return *ranura();
}

// One measured piece of work on the shared station, each run inside a transaction rolled back:
// `antes` readies the rows (not measured), `trabajo` is measured; with `crudo` what is measured is
// the statements `trabajo` sent on a first run, sent again raw.
void enDiaCompartido(benchmark::State& state, const std::function<void()>& antes,
                     const std::function<void()>& trabajo, bool crudo)
{
    Estacion& e = compartida();
    SinPantalla pantalla;
    SentenciasGrabadas grabadas;
    const auto secuencias = e.secuencias();
    auto correr = [&](const std::function<void()>& medido, bool medir) {
        e.conn->BeginTrans();
        antes();
        if (medir)
            state.ResumeTiming();
        medido();
        if (medir)
            state.PauseTiming();
        e.conn->RollbackTrans();
        e.devolverSecuencias(secuencias);
    };
    if (crudo)
        correr([&] { grabadas.grabar(*e.conn, trabajo); }, false);
    QString error;
    for (auto _ : state) {
        state.PauseTiming();
        correr(
            [&] {
                if (!crudo)
                    trabajo();
                else if (error.isEmpty())
                    error = grabadas.reproducir(*e.conn);
            },
            true);
        state.ResumeTiming();
    }
    grabadas.olvidarPreparadas();
    if (!error.isEmpty())
        state.SkipWithError(error.toStdString().c_str());
    else if (!pantalla.advertencia().isEmpty())
        state.SkipWithError(pantalla.advertencia().toStdString().c_str());
    if (crudo)
        state.counters["sentencias"] = grabadas.cantidad();
}

void BM_GrabarPedido(benchmark::State& state, bool crudo)
{
    compartida();
    const QList<clsComandas> lineas = pedido();
    if (lineas.size() != kLineasPedido)
        state.SkipWithError("la carta no tiene 10 productos con precio");
    enDiaCompartido(state, [] {}, [&] { grabarPedido(lineas); }, crudo);
}
BENCHMARK_CAPTURE(BM_GrabarPedido, Programa, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GrabarPedido, Crudo, true)->Unit(benchmark::kMillisecond);

// The same order saved as the order screen saves it, each line held to the catalogue: the
// catalogue's change mark read (and held until the save commits) inside the save, unchanged since
// the lines were priced, so no product is read again.
void BM_GrabarPedidoCatalogo(benchmark::State& state, bool crudo)
{
    compartida();
    QList<clsComandas> lineas = pedido();
    CatalogoAlGrabar catalogo;
    const qint64 marca = DAO_Productos().getMarcaCatalogo();
    for (int i = 0; i < lineas.size(); ++i) {
        lineas[i].setIdComandServer(i + 1);
        catalogo.lecturas.insert(i + 1, {marca, lineas[i].valor(), 0});
    }
    enDiaCompartido(state, [] {}, [&] { grabarPedido(lineas, &catalogo); }, crudo);
    if (!catalogo.avisos.isEmpty())
        state.SkipWithError("el catálogo cambió los precios");
}
BENCHMARK_CAPTURE(BM_GrabarPedidoCatalogo, Programa, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GrabarPedidoCatalogo, Crudo, true)->Unit(benchmark::kMillisecond);

void BM_LiquidarDosPagos(benchmark::State& state, bool crudo)
{
    compartida();
    const QList<clsComandas> lineas = pedido();
    DatosCuenta cuenta;
    qint64 factura = 0;
    enDiaCompartido(
        state,
        [&] {
            grabarPedido(lineas);
            cuenta = cuentaConDosPagos();
        },
        [&] { factura = DAO_Comandas().CancelarCuenta(cuenta); }, crudo);
    if (!crudo && factura <= 0)
        state.SkipWithError("la cuenta no se liquidó");
}
BENCHMARK_CAPTURE(BM_LiquidarDosPagos, Programa, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LiquidarDosPagos, Crudo, true)->Unit(benchmark::kMillisecond);

void BM_LeerCuenta(benchmark::State& state, bool crudo)
{
    compartida();
    const QList<clsComandas> lineas = pedido();
    int leidas = 0;
    enDiaCompartido(
        state, [&] { grabarPedido(lineas); },
        [&] {
            qint64 factura = 0;
            QString mesa = mesaLibre();
            leidas = static_cast<int>(DAO_Comandas().getCuenta(factura, mesa, 0.0).Lineas.size()) - 1;
        },
        crudo);
    if (!crudo && leidas != kLineasPedido)
        state.SkipWithError("la cuenta no tiene sus 10 líneas");
    state.counters["lineas_dia"] = kLineasDia;
}
BENCHMARK_CAPTURE(BM_LeerCuenta, Programa, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LeerCuenta, Crudo, true)->Unit(benchmark::kMicrosecond);

// A sale line of an invoice for a return to name: with `historia` one of the middle of the closed
// year, otherwise one of the open day. Empty when there is none.
QPair<QString, QString> facturaConVenta(clsConnAdmin& conn, bool historia)
{
    const qint64 primera = static_cast<qint64>(
        conn.Query(QStringLiteral("SELECT MIN(idFactura) AS n FROM Comandas WHERE Estado = 'Cancelado' "
                                  "AND Concepto = 'Ventas' AND idFactura > 0"))
            .numero(QStringLiteral("n")));
    const Recordset rs =
        historia ? conn.Query(QStringLiteral("SELECT idFactura, CodigoAB FROM CONGEN WHERE Concepto = 'Ventas' "
                                             "AND idFactura = ?"),
                              {QString::number(primera / 2)})
                 : conn.Query(QStringLiteral("SELECT idFactura, CodigoAB FROM Comandas WHERE Estado = 'Cancelado' "
                                             "AND Concepto = 'Ventas' AND idFactura >= ? ORDER BY idFactura"),
                              {primera + 500});
    if (rs.Eof())
        return {};
    return {rs.texto(QStringLiteral("idFactura")), rs.texto(QStringLiteral("CodigoAB"))};
}

// What a return of one unit gives back at most, as the return screen proposes it once the
// quantity and the invoice are typed: one read of what the invoice sold of the product (in the
// open day and in the history) and of what came back of it before.
void BM_VentaDevolucion(benchmark::State& state, bool crudo)
{
    Estacion& e = compartida();
    const bool historia = state.range(0) != 0;
    const auto [factura, codigo] = facturaConVenta(*e.conn, historia);
    DevolucionModelo modelo;
    const DevolucionModelo::Propuesta p = modelo.elegirProducto(codigo, QStringLiteral("PRODUCTO"));
    if (factura.isEmpty() ||
        modelo.revisar({p.producto, QStringLiteral("1"), modelo.valorPara(QStringLiteral("1"), factura), factura})) {
        state.SkipWithError("no hay una factura con una venta que devolver");
        return;
    }
    enDiaCompartido(
        state, [] {}, [&] { benchmark::DoNotOptimize(modelo.valorPara(QStringLiteral("1"), factura)); }, crudo);
}
BENCHMARK_CAPTURE(BM_VentaDevolucion, Programa, false)
    ->ArgName("historia")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_VentaDevolucion, Crudo, true)
    ->ArgName("historia")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);

void BM_ProductosMes(benchmark::State& state, bool crudo)
{
    Estacion& e = compartida();
    QStringList grupos;
    for (Recordset g = e.conn->Query(QStringLiteral("SELECT DISTINCT SUBSTR(Codigo, 1, 3) AS g FROM Rvent "
                                                    "WHERE Concepto = 'Ventas' AND LENGTH(Codigo) >= 3"));
         !g.Eof(); g.MoveNext())
        grupos << g.texto(QStringLiteral("g"));
    const QDate enero(FechaSistemaDia.addDays(-1).year(), 1, 1);
    int productos = 0;
    enDiaCompartido(
        state, [] {},
        [&] {
            EstadisticasVentasModelo modelo;
            modelo.concepto = QStringLiteral("Ventas");
            productos = static_cast<int>(modelo.CargarProductosMes(enero.month(), enero.year(), grupos).filas.size());
        },
        crudo);
    if (!crudo)
        state.counters["productos"] = productos;
}
BENCHMARK_CAPTURE(BM_ProductosMes, Programa, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProductosMes, Crudo, true)->Unit(benchmark::kMillisecond);

// The statements of the close, recorded on its first run through the program.
SentenciasGrabadas& cierreGrabado()
{
    static SentenciasGrabadas s;
    return s;
}

// The program's final close of the open day on the station's connection: empty when it closed,
// otherwise what it said.
QString cerrarDia()
{
    SinPantalla pantalla;
    const CierreDiario::Resultado r = CierreDiario(true, {}, CierreDiario::Impresion{}).ejecutar();
    return r.exito ? pantalla.advertencia() : r.error;
}

// The final close of the open day on a fresh copy each run; `crudo` sends the recorded statements
// of a program's close instead.
void BM_CierreFinal(benchmark::State& state, bool crudo)
{
    ranura().reset();
    QString error;
    int facturas = 0;
    int dias = 0;
    auto cerrar = [&] {
        if (const QString e = cerrarDia(); error.isEmpty())
            error = e;
    };
    if (crudo && cierreGrabado().cantidad() == 0) {
        Estacion e;
        cierreGrabado().grabar(*e.conn, cerrar);
    }
    for (auto _ : state) {
        state.PauseTiming();
        {
            Estacion e;
            facturas = static_cast<int>(
                e.conn->Query(QStringLiteral("SELECT COUNT(DISTINCT idFactura) AS n FROM Comandas WHERE idFactura > 0 "
                               "AND NombreProducto <> 'Registro de Control'"))
                    .numero(QStringLiteral("n")));
            dias = static_cast<int>(
                e.conn->Query(QStringLiteral("SELECT COUNT(DISTINCT Fecha) AS n FROM CONGEN")).numero(QStringLiteral("n")));
            state.ResumeTiming();
            if (!crudo)
                cerrar();
            else if (error.isEmpty())
                error = cierreGrabado().reproducir(*e.conn);
            state.PauseTiming();
            cierreGrabado().olvidarPreparadas();
        }
        state.ResumeTiming();
    }
    if (!error.isEmpty())
        state.SkipWithError(error.toStdString().c_str());
    state.counters["facturas"] = facturas;
    state.counters["dias"] = dias;
    if (crudo)
        state.counters["sentencias"] = cierreGrabado().cantidad();
}
BENCHMARK_CAPTURE(BM_CierreFinal, Programa, false)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_CierreFinal, Crudo, true)->Unit(benchmark::kMillisecond)->Iterations(3);

// The close at a year against the close at a month (BRIVANTA_HISTORIA_MES names the month's
// history, made like the year's): one close of each per round, taking turns, each on a fresh
// copy, so that a change of the machine's speed falls on both alike. `ano/mes` is the median of
// the rounds' ratios; the time is the two closes of a round.
void BM_CierreAnoContraMes(benchmark::State& state)
{
    ranura().reset();
    const QString historias[2] = {qEnvironmentVariable("BRIVANTA_HISTORIA_MES"), baseHistoria()};
    std::vector<double> ms[2];
    std::vector<double> razones;
    int ronda = 0;
    for (auto _ : state) {
        double deLaRonda[2] = {};
        for (int k = 0; k < 2; ++k) {
            const int cual = (k + ronda) % 2;
            Estacion e(historias[cual]);
            QElapsedTimer reloj;
            reloj.start();
            if (const QString error = cerrarDia(); !error.isEmpty()) {
                state.SkipWithError(error.toStdString().c_str());
                return;
            }
            deLaRonda[cual] = static_cast<double>(reloj.nsecsElapsed()) / 1e6;
            ms[cual].push_back(deLaRonda[cual]);
        }
        razones.push_back(deLaRonda[1] / deLaRonda[0]);
        state.SetIterationTime((deLaRonda[0] + deLaRonda[1]) / 1e3);
        ++ronda;
    }
    state.counters["mes_ms"] = mediana(ms[0]);
    state.counters["ano_ms"] = mediana(ms[1]);
    state.counters["ano/mes"] = mediana(razones);
}

} // namespace

int main(int argc, char** argv)
{
    MemoriaProceso::fijarLimites();
    Reloj::leerZonaUnaVez();
    plataformaSinPantalla();
    QGuiApplication app(argc, argv);
    if (!qEnvironmentVariableIsEmpty("BRIVANTA_HISTORIA_MES"))
        benchmark::RegisterBenchmark("BM_CierreAnoContraMes", BM_CierreAnoContraMes)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(15);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ranura().reset();
    return 0;
}
