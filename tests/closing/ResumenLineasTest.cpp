/*
 * Checks how one day's orders and expenses become the summary lines of the day close. Each test
 * writes rows through the helpers, runs a section or calculation over them, then compares what it
 * left in the close state and, for the sections, in the grid, the sales history and the voucher.
 * Grid, line counter and purchase totals live in the shared close state, so a section continues
 * from whatever the previous one left there.
 */
#include "PruebaCierre.h"

#include "closing/LineasCierre.h"
#include "closing/SeccionesCierre.h"
#include "foundation/db/clsConnAdmin.h"
#include "settings/VariablesGlobales.h"

namespace
{

// Adds short writers for sale and purchase rows to the close fixture, which supplies a fresh close
// state for each test.
class ResumenLineas : public PruebaCierre
{
protected:
    // The value is the amount of the whole row with its tax inside, not a unit price: 1.5 units at
    // 10000 with tax 800 count as 10000 in the total and 9200 in the subtotal.
    void venta(const QString& concepto, const QString& codigo, const QString& nombre, double cantidad,
               double valor, double impuesto, const QString& impx = "8", const QVariant& base = "0")
    {
        conn().comando("INSERT INTO Comandas (CodigoAB, NombreProducto, Cantidad, Valor, ImpVr, ImpX, BImp, "
                       "Fecha, Concepto, Estado) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'Cancelado')",
                       {codigo, nombre, cantidad, valor, impuesto, impx, base, dia(), concepto});
    }
    // A cash purchase of quantity 1 that carries the account given, which decides whether the
    // close posts it alone.
    void compra(const QString& nombre, double valor, const QString& cuenta)
    {
        egreso("87", nombre, "Compras y Gastos", 1, valor, 0, "Efectivo", "Factura 9", "7", cuenta,
               "09:00:00");
    }
};

TEST_P(ResumenLineas, SalesLinesNumberOnFromTheLastItemAndKeepHalvesRemissionsAndSplitRuns)
{
    // Ordered by concept then product code: the remission first; "Sopa" under two codes with "Jugo"
    // between them gives two lines.
    venta("Ventas", "P1", "Sopa", 1.5, 10000, 800);
    // Joins the row before it, having the same code and name: quantity 1.5 + 1 = 2.5, value 10000
    // + 5000 = 15000, subtotal 15000 less taxes of 1200 = 13800.
    venta("Ventas", "P1", "Sopa", 1, 5000, 400);
    venta("Ventas", "P2", "Jugo", 1, 4000, 0);
    venta("Ventas", "P3", "Sopa", 1, 6000, 0);
    venta("Remision", "P4", "Pan", 2, 3000, 0);
    // Three lines count as already written, so the four product lines take 4 to 7 and the total
    // takes 8.
    estado->ItemResumen = 3;
    ASSERT_TRUE(SeccionesCierre::Ventas(*estado));

    EXPECT_EQ(grilla(), QStringList({"Remision|Pan| 2|3.000|P4|220501001", "Ventas|Sopa| 2.5|15.000|P1",
                                     "Ventas|Jugo| 1|4.000|P2", "Ventas|Sopa| 1|6.000|P3",
                                     "Venta Diaria|Total Ventas||28.000|||414015001"}));
    EXPECT_EQ(rvent(), QStringList({"4|Remision|Pan|2|0|3000|P4", "5|Ventas|Sopa|2.5|15000|13800|P1",
                                    "6|Ventas|Jugo|1|4000|4000|P2", "7|Ventas|Sopa|1|6000|6000|P3",
                                    "8|Venta Diaria|Total Ventas|0|28000|0|"}));
    // The total is posted with the remission inside it, and what the remission delivered is owed on its
    // own account: the sales lines are posted by the money received for them.
    EXPECT_EQ(konta(), QStringList({"220501001|Remision Pan|3000|0||Remision Pan   15/03/2024",
                                    "414015001|Venta Diaria Total Ventas|0|28000||Venta Diaria Total Ventas   "
                                    "15/03/2024"}));
    EXPECT_EQ(estado->ItemResumen, 8);
    // The last product's code must not stay in the state, or it could end up on a line that has no
    // product.
    EXPECT_EQ(estado->CodigoProductoLinea, "");
}

TEST_P(ResumenLineas, OneRowGivesItsLineAndTheTotalAndAnEmptySectionWritesNothing)
{
    // With no rows to summarise, a section returns false and adds not even a total line to the
    // grid.
    EXPECT_FALSE(SeccionesCierre::Ventas(*estado));
    EXPECT_FALSE(SeccionesCierre::Descuentos(*estado));
    EXPECT_EQ(estado->Grilla.rows(), 0);

    egreso("87", "Descuentos en Ventas", "Descuentos en Ventas", 1, 4800, 0, "Efectivo", "Fact 103", "0",
           "417501001", "20:39:00");
    estado->ItemResumen = 10;
    ASSERT_TRUE(SeccionesCierre::Descuentos(*estado));
    // The discount line carries its own account; the total has none and posts nothing.
    EXPECT_EQ(grilla(), QStringList({"Descuentos en Ventas|Descuentos en Ventas| 1|4.800||417501001",
                                     "Descuentos en Ventas Diario|Descuentos en Ventas||4.800"}));
    EXPECT_EQ(rvent(), QStringList({"11|Descuentos en Ventas|Descuentos en Ventas|1|4800|4800|",
                                    "12|Descuentos en Ventas Diario|Descuentos en Ventas|0|4800|0|"}));
    EXPECT_EQ(konta(),
              QStringList({"417501001|Descuentos en Ventas |4800|0||Descuentos en Ventas Descuentos en "
                           "Ventas   15/03/2024"}));
}

TEST_P(ResumenLineas, OwnAccountPurchasesArePostedAloneAndLeaveThePurchasesTotalIngredientsStayInIt)
{
    // Makes Papa Pastusa an ingredient: despite its nine-character account, its grid line shows
    // none and it is not posted alone.
    insumo("12345678", "Papa Pastusa");
    compra("Aceite", 12000, "513595001"); // first line, own nine-character account
    compra("Papa Pastusa", 30000, "620501001");
    compra("Servicio Gas", 45000, "513525001");
    compra("Tomate", 5000, "143505"); // an account too short to post
    ASSERT_TRUE(SeccionesCierre::ComprasGastos(*estado));

    EXPECT_EQ(grilla(), QStringList({"Compras y Gastos|Aceite| 1|12.000||513595001",
                                     "Compras y Gastos|Papa Pastusa| 1|30.000",
                                     "Compras y Gastos|Servicio Gas| 1|45.000||513525001",
                                     "Compras y Gastos|Tomate| 1|5.000||143505",
                                     "Compras y Gastos Diario|Compras y Gastos||92.000||620501001"}));
    // Aceite 12000 + Servicio Gas 45000. The voucher's purchases line is the grid total less this,
    // 92000 - 57000 = 35000, which is Papa Pastusa 30000 + Tomate 5000, so no purchase is posted
    // twice.
    EXPECT_EQ(estado->ComprasConCuenta, 57000);
    EXPECT_EQ(konta(),
              QStringList({"513595001| Aceite|12000|0|| Aceite   15/03/2024",
                           "513525001| Servicio Gas|45000|0|| Servicio Gas   15/03/2024",
                           "620501001|Compras Hoy |35000|0||Compras Hoy Compras y Gastos   15/03/2024"}));
}

TEST_P(ResumenLineas, BlankSaleCodesTakeTheFirstIngredientOfTheirName)
{
    // The higher code is inserted first, so the expected INS00001 shows that the lowest code wins
    // and not the oldest row.
    insumo("INS00002", "Jugo");
    insumo("INS00001", "Jugo");
    venta("Ventas", "", "Jugo", 1, 4000, 0);
    // The apostrophe also checks that a quote in a name does not break the update.
    venta("Ventas", " ", "D'Pasta", 1, 9000, 0); // no ingredient of that name
    venta("Remision", "", "Jugo", 1, 4000, 0);   // only sales lines are completed
    // A NULL code is not treated as blank: this row stays NULL although its name has an
    // ingredient.
    conn().comando(
        "INSERT INTO Comandas (CodigoAB, NombreProducto, Concepto) VALUES (NULL, 'Jugo', 'Ventas')");
    LineasCierre::CompletarCodigos();
    Recordset rs = conn().Query("SELECT Concepto, NombreProducto, CodigoAB FROM Comandas "
                                "WHERE NombreProducto <> 'Registro de Control' ORDER BY IdComanda");
    QStringList r;
    for (; !rs.Eof(); rs.MoveNext())
        r << rs.texto("Concepto") + "|" + rs.texto("NombreProducto") + "|" +
                 (rs.Fields("CodigoAB").isNull() ? "null" : rs.texto("CodigoAB"));
    EXPECT_EQ(
        r, QStringList({"Ventas|Jugo|INS00001", "Ventas|D'Pasta| ", "Remision|Jugo|", "Ventas|Jugo|null"}));
}

TEST_P(ResumenLineas, TaxBasesAreTotalledPerTaxNameWithTheTotalsInSlotEight)
{
    venta("Ventas", "P1", "Sopa", 1, 11600, 1600, "Iva 16", "10000.5");
    venta("Ventas", "P2", "Jugo", 1, 5800, 800, "Iva 16", "5000");
    venta("Ventas", "P3", "Pan", 1, 1080, 80, "Impoconsumo", "1000");
    venta("Ventas", "P4", "Agua", 1, 1000, 0, " 8 ", "1000");       // a name of two characters: left out
    venta("Ventas", "P5", "Te", 1, 2000, 100, "Iva 5", QVariant()); // a base that is no number
    LineasCierre::CalcularBasesImpuesto(*estado);
    // Names take slots in the order their rows were written here, not alphabetically, and the
    // second Iva 16 row adds to the slot of the first.
    EXPECT_EQ(estado->NombresImpuesto[0], "Iva 16");
    EXPECT_EQ(estado->NombresImpuesto[1], "Impoconsumo");
    EXPECT_EQ(estado->NombresImpuesto[2], "Iva 5");
    EXPECT_EQ(estado->NombresImpuesto[3], "");
    EXPECT_DOUBLE_EQ(estado->BasesImpuesto[0], 15000.5);
    EXPECT_DOUBLE_EQ(estado->ValoresImpuesto[0], 2400);
    // A null base counts as 0, yet the row keeps its slot and its tax of 100 still enters the
    // total.
    EXPECT_DOUBLE_EQ(estado->BasesImpuesto[2], 0);
    // 15000.5 + 1000 + 0; the base of 1000 under the short name is left out of the total too.
    EXPECT_DOUBLE_EQ(estado->BasesImpuesto[8], 16000.5);
    // 2400 + 80 + 100.
    EXPECT_DOUBLE_EQ(estado->ValoresImpuesto[8], 2580);
}

// GoogleTest runs the TEST_P bodies only for an instantiated suite, so the tests above depend on
// this line.
INSTANCIAR_POR_MOTOR(ResumenLineas);

} // namespace
