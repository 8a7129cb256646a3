// Cost of the outstanding-accounts list, read at every opening of "Lista de Creditos": ListaDeudas
// and one party's balance over 200,000 ledger rows of 2,000 parties (SQLite).
#include "PrincipalBench.h"
#include "foundation/db/EsquemaBD.h"
#include "foundation/db/clsConnAdmin.h"
#include "parties/cuentas/DAO_CxPg.h"
#include "settings/VariablesGlobales.h"

#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

constexpr int kTerceros = 2000;
constexpr int kFilas = 200000;

// Fills the parties first, with ids 1000 to 2999, then the ledger rows that refer to them, all in
// one transaction.
void llenarLibro(clsConnAdmin& conn)
{
    Transaccion t(conn);
    for (int i = 0; i < kTerceros; ++i)
        conn.comando(
            "INSERT INTO TERCEROS (idTercero, IdDocumento, nombre, cliente, proveedor, empleado, SOCIO, "
            "OTRO) VALUES (?, ?, ?, ?, ?, ?, 0, 0)",
            {1000 + i, QString::number(80000 + i), QStringLiteral("TERCERO %1").arg(i), i % 3 == 0,
             i % 3 == 1, i % 3 == 2});
    const QDate inicio(2024, 1, 1);
    // Each party gets 100 rows. Row 2001 belongs to party 1001, with value 1061, 601 days after
    // the start, pending. As 2000 is a multiple of 4, the sign and state are the same in all rows
    // of a party: party 1000 has only negative, settled ones.
    for (int i = 0; i < kFilas; ++i)
        conn.comando("INSERT INTO CXPG (IdEmpleado, Nombre, Valor, Fecha, Estado, Concepto, IdProducto, "
                     "IdFactura, Ok) VALUES (?, 'X', ?, ?, ?, 'Cuenta Por Cobrar', 'ND', '', '0')",
                     {1000 + i % kTerceros, (i % 2 ? 1 : -1) * (1000 + i % 97),
                      inicio.addDays(i % 700).toString(QStringLiteral("yyyy-MM-dd")),
                      i % 4 == 0 ? QStringLiteral("Cancelado") : QStringLiteral("Pendiente")});
    t.commit();
}

struct Base {
    QTemporaryDir carpeta;
    std::unique_ptr<clsConnAdmin> conn;
    Base()
    {
        // Later than every ledger date, since the rows span 700 days from 2024-01-01.
        FechaSistema = QStringLiteral("2026-01-01");
        conn = EsquemaBD::abrir(carpeta.filePath("bench.db"), true);
        ConexionBD = conn.get();
        llenarLibro(*conn);
    }
};

Base& base()
{
    // Filled once, on first use, and shared by both benchmarks, which only query it.
    static Base b;
    return b;
}

void BM_ListaDeudas(benchmark::State& state)
{
    // Forces the fill before the timed loop starts.
    base();
    DAO_CxPg dao;
    for (auto _ : state)
        benchmark::DoNotOptimize(dao.ListaDeudas(false, false, false, false).RecordCount());
}
BENCHMARK(BM_ListaDeudas)->Unit(benchmark::kMillisecond);

void BM_SaldoTercero(benchmark::State& state)
{
    base();
    DAO_CxPg dao;
    // Moves to another party on each call and returns to id 1000 after 2999, so the time isn't
    // that of a single party.
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(dao.getSaldoTercero(1000 + (i++ % kTerceros)));
}
BENCHMARK(BM_SaldoTercero)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return ejecutarBenchmarks(argc, argv);
}
