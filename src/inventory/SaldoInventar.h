#pragma once

#include <QList>
#include <QString>

// One product whose recipe uses a legacy item, and how much of the item it consumed.
struct LineaConsumo {
    QString nombre;
    double cantidad = 0.0;
};

// The stock position of one legacy item: a count (saldo = the counted quantity) or a period
// (saldo = the computed balance). Dates are stored date texts ("yyyy-MM-dd").
struct SaldoInventar {
    QString nombre;
    QString porcion;
    double movimientos = 0.0;
    double consumo = 0.0;
    double compras = 0.0;
    double conteo = 0.0;
    QString fechaConteo;
    double saldo = 0.0;
    QString unidadConteo;
    double diferencia = 0.0;
    QString medida;
    double cantidadmedida = 0.0;
    QList<LineaConsumo> consumos;
};
