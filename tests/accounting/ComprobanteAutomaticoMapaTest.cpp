#include "PruebaComprobante.h"

#include "accounting/ComprobanteAutomaticoMapa.h"
#include "accounting/NumeroComprobante.h"
#include "closing/ComprobanteDiario.h"
#include "closing/EstadoCierre.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/EsquemaBD.h"
#include "parties/cuentas/AnticiposPrePago.h"

namespace
{

const QString kDiario = QStringLiteral("Aut05/03/2016");

class ComprobanteAutomaticoMapaPrueba : public PruebaComprobante
{
protected:
    void SetUp() override
    {
        PruebaComprobante::SetUp();
        mapaCompleto();
    }

    // Every account the voucher needs, in Registro order.
    void mapaCompleto()
    {
        conn().comando("DELETE FROM XX0101");
        const char* filas[][3] = {
            {"Compras y Gastos", "Efectivo", "110505001"},
            {"Compras y Gastos", "Tarjeta", "111005001"},
            {"Compras y Gastos", "Crédito", "220501001"},
            {"Proveedores", "Proveedores", "220505001"},
            {"Proveedores", "Efectivo", "110505001"},
            {"Proveedores", "Tarjeta", "111005001"},
            {"Propinas Efectivo", "Valor Recibido Efectivo", "110505001"},
            {"Propinas Efectivo", "Valor Recibido Efectivo", "237095001"},
            {"Propinas Tarjeta", "Valor Recibido Tarjeta", "111005001"},
            {"Propinas Tarjeta", "Otro", "999999999"},
            {"Ventas", "Total Ventas", "414015001"},
            {"Ventas Efectivo", "Efectivo", "110505001"},
            {"Ventas Tarjeta", "Visa", "111005001"},
            {"Ventas Tarjeta", "Consignacion", "111005002"},
        };
        for (const auto& f : filas)
            mapa(f[0], f[1], f[2]);
    }

    void mapa(const QString& concepto, const QString& detalle, const QVariant& codigo)
    {
        conn().comando("INSERT INTO XX0101 (Concepto, Detalle, CodigoContable) VALUES (?, ?, ?)",
                       {concepto, detalle, codigo});
    }

    // A line the day close of `fecha` wrote into its voucher.
    void lineaDelCierre(const QDate& fecha, double debito, double credito)
    {
        const EstadoCierre cierre(fecha, QStringLiteral("Admin"), true);
        ComprobanteDiario::AgregarLinea(cierre, QStringLiteral("130505001"), QStringLiteral("Clientes"), debito,
                                        credito, QStringLiteral("Cierre"));
    }

    ResumenComprobanteMapa correr() { return ComprobanteAutomaticoMapa(conn()).ejecutar(); }

