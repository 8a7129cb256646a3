/*
 * Shows the purchase screens' message boxes through ModuleMsg, with error() wrapping a failure's
 * code and text before passing it to aviso().
 */
#include "purchases/MensajesCompras.h"

#include "foundation/base/Errores.h"
#include "foundation/db/DatabaseError.h"
#include "settings/VariablesGlobales.h"

namespace MensajesCompras
{

void aviso(const QString& texto, IconoMensaje icono)
{
    ModuleMsg::MensajeSimple(texto, NombreEstablecimiento, icono);
}

bool pregunta(const QString& texto)
{
    // Any answer other than Yes counts as no, so callers can guard an action with the result
    // alone.
    return ModuleMsg::MensajeSimple(texto, NombreEstablecimiento, IconoMensaje::Pregunta,
                                    BotonesMensaje::SiNo) == RespuestaMensaje::Si;
}

void error(const DatabaseError& e, const QString& procedimiento, const QString& formulario)
{
    aviso(Errores::texto(e.code(), e.text(), procedimiento, QStringLiteral("Formulario"), formulario),
          IconoMensaje::Critico);
}

} // namespace MensajesCompras
