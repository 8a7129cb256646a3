#pragma once

#include <QFont>
#include <QString>

// The fonts the screens were designed with ("Arial", "MS Sans Serif", "Verdana") come from the
// Liberation and DejaVu families, which have the same metrics or close to them.
namespace Fuentes {

QFont crear(const QString& familia, double puntos, bool negrita = false);

// Width in twips that a text takes in the given font, measured as on a 96-dot-per-inch screen
// whatever the real screen, so that column widths computed from it are the same on every station.
int anchoTextoTwips(const QString& texto, const QFont& fuente);
// The same in "Arial" 12, the font the grids measure their titles and cells with.
int anchoTextoTwips(const QString& texto);

} // namespace Fuentes
