#pragma once

#include <QString>

// One table of the map, in twips on the 9000 x 7500 design surface. posicionX is the distance from
// the top edge and posicionY the distance from the left edge (the stored columns keep these names).
// Activa is false for a table deleted in the designer and for a record that only carries a name.
struct RegistroMesa {
    QString idmesa;
    qint16 Zona = 0;
    QString RutaImagen; // a picture chosen in the designer; never stored
    double posicionX = 0.0;
    double posicionY = 0.0;
    double ancho = 0.0;
    double Alto = 0.0;
    bool Activa = false;
};
