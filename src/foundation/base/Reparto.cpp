#include "foundation/base/Reparto.h"

#include "foundation/base/ValoresNegocio.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace
{

double escala(int decimales)
{
    return std::pow(10.0, std::clamp(decimales, 0, 6));
}

// Whole units of `decimales` places, as redondear() rounds them.
long long unidades(double valor, int decimales)
{
    const long long entero = static_cast<long long>(std::floor(std::fabs(valor) * escala(decimales) + 0.5 + 1e-9));
    return valor < 0 ? -entero : entero;
}

} // namespace

namespace Reparto
{

double redondear(double valor, int decimales)
{
    if (!std::isfinite(valor))
        return valor;
    return static_cast<double>(unidades(valor, decimales)) / escala(decimales);
}

int decimalesDinero()
{
    return FacturacionDecimales ? 2 : 0;
}

double redondearDinero(double valor)
{
    return redondear(valor, decimalesDinero());
}

QList<double> repartir(double total, const QList<double>& pesos, int decimales)
{
    const qsizetype n = pesos.size();
    QList<double> partes(n, 0.0);
    if (n == 0 || !std::isfinite(total))
        return partes;
    // A negative total is shared as its opposite, so every share rounds towards zero alike.
    const long long t = unidades(total, decimales);
    const long long magnitud = t < 0 ? -t : t;
    long double suma = 0;
    for (double p : pesos)
        suma += std::isfinite(p) ? p : 0.0;
    QList<long long> r(n, 0);
    if (suma == 0) {
        r[0] = magnitud;
    } else {
        QList<long double> resto(n, 0);
        long long asignado = 0;
        for (qsizetype i = 0; i < n; ++i) {
            const double p = std::isfinite(pesos[i]) ? pesos[i] : 0.0;
            const long double exacta = static_cast<long double>(magnitud) * p / suma;
            r[i] = static_cast<long long>(std::floor(exacta));
            resto[i] = exacta - static_cast<long double>(r[i]);
            asignado += r[i];
        }
        QList<qsizetype> orden(n);
        std::iota(orden.begin(), orden.end(), qsizetype{0});
        std::stable_sort(orden.begin(), orden.end(), [&](qsizetype a, qsizetype b) { return resto[a] > resto[b]; });
        // Exactly, the missing units are fewer than the parts; the loop also absorbs any excess
        // that a rounding of the shares' arithmetic left, so the sum is always the total.
        long long faltan = magnitud - asignado;
        for (qsizetype k = 0; faltan != 0; k = (k + 1) % n) {
            const long long paso = faltan > 0 ? 1 : -1;
            r[orden[faltan > 0 ? k : n - 1 - k]] += paso;
            faltan -= paso;
        }
    }
    const double e = escala(decimales);
    for (qsizetype i = 0; i < n; ++i)
        partes[i] = static_cast<double>(t < 0 ? -r[i] : r[i]) / e;
    return partes;
}

} // namespace Reparto
