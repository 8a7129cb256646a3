#pragma once

#include <QApplication>

#include <functional>

// The program's application object. A database error that no screen caught would leave the event
// loop and end the program, with whatever the station was doing; the store's transaction has
// already rolled back as the error left it, so the error is told in Spanish and the station runs on.
class AplicacionEstacion : public QApplication
{
public:
    AplicacionEstacion(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receptor, QEvent* evento) override;

    // Delivers an event through `entrega`; a database error is told, once even when it repeats
    // while told (a window that fails on every repaint), and the event counts as not handled. A
    // touch or key of the user (`accionDelUsuario`) gives at most one message, its action's first;
    // outside one, a lost server is told once for as long as the outage lasts.
    static bool entregar(const std::function<bool()>& entrega, bool accionDelUsuario = false);
};
