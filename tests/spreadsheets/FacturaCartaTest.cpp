/*
 * Checks the cells of the letter-size sales invoice without writing a file: each test sets the
 * globals the sheet reads, builds an account in memory, asks FacturaCarta::documento() for the
 * sheet and looks cells up by position. Regime, titles, prefix and date come from the globals,
 * while lines, customer, taxes and amounts come from the account. Rows are not fixed, since the
 * customer block and the number of lines move what follows, so the tests work out the expected row
 * first.
 */
#include "spreadsheets/FacturaCarta.h"
#include "settings/VariablesGlobales.h"
#include "spreadsheets/DocumentoHoja.h"
#include "support/ImpresionQt.h"
#include "support/PrinterFalso.h"

#include <gtest/gtest.h>

namespace
{

// Resets the shared globals before and after each test, so neither an earlier suite nor this one
// leaks its regime or titles into the next.
class FacturaCartaHoja : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RestablecerVariablesGlobales();
        Regimen = "Comun";
        NombreFacturaCerrada = "Factura";
        FechaSistema = "2025/03/07";
    }
    void TearDown() override { RestablecerVariablesGlobales(); }

    // Builds an account of numbered lines: line i is "PLATO i", with quantity 2 and value 1000 ×
    // i. The value is the amount of the whole line, so three lines total 1000 + 2000 + 3000 =
    // 6000. Without a customer the Cliente fields keep their defaults.
    static DatosCuenta cuenta(int lineas, bool conCliente)
    {
        DatosCuenta c;
        c.Mesa = "7";
        for (int i = 1; i <= lineas; ++i) {
            LineaComanda l;
            l.NombreProducto = QStringLiteral("PLATO %1").arg(i);
            l.Cantidad = 2;
            l.Valor = 1000.0 * i;
            c.Lineas.append(l);
            c.Total += l.Valor;
        }
        if (conCliente) {
            c.Cliente.idTercero = 5;
            c.Cliente.nombre = "Luz Marina";
        }
        return c;
    }
    // The column E texts from row `desde` down to "TOTAL FACTURA".
    static QStringList etiquetas(const SheetDocument& d, int desde)
    {
        QStringList r;
        // The limit of twenty rows ends the search when the total is missing; the list then
        // differs from the expected one and the test fails instead of looping on.
        for (int f = desde; f < desde + 20; ++f) {
            const auto* c = d.buscar(f, 5);
            // A row with no cell in column E adds an empty text, so a gap between the totals shows
            // up in the comparison.
            r << (c ? c->valor.toString() : QString());
            if (r.last() == "TOTAL FACTURA")
                break;
        }
        return r;
    }
};

TEST_F(FacturaCartaHoja, ItemsAndTotalsTakeTheirRowsByBlocksOfTen)
{
    struct Caso {
        bool cliente;
        int lineas;
        QList<int> filasLineas; // rows of lines 1, 10, 11, n (those that exist)
        int t;
    };
    const QList<Caso> casos{
        {true, 3, {11, 13}, 14},
        {true, 8, {11, 18}, 58},
        {true, 17, {11, 20, 57, 63}, 110},
        {true, 20, {11, 20, 57, 66}, 67},
        {true, 23, {11, 20, 57, 109}, 118},
        {false, 13, {8, 17, 53, 55}, 57},
        {false, 18, {8, 17, 53, 60}, 100},
        {false, 0, {}, 8},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 lineas, cliente %2").arg(c.lineas).arg(c.cliente).toStdString());
        const SheetDocument d = FacturaCarta::documento(9, cuenta(c.lineas, c.cliente), false, "LUZ MARINA");
        // The customer block takes three rows, so the column titles move from row 7 to row 10. The
        // rows down to the titles repeat on each printed page.
        const int h = c.cliente ? 10 : 7;
        EXPECT_EQ(d.buscar(h, 1)->valor.toString(), "COD. REF");
        EXPECT_EQ(d.pagina.filasTitulo, h);
        QList<int> posiciones;
        if (c.lineas > 0)
            posiciones << 1;
        if (c.lineas >= 10)
            posiciones << 10;
        if (c.lineas > 10)
            posiciones << 11;
        if (c.lineas > 1 && c.lineas != 10 && c.lineas != 11)
            posiciones << c.lineas;
        ASSERT_EQ(posiciones.size(), c.filasLineas.size());
        for (int i = 0; i < posiciones.size(); ++i) {
            const auto* nombre = d.buscar(c.filasLineas[i], 2);
            ASSERT_TRUE(nombre);
            EXPECT_EQ(nombre->valor.toString(), QStringLiteral("PLATO %1").arg(posiciones[i]));
            EXPECT_EQ(d.altoFila(c.filasLineas[i]), 25.5);
        }
        EXPECT_EQ(d.buscar(c.t, 5)->valor.toString(), "TOTAL FACTURA");
        EXPECT_EQ(d.buscar(c.t, 1)->formato.arriba, SheetDocument::Borde::Continuo);
        EXPECT_EQ(d.altoFila(c.t), 12.5);
    }
}

