#include "app/AperturaEstacion.h"

#include "foundation/base/OcultarClave.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/EsquemaBD.h"

#include <QDir>

QString AperturaEstacion::rutaAcceso(const QString& carpetaPrograma)
{
    return QDir(carpetaPrograma).filePath(QStringLiteral("acceso"));
}

ConfiguracionAcceso AperturaEstacion::leerAcceso(const QString& carpetaPrograma)
{
    return ConfiguracionAcceso::desdeLineas(Utilidades::LeerLineasArchivo(rutaAcceso(carpetaPrograma)),
                                            carpetaPrograma);
}

AperturaEstacion AperturaEstacion::abrir(const ConfiguracionAcceso& acceso, const QString& carpetaPrograma)
{
    AperturaEstacion a;
    const QString archivoAcceso = QDir::toNativeSeparators(rutaAcceso(carpetaPrograma));
    // Every text of the result may quote the file's first line: told without its password.
    for (const QString& aviso : {acceso.aviso(archivoAcceso), acceso.avisoTipo(archivoAcceso)})
        if (!aviso.isEmpty())
            a.avisos << OcultarClave::enTexto(aviso);
    a.error = OcultarClave::enTexto(acceso.errorRuta(archivoAcceso));
    if (!a.error.isEmpty())
        return a;
    try {
        // Only the default database beside the program is created when missing: a named one that is
        // missing is a mistake in `acceso`, never a reason to start on an empty file.
        a.conexion = EsquemaBD::abrir(acceso.rutaBaseDatos, acceso.esPorDefecto);
    } catch (const DatabaseError& e) {
        // A database named in `acceso` that cannot be used is the file's line to mend: said with
        // where it is, never with the server's password.
        const QString visible = OcultarClave::direccion(acceso.rutaBaseDatos);
        a.error = acceso.esPorDefecto
                      ? e.text()
                      : QStringLiteral("No se pudo abrir la base de datos que indica la primera línea del archivo "
                                       "acceso \"%1\"%2.\n%3")
                            .arg(archivoAcceso, visible.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(visible),
                                 e.text());
        a.error = OcultarClave::enTexto(a.error);
    }
    return a;
}
