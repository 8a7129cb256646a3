#pragma once

#include <QDate>
#include <QString>

// One ingredient with its master fields, its costs and where it is traced (purchases, sales,
// transfers, recipes, counts, production), handed between the inventory readers and the screens and
// printouts. Every property is read and written as it stands; a new object has empty texts, zeros,
// an invalid date and every flag false.
class clsInsumos
{
public:
    QString codigo;
    QString nombre;
    int Inventario = 0;
    QString tipo;
    QString Categoria;
    QString Empaque;
    QString Padre;
    QString medida;
    double cantidad = 0.0; // in balance lists, the balance
    double Stock = 0.0;
    double StockMx = 0.0;
    double Standar = 0.0;
    QDate FechaCosto;
    QString TipoCosto;
    QString proveedor;
    QDate UInvF;
    double UInvC = 0.0;
    double CostoEstimado = 0.0;
    double CostoUEPS = 0.0;                        // last-in cost
    double CostoP = 0.0;                           // average cost
    double CostoPEPS = 0.0;                        // first-in cost
    bool trazabilidadCompras = false;              // "Compra" movements
    bool trazabilidadVenta = false;                // "Producto Vendido" movements
    bool trazabilidadMovimiento = false;           // "Recibido" or "Enviado" movements
    bool trazabilidadReceta = false;               // a component of some recipe
    bool trazabilidadRegistroInventario = false;   // counted ("Registro Inventario")
    bool trazabilidadProducido = false;            // production entries ("Producido")
    bool trazabilidadComponenteDeProducto = false; // has a recipe of its own
};
