#pragma once

class QKeyEvent;

// Key codes as the screens handle them in their key events: 13 Enter, 27 Escape, 37 to 40 the
// arrows (left, up, right, down), 48 to 57 the digits, 65 to 90 the letters, 112 on the F keys.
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

// The code of the key of a key event; 0 for a key without one.
int codigo(const QKeyEvent* evento);
// The character code a key types (8 backspace, 13 Enter, 27 Escape); 0 when it types nothing.
int caracter(const QKeyEvent* evento);

} // namespace TeclasVB
