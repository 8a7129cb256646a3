#pragma once

#include "inventory/clsCosto.h"

#include <QList>

// The daily cost snapshot COSTOS: at each close (partial and final) every ingredient's average and
// last-in cost is frozen under the business date and queued for the central server (table code 17).
// The costs come from the view CONSULTACOSTOS.
class DAO_Costos
{
public:
    // The current costs, one object per ingredient in the view's order (`id` and `CostoPEPS` 0).
    QList<clsCosto> getAll();
    // Writes one snapshot row under the business date and queues it.
    void setCosto(const clsCosto& costo);
    // The whole day's snapshot (every ingredient with a name), then the queuing of every row of the
    // business date, as one transaction.
    void setAllCosto();
};
