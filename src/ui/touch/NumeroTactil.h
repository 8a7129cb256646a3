#pragma once

#include <QString>

class QLineEdit;

// A box where a number is asked, made usable without a keyboard: a touch on it opens the number
// box with its keypad (ModuleMsg::PedirNumero) on the number the box holds, and the number given
// there is written back into the box as if typed. Keys typed into the box still work as before.
namespace NumeroTactil
{

// `etiqueta` is the caption the number box shows over its keypad.
void vincular(QLineEdit* caja, const QString& etiqueta);

} // namespace NumeroTactil
