#pragma once

#include <QString>

// One outflow line as the readers hand it out: a purchase line of a supplier invoice, a row of the
// day's purchases or a withholding. Empty texts are "", empty numbers 0.
struct LineaCyG {
    QString NombreProducto;
    QString Medida;
    double Cantidad = 0.0;
    double Valor = 0.0; // total with tax, signed row value or withheld amount, by reader
    QString Especie;
    QString IdFactura;
    int EsPorcentaje = 0;
    QString CodigoAB;
    QString CodigoC;
    double Costo = 0.0;     // taxable base per unit
    QString NombreImpuesto; // the tax as shown: its rate as a percentage or its amount as currency
    QString ImpX;           // tax name
    double Base = 0.0;
    double ImpVr = 0.0;
};
