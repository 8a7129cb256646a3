#include "ordering/TotalesCuenta.h"

#include "foundation/base/Reparto.h"
#include "foundation/base/Utilidades.h"
#include "orders/DescuentoFactura.h"
#include "orders/ImpuestoFacturas.h"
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

    // The discount in pesos as the settlement stores it, shared over the lines by the same rule.
    double bruto = 0.0;
    QList<DescuentoFactura::Linea> partes;
    for (const LineaPedido& l : lineas) {
        bruto += l.valor;
        partes.append({l.valor, l.impuestoValor});
    }
    if (descuento > 0.0)
        t.valorDescuento = Reparto::redondearDinero(bruto * descuento / 100.0);
    partes = DescuentoFactura::aplicar(partes, t.valorDescuento);

    // Tax groups in name order; the lines themselves keep theirs.
    QList<qsizetype> orden;
    for (qsizetype i = 0; i < lineas.size(); ++i)
        orden << i;
    std::stable_sort(orden.begin(), orden.end(), [&lineas](qsizetype a, qsizetype b) {
        return lineas[a].impuestoNombre < lineas[b].impuestoNombre;
    });

    QList<GrupoImpuesto> grupos;
    double total = 0.0;
    double impuestos = 0.0;
    for (qsizetype i : orden) {
        const QString& nombre = lineas[i].impuestoNombre;
        if (grupos.isEmpty() || grupos.last().nombre != nombre)
            grupos.append({nombre});
        grupos.last().impuesto += partes[i].impuesto;
        grupos.last().base += partes[i].base();
        total += partes[i].valor;
        impuestos += partes[i].impuesto;
    }

    // Each rate's tax as the invoice prints it, to the unit money is billed in, and its base the
    // rest of the rate's value: the screen shows the figures of the paper.
    for (GrupoImpuesto& g : grupos) {
        const double valor = g.base + g.impuesto;
        g.impuesto = ImpuestoFacturas::deTasa(g.impuesto);
        g.base = valor - g.impuesto;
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