    // The day voucher's accounts that do not come to 0, in account order: "code=debits less credits".
    QStringList saldos()
    {
        QStringList r;
        for (Recordset rs = conn().Query("SELECT Codigo, SUM(Debito) - SUM(Credito) AS saldo FROM Konta WHERE "
                                         "NumeroComp = ? GROUP BY Codigo ORDER BY Codigo",
                                         {kDiario});
             !rs.Eof(); rs.MoveNext())
            if (const qint64 saldo = qRound64(rs.numero("saldo")); saldo != 0)
                r << rs.texto("Codigo").trimmed() + "=" + QString::number(saldo);
        return r;
    }
};

TEST_P(ComprobanteAutomaticoMapaPrueba, PostsTheBusinessDateIntoTheDayVoucherUnlessTheClosePostedIt)
{
    ASSERT_EQ(NumeroComprobante::diario(FechaSistemaDia), kDiario);
    lineaDelCierre(QDate(2016, 3, 4), 0, 0); // another day's voucher: left as it is
    rvent("Compras y Gastos", "Efectivo", 40000);
    rvent("Compras y Gastos", "Efectivo", 999, "2016-03-04"); // another date
    congen("Compras y Gastos", "Tomate", 40000, 0, "620501001", "2016-03-05");
    rvent("Proveedores", "Distribuidora Andes", -1234.5);
    rvent("Pago Proveedores", "Efectivo", -1234.5);
    rvent("Venta Diaria", "Total Ventas", 100000);
    // As the close writes the money received; a medium of nothing leaves no line.
    rvent("Valor recibido ventas", "Efectivo", -70000);
    rvent("Valor recibido ventas", "VISA", -30000);
    rvent("Valor recibido ventas", "Consignacion", 0);

    const ResumenComprobanteMapa r = correr();
    EXPECT_FALSE(r.contabilizadoPorCierre);
    const QStringList escritas{
        "Aut04/03/2016|2016-03-04|130505001|Clientes|0.00|0.00|Cierre",
        "Aut05/03/2016|2016-03-05|110505001|Efectivo|0.00|40000.00|Efectivo",
        "Aut05/03/2016|2016-03-05|620501001|Tomate|40000.00|0.00|",
        "Aut05/03/2016|2016-03-05|110505001|Efectivo|0.00|1234.50|Efectivo",
        "Aut05/03/2016|2016-03-05|220505001|Distribuidora Andes|1234.50|0.00|Distribuidora Andes",
        "Aut05/03/2016|2016-03-05|414015001|Total Ventas|0.00|100000.00|Total Ventas",
        "Aut05/03/2016|2016-03-05|110505001|Valor recibido ventas|70000.00|0.00|Efectivo",
        "Aut05/03/2016|2016-03-05|111005001|Valor recibido ventasVISA|30000.00|0.00|VISA"};
    EXPECT_EQ(lineas(), escritas);
    EXPECT_EQ(r.lineasEnCeroBorradas, 1);
    Recordset tercero = conn().Query("SELECT Codigo FROM Konta WHERE Tercero = '0'");
    ASSERT_EQ(tercero.RecordCount(), 1);
    EXPECT_EQ(tercero.texto("Codigo"), "620501001"); // the purchase line names no third party

    // Once the close has written the day's voucher, the day is in the accounts: the voucher adds
    // nothing, replaces nothing and leaves the notes to be posted.
    cxpg(17, "Lacteos Sur", -20000, "Devolucion", "NC", 220505001LL);
    lineaDelCierre(QDate(2016, 3, 5), 100000, 100000);
    const QStringList conCierre = lineas();
    const ResumenComprobanteMapa otra = correr();
    EXPECT_TRUE(otra.contabilizadoPorCierre);
    EXPECT_EQ(otra.lineasAgregadas + otra.lineasReemplazadas + otra.notasMarcadas, 0);
    EXPECT_EQ(lineas(), conCierre);
    EXPECT_EQ(columna("CXPG", "Hora", "IdComanda"), QStringList{"10:15.30"});
}

// In the common regime the sales total holds the taxes its invoices charged, and a purchase the VAT
// it paid and its withholdings (here as earlier versions stored them, twice the amount in the tax
// field and the ICA on the source account): the voucher posts them as the day close does, with the
// money received per medium as the close wrote it, a prepaid deposit owed to the customer and the
// part of it spent, and it balances.
TEST_P(ComprobanteAutomaticoMapaPrueba, SalesTaxVatAndWithholdingsArePostedAsTheCloseDoes)
{
    Regimen = "Comun";
    rvent("Venta Diaria", "Total Ventas", 107000);
    rvent("Impuestos Recibidos", "IVA 19", 9345);
    rvent("Impuestos Recibidos", "Impoconsumo 8", 5000);
    rvent("Valor recibido ventas", "Efectivo", -50000);
    rvent("Valor recibido ventas", "Visa", -50000);
    rvent("Valor recibido ventas", AnticiposPrePago::kMedioConsumo, -7000); // spent from a deposit
    rvent(AnticiposPrePago::kConcepto, "Efectivo", 40000);                  // a prepaid deposit
    congen("Compras y Gastos", "CARNE", 714000, 114000, "620501001", "2016-03-05");
    congen("Compras y Gastos", "RETENCION FUENTE", -15480, -30960, "236540003", "2016-03-05");
    congen("Compras y Gastos", "RETENCION ICA", -4272, -8544, "236540003", "2016-03-05");
    rvent("Compras y Gastos", "Crédito", 694248);

    correr();
    const QString d = "Aut05/03/2016|2016-03-05|";
    const QStringList escritas = lineas();
    for (const QString& recibida : {d + "110505001|Valor recibido ventas|50000.00|0.00|Efectivo",
                                    d + "111005001|Valor recibido ventasVisa|50000.00|0.00|Visa",
                                    d + "280505001|Valor recibido ventasCupo Credito|7000.00|0.00|Cupo Credito",
                                    d + "110505001|Abono Pre-Pago Efectivo|40000.00|0.00|Abono Pre-Pago",
                                    d + "280505001|Abono Pre-Pago Efectivo|0.00|40000.00|Abono Pre-Pago"})
        EXPECT_TRUE(escritas.contains(recibida)) << recibida.toStdString();
    Recordset totales = conn().Query("SELECT SUM(Debito) AS D, SUM(Credito) AS C FROM Konta WHERE NumeroComp = ?",
                                     {kDiario});
    EXPECT_EQ(qRound64(totales.numero("D")), 861000);
    EXPECT_EQ(qRound64(totales.numero("C")), 861000);
    EXPECT_EQ(saldos(), (QStringList{"110505001=90000", "111005001=50000", "220501001=-694248", "236540003=-15480",
                                   "236801001=-4272", "240801015=114000", "240820=-14345", "280505001=-33000",
                                   "414015001=-92655", "620501001=600000"}));
}

// The close writes a supplier payment twice, per kind of payment and per supplier: the money leaves the
// drawer and the bank, and the payable the map names (the close's own when the map's supplier rows are
// only its cash and card rows) is debited for what was paid; the voucher balances.
TEST_P(ComprobanteAutomaticoMapaPrueba, SupplierPaymentsAsTheCloseWritesThemDebitThePayable)
{
    struct Caso {
        const char* mapa;
        bool filaProveedores; // the map's "Proveedores" row that names no kind of payment
        const char* porPagar;
    } casos[] = {{"con fila de proveedores", true, "220505001"}, {"sólo caja y banco", false, "220101001"}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.mapa);
        conn().comando("DELETE FROM Konta");
        conn().comando("DELETE FROM KontaMapa");
        conn().comando("DELETE FROM Rvent");
        mapaCompleto();
        if (!caso.filaProveedores)
            conn().comando("DELETE FROM XX0101 WHERE Concepto = 'Proveedores' AND Detalle = 'Proveedores'");
        rvent("Pago Proveedores", "CARNES ANDINAS 35", -30000);
        rvent("Pago Proveedores", "Efectivo", -30000);
        rvent("Pago Proveedores", "LACTEOS SUR 36", -20000);
        rvent("Pago Proveedores", "Tarjeta", -20000);
        correr();
        EXPECT_EQ(saldos(), (QStringList{"110505001=-30000", "111005001=-20000", QString(caso.porPagar) + "=50000"}));
        EXPECT_TRUE(lineas().contains("Aut05/03/2016|2016-03-05|" + QString(caso.porPagar) +
                                      "|CARNES ANDINAS 35|30000.00|0.00|Pago Proveedores"));
    }
}

