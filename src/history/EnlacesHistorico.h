#pragma once

#include <QString>

#include <functional>

// What the invoice history asks of other parts of the program that bind themselves at start-up: the
// invoice relation printout of a range and the dialog that chooses or registers an invoice's
// customer. Unbound, each tells the user it is not available and does nothing.
namespace EnlacesHistorico
{
// Dates as the screen shows them ("dd/MM/yyyy"); the flag groups the relation by kind of account.
using RelacionFacturas = std::function<void(bool agruparPorMesa, const QString& desde, const QString& hasta)>;
// The party chosen; 0 or less when the user cancelled.
using ElegirCliente = std::function<qint64()>;

void vincularRelacion(RelacionFacturas f);
void vincularElegirCliente(ElegirCliente f);
void imprimirRelacion(bool agruparPorMesa, const QString& desde, const QString& hasta);
qint64 elegirCliente();
} // namespace EnlacesHistorico
