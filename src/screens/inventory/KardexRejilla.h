#pragma once

#include "inventory/KardexInsumo.h"
#include "inventory/RegistroInsumo.h"
#include "inventory/RegistroInventar.h"

#include <QString>

class FlexGrid;
class FlexGridReport;

// Puts the kardex and the daily consumption, worked out by DAO_Inventar, into the grids of the
// screens that show them. Drawing stays off while a grid is filled.
namespace KardexRejilla
{

// The stock card of the ingredient from its reference count on or before `fecha`, in the standard
// or the compact layout.
void LlenarKardex(const RegistroInsumo& insumo, FlexGridReport& grid, const QString& fecha, bool compacto);
void Llenar(FlexGridReport& grid, const KardexInsumo& kardex);

// Day by day, what the sales consumed of a legacy item: "Fecha", "Nombre", "Cantd", one row per
// product and a "Total Venta" row per day painted cyan.
void LlenarConsumoDiario(const RegistroInventar& item, const QString& desde, const QString& hasta,
                         FlexGrid& grid);

} // namespace KardexRejilla
