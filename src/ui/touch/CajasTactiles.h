#pragma once

class QWidget;

// Every box of the program a finger can reach asks its value in a window made for fingers, without
// a screen having to remember it: as a box is shown it gets the keypad when it holds a number (a kind
// declared for it, or a number validator) and the on-screen keyboard otherwise, an editable list's
// own line included (a new entry is written there). Boxes already bound keep their binding; a box of
// a screen that types with its own keys (a keypad or keyboard of that screen, on any of its pages, or
// the property "tecladoPropio" on the box's screen or a widget between them) and a date box (it has
// its calendar) are left alone. A screen is a window of its own, or one of the screens the main
// window holds side by side: the keys of one never stand for another's. A box bound while it is read
// only opens nothing until it is editable. One touch opens a cell the screen lets the user edit (a
// finger has no double click); its editor asks at once, on the keypad for a column declared to hold
// a number (NumeroTactil::declararColumna), on the keyboard otherwise, and gives the answer to that
// cell. A table's rows are as tall as a key.
namespace CajasTactiles
{

// Installed once on the application after it exists; calling it again changes nothing.
void instalar();
// Binds the box as a shown box is bound; nothing for a widget that is no box or is left alone.
void atender(QWidget* caja);
// The screen a widget belongs to: the frame of a screen the main window holds, else its window.
QWidget* pantallaDe(const QWidget* control);
// Whether the widget's screen types into its boxes with keys of its own.
bool tecladoPropio(const QWidget* control);

} // namespace CajasTactiles
