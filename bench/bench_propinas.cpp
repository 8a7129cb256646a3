// Cost of sharing out a month of tips among the waiters, over a history of 20,000 sale lines of
// closed days (SQLite): 2,000 invoices of ten lines by two or three waiters, each with a tip.
#include "PrincipalBench.h"
#include "foundation/db/EsquemaBD.h"
#include "foundation/db/clsConnAdmin.h"
#include "history/Dao_ConGen.h"
#include "settings/VariablesGlobales.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace
{

// Fills CONGEN with generated sale lines and tip rows for March 2025 and times
// Dao_ConGen::getPropinasMeseroRs over the whole month. Mes opens the database, publishes it in
// ConexionBD and fills it, all before the timed loop starts. Each pass checks that five waiters
// come back, so a query that no longer finds them is reported as an error.
constexpr int kLineas = 20000;
constexpr int kLineasFactura = 10;

void llenarMes(clsConnAdmin& conn)
{
    Transaccion t(conn);
    const QStringList meseros{"Ana", "Luis", "Marta", "Pedro", "Sofia"};
    for (int i = 0; i < kLineas; ++i) {
        const int factura = 1000 + i / kLineasFactura;
        // The day stays within 1 to 28 and is padded to two digits to keep the ISO form; invoice
        // 1028 starts again at 2025-03-01.
        const QString fecha =
            QStringLiteral("2025-03-%1").arg(1 + (i / kLineasFactura) % 28, 2, 10, QChar('0'));
        // The waiter moves with the line's place modulo 3. Invoice 1000 gives Ana four lines and
        // Luis and Marta three each; invoice 1001 starts at Luis.
        conn.comando(
            "INSERT INTO CONGEN (idFactura, idMesa, Fecha, Concepto, NombreProducto, Cantidad, Valor, "
            "Mesero, Estado) VALUES (?, '4', ?, 'Ventas', 'PRODUCTO', -1, ?, ?, 'Cancelado')",
            {QString::number(factura), fecha, 1000.0 + (i % 7) * 500,
             meseros[(factura + (i % kLineasFactura) % 3) % meseros.size()]});
        // One tip per invoice, written with its first line. The value is negative and no Mesero is
        // set, so the row itself names no waiter.
        if (i % kLineasFactura == 0)
            conn.comando(
                "INSERT INTO CONGEN (idFactura, idMesa, Fecha, Concepto, NombreProducto, Cantidad, Valor, "
                "Estado, Especie) VALUES (?, '4', ?, 'Caja Recibido', 'Valor recibido propinas', 0, -2000, "
                "'Cancelado', 'Efectivo')",
                {QString::number(factura), fecha});
    }
    t.commit();
}

struct Mes {
    QTemporaryDir carpeta;
    std::unique_ptr<clsConnAdmin> conn;
    Mes()
    {
        conn = EsquemaBD::abrir(carpeta.filePath("bench.db"), true);
        ConexionBD = conn.get();
        llenarMes(*conn);
    }
    ~Mes() { ConexionBD = nullptr; }
};

void BM_PropinasMeseroMes(benchmark::State& state)
{
    Mes mes;
    Dao_ConGen dao;
    for (auto _ : state) {
        const QList<LineaComanda> r = dao.getPropinasMeseroRs({2025, 3, 1}, {2025, 3, 31});
        if (r.size() != 5)
            state.SkipWithError("se esperaban cinco meseros");
        benchmark::DoNotOptimize(r.first().Valor);
    }
}
BENCHMARK(BM_PropinasMeseroMes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return ejecutarBenchmarks(argc, argv);
}
