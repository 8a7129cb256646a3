// Cost of one idle cycle of the tablet relay, which the main station runs every 25 ms on the screen's
// thread: the remote-order inbox, the delivery bill requests, the kitchen reprints and the marked
// deletions, none queued, on a busy day of 20,000 order rows. SQLite, and PostgreSQL when
// BRIVANTA_TEST_PG names a server. It must stay far below the 25 ms.
#include "BaseBench.h"
#include "PrincipalBench.h"
#include "ordering/RelevoTablet.h"
#include "settings/VariablesGlobales.h"

#include <benchmark/benchmark.h>

namespace
{

constexpr int kFilasDia = 20000;

void llenarDia(clsConnAdmin& conn)
{
    Transaccion t(conn);
    const QString insertar = QStringLiteral("INSERT INTO Comandas (CodigoAB, idMesa, NombreProducto, "
                                            "Cantidad, Valor, Fecha, Hora, Mesero, Estado, "
                                            "Concepto, ImprM, idFactura) VALUES ('101', ?, 'SOPA', -1, "
                                            "11900, ?, '13:00:00', 'LUIS', ?, 'Ventas', ' ', ?)");
    for (int i = 0; i < kFilasDia; ++i) {
        const qint64 factura = i % 10 == 0 ? 0 : 100 + i / 10;
        conn.comando(insertar,
                     {QString::number(1 + i % 40), FechaSistema,
                      factura == 0 ? QStringLiteral("Pendiente") : QStringLiteral("Cancelado"), factura});
    }
    t.commit();
}

void BM_CicloRelevoInactivo(benchmark::State& state, bool postgres)
{
    FechaSistema = QStringLiteral("2025-03-07");
    BaseBench bd(postgres, true);
    clsConnAdmin conn(bd.destino);
    ConexionBD = &conn;
    llenarDia(conn);
    RelevoTablet relevo;
    for (auto _ : state) {
        if (!relevo.ciclo())
            state.SkipWithError("el ciclo no corrió");
    }
    if (conn.Query(QStringLiteral("SELECT COUNT(*) FROM Correcciones")).Fields(0).toInt() != 0)
        state.SkipWithError("un ciclo sin trabajo escribió");
    ConexionBD = nullptr;
}

void registrar()
{
    benchmark::RegisterBenchmark("CicloRelevoInactivo/SQLite", BM_CicloRelevoInactivo, false)
        ->Unit(benchmark::kMicrosecond);
    if (!servidorPg().isEmpty())
        benchmark::RegisterBenchmark("CicloRelevoInactivo/PostgreSQL", BM_CicloRelevoInactivo, true)
            ->Unit(benchmark::kMicrosecond);
}

} // namespace

int main(int argc, char** argv)
{
    registrar();
    return ejecutarBenchmarks(argc, argv);
}
