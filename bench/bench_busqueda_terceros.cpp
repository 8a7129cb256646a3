// Cost of one keystroke in a party search box: the name search of the customer dialogs over 50,000
// parties (SQLite), for a name's beginning and for a word inside names.
#include "PrincipalBench.h"
#include "foundation/db/EsquemaBD.h"
#include "foundation/db/SentenciaSql.h"
#include "foundation/db/clsConnAdmin.h"
#include "parties/DAO_Terceros.h"
#include "ui/grid/PatronBusqueda.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

constexpr int kTerceros = 50000;

const char* const kNombres[] = {"MARIA", "JOSE", "LUIS", "ANA", "CARLOS", "SANDRA", "JORGE", "PAOLA"};
const char* const kApellidos[] = {"GOMEZ", "RODRIGUEZ", "LOPEZ", "MARTINEZ", "GARCIA", "PEREZ", "DIAZ"};

// The shared database. `conn` is declared after `carpeta`, so it is destroyed first and the file
// is closed before its folder is removed.
struct Base {
    QTemporaryDir carpeta;
    std::unique_ptr<clsConnAdmin> conn;
    Base()
    {
        conn = EsquemaBD::abrir(carpeta.filePath("bench.db"), true);
        ConexionBD = conn.get();
        Transaccion t(*conn);
        // Names repeat their first two words every 56 rows (8 names by 7 surnames), and the number
        // keeps them distinct: i = 13 gives "SANDRA RODRIGUEZ 13" with document 10000013.
        for (int i = 0; i < kTerceros; ++i)
            conn->comando(
                "INSERT INTO TERCEROS (IdDocumento, nombre, cliente, proveedor, empleado, SOCIO, OTRO) "
                "VALUES (?, ?, ?, ?, ?, 0, 0)",
                {QString::number(10000000 + i),
                 QStringLiteral("%1 %2 %3").arg(kNombres[i % 8], kApellidos[(i / 8) % 7]).arg(i), i % 4 != 0,
                 i % 4 == 0, i % 50 == 0});
        t.commit();
    }
};

Base& base()
{
    // Built on the first call and shared by both benchmarks.
    static Base b;
    return b;
}

void buscar(benchmark::State& state, const QString& tecleado)
{
    // Called before the loop so that filling the 50,000 parties isn't timed; it also sets
    // ConexionBD, which the loop uses.
    base();
    const QString sql = DAO_Terceros().ListaNombreSql(false, 8);
    const QVariant patron =
        SentenciaSql::nombrado(QStringLiteral("Item::") + PatronBusqueda::patronConsulta(tecleado));
    for (auto _ : state)
        benchmark::DoNotOptimize(ConexionBD->Query(sql, {patron}).RecordCount());
}

void BM_BuscarNombreInicio(benchmark::State& state)
{
    // Row 5, "SANDRA GOMEZ 5", is the first name that starts this way.
    buscar(state, QStringLiteral("SANDRA GO"));
}
BENCHMARK(BM_BuscarNombreInicio)->Unit(benchmark::kMillisecond);

void BM_BuscarNombreDentro(benchmark::State& state)
{
    // The text falls after the first name, as in "MARIA MARTINEZ 416" (i = 416).
    buscar(state, QStringLiteral("MARTINEZ 4"));
}
BENCHMARK(BM_BuscarNombreDentro)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return ejecutarBenchmarks(argc, argv);
}
