#pragma once

#include "parties/DatosTercero.h"

#include <QList>
#include <QString>

// A supplier invoice as the purchase entry hands it to the save: the cells of its named lines as
// the grid shows them, and the two withholding inputs as typed.
struct FacturaCompra {
    struct Linea {
        QString nombre;
        QString codigo;
        QString base;
        QString total;
        QString cantidad;
        QString impuesto;
        QString medida;
        QString codigoC;
    };

    QString numero;
    DatosTercero proveedor;
    double tasaRteFte = 0.0; // the supplier's withholding-at-source rate, as a fraction
    QString especie;         // "Efectivo", "Tarjeta" or "Crédito"
    QList<Linea> lineas;     // rows without a name are skipped
    QString reteIca;
    QString reteFuente;
};
