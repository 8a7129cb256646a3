#pragma once

#include "orders/DatosCuenta.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

class imprimir;

// What the sales history holds for one closed day: units and value per product (the discount rows
// as one more product), and the day's gross sales.
struct LecturaVentasHistorico {
    std::function<QList<LineaComanda>(const QDate&)> ventasProductoDia;
    std::function<double(const QDate&)> totalVentasFecha;
};

// "VENTAS DIARIAS POR LINEA" of a closed day, its items placed at fixed places on the roll: marked
// "C " (sold) or "I " (a courtesy, worth 0), then that day's gross sales. The date is printed as
// "yyyy/MM/dd"; a date that is not one is told ("Fecha no valida") and prints nothing. There is no
// printer test: a printer that fails reaches the caller.
void imprimirVentaDiariaHistorico(imprimir& impresion, const QString& fecha,
                                  const LecturaVentasHistorico& lectura);
