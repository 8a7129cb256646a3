#include "foundation/db/AccionBD.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/ValoresNegocio.h"
#include "foundation/db/DatabaseError.h"

namespace AccionBD
{

QString aviso(const QString& queHacia, const QString& error)
{
    return QStringLiteral("No se pudo %1.\n%2").arg(queHacia, error);
}

bool ejecutar(const QString& queHacia, const std::function<void()>& accion)
{
    try {
        accion();
        return true;
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(aviso(queHacia, e.text()), NombreEstablecimiento);
        return false;
    }
}

} // namespace AccionBD
