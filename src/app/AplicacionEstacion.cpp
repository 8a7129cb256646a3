#include "app/AplicacionEstacion.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/ValoresNegocio.h"
#include "foundation/db/AccionBD.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"

#include <QtGlobal>

bool AplicacionEstacion::notify(QObject* receptor, QEvent* evento)
{
    return entregar([&] { return QApplication::notify(receptor, evento); });
}

bool AplicacionEstacion::entregar(const std::function<bool()>& entrega)
{
    static bool avisando = false;
    // The server outage already told, by how many times the session had been opened again then:
    // the windows and timers that fail one after another while it lasts (closing the program
    // among them) say it once.
    static int avisadaSinServidor = -1;
    try {
        return entrega();
    } catch (const DatabaseError& e) {
        const int reconexiones = ConexionBD ? ConexionBD->reconexiones() : 0;
        // Once the main window closed the connection the program is ending: what still runs on
        // the way out has nothing to tell.
        const bool terminando = ConexionBD && !ConexionBD->servidorPerdido() && !ConexionBD->estaAbierta();
        if (avisando || terminando || (e.esSinServidor() && avisadaSinServidor == reconexiones)) {
            qWarning("%s", qUtf8Printable(e.text()));
            return false;
        }
        if (e.esSinServidor())
            avisadaSinServidor = reconexiones;
        avisando = true;
        ModuleMsg::MensajeAdvertencia(AccionBD::aviso(QStringLiteral("completar la operación"), e.text()),
                                      NombreEstablecimiento);
        avisando = false;
        return false;
    }
}
