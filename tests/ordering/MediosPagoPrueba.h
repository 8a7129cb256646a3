#pragma once

#include "settings/MedioPago.h"

// An active payment method of the settings, charged to `usuario` when it names someone.
inline MedioPago medioPago(const QString& descripcion, const QString& usuario = QString())
{
    MedioPago m;
    m.Descripcion = descripcion;
    m.Usuario = usuario;
    m.Visible = true;
    return m;
}
