/*
 * Checks the job that turns history rows of Rvent, CONGEN and CXPG into accounting lines in Konta.
 * Each test of the job stores its rows first, sets Regimen where the tax regime matters, runs
 * correr() and then compares the stored lines, the returned summary or the Hora column. A row that
 * has been dealt with gets "**" at the end of its Hora, and that mark keeps a later run from
 * posting it again. Where lineas() is compared with a list, the order in which the job writes is
 * part of what is checked. One test drives the removal of zero lines directly, without the job.
 */
#include "PruebaComprobante.h"

#include "accounting/ComprobanteAutomatico.h"
#include "accounting/DAO_LineasKonta.h"
#include "foundation/db/DatabaseError.h"
#include "support/FallaInsercion.h"

namespace
{

class ComprobanteAutomaticoPrueba : public PruebaComprobante
{
protected:
    // Builds a new job object for each run, so what a second correr() in the same test finds of
    // the first is what the database kept.
    ResumenComprobante correr() { return ComprobanteAutomatico(conn()).ejecutar(); }
};

TEST_P(ComprobanteAutomaticoPrueba, SalesTotalCarriesTheTaxesItsCloseStoredOnlyUnderTheExactCommonRegime)
{
    // Each close writes its sales total, then the taxes its invoices charged, one row per rate.
    const struct {
        // Compared exactly: "comun" in lower case gets one gross line, just as "Simplificado"
        // does, although a tax row is stored in both cases.
        const char* regimen;
        QList<double> impuestos; // of the day's (second) close
        QStringList lineas;
    } casos[] = {
        {"Comun",
         {1596, 9040},
         {"Aut05032016|2016-03-05|414015001|Ventas|0.00|105364.00|Total Ventas",
          "Aut05032016|2016-03-05|240820|Impuesto Sobre las Ventas por Pagar|0.00|10636.00|Total Ventas"}},
        {"Comun", {}, {"Aut05032016|2016-03-05|414015001|Ventas|0.00|116000.00|Total Ventas"}},
        {"Simplificado", {1596}, {"Aut05032016|2016-03-05|414015001|Ventas|0.00|116000.00|Total Ventas"}},
        {"comun", {1596}, {"Aut05032016|2016-03-05|414015001|Ventas|0.00|116000.00|Total Ventas"}},
    };
    // Under "Comun", taxes of 1596 and 9040 split the sale of 116000 into 105364 on 414015001 and
    // 10636 on 240820. In the other three cases the whole 116000 stays on 414015001.
    for (const auto& c : casos) {
        // The cases share one database, so what the previous case stored has to go first;
        // otherwise its lines and marks would enter the counts below.
        conn().comando("DELETE FROM Rvent");
        conn().comando("DELETE FROM Konta");
        // The job receives only the connection, so the regime has to be assigned before correr().
        Regimen = c.regimen;
        rvent("Venta Diaria", "Total Ventas", 1000, "2016-03-04"); // the day before: its own close
        rvent("Impuestos Recibidos", "Iva 19", 160, "2016-03-04");
        // The taxes stored next belong to this total, neither to the zero close that follows nor
        // to the day before. Taking in the 160 of 4 March as well would leave 105204 instead of
        // 105364.
        rvent("Venta Diaria", "Total Ventas", 116000);
        for (const double i : c.impuestos)
            rvent("Impuestos Recibidos", "Impuesto", i);
        rvent("Venta Diaria", "Total Ventas", 0); // a later close of the same day sold nothing more
        correr();
        QStringList delDia = lineas().filter("2016-03-05");
        EXPECT_EQ(delDia, c.lineas) << c.regimen;
        // Under "Comun" the earlier day splits its own 1000 into 840 and 160, hence two lines;
        // otherwise it keeps one.
        EXPECT_EQ(lineas().filter("2016-03-04").size(), c.regimen == QLatin1String("Comun") ? 2 : 1);
        // The three sales totals are marked, including the zero one. The tax rows keep their plain
        // time, as they are used only through the total they belong to.
        EXPECT_EQ(columna("Rvent", "Hora", "id").filter("**").size(), 3);
    }
}

TEST_P(ComprobanteAutomaticoPrueba, MoneyReceivedAndTipsArePostedOnceUnderTheirOwnDates)
{
    // Purchases are stored positive and money received negative: 40000 spent comes out as a credit
    // of cash, and -90000 received as a debit of 90000.
    rvent("Compras", "ComprasGastos Efectivo", 40000);
    rvent("Compras", "ComprasGastos Tarjeta", 7000, "2016-03-04");
    rvent("Ventas Efectivo", "Valor Recibido Efectivo", -90000);
    // The card's name becomes the name of the bank line, so this one reads Visa, while the card
    // tip below, with its generic text, reads Bancos.
    rvent("Ventas Tarjeta", "Visa", -26000);
    rvent("Ventas Tarjeta", "Amex", 0); // marked, no line
    // A tip needs two lines of the same amount, a credit on 237095001 and a debit on cash or bank,
    // so that it stays out of the sales account.
    rvent("Propinas Efectivo", "Valor Recibido Efectivo", -5000);
    rvent("Propinas Tarjeta", "Valor Recibido Tarjeta", -1000);
    rvent("Venta Diaria", "Total Ventas", 0);                             // zero lines, removed at the end
    rvent("Venta Diaria", "Total Ventas", 500, "2016-03-05", QVariant()); // no time: never selected
    rvent("Venta Diaria", "Total Ventas", 700, ""); // no date: left for a person to mend
    const ResumenComprobante r = correr();
    EXPECT_EQ(
        lineas(),
        (QStringList{"Aut05032016|2016-03-05|110505001|Caja|0.00|40000.00|ComprasGastos Efectivo",
                     "Aut04032016|2016-03-04|111005001|Bancos|0.00|7000.00|ComprasGastos Tarjeta o Tarjeta",
                     "Aut05032016|2016-03-05|110505001|Caja|90000.00|0.00|Ventas Efectivo",
                     "Aut05032016|2016-03-05|111005001|Visa|26000.00|0.00|Ventas Tarjeta",
                     "Aut05032016|2016-03-05|237095001|Otros Propinas|0.00|5000.00|Propinas Efectivo",
                     "Aut05032016|2016-03-05|110505001|Caja|5000.00|0.00|Propinas Efectivo",
                     "Aut05032016|2016-03-05|237095001|Otros Propinas|0.00|1000.00|Propinas Tarjeta",
                     "Aut05032016|2016-03-05|111005001|Bancos|1000.00|0.00|Propinas Tarjeta"}));
    // Eight of the ten rows: the one without a time and the one without a date are left out. Amex
    // and the zero sale count as marked although neither leaves a line in the end.
    EXPECT_EQ(r.filasMarcadas.value("Rvent"), 8);
    EXPECT_EQ(r.lineasPorFecha.value(QDate(2016, 3, 4)), 1);
    // Lines are counted as written, before the zero ones are removed: one for the purchase, one
    // for cash, one for Visa, four for the tips and one for the zero sale. Seven of these eight
    // remain in Konta.
    EXPECT_EQ(r.lineasPorFecha.value(QDate(2016, 3, 5)), 8);
    EXPECT_EQ(r.lineasEnCeroBorradas, 1);
    EXPECT_EQ(r.filasSinFecha, 1);
    EXPECT_EQ(columna("Rvent", "Hora", "id").filter("**").size(), 8);

    const ResumenComprobante otra = correr();
    EXPECT_TRUE(otra.lineasPorFecha.isEmpty());
    EXPECT_TRUE(otra.filasMarcadas.isEmpty());
    EXPECT_EQ(lineas().size(), 8);
}

// Payments of 5 March go under the name Proveedores Nacionales with the row's text as concept. The
// one of 4 March has them the other way round, its text as name and Pago Proveedores as concept,
// and is written last.
TEST_P(ComprobanteAutomaticoPrueba, SupplierPaymentsOfTheBusinessDateAndCashSidesReadBackwards)
{
    // The close writes a supplier's row with the party it paid; an older row has none, and its text
    // ending in a digit names no party nor account.
    conn().comando("INSERT INTO TERCEROS (nombre, IdDocumento) VALUES ('Distribuidora Andes', '900111222')");
    conn().comando("INSERT INTO TERCEROS (nombre, IdDocumento) VALUES ('Carnes', '800333444')");
    const QString andes = conn().Query("SELECT idTercero FROM TERCEROS WHERE IdDocumento = '900111222'").texto("idTercero");
    const QString carnes = conn().Query("SELECT idTercero FROM TERCEROS WHERE IdDocumento = '800333444'").texto("idTercero");
    // The sign gives the side of 220101001: -50000 becomes a debit of 50000, while the positive
    // 8000 of the next row becomes a credit.
    rvent("Pago Proveedores", "Distribuidora Andes 17", -50000);
    rvent("Pago Proveedores", "Lacteos Sur 4", 8000);
    // Another day's payment is a closed day's, as its close wrote it: the payable debited.
    rvent("Pago Proveedores", "Carnes 9", -1000, "2016-03-04");
    // The 30000 is stored before the 20000 but expected after it, since these cash rows are read
    // from the last to the first.
    rvent("Proveedores", "Pago Proveed. Efectivo", -30000);
    rvent("Proveedores", "Pago Proveed. Efectivo", -20000);
    rvent("Proveedores", "Pago Proveed. Tarjeta", -12000);
    // Rvent refers to the party by its idTercero, whereas the line in Konta must carry the
    // IdDocumento, here 900111222. The ids come from the database, so they are looked up above.
    conn().comando("UPDATE Rvent SET Tercero = ? WHERE NombreProducto = 'Distribuidora Andes 17'", {andes});
    conn().comando("UPDATE Rvent SET Tercero = ? WHERE NombreProducto = 'Carnes 9'", {carnes});
    correr();
    EXPECT_EQ(
        lineas(),
        (QStringList{
            "Aut05032016|2016-03-05|220101001|Proveedores Nacionales|50000.00|0.00|Distribuidora Andes 17",
            "Aut05032016|2016-03-05|220101001|Proveedores Nacionales|0.00|8000.00|Lacteos Sur 4",
            "Aut05032016|2016-03-05|110505001|Caja|0.00|20000.00|Pago Proveedores",
            "Aut05032016|2016-03-05|110505001|Caja|0.00|30000.00|Pago Proveedores",
            "Aut05032016|2016-03-05|111005001|Bancos|0.00|12000.00|Pago Proveedores",
            "Aut04032016|2016-03-04|220101001|Carnes 9|1000.00|0.00|Pago Proveedores"}));
    QStringList terceros;
    // COALESCE shows a missing party as "-", in the same order as the lines above. The 4 that ends
    // "Lacteos Sur 4" must not be taken for a party, and the cash and bank lines have none.
    for (Recordset rs = conn().Query("SELECT COALESCE(Tercero, '-') AS t FROM Konta ORDER BY IdKonta"); !rs.Eof();
         rs.MoveNext())
        terceros << rs.texto("t");
    EXPECT_EQ(terceros, (QStringList{"900111222", "-", "-", "-", "-", "800333444"}));
}

// A posted purchase gives its net cost, its VAT if there is any, and the payment. Arroz for 11600
// with 1600 of tax debits 10000 and 1600 and credits 11600; Gas has no tax and gives two lines.
TEST_P(ComprobanteAutomaticoPrueba, ClosedDaysPurchasesArePostedNetOfTaxWithTheirOwnAccountWordAndWhatPaidThem)
{
    congen("Compras y Gastos", "Arroz", 11600, 1600, "620501001");
    congen("Compras y Gastos", "Gas", 50000, 0, "511095001");
    congen("compras y gastos", "Azucar", 3000, 0, "620501001"); // not the exact concept: only seen
    congen("Compras y Gastos", "Arroz", 5800, 800, "620501001");
    congen("Compras y Gastos", "Retencion", 900, 0, "236540001"); // no word of its own
    congen("Ventas", "Sopa", 9000, 0, "");
    // The VAT paid goes on the account of its rate, as in the close and the export.
    conn().comando("UPDATE CONGEN SET ImpX = 'Iva 16' WHERE Valor = 5800");
    correr();
    EXPECT_EQ(lineas(), (QStringList{"Aut04032016|2016-03-04|620501001|Compras|10000.00|0.00|Arroz",
                                     "Aut04032016|2016-03-04|240801015|Impuesto Sobre las Ventas por "
                                     "Pagar|1600.00|0.00|Impuesto pagado "
                                     "CyG Diarias",
                                     "Aut04032016|2016-03-04|110505001|Compras y Gastos Efectivo|0.00|11600.00|Arroz",
                                     "Aut04032016|2016-03-04|511095001|Gastos|50000.00|0.00|Gas",
                                     "Aut04032016|2016-03-04|110505001|Compras y Gastos Efectivo|0.00|50000.00|Gas",
                                     "Aut04032016|2016-03-04|620501001|Compras|5000.00|0.00|Arroz",
                                     "Aut04032016|2016-03-04|240801005|Impuesto Sobre las Ventas por "
                                     "Pagar|800.00|0.00|Impuesto pagado "
                                     "CyG Diarias",
                                     "Aut04032016|2016-03-04|110505001|Compras y Gastos Efectivo|0.00|5800.00|Arroz",
                                     "Aut04032016|2016-03-04|236540001||900.00|0.00|Retencion",
                                     "Aut04032016|2016-03-04|110505001|Compras y Gastos Efectivo|0.00|900.00|Retencion"}));
    // Being seen and being posted are recorded apart. Azucar gets its Detalle1 like the other
    // purchases, but its Hora stays unmarked because its concept differs in case; the Ventas row
    // gets neither.
    EXPECT_EQ(columna("CONGEN", "Detalle1", "IDCOMANDA"),
              (QStringList{"Si TAAA", "Si TAAA", "Si TAAA", "Si TAAA", "Si TAAA", ""}));
    EXPECT_EQ(columna("CONGEN", "Hora", "IDCOMANDA"),
              (QStringList{"18:00:00**", "18:00:00**", "18:00:00", "18:00:00**", "18:00:00**", "18:00:00"}));
    correr();
    // Azucar is still unmarked on the second run and again yields no line, so the 3 + 2 + 3 + 2
    // lines of the others remain ten.
    EXPECT_EQ(lineas().size(), 10);
}

// A purchase on credit gets no line from its CXPG row: the row is left alone while its day is open
// and only marked once the day is closed. A note with an amount and an account posts two lines,
// one on the supplier's 220101001 and one on the account it names.
TEST_P(ComprobanteAutomaticoPrueba, NotesNeedTheirAccountAndCreditPurchasesAreLeftToTheirDaysClose)
{
    Regimen = "Simplificado";
    // The close of 4 March wrote its voucher; 2 March was closed before the close wrote any.
    conn().comando("INSERT INTO Konta (NumeroComp, TipoComp, Fecha, Codigo, Nombre, Debito, Credito, Concepto) "
                   "VALUES ('Aut04/03/2016', 'Diario', '2016-03-04', '620501001', 'Compras Hoy', 30000, 0, 'x')");
    // A negative amount credits the supplier and debits the named account, both with 2344.5
    // rounded to 2345.
    cxpg(7, "Ferreteria", -2344.5, "Devolucion", "NC", 1305);
    cxpg(7, "Ferreteria", -500, "Devolucion", "NC");                       // no account: refused
    cxpg(7, "Ferreteria", 0, "Ajuste", "NC");                               // nothing to post
    cxpg(8, "Molinos", -200000, "Compras y Gastos", "ND");                  // the open day's close posts it
    cxpg(35, "Carnes Mario", -100000, "Compras y Gastos", "455");           // likewise
    // The voucher of 4 March must be recognised although its number is written with slashes,
    // Aut04/03/2016, while the numbers this job writes have none, as in Aut05032016.
    cxpg(9, "Lacteos", -30000, "Compras y Gastos", "ND", 0, "2016-03-04");  // its close posted it
    // A day closed without its voucher: the purchase's own history rows post its payable.
    cxpg(10, "Viejo", -1000, "Compras y Gastos", "ND", 220505, "2016-03-02");
    const ResumenComprobante r = correr();
    EXPECT_EQ(lineas(), (QStringList{"Aut04/03/2016|2016-03-04|620501001|Compras Hoy|30000.00|0.00|x",
                                     "Aut05032016|2016-03-05|220101001|Ferreteria|0.00|2345.00|NC Devolucion",
                                     "Aut05032016|2016-03-05|1305|Ferreteria|2345.00|0.00|NC Devolucion"}));
    // In storage order: the posted note is marked, the refused one is not, the zero one is. The
    // two purchases of the open day stay unmarked, and those of 4 and 2 March are marked without
    // getting a line.
    EXPECT_EQ(columna("CXPG", "Hora", "IdComanda"),
              (QStringList{"10:15.30**", "10:15.30", "10:15.30**", "10:15.30", "10:15.30", "10:15.30**",
                           "10:15.30**"}));
    // This is Lacteos, whose day has a voucher. Viejo is marked as well but its day has none, so
    // it is not counted here.
    EXPECT_EQ(r.filasDelCierre, 1);
    ASSERT_EQ(r.rechazadas.size(), 1);
    EXPECT_TRUE(r.rechazadas[0].startsWith("CXPG ")) << r.rechazadas[0].toStdString();
    // The text between the table name and the date is not pinned down, so the message is checked
    // by its two ends.
    EXPECT_TRUE(r.rechazadas[0].endsWith(" del 05/03/2016: la línea \"Ferreteria\" de 500,00 no tiene cuenta "
                                         "contable; no se contabilizó."))
        << r.rechazadas[0].toStdString();

    // Nothing is posted twice; the refused note waits for its account.
    const ResumenComprobante otra = correr();
    EXPECT_TRUE(otra.filasMarcadas.isEmpty());
    EXPECT_EQ(otra.rechazadas.size(), 1);
    EXPECT_EQ(lineas().size(), 3);
}

TEST_P(ComprobanteAutomaticoPrueba, ADayWhoseCloseWroteItsVoucherIsNotPostedAgain)
{
    Regimen = "Comun";
    // One line is enough for the day to count as posted. The voucher holds neither the purchase
    // nor the supplier payment stored below, and still no line is added for them.
    conn().comando("INSERT INTO Konta (NumeroComp, TipoComp, Fecha, Codigo, Nombre, Debito, Credito, Concepto) "
                   "VALUES ('Aut05/03/2016', 'Diario', '2016-03-05', '110505001', 'Ventas en  Efectivo', "
                   "116000, 0, 'x')");
    rvent("Venta Diaria", "Total Ventas", 116000);
    rvent("Ventas Efectivo", "Valor Recibido Efectivo", -116000);
    rvent("Compras", "ComprasGastos Efectivo", 40000);
    rvent("Proveedores", "Pago Proveed. Efectivo", -30000);
    congen("Compras y Gastos", "Arroz", 40000, 0, "620501001", "2016-03-05");
    // A voucher covers only its own day: 3 March is posted in the same run, and as it has no tax
    // rows the whole 5000 goes to sales even under "Comun".
    rvent("Venta Diaria", "Total Ventas", 5000, "2016-03-03"); // a day closed without a voucher
    rvent("Ventas Efectivo", "Valor Recibido Efectivo", -5000, "2016-03-03");
    const ResumenComprobante r = correr();
    EXPECT_EQ(lineas(), (QStringList{"Aut05/03/2016|2016-03-05|110505001|Ventas en  Efectivo|116000.00|0.00|x",
                                     "Aut03032016|2016-03-03|414015001|Ventas|0.00|5000.00|Total Ventas",
                                     "Aut03032016|2016-03-03|110505001|Caja|5000.00|0.00|Ventas Efectivo"}));
    // The four Rvent rows and the CONGEN row of 5 March. With the two rows of 3 March, which are
    // posted, six Rvent rows end up marked.
    EXPECT_EQ(r.filasDelCierre, 5);
    EXPECT_EQ(columna("Rvent", "Hora", "id").filter("**").size(), 6);
    EXPECT_EQ(columna("CONGEN", "Hora", "IDCOMANDA"), QStringList{"18:00:00**"});
    EXPECT_TRUE(r.rechazadas.isEmpty());
}

// Days closed without their voucher, their history rows as the close writes them (a table a day: two
// taxes, tips and a delivery charge received, a split payment, a discount, a prepaid deposit and one
// spent, reservation deposits taken, applied, refunded and kept; purchases paid in cash, by card and on
// credit with their VAT and withholdings, and a supplier paid): each day's voucher is the close's,
// account by account, worked out by hand from the documents.
TEST_P(ComprobanteAutomaticoPrueba, ADayClosedWithoutItsVoucherGetsTheVoucherItsCloseWouldWrite)
{
    Regimen = "Comun";
    const struct {
        const char* fecha;
        // Concept, product text and amount. Some rows repeat the same money and must be posted
        // once: the discount of 3350 stands in three rows of 2 March, and the 149750 of Nuevo
        // Saldo is the cash that the other rows of that day already add up to.
        QList<std::tuple<const char*, const char*, double>> filas;
    } dias[] = {
        {"2016-03-02",
         {{"Venta Diaria", "Total Ventas", 88600},
          {"Valor recibido domicilio", "Efectivo", -3000},
          {"Valor recibido propinas", "Efectivo", -3000},
          {"Valor recibido ventas", "Efectivo", -68750},
          {"Valor recibido ventas", "Tarjeta", -16500},
          {"Descuentos en Ventas", "Descuentos en Ventas", 3350},
          {"Descuentos en Ventas Diario", "Descuentos en Ventas", 3350},
          {"Descuentos en Ventas", "Efectivo", 3350},
          {"Abono Pre-Pago", "Efectivo", 40000},
          {"Abono Reserva", "Efectivo", 35000},
          {"Abono Reserva", "Tarjeta", 10000},
          {"Efectivo", "Nuevo Saldo", 149750},
          {"Impuestos Recibidos", "IVA 19", 3610},
          {"Impuestos Recibidos", "Impoconsumo 8", 4640}}},
        {"2016-03-03",
         {{"Venta Diaria", "Total Ventas", 101600},
          {"Valor recibido propinas", "Efectivo", -2000},
          {"Valor recibido ventas", "Abono Reserva", -20000},
          {"Valor recibido ventas", "Cupo Credito", -22700},
          {"Valor recibido ventas", "Efectivo", -10700},
          {"Valor recibido ventas", "Tarjeta", -44850},
          {"Descuentos en Ventas", "Descuentos en Ventas", 3350},
          {"Abono Reserva", "Efectivo", -15000},
          {"Abono Reserva", "Tarjeta", -20000},
          {"Abono Reserva", "Retenido", 10000},
          {"Impuestos Recibidos", "IVA 19", 7410},
          {"Impuestos Recibidos", "Impoconsumo 8", 3840}}},
        {"2016-03-04",
         {{"Compras y Gastos", "Efectivo", 11900},
          {"Pago Proveedores", "CARNES LA 14 7", -50000},
          {"Total Pagos Proveedores", "Proveedores", -50000},
          {"Pago Proveedores", "Efectivo", -50000}}},
    };
    // The payment of 50000 on 4 March also stands in three rows, by supplier, as a total and as
    // cash. It must debit 220101001 once and credit cash once.
    for (const auto& d : dias)
        for (const auto& [concepto, producto, valor] : d.filas)
            rvent(concepto, producto, valor, d.fecha);
    // Bought on 4 March: rice in cash (10.000 and 1.900 of VAT 19), meat on credit (600.000 and 114.000)
    // with 15.480 and 4.272 withheld (the ICA stored on the account of the other, as earlier versions
    // did), gas by card.
    congen("Compras y Gastos", "ARROZ", 11900, 1900, "620501001", "2016-03-04", "Efectivo");
    // What is owed for the meat is its price less both withholdings, 714000 - 15480 - 4272 =
    // 694248. The 50000 paid that day brings the balance down to 644248.
    congen("Compras y Gastos", "CARNE", 714000, 114000, "", "2016-03-04", "Crédito");
    congen("Compras y Gastos", "RETENCION FUENTE", -15480, 0, "236540003", "2016-03-04", "Crédito");
    // Only the text and the amount set this row apart from the one above, yet it must land on
    // 236801001 while the other keeps 236540003.
    congen("Compras y Gastos", "RETENCION ICA", -4272, 0, "236540003", "2016-03-04", "Crédito");
    congen("Compras y Gastos", "GAS", 30000, 0, "513525001", "2016-03-04", "Tarjeta");
    // The meat's payable in the supplier's running account: the purchase's rows post it, once.
    cxpg(7, "CARNES LA 14", -(714000 - 15480 - 4272), "Compras y Gastos", "ND", 0, "2016-03-04");

    const ResumenComprobante r = correr();
    EXPECT_TRUE(r.rechazadas.isEmpty()) << r.rechazadas.join("|").toStdString();
    // Balances are debit less credit, in whole pesos, so credits are negative. On 2 March the
    // debits are 3350 + 149750 + 26500 = 179600 and the credits 80350 + 8250 + 6000 + 85000, the
    // same sum. The delivery charge of 3000 shares 237095001 with the tips of 3000.
    const QMap<QString, QMap<QString, qint64>> esperado{
        {"2016-03-02",
         {{"414015001", -(88600 - 8250)},
          {"240820", -8250},
          {"417501001", 3350},
          {"110505001", 3000 + 3000 + 68750 + 40000 + 35000},
          {"111005001", 16500 + 10000},
          {"237095001", -(3000 + 3000)},
          {"280505001", -(40000 + 35000 + 10000)}}},
        {"2016-03-03",
         {{"414015001", -(101600 - 11250)},
          {"240820", -11250},
          {"417501001", 3350},
          {"280505001", 22700 + 15000 + 20000 + 10000},
          {"429505001", -10000},
          {"110505001", 2000 + 10700 - 15000},
          {"111005001", 20000 + 44850 - 20000},
          {"237095001", -2000}}},
        {"2016-03-04",
         {{"620501001", 10000 + 600000},
          {"240801015", 1900 + 114000},
          {"513525001", 30000},
          {"236540003", -15480},
          {"236801001", -4272},
          {"220101001", -(714000 - 15480 - 4272) + 50000},
          {"110505001", -11900 - 50000},
          {"111005001", -30000}}},
    };
    // On 3 March cash ends negative, 2000 + 10700 - 15000 = -2300, because more was refunded than
    // taken. The applied deposit of 20000 enters and leaves 111005001, which keeps the 44850 of
    // card sales, and the 10000 kept from a reservation moves from 280505001 to 429505001.
    for (auto dia = esperado.cbegin(); dia != esperado.cend(); ++dia) {
        SCOPED_TRACE(dia.key().toStdString());
        QMap<QString, qint64> saldos;
        qint64 debitos = 0, creditos = 0;
        for (Recordset rs = conn().Query("SELECT Codigo, Debito, Credito FROM Konta WHERE Fecha = ?", {dia.key()});
             !rs.Eof(); rs.MoveNext()) {
            // Adding up by account makes the comparison independent of the number and order of the
            // lines that form a balance.
            saldos[rs.texto("Codigo")] += qRound64(rs.numero("Debito") - rs.numero("Credito"));
            debitos += qRound64(rs.numero("Debito"));
            creditos += qRound64(rs.numero("Credito"));
        }
        // An account whose lines cancel out still has an entry here, while the expected tables
        // list no zero balances, so such entries must go before the maps are compared.
        saldos.removeIf([](const auto& it) { return it.value() == 0; });
        EXPECT_EQ(saldos, dia.value());
        EXPECT_EQ(debitos, creditos);
    }
    const int escritas = static_cast<int>(lineas().size());
    correr();
    EXPECT_EQ(lineas().size(), escritas) << "cada fila se contabiliza una vez";
}

TEST_P(ComprobanteAutomaticoPrueba, HalfPesosGoAwayFromZeroAsInvoicesPrintThem)
{
    // 2344,5 and 5e12 + 0,5 have an even peso below them: a banker's rounding would post them short.
    cxpg(7, "A", 2344.5, "Nota", "ND", 1305);
    // The sign swaps the sides: 2344.5 debits 220101001 and credits 1305, -2344.5 does the
    // opposite. Both must give 2345; rounding upwards instead of away from zero would turn the
    // negative one into 2344.
    cxpg(7, "A", -2344.5, "Nota", "NC", 1305);
    // The peso below is odd here, so half-to-even also gives 2346; this row catches an amount that
    // is merely cut off.
    cxpg(7, "A", 2345.5, "Nota", "ND", 1305);
    // A double still holds the half exactly at this size, so a wrong peso here would come from the
    // rounding or a narrower type, not from the amount passed in.
    cxpg(7, "A", -5e12 - 0.5, "Nota", "NC", 1305);
    correr();
    EXPECT_EQ(lineas(), (QStringList{"Aut05032016|2016-03-05|220101001|A|2345.00|0.00|ND Nota",
                                     "Aut05032016|2016-03-05|1305|A|0.00|2345.00|ND Nota",
                                     "Aut05032016|2016-03-05|220101001|A|0.00|2345.00|NC Nota",
                                     "Aut05032016|2016-03-05|1305|A|2345.00|0.00|NC Nota",
                                     "Aut05032016|2016-03-05|220101001|A|2346.00|0.00|ND Nota",
                                     "Aut05032016|2016-03-05|1305|A|0.00|2346.00|ND Nota",
                                     "Aut05032016|2016-03-05|220101001|A|0.00|5000000000001.00|NC Nota",
                                     "Aut05032016|2016-03-05|1305|A|5000000000001.00|0.00|NC Nota"}));
}

// A sales total, its tax line and its mark are kept or undone together. The first day is complete
// before the second fails, so it has to survive the exception.
TEST_P(ComprobanteAutomaticoPrueba, AFailedUnitLeavesItsRowUnmarkedAndKeepsTheUnitsBefore)
{
    Regimen = "Comun";
    rvent("Venta Diaria", "Total Ventas", 116000, "2016-03-05");
    rvent("Venta Diaria", "Total Ventas", 58000, "2016-03-06");
    rvent("Impuestos Recibidos", "Iva 19", 8000, "2016-03-06");
    // The second day's tax line cannot be written: its sales line is written, then undone.
    provocarFallaInsercion(conn(), "Konta", "NEW.Fecha = '2016-03-06' AND NEW.Codigo = '240820'");
    EXPECT_THROW(correr(), DatabaseError);
    // The row of 6 March loses its sales line of 50000 and its mark together, which lets a later
    // run post that day whole. The third row is the tax.
    EXPECT_EQ(columna("Rvent", "Hora", "id"), (QStringList{"21:40:12**", "21:40:12", "21:40:12"}));
    EXPECT_EQ(columna("Konta", "NumeroComp", "IdKonta"), QStringList{"Aut05032016"});
}

TEST_P(ComprobanteAutomaticoPrueba, ARowAnotherStationPostedMeanwhileIsLeftToIt)
{
    // Both rows are unmarked when the run begins, so having been selected is not enough: the
    // second one must be checked again when its turn comes.
    rvent("Venta Diaria", "Total Ventas", 116000, "2016-03-05");
    rvent("Venta Diaria", "Total Ventas", 58000, "2016-03-06");
    // While the first day is being posted, another station posts the second one.
    const QString otraEstacion = "UPDATE Rvent SET Hora = Hora || '**' WHERE Fecha = '2016-03-06'";
    // SQLite takes the statement in the trigger body, while PostgreSQL needs a separate function
    // for the trigger to call.
    if (conn().motor() == MotorBD::SQLite) {
        conn().comando("CREATE TRIGGER otra AFTER INSERT ON Konta BEGIN " + otraEstacion + "; END");
    } else {
        conn().comando("CREATE FUNCTION otra() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN " + otraEstacion +
                       "; RETURN NEW; END $$");
        conn().comando("CREATE TRIGGER otra AFTER INSERT ON Konta FOR EACH ROW EXECUTE FUNCTION otra()");
    }
    const ResumenComprobante r = correr();
    EXPECT_EQ(r.filasMarcadas.value("Rvent"), 1);
    // A second attempt to mark the row would leave four asterisks. The single pair also relies on
    // the first day writing just one line, as the trigger fires for each inserted line and appends
    // a pair each time.
    EXPECT_EQ(columna("Rvent", "Hora", "id"), (QStringList{"21:40:12**", "21:40:12**"}));
    EXPECT_EQ(columna("Konta", "NumeroComp", "IdKonta"), QStringList{"Aut05032016"});
}

TEST_P(ComprobanteAutomaticoPrueba, ZeroLineRemovalKeepsLinesWithAMissingAmount)
{
    // In SQL a comparison with NULL is not true, so a missing amount does not pass for zero.
    // Reading NULL as 0 would also remove codes 2 and 3; code 4 shows that a single cent keeps a
    // line.
    conn().comando("INSERT INTO Konta (NumeroComp, Codigo, Debito, Credito) VALUES "
                   "('Aut05/03/2016', '1', 0, 0), ('Aut05/03/2016', '2', NULL, 0), "
                   "('Aut05/03/2016', '3', 0, NULL), ('Aut05/03/2016', '4', 0, 0.01)");
    EXPECT_EQ(DAO_LineasKonta(conn()).BorrarLineasEnCero(), 1);
    EXPECT_EQ(columna("Konta", "Codigo", "IdKonta"), (QStringList{"2", "3", "4"}));
}

// TEST_P bodies run only through an instantiation like this one. New tests must hold on each
// engine, and SQL that differs between them has to branch on motor(), as the trigger above does.
INSTANCIAR_POR_MOTOR(ComprobanteAutomaticoPrueba);

} // namespace
