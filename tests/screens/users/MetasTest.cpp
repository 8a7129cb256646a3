#include "users/PruebaUsuarios.h"

#include "screens/users/FrmAsigMetas.h"
#include "settings/VariablesGlobales.h"
#include "ui/grid/FlexGrid.h"
#include "ui/touch/TextValidador.h"

#include <QLineEdit>
#include <QTest>

namespace
{

// Goals around business date 10 March 2026; the 12th already has a goal of 800.000,5.
class Metas : public PruebaUsuarios
{
protected:
    void SetUp() override
    {
        PruebaUsuarios::SetUp();
        FechaSistema = "2026-03-10";
        FechaSistemaDia = QDate(2026, 3, 10);
        conn().comando("INSERT INTO Program (Nombre, Fecha, Comision) VALUES ('Meta Asignada', '2026-03-12', 800000.5)");
    }
    double meta(const QString& fecha)
    {
        Recordset rs = conn().Query("SELECT Comision FROM Program WHERE Nombre = 'Meta Asignada' AND Fecha = ?", {fecha});
        return rs.Eof() ? -1 : rs.numero("Comision");
    }
};

TEST_P(Metas, NineteenDaysAroundTheBusinessDate)
{
    FrmAsigMetasModelo m;
    m.cargar(QDate(2026, 3, 10), false);
    ASSERT_EQ(m.dias().size(), 19);
    EXPECT_EQ(m.dias().first().fecha, QDate(2026, 3, 5));
    EXPECT_EQ(m.dias().last().fecha, QDate(2026, 3, 23));
    EXPECT_EQ(m.dias()[0].meta, "Sin Asignar");
    EXPECT_EQ(m.dias()[0].diaSemana, "Jueves");
    EXPECT_EQ(m.dias()[7].meta, "800.001");
    m.cargar(QDate(2026, 12, 28), true);
    EXPECT_EQ(m.dias().last().fecha, QDate(2027, 1, 10));
}

TEST_P(Metas, TypedGoalsAreSavedOnClosing)
{
    auto* pantalla = new FrmAsigMetas;
    pantalla->show();
    EXPECT_EQ(pantalla->windowTitle(), "Asigancion Metas");
    auto* grid = pantalla->findChild<FlexGrid*>("msgMetas");
    auto* caja = pantalla->findChild<TextValidador*>("txtMeta");
    auto escribir = [&](int fila, const QString& texto) {
        grid->setRow(fila);
        grid->setCol(1);
        emit grid->Click();
        EXPECT_TRUE(caja->isVisible());
        caja->setText(texto);
        int enter = 13;
        emit caja->KeyPress(enter);
    };
    escribir(1, "1500000"); // the 5th: new
    EXPECT_EQ(grid->TextMatrix(1, 1), "1.500.000");
    EXPECT_FALSE(caja->isVisible());
    escribir(2, "mucho"); // not a number: told, the box stays, the cell too
    EXPECT_TRUE(caja->isVisible());
    EXPECT_EQ(grid->TextMatrix(2, 1), "Sin Asignar");
    EXPECT_EQ(mensajes.textos(),
              QStringList({QString::fromUtf8("\"mucho\" no es un valor válido. Escríbalo con cifras, por ejemplo 12.000,50")}));
    escribir(4, "950000"); // the 8th: new
    // Delete on the 8th's goal, and on the 12th's date: the date stays, the stored goal too.
    for (int fila : {4, 8}) {
        grid->setRow(fila);
        grid->setCol(fila == 4 ? 1 : 0);
        int suprimir = 46;
        emit grid->KeyUp(suprimir, 0);
    }
    EXPECT_EQ(grid->TextMatrix(4, 1), "");
    EXPECT_EQ(grid->TextMatrix(8, 0), "12/03/2026");
    // Without decimal billing a goal is whole pesos: decimals are refused, never rounded.
    mensajes.mensajes.clear();
    escribir(9, "2.000.000,7");
    EXPECT_TRUE(caja->isVisible());
    EXPECT_EQ(mensajes.textos(), QStringList({QString::fromUtf8("Escriba un número entero, sin decimales")}));
    mensajes.mensajes.clear();
    escribir(9, "2.000.001"); // the 13th
    escribir(10, "1.000.000"); // the 14th
    pantalla->close();
    delete pantalla;

    EXPECT_DOUBLE_EQ(meta("2026-03-05"), 1500000);
    EXPECT_DOUBLE_EQ(meta("2026-03-08"), -1);
    EXPECT_DOUBLE_EQ(meta("2026-03-12"), 800000.5); // untouched: its decimals stay
    EXPECT_DOUBLE_EQ(meta("2026-03-13"), 2000001);
    EXPECT_DOUBLE_EQ(meta("2026-03-14"), 1000000);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM Program"), 4);

    // An existing goal typed again is updated in place.
    FrmAsigMetasModelo m;
    m.cargar(QDate(2026, 3, 10), false);
    ASSERT_TRUE(m.fijarMeta(7, "750000"));
    m.guardar();
    EXPECT_DOUBLE_EQ(meta("2026-03-12"), 750000);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM Program"), 4);
    EXPECT_TRUE(mensajes.textos().isEmpty());
}

INSTANCIAR_POR_MOTOR(Metas);

} // namespace
