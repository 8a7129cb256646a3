/*
 * Turns Qt key and mouse events into plain integer codes and bit masks, and types a character code
 * back into a line edit. codigo refines the result of codigoVirtual, while caracter works from the
 * text the key produced, so its result is what teclear takes. Nothing is stored between calls.
 */
#include "ui/touch/TeclasVB.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>

namespace TeclasVB {

int codigoVirtual(const QKeyEvent* e)
{
    const int k = e->key();
    const bool teclado = e->modifiers().testFlag(Qt::KeypadModifier);
    // Qt::Key_0 is 48, so 5 gives 53 on the main row and 96 + 5 = 101 on the keypad.
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return teclado ? 96 + (k - Qt::Key_0) : k;
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return k; // same codes, 65 to 90
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return F1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return Retroceso;
    case Qt::Key_Tab:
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
    case Qt::Key_Asterisk: return teclado ? 106 : 0;
    case Qt::Key_Plus: return teclado ? 107 : 187;
    case Qt::Key_Minus: return teclado ? 109 : 189;
    case Qt::Key_Period: return teclado ? 110 : 190;
    case Qt::Key_Slash: return teclado ? 111 : 191;
    case Qt::Key_Comma: return 188;
    default: return 0;
    }
}

int codigo(const QKeyEvent* e)
{
    // Taken before codigoVirtual, which would give 0 and 191 for these off the keypad.
    switch (e->key()) {
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Slash: return 111;
    default: break;
    }
    const int v = codigoVirtual(e);
    // Keypad 5 arrives as 101 and leaves as 53.
    return v >= 96 && v <= 105 ? v - 48 : v;
}

int caracter(const QKeyEvent* e)
{
    // These keys type no printable text, so the test below would turn them into 0.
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

void teclear(QLineEdit& caja, int codigo)
{
    // With text selected, backspace removes the selection and insert replaces it.
    if (codigo == Retroceso)
        caja.backspace();
    else if (codigo != 0 && codigo != Enter && codigo != Escape)
        caja.insert(QString(QChar(static_cast<char16_t>(codigo))));
}

int botones(Qt::MouseButtons b)
{
    return (b.testFlag(Qt::LeftButton) ? 1 : 0) | (b.testFlag(Qt::RightButton) ? 2 : 0) |
           (b.testFlag(Qt::MiddleButton) ? 4 : 0);
}

int modificadores(Qt::KeyboardModifiers m)
{
    return (m.testFlag(Qt::ShiftModifier) ? 1 : 0) | (m.testFlag(Qt::ControlModifier) ? 2 : 0) |
           (m.testFlag(Qt::AltModifier) ? 4 : 0);
}

bool esClic(const QMouseEvent* e, const QWidget* widget)
{
    // On a release buttons() no longer holds the released button, so button() is asked. The
    // position is relative to the widget that received the event, which must be `widget`.
    return e->button() == Qt::LeftButton && widget->rect().contains(e->position().toPoint());
}

} // namespace TeclasVB
