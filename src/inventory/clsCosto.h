#pragma once

#include <QString>

// One row of the daily cost snapshot (COSTOS). The cost reader leaves `id` and `CostoPEPS` at 0.
class clsCosto
{
public:
    qlonglong id = 0;
    QString codigo;
    QString nombre;
    QString medida;
    double CostoP = 0.0;    // average cost
    double CostoPEPS = 0.0; // first-in cost; nothing sets it
    double CostoUEPS = 0.0; // last-in cost
};
