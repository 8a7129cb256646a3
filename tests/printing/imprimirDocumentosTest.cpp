/*
 * Checks the body of accounts and invoices as rows of text: item lines in their three layouts, the
 * totals block with tip, delivery fee and coupons, the tax table and the fiscal footer. A test
 * fills a DatosCuenta or a list of lines, sets the global settings that steer the layout, and has
 * impreso() print one block in a document of its own on the recording printer. What comes back is
 * compared with rows built by enColumnas and valor.
 */
#include "printing/imprimir.h"
#include "settings/PruebaConfiguracion.h"
#include "settings/VariablesGlobales.h"
#include "support/FabricaImpresorasFalsa.h"
#include "support/ListaImpresorasFalsa.h"
#include "support/TextoImpreso.h"

#include <gtest/gtest.h>

#include <utility>

namespace
{

const QString kRegla(35, '=');

// A printed row: each text starting at its column (from 1).
QString enColumnas(const QList<std::pair<int, QString>>& piezas)
{
    QString r;
    for (const auto& [columna, texto] : piezas) {
        // CANT at column 1 and PRODUCTO at column 9 need 8 - 4 = 4 blanks in between.
        if (r.size() < columna - 1)
            r += QString(columna - 1 - r.size(), ' ');
        // An earlier piece that reaches past this column is cut there, so a later piece wins where
        // two overlap.
        r = r.left(columna - 1) + texto;
    }
    return r;
}

// An amount row: the label and the amount ending on column 39.
QString valor(const QString& etiqueta, const QString& monto)
{
    // "50.000" has 6 characters and starts at column 34, so it ends on 39.
    return enColumnas({{1, etiqueta}, {40 - static_cast<int>(monto.size()), monto}});
}

LineaComanda lineaDe(const QString& nombre, double cantidad, double valor)
{
    LineaComanda l;
    l.NombreProducto = nombre;
    l.Cantidad = cantidad;
    l.Valor = valor;
    return l;
}

class imprimirDocumentos : public PruebaConfiguracion
{
protected:
    void TearDown() override
    {
        ObjetoImpresora::global().reiniciar();
        PruebaConfiguracion::TearDown();
    }
    // The body printed by `cuerpo` in a document of its own, without the header rule.
    template <typename F>
    QStringList impreso(F cuerpo)
    {
        // Earlier attempts are forgotten first, so the record holds this document alone and the
        // first one printed is the one just made.
        fabrica.intentos.clear();
        EXPECT_TRUE(impresion.AbrirDocumento(false));
        cuerpo();
        impresion.TerminarDocumento();
        const auto impresos = fabrica.impresos();
        EXPECT_EQ(impresos.size(), 1);
        // Row 0 is the header rule, which mid(1) drops. With no document the result is empty, so a
        // test fails on the comparison and not on first().
        return impresos.isEmpty() ? QStringList() : textoImpreso(*impresos.first().impresora).mid(1);
    }
    QStringList lineas(const QList<LineaComanda>& l, bool vale)
    {
        return impreso([&] { impresion.LineasCuenta(l, vale); });
    }

