#pragma once

#include "inventory/MovimientoInventario.h"
#include "parties/DatosTercero.h"
#include "spreadsheets/SheetDocument.h"

#include <QList>
#include <QStringList>

// The letter-size document of a goods remission or of its reception: the establishment and the
// document number at the top, the party and its chosen branch, one row per line with code,
// description, quantity, unit and standard, and the warehouse signatures. No prices or totals.
namespace RemisionHoja
{

// The row of the item headings: 8 without a party; with one, 11 when its chosen branch
// (IdSyASeleccionado) is among its branches, 10 when it is not, 12 when none is chosen.
int filaTitulos(const DatosTercero& tercero);

// The sheet of document `numero`: its lines as the day's journal gives them, the standard of each
// line's ingredient (same positions; a numeric one is multiplied by the quantity), the party, and
// receipt or remission. Portrait letter pages repeat rows 1 to the headings.
SheetDocument documento(const QString& numero, const QList<MovimientoInventario>& lineas,
                        const QStringList& estandares, const DatosTercero& tercero, bool recepcion);

} // namespace RemisionHoja
