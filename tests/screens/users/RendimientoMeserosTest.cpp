/*
 * Runs the queries of the waiter performance screen and compares the whole result grid as text.
 * The fixture splits its data as the queries do: closed days go into CONGEN and the open day into
 * Comandas, so the expected rows show which table a date reads. The reports share one result grid,
 * and a successful query replaces what the one before left in it. The fixture also redirects the
 * global list sources during a test and puts them back afterwards.
 */
#include "users/PruebaUsuarios.h"

#include "catalogue/DAO_Productos.h"
#include "screens/users/DialogRendimientoMeseros.h"
#include "settings/VariablesGlobales.h"
#include "support/Capturas.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/grid/FuentesListas.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace
{

// Closed days of March 2026 and the open day, 14 March: ANA and LUIS sell; invoice 7 of the 10th
// carries a tip of 10.000 on sales of 30.000 (ANA) and 10.000 (LUIS).
class PantallaRendimientoMeseros : public PruebaUsuarios
{
protected:
    void SetUp() override
    {
        PruebaUsuarios::SetUp();
        FacturacionDecimales = false;
        // The copy must be taken before the two functions below are replaced, because TearDown
        // writes it back to the shared object. Both replacements are in place before a test builds
        // its dialog.
        fuentes = fuentesListas();
        fuentesListas().negocios = [] { return DAO_Productos().lista_negocio(); };
        fuentesListas().fechaSistema = [] { return FechaSistema; };
        conn().comando(
            "INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio) VALUES ('1', 'BANDEJA', 'Cocina')");
        conn().comando(
            "INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio) VALUES ('2', 'LIMONADA', 'Bar')");
        historia("5", "2026-03-01", "ANA", "LIMONADA", 5000);
        historia("7", "2026-03-10", "ANA", "BANDEJA", 30000);
        historia("7", "2026-03-10", "LUIS", "LIMONADA", 10000);
        recibido("CONGEN", "7", "2026-03-10", "Valor recibido propinas", 10000, "Efectivo");
        recibido("CONGEN", "7", "2026-03-10", "Valor recibido ventas", 40000, "Visa");
        // Two units on the open day for 54000. They are in Comandas and not in CONGEN, so the
        // month report has no column 14 for them.
        conn().comando(
            "INSERT INTO Comandas (idMesa, NombreProducto, Cantidad, Valor, Fecha, Mesero, nick, Estado, "
            "Concepto, Negocio) VALUES ('4', 'BANDEJA', -2, 54000, '2026-03-14', 'LUIS', 'LUIS', "
            "'Cancelado', 'Ventas', 'Cocina')");
        recibido("Comandas", "9", "2026-03-14", "Valor recibido ventas", 54000, "Efectivo");
    }
    void TearDown() override
    {
        fuentesListas() = fuentes;
        PruebaUsuarios::TearDown();
    }
    // Adds one unit sold on a closed day, with the quantity stored as -1. The bound values follow
    // the order of the ? marks, which is not the order of the parameters.
    void historia(const QString& factura, const QString& fecha, const QString& mesero, const QString& nombre,
                  double valor)
    {
        conn().comando(
            "INSERT INTO CONGEN (idFactura, idMesa, Fecha, Concepto, NombreProducto, Cantidad, Valor, "
            "Mesero, Estado) VALUES (?, '4', ?, 'Ventas', ?, -1, ?, ?, 'Cancelado')",
            {factura, fecha, nombre, valor, mesero});
    }
    // Records a payment taken by CAJA. The amount is passed positive and stored negative, and the
    // means of payment goes into Detalle, from which the cashier report makes its columns. The
    // table name is joined into the SQL because a placeholder can stand only for a value.
    void recibido(const QString& tabla, const QString& factura, const QString& fecha, const QString& nombre,
                  double valor, const QString& medio)
    {
        conn().comando(
            "INSERT INTO " + tabla +
                " (idFactura, idMesa, Fecha, Concepto, NombreProducto, Cantidad, Valor, Mesero, Estado, "
                "Detalle) VALUES (?, '4', ?, 'Caja Recibido', ?, 0, ?, 'CAJA', 'Cancelado', ?)",
            {factura, fecha, nombre, -valor, medio});
    }
    // Gives one string for each row, heading included. An empty cell shows as two bars together,
    // as in "LUIS|$10.000||$10.000", where LUIS sold nothing on the 1st.
    static QStringList filas(FlexGridReport* grid)
    {
        QStringList r;
        for (int f = 0; f < grid->rows(); ++f) {
            QStringList celdas;
            for (int c = 0; c < grid->Cols(); ++c)
                celdas << grid->TextMatrix(f, c);
            r << celdas.join('|');
        }
        return r;
    }
    FuentesListas fuentes;

    // Looks the widget up by its objectName and type, so the names used in the tests must stay
    // equal to those the dialog sets.
    template <typename T> static T* hijo(QWidget& w, const char* nombre)
    {
        T* h = w.findChild<T*>(QString::fromLatin1(nombre));
        EXPECT_NE(h, nullptr) << nombre;
        return h;
    }
};

// The screen opens with the month of the business date already queried. Only days with sales get a
// column: ANA has 5000 on the 1st and 30000 on the 10th, 35000 in all.
TEST_P(PantallaRendimientoMeseros, OpensOnTheBusinessMonthAndGuardsTheYear)
{
    DialogRendimientoMeseros pantalla;
    EXPECT_EQ(pantalla.windowTitle(), "Rendimiento Meseros");
    FlexGridReport* grid = pantalla.resultado();
    EXPECT_EQ(pantalla.titulo()->text(), "Ventas Empleado por dia 3 de 2026");
    EXPECT_EQ(filas(grid),
              (QStringList{"MESERO|TOTAL|01|10", "ANA|$35.000|$5.000|$30.000", "LUIS|$10.000||$10.000"}));
    Capturas(GetParam() == "sqlite").guardar(&pantalla, "rendimiento_meseros_mes");

    auto* anio = hijo<QLineEdit>(pantalla, "TextAno");
    anio->setText("2025");
    pantalla.ButtonConsultarVentas_Click();
    // With no sales in that year the day columns go away and the two fixed headings remain, while
    // the title still follows the new year.
    EXPECT_EQ(filas(grid), (QStringList{"MESERO|TOTAL"}));
    EXPECT_EQ(pantalla.titulo()->text(), "Ventas Empleado por dia 3 de 2025");

    // A year that is no number warns and keeps the grid; the box takes digits only.
    anio->setText("");
    pantalla.ButtonConsultarVentas_Click();
    EXPECT_EQ(mensajes.textos().size(), 1);
    EXPECT_EQ(filas(grid), (QStringList{"MESERO|TOTAL"}));
    // The box was emptied above, so typing "2a0" leaves just the two digits.
    QTest::keyClicks(anio, "2a0");
    EXPECT_EQ(anio->text(), "20");
}

// Cells count units and keep the stored negative sign. The dates start on the open day, so the
// first query reads Comandas and finds LUIS's -2.
TEST_P(PantallaRendimientoMeseros, ProductsPerWaiterFromTheOpenDayOrTheHistory)
{
    DialogRendimientoMeseros pantalla;
    FlexGridReport* grid = pantalla.resultado();
    pantalla.btnConsultaVentaEmpleados_Click();
    EXPECT_EQ(filas(grid), (QStringList{"NOMBREPRODUCTO|TOTAL|LUIS", "BANDEJA|-2|-2"}));
    EXPECT_EQ(pantalla.titulo()->text(), "Ventas Producto/Empleado 14/03/2026");

    hijo<QDateEdit>(pantalla, "dtpFechaInicial")->setDate({2026, 3, 1});
    pantalla.btnConsultaVentaEmpleados_Click();
    // From 1 March the history is read instead and the open day is not added to it: BANDEJA is -1
    // and not -3. LIMONADA joins ANA's sale of the 1st with LUIS's of the 10th.
    EXPECT_EQ(filas(grid),
              (QStringList{"NOMBREPRODUCTO|TOTAL|ANA|LUIS", "BANDEJA|-1|-1|", "LIMONADA|-2|-1|-1"}));
    EXPECT_EQ(grid->ColWidth(2), 1000);
    EXPECT_EQ(grid->ColWidth(3), 1000);

    auto* negocios = hijo<QComboBox>(pantalla, "ComboNegocios");
    negocios->setCurrentIndex(negocios->findText("Cocina"));
    pantalla.btnConsultaVentaEmpleados_Click();
    // Cocina leaves only BANDEJA, which ANA alone sold in the history, so the LUIS column goes
    // away as well.
    EXPECT_EQ(filas(grid), (QStringList{"NOMBREPRODUCTO|TOTAL|ANA", "BANDEJA|-1|-1"}));
    Capturas(GetParam() == "sqlite").guardar(&pantalla, "rendimiento_meseros_productos");
    EXPECT_TRUE(mensajes.textos().isEmpty());
}

TEST_P(PantallaRendimientoMeseros, TipsAndCashiersKeepTheTitle)
{
    DialogRendimientoMeseros pantalla;
    FlexGridReport* grid = pantalla.resultado();
    hijo<QDateEdit>(pantalla, "dtpFinicialPropina")->setDate({2026, 3, 1});
    pantalla.cmdPropinas_Click();
    // The tip is shared in proportion to the sales on its own invoice: 10000 * 30000 / 40000 =
    // 7500 for ANA and 2500 for LUIS. ANA's 5000 on invoice 5 must not count, as it would raise
    // her share to about 7778.
    EXPECT_EQ(filas(grid), (QStringList{"Mesero|Valor Propina", "ANA|7.500", "LUIS|2.500"}));
    EXPECT_EQ(grid->NombreArchivo, "Valor registrado de propina por mesero de 01/03/2026 a 14/03/2026");
    // The tips query sets a new export file name but leaves the title of the month report
    // standing.
    EXPECT_EQ(pantalla.titulo()->text(), "Ventas Empleado por dia 3 de 2026");
    hijo<QTabWidget>(pantalla, "SSTab")->setCurrentIndex(2);
    Capturas(GetParam() == "sqlite").guardar(&pantalla, "rendimiento_meseros_propinas");

    hijo<QDateEdit>(pantalla, "dtpFinicialPropina")->setDate({2026, 2, 1});
    hijo<QDateEdit>(pantalla, "dtpFFinalPropina")->setDate({2026, 2, 28});
    pantalla.cmdPropinas_Click();
    EXPECT_EQ(filas(grid), (QStringList{"Mesero|Valor Propina"}));

    pantalla.cmdVentaCajero_Click();
    // The payment was stored as -54000 and is shown positive. The open day has cash only, hence a
    // single payment column.
    EXPECT_EQ(filas(grid),
              (QStringList{"nombreProducto|mesero|Efectivo", "Valor recibido ventas|CAJA|54000"}));
    EXPECT_EQ(grid->NombreArchivo, "Venta por cajero día 14/03/2026");
    hijo<QDateEdit>(pantalla, "dtpFechaVentaCajero")->setDate({2026, 3, 10});
    pantalla.cmdVentaCajero_Click();
    // On the 10th a second means of payment adds the Visa column. The tip was paid in cash and the
    // sales by card, so each row leaves the other cell blank.
    EXPECT_EQ(filas(grid),
              (QStringList{"nombreProducto|mesero|Efectivo|Visa", "Valor recibido propinas|CAJA|10000|",
                           "Valor recibido ventas|CAJA||40000"}));
    EXPECT_EQ(pantalla.titulo()->text(), "Ventas Empleado por dia 3 de 2026");
    hijo<QTabWidget>(pantalla, "SSTab")->setCurrentIndex(3);
    Capturas(GetParam() == "sqlite").guardar(&pantalla, "rendimiento_meseros_cajero");
    EXPECT_TRUE(mensajes.textos().isEmpty());
}

INSTANCIAR_POR_MOTOR(PantallaRendimientoMeseros);

} // namespace
