#include "foundation/db/MensajesBD.h"

#include <QFileInfo>

namespace MensajesBD {

namespace {

// The compaction keeps the previous file beside the database, named by the hour it ran.
QString consejoCopia(const QString& ruta)
{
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

QString noEncontrada(const QString& ruta)
{
    return QStringLiteral("No se encontró la base de datos \"%1\".\nRevise la ruta escrita en la primera línea del "
                          "archivo acceso y que la carpeta esté disponible en esta estación.")
        .arg(ruta);
}

QString noEsBaseDatos(const QString& ruta)
{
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

QString servidorInaccesible(const QString& servidor, int puerto, const QString& base, const QString& detalle)
{
    return QStringLiteral("No se pudo conectar con el servidor de base de datos %1, puerto %2 (base \"%3\").\n"
                          "Revise que el servidor esté encendido y que esta estación llegue a él por la red.\n%4")
        .arg(servidor)
        .arg(puerto)
        .arg(base, detalle.trimmed());
}

} // namespace MensajesBD
