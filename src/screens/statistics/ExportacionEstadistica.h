#pragma once

#include <QDate>

class EstadisticasVentasModelo;
class FlexGrid;

// Writes the statistics grid at the model's export path under the title "Comisiones" and says so;
// false when it could not.
bool ExportarEstadistica(const EstadisticasVentasModelo& modelo, const FlexGrid& grid, const QDate& fechaSistema);
