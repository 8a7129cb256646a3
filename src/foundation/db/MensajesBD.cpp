/*
 * Builds the user's messages by filling numbered marks in fixed Spanish templates and returns each
 * as a new string, with no state kept between calls and no order of calls needed. The caller
 * decides which failure it met. The functions here only turn that decision, with the path or
 * server involved, into words. Texts for a file that cannot be used as a database share one
 * closing advice, and those for a server choose their wording from a reason code or a flag. In the
 * longer ones a line break usually parts what happened from what to do.
 */
#include "foundation/db/MensajesBD.h"

#include <QFileInfo>

namespace MensajesBD {

namespace {

// The compaction keeps the previous file beside the database, named by the hour it ran.
QString consejoCopia(const QString& ruta)
{
    // absolutePath() drops the file name and resolves a relative path against the working
    // directory, so the user reads a full folder: C:/datos/pos.db gives C:/datos.
    return QStringLiteral("Cierre BrivantaPOS en todas las estaciones y reemplace el archivo por la última copia "
                          "que guardó la compactación (el archivo .db más reciente con nombre de fecha, "
                          "AAAAMMDDHH.db, en la carpeta \"%1\"), o pida ayuda a soporte.")
        .arg(QFileInfo(ruta).absolutePath());
}

} // namespace

QString ocupada()
{
    return QStringLiteral("La base de datos está ocupada por otra estación; intente de nuevo");
}

QString textoNoAdmitido()
{
    return QStringLiteral("El texto tiene caracteres de control que no se pueden guardar; corríjalo e intente "
                          "de nuevo");
}

QString sinDisco()
{
    return QStringLiteral("El disco de la base de datos falló al asentar lo registrado: esta estación no registra "
                          "nada más hasta que se reinicie. Cierre BrivantaPOS y vuelva a abrirlo; al abrirse revisa "
                          "la base de datos. Si el disco vuelve a fallar, revise el disco del equipo (espacio "
                          "libre, conexión).");
}

// `hecho` has to come without a final full stop, because the sentence goes on with a comma right
// after it.
QString hechoSinDisco(const QString& hecho)
{
    return hecho + QStringLiteral(", pero el disco de la base de datos falló al asentarlo. Esta estación no "
                                  "registrará nada más hasta que se reinicie: cierre BrivantaPOS y vuelva a "
                                  "abrirlo; al abrirse revisa la base de datos.");
}

QString perdidoTrasFallo(const QDateTime& cuando)
{
    // An invalid date would format as empty text and leave a broken phrase, so a general one takes
    // its place. In the patterns MM is the month and mm the minutes, and HH counts 24 hours: three
    // in the afternoon reads 15:00:00.
    const QString desde = cuando.isValid()
                              ? QStringLiteral("desde el %1 a las %2")
                                    .arg(cuando.toString(QStringLiteral("dd/MM/yyyy")),
                                         cuando.toString(QStringLiteral("HH:mm:ss")))
                              : QStringLiteral("desde el último fallo del disco");
    return QStringLiteral("La revisión de la base de datos tras el fallo del disco encontró que se perdió lo "
                          "registrado %1 (en todas las estaciones): el disco no lo guardó. Revise las cuentas, "
                          "pagos y facturas de ese tiempo y regístrelos de nuevo.")
        .arg(desde);
}

QString noEncontrada(const QString& ruta)
{
    return QStringLiteral("No se encontró la base de datos \"%1\".\nRevise la ruta escrita en la primera línea del "
                          "archivo acceso y que la carpeta esté disponible en esta estación.")
        .arg(ruta);
}

QString noEsBaseDatos(const QString& ruta)
{
    // The path is filled in before the advice is joined on. Joined first, a folder whose name
    // contains %1 would have that piece replaced as well.
    return QStringLiteral("El archivo \"%1\" no es una base de datos de BrivantaPOS.\n").arg(ruta) + consejoCopia(ruta);
}

QString danada(const QString& ruta)
{
    return QStringLiteral("La base de datos \"%1\" está dañada.\n").arg(ruta) + consejoCopia(ruta);
}

QString archivoSoloLectura(const QString& ruta)
{
    return QStringLiteral("La base de datos \"%1\" es de solo lectura y BrivantaPOS necesita escribir en ella.\n"
                          "Quite la marca de solo lectura del archivo o pida al administrador del equipo permiso "
                          "de escritura.")
        .arg(ruta);
}

QString carpetaSoloLectura(const QString& carpeta, const QString& ruta)
{
    // One call fills both marks in a single pass, so a folder name that itself contains %2 stays
    // as it is. Both parameters are strings: swapped, they would still compile and name the file
    // as the folder.
    return QStringLiteral("La carpeta \"%1\" de la base de datos \"%2\" no permite escribir, y BrivantaPOS crea "
                          "allí los archivos de trabajo de la base de datos.\nPida al administrador del equipo "
                          "permiso de escritura en esa carpeta.")
        .arg(carpeta, ruta);
}

QString noSeAbre(const QString& ruta, const QString& detalle)
{
    return QStringLiteral("No se pudo abrir la base de datos \"%1\". Revise que el archivo y su carpeta estén "
                          "disponibles y se puedan escribir.\n%2")
        .arg(ruta, detalle);
}

QString servidorInaccesible(const QString& servidor, int puerto, const QString& base, const QString& usuario,
                            FalloConexion motivo, const QString& detalle)
{
    // There is no default, so a compiler that checks enum switches can point out a reason added
    // without its text. `Otro` leaves the switch for the general message below, the only one that
    // shows `detalle`.
    switch (motivo) {
    case FalloConexion::ClaveRechazada:
        return QStringLiteral("El servidor de base de datos %1 rechazó al usuario \"%2\" o su clave.\nRevise el "
                              "usuario y la clave escritos en la dirección del servidor.")
            .arg(servidor, usuario);
    case FalloConexion::UsuarioNoAdmitido:
        return QStringLiteral("El servidor de base de datos %1 no deja entrar al usuario \"%2\": no existe en el "
                              "servidor, o el servidor no lo admite desde esta estación.\nRevise el usuario escrito "
                              "en la dirección del servidor, o pida a quien administra el servidor que lo cree o le "
                              "dé entrada.")
            .arg(servidor, usuario);
    case FalloConexion::SinBase:
        return QStringLiteral("El servidor de base de datos %1 no tiene la base de datos \"%2\".\nRevise el nombre "
                              "de la base en la dirección del servidor, o créela con brivanta --init-db.")
            .arg(servidor, base);
    case FalloConexion::ServidorDesconocido:
        return QStringLiteral("No se encuentra en la red ningún equipo llamado \"%1\".\nRevise el nombre del "
                              "servidor escrito en la dirección.")
            .arg(servidor);
    case FalloConexion::SinRespuesta:
        // The port needs its own arg() call: in arg(servidor, puerto) the number would be taken as
        // a field width, padding the name and leaving %2 unfilled.
        return QStringLiteral("El servidor de base de datos %1 no responde en el puerto %2.\nRevise que el "
                              "servidor esté encendido, que el puerto sea el correcto y que esta estación llegue "
                              "a él por la red.")
            .arg(servidor)
            .arg(puerto);
    case FalloConexion::Otro:
        break;
    }
    // Each arg() fills the lowest marks still left: server %1, port %2, then base and detail
    // together %3 and %4. The detail is trimmed of surrounding blanks and line ends; when it is
    // empty the message just ends after the line break.
    return QStringLiteral("No se pudo conectar con el servidor de base de datos %1, puerto %2 (base \"%3\").\n"
                          "Revise que el servidor esté encendido y que esta estación llegue a él por la red.\n%4")
        .arg(servidor)
        .arg(puerto)
        .arg(base, detalle.trimmed());
}

QString servidorPerdido(const QString& servidor, int puerto, const QString& base, bool incierto)
{
    // The false branch states firmly that nothing was saved, which invites the user to enter the
    // work again. A caller in doubt must therefore pass true, or the same work could be recorded
    // twice.
    const QString estado =
        incierto ? QStringLiteral("No se pudo confirmar si lo último que se grabó quedó guardado: revíselo antes "
                                  "de repetirlo.")
                 : QStringLiteral("Lo que se estaba grabando no quedó guardado, ni a medias.");
    return QStringLiteral("Se perdió la conexión con el servidor de base de datos %1, puerto %2 (base \"%3\").\n"
                          "%4\nRevise que el servidor esté encendido y que esta estación llegue a él por la red; "
                          "BrivantaPOS se vuelve a conectar solo en cuanto el servidor responda.")
        .arg(servidor)
        .arg(puerto)
        .arg(base, estado);
}

} // namespace MensajesBD
