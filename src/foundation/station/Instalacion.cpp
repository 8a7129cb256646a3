/*
 * Turns the lines of the station's access file into a database location and a role, and words the
 * Spanish messages for lines that cannot be used as written. desdeLineas builds the whole
 * configuration without touching the globals; aplicar then copies four of its fields into them, so
 * they stay empty until it runs. The message methods only read the fields that desdeLineas filled
 * in. Two small helpers for the service day and the event queue close the code.
 */
#include "foundation/station/Instalacion.h"

#include "foundation/base/OcultarClave.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"

#include <QCoreApplication>
#include <QUrl>

QString RutaBaseDatos;
QString CarpetaBaseDatos;
QString ArchivoBaseDatos;
QString TipoEstacion;

ConfiguracionAcceso ConfiguracionAcceso::desdeLineas(const QStringList& lineas, const QString& carpetaPrograma)
{
    ConfiguracionAcceso c;
    const QString primera = lineas.value(0);
    const QString segunda = lineas.value(1);
    QString carpeta = carpetaPrograma;
    if (!carpeta.endsWith(QLatin1Char('/')))
        carpeta += QLatin1Char('/');
    // A missing line reads as empty. The first line is trimmed before the test but the second is
    // not, so a second line of blanks counts as present and leads to an empty role.
    if (primera.trimmed().isEmpty() || segunda.isEmpty()) {
        if (!primera.trimmed().isEmpty())
            c.rutaSinUsar = primera.trimmed();
        c.archivoBaseDatos = QString::fromLatin1(kArchivoPorDefecto);
        c.carpetaBaseDatos = carpeta;
        c.rutaBaseDatos = carpeta + c.archivoBaseDatos;
        return c;
    }
    c.esPorDefecto = false;
    c.lineaTipo = segunda;
    c.rutaBaseDatos = primera.trimmed();
    // "TipoEstacion=MAESTRO" has 13 characters up to and including "=", which leaves "MAESTRO". A
    // line of 13 characters or fewer gives an empty role. Upper case is needed because
    // esTipoConocido compares exactly.
    c.tipoEstacion = segunda.mid(13).trimmed().toUpper();
    if (clsConnAdmin::motorDe(c.rutaBaseDatos) == MotorBD::PostgreSQL) {
        c.carpetaBaseDatos = carpeta;
        c.archivoBaseDatos = QUrl(c.rutaBaseDatos).path().mid(1);
        return c;
    }
    QString ruta = c.rutaBaseDatos;
    // With one kind of slash a single search finds the cut: "C:\datos\tienda.db" gives the folder
    // "C:/datos/" and the file "tienda.db". A bare file name gives an empty folder.
    ruta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const int corte = static_cast<int>(ruta.lastIndexOf(QLatin1Char('/')));
    c.carpetaBaseDatos = corte < 0 ? QString() : ruta.left(corte + 1);
    c.archivoBaseDatos = corte < 0 ? ruta : ruta.mid(corte + 1);
    c.rutaBaseDatos = ruta;
    return c;
}

void ConfiguracionAcceso::aplicar() const
{
    RutaBaseDatos = rutaBaseDatos;
    CarpetaBaseDatos = carpetaBaseDatos;
    ArchivoBaseDatos = archivoBaseDatos;
    TipoEstacion = tipoEstacion;
}

QString ConfiguracionAcceso::aviso(const QString& archivoAcceso) const
{
    if (rutaSinUsar.isEmpty())
        return QString();
    // A station meant for the shared database must not sell into a file of its own unnoticed.
    const QString visible = OcultarClave::direccion(rutaSinUsar);
    // One arg call fills the three places in a single pass, so a "%1" inside a path is not taken
    // for a place to fill.
    return QStringLiteral("El archivo acceso \"%1\" indica %2, pero le falta la segunda "
                          "línea (el tipo de estación) y por eso no se usa.\nSe abrió la base de datos \"%3\". "
                          "Si esta estación debe trabajar en la base de datos compartida, complete el archivo "
                          "acceso y vuelva a abrir BrivantaPOS.")
        .arg(archivoAcceso,
             visible.isEmpty() ? QStringLiteral("una base de datos") : QStringLiteral("la base de datos \"%1\"").arg(visible),
             rutaBaseDatos);
}

bool ConfiguracionAcceso::esTipoConocido(const QString& tipo)
{
    static const QStringList conocidos = {QStringLiteral("MAESTRO"), QStringLiteral("SOPORTE"),
                                          QStringLiteral("MESERO"), QStringLiteral("TERMINAL")};
    return conocidos.contains(tipo);
}

QString ConfiguracionAcceso::avisoTipo(const QString& archivoAcceso) const
{
    if (esPorDefecto || esTipoConocido(tipoEstacion))
        return QString();
    const QString forma =
        QStringLiteral("la segunda línea lleva 13 caracteres cualesquiera y luego el tipo de "
                       "estación: MAESTRO, SOPORTE, MESERO o TERMINAL (por ejemplo "
                       "\"TipoEstacion=MAESTRO\")");
    // The length of the raw line separates two cases of an empty role: "MAESTRO" alone, with 7
    // characters, gets the warning, while a full prefix with nothing after it does not.
    if (tipoEstacion.isEmpty()) {
        // Exactly the 13 characters: a station meant to have no role.
        if (lineaTipo.size() >= 13)
            return QString();
        return QStringLiteral("La segunda línea del archivo acceso \"%1\", \"%2\", es demasiado corta para "
                              "indicar el tipo de estación: %3.\nEsta estación abrió sin tipo de estación.")
            .arg(archivoAcceso, lineaTipo.trimmed(), forma);
    }
    return QStringLiteral("La segunda línea del archivo acceso \"%1\" indica el tipo de estación \"%2\", que "
                          "BrivantaPOS no conoce: %3.\nEsta estación abrió sin ninguno de esos tipos.")
        .arg(archivoAcceso, tipoEstacion, forma);
}

QString ConfiguracionAcceso::errorRuta(const QString& archivoAcceso) const
{
    if (esPorDefecto)
        return QString();
    // Only a DatabaseError becomes a message, with its text as the second line; other exceptions
    // pass on to the caller.
    try {
        clsConnAdmin::validarDestino(rutaBaseDatos);
    } catch (const DatabaseError& e) {
        return QStringLiteral("La primera línea del archivo acceso \"%1\" no indica una base de datos que "
                              "BrivantaPOS pueda usar.\n%2")
            .arg(archivoAcceso, e.text());
    }
    return QString();
}

namespace variables {

int MinutosJornada()
{
    // The cast drops the fraction, so a minute counts only once it is complete.
    return static_cast<int>(Utilidades::MinutosJornadaDbl());
}

void Pausa(double n)
{
    // The bound is inclusive and n may have a fraction: 0 gives one pass, 2.5 gives three. Slots
    // can run inside each pass, so the caller's state may have changed on return.
    for (int i = 0; i <= n; ++i)
        QCoreApplication::processEvents();
}

} // namespace variables
