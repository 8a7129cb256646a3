#pragma once

#include <QString>

// One node of the item classification tree PUAB.
struct CodigoNombre {
    QString codigo;
    QString nombre;
};
