/*
 * Checks the sales reports of the business day: invoices by class, taxes, product sales, crosstabs
 * by waiter and cashier, table and kitchen times, stylist results and the export. Each test writes
 * rows with the helpers, sets further columns with plain updates and reads the report back as a
 * list or a Recordset. Column names and their order are compared too, since callers read fields by
 * name. Several reports change with globals such as Regimen and AgrupaVentasLinea, so the fixture
 * sets these two before each test and resets them after it.
 */
#include "PruebaPedidos.h"

#include "foundation/base/Utilidades.h"
#include "foundation/db/EsquemaBD.h"
#include "orders/DAO_Comandas.h"
#include "settings/VariablesGlobales.h"

namespace
{

class VentasDia : public PruebaPedidos
{
protected:
    DAO_Comandas dao;

    void SetUp() override
    {
        PruebaPedidos::SetUp();
        Regimen = "Comun";
        AgrupaVentasLinea = false;
        for (const auto& [codigo, nombre, categoria] :
             {std::tuple{"101", "SOPA", "PLATOS"}, {"102", "JUGO", "BEBIDAS"}, {"103", "ARROZ", "PLATOS"}})
            conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, PrecioUnidad) "
                           "VALUES (?, ?, ?, 0)",
                           {codigo, nombre, categoria});
    }
    void TearDown() override
    {
        // These are globals that outlive the fixture, so a value left here would change the
        // reports of whatever test runs next.
        Regimen.clear();
        AgrupaVentasLinea = false;
        PruebaPedidos::TearDown();
    }
    // A settled sale line of an invoice with its tax.
    int facturada(const QString& mesa, qint64 factura, double valor, double impvr, const QString& impx = "19%")
    {
        // linea writes no tax columns, so they are added to the row by its id. The base is what
        // remains of the value: 10000 with a tax of 1597 gives 8403.
        const int id = linea(mesa, "SOPA", 1, valor, factura, "Cancelado");
        conn().comando("UPDATE Comandas SET ImpX = ?, ImpVr = ?, BImp = ? WHERE IdComanda = ?",
                       {impx, impvr, valor - impvr, id});
        return id;
    }
    // fila becomes the NombreProducto of the receipt and medio its Detalle. The account is fixed
    // at 5, whatever account the invoice was made for, and the amount is stored negative.
    void recibido(const QString& mesero, const QString& fila, const QString& medio, double valor, qint64 factura)
    {
        conn().comando("INSERT INTO Comandas (idMesa, NombreProducto, Valor, Fecha, Hora, Estado, Concepto, "
                       "Detalle, Mesero, idFactura, ok) VALUES ('5', ?, ?, ?, '13:00:00', 'Cancelado', "
                       "'Caja Recibido', ?, ?, ?, '1')",
                       {fila, -valor, FechaSistema, medio, mesero, factura});
    }
    static QStringList columnas(const Recordset& rs) { return rs.columnas(); }
};

