#pragma once

#include <QString>

// One row of the stock-movement journal (MOVINVHOY) or of its history (MOVINV). `Cantidad` is signed:
// positive into stock, negative out of it. The writers stamp the time themselves and take the date
// from their own argument, so `Hora` and `Fecha` are only filled by the readers.
struct MovimientoInventario {
    qlonglong id = 0;
    qlonglong Codigo = 0;
    QString Nombre;
    QString Concepto;
    QString Hora;
    QString Fecha;
    double Cantidad = 0.0;
    QString Detalle;
    QString Usuario;
    QString Control;
    double Costo = 0.0;
    QString Unidad;
    QString Antecedente; // legalisation text of a shortage or surplus (history only)
    QString IdTercero;
    QString NumeroRR;
    QString SyA;
    bool Confirmado = false;
};
