// Cost of reading a workbook in the import layout: a sheet of 10,000 rows and 20 columns (codes,
// names, prices and dates, as price lists carry them) read into a recordset.
#include "PrincipalBench.h"
#include "screens/spreadsheets/ImportarExcel.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

namespace
{

constexpr int kFilas = 10000;
constexpr int kColumnas = 20;

void escribirLibro(const QString& ruta)
{
    lxw_workbook* libro = workbook_new(ruta.toUtf8().constData());
    lxw_worksheet* hoja = workbook_add_worksheet(libro, nullptr);
    lxw_format* fecha = workbook_add_format(libro);
    // A workbook stores a date as a plain number; this format is what marks the cell as a date.
    // The format belongs to the workbook and is freed with it on closing.
    format_set_num_format(fecha, "dd/mm/yyyy");
    for (int c = 0; c < kColumnas; ++c)
        worksheet_write_string(hoja, 6, static_cast<lxw_col_t>(c),
                               QStringLiteral("Campo %1").arg(c + 1).toUtf8().constData(), nullptr);
    lxw_datetime dia{2026, 3, 14, 0, 0, 0};
    for (int i = 0; i < kFilas; ++i) {
        const auto r = static_cast<lxw_row_t>(7 + i);
        worksheet_write_number(hoja, r, 0, 10010001 + i, nullptr);
        worksheet_write_string(hoja, r, 1, QStringLiteral("PRODUCTO %1").arg(i).toUtf8().constData(),
                               nullptr);
        worksheet_write_datetime(hoja, r, 2, &dia, fecha);
        // From the fourth column on, odd indexes hold text padded with spaces and even ones a
        // number with decimals: row 0, column 4 gets 1004.5. That makes nine text and eight
        // numeric columns.
        for (int c = 3; c < kColumnas; ++c) {
            if (c % 2 == 0)
                worksheet_write_number(hoja, r, static_cast<lxw_col_t>(c), 1000.5 + i + c, nullptr);
            else
                worksheet_write_string(hoja, r, static_cast<lxw_col_t>(c), "  COCINA  ", nullptr);
        }
    }
    // The file exists only once the workbook is closed, so this must come before any read.
    workbook_close(libro);
}

void BM_ImportarHoja(benchmark::State& state)
{
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath("lista.xlsx");
    // Written once, before the loop, so only the reading is timed and each pass reads the same
    // file.
    escribirLibro(ruta);
    for (auto _ : state) {
        Recordset rs = modExcel::ImportarExcel(ruta);
        benchmark::DoNotOptimize(rs.RecordCount());
    }
    // Counts product rows, 10,000 a pass, without the title row.
    state.SetItemsProcessed(state.iterations() * kFilas);
}
BENCHMARK(BM_ImportarHoja)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return ejecutarBenchmarks(argc, argv);
}
