#pragma once

#include <QColor>
#include <QPalette>

// Colours are kept as 32-bit values: red in the low byte, then green, then blue. A value with the
// high bit set names a system colour by the index in its low byte; it is resolved against the
// palette when something is drawn, so a change of theme shows at once.
namespace ColorVB {

using Valor = quint32;

constexpr Valor RGB(int rojo, int verde, int azul)
{
    return static_cast<Valor>(rojo & 0xFF) | (static_cast<Valor>(verde & 0xFF) << 8) |
           (static_cast<Valor>(azul & 0xFF) << 16);
}

constexpr Valor Blanco = 0x00FFFFFF;
constexpr Valor Negro = 0x00000000;
// System colours.
constexpr Valor VentanaFondo = 0x80000005;
constexpr Valor VentanaTexto = 0x80000008;
constexpr Valor Resaltado = 0x8000000D;
constexpr Valor TextoResaltado = 0x8000000E;
constexpr Valor CaraBoton = 0x8000000F;
constexpr Valor TextoGris = 0x80000011;
constexpr Valor TextoBoton = 0x80000012;

bool esSistema(Valor valor);
QColor aQColor(Valor valor);
QColor aQColor(Valor valor, const QPalette& paleta);
// A plain value (never a system colour) for the given colour.
Valor deQColor(const QColor& color);

} // namespace ColorVB
