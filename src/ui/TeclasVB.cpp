/*
 * Translates Qt key events into Visual Basic's numbers, in two separate ways: codigo gives the
 * code of the key pressed, whatever character it types, and caracter gives the character typed.
 * Both return 0 for a key they have no number for.
 */
#include "ui/TeclasVB.h"

#include <QKeyEvent>

namespace TeclasVB {

int codigo(const QKeyEvent* e)
{
    const int k = e->key();
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return k; // same codes, 48 to 57
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return k; // same codes, 65 to 90
    // Relies on Qt numbering the function keys consecutively: F5 gives F1 + 4.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return F1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return Retroceso;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Key_Backtab, a key of its own; both are the same Tab key here.
    case Qt::Key_Backtab: return Tabulador;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Enter;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return Escape;
    case Qt::Key_Space: return Espacio;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return Izquierda;
    case Qt::Key_Up: return Arriba;
    case Qt::Key_Right: return Derecha;
    case Qt::Key_Down: return Abajo;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return Suprimir;
    case Qt::Key_Asterisk: return 106;
    // Qt uses one key value for the main and the numeric keypad, so the modifier tells them apart.
    case Qt::Key_Plus: return (e->modifiers() & Qt::KeypadModifier) ? 107 : 187;
    case Qt::Key_Minus: return (e->modifiers() & Qt::KeypadModifier) ? 109 : 189;
    case Qt::Key_Period: return (e->modifiers() & Qt::KeypadModifier) ? 110 : 190;
    case Qt::Key_Slash: return 111;
    case Qt::Key_Comma: return 188;
    default: return 0;
    }
}

int caracter(const QKeyEvent* e)
{
    // These keys are answered first because their text is a control character, which the printable
    // test below would turn into 0.
    switch (e->key()) {
    case Qt::Key_Backspace: return Retroceso;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Enter;
    case Qt::Key_Escape: return Escape;
    default: break;
    }
    const QString t = e->text();
    if (t.isEmpty() || !t.front().isPrint())
        return 0;
    return t.front().unicode();
}

} // namespace TeclasVB
