#pragma once

#include <QString>
#include <QStringList>

// The side-dish groups of one product, as the selling catalogue receives them: the product code and
// the whole type texts of its side-dish lines ("VARIABLE 1", "VARIABLE 2", ...).
struct GruposProducto {
    QString IdProducto;
    QStringList grupos;
};
