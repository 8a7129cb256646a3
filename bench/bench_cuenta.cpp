// Cost of one account record: getCuenta of an open 30-line account on a busy day table of 20,000
// rows (SQLite), the call the bill, the payment screens and the settlement each make once per use.
#include "PrincipalBench.h"
#include "foundation/db/EsquemaBD.h"
#include "foundation/db/clsConnAdmin.h"
#include "orders/DAO_Comandas.h"
#include "settings/VariablesGlobales.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kFilasDia = 20000;
constexpr int kLineasCuenta = 30;

// The day table: 30 open lines of table 7, the rest open lines and settled invoices of other
// tables, counter and delivery accounts, with their payment rows.
void llenarDia(clsConnAdmin& conn)
{
    Transaccion t(conn);
    for (int p = 0; p < 20; ++p)
        conn.comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, PrecioUnidad) VALUES (?, ?, "
                     "'PLATOS', 10000)",
                     {QString::number(100 + p), QStringLiteral("PRODUCTO %1").arg(p)});
    const QString insertar = QStringLiteral(
        "INSERT INTO Comandas (CodigoAB, idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, Estado, "
        "Concepto, ImpX, ImpVr, BImp, idFactura) VALUES (?, ?, ?, -1, 11900, ?, ?, 'LUIS', ?, ?, '19%', 1900, "
        "10000, ?)");
    for (int i = 0; i < kLineasCuenta; ++i)
        conn.comando(insertar, {QString::number(100 + i % 20), QStringLiteral("7"),
                                QStringLiteral("PRODUCTO %1").arg(i % 20), FechaSistema,
                                QStringLiteral("12:%1:00").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Pendiente"),
                                QStringLiteral("Ventas"), 0});
    const QStringList mesas{"1", "2", "3", "4", "5", "6", "8", "9", "1001", "1002", "2001", "2002"};
    for (int i = kLineasCuenta; i < kFilasDia; ++i) {
        const QString mesa = mesas[i % mesas.size()];
        const qint64 factura = i % 10 == 0 ? 0 : 100 + i / 10;
        const bool pago = factura != 0 && i % 10 == 9;
        conn.comando(insertar, {pago ? QString() : QString::number(100 + i % 20), mesa,
                                pago ? QStringLiteral("Valor recibido ventas") : QStringLiteral("PRODUCTO %1").arg(i % 20),
                                FechaSistema, QStringLiteral("13:00:00"),
                                factura == 0 ? QStringLiteral("Pendiente") : QStringLiteral("Cancelado"),
                                pago ? QStringLiteral("Caja Recibido") : QStringLiteral("Ventas"), factura});
    }
    t.commit();
}

void BM_CuentaAbierta(benchmark::State& state)
{
    QTemporaryDir carpeta;
    FechaSistema = QStringLiteral("2025-03-07");
    auto conn = EsquemaBD::abrir(carpeta.filePath("bench.db"), true);
    ConexionBD = conn.get();
    llenarDia(*conn);
    DAO_Comandas dao;
    for (auto _ : state) {
        qint64 factura = 0;
        QString mesa = QStringLiteral("7");
        const DatosCuenta c = dao.getCuenta(factura, mesa, 0.0);
        if (c.Lineas.size() != kLineasCuenta + 1)
            state.SkipWithError("la cuenta no tiene sus 30 líneas");
        benchmark::DoNotOptimize(c.Total);
    }
    ConexionBD = nullptr;
}
BENCHMARK(BM_CuentaAbierta)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return ejecutarBenchmarks(argc, argv);
}