TEST_P(VentasDia, InvoicesFallUnderTheClassifiersSalesClass)
{
    // The account alone decides the class. 1000 and 2000 are the first accounts of the counter and
    // of deliveries; lower numbers and accounts such as T2 count as tables.
    const struct {
        const char* mesa;
        const char* clase;
    } casos[] = {{"1005", "Ventas Mostrador"}, {"2010", "Ventas Domicilios"}, {"T2", "Ventas A La Mesa"},
                 {"12", "Ventas A La Mesa"},   {"1000", "Ventas Mostrador"},  {"2000", "Ventas Domicilios"}};
    qint64 factura = 40;
    for (const auto& c : casos)
        facturada(c.mesa, factura++, 10000, 1597);
    linea("12", "SOPA", 1, 5000); // open: not an invoice

    Recordset rs = dao.RelacionFaturas(false);
    EXPECT_EQ(columnas(rs), (QStringList{"IDFACTURA", "TOTAL", "BASE", "IMPUESTO", "MESA"}));
    ASSERT_EQ(rs.RecordCount(), 6);
    // Ungrouped rows come by invoice number. The invoices were numbered from 40 in the order of
    // the cases, so both can be walked together.
    for (const auto& c : casos) {
        EXPECT_EQ(rs.texto("MESA"), c.clase) << c.mesa;
        EXPECT_EQ(rs.numero("BASE"), 8403.0);
        rs.MoveNext();
    }
    // Grouped: by class name, then invoice.
    QStringList orden;
    // mid(7) cuts off "Ventas " and the invoice number is appended, so one string shows the class
    // and the order within it: invoice 41 of account 2010 reads Domicilios41.
    for (Recordset g = dao.RelacionFaturas(true); !g.Eof(); g.MoveNext())
        orden << g.texto("MESA").mid(7) + g.texto("IDFACTURA");
    EXPECT_EQ(orden, (QStringList{"A La Mesa42", "A La Mesa43", "Domicilios41", "Domicilios45", "Mostrador40",
                                  "Mostrador44"}));
    // Under this regime the report has no base and no tax column.
    Regimen = "Simplificado";
    EXPECT_EQ(columnas(dao.RelacionFaturas(true)), (QStringList{"IDFACTURA", "TOTAL", "MESA"}));
}

TEST_P(VentasDia, ClassificationSumsInvoicesAndTheBaseUnderTheCommonRegime)
{
    // A day without invoices still gives one entry with empty texts, for the classes as well as
    // for the taxes.
    EXPECT_EQ(dao.getClasificacionVentas().size(), 1);
    EXPECT_EQ(dao.getClasificacionVentas()[0].NombreProducto, "");
    const QList<ImpuestoCuenta> sinImpuestos = dao.getImpuestosVentas();
    ASSERT_EQ(sinImpuestos.size(), 1);
    EXPECT_EQ(sinImpuestos[0].Impuesto, "");

    facturada("3", 40, 10000, 1597);
    facturada("4", 41, 20000, 3193);
    facturada("T2", 42, 30000, 4790);
    // A single space stands for a line without tax. The sale counts in its class, but gives no
    // entry among the taxes.
    facturada("1005", 43, 5000, 0, " ");
    QList<RegistroRVent> r = dao.getClasificacionVentas();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].Concepto, "Clasificacion Ventas");
    EXPECT_EQ(r[0].NombreProducto, "Ventas A La Mesa");
    EXPECT_EQ(r[0].Cantidad, 3);
    EXPECT_EQ(r[0].Valor, 60000.0);
    // The bases of the three table invoices add up: 8403 + 16807 + 25210 = 50420.
    EXPECT_EQ(r[0].SubTotal, 50420.0);
    EXPECT_EQ(r[0].Fecha, QDate(2025, 3, 7));
    EXPECT_EQ(r[1].NombreProducto, "Ventas Mostrador");
    EXPECT_EQ(r[1].Valor, 5000.0);

    Regimen = "Simplificado";
    r = dao.getClasificacionVentas();
    // Outside the common regime the subtotal is the full value and the tax is not taken off.
    EXPECT_EQ(r[0].SubTotal, 60000.0);

    // Taxes: the " " of lines without tax is left out.
    const QList<ImpuestoCuenta> imp = dao.getImpuestosVentas();
    ASSERT_EQ(imp.size(), 1);
    EXPECT_EQ(imp[0].Impuesto, "19%");
    EXPECT_EQ(imp[0].Base, 50420.0);
    EXPECT_EQ(imp[0].Valor, 9580.0);
    EXPECT_EQ(imp[0].Cantidad, 3);
}

