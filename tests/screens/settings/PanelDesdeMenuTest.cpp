/*
 * Changes one setting in the general settings dialog the way a user would: log in, open the dialog
 * through two menu buttons, type a name, apply, and open it again. The check passes through the
 * global NombreEstablecimiento and then through a reopened dialog, so both the value in memory and
 * what a later opening shows are covered.
 */
#include "screens/settings/DialogConfiguracion.h"
#include "support/TecladoTexto.h"
#include "ui/touch/BtnGeneral.h"
#include "users/PruebaInicio.h"

#include <QDir>
#include <QTabWidget>

// The panel as the administrator reaches it: logged in, "Configuracion" → "Configuracion General".
// With BRIVANTA_CAPTURAS naming a folder, a picture of each tab that has controls is written there.
namespace
{

using PanelDesdeMenu = PruebaInicio;

TEST_P(PanelDesdeMenu, TheAdministratorRenamesTheEstablishmentAndSeesItOnReopening)
{
    const QString carpeta = qEnvironmentVariable("BRIVANTA_CAPTURAS");
    // The picture names carry no engine, so only the sqlite run writes them; a run on another
    // engine would overwrite the same files.
    const bool capturas = !carpeta.isEmpty() && GetParam() == "sqlite";
    if (capturas)
        QDir().mkpath(carpeta);
    auto abrirPanel = [this]() -> DialogConfiguracion* {
        pulsar("frmBotones", "Configuracion");
        pulsar("frmSubMenu", "Configuracion General");
        return qobject_cast<DialogConfiguracion*>(inicio().pantallaAbierta("DialogConfiguracion"));
    };
    inicio();
    teclear(kAdministrador);
    ASSERT_TRUE(conectado());
    DialogConfiguracion* panel = abrirPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(mensajes.mensajes.isEmpty()) << mensajes.textos().join("|").toStdString();
    EXPECT_TRUE(panel->isVisible());

    auto* nombre = panel->findChild<QLineEdit*>("TextNombreEstablecimiento");
    nombre->selectAll();
    teclearTexto(nombre, "Donde Mi Tía's");
    if (capturas) {
        auto* t = panel->findChild<QTabWidget*>("SSTab1");
        // Indexes 3 and 7 are left out. The number in the name is i + 1 padded to two digits, so
        // index 0 gives configuracion_01.png and index 14 gives configuracion_15.png.
        for (int i : {0, 1, 2, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14}) {
            t->setCurrentIndex(i);
            QTest::qWait(50);
            EXPECT_TRUE(panel->grab().save(
                QDir(carpeta).filePath(QString("configuracion_%1.png").arg(i + 1, 2, 10, QChar('0')))));
        }
    }
    QTest::mouseClick(panel->findChild<BtnGeneral*>("ButtonAplicar")->findChild<BotonTactil*>(), Qt::LeftButton);
    // Carries out pending deleteLater calls now, because no event loop runs between the click and
    // the next check. From here the old panel pointer must not be used until it is assigned again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(inicio().pantallaAbierta("DialogConfiguracion"), nullptr);
    EXPECT_EQ(NombreEstablecimiento, "Donde Mi Tía's");

    panel = abrirPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->findChild<QLineEdit*>("TextNombreEstablecimiento")->text(), "Donde Mi Tía's");
}

INSTANCIAR_POR_MOTOR(PanelDesdeMenu);

} // namespace
