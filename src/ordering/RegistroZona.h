#pragma once

#include <QImage>
#include <QString>

// One zone (floor, room, terrace) of the table map. The picture lives only while the map designer
// is open: the store keeps no picture, so a zone read from it has none.
struct RegistroZona {
    QString id;
    QImage Imagen;
    bool ImagenCargada = false;
    QString nombre;
};
