#pragma once

#include <QString>

// Messages that the central support leaves for a user (written by the synchroniser into MENSAJE).
class DAO_Mensaje
{
public:
    // The messages for the user with this nick, the last read first, each followed by " / ".
    QString getMensaje(const QString& nick);
    // Removes the messages of priority -2 (done at every partial or final day close).
    void LimpiarListaServidor();
};