// A day with a discounted bill and reservation deposits taken, one applied to its table's bill, one
// refunded and one kept: the discount on the map's account for it (the usual one when the map has
// none), the deposits owed to the customers as the close posts them, and the voucher balances.
TEST_P(ComprobanteAutomaticoMapaPrueba, DiscountsAndReservationDepositsArePostedAsTheCloseDoes)
{
    rvent("Venta Diaria", "Total Ventas", 56200);
    rvent("Valor recibido ventas", "Efectivo", -32850);
    rvent("Valor recibido ventas", AnticiposPrePago::kConceptoReservas, -20000); // the deposit paid the bill
    // The close's discount rows: the day's, its section total and its part per kind of payment.
    rvent("Descuentos en Ventas", "Descuentos en Ventas", 3350);
    rvent("Descuentos en Ventas Diario", "Descuentos en Ventas", 3350);
    rvent("Descuentos en Ventas", "Efectivo", 3350);
    rvent(AnticiposPrePago::kConceptoReservas, "Efectivo", 35000 - 15000); // two taken, one refunded
    rvent(AnticiposPrePago::kConceptoReservas, "Tarjeta", 10000 - 20000);  // one taken, one applied
    rvent(AnticiposPrePago::kConceptoReservas, AnticiposPrePago::kDetalleRetenido, 10000);
    const struct {
        const char* cuentaDelMapa; // of the concept "Descuentos en Ventas"; none when null
        QString saldos;
    } casos[] = {
        {nullptr, "110505001=52850, 111005001=10000, 414015001=-56200, 417501001=3350, 429505001=-10000"},
        {"417505001", "110505001=52850, 111005001=10000, 414015001=-56200, 417505001=3350, 429505001=-10000"},
    };
    for (const auto& c : casos) {
        if (c.cuentaDelMapa)
            mapa("Descuentos en Ventas", "", c.cuentaDelMapa);
        correr();
        EXPECT_EQ(saldos().join(", "), c.saldos);
    }
}

