#include "app/Arranque.h"

#include "catalogue/DAO_Productos.h"
#include "foundation/db/CompactadorBD.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/EsquemaBD.h"
#include "foundation/station/Instalacion.h"
#include "foundation/station/InstanciaUnica.h"
#include "inventory_screens/DialogAdInvt.h"
#include "app/LineaComandos.h"
#include "ui/shell/MDIForm1.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/clsConnAdmin.h"
#include "ui/shell/dlgCompactarBd.h"
#include "settings/DAO_XX0100.h"
#include "settings/VariablesGlobales.h"
#include "ui/touch/DialogosTactiles.h"
#include "users/Frmmesero.h"
#include "users/TablaOpciones.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

namespace Arranque {

namespace {

const QString kTitulo = QStringLiteral("BrivantaPOS");

// The work that waits until the start screen is on screen: the second settings group, the zones of
// the table map, the selling catalogue and, on a main station, the tablet relay.
void precargar()
{
    try {
        DAO_XX0100().VariablesEntorno2();
    } catch (const DatabaseError& e) {
        QMessageBox::critical(nullptr, kTitulo, e.text());
    }
    // The retail mode sells from its own screens and never reads the selling catalogue.
    if (ModoFuncionamiento != 4) {
        try {
            DAO_Productos().CargarListaProductosVenta();
        } catch (const DatabaseError& e) {
            QMessageBox::critical(nullptr, kTitulo, e.text());
        }
    }
}

} // namespace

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
    int codigo = 2;
    if (!LineaComandos::atender(app.arguments(), salida, errores, codigo))
        errores << "Opción desconocida\n" << LineaComandos::ayuda();
    return codigo;
}

QString tituloPrincipal(const QString& version, const QString& establecimiento, const QString& tipoEstacion)
{
    return QStringLiteral("BrivantaPOS / %1 - %2 (%3)").arg(version, establecimiento, tipoEstacion);
}

// The screens of the subsystems that the menu opens by name.
void instalarPantallas()
{
    TablaOpciones::reemplazar(QStringLiteral("DialogAdInvt"), [] { return static_cast<QWidget*>(new DialogAdInvt); });
}

int ejecutar(QApplication& app)
{
    DialogosTactiles::instalar();
    instalarPantallas();
    const QString carpeta = Utilidades::RutaAplicacion();
    InstanciaUnica instancia(carpeta);
    if (!instancia.esLaPrimera()) {
        QMessageBox::warning(nullptr, kTitulo, QStringLiteral("La Aplicación ya esta en ejecución"));
        return 0;
    }

    const ConfiguracionAcceso acceso =
        ConfiguracionAcceso::desdeLineas(Utilidades::LeerLineasArchivo(carpeta + QStringLiteral("/acceso")), carpeta);
    acceso.aplicar();

    if (clsConnAdmin::motorDe(RutaBaseDatos) == MotorBD::SQLite && QFileInfo::exists(RutaBaseDatos) &&
        CompactadorBD::superaLimite(QFileInfo(RutaBaseDatos).size())) {
        dlgCompactarBd compactar;
        compactar.TipoProceso = -1;
        if (compactar.exec() == QDialog::Accepted)
            return 0;
    }

    std::unique_ptr<clsConnAdmin> conexion;
    try {
        // Only the default database beside the program is created when missing: a named one that is
        // missing is a mistake in `acceso`, never a reason to start on an empty file.
        conexion = EsquemaBD::abrir(RutaBaseDatos, acceso.esPorDefecto);
    } catch (const DatabaseError& e) {
        QMessageBox::critical(nullptr, kTitulo, e.text());
        return 1;
    }
    ConexionBD = conexion.get();
    try {
        DAO_XX0100().VariablesEntorno();
    } catch (const DatabaseError& e) {
        QMessageBox::critical(nullptr, kTitulo, e.text());
        return 1;
    }

    MDIForm1 ventana;
    ventana.setWindowTitle(tituloPrincipal(QStringLiteral(BRIVANTA_VERSION), NombreEstablecimiento, TipoEstacion));
    ventana.cargarIcono(carpeta);
    // Without a window manager "maximised" means nothing: fill the screen explicitly as well.
    ventana.setGeometry(ventana.screen()->availableGeometry());
    ventana.showMaximized();
    Frmmesero::mostrarEn(ventana);
    QTimer::singleShot(300, &ventana, [] { precargar(); });

    const int resultado = app.exec();
    ConexionBD = nullptr;
    return resultado;
}

} // namespace Arranque
