#pragma once

#include <QString>

#include <functional>

// The consolidated closing report of a range of closed days, printed by the reports part of the
// program, which binds itself here at start-up. Unbound, asking for it tells the user it is not
// available and prints nothing.
namespace InformeCierreDiario
{
// The first and last date as the screen shows them ("dd/MM/yyyy").
using Impresor = std::function<void(const QString& primeraFecha, const QString& ultimaFecha)>;
void vincular(Impresor impresor);
void imprimir(const QString& primeraFecha, const QString& ultimaFecha);
} // namespace InformeCierreDiario