// A sale paid from a prepaid balance leaves a note without an account in the prepaid party's ledger:
// the sale already spends the advance, so the note is no line and the day is posted. A remission's
// note without an account is posted nowhere else: the voucher is refused, naming it.
TEST_P(ComprobanteAutomaticoMapaPrueba, ALedgerNoteIsPostedThroughItsDocumentAndAnyOtherNeedsItsAccount)
{
    rvent("Venta Diaria", "Total Ventas", 12900);
    rvent("Valor recibido ventas", AnticiposPrePago::kMedioConsumo, -12900);
    const auto nota = [this](int tercero, const QString& nombre, const QString& concepto, const QString& factura) {
        conn().comando("INSERT INTO CXPG (IdEmpleado, Nombre, Valor, Concepto, IdProducto, Codigo, IdFactura, "
                       "Fecha, Hora) VALUES (?, ?, 12900, ?, 'ND', 0, ?, '2016-03-05', '10:15.30')",
                       {tercero, nombre, concepto, factura});
    };
    nota(AnticiposPrePago::kTercero, "CENTRAL PREPAGO", "01 - 345", "4");
    nota(9, "LUISA PEREZ", "Consumo Factura N° 5", "5");
    correr();
    const QString d = "Aut05/03/2016|2016-03-05|";
    EXPECT_EQ(lineas(), (QStringList{d + "414015001|Total Ventas|0.00|12900.00|Total Ventas",
                                     d + "280505001|Valor recibido ventasCupo Credito|12900.00|0.00|Cupo Credito"}));
    EXPECT_EQ(columna("CXPG", "Hora", "IdComanda"), (QStringList{"10:15.30", "10:15.30"}));

    nota(17, "LACTEOS SUR", "Remision", "12");
    const QStringList antes = lineas();
    try {
        correr();
        ADD_FAILURE() << "una nota sin cuenta se contabilizó";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.text().contains("LACTEOS SUR") && e.text().contains("no tiene cuenta contable"))
            << e.text().toStdString();
    }
    EXPECT_EQ(lineas(), antes);
}

TEST_P(ComprobanteAutomaticoMapaPrueba, TipsAndDeliveryChargesTheCloseRecordsAreOwedOnWhateverTheirMedium)
{
    rvent("Venta Diaria", "Total Ventas", 100000);
    rvent("Valor recibido ventas", "Efectivo", -70000);
    rvent("Valor recibido ventas", "Visa", -30000);
    rvent("Valor recibido propinas", "Efectivo", -3000);
    rvent("Valor recibido propinas", "Visa", -2000);
    rvent("Valor recibido domicilio", "Efectivo", -4000);
    correr();
    const QString d = "Aut05/03/2016|2016-03-05|";
    const QStringList escritas = lineas();
    for (const QString& linea : {d + "110505001|Valor recibido propinas Efectivo|3000.00|0.00|Efectivo",
                                 d + "237095001|Valor recibido propinas Efectivo|0.00|3000.00|Efectivo",
                                 d + "111005001|Valor recibido propinas Visa|2000.00|0.00|Visa",
                                 d + "237095001|Valor recibido propinas Visa|0.00|2000.00|Visa",
                                 d + "110505001|Valor recibido domicilio Efectivo|4000.00|0.00|Efectivo",
                                 d + "237095001|Valor recibido domicilio Efectivo|0.00|4000.00|Efectivo"})
        EXPECT_TRUE(escritas.contains(linea)) << linea.toStdString() << "\n" << escritas.join("\n").toStdString();
    Recordset totales = conn().Query("SELECT SUM(Debito) AS D, SUM(Credito) AS C FROM Konta WHERE NumeroComp = ?",
                                     {kDiario});
    EXPECT_EQ(qRound64(totales.numero("D")), 109000);
    EXPECT_EQ(qRound64(totales.numero("C")), 109000);
}

