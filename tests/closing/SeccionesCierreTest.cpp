/*
 * Runs the daily close's summary sections against a seeded database and compares the full text of
 * what they leave behind: the grid in memory, the Konta vouchers and the Rvent history. The
 * sections share one estado, which carries the line counter, the totals and the grid from one call
 * to the next, so the order of calls decides the numbers expected here. The first test drives the
 * whole sequence inside a transaction and checks that leaving it uncommitted restores the tables.
 * The others call single sections on a few hand-made rows to fix their edge cases.
 */
#include "PruebaCierre.h"

#include "closing/EfectivoCierre.h"
#include "closing/LineasCierre.h"
#include "closing/SeccionesCierre.h"
#include "foundation/db/clsConnAdmin.h"
#include "history/Dao_ConGen.h"

namespace
{

class SeccionesCierreDia : public PruebaCierre
{
protected:
    // Every table the steps write or read, row by row, to tell that a rollback left them as they were.
    QStringList foto()
    {
        // Each row becomes one text, the table name followed by its cells, so equal rows of two
        // tables stay apart. Duplicated rows stay duplicated, and a lost or repeated row therefore
        // shows as a difference. A null cell and an empty one read alike here.
        QStringList r;
        for (const char* tabla :
             {"Comandas", "COMANCYG", "CONGEN", "Rvent", "Konta", "Correcciones", "COMUNICACIONES"}) {
            Recordset rs = conn().Query(QStringLiteral("SELECT * FROM %1").arg(tabla));
            for (; !rs.Eof(); rs.MoveNext()) {
                QStringList celdas{tabla};
                for (int i = 0; i < rs.FieldCount(); ++i)
                    celdas << rs.Fields(i).toString();
                r << celdas.join('|');
            }
        }
        // The SELECT has no ORDER BY, so the engine may return the rows in another order after a
        // rollback. Sorting compares two snapshots by content alone.
        r.sort();
        return r;
    }

