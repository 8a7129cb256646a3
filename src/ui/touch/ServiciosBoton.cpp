/*
 * Passes the button's sound and link requests to the bound service, or to one static system
 * instance when none is bound; the pointer is borrowed, not owned.
 */
#include "ui/touch/ServiciosBoton.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

ServiciosBoton* vinculado = nullptr;

} // namespace

ServiciosBoton& ServiciosBoton::actual()
{
    static ServiciosBotonSistema sistema;
    return vinculado ? *vinculado : sistema;
}

void ServiciosBoton::vincular(ServiciosBoton* servicios)
{
    vinculado = servicios;
}

void ServiciosBotonSistema::reproducir(const QString&)
{
}

void ServiciosBotonSistema::abrirEnlace(const QString& enlace)
{
    QDesktopServices::openUrl(QUrl::fromUserInput(enlace));
}
