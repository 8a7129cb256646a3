#include "support/BaseDatosPrueba.h"
#include "support/BloqueoArchivo.h"
#include "ui/touch/SelectorArchivo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QTimer>

// The save dialog shown on the folder of the station's open database file (the program's own
// folder, where it opens when the documents folder is missing) lists the file and its log without
// letting go of the connection's lock: otherwise another program's read of the file ends by
// deleting the log the station keeps writing to.
TEST(SelectorArchivoSistema, ListingTheFolderOfTheOpenDatabaseKeepsTheConnectionsLockOnTheFile)
{
    BaseDatosPrueba bd("sqlite");
    const QString archivo = bd.destino();
    ASSERT_TRUE(bloqueadoParaOtroProceso(archivo));

    bool listado = false;
    QTimer::singleShot(0, [&] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialogo)
            return;
        const auto* modelo = dialogo->findChild<QFileSystemModel*>();
        if (modelo)
            QObject::connect(modelo, &QFileSystemModel::directoryLoaded, dialogo, [&] { listado = true; });
        dialogo->setDirectory(QFileInfo(archivo).absolutePath());
        // The list names each file's kind just after the folder is read.
        QElapsedTimer espera;
        espera.start();
        while (!listado && espera.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        espera.restart();
        while (espera.elapsed() < 500)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        dialogo->reject();
    });
    const QString elegido = SelectorArchivoSistema().guardar(nullptr, QStringLiteral("Exportar a Excel"),
                                                             QStringLiteral("Archivos xlsx|*.xlsx"),
                                                             QStringLiteral("Ventas.xlsx"));
    EXPECT_TRUE(elegido.isEmpty());
    ASSERT_TRUE(listado);
    EXPECT_TRUE(bloqueadoParaOtroProceso(archivo));
}
