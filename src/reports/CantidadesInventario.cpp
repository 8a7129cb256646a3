/*
 * Picks the decimals of a printed quantity from its size or its fraction, and leaves the digits to
 * NumeroTexto.
 */
#include "reports/CantidadesInventario.h"

#include "foundation/base/NumeroTexto.h"

#include <cmath>

namespace
{
QString fraccion(double cantidad)
{
    QString texto = NumeroTexto::escribir(cantidad, 5, false);
    // The comma test keeps the zeros of the integer part: "0,25000" becomes "0,25" and "0,00000"
    // stops at "0,".
    while (texto.endsWith(QLatin1Char('0')) && texto.contains(QLatin1Char(',')))
        texto.chop(1);
    return texto;
}
} // namespace

QString CantidadInventario::Q1(double cantidad)
{
    return cantidad < 1 ? fraccion(cantidad) : NumeroTexto::escribir(cantidad, 0);
}

QString CantidadInventario::Q2(double cantidad)
{
    return cantidad < 1 ? fraccion(cantidad) : NumeroTexto::escribir(cantidad, 2);
}

QString CantidadInventario::Q3(double cantidad)
{
    const double absoluto = std::fabs(cantidad);
    return absoluto > 0 && absoluto < 1 ? NumeroTexto::escribir(cantidad, 4)
                                        : NumeroTexto::escribir(cantidad, 0);
}

QString CantidadInventario::Q4(double cantidad)
{
    // trunc goes toward zero, so 2.5 leaves 0.5 and gets two decimals, while -2.5 leaves -0.5 and
    // prints as whole units.
    return cantidad - std::trunc(cantidad) > 0 ? NumeroTexto::escribir(cantidad, 2)
                                               : NumeroTexto::escribir(cantidad, 0);
}
