#pragma once

#include <QDate>
#include <QString>

// One row of the sales history (Rvent). The day close fills it from the day's summaries before the
// day table is emptied. Cantidad keeps fractions: half portions reach the history as sold.
struct RegistroRVent {
    qint64 id = 0;
    QString Concepto;
    QString NombreProducto;
    double Cantidad = 0.0;
    double Valor = 0.0;
    QString Hora;
    QDate Fecha;
    double Costo = 0.0;
    QString Tercero;
    QString Codigo;
    double SubTotal = 0.0;
};
