#pragma once

#include "foundation/base/NumeroTexto.h"

#include <QString>

#include <functional>
#include <optional>

class QLineEdit;

// A box where a number is asked, made usable without a keyboard: a touch on it opens the number
// box with its keypad (ModuleMsg::PedirNumero) on the number the box holds, and the number given
// there is written back into the box as if typed. Keys typed into the box still work as before.
namespace NumeroTactil
{

// `etiqueta` is the caption the number box shows over its keypad; `clase` the kind of number the box
// holds, which the keypad reads its text under ("20,000" on a pesos box is not twenty) and which the
// box declares (`clase`) to whoever walks the screen. `alDar`, when given, runs after a number was
// written into the box: an editor that takes its number on Enter takes it there.
void vincular(QLineEdit* caja, const QString& etiqueta, NumeroTexto::ClaseNumero clase,
              std::function<void()> alDar = {});
// Binds the keypad keeping the kind the box declared (declararClase); a box that declared none is
// read as a quantity.
void vincular(QLineEdit* caja, const QString& etiqueta, std::function<void()> alDar = {});
// Declares the kind of number a box holds without binding a keypad to it: a box whose host asks
// its number otherwise, or a TextValidador that reads it when left.
void declararClase(QLineEdit* caja, NumeroTexto::ClaseNumero clase);
// The kind a box declared; nothing for a box that declared none.
std::optional<NumeroTexto::ClaseNumero> clase(const QLineEdit* caja);
// The caption of a box already bound, for a box that asks different numbers in turn (a grid's editor).
void cambiarEtiqueta(QLineEdit* caja, const QString& etiqueta);
// Asks the number at once, as a touch on the box would; true when one was written into it.
bool pedir(QLineEdit* caja);
// Whether a touch on the box opens the keypad.
bool vinculada(const QLineEdit* caja);

} // namespace NumeroTactil
