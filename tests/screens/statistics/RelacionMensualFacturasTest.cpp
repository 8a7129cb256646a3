/*
 * Checks the monthly list of invoice payments, first through RelacionFacturasModelo and then
 * through the FrmNumero screen that shows it. The fixture writes sale lines and payments into the
 * same CONGEN table, tied by invoice number: the amount and payment type of a listed line come
 * from the payment, and its tax comes from the sale lines. consultar has to run before the lines
 * and totals are read, and each call replaces the previous result. The screen tests add the layout
 * of the grid, the export title, the refusal of a bad year and the opening from the menu.
 */
#include "statistics/PruebaEstadisticas.h"

#include "app/PantallasMenu.h"
#include "screens/statistics/FrmNumero.h"
#include "screens/users/TablaOpciones.h"
#include "support/Capturas.h"
#include "support/MessageRecorder.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/grid/FuentesListas.h"
#include "ui/touch/TextValidador.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace
{

class RelacionMensualFacturas : public PruebaEstadisticas
{
protected:
    // Payments are stored as negative amounts and listed as positive ones. The table defaults to 5
    // and fills the second column of the listing.
    void pago(const QString& nombre, double valor, const QString& especie, const QString& factura,
              const QString& fecha, const QString& mesa = "5")
    {
        conn().comando(
            "INSERT INTO CONGEN (NombreProducto, Concepto, Valor, Especie, idFactura, idMesa, Fecha) "
            "VALUES (?, 'Caja Recibido', ?, ?, ?, ?, ?)",
            {nombre, valor, especie, factura, mesa, fecha});
    }
    // A settled sale line of the invoice with its rate and its unrounded tax.
    void venta(const QString& factura, const QString& fecha, double valor, const QString& tasa, double impuesto)
    {
        conn().comando("INSERT INTO CONGEN (NombreProducto, Concepto, Estado, Valor, ImpX, ImpVr, idFactura, Fecha) "
                       "VALUES ('PLATO', 'Ventas', 'Cancelado', ?, ?, ?, ?, ?)",
                       {valor, tasa, impuesto, factura, fecha});
    }
    static QStringList fila(FlexGridReport* g, int f)
    {
        QStringList r;
        for (int c = 0; c < 7; ++c)
            r << g->TextMatrix(f, c);
        return r;
    }
    void SetUp() override
    {
        PruebaEstadisticas::SetUp();
        fuentesListas().fechaSistema = [] { return FechaSistema; };
    }
    void TearDown() override
    {
        fuentesListas() = FuentesListas{};
        PruebaEstadisticas::TearDown();
    }
    MessageRecorder mensajes;
};

// Each payment carries its share of the tax its invoice printed (each rate rounded, then added),
// whatever the rates; totals add the lines as shown.
TEST_P(RelacionMensualFacturas, LinesCarryTheirInvoicesPrintedTaxAndTotalsCountEachPaymentOnce)
{
    // The value includes its tax: 5000 x 19 / 119 = 798.32. Invoice 101 then prints 798 + 430 =
    // 1.228, which leaves 10.800 - 1.228 = 9.572 before tax.
    venta("101", marzo(2), 5000, "IVA 19", 798.32);        // prints 798
    venta("101", marzo(2), 5800, "Impoconsumo 8", 429.63); // prints 430
    venta("102", marzo(3), 13500, "Impoconsumo 8", 1000.3);
    venta("102", marzo(3), 13500, "Impoconsumo 8", 1000.3); // 2.000,6 prints 2.001, shared 1.601 and 400
    venta("103", marzo(4), 1080, "Impoconsumo 8", 80);
    pago("Valor recibido ventas", -10800, "Efectivo", "101", marzo(2), "1001");
    pago("Valor recibido ventas", -21600, "Tarjeta", "102", marzo(3));
    pago("Valor recibido ventas", -5400, "Efectivo", "102", marzo(3)); // the same invoice, in cash too
    pago("Valor recibido ventas", -1080, "Crédito", "103", marzo(4));
    pago("Valor recibido ventas Anulada", 0, "Efectivo", "104", marzo(4)); // a reversed payment
    pago("Valor recibido propinas", -2000, "Efectivo", "101", marzo(2));   // not a sale payment
    pago("Valor recibido ventas", -999, "Efectivo", "199", "2016-04-01");  // another month

    RelacionFacturasModelo m;
    m.consultar(3, 2016);
    // Seven payments are stored; the tip and the April one are left out, and the reversed one
    // stays as a line of zeros.
    ASSERT_EQ(m.lineas().size(), 5);
    EXPECT_EQ(RelacionFacturasModelo::textos(m.lineas()[0]),
              QStringList({"02/03/2016", "1001", "9.572", "1.228", "10.800", "Efectivo", "101"}));
    // The printed 2.001 is split by amount: 2001 x 21600 / 27000 = 1600.8 gives 1.601, and 2001 x
    // 5400 / 27000 = 400.2 gives 400, so the shares still add up to the invoice.
    EXPECT_EQ(RelacionFacturasModelo::textos(m.lineas()[1]).mid(2, 3), QStringList({"19.999", "1.601", "21.600"}));
    EXPECT_EQ(RelacionFacturasModelo::textos(m.lineas()[2]).mid(2, 3), QStringList({"5.000", "400", "5.400"}));
    EXPECT_EQ(RelacionFacturasModelo::textos(m.lineas()[4]),
              QStringList({"04/03/2016", "5", "0", "0", "0", "Efectivo", "104"}));
    // Cash adds the lines of 101, 102 and 104: 9.572 + 5.000 + 0 = 14.572. A payment type with no
    // lines stays blank instead of showing zero, and payments stored as "Crédito" are totalled
    // under "Credito".
    EXPECT_EQ(m.textosTotales(),
              QList<QStringList>({{"Tarjeta", "---->", "19.999", "1.601", "21.600", "", ""},
                                  {"Efectivo", "--->", "14.572", "1.628", "16.200", "", ""},
                                  {"Anticipo", "---->", "", "", "", "", ""},
                                  {"Credito", "---->", "1.000", "80", "1.080", "", ""},
                                  {"Total", "---->", "35.571", "3.309", "38.880", "", ""}}));

    // With this global set the lines show two decimals, while the totals are still written in
    // whole units: cash goes from 16.200 to 17.200.
    FacturacionDecimales = true;
    venta("105", marzo(5), 1000, "Impoconsumo 8", 74.074);
    pago("Valor recibido ventas", -1000, "Efectivo", "105", marzo(5));
    m.consultar(3, 2016);
    EXPECT_EQ(RelacionFacturasModelo::textos(m.lineas().last()).mid(2, 3),
              QStringList({"925,93", "74,07", "1.000,00"}));
    EXPECT_EQ(m.textosTotales()[1].mid(2, 3), QStringList({"15.498", "1.702", "17.200"}));
}

// An invoice reversed and settled again is listed once, by its new payment; one that stayed
// reversed keeps its line of nothing.
TEST_P(RelacionMensualFacturas, AnInvoiceSettledAgainAfterItsReversalIsListedOnce)
{
    venta("110", marzo(6), 14000, "IVA 19", 2235.2941);
    pago("Valor recibido ventas..14000", 0, "Tarjeta", "110", marzo(6)); // the first payment, reversed
    pago("Valor recibido ventas", -14000, "Efectivo", "110", marzo(6));
    pago("Valor recibido ventas..5000", 0, "Efectivo", "111", marzo(6));

    RelacionFacturasModelo m;
    m.consultar(3, 2016);
    // Three payments give two lines: invoice 110 has one that stands, so its reversed card line is
    // dropped, while 111 has nothing else to show.
    ASSERT_EQ(m.lineas().size(), 2);
    EXPECT_EQ(RelacionFacturasModelo::textos(m.lineas()[0]),
              QStringList({"06/03/2016", "5", "11.765", "2.235", "14.000", "Efectivo", "110"}));
    EXPECT_EQ(RelacionFacturasModelo::textos(m.lineas()[1]),
              QStringList({"06/03/2016", "5", "0", "0", "0", "Efectivo", "111"}));
    EXPECT_EQ(m.textosTotales()[0].mid(2, 3), QStringList({"", "", ""})) << "no card payment stands";
}

TEST_P(RelacionMensualFacturas, AMonthWithoutCardPaymentsAndTheProgressRule)
{
    pago("Valor recibido ventas", -10800, "Efectivo", "101", marzo(2));
    RelacionFacturasModelo m;
    m.consultar(3, 2016);
    EXPECT_EQ(m.textosTotales()[0], QStringList({"Tarjeta", "---->", "", "", "", "", ""}));
    // Cash is the only type paid, so its figures have to equal those of the grand total.
    EXPECT_EQ(m.textosTotales()[1].mid(2), m.textosTotales().last().mid(2));
    // Month 0 also has to clear the lines left by the previous query.
    m.consultar(0, 2016); // no month chosen
    EXPECT_TRUE(m.lineas().isEmpty());

    // The title row and 49 lines make 50 rows: shown when a row remains.
    EXPECT_FALSE(RelacionFacturasModelo::mostrarProgreso(49, true));
    EXPECT_TRUE(RelacionFacturasModelo::mostrarProgreso(50, true));
    EXPECT_FALSE(RelacionFacturasModelo::mostrarProgreso(50, false));
    EXPECT_EQ(RelacionFacturasModelo::textoProgreso(49, 120), "Espere!!\r\n49 de 120");
}

TEST_P(RelacionMensualFacturas, TheScreenListsTheMonthAndTitlesItsExport)
{
    // Sixty invoices, three on each of the first twenty days, alternate between cash and card.
    // Each is 1000 plus 80 of tax, hence the totals of 60.000, 4.800 and 64.800.
    for (int i = 0; i < 60; ++i) {
        venta(QString::number(200 + i), marzo(1 + i % 20), 1080, "Impoconsumo 8", 80);
        pago("Valor recibido ventas", -1080, i % 2 ? "Tarjeta" : "Efectivo", QString::number(200 + i),
             marzo(1 + i % 20));
    }
    FrmNumero f;
    auto* grid = f.findChild<FlexGridReport*>("msgFacturas");
    // The form itself is not shown yet, so visibility is asked relative to it.
    EXPECT_FALSE(grid->isVisibleTo(&f));
    EXPECT_EQ(f.findChild<QComboBox*>("cboMes")->currentText(), "Marzo");
    f.findChild<QPushButton*>("cmdFacturacion")->click();
    EXPECT_TRUE(grid->isVisibleTo(&f));
    EXPECT_FALSE(f.findChild<QLabel*>("Label1")->isVisibleTo(&f));
    EXPECT_TRUE(f.findChild<QPushButton*>("cmdFacturacion")->isEnabled());
    // One heading row, sixty lines and five total rows, which puts the grand total at index 65.
    ASSERT_EQ(grid->rows(), 1 + 60 + 5);
    EXPECT_EQ(fila(grid, 65).mid(0, 5), QStringList({"Total", "---->", "60.000", "4.800", "64.800"}));
    f.CargarRelacionFacturas(); // a second listing replaces the first
    EXPECT_EQ(grid->rows(), 66);

    f.findChild<TextValidador*>("txtAno")->setText("2015");
    QString titulo;
    // The form writes the title through the reference passed with the signal. It reads the year
    // box at that moment, so it says 2015 although the grid still lists 2016.
    emit grid->AntesExportar(titulo);
    EXPECT_EQ(titulo, "Relacion de facturas Marzo de 2015");

    f.findChild<TextValidador*>("txtAno")->setText("20x5");
    f.CargarRelacionFacturas();
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].tipo, "advertencia");
    EXPECT_EQ(grid->rows(), 66); // nothing was queried

    Capturas capturas(GetParam() == "sqlite");
    f.findChild<TextValidador*>("txtAno")->setText("2016");
    f.show();
    capturas.guardar(&f, "relacion_facturas");
}

// registrar has to run first, since the factories are looked up by name. The test owns the screen
// a factory returns, and its object name must match the name asked for.
TEST_P(RelacionMensualFacturas, TheMenuRowsOpenTheirScreens)
{
    PantallasMenu::registrar();
    for (const char* nombre : {"FrmNumero", "DialogUnidadesVendidas"}) {
        const TablaOpciones::Fabrica fabrica = TablaOpciones::fabrica(nombre);
        ASSERT_TRUE(fabrica) << nombre;
        std::unique_ptr<QWidget> pantalla(fabrica());
        EXPECT_EQ(pantalla->objectName(), nombre);
    }
}

INSTANCIAR_POR_MOTOR(RelacionMensualFacturas);

} // namespace
