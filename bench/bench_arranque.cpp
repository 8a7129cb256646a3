// Start-up of a station on a year of history: from opening the configured database to the start
// screen with the deferred preload done (second settings group, table-map zones, selling catalogue).
#include "BaseHistoria.h"
#include "PrincipalBench.h"

#include "app/AperturaEstacion.h"
#include "app/FuentesPrograma.h"
#include "app/PantallasMenu.h"
#include "catalogue/DAO_Productos.h"
#include "foundation/station/Instalacion.h"
#include "ordering/DAO_Zonas.h"
#include "ordering/ListasMapa.h"
#include "screens/users/Frmmesero.h"
#include "settings/DAO_XX0100.h"
#include "settings/VariablesGlobales.h"
#include "ui/shell/MDIForm1.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

// Each iteration is one complete start-up, including the teardown of the window and the connection
// at its end. The history database is obtained before the loop, so generating it isn't timed.
void BM_ArranqueHastaPantallaInicio(benchmark::State& state)
{
    const QString destino = baseHistoria();
    QTemporaryDir carpeta;
    const ConfiguracionAcceso acceso = ConfiguracionAcceso::desdeLineas({destino}, carpeta.path());
    FuentesPrograma::instalar();
    PantallasMenu::registrar();
    for (auto _ : state) {
        AperturaEstacion apertura = AperturaEstacion::abrir(acceso, carpeta.path());
        if (!apertura.conexion) {
            state.SkipWithError(apertura.error.toStdString().c_str());
            return;
        }
        // The global only borrows the connection, which `apertura` owns; the data access calls
        // below have no other connection passed to them.
        ConexionBD = apertura.conexion.get();
        DAO_XX0100().VariablesEntorno();
        {
            // The inner block destroys the window while the connection is still open and the
            // global still points to it.
            MDIForm1 ventana;
            ventana.show();
            Frmmesero::mostrarEn(ventana);
            DAO_XX0100().VariablesEntorno2();
            ListaZonas = DAO_Zonas().getZonas();
            DAO_Productos().CargarListaProductosVenta();
            // Handles the events queued by showing the window and the start screen, so that work
            // falls inside the measured time.
            QCoreApplication::processEvents();
            benchmark::DoNotOptimize(ListaZonas.size());
        }
        // Cleared before `apertura` closes the connection at the end of the iteration.
        ConexionBD = nullptr;
    }
}
BENCHMARK(BM_ArranqueHastaPantallaInicio)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return ejecutarBenchmarks<QApplication>(argc, argv);
}
