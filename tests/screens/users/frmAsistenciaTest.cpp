/*
 * Opens the attendance screen on a seeded Program table, presses its query button and reads back
 * the grid, its column widths and the file name it carries. FechaSistema has to be set before the
 * screen is built, because both date boxes are expected to start on the day before it. The rows go
 * in through the fixture's connection, and the screen is then driven by date edits and clicks.
 */
#include "users/PruebaUsuarios.h"

#include "screens/users/frmAsistencia.h"
#include "settings/VariablesGlobales.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/BtnGeneral.h"

#include <QDateEdit>
#include <QTest>

namespace
{

using ListaAsistencia = PruebaUsuarios;

TEST_P(ListaAsistencia, ListsTheDayBeforeTheBusinessDateWithTheHoursWorked)
{
    FechaSistema = "2026-03-15";
    const QString sql = "INSERT INTO Program (Nombre, Fecha, Entrada, Salida, Accesos, Dia, Comision) "
                        "VALUES (?, ?, ?, ?, 1, 'Abierto', ?)";
    conn().comando(sql, {"ANA PEREZ", "2026-03-14", "08:45:00", "17:15:00", QVariant()});
    conn().comando(sql, {"LUIS DIAZ", "2026-03-14", "09:00:00", QVariant(), QVariant()});
    conn().comando(sql, {"Meta Asignada", "2026-03-14", QVariant(), QVariant(), 1500000.0});
    // Lies one day before the listed range, so it would show up as a fourth data row if the date
    // filter failed.
    conn().comando(sql, {"ANA PEREZ", "2026-03-13", "08:00:00", "12:00:00", QVariant()});

    frmAsistencia pantalla;
    pantalla.show();
    EXPECT_EQ(pantalla.windowTitle(), "Lista de asistencia");
    auto* inicial = pantalla.findChild<QDateEdit*>("dtpFechaInicial");
    auto* final = pantalla.findChild<QDateEdit*>("dtpFechaFinal");
    EXPECT_EQ(inicial->date(), QDate(2026, 3, 14));
    EXPECT_EQ(final->date(), QDate(2026, 3, 14));
    auto consultar = [&] {
        QTest::mouseClick(pantalla.findChild<BtnGeneral*>("btnConsultaVentaEmpleados")->findChild<BotonTactil*>(),
                          Qt::LeftButton);
    };
    auto* grid = pantalla.findChild<FlexGridReport*>("fgrListaAsistencia");
    consultar();
    // One header row plus the three rows of 14 March.
    ASSERT_EQ(grid->rows(), 4);
    EXPECT_EQ(grid->TextMatrix(0, 4), "HORAS TRABAJADAS (HH:mm)");
    EXPECT_EQ(grid->TextMatrix(1, 0), "14/03/2026");
    EXPECT_EQ(grid->TextMatrix(1, 1), "ANA PEREZ");
    // 08:45 to 17:15 is 8 h 30 min. Without an exit time, as for LUIS DIAZ, both the exit and the
    // hours stay blank.
    EXPECT_EQ(grid->TextMatrix(1, 4), "08:30");
    EXPECT_EQ(grid->TextMatrix(2, 1), "LUIS DIAZ");
    EXPECT_EQ(grid->TextMatrix(2, 3), "");
    EXPECT_EQ(grid->TextMatrix(2, 4), "");
    EXPECT_EQ(grid->TextMatrix(3, 1), "Meta Asignada");
    EXPECT_EQ(grid->ColWidth(1), 4000);
    EXPECT_EQ(grid->ColWidth(4), 2000);
    // Equal dates name the file after a single day; different dates give the "al" form checked
    // below.
    EXPECT_EQ(grid->NombreArchivo, "Lista asistencia día 14-03-2026");

    // A start after the end lists nothing and names a range.
    inicial->setDate(QDate(2026, 3, 15));
    consultar();
    EXPECT_EQ(grid->rows(), 1);
    EXPECT_EQ(grid->NombreArchivo, "Lista asistencia 15-03-2026 al 14-03-2026");
    EXPECT_TRUE(mensajes.textos().isEmpty());
}

INSTANCIAR_POR_MOTOR(ListaAsistencia);

} // namespace
