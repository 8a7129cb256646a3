#pragma once

#include "ordering/RegistroZona.h"

#include <QList>

// The zones of the table map (table ZONAS), read back in the order they were written: a table names
// its zone by the zone's position in that list. Stateless; database errors reach the caller.
class DAO_Zonas
{
public:
    void LimpiarZonas();
    void RegistrarZona(const RegistroZona& zona);
    // In stored order; one element with an empty name when no zone is stored.
    QList<RegistroZona> getZonas();
};
