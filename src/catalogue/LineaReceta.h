#pragma once

#include <QString>

// One recipe line: a product (IdProducto, producto) and one of its ingredients (IdInsumo, insumo)
// with the quantity of the ingredient that one unit of the product takes, in `medida`. Relation
// lines (type "RELACION") tie an item to the raw material it is obtained from. An empty line has
// empty texts and zeros.
struct LineaReceta {
    qlonglong IdProducto = 0;
    qlonglong IdInsumo = 0;
    QString producto;
    QString insumo;
    double cantidad = 0.0;
    QString medida;
    double Costo = 0.0;
    double CostoEstimado = 0.0;
    QString Empaque;
};
