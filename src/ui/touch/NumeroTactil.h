#pragma once

#include <QString>

#include <functional>

class QLineEdit;

// A box where a number is asked, made usable without a keyboard: a touch on it opens the number
// box with its keypad (ModuleMsg::PedirNumero) on the number the box holds, and the number given
// there is written back into the box as if typed. Keys typed into the box still work as before.
namespace NumeroTactil
{

// `etiqueta` is the caption the number box shows over its keypad. `alDar`, when given, runs after a
// number was written into the box: an editor that takes its number on Enter takes it there.
void vincular(QLineEdit* caja, const QString& etiqueta, std::function<void()> alDar = {});
// The caption of a box already bound, for a box that asks different numbers in turn (a grid's editor).
void cambiarEtiqueta(QLineEdit* caja, const QString& etiqueta);
// Asks the number at once, as a touch on the box would; true when one was written into it.
bool pedir(QLineEdit* caja);
// Whether a touch on the box opens the keypad.
bool vinculada(const QLineEdit* caja);

} // namespace NumeroTactil
