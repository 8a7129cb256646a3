#include "reports/FormatosReporte.h"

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

// The sign goes before the symbol, and only when something other than zero is printed.
QString conSigno(double monto, const QString& prefijo, int decimales)
{
    const QString cifras = NumeroTexto::escribir(std::fabs(monto), decimales);
    const bool negativo = monto < 0 && std::any_of(cifras.cbegin(), cifras.cend(),
                                                   [](QChar c) { return c.isDigit() && c != u'0'; });
    return (negativo ? QStringLiteral("-") : QString()) + prefijo + cifras;
}
} // namespace

namespace FormatoReporte
{

QString M1(double monto)
{
    return conSigno(monto, QStringLiteral("$ "), 2);
}

QString M2(double monto)
{
    return conSigno(monto, QStringLiteral("$ "), decimalesFacturacion());
}

QString M3(double monto)
{
    return conSigno(monto, QString(), decimalesFacturacion());
}

QString M4(double monto)
{
    const QString texto = conSigno(monto, QString(), 0);
    return texto == QStringLiteral("0") ? QString() : texto;
}

QString Miles(double monto)
{
    return M4(monto);
}

} // namespace FormatoReporte
