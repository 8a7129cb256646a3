#include "catalogue/NumerosCatalogo.h"

#include "settings/VariablesGlobales.h"

namespace NumerosCatalogo
{

bool regimenComun()
{
    return Regimen == QLatin1String("Comun");
}

double numero(const QVariant& valor)
{
    if (valor.isNull())
        return 0;
    bool ok = false;
    if (valor.typeId() == QMetaType::QString) {
        // Texts hold numbers as either engine or a station wrote them: "19", "19.5" or "19,5".
        const double n = valor.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        return ok ? n : 0;
    }
    const double n = valor.toDouble(&ok);
    return ok ? n : 0;
}

double impuestoIncluido(double monto, double tasa)
{
    return monto * tasa / (100 + tasa);
}

} // namespace NumerosCatalogo