// Each invoice's tax of a rate counts as the invoice prints it: three invoices of 1.481,48 print
// 1.481 each, so the day took 4.443 of that rate, not the 4.444 its lines add up to; two lines of one
// invoice are rounded together.
TEST_P(VentasDia, TheDaysTaxOfARateIsItsInvoicesTaxesAsPrinted)
{
    facturada("3", 40, 20000, 1481.48);
    facturada("4", 41, 20000, 1481.48);
    // The two lines of invoice 42 make 1481.48 together, which rounds to 1481. Rounded one by one
    // they would give 741 + 741 = 1482 and the day 4444.
    facturada("5", 42, 10000, 740.74);
    facturada("5", 42, 10000, 740.74);
    facturada("6", 43, 10800, 800.4, "8%");
    const QList<ImpuestoCuenta> imp = dao.getImpuestosVentas();
    ASSERT_EQ(imp.size(), 2);
    EXPECT_EQ(imp[0].Impuesto, "19%");
    EXPECT_DOUBLE_EQ(imp[0].Valor, 4443);
    EXPECT_NEAR(imp[0].Base, 60000 - 4444.44, 0.005) << "the base stays the lines' sum";
    // The count is of lines, not invoices: three invoices hold four lines at this rate.
    EXPECT_EQ(imp[0].Cantidad, 4);
    EXPECT_EQ(imp[1].Impuesto, "8%");
    EXPECT_DOUBLE_EQ(imp[1].Valor, 800);

    // Billing in cents, the invoices print cents.
    FacturacionDecimales = true;
    const QList<ImpuestoCuenta> centavos = dao.getImpuestosVentas();
    // Put back before the check, because this fixture's TearDown does not reset the flag.
    FacturacionDecimales = false;
    EXPECT_NEAR(centavos[0].Valor, 4444.44, 0.001);
}

TEST_P(VentasDia, ProductSalesCountAbsoluteUnitsAndValuesInTheChosenOrder)
{
    // The two SOPA lines have opposite values, 10000 and -10000. The report adds them without
    // their sign and gives 20000 for 3 + 1 = 4 units, where a plain sum would give 0.
    linea("1", "SOPA", 3, 10000, 0, "Pendiente", "101");
    linea("2", "SOPA", 1, -10000, 0, "Pendiente", "101");
    linea("1", "JUGO", 1, 0, 0, "Pendiente", "102"); // value 0: left out
    linea("1", "JUGO", 2, 4000, 0, "Pendiente", "102");
    linea("1", "ARROZ", 1, 7000, 0, "Pendiente", "103");
    // No product has code 999, so this line does not appear in the report.
    linea("1", "SIN PRODUCTO", 1, 7000, 0, "Pendiente", "999");
    // This product has no category: it is still listed, with an empty Grupo.
    conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, PrecioUnidad) VALUES ('104', 'AGUA', 0)");
    linea("1", "AGUA", 1, 2000, 0, "Pendiente", "104");

    QList<LineaComanda> r = dao.getVentasProductos("00:00:00");
    ASSERT_EQ(r.size(), 5);
    // The first entry is blank and the products start at index 1, which is why the loops below
    // skip index 0.
    EXPECT_EQ(r[0].NombreProducto, "");
    QStringList nombres;
    for (int i = 1; i < r.size(); ++i)
        nombres << r[i].NombreProducto;
    EXPECT_EQ(nombres, (QStringList{"AGUA", "ARROZ", "JUGO", "SOPA"}));
    EXPECT_EQ(r[4].Cantidad, 4.0);
    EXPECT_EQ(r[4].Valor, 20000.0);
    EXPECT_EQ(r[4].CodigoAB, 101);
    EXPECT_EQ(r[4].Grupo, "PLATOS");
    EXPECT_EQ(r[1].Grupo, "");

    // Now the group comes before the name: AGUA without a group, JUGO under BEBIDAS, then ARROZ
    // and SOPA under PLATOS.
    AgrupaVentasLinea = true;
    r = dao.getVentasProductos("");
    nombres.clear();
    for (int i = 1; i < r.size(); ++i)
        nombres << r[i].NombreProducto;
    EXPECT_EQ(nombres, (QStringList{"AGUA", "JUGO", "ARROZ", "SOPA"}));
    EXPECT_EQ(r[0].NombreProducto, "");
}

