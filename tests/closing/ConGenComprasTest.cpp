/*
 * Checks the purchase queries of Dao_ConGen against rows written straight into the tables: CONGEN
 * for closed days, COMANCYG for the open day and INVENTAR for the measure an item is bought in.
 * The tests insert purchases that differ in one respect, such as date, quantity, supplier or
 * payment kind, and then compare the returned rows as joined text. This shows which rows each
 * query takes, in what order, and how it derives unit prices.
 */
#include "PruebaHistoria.h"

#include "history/Dao_ConGen.h"
#include "support/MessageRecorder.h"

namespace
{

class ConGenCompras : public PruebaHistoria
{
protected:
    // A purchase line of a closed day.
    void compra(const QString& fecha, const QString& nombre, double cantidad, double valor, double impvr = 0,
                const QString& factura = "F-1", const QString& tercero = "7",
                const QString& especie = "Efectivo", const QString& codigo = "1011")
    {
        // Detalle and Mesero are the same in each row, so the supplier name and the person in the
        // expected lists come from here.
        conn().comando(
            "INSERT INTO CONGEN (Fecha, Concepto, NombreProducto, Cantidad, Valor, ImpVr, idFactura, "
            "Tercero, Especie, CodigoAB, Detalle, Mesero) VALUES (?, 'Compras y Gastos', ?, ?, ?, ?, ?, "
            "?, ?, ?, 'Proveedor', 'Ana')",
            {fecha, nombre, cantidad, valor, impvr, factura, tercero, especie, codigo});
    }
    void compraHoy(const QString& nombre, double cantidad, double valor, double impvr, const QString& factura,
                   const QString& especie)
    {
        conn().comando(
            "INSERT INTO COMANCYG (Fecha, Concepto, NombreProducto, Cantidad, Valor, ImpVr, IdFactura, "
            "Tercero, Especie, Mesero) VALUES (?, 'Compras y Gastos', ?, ?, ?, ?, ?, '9', ?, 'Luis')",
            {dia(), nombre, cantidad, valor, impvr, factura, especie});
    }
    void medida(const QString& nombre, double cantidadMedida)
    {
        conn().comando("INSERT INTO INVENTAR (Nombre, CantidadMedida) VALUES (?, ?)",
                       {nombre, cantidadMedida});
    }
};

TEST_P(ConGenCompras, UnitCostPerMeasureOfTheNewestPurchase)
{
    // Listens from the start, because a missing quantity, measure or purchase must yield a cost of
    // 0 or an older price without any message to the user.
    MessageRecorder mensajes;
    medida("ARROZ", 500);
    medida("FRIJOL", 0);
    medida("PANELA", 3);
    // 10000 for 2 units is 5000 each, and 5000 over a measure of 500 gives 10.
    compra("2024-03-01", "ARROZ", 2, 10000);
    EXPECT_DOUBLE_EQ(Dao_ConGen().CostoInsumo("ARROZ"), 10);
    compra("2024-03-05", "ARROZ", 2, 20000);
    compra("2024-03-02", "ARROZ", 1, 90000); // older, written later
    compra("2024-03-09", "ARROZ", 0, 5000);  // no quantity: skipped
    // The newest date with a quantity decides, not the order of writing: 20000 / 2 / 500 = 20. The
    // lower-case name must find the same item.
    EXPECT_DOUBLE_EQ(Dao_ConGen().CostoInsumo("arroz"), 20);
    compra("2024-03-01", "FRIJOL", 1, 4000); // no measure: skipped
    EXPECT_EQ(Dao_ConGen().CostoInsumo("FRIJOL"), 0.0);
    EXPECT_EQ(Dao_ConGen().CostoInsumo("SAL"), 0.0);
    compra("2024-03-01", "PANELA", 1, 10000);
    EXPECT_NEAR(Dao_ConGen().CostoInsumo("PANELA"), 3333.333, 0.001);
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

TEST_P(ConGenCompras, SupplierCreditInvoiceFromHistoryAndTheOpenDay)
{
    compra("2024-03-10", "ARROZ", 2, 10000, 0, "F-9", "7", "Crédito");
    // Identical lines are separate purchases, so the invoice must list both; a query that merged
    // duplicates would lose 10000.
    compra("2024-03-10", "ARROZ", 2, 10000, 0, "F-9", "7", "Crédito");  // the same line twice
    compra("2024-03-10", "AZUCAR", 1, 3000, 0, "F-9", "8", "Crédito");  // another supplier's
    compra("2024-03-10", "AZUCAR", 1, 3000, 0, "F-9", "7", "Efectivo"); // not on credit
    compraHoy("PANELA", 1, 5000, 0, "F-9", "Crédito");
    // The listed lines add up to the total passed in: 10000 + 10000 + 5000 = 25000. A blank row
    // separates them from the total.
    EXPECT_EQ(filas(Dao_ConGen().CuentaProveedor("F-9", 7, 25000)),
              (QStringList{"2024-03-10|2|ARROZ|$10.000|Ana", "2024-03-10|2|ARROZ|$10.000|Ana",
                           "2024-03-15|1|PANELA|$5.000|Luis", " ||||", "||TOTAL CUENTA|$25.000|"}));
    // An unknown invoice gives no blank or total row either, but the columns keep their names.
    const Recordset vacia = Dao_ConGen().CuentaProveedor("F-10", 7, 0);
    EXPECT_EQ(vacia.RecordCount(), 0);
    EXPECT_EQ(vacia.columnas(), (QStringList{"FECHA", "CNT", "PRODUCTO", "CUENTA", "RESPONSABLE"}));
}

TEST_P(ConGenCompras, PurchaseHistoryOpenDayThenThirtyNewestNetOfTax)
{
    // Writes 32 rows, the last two both on 31 January, so that history holds more than the thirty
    // rows the query returns.
    for (int d = 1; d <= 32; ++d)
        compra(QStringLiteral("2024-01-%1").arg(d <= 31 ? d : 31, 2, 10, QChar('0')), "ARROZ", 1, 1000 + d);
    // The tax comes off before dividing: 11900 - 1900 = 10000, or 5000 for each of 2 units.
    compra("2024-02-01", "ARROZ", 2, 11900, 1900);
    compra("2024-02-01", "ARROZ", 2, 11900, 1900);
    compra("2024-02-02", "ARROZ", 0, 500); // no unit price, the rest still shows
    compraHoy("ARROZ", 4, 8000, 0, "F-2", "Efectivo");
    const QStringList r = filas(Dao_ConGen().HistoricoCompras("ARROZ"));
    // One row of the open day plus thirty of the 35 in history: three from February and the 27
    // newest of January.
    ASSERT_EQ(r.size(), 31);
    EXPECT_EQ(r.mid(0, 4),
              (QStringList{"2024-03-15|4|$ 8.000,00|$ 2.000,00", "2024-02-02|0|$ 500,00|",
                           "2024-02-01|2|$ 10.000,00|$ 5.000,00", "2024-02-01|2|$ 10.000,00|$ 5.000,00"}));
    EXPECT_TRUE(r.last().startsWith("2024-01-"));
    EXPECT_TRUE(filas(Dao_ConGen().HistoricoCompras("SAL")).isEmpty());
}

TEST_P(ConGenCompras, PurchasesByItemAndBySupplier)
{
    compra("2024-03-01", "ARROZ", 2, 10000, 0, "F-1", "7", "Efectivo", "1011");
    compra("2024-03-02", "ARROZ", 4, 24000, 0, "F-2", "8", "Efectivo", "1011");
    compra("2024-03-20", "ARROZ", 1, 5000, 0, "F-3", "7", "Efectivo", "1011"); // out of the range
    venta("55", "4", "2024-03-02", "Limonada", 5000, "5000", "0", 0);
    // Gives the sale a party, so that it turns up in supplier 7's list below.
    conn().comando("UPDATE CONGEN SET Tercero = '7' WHERE idFactura = '55'");

    // The call rewrites both variables in year-month-day form, so they cannot be const, and the
    // later query by supplier receives them already converted.
    QString desde = "01/03/2024";
    QString hasta = "10/03/2024";
    EXPECT_EQ(filas(Dao_ConGen().getInsumoProveedorRs("1011", desde, hasta)),
              (QStringList{"Proveedor|$ 10.000,00|$ 5.000,00|F-1|2024-03-01",
                           "Proveedor|$ 24.000,00|$ 6.000,00|F-2|2024-03-02"}));
    EXPECT_EQ(desde, "2024-03-01");
    EXPECT_EQ(hasta, "2024-03-10");
    // Supplier 8's F-2 and the purchase of 20 March stay out; the later date is expected first
    // here, unlike in the list by item.
    EXPECT_EQ(filas(Dao_ConGen().getProveedorInsumoRs(7, desde, hasta)),
              (QStringList{"Limonada|$ 5.000,00|-$ 5.000,00|55|2024-03-02",
                           "ARROZ|$ 10.000,00|$ 5.000,00|F-1|2024-03-01"}));
}

INSTANCIAR_POR_MOTOR(ConGenCompras);

} // namespace
