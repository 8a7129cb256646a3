/*
 * Holds one replaceable print function and calls it with the two dates, or warns when none is
 * bound.
 */
#include "cash_counts/InformeCierreDiario.h"

#include "foundation/base/ModuleMsg.h"

namespace InformeCierreDiario
{

namespace
{
// The static is built on the first call, so vincular works however early it is called.
Impresor& vinculado()
{
    static Impresor impresor;
    return impresor;
}
} // namespace

void vincular(Impresor impresor)
{
    vinculado() = std::move(impresor);
}

void imprimir(const QString& primeraFecha, const QString& ultimaFecha)
{
    if (!vinculado()) {
        ModuleMsg::MensajeAdvertencia(
            QStringLiteral("El informe consolidado de cierre no está disponible en esta versión"),
            QStringLiteral("Resumen de Ventas"));
        return;
    }
    vinculado()(primeraFecha, ultimaFecha);
}

} // namespace InformeCierreDiario
