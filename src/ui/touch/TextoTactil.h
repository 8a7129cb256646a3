#pragma once

#include <QString>

#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

// A box where a text is asked, made usable without a keyboard: a touch on it asks the text
// (ModuleMsg::PedirTexto: the input box with its on-screen keyboard) on the text the box holds, and
// the text given there is written back into the box as if typed. Keys typed into the box still work
// as before.
namespace TextoTactil
{

// `etiqueta` is the question the input box shows over its keyboard. `alDar`, when given, runs after
// a text was written into the box: a box that takes its text on Enter takes it there.
void vincular(QLineEdit* caja, const QString& etiqueta, std::function<void()> alDar = {});
// Asks the text at once, as a touch on the box would; true when a new text was written into it.
// An empty answer leaves the box as it was: the input box gives the same empty text when cancelled.
bool pedir(QLineEdit* caja);
// Whether a touch on the box opens the on-screen keyboard.
bool vinculada(const QLineEdit* caja);
// The same for a box of several lines: the text given replaces what it holds.
void vincular(QPlainTextEdit* caja, const QString& etiqueta, std::function<void()> alDar = {});
bool pedir(QPlainTextEdit* caja);
bool vinculada(const QPlainTextEdit* caja);
// Binds every box of the window a person types text into (editable, shown as typed, no part of a
// list or date control, without a keypad of its own) to the on-screen keyboard, its caption, or
// else its grey hint, as the question. A window made for fingers calls it once its boxes are built.
void vincularCajas(QWidget* ventana);
// What a box (or the list or box control it is part of) asks, as its window shows it: the caption a
// standard input box keeps on its owner, the label a form or a buddy sets beside it, its grey hint,
// or else the window's title.
QString rotulo(const QWidget* caja);
// The label its window sets for a box (or the control it is part of): by a form, as its buddy, or
// beside or over it; empty when none does.
QString etiqueta(const QWidget* caja);

} // namespace TextoTactil
