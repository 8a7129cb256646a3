/*
 * Writes report amounts as text, reading the decimals setting on each call where a format depends
 * on it.
 */
#include "reports/FormatosReporte.h"

#include "foundation/base/MonedaTexto.h"
#include "foundation/base/NumeroTexto.h"
#include "settings/VariablesGlobales.h"

#include <algorithm>
#include <cmath>

namespace
{
int decimalesFacturacion()
{
    return FacturacionDecimales ? 2 : 0;
}

// The sign only when something other than zero is printed.
QString conSigno(double monto, int decimales)
{
    // The sign is decided from the rounded figures, not from the amount: without decimals, -0.4
    // gives "0" and -1.6 gives "-2".
    const QString cifras = NumeroTexto::escribir(std::fabs(monto), decimales);
    const bool negativo = monto < 0 && std::any_of(cifras.cbegin(), cifras.cend(),
                                                   [](QChar c) { return c.isDigit() && c != u'0'; });
    return (negativo ? QStringLiteral("-") : QString()) + cifras;
}
} // namespace

namespace FormatoReporte
{

QString M1(double monto)
{
    return NumeroTexto::moneda(monto, 2);
}

QString M2(double monto)
{
    return NumeroTexto::moneda(monto, decimalesFacturacion());
}

QString M3(double monto)
{
    return conSigno(monto, decimalesFacturacion());
}

QString M4(double monto)
{
    // The finished text is compared, so the blank follows the rounding; -0.4 also prints as
    // nothing because conSigno drops its sign.
    const QString texto = conSigno(monto, 0);
    return texto == QStringLiteral("0") ? QString() : texto;
}

QString Miles(double monto)
{
    return M4(monto);
}

} // namespace FormatoReporte
