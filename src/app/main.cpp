#include "app/Arranque.h"
#include "foundation/base/MemoriaProceso.h"

#include <QApplication>

int main(int argc, char** argv)
{
    MemoriaProceso::fijarLimites();
    // Options such as --init-db work without a screen.
    if (Arranque::esOpcionSinPantalla(argc, argv)) {
        QCoreApplication app(argc, argv);
        return Arranque::atenderOpcion(app);
    }
    QApplication app(argc, argv);
    return Arranque::ejecutar(app);
}
