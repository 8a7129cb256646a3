// libFuzzer target for the JSON reader: any text must be read without a crash, a hang or a broken
// error text. Run: build/fuzz_json -max_total_time=60 fuzz/corpus/json
#include "foundation/json/JSON.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(datos), qsizetype(tamano));
    const ValorJson raiz = JSON::Analizar(texto);
    const QString errores = JSON::ErroresAnalisis();
    // No root only for "Invalid JSON"; every other error line ends in CR LF.
    if (raiz.esVacio() != (errores == QStringLiteral("Invalid JSON")))
        std::abort();
    if (!errores.isEmpty() && errores != QStringLiteral("Invalid JSON") &&
        !errores.endsWith(QStringLiteral("\r\n")))
        std::abort();
    return 0;
}