TEST_P(VentasDia, WaiterAndCashierCrosstabsHaveOneColumnPerNickAndMedium)
{
    const int a = linea("1", "SOPA", 3, 30000);
    const int b = linea("2", "SOPA", 1, 10000);
    const int c = linea("2", "JUGO", 2, 4000);
    conn().comando("UPDATE Comandas SET nick = 'ANA', Negocio = 'COCINA' WHERE IdComanda = ?", {a});
    conn().comando("UPDATE Comandas SET nick = 'LUIS', Negocio = 'COCINA' WHERE IdComanda = ?", {b});
    conn().comando("UPDATE Comandas SET nick = 'LUIS', Negocio = 'BAR' WHERE IdComanda = ?", {c});

    Recordset rs = dao.ProductosMeseros("");
    // The columns after TOTAL come from the data, one for each nick found in the day's lines, so
    // their number changes from day to day.
    EXPECT_EQ(columnas(rs), (QStringList{"NOMBREPRODUCTO", "TOTAL", "ANA", "LUIS"}));
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.texto("NOMBREPRODUCTO"), "JUGO");
    // LUIS alone sold JUGO, so ANA's cell is NULL and not 0; a reader of the crosstab has to
    // expect that.
    EXPECT_TRUE(rs.Fields("ANA").isNull());
    rs.MoveNext();
    // Units keep their stored sign here: -3 of ANA and -1 of LUIS make -4.
    EXPECT_EQ(rs.numero("TOTAL"), -4.0);
    EXPECT_EQ(rs.numero("ANA"), -3.0);
    EXPECT_EQ(rs.numero("LUIS"), -1.0);
    EXPECT_EQ(dao.ProductosMeseros("BAR").RecordCount(), 1);

    recibido("ANA", "Pago", "Efectivo", 30000, 40);
    recibido("ANA", "Pago", "Tarjeta", 12000, 41);
    recibido("ANA", "Pago", "Efectivo", 5000, 42);
    // A receipt of 0 gives LUIS no row in the cashier report.
    recibido("LUIS", "Propina", "Efectivo", 0, 43);
    Recordset caja = dao.getVentaCajeroRs();
    EXPECT_EQ(columnas(caja), (QStringList{"nombreProducto", "mesero", "Efectivo", "Tarjeta"}));
    ASSERT_EQ(caja.RecordCount(), 1);
    // ANA's two cash receipts are added, 30000 + 5000, and come out positive although they are
    // stored negative.
    EXPECT_EQ(caja.numero("Efectivo"), 35000.0);
    EXPECT_EQ(caja.numero("Tarjeta"), 12000.0);
}

