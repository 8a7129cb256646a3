/*
 * Drives the sales statistics window as a user would, by clicking its buttons and month options,
 * and reads the result from the grid, the title, the option matrix and the chart. The views share
 * these parts, so the tests check that a new view also clears or hides what the previous one left.
 * Data is usually seeded before the window opens, because opening it already loads the business
 * month. The month options take their year from a text box, while the payment view goes back to
 * the business month by itself.
 */
#include "screens/statistics/FrmEVentas.h"

#include "app/PantallasMenu.h"
#include "screens/users/TablaOpciones.h"
#include "statistics/PruebaEstadisticas.h"
#include "support/MessageRecorder.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/MatrizBotones.h"
#include "ui/touch/TextValidador.h"

#include <QAbstractButton>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <memory>

namespace
{

// Owns the window under test and finds its controls by object name, including indexed ones such as
// "OptMes(2)".
class FrmEVentasPrueba : public PruebaEstadisticas
{
protected:
    // Called by each test after its seeding and not from SetUp, as the first load happens on
    // opening. The window is really shown because isVisible is false for children of a hidden
    // window.
    void abrir()
    {
        frm = std::make_unique<FrmEVentas>();
        frm->resize(1024, 768);
        frm->show();
    }
    // A missing control is reported here with its name, which says more than a failure at the
    // place where it is used.
    template <typename T> T* hijo(const QString& nombre)
    {
        T* w = frm->findChild<T*>(nombre);
        EXPECT_NE(w, nullptr) << nombre.toStdString();
        return w;
    }
    void pulsar(const QString& nombre) { hijo<QAbstractButton>(nombre)->click(); }
    FlexGridReport* grid() { return hijo<FlexGridReport>(QStringLiteral("FlexDatos")); }
    QString titulo() { return hijo<QLabel>(QStringLiteral("lblTituloPrincipal"))->text(); }
    // Gives null when the chart has no series, which is how a test recognises an empty chart. The
    // value(0) calls return a default for an empty list, where an index would be out of range.
    QBarSet* barras()
    {
        auto* serie = qobject_cast<QBarSeries*>(frm->grafico()->series().value(0));
        return serie ? serie->barSets().value(0) : nullptr;
    }
    // Starts at row 1 to skip the titles; the Total and Promedio rows are included.
    QStringList columnaCero()
    {
        QStringList textos;
        for (int f = 1; f < grid()->rows(); ++f)
            textos << grid()->TextMatrix(f, 0);
        return textos;
    }

