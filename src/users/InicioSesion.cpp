/*
 * Settles small questions around a login from global settings, the program clock and the constants
 * of Dao_Pw, and shows the warnings itself. Nothing is kept between calls except the global
 * Regimen, which aplicarRegimen() sets from the name in UsuarioActual, so the user must be set
 * before that call.
 */
#include "users/InicioSesion.h"

#include "foundation/station/Instalacion.h"
#include "foundation/base/Procesos.h"
#include "foundation/base/Reloj.h"
#include "foundation/base/Utilidades.h"
#include "settings/DAO_XX0100.h"
#include "settings/VariablesGlobales.h"
#include "foundation/base/ModuleMsg.h"
#include "users/Dao_Pw.h"
#include "users/clsUsuario.h"

namespace InicioSesion
{

QString codigoAdicional(const QDateTime& momento)
{
    // At 14:35 on 14 March, 1435 + 1403 gives 2838. The smallest sum, at midnight on 1 January, is
    // 101 and comes out as 0101; the largest is 2359 + 3112 = 5471.
    const int hora = momento.time().hour() * 100 + momento.time().minute();
    const int dia = momento.date().day() * 100 + momento.date().month();
    return QStringLiteral("%1").arg((hora + dia) % 10000, 4, 10, QLatin1Char('0'));
}

bool validarCodigoAdicional(const QString& respuesta)
{
    const QString error = QStringLiteral("Error");
    if (respuesta.size() < 4) {
        ModuleMsg::MensajeAdvertencia(QStringLiteral("La clave debe ser un valor mayor a 4 digitos"), error);
        return false;
    }
    // The texts must match exactly, leading zeros included, so a longer answer fails here. The
    // code is computed at this moment: one worked out just before the minute changed no longer
    // matches.
    if (respuesta != codigoAdicional(Reloj::ahora())) {
        ModuleMsg::MensajeAdvertencia(QStringLiteral("La clave Incorrecta"), error);
        return false;
    }
    return true;
}

bool claveCompleta(const QString& clave)
{
    return clave.size() > 6;
}

bool claveInsegura(int idEmpleado, const QString& pw)
{
    const QString p = pw.trimmed();
    return p == QLatin1String(Dao_Pw::kClaveInicial) ||
           (idEmpleado == Dao_Pw::kCodigoAdministradorInicial &&
            p == QLatin1String(Dao_Pw::kClaveAdministradorInicial));
}

bool claveInsegura(const QString& clave, int idEmpleado)
{
    const QString codigo = Dao_Pw::claveIngreso(idEmpleado, QString());
    const QString k = clave.trimmed();
    // The text built with an empty password serves as the prefix to strip; what follows it is
    // judged as the password. A key that does not start with it gives false.
    return k.startsWith(codigo) && claveInsegura(idEmpleado, k.mid(codigo.size()));
}

QString avisoClaveInsegura()
{
    return QStringLiteral("Esa clave es insegura: su dueño debe iniciar sesión y cambiarla antes de "
                          "autorizar con ella");
}

void verificarFecha()
{
    const QDate hoy = Reloj::hoy();
    if (!ServidorUnoUno && !ServidorUnoMuchos && hoy != FechaSistemaDia)
        ModuleMsg::MensajeAdvertencia(
            QStringLiteral("La fecha de trabajo no coincide con la del PC Ajuste! "), NombreEstablecimiento);
    // Both warnings can appear in one call, as with 31 December against 1 January.
    if (hoy.year() != FechaSistemaDia.year())
        ModuleMsg::MensajeAdvertencia(QStringLiteral("Corrija la fecha y hora"), NombreEstablecimiento);
}

void aplicarRegimen()
{
    if (UsuarioActual.nombre() == QLatin1String("CAJERO"))
        Regimen = QStringLiteral("Simplificado");
    else
        Regimen = DAO_XX0100().getVariable(QStringLiteral("Regimen"));
}

void iniciarProgramasMaestro()
{
    if (TipoEstacion.trimmed() != QLatin1String("MAESTRO"))
        return;
    Procesos& procesos = Procesos::actual();
    // NombreSincronizador must come without its extension, since ".exe" is added to it as to the
    // default name.
    const QString sincronizador =
        (NombreSincronizador.isEmpty() ? QStringLiteral("SincronizadorBrivanta") : NombreSincronizador) +
        QStringLiteral(".exe");
    const QString ruta = Utilidades::RutaAplicacion() + QLatin1Char('/') + sincronizador;
    if (!procesos.enEjecucion(sincronizador) && Utilidades::ExisteArchivo(ruta))
        procesos.iniciar(ruta);
    if (Utilidades::ExisteArchivo(DireccionWamp) && !procesos.enEjecucion(QStringLiteral("wampmanager.exe")))
        procesos.iniciar(DireccionWamp);
}

} // namespace InicioSesion
