#pragma once

#include <QString>

// A stock item and a quantity of it: what one unit of a product consumes (recipe expansion) or what
// a fixed recipe takes in stock units. Blank lines (empty codigo and nombre) may stand among them.
// The field names are those of the ingredient record of the inventory layer.
struct InsumoConsumido {
    QString codigo;
    QString nombre;
    double cantidad = 0;
    double Costo = 0;
};
