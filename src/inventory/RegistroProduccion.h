#pragma once

#include <QString>

// One open production entry as the open-production reader returns it: only the item's code and
// the quantity are filled.
struct RegistroProduccion {
    qlonglong id = 0;
    QString IdProducto;
    QString Nombre;
    double Cantidad = 0.0;
};