TEST_P(VentasDia, TableTimesCountFromArrivalOnTheProgramClock)
{
    // Within one day the count takes in the starting minute: 20:00 to 20:30 gives 31 and 20:10 to
    // 20:30 gives 21. Past midnight it is the plain difference: 23:50 to 00:10 gives 20 and 23:55
    // to 00:10 gives 15.
    const struct {
        QTime llegada;
        QTime ultimo;
        QTime ahora;
        int permanencia;
        int pedido;
    } casos[] = {{{20, 0}, {20, 10}, {20, 30}, 31, 21}, {{23, 50}, {23, 55}, {0, 10}, 20, 15}};
    for (const auto& c : casos) {
        // Both cases use table 7, so the lines of the previous one have to go first.
        conn().comando("DELETE FROM Comandas WHERE Concepto = 'Ventas'");
        const int a = linea("7", "SOPA", 1, 10000);
        const int b = linea("7", "JUGO", 1, 4000);
        linea("8", "SOPA", 1, 1000, 40, "Cancelado"); // settled: not an open account
        conn().comando("UPDATE Comandas SET Hora = ?, Detalle2 = '3' WHERE IdComanda = ?",
                       {c.llegada.toString("HH:mm:ss"), a});
        // A text that is no number adds no persons, so the table has the 3 of its first line.
        conn().comando("UPDATE Comandas SET Hora = ?, Detalle2 = 'x' WHERE IdComanda = ?",
                       {c.ultimo.toString("HH:mm:ss"), b});
        // The date stays 2025-03-07 even for 00:10, so by date the clock stands before the
        // arrival; the result has to come from the hours alone.
        Reloj::fijar(QDateTime(QDate(2025, 3, 7), c.ahora));
        Recordset rs = dao.getTiemposMesaRs();
        EXPECT_EQ(columnas(rs), (QStringList{"IdMesa", "CONSUMO", "ULTIMO", "LLEGADA", "personas", "MOMENTO",
                                             "MOMENTO2", "PERMANENCIA", "PEDIDO"}));
        ASSERT_EQ(rs.RecordCount(), 1);
        EXPECT_EQ(rs.texto("IdMesa"), "7");
        EXPECT_EQ(rs.numero("CONSUMO"), 14000.0);
        EXPECT_EQ(rs.numero("personas"), 3.0);
        EXPECT_EQ(rs.texto("LLEGADA"), c.llegada.toString("HH:mm:ss"));
        EXPECT_EQ(rs.numero("PERMANENCIA"), c.permanencia);
        EXPECT_EQ(rs.numero("PEDIDO"), c.pedido);
    }
}

TEST_P(VentasDia, UpgradeLeavesBillPrintsAndPaymentsOutOfTheOpenAccountsTimes)
{
    // A database of the first version, whose PENDIENTES took every open row.
    conn().comando("DROP VIEW PENDIENTES");
    conn().comando("CREATE VIEW PENDIENTES AS SELECT IdComanda, idMesa, NombreProducto, Cantidad, Valor, Hora, "
                   "Detalle2, Concepto FROM Comandas WHERE Estado = 'Pendiente' ORDER BY IdComanda");
    // The stored version is set back to 1 so that actualizar takes this for an old database and
    // replaces the view.
    conn().comando("UPDATE brivanta_version SET valor = '1' WHERE clave = 'esquema'");
    linea("7", "SOPA", 1, 10000);
    // This print row is later than the order line of 12:00:00. If the view still took it in, the
    // last order would read 23:00:00.
    conn().comando("INSERT INTO Comandas (idMesa, NombreProducto, Valor, Hora, Estado, Concepto) "
                   "VALUES ('7', 'Impresion cuenta', 0, '23:00:00', 'Pendiente', 'Impresion')");

    EsquemaBD::actualizar(conn());
    EXPECT_EQ(EsquemaBD::versionDe(conn()), EsquemaBD::kVersionActual);
    Recordset rs = dao.getTiemposMesaRs();
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.texto("ULTIMO"), "12:00:00");
}

TEST_P(VentasDia, KitchenTimesLeaveOutLinesNotDispatched)
{
    // linea runs while the arguments are built, so each line exists before its tdc is set. The 0
    // marks a line not yet dispatched.
    for (int tdc : {0, 4, 7, 8})
        conn().comando("UPDATE Comandas SET tdc = ? WHERE IdComanda = ?", {tdc, linea("1", "SOPA", 1, 1000)});
    Recordset rs = dao.getTiemposServicioRs();
    // The single quotes belong to the column names, so they must also be given when a field is
    // read.
    EXPECT_EQ(columnas(rs),
              (QStringList{"NOMBREPRODUCTO", "'TIEMPO MAXIMO'", "'TIEMPO MINIMO'", "PROMEDIO", "DATOS"}));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.numero("'TIEMPO MAXIMO'"), 8.0);
    EXPECT_EQ(rs.numero("'TIEMPO MINIMO'"), 4.0);
    // The average is (4 + 7 + 8) / 3. Counting the 0 would give 19 / 4 and a minimum of 0.
    EXPECT_DOUBLE_EQ(rs.numero("PROMEDIO"), 19.0 / 3.0);
    EXPECT_EQ(rs.numero("DATOS"), 3.0);
}

