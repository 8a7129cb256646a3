/*
 * Gathers a user's messages into one text, and deletes messages by priority alone, whoever they
 * are for.
 */
#include "foundation/sync/DAO_Mensaje.h"

#include "foundation/db/clsConnAdmin.h"

QString DAO_Mensaje::getMensaje(const QString& nick)
{
    QString texto;
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT mensaje FROM MENSAJE WHERE DESTINO = ?"), {nick});
    // Each row goes in front: A then B gives "B / A / ".
    for (; !rs.Eof(); rs.MoveNext())
        texto = rs.texto(QStringLiteral("mensaje")) + QStringLiteral(" / ") + texto;
    return texto;
}

void DAO_Mensaje::LimpiarListaServidor()
{
    ConexionBD->comando(QStringLiteral("DELETE FROM MENSAJE WHERE PRIORIDAD = -2"));
}