    ListaImpresorasFalsa lista{{"Caja"}};
    FabricaImpresorasFalsa fabrica;
    imprimir impresion;
};

TEST_P(imprimirDocumentos, ItemLinesSkipFreeLinesInEveryLayout)
{
    // Element 0 is the blank that leads a list of lines. Papas is worth 0 and Ajuste -500, and
    // neither prints: a line needs a value above zero.
    const QList<LineaComanda> cuenta{LineaComanda(), lineaDe("Sopa", -2, 24000), lineaDe("Papas", -1, 0),
                                     lineaDe("Ajuste", -1, -500)};

    EXPECT_EQ(lineas(cuenta, false),
              QStringList({kRegla, enColumnas({{1, "CANT"}, {9, "PRODUCTO"}, {35, "TOTAL"}}), "",
                           enColumnas({{1, " 2"}, {7, "Sopa"}, {34, "24.000"}}), kRegla}));
    EXPECT_EQ(lineas(cuenta, true),
              QStringList({kRegla, enColumnas({{1, "PRODUCTO"}, {31, "CANT"}}), enColumnas({{1, "Sopa"}, {40, "2"}}), kRegla}));
    // This layout adds the unit price: 24000 over 2 gives 12.000.
    PresentacionProductosCuenta = "Compuesto";
    EXPECT_EQ(lineas(cuenta, false),
              QStringList({kRegla, enColumnas({{1, "PRODUCTO"}, {16, "CANT"}, {25, "V.UNI"}, {35, "TOTAL"}}), "",
                           enColumnas({{1, "Sopa"}, {19, " 2"}, {24, "12.000"}, {34, "24.000"}}), kRegla}));
    // An account without lines prints the heading between the rules.
    EXPECT_EQ(lineas({LineaComanda()}, true), QStringList({kRegla, enColumnas({{1, "PRODUCTO"}, {31, "CANT"}}), kRegla}));
}

TEST_P(imprimirDocumentos, ALongNameGoesOnInUpperCaseUnderItsColumn)
{
    // Six words of five letters make 35 characters. Three words (17 characters) fit the first
    // layout, giving two rows; two words (11) fit the narrower column of "Compuesto", giving
    // three.
    const QList<LineaComanda> cuenta{LineaComanda(), lineaDe("alpha bravo charl delta echos foxes", -1, 8000)};

    EXPECT_EQ(lineas(cuenta, false),
              QStringList({kRegla, enColumnas({{1, "CANT"}, {9, "PRODUCTO"}, {35, "TOTAL"}}), "",
                           enColumnas({{1, " 1"}, {7, "alpha bravo charl"}, {35, "8.000"}}), "    DELTA ECHOS FOXES",
                           kRegla}));
    PresentacionProductosCuenta = "Compuesto";
    const QStringList compuesto = lineas(cuenta, false);
    ASSERT_GE(compuesto.size(), 6);
    EXPECT_EQ(compuesto[3], enColumnas({{1, "alpha bravo"}, {19, " 1"}, {25, "8.000"}, {35, "8.000"}}));
    EXPECT_EQ(compuesto.mid(4, compuesto.size() - 5), QStringList({"CHARL DELTA", "ECHOS FOXES"}));
}

TEST_P(imprimirDocumentos, TotalsFollowTheTipSettingsAndTheAccountKind)
{
    // The subtotal is 50.000 and the suggested tip starts at 5.000 throughout. Two coupons add
    // 18.000 and four 36.000, so the totals are 73.000 and 91.000. With the 5%/10% option no total
    // is printed, since the tip is left open on the paper. With the tip off, the delivery fee is
    // left out too.
    const struct {
        const char* caso;
        QString mesa;
        bool pagada;
        bool opcion5y10;
        int cupones;
        bool propina;
        bool resaltar;
        QStringList esperado;
        // What PropinaSugerida holds after printing: the block writes to the account it is given,
        // and on the delivery bill the 5000 turns into the fee of 3000.
        double propinaDespues;
    } casos[] = {
        {"bill with the 5%/10% option", "7", false, true, 0, true, false,
         {valor("SUB TOTAL", "50.000"), valor("__ APRUEBA PROPINA 10% ", "5.000"),
          valor("__ APRUEBA PROPINA 5% ", "2.500"), valor("__ OTRO VALOR ", QString(13, '_')), kRegla},
         5000},
        {"delivery bill", "2005", false, false, 0, true, false,
         {valor("SUB TOTAL", "50.000"), valor("DOMICILIO ", "3.000"), valor("TOTAL", "53.000"), kRegla}, 3000},
        {"two coupons", "7", false, false, 2, true, false,
         {valor("SUB TOTAL", "50.000"), valor("PROPINA SUGERIDA ", "5.000"), valor("PROPINA GROUPON ", "18.000"),
          valor("TOTAL", "73.000"), kRegla},
         5000},
        {"four coupons", "7", false, false, 4, true, false,
         {valor("SUB TOTAL", "50.000"), valor("PROPINA SUGERIDA ", "5.000"), valor("PROPINA GROUPON ", "36.000"),
          valor("TOTAL", "91.000"), kRegla},
         5000},
        {"settled without tip", "7", true, false, 0, true, false, {valor("TOTAL", "50.000"), kRegla}, 5000},
        {"tip off on a delivery bill", "2005", false, false, 0, false, false,
         {valor("TOTAL ", "50.000"), kRegla}, 5000},
        {"highlighted total", "7", false, false, 0, true, true,
         {valor("SUB TOTAL", "50.000"), valor("PROPINA SUGERIDA ", "5.000"), "** TOTAL 55.000 **", kRegla}, 5000},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Set anew for each case, since the globals keep what the case before left in them.
        Servicio = 10;
        Propina = caso.propina;
        OpcionPropina5y10 = caso.opcion5y10;
        ResaltarTotalCuenta = caso.resaltar;
        ConceptoDomicilio = "Domicilio";
        ValorDomicilio = 3000;
        DatosCuenta cuenta;
        cuenta.Mesa = caso.mesa;
        cuenta.TipoMesa = caso.mesa == "2005" ? 2 : 1;
        cuenta.Total = cuenta.SubTotal = 50000;
        cuenta.PropinaSugerida = 5000;
        cuenta.CntGroupones = caso.cupones;
        cuenta.ConPagos = caso.pagada;
        cuenta.PagadoVentas = caso.pagada ? 50000 : 0;

        QStringList texto = impreso([&] { impresion.BloqueTotales(cuenta); });
        if (caso.resaltar && texto.size() > 2)
            texto[2] = texto[2].trimmed();
        EXPECT_EQ(texto, caso.esperado);
        EXPECT_EQ(cuenta.PropinaSugerida, caso.propinaDespues);
    }
}

TEST_P(imprimirDocumentos, ASettledInvoiceShowsTheTipPaidAndTheCommonRegimeItsTaxes)
{
    Servicio = 10;
    Propina = true;
    Regimen = "Comun";
    DatosCuenta cuenta;
    cuenta.Mesa = "7";
    cuenta.Total = cuenta.SubTotal = 50000;
    cuenta.PropinaSugerida = 5000;
    // A settled invoice shows the 4000 paid, not the 5000 suggested: 50.000 + 4.000 = 54.000.
    cuenta.ConPagos = true;
    cuenta.PagadoVentas = 50000;
    cuenta.PagadoPropina = 4000;
    cuenta.Impuestos = {{.Impuesto = "Iva 19%", .Valor = 5700, .Base = 30000},
                        {.Impuesto = "ico 8%", .Valor = 1600, .Base = 20000}};

    EXPECT_EQ(impreso([&] { impresion.BloqueTotales(cuenta); }),
              QStringList({valor("SUB TOTAL", "50.000"), valor("PROPINA", "4.000"), valor("TOTAL", "54.000"), "",
                           kRegla, enColumnas({{1, "IMPUESTO"}, {21, "BASE"}, {35, "VALOR"}}),
                           enColumnas({{1, "IVA 19%"}, {19, "30.000"}, {35, "5.700"}}),
                           enColumnas({{1, "ICO 8%"}, {19, "20.000"}, {35, "1.600"}}), kRegla}));

    Regimen = "Simplificado";
    // Four rows are left of the nine, the tax table being gone.
    EXPECT_EQ(impreso([&] { impresion.BloqueTotales(cuenta); }).size(), 4);
}

TEST_P(imprimirDocumentos, TheFiscalFooterPrintsOnlyTheLinesSwitchedOn)
{
    ResolucionDianFacturacion = "18760000001";
    ResolucionDianFecha = "2025-01-02";
    // Both globals are filled, yet without their configuration rows just the rule prints.
    EXPECT_EQ(impreso([&] { impresion.PieFiscal(); }), QStringList({kRegla}));

    // The last argument is the switch: 1 prints the line, 0 leaves it out. The number printed is
    // the global's; the "x" of the row shows up nowhere.
    fila("Resolucion Dian Facturacion", "x", QVariant(), QVariant(), 1);
    fila("Resolucion Dian Fecha", "x", QVariant(), QVariant(), 0);
    EXPECT_EQ(impreso([&] { impresion.PieFiscal(); }),
              QStringList({kRegla, QString(5, ' ') + "RESOLUCION DIAN 18760000001"}));
}

INSTANCIAR_POR_MOTOR(imprimirDocumentos);

} // namespace
