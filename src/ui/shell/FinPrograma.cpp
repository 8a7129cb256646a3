/*
 * Ends the program by the first of three routes that applies: a bound function, closing the main
 * window, or closing the connection and quitting directly.
 */
#include "ui/shell/FinPrograma.h"

#include "foundation/db/clsConnAdmin.h"
#include "ui/shell/MDIForm1.h"

#include <QApplication>

namespace
{
std::function<void()> g_fin;
bool g_terminado = false;
} // namespace

namespace FinPrograma
{

void terminar()
{
    // Set before any route runs, so code reached while closing already sees terminado() answer
    // true.
    g_terminado = true;
    if (g_fin) {
        g_fin();
        return;
    }
    if (MDIForm1* principal = MDIForm1::principal()) {
        principal->close(); // closes the connection and quits
        return;
    }
    if (ConexionBD)
        ConexionBD->Cerrar();
    QApplication::quit();
}

bool terminado()
{
    return g_terminado;
}

void vincular(std::function<void()> fin)
{
    g_fin = std::move(fin);
    g_terminado = false;
}

} // namespace FinPrograma
