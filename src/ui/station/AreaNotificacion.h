#pragma once

#include "ui/station/RegistroNotificacion.h"

#include <functional>

// The desktop's notification area, where a window can keep an icon. The program uses the system
// tray; tests use a recorder.
class AreaNotificacion
{
public:
    enum Accion { Agregar = 0, Modificar = 1, Eliminar = 2 };

    virtual ~AreaNotificacion() = default;
    // Applies the fields of `registro` that its flags name. Failures are not reported.
    virtual void notificar(Accion accion, const RegistroNotificacion& registro) = 0;
    // Where the icon's mouse and balloon notifications go, as the codes of the icon's callback.
    virtual void setReceptor(std::function<void(int codigo)> receptor) = 0;
};
