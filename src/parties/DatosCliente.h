#pragma once

#include <QImage>
#include <QString>

// A delivery customer: the person's name, document and photograph (from the user table) with the
// delivery address and telephone (from Clientes). An empty record has idTercero 0.
struct DatosCliente {
    int idTercero = 0;
    QString nombre;
    QString Direccion;
    QString Telefono;
    QString Documento;
    QString Comentarios; // written at registration, never read back
    QImage Imagen;
};
