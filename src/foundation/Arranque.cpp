/*
 * Offers a path without a window and one with it. esOpcionSinPantalla works on raw argv, so it
 * needs no application object; atenderOpcion answers on the standard streams and returns the exit
 * code, while ejecutar opens the database and stays in the event loop until the program ends.
 */
#include "foundation/Arranque.h"

#include "foundation/DatabaseError.h"
#include "foundation/EsquemaBD.h"
#include "foundation/LineaComandos.h"
#include "foundation/clsConnAdmin.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QTextStream>

#include <cstdio>

namespace Arranque {

bool esOpcionSinPantalla(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]).startsWith("--"))
            return true;
    return false;
}

int atenderOpcion(QCoreApplication& app)
{
    QTextStream salida(stdout);
    QTextStream errores(stderr);
    // Stays 2 for an unknown option unless atender changes it.
    int codigo = 2;
    if (!LineaComandos::atender(app.arguments(), salida, errores, codigo))
        errores << "Opción desconocida\n" << LineaComandos::ayuda();
    return codigo;
}

int ejecutar(QApplication& app)
{
    const QString ruta = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Brivanta.db"));
    std::unique_ptr<clsConnAdmin> conexion;
    try {
        conexion = EsquemaBD::abrir(ruta, true);
    } catch (const DatabaseError& e) {
        QMessageBox::critical(nullptr, QStringLiteral("BrivantaPOS"), e.text());
        return 1;
    }
    // The global only borrows the connection; conexion keeps ownership until ejecutar returns.
    ConexionBD = conexion.get();

    QMainWindow ventana;
    ventana.setObjectName(QStringLiteral("MDIForm1"));
    ventana.setWindowTitle(QStringLiteral("BrivantaPOS"));
    ventana.setCentralWidget(new QLabel(QStringLiteral("BrivantaPOS"), &ventana));
    ventana.resize(1024, 768);
    ventana.show();
    const int resultado = app.exec();
    // Cleared before conexion is destroyed on return, so the global never dangles.
    ConexionBD = nullptr;
    return resultado;
}

} // namespace Arranque
