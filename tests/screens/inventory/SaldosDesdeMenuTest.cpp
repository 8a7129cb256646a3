/*
 * Walks from login through the menus to the balances screen, filters by one inventory list and
 * checks the rows and number formats shown. Each menu press depends on the form opened by the one
 * before, so the order of the steps is fixed. The data is inserted before the login.
 */
#include "screens/inventory/FrmVerInvt.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"
#include "users/PruebaInicio.h"

#include <QComboBox>
#include <QDir>

// The balances screen as the administrator reaches it: logged in, "Estadisticas" → "Estadistica de
// Inventarios" → "Consultar Saldo". With BRIVANTA_CAPTURAS naming a folder, a picture of the list
// is written there.
namespace
{

using SaldosDesdeMenu = PruebaInicio;

TEST_P(SaldosDesdeMenu, TheAdministratorSeesTheBalancesOfAList)
{
    // Leaves COCINA as the one named list. The items below carry Inventario 1, matching the name
    // Inventario1, and so appear under it.
    conn().comando("DELETE FROM XX0100 WHERE UPPER(NOMBRE) LIKE 'INVENTARIO%'");
    conn().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES ('Inventario1', 'COCINA')");
    const char* insumos[][3] = {{"10110001", "ARROZ BLANCO", "12.5"},
                                {"10110002", "SAL REFINADA", "0.75"},
                                {"10110003", "ACEITE VEGETAL", "3"}};
    for (const auto& i : insumos)
        conn().comando(
            "INSERT INTO INSUMOS (codigo, nombre, Padre, Categoria, medida, Inventario, CantKal, Costo) "
            "VALUES (?, ?, ?, 'Materia Prima', 'KILO', 1, ?, 2500)",
            {i[0], i[1], i[0], QString(i[2]).toDouble()});

    inicio();
    teclear(kAdministrador);
    // Fatal, as the menus below need a session.
    ASSERT_TRUE(conectado());
    pulsar("frmBotones", "Estadisticas");
    pulsar("frmSubMenu", "Estadistica de Inventarios");
    pulsar("frmSubMenu", "Consultar Saldo");
    auto* pantalla = qobject_cast<FrmVerInvt*>(inicio().pantallaAbierta("FrmVerInvt"));
    // On failure this prints the messages the program showed, which may tell why the screen did
    // not open.
    ASSERT_NE(pantalla, nullptr) << mensajes.textos().join("|").toStdString();
    EXPECT_TRUE(pantalla->isVisible());

    auto* combo = pantalla->findChild<QComboBox*>("cboTipo");
    combo->setCurrentIndex(combo->findText("COCINA"));
    // BtnGeneral is a composite, so a real mouse click has to land on the button inside it.
    QTest::mouseClick(pantalla->findChild<BtnGeneral*>("ButtonFiltro")->findChild<BotonTactil*>(),
                      Qt::LeftButton);
    auto* grid = pantalla->findChild<FlexGridReport*>("FlexGridReport");
    // Header plus the three items.
    ASSERT_EQ(grid->rows(), 4);
    EXPECT_EQ(grid->TextMatrix(1, "Nombre"), "ARROZ BLANCO");
    // Decimals vary with the balance: 12.5 shows two, 0.75 shows four.
    EXPECT_EQ(grid->TextMatrix(1, "Saldo"), "12,50");
    EXPECT_EQ(grid->TextMatrix(2, "Saldo"), "0,7500");

    const QString carpeta = qEnvironmentVariable("BRIVANTA_CAPTURAS");
    if (!carpeta.isEmpty() && GetParam() == "sqlite") {
        QDir().mkpath(carpeta);
        QTest::qWait(50);
        // Takes the top-level window, so the picture shows the screen in its surroundings.
        QWidget* ventana = pantalla->window();
        EXPECT_TRUE(ventana->grab().save(QDir(carpeta).filePath("consultar_saldo.png")));
    }
}

INSTANCIAR_POR_MOTOR(SaldosDesdeMenu);

} // namespace
