#pragma once

#include <QPixmap>
#include <QSize>

// The pictures of the bills and coins on the cash count screen, drawn in code: each denomination in
// its own colour with its value written large, so that a cashier tells them apart at a glance.
namespace DibujosDinero
{

// The picture of the denomination of that many pesos, filling `tamano` (a coin is a round piece
// centred in it).
QPixmap denominacion(int pesos, QSize tamano);

} // namespace DibujosDinero
