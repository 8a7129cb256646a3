#include "foundation/db/AccionBD.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/ValoresNegocio.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/MensajesBD.h"
#include "foundation/db/clsConnAdmin.h"

#include <QtGlobal>

namespace AccionBD
{

namespace
{

// The outage under way: the program's connection and how many times it had been opened again.
QString cortePresente()
{
    return ConexionBD ? QStringLiteral("%1/%2")
                            .arg(ConexionBD->baseDatos().connectionName())
                            .arg(ConexionBD->reconexiones())
                      : QStringLiteral("-");
}

// The outage whose loss of the server was told; empty while none was.
QString g_corteAvisado;
// Whether a user's action is being answered, and whether it has told an error yet.
bool g_enAccion = false;
bool g_avisadaEnAccion = false;

void avisar(const QString& queHacia, const DatabaseError& e)
{
    if (e.esSinServidor())
        g_corteAvisado = cortePresente();
    g_avisadaEnAccion = true;
    ModuleMsg::MensajeAdvertencia(aviso(queHacia, e.text()), NombreEstablecimiento);
}

} // namespace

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
        // What the user asked for is refused: said every time it is asked.
        if (disco.fallo())
            hechoSinDisco();
        else
            avisar(queHacia, e);
        return false;
    }
    if (disco.fallo())
        hechoSinDisco();
    return true;
}

bool avisarUnaVez(const QString& queHacia, const DatabaseError& e)
{
    const bool dicha = g_enAccion ? g_avisadaEnAccion : e.esSinServidor() && g_corteAvisado == cortePresente();
    if (dicha) {
        qWarning("%s", qUtf8Printable(e.text()));
        return false;
    }
    avisar(queHacia, e);
    return true;
}

AccionDelUsuario::AccionDelUsuario() : m_enAccion(g_enAccion), m_avisada(g_avisadaEnAccion)
{
    g_enAccion = true;
    g_avisadaEnAccion = false;
}

AccionDelUsuario::~AccionDelUsuario()
{
    g_enAccion = m_enAccion;
    g_avisadaEnAccion = m_avisada;
}

} // namespace AccionBD
