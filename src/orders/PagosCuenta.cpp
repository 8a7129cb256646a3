#include "orders/PagosCuenta.h"

namespace PagosCuenta
{

void repartir(DatosCuenta& cuenta, double cambio)
{
    if (cuenta.Pagos.isEmpty() || cuenta.Pagos.first().Etiqueta.isEmpty())
        return;
    cuenta.Efectivo = 0.0;
    cuenta.PagadoPropina = 0.0;
    cuenta.PagadoVentas = 0.0;
    for (const PagoCuenta& p : cuenta.Pagos) {
        if (p.Etiqueta.contains(QStringLiteral("Efectivo")))
            cuenta.Efectivo += p.Valor;
        if (p.Etiqueta.contains(QStringLiteral("domicilio")) || p.Etiqueta.contains(QStringLiteral("propina")))
            cuenta.PagadoPropina += p.Valor;
        else
            cuenta.PagadoVentas += p.Valor;
    }
    cuenta.Cambio = cambio;
    cuenta.Efectivo += cambio;
}

} // namespace PagosCuenta
