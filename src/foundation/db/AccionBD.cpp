#include "foundation/db/AccionBD.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/ValoresNegocio.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/MensajesBD.h"
#include "foundation/db/clsConnAdmin.h"

namespace AccionBD
{

QString aviso(const QString& queHacia, const QString& error)
{
    return QStringLiteral("No se pudo %1.\n%2").arg(queHacia, error);
}

bool ejecutar(const QString& queHacia, const std::function<void()>& accion)
{
    // A commit made with the disk failing it is told as made, with the disk's failure.
    const VigiaDisco disco;
    const auto hechoSinDisco = [&] {
        ModuleMsg::MensajeAdvertencia(MensajesBD::hechoSinDisco(QStringLiteral("Se pudo %1").arg(queHacia)),
                                      NombreEstablecimiento);
    };
    try {
        accion();
    } catch (const DatabaseError& e) {
        if (disco.fallo())
            hechoSinDisco();
        else
            ModuleMsg::MensajeAdvertencia(aviso(queHacia, e.text()), NombreEstablecimiento);
        return false;
    }
    if (disco.fallo())
        hechoSinDisco();
    return true;
}

} // namespace AccionBD
