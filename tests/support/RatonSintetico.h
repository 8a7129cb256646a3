#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// Mouse events delivered to a widget as the application would deliver them (a press or move the
// widget does not take goes on to its parents), with the pointer given in the widget's own pixels.
namespace RatonSintetico
{

inline void enviar(QWidget* w, QEvent::Type tipo, QPoint local, Qt::MouseButton boton,
                   Qt::MouseButtons botones, Qt::KeyboardModifiers teclas = Qt::NoModifier)
{
    QMouseEvent e(tipo, QPointF(local), QPointF(w->mapToGlobal(local)), boton, botones, teclas);
    QApplication::sendEvent(w, &e);
}

inline void presionar(QWidget* w, QPoint local, Qt::MouseButton boton = Qt::LeftButton,
                      Qt::MouseButtons botones = Qt::NoButton)
{
    enviar(w, QEvent::MouseButtonPress, local, boton, botones | boton);
}

inline void mover(QWidget* w, QPoint local, Qt::MouseButtons botones = Qt::LeftButton,
                  Qt::KeyboardModifiers teclas = Qt::NoModifier)
{
    enviar(w, QEvent::MouseMove, local, Qt::NoButton, botones, teclas);
}

inline void soltar(QWidget* w, QPoint local, Qt::MouseButton boton = Qt::LeftButton,
                   Qt::MouseButtons quedan = Qt::NoButton)
{
    enviar(w, QEvent::MouseButtonRelease, local, boton, quedan);
}

// The pointer at `enPadre` (the parent's pixels), given in `w`'s own pixels as it is now.
inline QPoint desdePadre(QWidget* w, QPoint enPadre)
{
    return enPadre - w->pos();
}

} // namespace RatonSintetico
