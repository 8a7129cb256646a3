#pragma once

class FlexGridReport;
class Recordset;

// Loads a query's result into a report grid; a result without rows still shows its column titles,
// so that the user sees what was asked and that nothing came back.
void cargarReporte(FlexGridReport& grid, Recordset& rs);
