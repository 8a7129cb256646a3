// Cost of a catalogue import from a workbook: 2,000 product rows read from the sheet and written one
// transaction each (product, ingredient twin, log and outbox), on SQLite.
#include "PrincipalBench.h"
#include "catalogue/ImportacionProductos.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/db/EsquemaBD.h"
#include "foundation/db/clsConnAdmin.h"
#include "screens/spreadsheets/ImportarExcel.h"
#include "settings/VariablesGlobales.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <memory>

namespace
{

constexpr int kFilas = 2000;

// Answers nothing and keeps nothing: the import's closing message goes nowhere.
class SinMensajes : public MessageSink
{
public:
    bool MensajeConfirmacion(const QString&, const QString&) override { return false; }
    void MensajeExito(const QString&, const QString&) override {}
    void MensajeAdvertencia(const QString&, const QString&) override {}
    // Hands back its third argument unchanged, so a request for a number never waits for a user.
    double PedirNumero(const QString&, const QString&, double c, int, double) override { return c; }
    RespuestaMensaje MensajeSimple(const QString&, const QString&, IconoMensaje, BotonesMensaje) override
    {
        return RespuestaMensaje::Aceptar;
    }
};

// Rows and columns count from zero in this library: the titles land on the sheet's seventh row and
// the products start on the eighth. The import reads this layout, so both offsets belong together.
void escribirLibro(const QString& ruta)
{
    lxw_workbook* libro = workbook_new(ruta.toUtf8().constData());
    lxw_worksheet* hoja = workbook_add_worksheet(libro, nullptr);
    const char* titulos[] = {"CodigoAB",  "Nombre Producto", "Precio",   "Negocio",
                             "Categoria", "Precio 1",        "Precio 2", "Precio 3"};
    for (int c = 0; c < 8; ++c)
        worksheet_write_string(hoja, 6, static_cast<lxw_col_t>(c), titulos[c], nullptr);
    for (int i = 0; i < kFilas; ++i) {
        const auto r = static_cast<lxw_row_t>(7 + i);
        // Codes run from 10010001 to 10012000, so all 2,000 start with 1001, the category inserted
        // in PUAB before the import.
        worksheet_write_number(hoja, r, 0, 10010001 + i, nullptr);
        worksheet_write_string(hoja, r, 1, QStringLiteral("PRODUCTO %1").arg(i).toUtf8().constData(),
                               nullptr);
        worksheet_write_number(hoja, r, 2, 1000 + i, nullptr);
        worksheet_write_string(hoja, r, 3, "COCINA", nullptr);
        worksheet_write_string(hoja, r, 4, "PLATOS", nullptr);
        for (int c = 5; c < 8; ++c)
            worksheet_write_number(hoja, r, static_cast<lxw_col_t>(c), 900 + i, nullptr);
    }
    // Closing is what writes the file to disk, and it also frees the workbook and its sheet;
    // neither pointer may be used afterwards.
    workbook_close(libro);
}

void BM_ImportarCatalogo(benchmark::State& state)
{
    QTemporaryDir carpeta;
    FechaSistema = QStringLiteral("2026-01-01");
    // Four digits match the "1001" prefix shared by the category row and the generated product
    // codes.
    LongitudPrefijoInventario = 4;
    DigitosSubCategoriaInv = 4;
    // Declared after the folder, so the connection is destroyed before the folder that holds its
    // file.
    auto conn = EsquemaBD::abrir(carpeta.filePath("bench.db"), true);
    ConexionBD = conn.get();
    conn->comando("INSERT INTO PUAB (Codigo, Nombre) VALUES ('1001', 'PLATOS')");
    SinMensajes silencio;
    // The sink is a local object bound by address, so it has to be unbound before this function
    // returns.
    ModuleMsg::vincular(&silencio);
    const QString ruta = carpeta.filePath("productos.xlsx");
    escribirLibro(ruta);
    for (auto _ : state) {
        // Emptying the tables stays off the clock. With no products left from an earlier pass,
        // each pass imports the same codes into the same starting state.
        state.PauseTiming();
        conn->comando("DELETE FROM PRODUCTOS");
        conn->comando("DELETE FROM INSUMOS");
        conn->comando("DELETE FROM COMUNICACIONES");
        state.ResumeTiming();
        // Reading the sheet and writing the products are both timed; the workbook itself was made
        // before the loop.
        Recordset rs = modExcel::ImportarExcel(ruta);
        ImportacionProductos importacion(ImportacionProductos::Formato::Restaurante);
        benchmark::DoNotOptimize(importacion.importar(rs).creados);
    }
    // Both globals point at locals of this function, so they are cleared before those locals are
    // destroyed.
    ModuleMsg::vincular(nullptr);
    ConexionBD = nullptr;
    state.SetItemsProcessed(state.iterations() * kFilas);
}
// Fixed at a single pass, instead of letting the library repeat the import until it has enough
// time measured.
BENCHMARK(BM_ImportarCatalogo)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return ejecutarBenchmarks(argc, argv);
}