    // Declared before the window, so it is destroyed after it and still there while the window
    // closes.
    MessageRecorder mensajes;
    std::unique_ptr<FrmEVentas> frm;
};

TEST_P(FrmEVentasPrueba, OpensOnTheBusinessMonthWithGridMatrixAndChart)
{
    sembrarMediosPago();
    abrir();
    EXPECT_EQ(frm->windowTitle(), "Estadisticas Ventas");
    EXPECT_TRUE(hijo<QRadioButton>("OptMes(2)")->isChecked());
    EXPECT_EQ(titulo(), "Comportamiento Ventas Por Medio de Pago");
    // The title row, 20 days, Total and Promedio. The chart below has 20 bars, so the two summary
    // rows are not drawn.
    EXPECT_EQ(grid()->rows(), 23);
    EXPECT_EQ(grid()->TextMatrix(0, 6), "Ventas Efectivo");
    EXPECT_EQ(grid()->TextMatrix(1, "Total Venta Bruta"), "3.456.789");
    EXPECT_EQ(grid()->ColWidth("XX"), 0);
    EXPECT_GT(grid()->ColWidth("Ventas Tarjeta"), 0);
    auto* matriz = hijo<MatrizBotones>("MBtnOpcionesGrafica");
    EXPECT_TRUE(matriz->isVisible());
    EXPECT_EQ(matriz->NumeroElementos(), 7);
    EXPECT_EQ(matriz->Caption(2), "OCUPACION");
    EXPECT_EQ(matriz->Caption(6), "Ventas Tarjeta");
    EXPECT_FALSE(hijo<QAbstractButton>("cmdGastos")->isHidden());
    EXPECT_TRUE(hijo<QAbstractButton>("Command1")->isVisible());

    EXPECT_EQ(frm->grafico()->title(), "Comportamiento Total Venta Bruta");
    ASSERT_NE(barras(), nullptr);
    EXPECT_EQ(barras()->count(), 20);
    // The bar stands for 3.456.789 in thousands with the rest cut off; rounding would give 3457.
    EXPECT_EQ(barras()->at(0), 3456);
    int indice = 2;
    // Emits the matrix's signal in place of a touch on the option; the chart changes to that
    // column while the grid stays.
    emit matriz->Click(indice);
    EXPECT_EQ(frm->grafico()->title(), "Comportamiento OCUPACION");
    EXPECT_EQ(barras()->at(0), 11);
    EXPECT_EQ(barras()->at(6), 0);
    indice = 3;
    emit matriz->Click(indice);
    EXPECT_EQ(barras()->at(4), 0);
    EXPECT_TRUE(mensajes.mensajes.isEmpty());

    // Coming back to the window with the business month chosen reloads nothing.
    rvent("Venta Diaria", "Venta Diaria", 1000, marzo(25));
    // The sale just added on the 25th gives a reload something new to bring, so an unchanged row
    // count means there was none.
    frm->activar();
    EXPECT_EQ(grid()->rows(), 23);
}

TEST_P(FrmEVentasPrueba, MonthOptionsUseTheYearBoxAndABadYearRunsNothing)
{
    sembrarMediosPago();
    rvent("Venta Diaria", "Venta Diaria", 123456, "2015-05-10");
    abrir();
    auto* anio = hijo<TextValidador>("txtYear");
    anio->setText("2015");
    // The options count months from 0, so index 4 is May, the month of the sale seeded for 2015.
    hijo<QRadioButton>("OptMes(4)")->click();
    EXPECT_EQ(columnaCero(), QStringList({"10", "Total", "Promedio"}));
    EXPECT_EQ(grid()->TextMatrix(1, "Total Venta Bruta"), "123.456");

    anio->setText("20");
    hijo<QRadioButton>("OptMes(2)")->click();
    // The year is judged when a month is chosen. After the message the grid still holds May 2015,
    // which shows that no query ran.
    EXPECT_EQ(mensajes.textos(), QStringList({"Año no valido"}));
    EXPECT_EQ(columnaCero(), QStringList({"10", "Total", "Promedio"}));

    // A month without rows leaves neither bars nor options of the month before.
    anio->setText("2015");
    hijo<QRadioButton>("OptMes(5)")->click();
    EXPECT_EQ(columnaCero(), QStringList({"Total", "Promedio"}));
    EXPECT_FALSE(hijo<MatrizBotones>("MBtnOpcionesGrafica")->isVisible());
    EXPECT_EQ(barras(), nullptr);

    // "Ventas Medio de Pago" always loads the business month.
    pulsar("cmdMediosPago");
    // The year box still says 2015 and the June option is chosen, yet the 20 days of the business
    // month come back.
    EXPECT_EQ(grid()->rows(), 23);
    EXPECT_EQ(titulo(), "Comportamiento Ventas Por Medio de Pago");
}

// The group boxes take the grid's place until the list is generated. The button's caption follows
// the number of ticked boxes: any tick makes it "Generar", none makes it "Lista Completa".
TEST_P(FrmEVentasPrueba, ProductViewBuildsForTheTickedGroups)
{
    sembrarProductos();
    abrir();
    pulsar("cmdVentasProducto");
    auto* marco = hijo<QFrame>("FrameFiltro");
    EXPECT_TRUE(marco->isVisible());
    EXPECT_FALSE(grid()->isVisible());
    EXPECT_EQ(titulo(), "Ventas de Productos Mes a Mes");
    auto* todos = hijo<QAbstractButton>("CmdTodos");
    EXPECT_EQ(hijo<QCheckBox>("Filtro(0)")->text(), "110 - Entradas");
    EXPECT_EQ(todos->text(), "Lista Completa");
    hijo<QCheckBox>("Filtro(0)")->click();
    EXPECT_EQ(todos->text(), "Generar");
    hijo<QCheckBox>("Filtro(1)")->click();
    // Unticking one of two boxes must leave "Generar", so the caption cannot depend on the last
    // click alone.
    hijo<QCheckBox>("Filtro(0)")->click();
    EXPECT_EQ(todos->text(), "Generar");
    hijo<QCheckBox>("Filtro(1)")->click();
    EXPECT_EQ(todos->text(), "Lista Completa");

    hijo<QCheckBox>("Filtro(0)")->click();
    hijo<QCheckBox>("Filtro(1)")->click();
    todos->click();
    EXPECT_FALSE(marco->isVisible());
    // Gaseosa belongs to neither ticked group and is missing here; it appears below, when every
    // group is taken.
    EXPECT_EQ(columnaCero(), QStringList({"Bandeja", "sopa del dia", "Total", "Promedio"}));
    EXPECT_FALSE(hijo<MatrizBotones>("MBtnOpcionesGrafica")->isVisible());
    EXPECT_EQ(frm->grafico()->title(), "Comportamiento Total Ventas");
    EXPECT_EQ(barras()->at(0), 80);

    // "Lista Completa" takes every group.
    pulsar("cmdVentasProducto");
    pulsar("CmdTodos");
    EXPECT_EQ(columnaCero(), QStringList({"Bandeja", "Gaseosa", "sopa del dia", "Total", "Promedio"}));
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

TEST_P(FrmEVentasPrueba, GroupBoxesStandAtTheirHeightsAndAnEmptyTreeSaysSo)
{
    // Without groups there is nothing to tick, so the window gives a message and keeps the view
    // and title it had.
    conn().comando("DELETE FROM PUAB");
    abrir();
    pulsar("cmdCompras");
    EXPECT_EQ(mensajes.textos(), QStringList({"No hay grupos de productos para seleccionar"}));
    EXPECT_FALSE(hijo<QFrame>("FrameFiltro")->isVisible());
    EXPECT_EQ(titulo(), "Comportamiento Ventas Por Medio de Pago");

    // Added while the window is open: the second press must read the groups again and not reuse
    // the empty result.
    for (int i = 0; i < 10; ++i)
        conn().comando("INSERT INTO PUAB (Codigo, Nombre) VALUES (?, ?)", {QString::number(110 + i), "Grupo"});
    pulsar("cmdCompras");
    EXPECT_EQ(titulo(), "Comportamiento Compras Mes a Mes");
    // Boxes stand 720 twips apart from 480 down, so the tenth is at 480 + 9 x 720 = 6.960 and the
    // button takes the next place, 7.680.
    EXPECT_EQ(hijo<QCheckBox>("Filtro(0)")->y(), Twips::aPixeles(480));
    EXPECT_EQ(hijo<QCheckBox>("Filtro(9)")->y(), Twips::aPixeles(480 + 9 * 720));
    EXPECT_EQ(hijo<QAbstractButton>("CmdTodos")->y(), Twips::aPixeles(480 + 10 * 720));
}

TEST_P(FrmEVentasPrueba, HourlyViewAndMenuRow)
{
    conn().comando("INSERT INTO CONGEN (Concepto, Valor, Fecha, Hora) VALUES ('Ventas', 5000, ?, '12:00:00')",
                   {marzo(15)});
    abrir();
    pulsar("Command1");
    EXPECT_EQ(titulo(), "Ventas por Hora");
    EXPECT_EQ(grid()->TextMatrix(0, 1), "15/03/2016 \r\nmartes");
    // Only the hour that sold gets a row, followed by the total.
    EXPECT_EQ(columnaCero(), QStringList({"12 Horas", "TOTAL:"}));

    PantallasMenu::registrar();
    const TablaOpciones::Fabrica fabrica = TablaOpciones::fabrica("FrmEVentas");
    ASSERT_TRUE(fabrica);
    std::unique_ptr<QWidget> pantalla(fabrica());
    EXPECT_NE(qobject_cast<FrmEVentas*>(pantalla.get()), nullptr);
}

// All four rows share the same concept, so the concept alone cannot keep the potatoes out of the
// expenses.
TEST_P(FrmEVentasPrueba, GastosShowsTheMonthsExpensesByItemAndDay)
{
    // Gas twice in March; potatoes are merchandise, not an expense; February's light is another month.
    conn().comando("INSERT INTO Rvent (Concepto, NombreProducto, Cantidad, Valor, Fecha, CodigoC) VALUES "
                   "('Compras y Gastos', 'Gas', 1, 80000, ?, '513505001'), "
                   "('Compras y Gastos', 'Gas', 1, 20000, ?, '513505001'), "
                   "('Compras y Gastos', 'Papa', 10, 30000, ?, '620501001'), "
                   "('Compras y Gastos', 'Luz', 1, 50000, '2016-02-01', '513505001')",
                   {marzo(2), marzo(9), marzo(2)});
    abrir();
    pulsar("cmdGastos");
    EXPECT_EQ(titulo(), "Gastos del Mes");
    EXPECT_EQ(columnaCero(), QStringList({"Gas", "Total", "Promedio"}));
    QStringList titulos;
    for (int c = 0; c < grid()->Cols(); ++c)
        titulos << grid()->TextMatrix(0, c);
    // Only days with an expense become columns, here the 2nd and the 9th; the total stands before
    // them: 80.000 + 20.000 = 100.000.
    EXPECT_EQ(titulos, QStringList({"NombreProducto", "total", "02", "09"}));
    EXPECT_EQ(grid()->TextMatrix(1, 1), "100.000");
    EXPECT_EQ(grid()->TextMatrix(1, 2), "80.000");
    EXPECT_EQ(grid()->TextMatrix(1, 3), "20.000");

    // Another month chosen stays on the expenses.
    frm->findChild<QRadioButton*>("OptMes(1)")->click();
    // The month options reload the view being shown and do not fall back to the payment view.
    // Index 1 is February, so only Luz is left.
    EXPECT_EQ(titulo(), "Gastos del Mes");
    EXPECT_EQ(columnaCero(), QStringList({"Luz", "Total", "Promedio"}));
}

// Runs the window's tests on each engine too, since the views are built from queries.
INSTANCIAR_POR_MOTOR(FrmEVentasPrueba);

} // namespace