TEST_P(ComprobanteAutomaticoMapaPrueba, AVoucherThatDoesNotBalanceIsRefusedNamingItsTotals)
{
    const struct {
        QVariant ventas, recibido;
        QString error; // empty: the voucher is written
    } casos[] = {
        // The totals are the whole voucher's: the note's 20.000 on each side too.
        {90000, -100000, "débitos 120.000, créditos 110.000, diferencia 10.000"},
        {100000, -90000, "débitos 110.000, créditos 120.000, diferencia -10.000"},
        {50000, -50000, ""},
        // A missing amount counts as 0; the note the written voucher posted stays in it.
        {QVariant(), -5000, "débitos 45.000, créditos 40.000, diferencia 5.000"},
    };
    for (const auto& c : casos) {
        conn().comando("DELETE FROM Rvent");
        conn().comando("DELETE FROM CXPG");
        conn().comando("INSERT INTO Rvent (Concepto, NombreProducto, Valor, Fecha, Hora) VALUES "
                       "('Venta Diaria', 'Total Ventas', ?, '2016-03-05', '21:40:12'), "
                       "('Valor recibido ventas', 'Efectivo', ?, '2016-03-05', '21:40:13')",
                       {c.ventas, c.recibido});
        cxpg(17, "Lacteos Sur", -20000, "Devolucion", "NC", 220505001LL);
        const QStringList antes = lineas();
        const QStringList notas = columna("CXPG", "Hora", "IdComanda");
        try {
            correr();
            EXPECT_TRUE(c.error.isEmpty()) << c.error.toStdString();
            EXPECT_EQ(lineas().size(), antes.size() + 4); // the sale, the money, the note's two lines
        } catch (const DatabaseError& e) {
            EXPECT_EQ(e.text(), "No se escribió el comprobante por mapa: el comprobante Aut05/03/2016 no cuadra: " +
                                    c.error + ".");
            EXPECT_EQ(lineas(), antes); // nothing written, the note left unposted
            EXPECT_EQ(columna("CXPG", "Hora", "IdComanda"), notas);
        }
    }
}

TEST_P(ComprobanteAutomaticoMapaPrueba, AnIncompleteMapIsNamedAndNothingIsWritten)
{
    const struct {
        const char* cambio;
        QString mensaje;
    } casos[] = {
        {"DELETE FROM XX0101 WHERE Concepto = 'Compras y Gastos' AND Detalle = 'Efectivo'",
         "Falta en el mapa de cuentas (XX0101) la fila Concepto \"Compras y Gastos\", Detalle \"Efectivo\"."},
        {"UPDATE XX0101 SET CodigoContable = NULL WHERE Concepto = 'Ventas Efectivo'",
         "La fila Concepto \"Ventas Efectivo\", Detalle \"Efectivo\" del mapa de cuentas (XX0101) no tiene "
         "CodigoContable."},
        {"DELETE FROM XX0101 WHERE CodigoContable = '237095001'",
         "El mapa de cuentas (XX0101) está incompleto: Concepto \"Propinas Efectivo\", Detalle \"Valor "
         "Recibido "
         "Efectivo\" necesita dos filas con su CodigoContable."},
        // A medium of the money received that the map does not place.
        {"DELETE FROM XX0101 WHERE Detalle = 'Visa'",
         "Falta en el mapa de cuentas (XX0101) la fila Concepto \"Ventas Tarjeta\", Detalle \"Visa\"."},
    };
    rvent("Venta Diaria", "Total Ventas", 100000);
    rvent("Valor recibido ventas", "Visa", -100000);
    cxpg(17, "Lacteos Sur", -20000, "Devolucion", "NC", 220505001LL);
    const QStringList antes = lineas();
    for (const auto& c : casos) {
        mapaCompleto();
        conn().comando(c.cambio);
        try {
            correr();
            ADD_FAILURE() << c.cambio;
        } catch (const MapaCuentasIncompleto& e) {
            EXPECT_EQ(e.texto(), c.mensaje);
        }
        EXPECT_EQ(lineas(), antes);
        EXPECT_EQ(columna("CXPG", "Hora", "IdComanda"), QStringList{"10:15.30"});
    }
    mapaCompleto();
    FechaSistemaDia = QDate();
    EXPECT_THROW(correr(), MapaCuentasIncompleto); // no business date: no voucher "Aut" of nothing
    EXPECT_EQ(lineas(), antes);
}

