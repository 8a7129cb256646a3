/*
 * Records notifications instead of showing them: calls pile up in llamadas in order, and the
 * receiver is kept so that a test can invoke it.
 */
#pragma once

#include "ui/station/AreaNotificacion.h"

#include <QList>

// Keeps every call made to the notification area.
class AreaNotificacionGrabadora : public AreaNotificacion
{
public:
    struct Llamada {
        Accion accion;
        RegistroNotificacion registro;
    };
    void notificar(Accion accion, const RegistroNotificacion& registro) override
    {
        llamadas.append({accion, registro});
    }
    void setReceptor(std::function<void(int)> r) override { receptor = std::move(r); }

    QList<Llamada> llamadas;
    // Empty until setReceptor is called; invoking it before then throws std::bad_function_call.
    std::function<void(int)> receptor;
};
