// Cost of putting a big open account on the order-taking screen: loading a 200-line account
// (every row, its products' level prices, customer and persons) and repricing it, on SQLite; and
// what holding a saved order's new lines to the catalogue adds to the save, on either engine.
#include "BaseBench.h"
#include "PrincipalBench.h"
#include "catalogue/DAO_Productos.h"
#include "foundation/db/EsquemaBD.h"
#include "foundation/db/OyenteSentencias.h"
#include "foundation/db/clsConnAdmin.h"
#include "ordering/PedidoModelo.h"
#include "orders/DAO_Comandas.h"
#include "settings/VariablesGlobales.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

constexpr int kLineas = 200;

void llenarCuenta(clsConnAdmin& conn)
{
    Transaccion t(conn);
    for (int p = 0; p < 40; ++p)
        conn.comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, PrecioUnidad, Precio1) "
                     "VALUES (?, ?, 'PLATOS', 10000, 11000)",
                     {QString::number(100 + p), QStringLiteral("PRODUCTO %1").arg(p)});
    for (int i = 0; i < kLineas; ++i)
        conn.comando(
            "INSERT INTO Comandas (CodigoAB, idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, "
            "Mesero, Estado, Concepto, ImpX, ImpVr, BImp) VALUES (?, '7', ?, -1, 11900, ?, '12:00:00', "
            "'LUIS', 'Pendiente', 'Ventas', ?, 1900, 10000)",
            {QString::number(100 + i % 40), QStringLiteral("PRODUCTO %1").arg(i % 40), FechaSistema,
             i % 3 == 0 ? QStringLiteral("INC") : QStringLiteral("IVA")});
    t.commit();
}

struct Cuenta {
    QTemporaryDir carpeta;
    std::unique_ptr<clsConnAdmin> conn;
    Cuenta()
    {
        FechaSistema = QStringLiteral("2025-03-07");
        conn = EsquemaBD::abrir(carpeta.filePath("bench.db"), true);
        ConexionBD = conn.get();
        llenarCuenta(*conn);
    }
    ~Cuenta() { ConexionBD = nullptr; }
};

void BM_CargarCuenta200(benchmark::State& state)
{
    Cuenta cuenta;
    PedidoModelo modelo;
    for (auto _ : state) {
        modelo.setMesa(QStringLiteral("7"));
        modelo.CargarCuentaMesa();
        if (modelo.cantidadLineas() != kLineas)
            state.SkipWithError("la cuenta no tiene sus 200 líneas");
    }
}
BENCHMARK(BM_CargarCuenta200)->Unit(benchmark::kMillisecond);

void BM_TotalesCuenta200(benchmark::State& state)
{
    Cuenta cuenta;
    PedidoModelo modelo;
    modelo.setMesa(QStringLiteral("7"));
    modelo.CargarCuentaMesa();
    for (auto _ : state) {
        modelo.CalculoTotalesCuenta();
        benchmark::DoNotOptimize(modelo.totales().valorCuenta);
    }
}
BENCHMARK(BM_TotalesCuenta200)->Unit(benchmark::kMicrosecond);

// Saving a new 10-line order on a free table, as "Grabar" does: `modo` 0 without the catalogue's
// check (the save as it was), 1 with it while the catalogue's mark has not moved (the case of every
// save but the first after a catalogue change), 2 with the mark moved since the lines were read (each
// product read again). `sentencias`: the statements one save sends.
void BM_GrabarPedidoCatalogo(benchmark::State& state, bool postgres)
{
    if (postgres && servidorPg().isEmpty()) {
        state.SkipWithError("BRIVANTA_TEST_PG no nombra un servidor");
        return;
    }
    const int modo = static_cast<int>(state.range(0));
    FechaSistema = QStringLiteral("2025-03-07");
    BaseBench base(postgres, true);
    auto conn = EsquemaBD::abrir(base.destino, false);
    ConexionBD = conn.get();
    conn->comando("UPDATE Comandas SET Fecha = ? WHERE NombreProducto = 'Registro de Control'", {FechaSistema});
    QList<clsComandas> lineas;
    CatalogoAlGrabar catalogo;
    {
        Transaccion t(*conn);
        for (int p = 0; p < 10; ++p) {
            const QString codigo = QString::number(100 + p);
            conn->comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, PrecioUnidad) "
                          "VALUES (?, ?, 'PLATOS', 10000)",
                          {codigo, QStringLiteral("PRODUCTO %1").arg(p)});
            clsComandas l;
            l.setCodigoAB(codigo);
            l.setNombreProducto(QStringLiteral("PRODUCTO %1").arg(p));
            l.setCantidad(-1);
            l.setValor(10000);
            l.setMesero(QStringLiteral("LUIS"));
            l.setIdComandServer(p + 1);
            lineas << l;
        }
        t.commit();
    }
    const qint64 marca = DAO_Productos().getMarcaCatalogo() - (modo == 2 ? 1 : 0);
    for (const clsComandas& l : lineas)
        catalogo.lecturas.insert(l.idComandServer(), {marca, 10000, 0});
    const QList<LineaComanda> ninguna;
    int mesa = 100;
    const auto grabar = [&] {
        QList<clsAcompanamientos> acompanamientos;
        DAO_Comandas().setCuentaMesa(lineas, QString::number(mesa++), acompanamientos, 0, 0, 0, true, &ninguna,
                                     modo == 0 ? nullptr : &catalogo);
    };
    int sentencias = 0;
    escucharSentencias([&](const clsConnAdmin&, const QString&, const QVariantList&) { ++sentencias; });
    grabar();
    escucharSentencias({});
    for (auto _ : state)
        grabar();
    if (modo != 0 && catalogo.avisos.size() != 0)
        state.SkipWithError("el catálogo cambió los precios");
    state.counters["sentencias"] = sentencias;
    ConexionBD = nullptr;
}
// The check's own cost while the catalogue stands still: one read of the mark's row by its key.
void BM_MarcaCatalogo(benchmark::State& state, bool postgres)
{
    if (postgres && servidorPg().isEmpty()) {
        state.SkipWithError("BRIVANTA_TEST_PG no nombra un servidor");
        return;
    }
    BaseBench base(postgres, true);
    auto conn = EsquemaBD::abrir(base.destino, false);
    ConexionBD = conn.get();
    for (auto _ : state)
        benchmark::DoNotOptimize(DAO_Productos().getMarcaCatalogo());
    ConexionBD = nullptr;
}
BENCHMARK_CAPTURE(BM_MarcaCatalogo, SQLite, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MarcaCatalogo, PostgreSQL, true)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(BM_GrabarPedidoCatalogo, SQLite, false)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GrabarPedidoCatalogo, PostgreSQL, true)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return ejecutarBenchmarks(argc, argv);
}
