#pragma once

#include <QMessageBox>
#include <QString>

#include <memory>

class QApplication;
class QCoreApplication;

// Runs the program: command-line options first; otherwise the start-up of the station (single
// instance, `acceso`, compaction of an oversized file, the connection, the settings, the main window
// and the deferred preload).
namespace Arranque {

bool esOpcionSinPantalla(int argc, char** argv);
int atenderOpcion(QCoreApplication& app);
int ejecutar(QApplication& app);

// Binds the printouts that the order store, the running accounts, the reservations and the outflow
// screens ask for to this station's printers.
void vincularImpresiones();

// The system's box a message of the start-up shows in, before the touch dialogs are bound: its text
// without a password, its one button in Spanish and large enough for a finger.
std::unique_ptr<QMessageBox> cajaAlArrancar(QMessageBox::Icon icono, const QString& texto);

// "BrivantaPOS / 1.0.198 - La Terraza (MAESTRO)"
QString tituloPrincipal(const QString& version, const QString& establecimiento, const QString& tipoEstacion);

} // namespace Arranque
