#include "support/BaseDatosPrueba.h"
#include "support/BloqueoArchivo.h"
#include "ui/touch/SelectorArchivo.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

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

namespace
{

// Waits, the events running, until `hecho` holds or a loaded machine's while has passed.
bool esperar(const std::function<bool()>& hecho)
{
    return QTest::qWaitFor(hecho, 20000);
}

// The centre of the item named `nombre` in the dialog's file list, once the list shows `carpeta`.
QPoint itemEnLista(QFileDialog& dialogo, const QString& carpeta, const QString& nombre)
{
    auto* lista = dialogo.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    auto* modelo = dialogo.findChild<QFileSystemModel*>();
    QModelIndex indice;
    esperar([&] {
        indice = modelo->index(QDir(carpeta).filePath(nombre));
        return indice.isValid() && lista->rootIndex() == modelo->index(carpeta) && !lista->visualRect(indice).isEmpty();
    });
    return indice.isValid() ? lista->visualRect(indice).center() : QPoint(-1, -1);
}

} // namespace

// At a station the dialog is worked by a finger: one touch on a folder opens it, a double one
// opens that folder and nothing under the finger after it, one touch chooses a file and "Abrir" takes it.
TEST(SelectorArchivoSistema, OneTouchOpensAFolderAndADoubleTouchOpensOnlyThatOne)
{
    QTemporaryDir raiz;
    ASSERT_TRUE(QDir(raiz.path()).mkpath(QStringLiteral("libros/viejos")));
    const QString libros = QDir(raiz.path()).filePath(QStringLiteral("libros"));
    QFile libro(QDir(libros).filePath(QStringLiteral("convenios.xlsx")));
    ASSERT_TRUE(libro.open(QIODevice::WriteOnly));
    libro.close();

    for (const bool doble : {false, true}) {
        SCOPED_TRACE(doble ? "doble" : "uno");
        QString vista;
        QTimer::singleShot(0, [&] {
            auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialogo)
                return;
            auto* lista = dialogo->findChild<QAbstractItemView*>(QStringLiteral("listView"));
            dialogo->setDirectory(raiz.path()); // where the person starts from
            const QPoint carpeta = itemEnLista(*dialogo, raiz.path(), QStringLiteral("libros"));
            QWidget* puerto = lista->viewport();
            QTest::mouseClick(puerto, Qt::LeftButton, {}, carpeta);
            if (doble) {
                // The second touch of a double one, as the system gives it, lands once the folder
                // opened by the first shows its own first item where "libros" was.
                itemEnLista(*dialogo, libros, QStringLiteral("viejos"));
                QMouseEvent segundo(QEvent::MouseButtonDblClick, QPointF(carpeta), QPointF(puerto->mapToGlobal(carpeta)),
                                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(puerto, &segundo);
                QTest::mouseRelease(puerto, Qt::LeftButton, {}, carpeta);
            }
            const QPoint archivo = itemEnLista(*dialogo, libros, QStringLiteral("convenios.xlsx"));
            vista = dialogo->directory().absolutePath();
            QTest::mouseClick(puerto, Qt::LeftButton, {}, archivo, 300);
            for (QAbstractButton* b : dialogo->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->text() == QStringLiteral("Abrir") && b->isEnabled()) {
                    QTest::mouseClick(b, Qt::LeftButton);
                    return;
                }
            dialogo->reject();
        });
        const QString elegido = SelectorArchivoSistema().abrir(nullptr, QStringLiteral("Importar"),
                                                               QStringLiteral("Arvhivos xlsx|*.xlsx"));
        EXPECT_EQ(vista, QDir(libros).absolutePath());
        EXPECT_EQ(elegido, QFileInfo(libro).absoluteFilePath());
    }
}
