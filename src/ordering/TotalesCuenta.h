#pragma once

#include "ordering/LineaPedido.h"
#include "parties/DatosTercero.h"

#include <QList>
#include <QString>

// The priced summary of an account: the rows of the totals grid and the amounts the payment and
// the bill take. Widget-free; the settings it reads are the tip and delivery ones.
struct TotalesCuenta {
    struct Fila {
        QString etiqueta;
        double monto = 0.0;
    };

    QList<Fila> filas;
    double valorCuenta = 0.0;    // after discount and withholding
    double valorPropina = 0.0;   // the tip, or the delivery charge of a delivery account
    double valorDescuento = 0.0; // the discount over every line
    double valorRetencion = 0.0; // positive; 0 when nothing is withheld

    // `propina` 0 or more is a tip given by the caller; below 0 asks for the suggested one.
    // `descuento` is the discount percent. With no line the result is empty and every amount 0.
    static TotalesCuenta calcular(const QList<LineaPedido>& lineas, double descuento,
                                  const DatosTercero& cliente, const QString& mesa, double propina);
};
