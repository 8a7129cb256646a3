// generar_historia DESTINO [--dias N] [--semilla S] [--directo] [--abierto F]: a new database
// (SQLite file or postgresql:// URI) filled with a year (or N days) of a busy restaurant's history,
// for the benchmarks.
#include "foundation/base/MemoriaProceso.h"
#include "foundation/base/Reloj.h"
#include "historia/GeneradorHistoria.h"

#include "foundation/db/DatabaseError.h"
#include "foundation/db/EsquemaBD.h"
#include "foundation/db/clsConnAdmin.h"

#include "PrincipalBench.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextStream>

namespace
{

// Returns the exit code as well as printing the help, so that main can end with a single return.
// Code 2 marks a bad command line, while 1 marks a run that could not be completed.
int uso(QTextStream& errores)
{
    errores << "Uso: generar_historia DESTINO [--dias N] [--semilla S] [--directo] [--abierto F]\n"
               "  DESTINO  un archivo SQLite que no exista, o postgresql://usuario@servidor:puerto/base\n"
               "  --dias   días cerrados de historia (365 si se omite); les sigue un día abierto\n"
               "  --semilla  la misma semilla da siempre la misma historia (1 si se omite)\n"
               "  --directo  cada día pasa a la historia por sentencias del generador, no por el\n"
               "             cierre diario del programa: más rápido, pero con menos filas\n"
               "  --abierto  el día abierto con F facturas, todas liquidadas y la caja contada: listo\n"
               "             para el cierre diario\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    MemoriaProceso::fijarLimites();
    Reloj::leerZonaUnaVez();
    // Qt settles its platform plugin while the QGuiApplication is constructed, so a choice of
    // platform has to be made before that line.
    plataformaSinPantalla();
    QGuiApplication app(argc, argv);
    QTextStream salida(stdout);
    QTextStream errores(stderr);
    const QStringList args = app.arguments();
    // The destination has to come first: an option in its place counts as a missing destination.
    if (args.size() < 2 || args[1].startsWith(QStringLiteral("--")))
        return uso(errores);
    OpcionesHistoria opciones;
    for (int i = 2; i < args.size(); ++i) {
        // Starts as "a value follows this option". The options that take a value test it before
        // ++i, so args is never read past its end; the plain switches set it to true themselves,
        // since they may stand last.
        bool ok = i + 1 < args.size();
        if (args[i] == QLatin1String("--directo")) {
            opciones.porCierre = false;
            ok = true;
        } else if (args[i] == QLatin1String("--por-cierre")) { // the default; still taken
            opciones.porCierre = true;
            ok = true;
        } else if (args[i] == QLatin1String("--dias") && ok) {
            opciones.dias = args[++i].toInt(&ok);
        } else if (args[i] == QLatin1String("--abierto") && ok) {
            opciones.facturasAbierto = args[++i].toInt(&ok);
            // toInt sets ok to false for text that is not a number; this also turns away zero and
            // negative counts.
            ok = ok && opciones.facturasAbierto > 0;
        } else if (args[i] == QLatin1String("--semilla") && ok) {
            opciones.semilla = args[++i].toULongLong(&ok);
        } else {
            ok = false;
        }
        if (!ok || opciones.dias < 1)
            return uso(errores);
    }
    const QString destino = args[1];
    // Just an SQLite destination is a file path that can be checked this way. An existing file
    // stops the run before anything is opened.
    if (clsConnAdmin::motorDe(destino) == MotorBD::SQLite && QFileInfo::exists(destino)) {
        errores << "El archivo " << destino << " ya existe: la historia se genera en una base nueva\n";
        return 1;
    }
    try {
        std::unique_ptr<clsConnAdmin> conexion = EsquemaBD::abrir(destino, true);
        // The global only borrows the pointer; the unique_ptr keeps ownership.
        ConexionBD = conexion.get();
        QElapsedTimer reloj;
        reloj.start();
        // The callback redraws one progress line: "\r" goes back to its start, and the flush is
        // needed because no line end follows.
        GeneradorHistoria(opciones).generar(*conexion, [&](int hechos, int total) {
            salida << QStringLiteral("\rDía %1 de %2 (%3 s)")
                          .arg(hechos)
                          .arg(total)
                          .arg(reloj.elapsed() / 1000.0, 0, 'f', 1);
            salida.flush();
        });
        salida << QStringLiteral("\nHistoria lista en %1 s: %2\n")
                      .arg(reloj.elapsed() / 1000.0, 0, 'f', 1)
                      .arg(destino);
        // conexion is destroyed at the end of this block, so the borrowed pointer is dropped
        // first.
        ConexionBD = nullptr;
    } catch (const DatabaseError& e) {
        // The leading line break leaves an unfinished progress line readable.
        errores << "\nError: " << e.text() << '\n';
        return 1;
    } catch (const std::exception& e) {
        errores << "\nError: " << QString::fromStdString(e.what()) << '\n';
        return 1;
    }
    return 0;
}
