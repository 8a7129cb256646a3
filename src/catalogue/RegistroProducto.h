#pragma once

#include "inventory/LineaReceta.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// One product as every subsystem passes it around, and the item of the selling catalogue.
// A fresh record has empty texts, zero numbers, false flags, no picture and empty lists.
struct RegistroProducto {
    QString NombreProducto;
    double PrecioUnidad = 0; // unit price, or the party's agreement price
    QString Negocio;         // preparation area
    QString Categoria;
    QString CodigoAB;
    int ImpX = 0;     // tax index as the product readers deliver it and the writers store it
    double ImpVr = 0; // tax contained in one unit
    QString NombreImpuesto;
    std::array<double, 9> Precios{};          // level prices 1 to 9 (Precio1 .. Precio9)
    std::array<double, 9> ImpuestosPrecios{}; // tax contained in each level price
    double PrecioVenta = 0;                   // base price of a new order line
    int IndiceImpuesto = 0;                   // tax index as the selling catalogue holds it
    double ValorImpuesto = 0;                 // tax per unit as the selling catalogue computes it
    QImage Imagen;
    bool Bloquear = false; // blocked from sale (selling catalogue only)
    bool TieneImagen = false;
    QString CodigoBarras;
    int CodigoClasificacion = 0; // parent classification code in PUAB
    QString NombreClasificacion;
    QStringList GruposAcompanamiento;         // side-dish group types (selling catalogue only)
    QList<LineaReceta> InsumosAcompanamiento; // distinct side dishes (getProducto, selling catalogue)
};
