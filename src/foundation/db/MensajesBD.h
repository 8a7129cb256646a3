#pragma once

#include <QString>

// The Spanish texts of the database layer for what the user can act on: a busy database, a text
// the engines cannot store, and a database that cannot be opened (what is wrong, which file or
// server, and what to do).
namespace MensajesBD {

QString ocupada();
QString textoNoAdmitido();

QString noEncontrada(const QString& ruta);
QString noEsBaseDatos(const QString& ruta);
QString danada(const QString& ruta);
QString archivoSoloLectura(const QString& ruta);
QString carpetaSoloLectura(const QString& carpeta, const QString& ruta);
QString noSeAbre(const QString& ruta, const QString& detalle);
QString servidorInaccesible(const QString& servidor, int puerto, const QString& base, const QString& detalle);

} // namespace MensajesBD