TEST_P(ComprobanteAutomaticoMapaPrueba, TipsTakeTheirAccountsOnceForEveryRow)
{
    rvent("Propinas Efectivo", "Valor Recibido Efectivo", -5000);
    rvent("Propinas Tarjeta", "Valor Recibido Tarjeta", -1000);
    correr();
    const QString d = "Aut05/03/2016|2016-03-05|";
    EXPECT_EQ(lineas(),
              (QStringList{d + "110505001|Propinas|5000.00|0.00|Valor Recibido Efectivo",
                           d + "237095001|Valor Recibido Efectivo|0.00|5000.00|Valor Recibido Efectivo",
                           // one matching card row serves both lines
                           d + "111005001|Propinas|1000.00|0.00|Valor Recibido Tarjeta",
                           d + "111005001|Valor Recibido Tarjeta|0.00|1000.00|Valor Recibido Tarjeta"}));

    rvent("Propinas Efectivo", "Valor Recibido Efectivo", 2000);
    correr();
    EXPECT_EQ(lineas().mid(0, 4), // the run replaced its earlier lines
              (QStringList{d + "110505001|Propinas|5000.00|0.00|Valor Recibido Efectivo",
                           d + "237095001|Valor Recibido Efectivo|0.00|5000.00|Valor Recibido Efectivo",
                           d + "110505001|Propinas|0.00|2000.00|Valor Recibido Efectivo",
                           d + "237095001|Valor Recibido Efectivo|2000.00|0.00|Valor Recibido Efectivo"}));
}

TEST_P(ComprobanteAutomaticoMapaPrueba, ASecondRunReplacesItsLinesAndPostsEachNoteOnce)
{
    rvent("Compras y Gastos", "Tarjeta", -7000);
    congen("Compras y Gastos", "Gas", 7000, 0, "511095001", "2016-03-05");
    rvent("Pago Proveedores", "Efectivo", -50000);
    rvent("Proveedores", "Distribuidora Andes", -50000);
    rvent("Venta Diaria", "Total Ventas", 100000);
    rvent("Valor recibido ventas", "Efectivo", -100000);
    cxpg(17, "Lacteos Sur", -20000, "Devolucion", "NC", 220505001LL, "2016-03-02");
    cxpg(18, "Carnes", 3000, "Ajuste", "ND", 220505002LL);
    const ResumenComprobanteMapa primera = correr();
    EXPECT_EQ(primera.notasMarcadas, 2);
    QStringList esperadas = lineas();
    const QString d = "Aut05/03/2016|2016-03-05|";
    EXPECT_TRUE(esperadas.contains(d + "111005001|Tarjeta|0.00|7000.00|Tarjeta"));
    EXPECT_TRUE(esperadas.contains(d + "110505001|Efectivo|0.00|50000.00|Efectivo"));
    EXPECT_TRUE(esperadas.contains(d + "220101001|Lacteos Sur|0.00|20000.00|NC Devolucion"));
    EXPECT_TRUE(esperadas.contains(d + "220505001|Lacteos Sur|20000.00|0.00|NC Devolucion"));
    EXPECT_TRUE(esperadas.contains(d + "220101001|Carnes|3000.00|0.00|ND Ajuste"));
    EXPECT_TRUE(esperadas.contains(d + "220505002|Carnes|0.00|3000.00|ND Ajuste"));
    EXPECT_EQ(columna("CXPG", "Hora", "IdComanda"), (QStringList{"10:15.30**", "10:15.30**"}));

    const ResumenComprobanteMapa segunda = correr();
    EXPECT_EQ(segunda.notasMarcadas, 0);
    EXPECT_EQ(segunda.lineasReemplazadas, primera.lineasAgregadas - 4);
    QStringList despues = lineas();
    esperadas.sort();
    despues.sort();
    EXPECT_EQ(despues, esperadas);
}