    // The sections and the cash steps in the close's order, as the close drives them.
    void correrEnOrden()
    {
        // Both preparations run before the sections read the day. From there the sequence fixes
        // the line numbers: on the seeded day sales take 1 to 5, receipts 6 to 9, purchases 10 to
        // 14, and so on up to the cash lines at 27 to 31. Moving a call shifts the numbers of the
        // later lines in the expected lists.
        LineasCierre::CompletarCodigos();
        Dao_ConGen().setComandasComanCyG();
        SeccionesCierre::Ventas(*estado);
        SeccionesCierre::PagosRecibidos(*estado);
        SeccionesCierre::ComprasGastos(*estado);
        SeccionesCierre::Descuentos(*estado);
        SeccionesCierre::PagosProveedores(*estado);
        SeccionesCierre::TrasladosEfectivo(*estado);
        // Goes over outflows already listed, now grouped by section and kind of payment, so the
        // same money appears a second time: purchases of 98250 return as 74250 in cash and 24000
        // by card.
        SeccionesCierre::EgresosPorEspecie(*estado);
        EfectivoCierre::PosicionEfectivo(*estado);
        EfectivoCierre::RodarControl(*estado);
    }
};

TEST_P(SeccionesCierreDia, TheDaySummarisesIntoGoldenGridVoucherAndHistoryAndRollsBackWhole)
{
    sembrarDia();
    insumo("12345678", "Papa Pastusa");
    // Taken after all the seeding, so that any later difference comes from the steps and not from
    // the test's own rows.
    const QStringList antes = foto();
    QList<int> progreso;
    estado->Progreso = [&](int p) { progreso << p; };
    {
        // Nothing commits this transaction. Its destructor rolls back at the end of the block,
        // which is why the checks on the written tables stand inside it and the comparison with
        // the first snapshot after it.
        Transaccion t(conn());
        correrEnOrden();
        // A step that left a transaction of its own open would show here as a higher level. The
        // cash lines below can be checked by hand: 141800 in is 84800 of sales, 7000 of tips and
        // 50000 moved in; 195000 out is 115000 paid and 80000 deposited; 100000 + 141800 - 195000
        // + 750 withheld gives 47550.
        EXPECT_EQ(conn().nivelTransaccion(), 1);

        // Cash purchases, their withholding and the gas bill close their kind of payment on cash;
        // the ingredient "Papa Pastusa" is the only purchase left inside 620501001.
        EXPECT_EQ(grilla(),
                  QStringList({"Ventas|Bandeja Paisa|-3|81.000|P01",
                               "Ventas|Limonada|-4|31.500|P02",
                               "Ventas|Postre de la Casa|-1|10.800|P03",
                               "Ventas|D'Pasta|-1|21.600|P04",
                               "Venta Diaria|Total Ventas||144.900|||414015001",
                               "Valor recibido propinas|Efectivo| 2|-7.000||110505001",
                               "Valor recibido propinas|Tarjeta| 1|-3.000||111005001",
                               "Valor recibido ventas|Efectivo| 2|-84.800||110505001",
                               "Valor recibido ventas|Tarjeta| 2|-52.900||111005001",
                               "Compras y Gastos|Limonada| 12|24.000||620501001",
                               "Compras y Gastos|Papa Pastusa| 10|30.000",
                               "Compras y Gastos|RETENCION FUENTE| 1|-750||236540001",
                               "Compras y Gastos|Servicio de Gas| 1|45.000||513525001",
                               "Compras y Gastos Diario|Compras y Gastos||98.250||620501001",
                               "Descuentos en Ventas|Descuentos en Ventas| 1|4.800||417501001",
                               "Descuentos en Ventas Diario|Descuentos en Ventas||4.800",
                               "Pago Proveedores|Ana| 1|-40.000||220101001||7",
                               "Total Pagos Proveedores|Proveedores||-40.000",
                               "Traslado Efectivo|Consignacion banco| 1|-80.000|||110505001|0",
                               "Traslado Efectivo|Traslado de caja principal| 1|50.000||110505001||0",
                               "Total Traslados Efectivo|Traslados ||-30.000",
                               "Compras y Gastos|Efectivo| 12|74.250|||110505001",
                               "Compras y Gastos|Tarjeta| 12|24.000|||111005001",
                               "Descuentos en Ventas|Efectivo| 1|4.800",
                               "Pago Proveedores|Efectivo| 1|-40.000|||110505001",
                               "Traslado Efectivo|Efectivo| 2|-30.000||110505005",
                               "Efectivo|Saldo Inicial| 1|100.000",
                               "Efectivo|Ingresos Efectivo| 1|141.800",
                               "Efectivo|Egresos Efectivo| 1|-195.000",
                               "Efectivo|Pagos Efectivo| 1|115.000", // paid out: gas, potatoes, supplier Ana
                               "Efectivo|Nuevo Saldo| 1|47.550"})); // the reconciliation's balance
        const QString f = "   15/03/2024";
        // Each voucher row carries a positive amount on one of two sides and 0 on the other. For
        // transfers the sign of the grid line picks the side: -80000 fills the second and 50000
        // the first. The summary by kind does the reverse, so its -30000 fills the first. Tips
        // write a second row with the same amount on the other side, under 237095001. Papa Pastusa
        // shows no account in the grid, and its 30000 reaches the vouchers through the row Compras
        // Hoy.
        EXPECT_EQ(
            konta(),
            QStringList(
                {"414015001|Venta Diaria Total Ventas|0|144900||Venta Diaria Total Ventas" + f,
                 "110505001|Propinas en  Efectivo|7000|0||Propinas en  Efectivo" + f,
                 "237095001|Propinas en  Efectivo|0|7000|null|Propinas en  Efectivo" + f,
                 "111005001|Propinas en  Tarjeta|3000|0||Propinas en  Tarjeta" + f,
                 "237095001|Propinas en  Tarjeta|0|3000|null|Propinas en  Tarjeta" + f,
                 "110505001|Ventas en  Efectivo|84800|0||Ventas en  Efectivo" + f,
                 "111005001|Ventas en  Tarjeta|52900|0||Ventas en  Tarjeta" + f,
                 "620501001| Limonada|24000|0|| Limonada" + f,
                 "236540001| RETENCION FUENTE|0|750|| RETENCION FUENTE" + f,
                 "513525001| Servicio de Gas|45000|0|| Servicio de Gas" + f,
                 "620501001|Compras Hoy |30000|0||Compras Hoy Compras y Gastos" + f,
                 "417501001|Descuentos en Ventas |4800|0||Descuentos en Ventas Descuentos en Ventas" + f,
                 "220101001|Pago A  Ana|40000|0||Pago A  Ana" + f,
                 "110505001|Traslado Efectivo Consignacion banco|0|80000|0|Traslado Efectivo "
                 "Consignacion banco" +
                     f,
                 "110505001|Traslado Efectivo Traslado de caja principal|50000|0|0|Traslado Efectivo "
                 "Traslado de caja principal" +
                     f,
                 "110505001|Compras y Gastos Efectivo|0|74250||Compras y Gastos Efectivo" + f,
                 "111005001|Compras y Gastos Tarjeta|0|24000||Compras y Gastos Tarjeta" + f,
                 "110505001|Pago De Proveedores Efectivo|0|40000||Pago De Proveedores Efectivo" + f,
                 "110505005|Traslado Efectivo Efectivo|30000|0||Traslado Efectivo Efectivo" + f}));
        // Items 18 and 21 are the two money totals below 0: numbered, not in the history.
        EXPECT_EQ(rvent(), QStringList({"1|Ventas|Bandeja Paisa|-3|81000|75000|P01",
                                        "2|Ventas|Limonada|-4|31500|29100|P02",
                                        "3|Ventas|Postre de la Casa|-1|10800|10000|P03",
                                        "4|Ventas|D'Pasta|-1|21600|20000|P04",
                                        "5|Venta Diaria|Total Ventas|0|144900|0|",
                                        "6|Valor recibido propinas|Efectivo|2|-7000|0|",
                                        "7|Valor recibido propinas|Tarjeta|1|-3000|0|",
                                        "8|Valor recibido ventas|Efectivo|2|-84800|0|",
                                        "9|Valor recibido ventas|Tarjeta|2|-52900|0|",
                                        "10|Compras y Gastos|Limonada|12|24000|20168|",
                                        "11|Compras y Gastos|Papa Pastusa|10|30000|30000|",
                                        "12|Compras y Gastos|RETENCION FUENTE|1|-750|-750|",
                                        "13|Compras y Gastos|Servicio de Gas|1|45000|45000|",
                                        "14|Compras y Gastos Diario|Compras y Gastos|0|98250|0|",
                                        "15|Descuentos en Ventas|Descuentos en Ventas|1|4800|4800|",
                                        "16|Descuentos en Ventas Diario|Descuentos en Ventas|0|4800|0|",
                                        "17|Pago Proveedores|Ana|1|-40000|0|",
                                        "19|Traslado Efectivo|Consignacion banco|1|-80000|0|",
                                        "20|Traslado Efectivo|Traslado de caja principal|1|50000|0|",
                                        "22|Compras y Gastos|Efectivo|12|74250|0|",
                                        "23|Compras y Gastos|Tarjeta|12|24000|0|",
                                        "24|Descuentos en Ventas|Efectivo|1|4800|0|",
                                        "25|Pago Proveedores|Efectivo|1|-40000|0|",
                                        "26|Traslado Efectivo|Efectivo|2|-30000|0|",
                                        "27|Efectivo|Saldo Inicial|1|100000|0|",
                                        "28|Efectivo|Ingresos Efectivo|1|141800|0|",
                                        "29|Efectivo|Egresos Efectivo|1|-195000|0|",
                                        "30|Efectivo|Pagos Efectivo|1|115000|0|",
                                        "31|Efectivo|Nuevo Saldo|1|47550|0|"}));
        // Only the supplier's payment line keeps a party, the one its rows paid: the vouchers post the
        // payable under it.
        QStringList conTercero;
        for (Recordset t = conn().Query("SELECT Item, Tercero FROM Rvent WHERE Tercero IS NOT NULL ORDER BY Item");
             !t.Eof(); t.MoveNext())
            conTercero << QString::number(t.numero("Item")) + "|" + t.texto("Tercero");
        EXPECT_EQ(conTercero, QStringList{"17|7"});
        // Every line of the grid took one number, from 1 without gaps.
        EXPECT_EQ(estado->ItemResumen, 31);
        // A line added without a number, or a number spent without a line, breaks this match
        // between the grid and the counter.
        EXPECT_EQ(estado->Grilla.rows(), estado->ItemResumen);
        Recordset rs = conn().Query("SELECT Valor, especie FROM Correcciones");
        ASSERT_EQ(rs.RecordCount(), 1);
        // The close's balance, the next opening one and the reconciliation's are one figure.
        EXPECT_EQ(estado->Caja.SaldoCuadreEfectivo, 47550);
        EXPECT_EQ(rs.numero("Valor"), 0.0);
        // The query names no date and reads the first row it gets, which must therefore be the
        // next day's: the day being closed is 15 March, and the 47550 it ends on is stored under
        // the 16th.
        rs = conn().Query(
            "SELECT Valor, IdProducto, Fecha FROM Comandas WHERE NombreProducto = 'Registro de Control'");
        EXPECT_EQ(rs.numero("Valor"), 47550.0);
        EXPECT_EQ(rs.numero("IdProducto"), 104.0);
        EXPECT_EQ(rs.texto("Fecha"), "2024-03-16");
        EXPECT_EQ(conn().Query("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 6").Fields(0).toInt(), 1);
    }
    // The rollback has happened by now. The progress list is plain memory and survives it: the
    // whole run reports once, with 10.
    EXPECT_EQ(progreso, QList<int>({10}));
    EXPECT_EQ(foto(), antes);
}

TEST_P(SeccionesCierreDia, PaymentsOpenOnTheKindOfAFirstRowWithoutDetailAndEachGroupTakesTheAccountOfItsKind)
{
    const auto pago = [&](const QString& nombre, const QString& detalle, const QString& especie,
                          double valor) {
        conn().comando(
            "INSERT INTO Comandas (NombreProducto, Detalle, Especie, Valor, Cantidad, Fecha, Concepto) "
            "VALUES (?, ?, ?, ?, 1, ?, 'Caja Recibido')",
            {nombre, detalle, especie, valor, dia()});
    };
    // The first row has no detail, so the section opens with a line on its kind, Tarjeta, with 0
    // items and 0 value. The group of empty details then sums -3000 and -1000 into -4000 over 2
    // rows and takes the card account 111005001, although its second row was paid in cash.
    pago("Valor recibido propinas", "", "Tarjeta", -3000);
    pago("Valor recibido propinas", "", "Efectivo", -1000);
    pago("Valor recibido ventas", "", "Efectivo", -2000);
    pago("Valor recibido ventas", "Tarjeta", "Tarjeta", -5000);
    SeccionesCierre::PagosRecibidos(*estado);

    EXPECT_EQ(grilla(), QStringList({"Valor recibido propinas|Tarjeta| 0|0||111005001",
                                     "Valor recibido propinas|| 2|-4.000||111005001",
                                     "Valor recibido ventas|| 1|-2.000||110505001",
                                     "Valor recibido ventas|Tarjeta| 1|-5.000||111005001"}));
    const QString f = "   15/03/2024";
    // Each tip line posts twice, even the opening one with 0: the -4000 of the group becomes 4000
    // on one side under 111005001 and on the other under 237095001. Sales receipts post once per
    // line.
    EXPECT_EQ(konta(), QStringList({"111005001|Propinas en  Tarjeta|0|0||Propinas en  Tarjeta" + f,
                                    "237095001|Propinas en  Tarjeta|0|0|null|Propinas en  Tarjeta" + f,
                                    "111005001|Propinas en  |4000|0||Propinas en  " + f,
                                    "237095001|Propinas en  |0|4000|null|Propinas en  " + f,
                                    "110505001|Ventas en  |2000|0||Ventas en  " + f,
                                    "111005001|Ventas en  Tarjeta|5000|0||Ventas en  Tarjeta" + f}));
    // Lines without a detail take a number but write no history row.
    EXPECT_EQ(rvent(), QStringList({"1|Valor recibido propinas|Tarjeta|0|0|0|",
                                    "4|Valor recibido ventas|Tarjeta|1|-5000|0|"}));
}

TEST_P(SeccionesCierreDia,
       TotalsAreWrittenWithoutPaymentsZeroTransfersKeepAccountsAndTheLastOutflowGroupIsWritten)
{
    egreso("87", "Base", "Traslado Efectivo", 1, 50000, 0, "Efectivo", "Base", "0", "", "08:00:00");
    // A transfer of 0 must still give a grid line, a voucher and a history row, and keep its party
    // 5.
    egreso("87", "Cero", "Traslado Efectivo", 1, 0, 0, "Efectivo", "Ajuste", "5", "", "08:30:00");
    egreso("87", "Limonada", "Compras y Gastos", 12, 24000, 0, "Tarjeta", "Factura 88", "7", "620501001",
           "09:05:00");
    QList<int> progreso;
    estado->Progreso = [&](int p) { progreso << p; };
    SeccionesCierre::PagosRecibidos(*estado); // none: no line, no progress
    // Without supplier payments this section still writes its total, 0, and spends number 1 on it.
    // The history below therefore starts at 2: this zero total is left out, while the zero
    // transfer, an ordinary line, is kept.
    SeccionesCierre::PagosProveedores(*estado);
    SeccionesCierre::TrasladosEfectivo(*estado);
    SeccionesCierre::EgresosPorEspecie(*estado);

    EXPECT_TRUE(progreso.isEmpty());
    // A transfer of 0 has its account in the same column as a positive one. In the summary by kind
    // the transfers add up to 50000, which puts 110505005 in the opposite column from the first
    // test, where they added up to -30000.
    EXPECT_EQ(grilla(),
              QStringList(
                  {"Total Pagos Proveedores|Proveedores||0", "Traslado Efectivo|Base| 1|50.000||110505001||0",
                   "Traslado Efectivo|Cero| 1|0||110505001||5", "Total Traslados Efectivo|Traslados ||50.000",
                   "Compras y Gastos|Tarjeta| 12|24.000|||111005001",
                   "Traslado Efectivo|Efectivo| 2|50.000|||110505005"}));
    const QString f = "   15/03/2024";
    // The two totals give no voucher. The party of a transfer, 0 or 5, goes along into its
    // voucher, while the 7 of the purchase does not appear in the summary by kind.
    EXPECT_EQ(konta(),
              QStringList({"110505001|Traslado Efectivo Base|50000|0|0|Traslado Efectivo Base" + f,
                           "110505001|Traslado Efectivo Cero|0|0|5|Traslado Efectivo Cero" + f,
                           "111005001|Compras y Gastos Tarjeta|0|24000||Compras y Gastos Tarjeta" + f,
                           "110505005|Traslado Efectivo Efectivo|0|50000||Traslado Efectivo Efectivo" + f}));
    // Numbers run on without gaps; the transfers' total is in the history once, as a total.
    EXPECT_EQ(rvent(), QStringList({"2|Traslado Efectivo|Base|1|50000|0|", "3|Traslado Efectivo|Cero|1|0|0|",
                                    "4|Total Traslados Efectivo|Traslados |0|50000|0|",
                                    "5|Compras y Gastos|Tarjeta|12|24000|0|",
                                    "6|Traslado Efectivo|Efectivo|2|50000|0|"}));
}

TEST_P(SeccionesCierreDia, AnOutflowSectionOfOneGroupWritesItsLine)
{
    // With a single group there is no following one whose start could close it, so this checks
    // that reaching the end of the rows also writes what was gathered.
    egreso("87", "Servicio de Gas", "Compras y Gastos", 1, 45000, 0, "Efectivo", "Recibo gas", "0",
           "513525001", "10:00:00");
    SeccionesCierre::EgresosPorEspecie(*estado);
    EXPECT_EQ(grilla(), QStringList({"Compras y Gastos|Efectivo| 1|45.000|||110505001"}));
    EXPECT_EQ(konta(),
              QStringList({"110505001|Compras y Gastos Efectivo|0|45000||Compras y Gastos Efectivo   "
                           "15/03/2024"}));
    EXPECT_EQ(rvent(), QStringList({"1|Compras y Gastos|Efectivo|1|45000|0|"}));
    EXPECT_DOUBLE_EQ(estado->TotalSeccion, 45000);
}

// Supplies the TEST_P bodies with the engines they run on; without it they would be declared but
// have no parameter to run with.
INSTANCIAR_POR_MOTOR(SeccionesCierreDia);

} // namespace
