/*
 * Prints the CUADRE DE CAJA reconciliation against fixture data and compares the text sent to a
 * fake printer, line by line. Each test prepares the day's rows and globals such as Regimen, calls
 * impresion.CuadreCaja() and then reads the result through documentoUnico(). The cases cover the
 * full layout, the tax lines, decimals, a day without sales, further kinds of income, and stations
 * whose printer is missing or refuses. INSTANCIAR_POR_MOTOR at the end runs them as parameterized
 * tests.
 */
#include "PruebaReportes.h"

#include "printing/ErrorImpresion.h"

namespace
{

class CuadreCaja : public PruebaReportes
{
protected:
    static QStringList grupo(const QString& nombre) { return {regla(), nombre, regla()}; }
    // From the first money-out line to the short rule, excluded.
    static QStringList salidasEImpuestos(const QStringList& texto)
    {
        // Both searches give -1 when their line is missing. In that case, or when the short rule
        // comes before the money-out line, the whole text is returned, so a failed comparison
        // shows the complete document rather than an empty slice.
        const qsizetype desde = texto.indexOf(valor("Compras Gastos Credito", "$ 0"));
        const qsizetype hasta = texto.indexOf(enColumnas({{26, QString(14, '=')}}));
        return desde < 0 || hasta < desde ? texto : texto.mid(desde, hasta - desde);
    }
};

TEST_P(CuadreCaja, GroupsTheMoneyReceivedThenListsTheMoneyOutAndTheBalances)
{
    diaDeTrabajo();
    impresion.CuadreCaja();

    QStringList esperado{regla(), "Fecha 07/03/2025 Hora 14:05:33",     "", "ANA CAJERA",
                         "",      enColumnas({{13, "CUADRE DE CAJA"}}), ""};
    // Groups add up their own lines only: 24.000 in cash plus 10.000 by Visa makes 34.000, and the
    // tips stay out of that total. Money-out lines print even at "$ 0", and a negative amount
    // carries its sign before the currency mark.
    esperado << grupo("VENTAS") << valor("ventas Efectivo", "$ 24.000") << valor("ventas Visa", "$ 10.000")
             << regla() << valor("TOTAL VENTAS", "$ 34.000") << "";
    esperado << grupo("PROPINAS") << valor("propinas Efectivo", "$ 2.000") << regla()
             << valor("TOTAL PROPINAS", "$ 2.000") << "";
    esperado << valor("Traslados", "$ 5.000") << valor("Compras Gastos Efectivo", "$ 15.000")
             << valor("Compras Gastos Tarjeta", "$ 4.000") << valor("Compras Gastos Credito", "$ 0")
             << valor("Descuentos Efectivo", "$ 1.000") << valor("Descuentos Tarjeta", "$ 0")
             << valor("Proveedores Efectivo", "-$ 7.000") << valor("Proveedores Tarjeta", "$ 0") << ""
             << "";
    esperado << enColumnas({{26, QString(14, '=')}}) << valor("SALDO INICIAL", "$ 100.000")
             << valor("SALDO ACTUAL", "$ 109.000") << "" << regla() << "Impreso con BrivantaPOS"
             << "Punto de venta para restaurantes" << regla();
    EXPECT_EQ(documentoUnico(), esperado);
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

TEST_P(CuadreCaja, OnlyTheCommonRegimeWrittenExactlyPrintsBasesAndTaxes)
{
    diaDeTrabajo();
    const QStringList salidas{
        valor("Compras Gastos Credito", "$ 0"), valor("Descuentos Efectivo", "$ 1.000"),
        valor("Descuentos Tarjeta", "$ 0"),     valor("Proveedores Efectivo", "-$ 7.000"),
        valor("Proveedores Tarjeta", "$ 0"),    ""};
    // The regime is compared with its exact capitals: "comun" and "COMUN" get no tax lines. For
    // "Comun" the printed base and tax add up to 24.000: 20.168 + 3.832, where 19% of 20.168 is
    // 3.831,92, rounded. The last "" of each row is the blank line before the short rule.
    const struct {
        QString regimen;
        QStringList impuestos;
    } casos[] = {
        {"Comun", {valor("Base 19%", "$ 20.168"), valor("19%", "$ 3.832"), ""}},
        {"comun", {""}},
        {"COMUN", {""}},
        {"Simplificado", {""}},
    };
    for (const auto& c : casos) {
        Regimen = c.regimen;
        // All four regimes run in one test, so the earlier attempts are dropped before
        // documentoUnico() reads the next document.
        fabrica.intentos.clear();
        impresion.CuadreCaja();
        EXPECT_EQ(salidasEImpuestos(documentoUnico()), salidas + c.impuestos) << c.regimen.toStdString();
    }
}

TEST_P(CuadreCaja, DecimalsOnGiveTwoDecimalsEverywhere)
{
    diaDeTrabajo();
    FacturacionDecimales = true;
    impresion.CuadreCaja();
    const QStringList texto = documentoUnico();
    for (const QString& linea :
         {valor("ventas Efectivo", "$ 24.000,00"), valor("TOTAL VENTAS", "$ 34.000,00"),
          valor("Proveedores Efectivo", "-$ 7.000,00"), valor("SALDO ACTUAL", "$ 109.000,00")})
        EXPECT_TRUE(texto.contains(linea)) << linea.toStdString();
}

TEST_P(CuadreCaja, ADayWithoutMoneyReceivedPrintsOneEmptyGroup)
{
    Regimen = "Comun";
    impresion.CuadreCaja();
    const QStringList texto = documentoUnico();
    ASSERT_GE(texto.size(), 20);
    // The heading of the empty group is a blank line at size 14, then a detail of a single blank.
    EXPECT_EQ(texto.mid(7, 7),
              QStringList({regla(), "", regla(), valor(" ", "$ 0"), regla(), valor("TOTAL", "$ 0"), ""}));
    // With no taxed sales the reader's empty record prints a base and a tax of zero.
    EXPECT_TRUE(texto.contains(valor("Base ", "$ 0")));
    EXPECT_TRUE(texto.contains(valor("", "$ 0")));
}

TEST_P(CuadreCaja, EveryFurtherKindOpensItsOwnGroup)
{
    // The words after "Valor recibido" name the group: they print in capitals as its heading and
    // in its total, and as written before each means of payment. Rows of one kind are summed, here
    // 3.000 + 1.500 = 4.500.
    recibido("Valor recibido ventas", "Efectivo", 8000, "12:00:00", 3);
    recibido("Valor recibido domicilio", "Efectivo", 3000, "12:00:00", 3);
    recibido("Valor recibido domicilio", "Nequi", 1500, "12:10:00", 4);
    impresion.CuadreCaja();
    const QStringList texto = documentoUnico();
    const qsizetype domicilio = texto.indexOf("DOMICILIO");
    ASSERT_GT(domicilio, 0);
    // The slice starts five lines above the heading, so it also proves that the sales group was
    // closed with its total and a blank line before the next one opened.
    EXPECT_EQ(
        texto.mid(domicilio - 5, 12),
        QStringList({valor("ventas Efectivo", "$ 8.000"), regla(), valor("TOTAL VENTAS", "$ 8.000"), "",
                     regla(), "DOMICILIO", regla(), valor("domicilio Efectivo", "$ 3.000"),
                     valor("domicilio Nequi", "$ 1.500"), regla(), valor("TOTAL DOMICILIO", "$ 4.500"), ""}));
}

TEST_P(CuadreCaja, NoPrinterPrintsNothingAndAPrinterThatRefusesReachesTheCaller)
{
    lista.fijar({});
    impresion.CuadreCaja();
    EXPECT_TRUE(fabrica.intentos.isEmpty());
    EXPECT_TRUE(mensajes.mensajes.isEmpty());

    // With a printer listed but failing, the error must leave CuadreCaja() as an exception, unlike
    // the silent return above. No half-written document may stay pending, or it could mix with the
    // next one printed.
    lista.fijar({"Caja"});
    fabrica.fallan = {"Caja"};
    EXPECT_THROW(impresion.CuadreCaja(), ErrorImpresion);
    EXPECT_FALSE(ObjetoImpresora::global().documentoPendiente());
    EXPECT_TRUE(fabrica.impresos().isEmpty());
}

INSTANCIAR_POR_MOTOR(CuadreCaja);

} // namespace
