#pragma once

#include <QString>

// One recipe line in memory: a fixed ingredient, a side-dish choice, a relation or a composite line
// (the line types of RZS). Which fields are filled depends on the reader that built it. An empty
// `insumo` marks a blank line; readers that find nothing return one blank line.
struct LineaReceta {
    int IdProducto = 0;
    int IdInsumo = 0;
    QString producto;
    QString insumo;
    double cantidad = 0;
    QString medida;
    QString tipo;
    double costo = 0;
    double costoEstimado = 0;
    QString Actualiza;
    QString Empaque;
    QString NombreGrupo;
};
