/*
 * Prepares the log, the memory limits and the time zone, then runs either a command-line option or
 * the station program. The exit code comes from the branch taken.
 */
#include "app/AplicacionEstacion.h"
#include "app/Arranque.h"
#include "foundation/base/MemoriaProceso.h"
#include "foundation/base/OcultarClave.h"
#include "foundation/base/Reloj.h"

#include <QApplication>

int main(int argc, char** argv)
{
    OcultarClave::instalarEnRegistro();
    MemoriaProceso::fijarLimites();
    Reloj::leerZonaUnaVez();
    // Options such as --init-db work without a screen.
    if (Arranque::esOpcionSinPantalla(argc, argv)) {
        // The option is recognised from the raw arguments because the kind of application object
        // must be settled first, and a process holds only one at a time.
        QCoreApplication app(argc, argv);
        return Arranque::atenderOpcion(app);
    }
    AplicacionEstacion app(argc, argv);
    return Arranque::ejecutar(app);
}
