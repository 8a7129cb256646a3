#pragma once

class QChart;

namespace Utilidades {

// The look of the statistics charts: two-dimensional bars without legend, light grey axis and grid
// lines, and every bar of the first series labelled with its value in whole thousands-grouped
// numbers ("1.500.000") in "Microsoft Sans Serif" 8, the value axis likewise. A chart without
// series gets an empty bar series and its two axes, ready for the values.
void FormatoGrafico(QChart& grafico);

} // namespace Utilidades
