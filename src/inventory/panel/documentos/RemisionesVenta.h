#pragma once

#include <QList>
#include <QString>

// The day's sales remissions (orders saved as remissions by the order store): the lines of one and
// their total, and who may turn one back into ordinary sales. Widget-free.
namespace RemisionesVenta
{
struct Linea {
    QString nombre;
    double cantidad = 0.0;
    double valor = 0.0;
};

// The lines of a remission of the open day that name a product.
QList<Linea> detalle(qint64 numero);
// Their values summed in double, so that no peso is lost on a long remission.
double total(const QList<Linea>& lineas);
// The reversal is for users granted "Reversar Facturas".
bool puedeReversar();
} // namespace RemisionesVenta
