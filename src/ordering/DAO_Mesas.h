#pragma once

#include "ordering/RegistroMesa.h"
#include "ordering/RegistroZona.h"

#include <QList>

// The tables of the map (table MESAS) in the order they were written, and the dining tables that have
// pending order lines. Stateless; database errors reach the caller.
class DAO_Mesas
{
public:
    void LipiarMesas();
    // Stores the name, zone, place and size; the picture and the active flag are not stored.
    void RegistrarMesa(const RegistroMesa& mesa);
    // Every stored table, active, in stored order. A size that is empty or rounds to 0 (or below)
    // reads as 1000 twips. One inactive element with an empty id when no table is stored.
    QList<RegistroMesa> getMesas();
    // The ids of the dining tables (not counter or delivery accounts) with pending lines, in text
    // order, each an inactive record with only its id; one element with an empty id when none.
    QList<RegistroMesa> getMesasOcupadas();
    // Replaces the stored map at once: the zones in list order and the active tables. Any failure
    // rolls the whole write back, keeping the map stored before, and reaches the caller.
    void ReemplazarMapa(const QList<RegistroZona>& zonas, const QList<RegistroMesa>& mesas);
};