// With the default settings the kitchen monitor's dispatch records the wait at the table step: the
// report shows it. A delivery account's table step holds the hour it left, which is no wait.
TEST_P(VentasDia, TheServiceTimesShowWhatTheMonitorsDispatchRecordedWithTheDefaultSettings)
{
    // The test is only meaningful with this setting off, so it stops here if the default is
    // another one.
    ASSERT_FALSE(DespacharComandasSinValidacion);
    const int ahora = static_cast<int>(Utilidades::MinutosJornadaDbl());
    const int sopa = linea("1", "SOPA", 1, 1000);
    const int domicilio = linea("2007", "SOPA", 1, 1000);
    // IdProducto is set to the minute of the working day twelve minutes ago, so dispatching the
    // lines now records a wait of about 12.
    for (int id : {sopa, domicilio})
        conn().comando("UPDATE Comandas SET IdProducto = ? WHERE IdComanda = ?", {ahora - 12, id});
    dao.setDespachadoMesero(sopa);
    dao.MarcarDespachadoMesa("2007");
    // The kitchen time stays 0, so the one wait in the report must come from the table step.
    EXPECT_EQ(conn().Query("SELECT tdc FROM Comandas WHERE IdComanda = ?", {sopa}).Fields(0).toInt(), 0);

    Recordset rs = dao.getTiemposServicioRs();
    ASSERT_EQ(rs.RecordCount(), 1);
    // Both lines were dispatched, but only the one of table 1 counts; the delivery account 2007 is
    // left out.
    EXPECT_EQ(rs.numero("DATOS"), 1.0);
    EXPECT_GE(rs.numero("'TIEMPO MAXIMO'"), 12.0);
    // ahora has lost its fraction of a minute, so the wait may come out up to one minute above 12.
    EXPECT_LE(rs.numero("'TIEMPO MAXIMO'"), 13.0);
}

TEST_P(VentasDia, StylistQueryAddsTheOpenDayOnlyWhenABoundIsTheBusinessDate)
{
    // These are sales of closed days, kept in CONGEN. ANA's lies before every range asked for
    // below, so she must not appear.
    for (const auto& [mesero, fecha] : {std::pair{"ZOE", "2025-03-01"}, {"BEA", "2025-03-05"}, {"ANA", "2025-02-01"}})
        conn().comando("INSERT INTO CONGEN (NombreProducto, Cantidad, Valor, Fecha, Mesero, Especie, Concepto, "
                       "BImp, ImpVr) VALUES ('SOPA', -1, 11900, ?, ?, 'Efectivo', 'Ventas', '10000', 1900)",
                       {fecha, mesero});
    const int conAcomp = linea("1", "SOPA", 1, 11900);
    const int sola = linea("1", "JUGO", 1, 5000);
    conn().comando("UPDATE Comandas SET Mesero = 'CARLA', Especie = 'Tarjeta', BImp = 10000, ImpVr = 1900 "
                   "WHERE IdComanda = ?",
                   {conAcomp});
    conn().comando("UPDATE Comandas SET Mesero = 'ALBA', BImp = 5000 WHERE IdComanda = ?", {sola});
    // The costs of a line's side dishes are added up as its DESCUENTO: 300 + 200 = 500.
    for (double costo : {300.0, 200.0})
        conn().comando("INSERT INTO Acompanamientos (IDCOMANDA, NOMBREPRODUCTO, COSTO) VALUES (?, 'SOPA', ?)",
                       {conAcomp, costo});

    // Keeps the names in the order of the rows, so the comparisons also check the sorting by
    // MESERO.
    const auto meseros = [&](const QString& desde, const QString& hasta) {
        QStringList r;
        for (Recordset rs = dao.getRendimientoEstilistaRs(desde, hasta); !rs.Eof(); rs.MoveNext())
            r << rs.texto("MESERO");
        return r;
    };
    EXPECT_EQ(meseros("2025-03-01", "2025-03-06"), (QStringList{"BEA", "ZOE"}));
    // The range runs past the business date, but neither bound is equal to it, so the lines of the
    // open day stay out. With 2025-03-07 as either bound, ALBA and CARLA come in.
    EXPECT_EQ(meseros("2025-03-01", "2025-03-10"), (QStringList{"BEA", "ZOE"}));
    EXPECT_EQ(meseros("2025-03-01", "2025-03-07"), (QStringList{"ALBA", "BEA", "CARLA", "ZOE"}));
    EXPECT_EQ(meseros("2025-03-07", "2025-03-09"), (QStringList{"ALBA", "CARLA"}));

    Recordset rs = dao.getRendimientoEstilistaRs("2025-03-07", "2025-03-07");
    EXPECT_EQ(columnas(rs), (QStringList{"IDCOMANDA", "MESERO", "NOMBREPRODUCTO", "CNT", "IDFACTURA", "VALOR",
                                         "ESPECIE", "fecha", "DESCUENTO", "EFECTIVO", "TARJETA", "ANTICIPO",
                                         "CREDITO"}));
    rs.MoveNext(); // CARLA
    // The value goes into the column of the line's Especie, and the cash column reads 0 for a card
    // sale.
    EXPECT_EQ(rs.numero("TARJETA"), 11900.0);
    EXPECT_EQ(rs.numero("EFECTIVO"), 0.0);
    EXPECT_EQ(rs.numero("DESCUENTO"), 500.0);
    EXPECT_EQ(rs.texto("fecha"), "2025-03-07");
}

