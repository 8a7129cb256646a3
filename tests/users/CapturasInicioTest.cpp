#include "PruebaInicio.h"

#include <QDir>

// Pictures of the start screen and the password change for a person to look at: written only when
// BRIVANTA_CAPTURAS names a folder.
namespace
{

using CapturasInicio = PruebaInicio;

TEST_P(CapturasInicio, PantallaYMenus)
{
    const QString carpeta = qEnvironmentVariable("BRIVANTA_CAPTURAS");
    if (carpeta.isEmpty() || GetParam() != "sqlite")
        GTEST_SKIP() << "BRIVANTA_CAPTURAS no está definida";
    QDir().mkpath(carpeta);
    auto guardar = [&](QWidget* w, const char* nombre) {
        QTest::qWait(50);
        EXPECT_TRUE(w->grab().save(QDir(carpeta).filePath(QString::fromLatin1(nombre) + ".png")));
    };
    Frmmesero& f = inicio();
    teclear("101");
    guardar(&f, "inicio_clave");
    teclear("2580");
    pulsar("frmBotones", "Configuracion");
    guardar(&f, "inicio_menu_restringido");
    pulsar("frmBotones", "Salir");
    teclear(kAdministrador);
    guardar(&f, "inicio_menu_administrador");
    pulsar("frmBotones", "Estadisticas");
    pulsar("frmSubMenu", "Estadistica de Ventas");
    guardar(&f, "inicio_submenu_administrador");
    f.EntrarOpcion("Cambio de Contraseña");
    guardar(f.pantallaAbierta("FrmClave"), "clave_nueva");
}

INSTANCIAR_POR_MOTOR(CapturasInicio);

} // namespace
