#pragma once

#include "inventory/LineaReceta.h"

#include <QDate>
#include <QList>
#include <QString>

// One presentation of a base item (a box, a bottle), or the base component of a composite item.
// `cantidad` (base units per presentation) travels as text, as the editors hold it ("2,5").
struct LineaPresentacion {
    QString codigo; // empty for a presentation not stored yet
    QString nombre;
    int Inventario = 0;
    QString tipo;
    QString Categoria;
    QString Empaque;
    QString Padre;
    QString medida;
    QString cantidad;
    double CostoEstimado = 0.0;
    QString CodigoCategoria;
};

// One ingredient as it travels between the ingredient store and its callers. A new record has
// empty texts, zero numbers, an invalid date, false and empty lists. Some list readers use it as a
// plain (codigo, cantidad) pair.
struct RegistroInsumo {
    QString codigo;
    QString nombre;
    int Inventario = 0;
    QString tipo;
    QString Categoria; // "Materia Prima", "Producto en Proceso" or "Producto Terminado"
    QString Empaque;
    QString Padre; // code of the base item; its own code for a base item
    QString medida;
    double cantidad = 0.0; // base units per unit of this row
    double Stock = 0.0;
    double StockMx = 0.0;
    QString Standar;
    QDate FechaCosto;
    QString TipoCosto;
    QString proveedor;
    QDate UInvF; // date of the last physical count (see fechaContada)
    double UInvC = 0.0;
    double CantKal = 0.0; // balance at the last day close
    bool EsProducto = false;
    double CostoEstimado = 0.0;
    double Costo = 0.0;  // last-in cost
    double CostoP = 0.0; // average cost
    double CostoPEPS = 0.0;
    QString CodigoCategoria;
    QString NombreCategoria;
    QList<LineaPresentacion> Presentaciones;
    QList<LineaReceta> Relaciones;
    LineaPresentacion Componente;

    // An ingredient is stored with 1 January 2001 as its last count until it is first counted: a
    // date nobody chose. The date of the last count as stored, invalid when there was none.
    static QDate fechaContada(const QDate& guardada) { return guardada == QDate(2001, 1, 1) ? QDate() : guardada; }
};
