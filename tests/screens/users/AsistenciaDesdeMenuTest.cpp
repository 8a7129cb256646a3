/*
 * Logs the administrator in twice under a fixed clock and checks that the program's own clock-in
 * keeps the first login as the entry and the second as the exit. The clock has to be moved before
 * each login, and the attendance dialog is opened from the menu only after both.
 */
#include "users/PruebaInicio.h"

#include "screens/users/DialogAsistIndividual.h"
#include "ui/grid/FlexGrid.h"
#include "users/DAO_Program.h"

#include <QDir>

// The staff schedule as the administrator meets it: two logins of the day, then "Mi Asistencia".
namespace
{

using AsistenciaDesdeMenu = PruebaInicio;

TEST_P(AsistenciaDesdeMenu, TwoLoginsShowTodaysEntryAndExit)
{
    ServiciosInicio::vincular(nullptr); // the program's own clock-in
    Reloj::fijar(QDateTime(QDate(2026, 3, 14), QTime(8, 1, 2)));
    inicio();
    teclear(kAdministrador);
    ASSERT_TRUE(conectado());
    const QString nombre = UsuarioActual.nombre();
    EXPECT_EQ(mensajes.textos(), QStringList({DAO_Program::textoBienvenida(nombre)}));
    pulsar("frmBotones", "Salir");

    Reloj::fijar(QDateTime(QDate(2026, 3, 14), QTime(13, 20, 0)));
    teclear(kAdministrador);
    ASSERT_TRUE(conectado());
    EXPECT_EQ(mensajes.mensajes.size(), 1); // greeted once a day
    pulsar("frmBotones", "Mi Asistencia");
    auto* dialogo = qobject_cast<DialogAsistIndividual*>(inicio().pantallaAbierta("DialogAsistIndividual"));
    ASSERT_NE(dialogo, nullptr);
    auto* lista = dialogo->findChild<FlexGrid*>("MSFlexGrid3");
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->Rows(), 2);
    EXPECT_EQ(lista->TextMatrix(1, 1), "08:01:02");
    EXPECT_EQ(lista->TextMatrix(1, 2), "13:20:00");
    // 13:20:00 less 08:01:02 is 5:18:58; the seconds are dropped, not rounded.
    EXPECT_EQ(lista->TextMatrix(1, 3), "5:18");

    const QString carpeta = qEnvironmentVariable("BRIVANTA_CAPTURAS");
    if (!carpeta.isEmpty() && GetParam() == "sqlite") {
        QDir().mkpath(carpeta);
        // Gives the event loop time to paint the dialog before it is grabbed.
        QTest::qWait(50);
        EXPECT_TRUE(dialogo->grab().save(QDir(carpeta).filePath("mi_asistencia_menu.png")));
    }
}

INSTANCIAR_POR_MOTOR(AsistenciaDesdeMenu);

} // namespace
