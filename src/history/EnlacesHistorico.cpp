/*
 * Keeps two callbacks that other parts of the program supply, and forwards the history's requests
 * to them. The vincular functions store a callback, replacing any earlier one; a request made
 * before that shows a message instead of calling an empty std::function, which would throw.
 */
#include "history/EnlacesHistorico.h"

#include "foundation/base/ModuleMsg.h"
#include "settings/VariablesGlobales.h"

namespace EnlacesHistorico
{

namespace
{
RelacionFacturas& relacion()
{
    // Built on the first call, so binding early in start-up finds it ready.
    static RelacionFacturas f;
    return f;
}
ElegirCliente& cliente()
{
    static ElegirCliente f;
    return f;
}
void noDisponible(const QString& que)
{
    ModuleMsg::MensajeSimple(que + QStringLiteral(" no está disponible en esta versión"),
                             NombreEstablecimiento, IconoMensaje::Informacion, BotonesMensaje::Aceptar);
}
} // namespace

void vincularRelacion(RelacionFacturas f)
{
    relacion() = std::move(f);
}

void vincularElegirCliente(ElegirCliente f)
{
    cliente() = std::move(f);
}

void imprimirRelacion(bool agruparPorMesa, const QString& desde, const QString& hasta)
{
    if (!relacion()) {
        noDisponible(QStringLiteral("La relación de facturas"));
        return;
    }
    relacion()(agruparPorMesa, desde, hasta);
}

qint64 elegirCliente()
{
    if (!cliente()) {
        noDisponible(QStringLiteral("El registro de clientes"));
        // Callers read 0 as a cancelled choice.
        return 0;
    }
    return cliente()();
}

} // namespace EnlacesHistorico
