#pragma once

#include "inventory/CodigoNombre.h"

#include <QList>
#include <QString>

// The short registration of a shop product: a name, a top-level classification group chosen with one
// touch, a price and an optional barcode; everything else takes fixed values, and the product insert
// gives the final code under the group.
class ProductoMercadoModelo
{
public:
    // The classification codes of two characters with their names, one per button; one empty group
    // when there is none.
    void leerGrupos();
    // The group of button `indice` was pressed: its code followed by "11".
    void elegirGrupo(int indice);

    // Checks the entries in order, tells the first that fails and writes nothing; otherwise stores the
    // product and tells the outcome. True when the product was stored.
    bool grabar(const QString& nombre, const QString& precio, const QString& codigoBarras);

    QList<CodigoNombre> grupos;
    QString codigoElegido;
};