TEST_F(FacturaCartaHoja, TotalsShowTheDiscountTheTaxesOfTheCommonRegimeAndTheWithholding)
{
    struct Caso {
        QString regimen;
        QString regimenCliente;
        double base;
        double descuento;
        QStringList filas;
    };
    const QStringList conImpuestos{"Base IVA 19%", "IVA 19%", "Base INC", "INC"};
    // The tax rows need Regimen to be exactly "Comun"; with "COMUN" or "comun" they disappear, and
    // the withholding with them. The withholding also needs the customer's regime and a base above
    // 803330: 803331 gets the row and 803330 does not. The discount does not depend on the regime.
    const QList<Caso> casos{
        {"Comun", "comun", 803331, 0, conImpuestos + QStringList{"Rte. Fuente", "TOTAL FACTURA"}},
        {"Comun", "comun", 803330, 0, conImpuestos + QStringList{"TOTAL FACTURA"}},
        {"Comun", "", 900000, 0, conImpuestos + QStringList{"TOTAL FACTURA"}},
        {"COMUN", "comun", 900000, 0, {"TOTAL FACTURA"}},
        {"comun", "comun", 900000, 5000, {"Descuento en ventas ", "TOTAL FACTURA"}},
        {"Comun", "comun", 803331, 5000,
         QStringList{"Descuento en ventas "} + conImpuestos + QStringList{"Rte. Fuente", "TOTAL FACTURA"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.regimen + " / " + c.regimenCliente + " / " + QString::number(c.base)).toStdString());
        Regimen = c.regimen;
        DatosCuenta datos = cuenta(3, true);
        datos.Cliente.regimen = c.regimenCliente;
        // The two bases add up to c.base, for instance 802331 + 1000 = 803331, so the limit of the
        // withholding is tested on their sum and not on one tax.
        datos.Impuestos = {{.Impuesto = "IVA 19%", .Valor = 500, .Base = c.base - 1000},
                           {.Impuesto = "INC", .Valor = 80, .Base = 1000}};
        datos.Descuento = c.descuento;
        datos.Retencion = 2500;
        const SheetDocument d = FacturaCarta::documento(9, datos, false, "LUZ MARINA");
        // Three lines fill rows 11 to 13, so the totals start on row 14.
        EXPECT_EQ(etiquetas(d, 14), c.filas);
        if (c.filas.contains("Rte. Fuente")) {
            // The position in the list gives the row: index 4 without a discount is row 18, and
            // index 5 with one is row 19. The amount is given as 2500 and must appear as a
            // deduction.
            const int fila = 14 + static_cast<int>(c.filas.indexOf("Rte. Fuente"));
            EXPECT_EQ(d.buscar(fila, 6)->valor.toDouble(), -2500);
        }
        if (c.descuento > 0) {
            // A discount given as a positive 5000 is shown as a negative amount, in parentheses
            // and with a dot for the thousands.
            EXPECT_EQ(DocumentoHoja::textoMostrado(*d.buscar(14, 6)), "(5.000)");
        }
    }
}

TEST_F(FacturaCartaHoja, TopBlockAndCustomerBlock)
{
    FacturaPrefijo = "FE";
    NombreEstablecimiento = "La Terraza";
    NumeroIdentificacion = "900123";
    DatosCuenta c = cuenta(1, true);
    c.Cliente.IdDocumento = "52.111";
    c.Cliente.Direccion = "Cra 7";
    c.Lineas[1].Cantidad = 0; // no unit value for a line without quantity
    const SheetDocument d = FacturaCarta::documento(583, c, false, "Luz Marina");
    // The cell of the void mark must not exist at all on a valid invoice, not merely be empty.
    EXPECT_FALSE(d.buscar("B1"));
    EXPECT_EQ(d.buscar("B2")->valor.toString(), "LA TERRAZA");
    EXPECT_EQ(d.buscar("B3")->valor.toString(), "NIT: 900123");
    EXPECT_EQ(d.buscar("F2")->valor.toString(), "FECHA: 2025/03/07");
    EXPECT_EQ(d.buscar("F4")->valor.toString(), "FE-583");
    EXPECT_TRUE(d.buscar("F4")->formato.negrita);
    EXPECT_EQ(d.buscar("A7")->valor.toString(), "LUZ MARINA");
    EXPECT_EQ(d.buscar("E7")->valor.toString(), "NIT/CEDULA: 52.111");
    EXPECT_EQ(d.buscar("A8")->valor.toString(), "DIRECCIÓN: CRA 7");
    EXPECT_EQ(d.buscar("C8")->valor.toString(), "CLIENTE: 5");
    EXPECT_EQ(d.buscar("C11")->valor.toString(), "0");
    EXPECT_FALSE(d.buscar("D11")->valor.isValid());
    EXPECT_EQ(d.buscar("F11")->valor.toDouble(), 1000);
    EXPECT_EQ(d.pagina.papel, QPageSize::A4);
}

TEST_F(FacturaCartaHoja, AVoidedInvoiceIsMarkedAndItsZeroTotalShowsADash)
{
    DatosCuenta c = cuenta(2, false);
    c.Total = 0;
    c.Lineas[1].Cantidad = -2; // sold quantities are stored negative
    const SheetDocument d = FacturaCarta::documento(50, c, true, QString());
    const auto* marca = d.buscar("B1");
    ASSERT_TRUE(marca);
    EXPECT_EQ(marca->valor.toString(), "FACTURA ANULADA");
    EXPECT_TRUE(marca->formato.negrita);
    EXPECT_EQ(marca->formato.puntos, 8);
    EXPECT_EQ(d.pagina.filasTitulo, 7);
    EXPECT_EQ(d.buscar("D8")->valor.toDouble(), 500);
    // Without a customer the titles are on row 7, the two lines on rows 8 and 9 and the total on
    // row 10.
    EXPECT_EQ(d.buscar("E10")->valor.toString(), "TOTAL FACTURA");
    EXPECT_EQ(DocumentoHoja::textoMostrado(*d.buscar("F10")), "-");
}

} // namespace
