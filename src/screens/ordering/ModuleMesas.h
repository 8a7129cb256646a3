#pragma once

#include "ordering/RegistroMesa.h"

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QAbstractButton;
class QWidget;

// Draws the stored table map on the order-taking screen: a row of zone buttons and, on the map
// area, one button per table, scaled from the design surface to the area. In variable-table mode
// (ComandaMesaVariable) it draws instead one button per open dining table, as a near-square grid,
// and a single zone button "Agregar Mesa". The host paints the table buttons by their state.
namespace ModuleMesas
{

// The controls of one map. Element 0 of each list must exist: it is the pattern of the others.
struct ControlesMapa {
    QWidget* area = nullptr;       // the map area
    QList<QAbstractButton*> mesas; // table button i shows ListaMesas[i]
    QWidget* marcoZonas = nullptr; // the row of zone buttons
    QList<QAbstractButton*> zonas; // zone button i shows ListaZonas[i]
};

// A table's rectangle in an area of the given size (twips): left, top, width, height.
QRectF rectEscalado(const RegistroMesa& mesa, QSizeF areaTwips);

// Reads the map again into ListaZonas and ListaMesas and lays every button out for the area's
// present size; buttons left over from a longer earlier list are hidden. In map mode every table is
// shown until MostrarZona narrows it. A database error is shown and leaves the buttons hidden.
void CargarMapaMesas(ControlesMapa& controles);

// Shows the tables of one zone (its number as text) and hides the others.
void MostrarZona(const QString& zona, ControlesMapa& controles);

} // namespace ModuleMesas
