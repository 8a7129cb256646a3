// Cost of the screens that read a year of history (see BaseHistoria.h; SQLite or PostgreSQL): the
// invoice history of the last month and of the whole year (and that screen's list of the year, alone
// and with its grid filled), the
// stock card of one ingredient over the year, the book balances of every ingredient, and a month's
// sales by product. The invoice history is also measured as its bare statement through the engine's
// own client library, on the same connection, to tell the program's cost from the statement's: the
// single statement that read the list before it showed each invoice's printed tax, and the list's
// own statement (each rate's tax rounded in the engine) sent alone over the whole range. The
// program's reads count the statements and connections they use, and the connections they open.
#include "BaseHistoria.h"
#include "PrincipalBench.h"
#include "closing/HistoricoFacturasModelo.h"
#include "foundation/db/FuncionesAccess.h"
#include "foundation/db/OyenteSentencias.h"
#include "foundation/db/SentenciasPostgres.h"
#include "historia/SinPantalla.h"
#include "history/Dao_ConGen.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_MovInv.h"
#include "screens/closing/DialogHistoricoFacturas.h"
#include "settings/VariablesGlobales.h"
#include "statistics/EstadisticasVentasModelo.h"

#include <QDate>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <set>

namespace
{

struct Historia {
    std::unique_ptr<clsConnAdmin> conn;
    QDate ultimoCierre;
    QString insumo;

    Historia()
    {
        conn = EsquemaBD::abrir(baseHistoria(), false);
        ConexionBD = conn.get();
        Recordset rs = conn->Query(QStringLiteral("SELECT MAX(Fecha) AS f FROM CONGEN"));
        ultimoCierre = QDate::fromString(rs.texto(QStringLiteral("f")), Qt::ISODate);
        // The ingredient with the most movements: the longest stock card.
        Recordset i = conn->Query(QStringLiteral("SELECT Codigo, COUNT(*) AS n FROM MOVINV GROUP BY Codigo "
                                                 "ORDER BY COUNT(*) DESC, Codigo LIMIT 1"));
        insumo = i.texto(QStringLiteral("Codigo"));
        FechaSistemaDia = ultimoCierre.addDays(1);
        FechaSistema = FechaSistemaDia.toString(Qt::ISODate);
    }
};

Historia& historia()
{
    static Historia h;
    return h;
}

// The invoice history's statement as the program sent it before its rows showed each invoice's
// printed tax (the lines' tax summed, not rounded rate by rate), for the bare runs (the people and
// the order are put in by the program).
const char* const kFacturas =
    "SELECT f.mesa, f.id, f.total, f.subtotal, f.impuesto, f.hrs, f.fecha, f.tercero, NULL, NULL, NULL, f.especie, "
    "f.usuario, NULL, NULL, NULL, f.primera FROM (SELECT c.IdMesa AS mesa, CASE WHEN (LENGTH(c.IdFactura) <= 15 AND "
    "c.IdFactura <> '' AND %4) THEN CAST(c.IdFactura AS BIGINT) ELSE "
    "CLNG(c.IdFactura) END AS id, SUM(c.Valor) AS total, SUM(c.Valor - COALESCE(c.ImpVr, 0)) AS subtotal, "
    "SUM(COALESCE(c.ImpVr, 0)) AS impuesto, MAX(c.Hora) AS hrs, c.Fecha AS fecha, c.Especie AS especie, "
    "c.Tercero AS tercero, c.Usuario AS usuario, MIN(c.IDCOMANDA) AS primera FROM CONGEN AS c WHERE "
    "c.Concepto = 'Ventas' AND c.Valor <> 0 AND c.Fecha >= %1 AND c.Fecha <= %2 AND ((LENGTH(c.BImp) <= 15 AND "
    "c.BImp <> '' AND %3) OR ISNUMERIC(c.BImp) = 1) GROUP BY c.Fecha, c.IdFactura, "
    "c.IdMesa, c.Especie, c.Tercero, c.Usuario) AS f";

// "Only digits" as each engine is asked it (%3 the base, %4 the invoice number).
QString conCifras(const char* plantilla, MotorBD motor, const QString& p1, const QString& p2)
{
    const QString cifras = motor == MotorBD::SQLite ? QStringLiteral("%1 NOT GLOB '*[^0-9]*'")
                                                    : QStringLiteral("%1 !~ '[^0-9]'");
    return QString::fromLatin1(plantilla).arg(p1, p2, cifras.arg(QStringLiteral("c.BImp")),
                                              cifras.arg(QStringLiteral("c.IdFactura")));
}

// Runs a statement with two text parameters ("?" markers) through the engine's client library and
// reads every cell of every row as text; the number of rows.
int crudo(clsConnAdmin& conn, const QString& sql, const QString& a, const QString& b)
{
    const QByteArray pa = a.toUtf8(), pb = b.toUtf8();
    QVariant handle = conn.baseDatos().driver()->handle();
    if (conn.motor() == MotorBD::SQLite) {
        sqlite3* db = *static_cast<sqlite3**>(handle.data());
        const QByteArray texto = sql.toUtf8();
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, texto.constData(), -1, &s, nullptr) != SQLITE_OK)
            return -1;
        sqlite3_bind_text(s, 1, pa.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 2, pb.constData(), -1, SQLITE_STATIC);
        int filas = 0;
        while (sqlite3_step(s) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(s); ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(s, c));
            ++filas;
        }
        sqlite3_finalize(s);
        return filas;
    }
    PGconn* pg = *static_cast<PGconn**>(handle.data());
    const QByteArray texto = SentenciasPostgres::numerarMarcas(sql);
    const char* valores[2] = {pa.constData(), pb.constData()};
    PGresult* r = PQexecParams(pg, texto.constData(), 2, nullptr, valores, nullptr, nullptr, 0);
    int filas = PQresultStatus(r) == PGRES_TUPLES_OK ? PQntuples(r) : -1;
    for (int f = 0; f < filas; ++f)
        for (int c = 0; c < PQnfields(r); ++c)
            benchmark::DoNotOptimize(PQgetvalue(r, f, c));
    PQclear(r);
    return filas;
}

