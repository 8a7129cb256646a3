// Cost of a whole final day close (SQLite): a busy day of 5,000 settled sale lines in 500 invoices
// paid in cash and 300 outflow rows, copied, summarised, posted and emptied in one transaction.
#include "PrincipalBench.h"
#include "closing/CierreDiario.h"
#include "foundation/db/EsquemaBD.h"
#include "foundation/db/clsConnAdmin.h"
#include "settings/VariablesGlobales.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace
{

constexpr int kLineas = 5000;
constexpr int kEgresos = 300;

// Leaves the tables holding one full day, whatever the previous iteration left in them. It dates
// its rows with FechaSistema, which must be set beforehand.
void llenarDia(clsConnAdmin& conn)
{
    Transaccion t(conn);
    // Emptying the history and posting tables too keeps every close starting from the same amount
    // of data, instead of growing with each iteration.
    for (const char* tabla : {"Comandas", "COMANCYG", "CONGEN", "Rvent", "Konta", "Correcciones",
                              "COMUNICACIONES", "MOVINV", "MOVINVHOY"})
        conn.comando(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabla)));
    conn.comando("INSERT INTO Comandas (NombreProducto, Valor, Fecha, idFactura, IdProducto) "
                 "VALUES ('Registro de Control', 500000, ?, 1, 101)",
                 {FechaSistema});
    conn.comando("INSERT INTO COMANCYG (NombreProducto, Valor, Fecha) VALUES ('Registro de Control', 0, ?)",
                 {FechaSistema});
    for (int i = 0; i < kLineas; ++i) {
        const qint64 factura = 100 + i / 10;
        conn.comando(
            "INSERT INTO Comandas (CodigoAB, idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, "
            "Estado, Concepto, Especie, ImpX, ImpVr, BImp, idFactura) VALUES (?, ?, ?, -1, 11900, ?, "
            "'13:00:00', 'Ana', 'Cancelado', 'Ventas', 'Efectivo', '19%', 1900, 10000, ?)",
            {QString::number(100 + i % 40), QString::number(1 + (i / 10) % 20),
             QStringLiteral("PRODUCTO %1").arg(i % 40), FechaSistema, factura});
        // After the tenth line of an invoice comes its payment row, with the invoice number and
        // table of its lines. Its -119000 offsets their sum, 10 × 11900, where each 11900 is a
        // base of 10000 plus 1900 of tax.
        if (i % 10 == 9)
            conn.comando(
                "INSERT INTO Comandas (idMesa, NombreProducto, Valor, Fecha, Hora, Mesero, Estado, "
                "Concepto, Especie, Detalle, idFactura, Cantidad) VALUES (?, 'Valor recibido ventas', "
                "-119000, ?, '13:30:00', 'Ana', 'Cancelado', 'Caja Recibido', 'Efectivo', 'Efectivo', ?, 1)",
                {QString::number(1 + (i / 10) % 20), FechaSistema, factura});
    }
    // The detail groups the outflows by tens, so 300 rows carry "Factura 0" to "Factura 29".
    for (int i = 0; i < kEgresos; ++i)
        conn.comando(
            "INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, Especie, "
            "Estado, Concepto, Detalle, ImpVr, Tercero, CodigoC) VALUES ('87', ?, 1, 2000, ?, '09:00:00', "
            "'Ana', 'Efectivo', 'Cancelado', 'Compras y Gastos', ?, 0, '7', '620501001')",
            {QStringLiteral("INSUMO %1").arg(i % 30), FechaSistema,
             QStringLiteral("Factura %1").arg(i / 10)});
    t.commit();
}

void BM_CierreFinal(benchmark::State& state)
{
    QTemporaryDir carpeta;
    FechaSistema = QStringLiteral("2025-03-07");
    // The same day as FechaSistema, held as a QDate; the two have to be changed together.
    FechaSistemaDia = QDate(2025, 3, 7);
    Regimen = QStringLiteral("Comun");
    std::unique_ptr<clsConnAdmin> conn = EsquemaBD::abrir(carpeta.filePath("bench.db"), true);
    ConexionBD = conn.get();
    for (auto _ : state) {
        // A close empties the day, so each iteration needs a new one; the clock is stopped while
        // it is filled.
        state.PauseTiming();
        llenarDia(*conn);
        state.ResumeTiming();
        const CierreDiario::Resultado r = CierreDiario(true, {}, CierreDiario::Impresion{}).ejecutar();
        if (!r.exito)
            state.SkipWithError(r.error.toStdString().c_str());
    }
    ConexionBD = nullptr;
}
// A fixed count replaces the library's own choice, which bounds the untimed refills as well.
BENCHMARK(BM_CierreFinal)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return ejecutarBenchmarks(argc, argv);
}
