#include "ordering/TotalesCuenta.h"

#include "foundation/base/Utilidades.h"
#include "orders/PropinaCuenta.h"
#include "orders/RetencionVenta.h"
#include "settings/VariablesGlobales.h"

#include <algorithm>

namespace
{

struct GrupoImpuesto {
    QString nombre;
    double impuesto = 0.0;
    double base = 0.0;
};

} // namespace

TotalesCuenta TotalesCuenta::calcular(const QList<LineaPedido>& lineas, double descuento,
                                      const DatosTercero& cliente, const QString& mesa, double propina)
{
    TotalesCuenta t;
    if (lineas.isEmpty())
        return t;

    // Tax groups in name order; the lines themselves keep theirs.
    QList<const LineaPedido*> orden;
    for (const LineaPedido& l : lineas)
        orden << &l;
    std::stable_sort(orden.begin(), orden.end(), [](const LineaPedido* a, const LineaPedido* b) {
        return a->impuestoNombre < b->impuestoNombre;
    });

    const double factor = descuento > 0.0 ? (100.0 - descuento) / 100.0 : 1.0;
    QList<GrupoImpuesto> grupos;
    double total = 0.0;
    double impuestos = 0.0;
    for (const LineaPedido* l : orden) {
        if (grupos.isEmpty() || grupos.last().nombre != l->impuestoNombre)
            grupos.append({l->impuestoNombre});
        grupos.last().impuesto += l->impuestoValor * factor;
        grupos.last().base += (l->valor - l->impuestoValor) * factor;
        total += l->valor * factor;
        impuestos += l->impuestoValor * factor;
        if (descuento > 0.0)
            t.valorDescuento += l->valor * descuento / 100.0;
    }

    if (descuento > 0.0)
        t.filas.append(
            {QStringLiteral("Descuento ") + Utilidades::FormatoMoneda(descuento) + QStringLiteral("%"),
             t.valorDescuento});
    // A line without a tax name sorts first and leaves the breakdown out altogether.
    if (!grupos.first().nombre.isEmpty()) {
        for (const GrupoImpuesto& g : grupos) {
            t.filas.append({QStringLiteral("Base ") + g.nombre, g.base});
            if (g.impuesto > 0.0)
                t.filas.append({g.nombre, g.impuesto});
        }
    }

    const double base = total - impuestos;
    const RetencionVenta retencion = RetencionVenta::calcular(cliente, base);
    if (retencion.aplica()) {
        t.valorRetencion = retencion.valor;
        t.filas.append({retencion.esFuente() ? QStringLiteral("Rte. Fuente") : QStringLiteral("Rte. ICA"),
                        -retencion.valor});
        total -= retencion.valor;
    }
    t.filas.append({QStringLiteral("Total Cuenta"), total});

    // The tip rows show exactly what is charged: nothing, where the account carries no tip.
    const double extra = PropinaCuenta::valor(mesa, base, propina);
    if (PropinaCuenta::esDomicilio(mesa)) {
        t.filas.append({QStringLiteral("Valor Domiciio"), extra});
        t.filas.append({QStringLiteral("Valor Cuenta mas Domicilio"), extra + total});
    } else if (extra > 0.0) {
        t.filas.append({QStringLiteral("Valor Propina"), extra});
        t.filas.append({QStringLiteral("Valor Cuenta mas Propina"), extra + total});
    }
    t.valorPropina = extra;
    t.valorCuenta = total;
    return t;
}
