#pragma once

#include <QString>

#include <functional>

class QLineEdit;

// A box where a number is asked, made usable without a keyboard: a touch on it opens the number
// box with its keypad (ModuleMsg::PedirNumero) on the number the box holds, and the number given
// there is written back into the box as if typed. Keys typed into the box still work as before.
namespace NumeroTactil
{

// What the box asks, declared where its keypad is attached, so that whoever reads or checks the box
// knows its rule without guessing from its name.
enum class Clase {
    Cantidad, // a quantity, fractions allowed
    Entero,   // a count of whole things: guests, days, units
    Dinero,   // an amount of pesos
    Clave,    // digits that name someone or something (a key, an invoice): kept as typed
};

// `etiqueta` is the caption the number box shows over its keypad. `alDar`, when given, runs after a
// number was written into the box: an editor that takes its number on Enter takes it there.
void vincular(QLineEdit* caja, const QString& etiqueta, std::function<void()> alDar = {},
              Clase clase = Clase::Cantidad);
// The caption of a box already bound, for a box that asks different numbers in turn (a grid's editor).
void cambiarEtiqueta(QLineEdit* caja, const QString& etiqueta);
// Asks the number at once, as a touch on the box would; true when one was written into it.
bool pedir(QLineEdit* caja);
// Whether a touch on the box opens the keypad.
bool vinculada(const QLineEdit* caja);
// The kind declared for a bound box; Cantidad for a box not bound.
Clase clase(const QLineEdit* caja);

} // namespace NumeroTactil
