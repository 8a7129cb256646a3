/*
 * Puts a question through the bound function, or through ModuleMsg's confirmation when none is
 * bound.
 */
#include "foundation/base/PreguntaCancelable.h"

#include "foundation/base/ModuleMsg.h"

namespace
{
std::function<PreguntaCancelable::Respuesta(const QString&, const QString&)> g_destino;
} // namespace

namespace PreguntaCancelable
{

Respuesta preguntar(const QString& texto, const QString& titulo)
{
    if (g_destino)
        return g_destino(texto, titulo);
    // The confirmation gives only a bool, so Cancelar can come only from a bound function; callers
    // must still handle it.
    return ModuleMsg::MensajeConfirmacion(texto, titulo) ? Respuesta::Aceptar : Respuesta::Cerrar;
}

void vincular(std::function<Respuesta(const QString& texto, const QString& titulo)> destino)
{
    g_destino = std::move(destino);
}

} // namespace PreguntaCancelable
