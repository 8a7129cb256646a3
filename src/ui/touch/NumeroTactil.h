#pragma once

#include "foundation/base/NumeroTexto.h"

#include <QString>

#include <functional>
#include <optional>

class QAbstractItemView;
class QLineEdit;

// A box where a number is asked, made usable without a keyboard: a touch on it opens the number
// box with its keypad (ModuleMsg::PedirNumero) on the number the box holds, and the number given
// there is written back into the box as if typed; a box of digits that name something gets its
// digits back as typed (PeticionDigitos), leading zeros kept. Keys typed into the box still
// work as before.
namespace NumeroTactil
{

// What the box asks, declared where its keypad is attached (or where its rule is bound), so that
// whoever reads or checks the box knows its rule without guessing from its name: a quantity with
// fractions, a count of whole things, an amount of pesos, a percentage, digits that name someone or
// something (a key, an invoice, a year). The keypad reads its text by the kind's rule ("20,000" on a
// pesos box is not twenty), and so does the box when it is left (declararClase).
using Clase = NumeroTexto::ClaseNumero;

// `etiqueta` is the caption the number box shows over its keypad. `alDar`, when given, runs after a
// number was written into the box: an editor that takes its number on Enter takes it there. Binding
// again, the last caption, action and kind hold.
void vincular(QLineEdit* caja, const QString& etiqueta, std::function<void()> alDar = {},
              Clase clase = Clase::Cantidad);
// The caption of a box already bound, for a box that asks different numbers in turn (a grid's editor).
void cambiarEtiqueta(QLineEdit* caja, const QString& etiqueta);
// Asks the number at once, as a touch on the box would; true when one was written into it.
bool pedir(QLineEdit* caja);
// Whether a touch on the box opens the keypad.
bool vinculada(const QLineEdit* caja);

// Declares the kind of number a box holds, with or without a keypad: from then on the box reads its
// text by the kind's rule when it is left, showing the number it will store ("0.250" shows 0,25) or
// telling at once what the kind cannot hold, keeping its text and the focus. No kind takes a sign:
// a "-" typed is refused at once and told (digits that name something keep a "-" they take, between
// a document and its check digit).
void declararClase(QLineEdit* caja, Clase clase);
// Whether the box declared its kind (binding a keypad declares one).
bool declarada(const QLineEdit* caja);
// The kind declared for the box; Cantidad for a box that declared none.
Clase clase(const QLineEdit* caja);
// Declares the kind of number a list's column holds: a cell of it opens its editor on the keypad.
void declararColumna(QAbstractItemView* lista, int columna, Clase clase);
// The kind declared for the column; none for a column of text.
std::optional<Clase> claseColumna(const QAbstractItemView* lista, int columna);
// Whether the box holds the very text it refused, and told, when it was last left.
bool recienRehusada(const QLineEdit* caja);

} // namespace NumeroTactil
