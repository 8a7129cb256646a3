#pragma once

class QApplication;
class QCoreApplication;

// Runs the program: command-line options first; otherwise opens the database and shows the main window.
namespace Arranque {
bool esOpcionSinPantalla(int argc, char** argv);
int atenderOpcion(QCoreApplication& app);
int ejecutar(QApplication& app);
}