TEST_P(VentasDia, InvoiceLinesLastTableAndTimeAndTheListsOfTheDay)
{
    const int a = linea("12", "SOPA", 1, 10000, 40, "Cancelado");
    const int b = linea("12", "JUGO", 2, 4000, 40, "Cancelado");
    conn().comando("UPDATE Comandas SET Hora = '12:30:00', Especie = 'Efectivo' WHERE IdComanda = ?", {b});
    recibido("ANA", "Pago", "Efectivo", 14000, 40);
    const QList<LineaComanda> l = dao.getLineasFactura(40);
    // Four entries for three rows: the lines start at index 1 and the receipt comes last, with its
    // own account 5.
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[1].NombreProducto, "SOPA");
    EXPECT_EQ(l[2].Cantidad, -2.0);
    EXPECT_EQ(l[2].Especie, "Efectivo");
    EXPECT_EQ(l[3].Valor, -14000.0);
    EXPECT_EQ(l[3].Mesa, "5");

    // The later of the two lines on account 12 gives the hour. The receipt of 13:00:00 belongs to
    // account 5 and does not count.
    EXPECT_EQ(dao.getMesaHoraFactura(40, "12").Hora, "12:30:00");
    EXPECT_EQ(dao.getMesaHoraFactura(40, "12").Mesa, "12");
    // An invoice that does not exist gives an empty result, not an error.
    EXPECT_EQ(dao.getMesaHoraFactura(41, "12").Mesa, "");
    Q_UNUSED(a);

    conn().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, nombre, empleado) VALUES (9, '77', 'PEDRO', 1)");
    // Only the first row qualifies: the second has no invoice and the third is of the day before.
    conn().comando("INSERT INTO CXPG (IdEmpleado, IdFactura, Fecha) VALUES (9, '40', ?), (9, '', ?), "
                   "(9, '41', '2025-03-06')",
                   {FechaSistema, FechaSistema});
    Recordset credito = dao.ListaFacturasCredito();
    EXPECT_EQ(columnas(credito), (QStringList{"IDFACTURA", "IDEMPLEADO", "NOMBRE", "EMPLEADO"}));
    ASSERT_EQ(credito.RecordCount(), 1);
    EXPECT_EQ(credito.texto("NOMBRE"), "PEDRO");

    conn().comando("INSERT INTO COMANCYG (IdFactura, NombreProducto, Valor) VALUES ('40', 'Descuentos en Ventas', "
                   "1500), ('41', 'Otro', 9)");
    Recordset desc = dao.RelacionFaturasDescuentos();
    EXPECT_EQ(columnas(desc), (QStringList{"IDFACTURA", "DESCUENTO"}));
    ASSERT_EQ(desc.RecordCount(), 1);
    EXPECT_EQ(desc.numero("DESCUENTO"), 1500.0);

    conn().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR) VALUES ('Medios de Pago 77', 'Bono', '77')");
    // recibido writes ok as 1; it is set to 77 here to match the VR of the payment medium just
    // added.
    conn().comando("UPDATE Comandas SET ok = '77' WHERE Concepto = 'Caja Recibido'");
    Recordset medios = dao.getListaMediosPagoRs();
    ASSERT_EQ(medios.RecordCount(), 1);
    EXPECT_EQ(medios.texto("Detalle"), "Efectivo");
}