// The statements a piece of work sends on every connection, the part connections of a read in
// parts included, and how many connections sent them.
struct Sentencias {
    std::mutex cerrojo;
    QList<QString> textos;
    std::set<const clsConnAdmin*> conexiones;

    explicit Sentencias(const std::function<void()>& trabajo)
    {
        escucharSentencias([this](const clsConnAdmin& de, const QString& sql, const QVariantList&) {
            const std::lock_guard<std::mutex> guarda(cerrojo);
            textos << sql;
            conexiones.insert(&de);
        });
        try {
            trabajo();
        } catch (...) {
            escucharSentencias({});
            throw;
        }
        escucharSentencias({});
    }

    // Connections opened meanwhile: each new session's first setting.
    int aperturas() const
    {
        return static_cast<int>(std::count_if(textos.begin(), textos.end(), [](const QString& sql) {
            return sql.startsWith(QLatin1String("PRAGMA journal_mode")) ||
                   sql.startsWith(QLatin1String("SET client_encoding"));
        }));
    }
};

// The list's own statement, as the program sends it for a range read in one part.
QString sentenciaDeLaLista()
{
    static QString sql;
    if (sql.isEmpty()) {
        Historia& h = historia();
        QString dia = h.ultimoCierre.toString(Qt::ISODate), igual = dia;
        const Sentencias s([&] { Dao_ConGen().FacturasDia(dia, igual); });
        sql = s.textos.value(0);
    }
    return sql;
}

QString iso(const QDate& d)
{
    return d.toString(Qt::ISODate);
}

void facturas(benchmark::State& state, int dias)
{
    Historia& h = historia();
    for (auto _ : state) {
        QString desde = iso(h.ultimoCierre.addDays(1 - dias)), hasta = iso(h.ultimoCierre);
        const Recordset rs = Dao_ConGen().FacturasDia(desde, hasta);
        if (rs.RecordCount() == 0)
            state.SkipWithError("sin facturas");
        state.counters["facturas"] = rs.RecordCount();
    }
    // Counted once more, apart from the timed runs.
    QString desde = iso(h.ultimoCierre.addDays(1 - dias)), hasta = iso(h.ultimoCierre);
    const Sentencias s([&] { Dao_ConGen().FacturasDia(desde, hasta); });
    state.counters["sentencias"] = static_cast<double>(s.textos.size());
    state.counters["conexiones"] = static_cast<double>(s.conexiones.size());
    state.counters["aperturas"] = s.aperturas();
}

// `sql` alone over the range, its "?" markers the first and last day.
void facturasCrudo(benchmark::State& state, int dias, const QString& sql)
{
    Historia& h = historia();
    for (auto _ : state) {
        const int n = crudo(*h.conn, sql, iso(h.ultimoCierre.addDays(1 - dias)), iso(h.ultimoCierre));
        if (n <= 0)
            state.SkipWithError("la sentencia falló o no devolvió filas");
        state.counters["facturas"] = n;
    }
}

// The statement of before, as the engine was asked it.
QString sentenciaAnterior(MotorBD motor)
{
    return conCifras(kFacturas, motor, QStringLiteral("?"), QStringLiteral("?"));
}

// The list of the invoice history screen, as it fills its grid: the statement and the twelve cells
// of each row.
void BM_ListaFacturasAno(benchmark::State& state)
{
    Historia& h = historia();
    SinPantalla sinPantalla;
    for (auto _ : state) {
        auto modelo = std::make_unique<HistoricoFacturasModelo>();
        modelo->CargarFacturasDia(h.ultimoCierre.addDays(-364), h.ultimoCierre);
        if (modelo->lista().isEmpty())
            state.SkipWithError("sin facturas");
        state.counters["facturas"] = modelo->lista().size();
        state.PauseTiming();
        modelo.reset();
        state.ResumeTiming();
    }
}

