#pragma once

#include <Qt>

class QKeyEvent;
class QLineEdit;
class QMouseEvent;
class QWidget;

// Key codes as the screens handle them in their key events: 13 Enter, 27 Escape, 37 to 40 the
// arrows (left, up, right, down), 48 to 57 the digits, 65 to 90 the letters, 112 on the F keys. The
// mouse and modifier bits of the controls' mouse and key signals are here too.
namespace TeclasVB {

constexpr int Retroceso = 8;
constexpr int Tabulador = 9;
constexpr int Enter = 13;
constexpr int Escape = 27;
constexpr int Espacio = 32;
constexpr int Izquierda = 37;
constexpr int Arriba = 38;
constexpr int Derecha = 39;
constexpr int Abajo = 40;
constexpr int Suprimir = 46;
constexpr int F1 = 112;

// The platform's virtual key code of a key, as the grids report it: the keypad's digits are 96 to
// 105 and its "*" and "/" keys 106 and 111, while "*" off the keypad has no code and "/" is 191. 0
// for a key without one.
int codigoVirtual(const QKeyEvent* evento);
// The code of the key of a key event, the keypad's digits counting as the main ones (48 to 57) and
// "*" and "/" always as 106 and 111; 0 for a key without one.
int codigo(const QKeyEvent* evento);
// The character code a key types (8 backspace, 13 Enter, 27 Escape); 0 when it types nothing.
int caracter(const QKeyEvent* evento);

// Types a character code into the box at the caret as that key would: 8 deletes the character
// before the caret; 0, Enter and Escape type nothing.
void teclear(QLineEdit& caja, int codigo);

// The "Button" bits of a mouse signal: 1 left, 2 right, 4 middle.
int botones(Qt::MouseButtons botones);
// The "Shift" bits of a mouse or key signal: 1 Shift, 2 Ctrl, 4 Alt.
int modificadores(Qt::KeyboardModifiers modificadores);
// A left button released over the widget: the end of a click on it.
bool esClic(const QMouseEvent* evento, const QWidget* widget);

} // namespace TeclasVB
