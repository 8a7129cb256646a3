/*
 * Turns settings text into numbers, trying the Colombian form first and the C form second;
 * leerEntero() rounds what leer() accepts.
 */
#include "settings/NumeroConfiguracion.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace NumeroConfiguracion
{

std::optional<double> leer(const QString& texto)
{
    const QString limpio = texto.trimmed();
    if (limpio.isEmpty())
        return std::nullopt;
    static const QLocale colombia(QLocale::Spanish, QLocale::Colombia);
    bool ok = false;
    double valor = colombia.toDouble(limpio, &ok);
    if (!ok)
        valor = QLocale::c().toDouble(limpio, &ok);
    // Text such as "nan" can parse as a number, and NaN would pass both limit comparisons in
    // leerEntero().
    if (!ok || !std::isfinite(valor))
        return std::nullopt;
    return valor;
}

std::optional<int> leerEntero(const QString& texto)
{
    const std::optional<double> valor = leer(texto);
    if (!valor)
        return std::nullopt;
    // The default rounding mode sends halves to the even neighbour.
    const double redondo = std::nearbyint(*valor);
    // Checked before the cast, because converting an out-of-range double to int is undefined.
    if (redondo < std::numeric_limits<int>::min() || redondo > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(redondo);
}

} // namespace NumeroConfiguracion
