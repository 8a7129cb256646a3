// libFuzzer target for the workbook reader: any bytes must be read without a crash, a hang or an
// entry inflated past the limit, and every refusal must say why.
// Run: build/fuzz_xlsx -max_total_time=300 fuzz/corpus/xlsx
#include "spreadsheets/LectorZip.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    constexpr qint64 limite = 1024 * 1024;
    LectorZip zip =
        LectorZip::deBytes(QByteArray(reinterpret_cast<const char*>(datos), qsizetype(tamano)), limite);
    if (!zip.abierto()) {
        if (zip.error().isEmpty())
            std::abort();
        return 0;
    }
    for (const QString& nombre : zip.nombres()) {
        const QByteArray bytes = zip.leer(nombre);
        if (bytes.size() > limite || (!bytes.isEmpty() && !zip.error().isEmpty()))
            std::abort();
    }
    return 0;
}
