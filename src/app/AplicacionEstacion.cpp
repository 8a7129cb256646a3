/*
 * Passes the application's events through one handler, so that a DatabaseError thrown while one is
 * delivered ends as a message or a log line. `notify` only sorts them, marking presses, releases,
 * double clicks and touches as actions of the user, and `entregar` delivers and catches. Other
 * exceptions pass through.
 */
#include "app/AplicacionEstacion.h"

#include "foundation/db/AccionBD.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"

#include <QtGlobal>

#include <optional>

bool AplicacionEstacion::notify(QObject* receptor, QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::TouchBegin:
    case QEvent::TouchEnd:
        return entregar([&] { return QApplication::notify(receptor, evento); }, true);
    default:
        return entregar([&] { return QApplication::notify(receptor, evento); });
    }
}

bool AplicacionEstacion::entregar(const std::function<bool()>& entrega, bool accionDelUsuario)
{
    static bool avisando = false;
    // Declared outside the try, so the action is still open when the catch below tells the error.
    std::optional<AccionBD::AccionDelUsuario> accion;
    if (accionDelUsuario)
        accion.emplace();
    try {
        return entrega();
    } catch (const DatabaseError& e) {
        // Once the main window closed the connection the program is ending: what still runs on
        // the way out has nothing to tell.
        const bool terminando = ConexionBD && !ConexionBD->servidorPerdido() && !ConexionBD->estaAbierta();
        // An error raised while another is being told is only logged.
        if (avisando || terminando) {
            qWarning("%s", qUtf8Printable(e.text()));
            return false;
        }
        avisando = true;
        AccionBD::avisarUnaVez(QStringLiteral("completar la operación"), e);
        avisando = false;
        return false;
    }
}
