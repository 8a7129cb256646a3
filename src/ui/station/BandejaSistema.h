#pragma once

#include "ui/station/AreaNotificacion.h"

#include <memory>

class QSystemTrayIcon;

// The notification area of the desktop, through the system tray. Where the desktop has no tray,
// every call does nothing.
class BandejaSistema : public AreaNotificacion
{
public:
    BandejaSistema();
    ~BandejaSistema() override;

    void notificar(Accion accion, const RegistroNotificacion& registro) override;
    void setReceptor(std::function<void(int codigo)> receptor) override { m_receptor = std::move(receptor); }

private:
    std::unique_ptr<QSystemTrayIcon> m_icono;
    std::function<void(int)> m_receptor;
};
