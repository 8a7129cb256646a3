/*
 * Tests the costs and profits screen from its date range to its two result tables. Sales rows are
 * put into Rvent, the dialog proposes a range from the business date, and "Consultar" totals the
 * sales of each product within it. One table takes its costs from Costo and the other from CostoP,
 * so the same sales give two different profits. The last tests cover a failing query and opening
 * the screen through the menu's registry.
 */
#include "inventory/PruebaInventario.h"

#include "app/PantallasMenu.h"
#include "inventory/panel/CostosUtilidades.h"
#include "screens/inventory/DialogCostosyUtilidades.h"
#include "screens/users/TablaOpciones.h"
#include "support/Capturas.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"

#include <QDateEdit>

namespace
{

class CostosUtilidadesPrueba : public PruebaInventario
{
protected:
    // Sales are passed with a negative quantity, as they are stored; the tables show it as
    // positive. Costs are per unit, while subTotal covers the whole row.
    void venta(const QString& nombre, double cantidad, double subTotal, const QString& fecha, double costo,
               double costoP)
    {
        conn().comando(
            "INSERT INTO Rvent (Concepto, NombreProducto, Cantidad, Valor, SubTotal, Fecha, Costo, "
            "CostoP) VALUES ('Ventas', ?, ?, ?, ?, ?, ?, ?)",
            {nombre, cantidad, subTotal * 1.08, subTotal, fecha, costo, costoP});
    }
    // Cells are read by heading, so both tables must carry exactly these seven titles, whatever
    // their column order.
    static QStringList fila(FlexGridReport* g, int f)
    {
        QStringList r;
        for (const char* c :
             {"Producto", "Cantidad", "Venta", "Costo Unitario", "Costo Total", "Utilidad", "% Utilidad"})
            r << g->TextMatrix(f, QString::fromLatin1(c));
        return r;
    }
    MessageRecorder mensajes;
};

TEST_P(CostosUtilidadesPrueba, TheRangeRunsFromTheFirstOfTheMonthToTheFirstOfTheNext)
{
    // The second case crosses the year: any day of December 2025 must end the range on 1 January
    // 2026, not in a thirteenth month.
    const struct {
        QDate negocio, desde, hasta;
    } casos[] = {{QDate(2026, 3, 14), QDate(2026, 3, 1), QDate(2026, 4, 1)},
                 {QDate(2025, 12, 31), QDate(2025, 12, 1), QDate(2026, 1, 1)}};
    for (const auto& c : casos) {
        const auto r = CostosUtilidades::rangoInicial(c.negocio);
        EXPECT_EQ(r.first, c.desde);
        EXPECT_EQ(r.second, c.hasta);
    }
    // The date has to be set before the dialog is built, because its date boxes are read without
    // any further call.
    FechaSistemaDia = QDate(2025, 12, 10);
    DialogCostosyUtilidades d;
    EXPECT_EQ(d.findChild<QDateEdit*>("dtpFechaInicialEstimado")->date(), QDate(2025, 12, 1));
    EXPECT_EQ(d.findChild<QDateEdit*>("dtpFechaFinalEstimado")->date(), QDate(2026, 1, 1));
}

TEST_P(CostosUtilidadesPrueba, ConsultarShowsBothTablesOfTheRange)
{
    venta("Bandeja", -2, 50000, "2026-03-02", 12000, 10000);
    venta("Bandeja", -1, 25000, "2026-03-20", 15000, 10000);
    venta("Bandeja", -5, 1, "2026-02-28", 1, 1); // before the range
    DialogCostosyUtilidades d;
    auto* estimado = d.findChild<FlexGridReport*>("fgrTablaCostoEstimado");
    auto* calculado = d.findChild<FlexGridReport*>("fgrTablaCostoCalculado");
    // Up to one row is accepted because row 0 holds the headings; data starts at row 1.
    EXPECT_LE(estimado->rows(), 1); // nothing before "Consultar"
    d.findChild<BtnGeneral*>("btnConsultar")->Click();

    ASSERT_EQ(calculado->rows(), 2);
    // The unit cost is weighted by quantity: 2 x 12000 + 1 x 15000 = 39000, and 39000 / 3 = 13000.
    // Profit is 75000 - 39000 = 36000, which is 48 % of the sales.
    EXPECT_EQ(fila(calculado, 1),
              QStringList({"Bandeja", "3", "75.000", "13.000", "39.000", "36.000", "48,00"}));
    ASSERT_EQ(estimado->rows(), 2);
    // With CostoP the cost is 3 x 10000 = 30000, so the profit is 45000, or 60 % of the same
    // sales.
    EXPECT_EQ(fila(estimado, 1),
              QStringList({"Bandeja", "3", "75.000", "10.000", "30.000", "45.000", "60,00"}));
    EXPECT_TRUE(mensajes.mensajes.isEmpty());

    QString nombre;
    // The receiver writes the export title into the argument, so the variable is read after the
    // signal returns.
    emit estimado->AntesExportar(nombre);
    EXPECT_EQ(nombre, "Costo estimado de 01/03/2026 a 01/04/2026");

    Capturas capturas(GetParam() == "sqlite");
    d.show();
    capturas.guardar(&d, "costos_utilidades");
}

TEST_P(CostosUtilidadesPrueba, AFailingQueryIsToldAndLeavesTheTablesEmpty)
{
    venta("Bandeja", -2, 50000, "2026-03-02", 12000, 10000);
    DialogCostosyUtilidades d;
    // This first query succeeds and fills the tables; the failing one after it must therefore
    // clear old rows, not just add none.
    d.Consultar();
    conn().comando("DROP VIEW CostoVentaFinal");
    d.Consultar();
    // One warning is expected for the whole query, not one for each table.
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].tipo, "advertencia");
    EXPECT_LE(d.findChild<FlexGridReport*>("fgrTablaCostoEstimado")->rows(), 1);
    EXPECT_LE(d.findChild<FlexGridReport*>("fgrTablaCostoCalculado")->rows(), 1);
}

TEST_P(CostosUtilidadesPrueba, TheMenuRowOpensTheScreen)
{
    // Registration must come first, since the factory is looked up by the screen's name.
    PantallasMenu::registrar();
    const TablaOpciones::Fabrica fabrica = TablaOpciones::fabrica("DialogCostosyUtilidades");
    ASSERT_TRUE(fabrica);
    std::unique_ptr<QWidget> pantalla(fabrica());
    EXPECT_NE(qobject_cast<DialogCostosyUtilidades*>(pantalla.get()), nullptr);
}

INSTANCIAR_POR_MOTOR(CostosUtilidadesPrueba);

} // namespace
