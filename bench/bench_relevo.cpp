// Cost of the order-store queries of one poll of the tablet relay, which polls every 25 ms on the
// main station: the remote-order inbox (empty) and the lines marked for deletion, on a day table of
// 20,000 rows (SQLite).
#include "PrincipalBench.h"
#include "foundation/db/EsquemaBD.h"
#include "foundation/db/clsConnAdmin.h"
#include "orders/DAO_Comandas.h"
#include "settings/VariablesGlobales.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kFilasDia = 20000;

void llenarDia(clsConnAdmin& conn)
{
    Transaccion t(conn);
    const QString insertar = QStringLiteral(
        "INSERT INTO Comandas (CodigoAB, idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, Estado, "
        "Concepto, ImprM, idFactura) VALUES ('101', ?, 'SOPA', -1, 11900, ?, '13:00:00', 'LUIS', ?, 'Ventas', ' ', ?)");
    for (int i = 0; i < kFilasDia; ++i) {
        const qint64 factura = i % 10 == 0 ? 0 : 100 + i / 10;
        conn.comando(insertar, {QString::number(1 + i % 40), FechaSistema,
                                factura == 0 ? QStringLiteral("Pendiente") : QStringLiteral("Cancelado"), factura});
    }
    t.commit();
}

void BM_SondeoRelevo(benchmark::State& state)
{
    QTemporaryDir carpeta;
    FechaSistema = QStringLiteral("2025-03-07");
    auto conn = EsquemaBD::abrir(carpeta.filePath("bench.db"), true);
    ConexionBD = conn.get();
    llenarDia(*conn);
    DAO_Comandas dao;
    for (auto _ : state) {
        const QStringList cuentas = dao.getComandasRemotas();
        const QList<qint64> eliminar = dao.getPendienteEliminar();
        if (!cuentas.isEmpty() || eliminar.value(0) != 0)
            state.SkipWithError("el buzón o las marcas no estaban vacíos");
        benchmark::DoNotOptimize(eliminar);
    }
    ConexionBD = nullptr;
}
BENCHMARK(BM_SondeoRelevo)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return ejecutarBenchmarks(argc, argv);
}