TEST_P(VentasDia, ExportNamesItsColumnsExactlyAndTellsADatabaseError)
{
    conn().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, nombre) VALUES (56, '901', 'EPS SALUD'), "
                   "(57, '1020', 'JUAN PEREZ')");
    conn().comando("INSERT INTO PW (idTercero, nombre, Documento) VALUES (9003, 'LUIS', '555')");
    const int a = linea("12", "SOPA", 1, 11900, 40, "Cancelado");
    // The entity and the patient are found by their idTercero, 56 and 57, and the seller by name
    // in PW.
    conn().comando("UPDATE Comandas SET Tercero = '56', Usuario = '57', Mesero = 'LUIS', BImp = 10000, "
                   "ImpVr = 1900 WHERE IdComanda = ?",
                   {a});
    recibido("ANA", "Pago", "Tarjeta", 11900, 40);
    linea("12", "JUGO", 1, 100, 41, "Cancelado");
    // Moved to the day before, this line must not be exported, which leaves a single row.
    conn().comando("UPDATE Comandas SET Fecha = '2025-03-06' WHERE NombreProducto = 'JUGO'");

    Recordset rs = dao.getVentasParaExportacionRs();
    EXPECT_EQ(columnas(rs), (QStringList{"IdFactura", "NombreProducto", "Cantidad", "Valor", "Concepto", "Medio Pago",
                                         "Nombre Entidad", "Documento Entidad", "Nombre Paciente",
                                         "Documento Paciente", "Nombre Vendedor", "Documento Vendedor", "Fecha"}));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.numero("Valor"), 11900.0);
    // linea stores no payment kind, so this value comes from the receipt of invoice 40, which
    // gives no row of its own.
    EXPECT_EQ(rs.texto("Medio Pago"), "Tarjeta");
    EXPECT_EQ(rs.texto("Nombre Entidad"), "EPS SALUD");
    EXPECT_EQ(rs.texto("Documento Paciente"), "1020");
    EXPECT_EQ(rs.texto("Documento Vendedor"), "555");

    // Renaming a column makes the query fail. The caller then gets a Recordset that is not open,
    // and the error is shown as one message instead of being thrown, so isOpen has to be checked
    // before reading.
    conn().comando("ALTER TABLE PW RENAME COLUMN Documento TO DocumentoAnterior");
    EXPECT_FALSE(dao.getVentasParaExportacionRs().isOpen());
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(mensajes.mensajes[0].texto.startsWith("Error "));
    EXPECT_TRUE(mensajes.mensajes[0].texto.endsWith(
        ") in procedure getVentasParaExportacionRs of Módulo de clase Dao_Comandas"));
}

INSTANCIAR_POR_MOTOR(VentasDia);

} // namespace
