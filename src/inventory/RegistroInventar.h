#pragma once

#include <QString>

// One row of the legacy per-name table INVENTAR (expense concepts and old stock items kept by
// name). `idrg` 0 means that no row was found. `cuentaPuc` holds the names of the row's account and
// of its ancestors in the chart of accounts, one per line; the writers ignore it.
struct RegistroInventar {
    qlonglong idrg = 0;
    qlonglong codigo = 0;
    QString nombre;
    QString porcion;
    QString tipo;
    int valor = 0;
    QString Fecha;
    double cantidad = 0.0;
    int Numero = 0;
    int entradas = 0;
    double Costo = 0.0;
    double saldo = 0.0;
    int Control = 0;
    int Filtro = 0;
    QString medida;
    double cantidadmedida = 0.0;
    double StockMin = 0.0;
    double StockMax = 0.0;
    QString cuentaPuc;
};
