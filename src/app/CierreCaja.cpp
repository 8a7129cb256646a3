/*
 * Gives the cash register screen a callback that runs the day close and returns its error, empty
 * on success.
 */
#include "app/CierreCaja.h"

#include "closing/CierreDiario.h"
#include "screens/cash/FrmCaja.h"

namespace CierreCaja
{

void vincular()
{
    FrmCaja::setAccionCierre([](bool final, const FrmCaja::ProgresoAccion& progreso) {
        const CierreDiario::Resultado r = CierreDiario(final, progreso).ejecutar();
        return r.exito ? QString() : r.error;
    });
}

} // namespace CierreCaja
