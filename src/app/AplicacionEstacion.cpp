#include "app/AplicacionEstacion.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/ValoresNegocio.h"
#include "foundation/db/AccionBD.h"
#include "foundation/db/DatabaseError.h"

#include <QtGlobal>

bool AplicacionEstacion::notify(QObject* receptor, QEvent* evento)
{
    return entregar([&] { return QApplication::notify(receptor, evento); });
}

bool AplicacionEstacion::entregar(const std::function<bool()>& entrega)
{
    static bool avisando = false;
    try {
        return entrega();
    } catch (const DatabaseError& e) {
        if (avisando) {
            qWarning("%s", qUtf8Printable(e.text()));
            return false;
        }
        avisando = true;
        ModuleMsg::MensajeAdvertencia(AccionBD::aviso(QStringLiteral("completar la operación"), e.text()),
                                      NombreEstablecimiento);
        avisando = false;
        return false;
    }
}
