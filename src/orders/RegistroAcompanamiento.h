#pragma once

#include <QString>

// One side dish of an order line as a plain record (the values of clsAcompanamientos but the
// blocked flag), returned in lists.
struct RegistroAcompanamiento {
    qint32 id = 0;
    qint32 idcomanda = 0;
    qint64 CodigoProducto = 0;
    qint64 CodigoAcompanamiento = 0;
    double cantidad = 0.0;
    double Costo = 0.0;
    int fila = 0;
    QString insumo;
    QString producto;
};
