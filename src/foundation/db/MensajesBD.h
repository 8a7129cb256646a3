#pragma once

#include <QDateTime>
#include <QString>

// The Spanish texts of the database layer for what the user can act on: a busy database, a text
// the engines cannot store, and a database that cannot be opened (what is wrong, which file or
// server, and what to do).
namespace MensajesBD {

QString ocupada();
QString textoNoAdmitido();
// A write refused because the disk failed to take an earlier commit: nothing more is written on
// the database until it is opened again.
QString sinDisco();
// `hecho` ("La factura 12 quedó registrada") was committed, but the disk then failed to take it.
QString hechoSinDisco(const QString& hecho);
// The opening after a failed disk found that the commits from the failure (at `cuando`) on were lost.
QString perdidoTrasFallo(const QDateTime& cuando);

QString noEncontrada(const QString& ruta);
QString noEsBaseDatos(const QString& ruta);
QString danada(const QString& ruta);
QString archivoSoloLectura(const QString& ruta);
QString carpetaSoloLectura(const QString& carpeta, const QString& ruta);
QString noSeAbre(const QString& ruta, const QString& detalle);

// Why a server refused or missed a new connection (told by DiagnosticoConexion from codes).
enum class FalloConexion { ClaveRechazada, UsuarioNoAdmitido, SinBase, ServidorDesconocido, SinRespuesta, Otro };

// What is wrong with the server named, said for its reason; the client library's own text only
// when the reason is none of the known ones.
QString servidorInaccesible(const QString& servidor, int puerto, const QString& base, const QString& usuario,
                            FalloConexion motivo, const QString& detalle);
// The server's connection was lost under a running station. `incierto` when the statement that met
// the loss may have been carried out by the server before it went (a commit, or a change on its own).
QString servidorPerdido(const QString& servidor, int puerto, const QString& base, bool incierto);

} // namespace MensajesBD