// The lines the voucher is made of can be read without writing them, also for a day the close posted:
// they are the lines a run writes (its lines of zero aside), and reading them writes nothing and
// leaves the notes to be posted.
TEST_P(ComprobanteAutomaticoMapaPrueba, ItsLinesAreComputedWithoutWritingAndAreTheOnesARunWrites)
{
    rvent("Compras y Gastos", "Efectivo", -7000);
    congen("Compras y Gastos", "Gas", 7000, 0, "511095001", "2016-03-05");
    rvent("Venta Diaria", "Total Ventas", 100000);
    rvent("Valor recibido ventas", "Efectivo", -100000);
    rvent("Valor recibido ventas", "Consignacion", 0);
    cxpg(17, "Lacteos Sur", -20000, "Devolucion", "NC", 220505001LL, "2016-03-02");
    // As lineas() shows a written line; lines of zero left out.
    const auto calculadas = [this] {
        QStringList r;
        for (const LineaComprobanteMapa& l : ComprobanteAutomaticoMapa(conn()).calcular(QDate(2016, 3, 5)))
            if (l.linea.debito != 0 || l.linea.credito != 0)
                r << QStringList{l.linea.numeroComp, l.linea.fecha.toString(Qt::ISODate), l.linea.codigo,
                                 l.linea.nombre, QString::number(l.linea.debito, 'f', 2),
                                 QString::number(l.linea.credito, 'f', 2), l.linea.concepto}
                         .join('|');
        return r;
    };
    const QStringList antes = calculadas();
    ASSERT_EQ(antes.size(), 6);
    EXPECT_TRUE(lineas().isEmpty());
    EXPECT_EQ(columna("CXPG", "Hora", "IdComanda"), QStringList{"10:15.30"});

    const ResumenComprobanteMapa r = correr();
    EXPECT_EQ(r.notasMarcadas, 1);
    EXPECT_EQ(r.lineasEnCeroBorradas, 1);
    EXPECT_EQ(lineas(), antes);

    // The close posts the day: the voucher leaves it, its lines are still computed from the documents,
    // the note's no more (it is posted).
    lineaDelCierre(QDate(2016, 3, 5), 100000, 100000);
    EXPECT_TRUE(correr().contabilizadoPorCierre);
    EXPECT_EQ(calculadas(), antes.mid(0, 4));
}

TEST_P(ComprobanteAutomaticoMapaPrueba, AnUpgradedDatabaseKeepsTheLinesToReplace)
{
    conn().comando("DROP TABLE KontaMapa");
    for (int vez = 0; vez < 2; ++vez) { // the step may be applied again
        conn().comando("UPDATE brivanta_version SET valor = '8' WHERE clave = 'esquema'");
        EsquemaBD::actualizar(conn());
    }
    EXPECT_EQ(EsquemaBD::versionDe(conn()), EsquemaBD::kVersionActual);
    rvent("Venta Diaria", "Total Ventas", 100000);
    rvent("Valor recibido ventas", "Efectivo", -100000);
    correr();
    correr();
    EXPECT_EQ(lineas().size(), 2); // the sale and the money received for it, once
}

INSTANCIAR_POR_MOTOR(ComprobanteAutomaticoMapaPrueba);

} // namespace
