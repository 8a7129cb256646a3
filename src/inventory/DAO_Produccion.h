#pragma once

#include "inventory/RegistroProduccion.h"

#include <QList>

// Reader of the open production entries (PRODUCCION rows "Abierto"), which count in the stock view
// until the final day close posts them.
class DAO_Produccion
{
public:
    // The open quantities per produced item, and for each presentation produced the share of its
    // base item (quantity times the presentation's content); callers add them up per code. One
    // element with an empty code when nothing is open.
    QList<RegistroProduccion> getProduccionAbierta();
};
