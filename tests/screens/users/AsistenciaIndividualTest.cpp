/*
 * Checks the personal attendance calendar, first through its model and then through the dialog.
 * Each test starts from six Program rows and a fixed clock. The model takes the employee and the
 * date as arguments, while the dialog is given neither, so UsuarioActual and the clock must be set
 * before it is built. Moving to another month changes the title, the day cells and the month's
 * entries together.
 */
#include "users/PruebaUsuarios.h"

#include "foundation/base/Reloj.h"
#include "screens/users/DialogAsistIndividual.h"
#include "ui/grid/FlexGrid.h"
#include "users/Dao_Pw.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace
{

using Modelo = DialogAsistIndividualModelo;

// "Mi Asistencia" of ANA PEREZ, the computer's date 15 March 2026 (March 2026 starts on a Sunday).
class AsistenciaIndividual : public PruebaUsuarios
{
protected:
    void SetUp() override
    {
        PruebaUsuarios::SetUp();
        Reloj::fijar(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
        // The rows cover a normal shift, one past midnight, one under an hour, one without an
        // exit, the same month of the previous year and a colleague's shift on a shared day.
        const QString sql = "INSERT INTO Program (Nombre, Fecha, Funcion, Entrada, Salida, Accesos, Dia) "
                            "VALUES (?, ?, ?, ?, ?, 1, 'Abierto')";
        conn().comando(sql, {"ANA PEREZ", "2026-03-02", "MESERO", "08:45:00", "17:15:00"});
        conn().comando(sql, {"ANA PEREZ", "2026-03-05", "MESERO", "22:30:00", "02:10:00"});
        conn().comando(sql, {"ANA PEREZ", "2026-03-06", "MESERO", "05:50:00", "06:10:00"});
        conn().comando(sql, {"ANA PEREZ", "2026-03-09", "MESERO", "9:05:00", QVariant()});
        conn().comando(sql, {"ANA PEREZ", "2025-03-20", "MESERO", "08:00:00", "09:00:00"});
        conn().comando(sql, {"LUIS DIAZ", "2026-03-02", "CAJERO", "07:00:00", "15:00:00"});
    }
    void TearDown() override
    {
        Reloj::fijar(QDateTime());
        PruebaUsuarios::TearDown();
    }
    // Returns a pointer into the list it is given, valid only while that list lives, or null when
    // no cell has that day.
    static const Modelo::Celda* celda(const QList<Modelo::Celda>& celdas, int dia)
    {
        for (const Modelo::Celda& c : celdas)
            if (c.dia == dia)
                return &c;
        return nullptr;
    }
};

TEST_P(AsistenciaIndividual, MondayFirstCalendarWithItsColours)
{
    Modelo m("ANA PEREZ", QDate(2026, 3, 15));
    EXPECT_EQ(m.tituloCalendario(), "Marzo   2026");
    QList<Modelo::Celda> celdas = m.celdas();
    ASSERT_EQ(celdas.size(), 31);
    EXPECT_EQ(celda(celdas, 1)->columna, 6);
    EXPECT_EQ(celda(celdas, 1)->fila, 0);
    EXPECT_EQ(celda(celdas, 1)->fondo, Modelo::grisDomingo());
    EXPECT_EQ(celda(celdas, 2)->columna, 0);
    EXPECT_EQ(celda(celdas, 2)->fila, 1);
    // Counting from Monday, the 1st takes position 6, so the 31st takes 6 + 30 = 36, and 36 / 7
    // gives row 5.
    EXPECT_EQ(celda(celdas, 31)->fila, 5); // six rows
    EXPECT_EQ(celda(celdas, 15)->fondo, Modelo::grisDomingo()); // the Sunday grey wins over today
    EXPECT_TRUE(celda(celdas, 2)->programado);
    EXPECT_FALSE(celda(celdas, 20)->programado); // March of another year
    EXPECT_FALSE(celda(celdas, 3)->fondo.isValid());

    // ">" through December to January of the next year; "<" back.
    for (int i = 0; i < 9; ++i)
        m.siguiente();
    EXPECT_EQ(m.tituloCalendario(), "Diciembre   2026");
    // 15 December 2026 is a Tuesday, so no Sunday grey hides the green.
    EXPECT_EQ(celda(m.celdas(), 15)->fondo, Modelo::verdeHoy()); // today's number in any month
    m.siguiente();
    // Stepping forward lands on the first day of the month and stepping back on the last.
    EXPECT_EQ(m.fechaMostrada(), QDate(2027, 1, 1));
    m.anterior();
    EXPECT_EQ(m.fechaMostrada(), QDate(2026, 12, 31));

    Modelo febrero("ANA PEREZ", QDate(2024, 2, 10));
    EXPECT_EQ(febrero.celdas().size(), 29);
}

TEST_P(AsistenciaIndividual, MonthEntriesExitsAndTimeWorked)
{
    // The spaces around the name must not keep its rows from matching.
    Modelo m(" ANA PEREZ ", QDate(2026, 3, 15));
    QStringList tiempos;
    for (const Modelo::Asistencia& a : m.asistencia())
        tiempos << a.fecha + " " + a.tiempo;
    // From 22:30 to 02:10 the exit belongs to the next day: 1:30 up to midnight plus 2:10 makes
    // 3:40. An entry without an exit shows dashes.
    EXPECT_EQ(tiempos, QStringList({"02/03/2026 8:30", "05/03/2026 3:40", "06/03/2026 0:20", "09/03/2026 ---"}));
    EXPECT_EQ(m.textoAsistencia(), "Asistencia ANA PEREZ\r\nMarzo");
    EXPECT_EQ(m.personalDelDia(QDate(2026, 3, 2)),
              QList<QStringList>({{"ANA PEREZ", "MESERO"}, {"LUIS DIAZ", "CAJERO"}}));
    EXPECT_TRUE(m.personalDelDia(QDate(2026, 3, 3)).isEmpty());
}

TEST_P(AsistenciaIndividual, TouchingADayListsItsStaff)
{
    usuario(501, 101, "ANA PEREZ", "4444");
    UsuarioActual = Dao_Pw().getUsuarioClave("1014444");
    DialogAsistIndividual pantalla;
    pantalla.show();
    EXPECT_EQ(pantalla.findChild<QGroupBox*>("Frame1")->title(), "Marzo   2026");
    auto* dia = pantalla.findChild<FlexGrid*>("MSFlexGrid1");
    auto* mes = pantalla.findChild<FlexGrid*>("MSFlexGrid3");
    // A heading and four entries: the 2025 row and the colleague's row are left out.
    EXPECT_EQ(mes->Rows(), 5);
    EXPECT_EQ(mes->TextMatrix(3, 3), "0:20");
    EXPECT_EQ(dia->Rows(), 1);
    QTest::mouseClick(pantalla.findChild<QPushButton*>("MatCal2"), Qt::LeftButton);
    ASSERT_EQ(dia->Rows(), 3);
    EXPECT_EQ(dia->TextMatrix(2, 0), "LUIS DIAZ");
    QTest::mouseClick(pantalla.findChild<QPushButton*>("MatCal3"), Qt::LeftButton);
    EXPECT_EQ(dia->Rows(), 1);
    EXPECT_EQ(mes->Rows(), 5); // the month stays
    EXPECT_EQ(pantalla.findChild<QLabel*>("Label4")->text(),
              "Los dias en verde son los  programados para :  ANA PEREZ");
    EXPECT_TRUE(pantalla.findChild<QPushButton*>("MatCal2")->property("programado").toBool());
    EXPECT_FALSE(pantalla.findChild<QPushButton*>("MatCal31")->isHidden());
    QTest::mouseClick(pantalla.findChild<QToolButton*>("Label1"), Qt::LeftButton);
    EXPECT_EQ(pantalla.findChild<QGroupBox*>("Frame1")->title(), "Febrero   2026");
    // February 2026 has 28 days, so the button for the 29th is hidden.
    EXPECT_TRUE(pantalla.findChild<QPushButton*>("MatCal29")->isHidden());
    EXPECT_EQ(mes->Rows(), 1);
}

INSTANCIAR_POR_MOTOR(AsistenciaIndividual);

} // namespace
