/*
 * Checks the partial closing: the day's sales and purchases, the cash position and the comparison
 * with the cash counted. SetUp() loads one working day through diaDeTrabajo(), and the amounts
 * expected in the tests follow from that data, so a change there moves the totals here. The tests
 * vary the two arguments of CierreParcial(), a time and a counted amount, and read the printed
 * text back.
 */
#include "PruebaReportes.h"

namespace
{

class CierreParcial : public PruebaReportes
{
protected:
    void SetUp() override
    {
        PruebaReportes::SetUp();
        diaDeTrabajo();
    }
    static QString detalle(const QString& cantidadYNombre, const QString& monto)
    {
        return enColumnas({{1, cantidadYNombre}, {32, monto}});
    }
    // The summary from "Saldo Actual" to the last dotted line.
    static QStringList resumen(const QStringList& texto)
    {
        // When the balance line is not found the whole text is returned, so the failed comparison
        // shows everything that was printed.
        const qsizetype desde = texto.indexOf(valor("Saldo Actual", "$ 109.000,00"));
        return desde < 0 ? texto : texto.mid(desde);
    }
};

// The figures cross-check: sales of 39.000 are 15.000 + 24.000 by product and 24.000 + 10.000 +
// 5.000 by payment, and purchases of 19.000 are 15.000 in cash and 4.000 by card. Card and
// unbilled amounts stay out of the cash balance.
TEST_P(CierreParcial, PrintsTheDaysSalesPurchasesAndCashPosition)
{
    impresion.CierreParcial("00:00:00", 0);

    const QStringList esperado{
        "               Cierre Parcial",
        enColumnas({{1, "14:05:33"}, {22, "Fecha 07/03/2025"}}),
        regla(),
        detalle(" 3  JUGO", "15.000"),
        detalle(" 2  SOPA DE POLLO C", "24.000"), // names cut to 15
        "",
        valor("TOTAL VENTAS ", "$ 39.000,00"),
        regla(),
        "",
        detalle(" 1  SERVILLETAS", "4.000"),
        " 2  HIELO", // worth 0: no value
        detalle(" 3  ARROZ", "15.000"),
        "",
        valor("TOTAL COMPRAS ", "$ 19.000,00"),
        regla(),
        "",
        valor("Saldo Incial", "$ 100.000,00"),
        "",
        valor("Ventas Efectivo", "$ 24.000,00"),
        valor("Ventas Tarjeta", "$ 10.000,00"),
        valor("Ventas por Facturar", "$ 5.000,00"),
        valor("Propina Efectivo", "$ 2.000,00"),
        valor("Propina Tarjeta", "$ 0,00"),
        "",
        valor("Total Compras Efectivo", "$ 15.000,00"),
        valor("Total Compras Tarjeta", "$ 4.000,00"),
        "",
        valor("Total Traslados", "$ 5.000,00"),
        "",
        valor("Pago Proveedores Efectivo", "-$ 7.000,00"),
        valor("Pago Proveedores Tarjeta", "$ 0,00"),
        "",
        valor("Saldo Actual", "$ 109.000,00"), // 24.000 + 100.000 - 15.000 + 5.000 - 7.000 + 2.000
        QString(45, '.'),
        "",
        QString(25, ' ') + "....",
    };
    EXPECT_EQ(documentoUnico(), esperado);
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

TEST_P(CierreParcial, TheCountedCashIsComparedOnlyWhenSomethingWasCounted)
{
    const QString puntos(45, '.');
    // Zero and negative counts add no lines. Otherwise the difference is counted less expected:
    // 110.000,50 - 109.000 gives 1.000,50, and 100.000 - 109.000 gives -9.000.
    const struct {
        double contado;
        QStringList esperado;
    } casos[] = {
        {0, {valor("Saldo Actual", "$ 109.000,00"), puntos}},
        {-50, {valor("Saldo Actual", "$ 109.000,00"), puntos}},
        {110000.5,
         {valor("Saldo Actual", "$ 109.000,00"), valor("Saldo Registrado", "$ 110.000,50"),
          valor("Diferencia", "$ 1.000,50"), puntos}},
        {100000,
         {valor("Saldo Actual", "$ 109.000,00"), valor("Saldo Registrado", "$ 100.000,00"),
          valor("Diferencia", "-$ 9.000,00"), puntos}},
    };
    for (const auto& c : casos) {
        // documentoUnico() reads a single document, so the previous case's output must go first.
        fabrica.intentos.clear();
        impresion.CierreParcial("00:00:00", c.contado);
        EXPECT_EQ(resumen(documentoUnico()).mid(0, c.esperado.size()), c.esperado) << c.contado;
    }
}

// From 12:45 the cash sales, cash tips, purchases and transfers drop to 0, while the opening
// balance and the supplier payment still count: 100.000 - 7.000 = 93.000.
TEST_P(CierreParcial, ATimeFiltersTheMoneyButNotTheProductsNorTheSupplierPayments)
{
    impresion.CierreParcial("12:45:00", 0);
    const QStringList texto = documentoUnico();
    for (const QString& linea :
         {detalle(" 3  JUGO", "15.000"), valor("TOTAL VENTAS ", "$ 39.000,00"),
          valor("TOTAL COMPRAS ", "$ 0,00"), valor("Ventas Efectivo", "$ 0,00"),
          valor("Ventas Tarjeta", "$ 10.000,00"), valor("Ventas por Facturar", "$ 5.000,00"),
          valor("Propina Efectivo", "$ 0,00"), valor("Total Compras Efectivo", "$ 0,00"),
          valor("Total Traslados", "$ 0,00"), valor("Pago Proveedores Efectivo", "-$ 7.000,00"),
          valor("Saldo Actual", "$ 93.000,00")})
        EXPECT_TRUE(texto.contains(linea)) << linea.toStdString();
}

TEST_P(CierreParcial, WithoutAnAnsweringPrinterNothingIsPrintedOrShown)
{
    lista.fijar({});
    impresion.CierreParcial("00:00:00", 1000);
    EXPECT_TRUE(fabrica.intentos.isEmpty());
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

// The exception must leave no half-built document in the global printer object, or its lines could
// end up in the next print.
TEST_P(CierreParcial, AnUnreadableTimeReachesTheCallerWithNothingPending)
{
    EXPECT_THROW(impresion.CierreParcial("tarde", 0), std::invalid_argument);
    EXPECT_FALSE(ObjetoImpresora::global().documentoPendiente());
    EXPECT_TRUE(fabrica.impresos().isEmpty());
}

INSTANCIAR_POR_MOTOR(CierreParcial);

} // namespace
