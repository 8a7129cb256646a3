/*
 * Decides whether an account carries a tip or the delivery charge, and how much. valor() rests on
 * aplica(), which tests for a delivery first, so the delivery charge applies even with Propina
 * off.
 */
#include "orders/PropinaCuenta.h"

#include "foundation/base/Utilidades.h"
#include "settings/VariablesGlobales.h"

namespace PropinaCuenta
{

bool esDomicilio(const QString& mesa)
{
    return mesa == QStringLiteral("DOMICILIO") || Utilidades::TipoMesa(mesa) == 2;
}

bool esMostrador(const QString& mesa)
{
    // "Mostrador <n>" for the counter ids, " Mesa MOSTRADOR" for the sale not yet numbered.
    return Utilidades::EtiquetaNombreMesa(mesa).toUpper().contains(QStringLiteral("MOSTRADO"));
}

bool aplica(const QString& mesa)
{
    if (esDomicilio(mesa))
        return true;
    return Propina && (!esMostrador(mesa) || PropinaMostrador);
}

bool editable(const QString& mesa)
{
    return aplica(mesa) && !esDomicilio(mesa);
}

double valor(const QString& mesa, double base, double escrita)
{
    if (!aplica(mesa))
        return 0.0;
    if (esDomicilio(mesa))
        return ValorDomicilio;
    // A typed 0 stands as no tip; a negative value, the default, asks for the percentage: Servicio
    // 10 on 45000 gives 4500.
    if (escrita >= 0.0)
        return escrita;
    const double propina = Servicio / 100.0 * base;
    return FacturacionDecimales ? propina : Utilidades::Redondear(propina, false);
}

} // namespace PropinaCuenta