// The invoice history screen opened and asked for the year: the list above, then its grid filled;
// the statements, connections and openings it sends are counted apart, as the list's are.
void BM_PantallaFacturasAno(benchmark::State& state)
{
    Historia& h = historia();
    SinPantalla sinPantalla;
    for (auto _ : state) {
        auto pantalla = std::make_unique<DialogHistoricoFacturas>();
        pantalla->setFechas(h.ultimoCierre.addDays(-364), h.ultimoCierre);
        pantalla->Consultar();
        if (pantalla->modelo().lista().isEmpty())
            state.SkipWithError("sin facturas");
        state.counters["facturas"] = pantalla->modelo().lista().size();
        // Filled is what the user waits for; closing the screen later is a wait of its own.
        state.PauseTiming();
        QElapsedTimer cierre;
        cierre.start();
        pantalla.reset();
        state.counters["cerrar_ms"] = static_cast<double>(cierre.nsecsElapsed()) / 1e6;
        state.ResumeTiming();
    }
    // Counted once more, apart from the timed run: what the screen sends beyond the list's read.
    const Sentencias s([&] {
        DialogHistoricoFacturas pantalla;
        pantalla.setFechas(h.ultimoCierre.addDays(-364), h.ultimoCierre);
        pantalla.Consultar();
    });
    state.counters["sentencias"] = static_cast<double>(s.textos.size());
    state.counters["conexiones"] = static_cast<double>(s.conexiones.size());
    state.counters["aperturas"] = s.aperturas();
}

void BM_FacturasMes(benchmark::State& state)
{
    facturas(state, 30);
}
BENCHMARK(BM_FacturasMes)->Unit(benchmark::kMillisecond);

void BM_FacturasMesCrudo(benchmark::State& state)
{
    facturasCrudo(state, 30, sentenciaAnterior(historia().conn->motor()));
}
BENCHMARK(BM_FacturasMesCrudo)->Unit(benchmark::kMillisecond);

void BM_FacturasMesCrudoConImpuesto(benchmark::State& state)
{
    facturasCrudo(state, 30, sentenciaDeLaLista());
}
BENCHMARK(BM_FacturasMesCrudoConImpuesto)->Unit(benchmark::kMillisecond);

void BM_FacturasAno(benchmark::State& state)
{
    facturas(state, 365);
}
BENCHMARK(BM_FacturasAno)->Unit(benchmark::kMillisecond);

void BM_FacturasAnoCrudo(benchmark::State& state)
{
    facturasCrudo(state, 365, sentenciaAnterior(historia().conn->motor()));
}
BENCHMARK(BM_FacturasAnoCrudo)->Unit(benchmark::kMillisecond);

void BM_FacturasAnoCrudoConImpuesto(benchmark::State& state)
{
    facturasCrudo(state, 365, sentenciaDeLaLista());
}
BENCHMARK(BM_FacturasAnoCrudoConImpuesto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListaFacturasAno)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PantallaFacturasAno)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_KardexAno(benchmark::State& state)
{
    Historia& h = historia();
    DAO_Inventar dao;
    const RegistroInsumo insumo = dao.getInsumo(h.insumo, false);
    const QString desde = iso(h.ultimoCierre.addDays(-364));
    for (auto _ : state) {
        const KardexInsumo k = dao.getKardex(insumo, desde, false);
        state.counters["filas"] = k.filas.size();
    }
}
BENCHMARK(BM_KardexAno)->Unit(benchmark::kMillisecond);

void BM_SaldosInsumos(benchmark::State& state)
{
    historia();
    for (auto _ : state) {
        const Recordset rs = DAO_MovInv().getAllSaldoInsumoUltimoCierreRs();
        state.counters["insumos"] = rs.RecordCount();
    }
}
BENCHMARK(BM_SaldosInsumos)->Unit(benchmark::kMillisecond);

void BM_ProductosMes(benchmark::State& state)
{
    Historia& h = historia();
    EstadisticasVentasModelo modelo;
    modelo.concepto = QStringLiteral("Ventas");
    Recordset g = h.conn->Query(QStringLiteral("SELECT DISTINCT SUBSTR(Codigo, 1, 3) AS g FROM Rvent "
                                               "WHERE Concepto = 'Ventas' AND LENGTH(Codigo) >= 3"));
    QStringList grupos;
    for (; !g.Eof(); g.MoveNext())
        grupos << g.texto(QStringLiteral("g"));
    const QDate enero(h.ultimoCierre.year(), 1, 1);
    for (auto _ : state) {
        const TablaEstadistica t = modelo.CargarProductosMes(enero.month(), enero.year(), grupos);
        state.counters["productos"] = t.filas.size();
    }
}
BENCHMARK(BM_ProductosMes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return ejecutarBenchmarks<QApplication>(argc, argv);
}
