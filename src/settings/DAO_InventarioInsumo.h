#pragma once

#include <QList>
#include <QString>

// The inventory list of single ingredients, as the configuration panel assigns it: the item
// ingredients (codes of eight characters once trimmed) and the list each one belongs to. Database
// errors reach the caller.
class DAO_InventarioInsumo
{
public:
    struct Insumo {
        QString codigo;
        QString nombre;
    };

    // The item ingredients in name order.
    QList<Insumo> insumosItem();
    // Puts the ingredient in the list of that number (0: none); false when no item ingredient has
    // that code.
    bool asignarInventario(const QString& codigo, int inventario);
};
