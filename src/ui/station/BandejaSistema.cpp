/*
 * Keeps at most one tray icon, created on the first add and destroyed on removal, and turns its
 * signals into numeric codes for the receiver. Changes are applied flag by flag, so a record
 * touches only the parts it names.
 */
#include "ui/station/BandejaSistema.h"

#include <QSystemTrayIcon>

BandejaSistema::BandejaSistema() = default;
// Defined here, where QSystemTrayIcon is a complete type, because the unique_ptr needs that to
// delete the icon.
BandejaSistema::~BandejaSistema() = default;

void BandejaSistema::notificar(Accion accion, const RegistroNotificacion& registro)
{
    // Removal comes before the tray test, so the icon is released even if the tray has gone in the
    // meantime.
    if (accion == Eliminar) {
        m_icono.reset();
        return;
    }
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    // Adding again while an icon exists reuses it and does not connect its signals twice.
    if (accion == Agregar && !m_icono) {
        m_icono = std::make_unique<QSystemTrayIcon>();
        // The codes the icon's owner would get: left and right button released, double click, and
        // the click on a balloon.
        QObject::connect(m_icono.get(), &QSystemTrayIcon::activated, m_icono.get(),
                         [this](QSystemTrayIcon::ActivationReason motivo) {
                             // The receiver is looked up at each event, so it may be set or
                             // replaced after the icon is created. Other reasons, such as a middle
                             // click, send nothing.
                             if (!m_receptor)
                                 return;
                             if (motivo == QSystemTrayIcon::Trigger)
                                 m_receptor(514);
                             else if (motivo == QSystemTrayIcon::Context)
                                 m_receptor(517);
                             else if (motivo == QSystemTrayIcon::DoubleClick)
                                 m_receptor(515);
                         });
        QObject::connect(m_icono.get(), &QSystemTrayIcon::messageClicked, m_icono.get(), [this] {
            if (m_receptor)
                m_receptor(1029);
        });
    }
    // A change asked for before any add ends here.
    if (!m_icono)
        return;
    if (registro.banderas & RegistroNotificacion::Icono)
        m_icono->setIcon(registro.icono);
    if (registro.banderas & RegistroNotificacion::Tooltip)
        m_icono->setToolTip(registro.tooltip);
    // An icon without a picture cannot be shown; it appears with its first picture.
    if (!m_icono->icon().isNull())
        m_icono->show();
    if (registro.banderas & RegistroNotificacion::Globo) {
        static const QSystemTrayIcon::MessageIcon iconos[] = {
            QSystemTrayIcon::NoIcon, QSystemTrayIcon::Information, QSystemTrayIcon::Warning,
            QSystemTrayIcon::Critical};
        // Only the low four bits pick the picture: 0x11 gives 1, Information. Values from 4 to 15
        // give no picture.
        const int tipo = registro.iconoGlobo & 0x0F;
        m_icono->showMessage(registro.tituloGlobo, registro.textoGlobo,
                             tipo < 4 ? iconos[tipo] : QSystemTrayIcon::NoIcon, registro.tiempoGlobo);
    }
}
