/*
 * Settles accounts through DAO_Comandas and checks what reaches the database. Each test writes
 * open lines, reads them with getCuenta, adds payments to the result and passes it to
 * CancelarCuenta, which returns the invoice number, or 0 when it refuses. A settlement touches
 * several tables together: sales and payment rows in Comandas, discount and withholding entries in
 * COMANCYG, and rows for other stations in COMUNICACIONES. The failure tests therefore check that
 * none of these keeps a partial result.
 */
#include "PruebaPedidos.h"

#include "foundation/base/Utilidades.h"
#include "orders/DAO_Comandas.h"

namespace
{

class CancelarCuenta : public PruebaPedidos
{
protected:
    DAO_Comandas dao;

    void SetUp() override
    {
        // The base fixture goes first, because the inserts below need its connection; the settings
        // after it are the plain ones that the expected amounts assume.
        PruebaPedidos::SetUp();
        Regimen = "Simplificado";
        RedondearValores = false;
        FacturacionDecimales = false;
        NumeracionCuentasAbiertas = false;
        // The first element names the pair type and the braced ones after it follow. One product
        // name holds an apostrophe, so quoting is exercised as well.
        for (const auto& [codigo, nombre] :
             {std::pair{"101", "SOPA"}, {"102", "JUGO"}, {"103", "PAN D'ORO"}, {"104", "AGUA"}})
            conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, PrecioUnidad) "
                           "VALUES (?, ?, 'PLATOS', 0)",
                           {codigo, nombre});
    }
    void TearDown() override
    {
        // Settings that the tests change are put back before the base fixture takes itself down.
        Regimen.clear();
        FacturacionDecimales = false;
        PruebaPedidos::TearDown();
    }
    // An open line with its taxable base and tax.
    int lineaImp(const QString& mesa, const QString& codigo, const QString& nombre, double valor,
                 double impvr, const QString& detalle1 = "")
    {
        // The taxable base is the value less the tax, so 60000 with 9580 of tax stores 50420.
        // detalle1 carries the line's own discount, if it has one.
        const int id = linea(mesa, nombre, 1, valor, 0, "Pendiente", codigo);
        conn().comando(
            "UPDATE Comandas SET ImpX = '19%', ImpVr = ?, BImp = ?, Detalle1 = ? WHERE IdComanda = ?",
            {impvr, valor - impvr, detalle1, id});
        return id;
    }
    // Invoice number 0 together with the table reads the account that is still open; the discount
    // is an amount, not a percentage.
    DatosCuenta abierta(const QString& mesa, double descuento = 0)
    {
        qint64 factura = 0;
        QString m = mesa;
        return dao.getCuenta(factura, m, descuento);
    }
    static PagoCuenta pago(int medio, const QString& etiqueta, double valor)
    {
        PagoCuenta p;
        p.Medio = medio;
        p.Etiqueta = etiqueta;
        p.Valor = valor;
        return p;
    }
    // Collects the first column only, so queries that check several fields join them into one
    // text.
    QStringList columna(const QString& sql, const QVariantList& p = {})
    {
        QStringList r;
        for (Recordset rs = conn().Query(sql, p); !rs.Eof(); rs.MoveNext())
            r << rs.Fields(0).toString();
        return r;
    }
    QList<double> valores(const QString& sql, const QVariantList& p = {})
    {
        QList<double> r;
        for (Recordset rs = conn().Query(sql, p); !rs.Eof(); rs.MoveNext())
            r << rs.Fields(0).toDouble();
        return r;
    }
    // Counts the lines still pending in the whole table: after a refused settlement they must all
    // be there.
    int huella() { return cuenta("SELECT COUNT(*) FROM Comandas WHERE Estado = 'Pendiente'"); }
};

TEST_P(CancelarCuenta, PaymentKindAndSalesRowsFollowThePayments)
{
    // The sales take one kind of payment for the whole account, while each payment row keeps its
    // own. Number 7 counts as "Tarjeta" like number 1, so the last case has two payments but is
    // not "Mixto".
    const struct {
        QList<PagoCuenta> pagos;
        const char* tipo;
        QStringList especies;
    } casos[] = {
        {{pago(0, "Efectivo", 10000)}, "Efectivo", {"Efectivo"}},
        {{pago(0, "Efectivo", 4000), pago(2, "Visa", 6000)}, "Mixto", {"Efectivo", "Tarjeta"}},
        // Several kinds of money make the account "Mixto" in whatever order they were paid.
        {{pago(2, "Visa", 6000), pago(0, "Efectivo", 4000)}, "Mixto", {"Tarjeta", "Efectivo"}},
        {{pago(1, "Tarjeta", 6000), pago(99, "Abono Reserva", 4000)}, "Mixto", {"Tarjeta", "Anticipo"}},
        {{pago(99, "Abono Reserva", 10000)}, "Anticipo", {"Anticipo"}},
        {{pago(1, "Tarjeta", 6000), pago(7, "Bonos", 4000)}, "Tarjeta", {"Tarjeta", "Tarjeta"}},
    };
    int mesa = 20;
    for (const auto& c : casos) {
        // Each case uses a table of its own, so that its rows do not mix with the accounts settled
        // before.
        const QString idMesa = QString::number(++mesa);
        lineaImp(idMesa, "101", "SOPA", 10000, 1597);
        DatosCuenta cuentaMesa = abierta(idMesa);
        cuentaMesa.Pagos = c.pagos;
        cuentaMesa.Cambio = 2000;
        const qint64 factura = dao.CancelarCuenta(cuentaMesa);
        ASSERT_GT(factura, 0) << c.tipo << mensajes.textos().join("|").toStdString();
        EXPECT_EQ(
            columna("SELECT Especie FROM Comandas WHERE idFactura = ? AND Concepto = 'Ventas'", {factura}),
            QStringList{c.tipo});
        EXPECT_EQ(columna("SELECT Especie FROM Comandas WHERE idFactura = ? AND Concepto = 'Caja Recibido' "
                          "ORDER BY IdComanda",
                          {factura}),
                  c.especies);
        // Only the first sales row notes the change; every one notes the amount due.
        EXPECT_EQ(columna("SELECT Detalle1 || '/' || Detalle2 FROM Comandas WHERE idFactura = ? "
                          "AND NombreProducto = 'Valor recibido ventas' ORDER BY IdComanda",
                          {factura})
                      .first(),
                  "2000/10000");
        // CancelarCuenta also updates the account passed to it, which then shows the payments.
        EXPECT_TRUE(cuentaMesa.ConPagos);
        EXPECT_EQ(cuentaMesa.PagadoVentas, 10000.0);
    }
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    // One row of this kind for each of the six accounts.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 200"), 6);
}

// The tip is taken from the payments in order and the sales get what is left. Of 5000, the cash
// covers 3000 and the card 2000, which leaves 20000 - 2000 = 18000 for the sales. Payment rows are
// stored as negative values.
TEST_P(CancelarCuenta, TipIsSpreadOverThePaymentsBeforeTheSales)
{
    for (const auto& [idMesa, nombre] : {std::pair{QString("12"), "Valor recibido propinas"},
                                         {QString("2005"), "Valor recibido domicilio"}}) {
        lineaImp(idMesa, "101", "SOPA", 18000, 0);
        DatosCuenta c = abierta(idMesa);
        c.Pagos = {pago(0, "Efectivo", 3000), pago(2, "Visa", 20000)};
        c.PagadoPropina = 5000;
        const qint64 factura = dao.CancelarCuenta(c);
        ASSERT_GT(factura, 0) << mensajes.textos().join("|").toStdString();
        EXPECT_EQ(valores("SELECT Valor FROM Comandas WHERE idFactura = ? AND Concepto = 'Caja Recibido' "
                          "ORDER BY IdComanda",
                          {factura}),
                  (QList<double>{-3000, -2000, -18000}));
        // Values above -18000 are the -3000 and -2000 rows, so this picks the tip part alone. On
        // table 2005 the same amount is booked as a delivery charge.
        EXPECT_EQ(
            columna("SELECT DISTINCT NombreProducto FROM Comandas WHERE idFactura = ? AND Valor > -18000 "
                    "AND Concepto = 'Caja Recibido'",
                    {factura}),
            QStringList{nombre});
        EXPECT_EQ(c.PagadoPropina, 5000.0); // the rebuilt invoice
        EXPECT_EQ(c.PagadoVentas, 18000.0);
    }
}

TEST_P(CancelarCuenta, GlobalDiscountScalesTheTaxesAndIsEnteredAndQueued)
{
    lineaImp("12", "101", "SOPA", 60000, 9580);
    lineaImp("12", "102", "JUGO", 40000, 0);
    // 20000 off 100000 leaves a factor of 0.8 for every line: the base 50420 becomes 40336, its
    // tax 9580 becomes 7664, and the untaxed 40000 becomes 32000.
    DatosCuenta c = abierta("12", 20000);
    c.NotaDescuento = "Cliente 'frecuente'";
    c.Pagos = {pago(0, "Efectivo", 80000)};
    const qint64 factura = dao.CancelarCuenta(c);
    ASSERT_GT(factura, 0) << mensajes.textos().join("|").toStdString();
    EXPECT_EQ(
        valores("SELECT BImp FROM Comandas WHERE idFactura = ? AND Concepto = 'Ventas' ORDER BY IdComanda",
                {factura}),
        (QList<double>{40336, 32000}));
    EXPECT_EQ(
        valores("SELECT ImpVr FROM Comandas WHERE idFactura = ? AND Concepto = 'Ventas' ORDER BY IdComanda",
                {factura}),
        (QList<double>{7664, 0}));
    // The invoice number is bound as text for COMANCYG, while the queries on Comandas bind it as a
    // number.
    const QString n = QString::number(factura);
    EXPECT_EQ(columna("SELECT CodigoC || '|' || Especie || '|' || ok || '|' || Detalle || '|' || IdMesa "
                      "FROM COMANCYG WHERE IdFactura = ?",
                      {n}),
              QStringList{"417501001|Efectivo|0|Fact N° " + n + " Cliente 'frecuente'|87"});
    // The entry holds the discount as a positive amount.
    EXPECT_EQ(valores("SELECT Valor FROM COMANCYG WHERE IdFactura = ?", {n}), QList<double>{20000});
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 9"), 1);
    EXPECT_EQ(c.Total, 80000.0);
}

TEST_P(CancelarCuenta, LineDiscountsAloneRewriteOnlyTheirLines)
{
    lineaImp("12", "101", "SOPA", 60000, 9580, "10000");
    lineaImp("12", "102", "JUGO", 40000, 6387);
    lineaImp("12", "104", "AGUA", 0, 0, "500"); // value 0: nothing to scale by
    DatosCuenta c = abierta("12", 10000);
    // The line discounts make up the whole discount, so nothing is left to spread over the other
    // lines. SOPA keeps 50000 of 60000: 50420 x 5 / 6 = 42016.67, stored as 42017, while JUGO
    // stays at 40000 - 6387 = 33613.
    c.DescuentoLineas = 10000;
    c.Pagos = {pago(2, "Visa", 90000)};
    const qint64 factura = dao.CancelarCuenta(c);
    ASSERT_GT(factura, 0) << mensajes.textos().join("|").toStdString();
    EXPECT_EQ(
        valores("SELECT BImp FROM Comandas WHERE idFactura = ? AND Concepto = 'Ventas' ORDER BY IdComanda",
                {factura}),
        (QList<double>{42017, 33613, 0}));
    EXPECT_EQ(columna("SELECT Especie || ok FROM COMANCYG WHERE IdFactura = ?", {QString::number(factura)}),
              QStringList{"Tarjeta99"});
}

TEST_P(CancelarCuenta, WithholdingEntryByBaseAndRate)
{
    // Replaces the regime from SetUp, under which no withholding is entered.
    Regimen = "Comun";
    // The entry starts at a base of 803331, and its code depends on the source rate. When both
    // rates are set, only the source withholding is entered.
    const struct {
        double valor;
        double rteFte, ica;
        const char* esperado; // name|code, or empty for no entry
    } casos[] = {
        {955964, 0.035, 0, "Retencion Fuente|236540001"},
        {955963, 0.035, 0, ""},
        {955964, 0.015, 0, "Retencion Fuente|236540002"},
        {955964, 0.025, 0, "Retencion Fuente|236540003"},
        {955964, 0, 0.00966, "Retencion ICA|236801001"},
        {955964, 0.035, 0.00966, "Retencion Fuente|236540001"},
    };
    int mesa = 30;
    for (const auto& caso : casos) {
        const QString idMesa = QString::number(++mesa);
        // The tax is the same in each case, so the value alone moves the base: 955964 - 152633 =
        // 803331 reaches the threshold and 955963 stops one short.
        lineaImp(idMesa, "101", "SOPA", caso.valor, 152633); // base 803331 (803330 one unit less)
        DatosCuenta c = abierta(idMesa);
        c.Cliente.regimen = "comun";
        c.Cliente.RteFteP = caso.rteFte;
        c.Cliente.IcaP = caso.ica;
        c.Pagos = {pago(0, "Efectivo", caso.valor)};
        const qint64 factura = dao.CancelarCuenta(c);
        ASSERT_GT(factura, 0) << mensajes.textos().join("|").toStdString();
        const QStringList filas =
            columna("SELECT NombreProducto || '|' || CodigoC FROM COMANCYG WHERE IdFactura = ?",
                    {QString::number(factura)});
        EXPECT_EQ(filas, *caso.esperado ? QStringList{caso.esperado} : QStringList{})
            << caso.valor << caso.rteFte;
        if (*caso.esperado) {
            // The amount is the base times the rate that won, for example 803331 x 0.035 =
            // 28116.585 before rounding.
            EXPECT_EQ(valor("SELECT Valor FROM COMANCYG WHERE IdFactura = ?", {QString::number(factura)})
                          .toDouble(),
                      Utilidades::Redondear(803331 * (caso.rteFte > 0 ? caso.rteFte : caso.ica), false));
        }
    }
}

TEST_P(CancelarCuenta, DocumentRowNamesEveryLine)
{
    // The branch name is expected in the first field of the document row.
    NombreSucursal = "CENTRO";
    lineaImp("12", "101", "SOPA", 5000, 0);
    lineaImp("12", "102", "JUGO", 3000, 0);
    lineaImp("12", "103", "PAN D'ORO", 2000, 0);
    // RETURNING hands back the generated key, which the account needs to refer to this customer;
    // the document row then shows the customer's own code, CL-9, not that key.
    const int cliente =
        conn()
            .Query("INSERT INTO TERCEROS (IdDocumento, nombre, idCliente) VALUES ('900', 'ANA', 'CL-9') "
                   "RETURNING idTercero")
            .Fields(0)
            .toInt();
    DatosCuenta c = abierta("12");
    c.Cliente.idTercero = cliente; // chosen on the payment screen: written on the lines
    c.Pagos = {pago(0, "Efectivo", 10000)};
    const qint64 factura = dao.CancelarCuenta(c);
    ASSERT_GT(factura, 0);
    // Each line name takes a field of its own from Campo14 on. COALESCE is needed because joining
    // a null would turn the whole text into null.
    EXPECT_EQ(
        columna(
            "SELECT Campo4 || '|' || Campo11 || '|' || Campo12 || '|' || Campo13 || '|' || Campo14 || '|' "
            "|| Campo15 || '|' || Campo16 || '|' || COALESCE(Campo17, '-') FROM COMUNICACIONES "
            "WHERE Tabla = 200"),
        QStringList{"CENTRO|CL-9|" + QString::number(factura) + "|10000|SOPA|JUGO|PAN D'ORO|-"});
    // Every row of the invoice is queued for the other stations.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 6"),
              cuenta("SELECT COUNT(*) FROM Comandas WHERE idFactura = ?", {factura}));
}

// 60000 less 10000 leaves 50000 to pay, and only 40000 is offered. The refusal has to undo
// everything, including the scaled taxes and the invoice number.
TEST_P(CancelarCuenta, PaymentsShortOfTheTotalKeepNothing)
{
    lineaImp("12", "101", "SOPA", 60000, 9580);
    // Read before the attempt, so that the checks below can compare the database with its earlier
    // state.
    const qint64 siguiente = dao.getIdFacturaActual();
    const int comandas = cuenta("SELECT COUNT(*) FROM Comandas");
    const int correcciones = cuenta("SELECT COUNT(*) FROM CORRECCIONES");
    DatosCuenta c = abierta("12", 10000);
    c.Pagos = {pago(0, "Efectivo", 40000)};
    EXPECT_EQ(dao.CancelarCuenta(c), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas"), comandas);
    EXPECT_EQ(huella(), 1);
    // The base is still the full 60000 - 9580 = 50420, not the one scaled by the discount.
    EXPECT_EQ(valor("SELECT BImp FROM Comandas WHERE NombreProducto = 'SOPA'").toDouble(), 50420.0);
    // The control record is left out of the count, as it is no entry of this settlement.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM COMANCYG WHERE NombreProducto <> 'Registro de Control'"), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM CORRECCIONES"), correcciones);
    EXPECT_EQ(dao.getIdFacturaActual(), siguiente);
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].texto,
              "Hubo un error en el procedimiento de cancelación de la cuenta... Es necesario volver a "
              "cancelarla\nPor pagar = 50000 - Pagado 40000");
}

TEST_P(CancelarCuenta, DatabaseErrorRollsBackAndTheConnectionGoesOn)
{
    lineaImp("12", "101", "SOPA", 60000, 9580);
    // The discount matters here: it makes the settlement write to COMANCYG, the table that is
    // renamed below.
    DatosCuenta c = abierta("12", 10000);
    c.Pagos = {pago(0, "Efectivo", 50000)};
    // With the table out of reach the settlement fails inside the database, not on a check of
    // amounts. The name is restored right after, since the later steps and the base fixture may
    // use the table.
    conn().comando("ALTER TABLE COMANCYG RENAME TO COMANCYG_FUERA");
    EXPECT_EQ(dao.CancelarCuenta(c), 0);
    conn().comando("ALTER TABLE COMANCYG_FUERA RENAME TO COMANCYG");
    EXPECT_EQ(huella(), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
    // A transaction left open would swallow the next write. The level must be 0, and the update
    // below must be visible from a second connection, which proves that it was committed.
    EXPECT_EQ(conn().nivelTransaccion(), 0);
    conn().comando("UPDATE Comandas SET Detalle = 'sigue' WHERE NombreProducto = 'SOPA'");
    auto otra = bd().otraConexion();
    EXPECT_EQ(otra->Query("SELECT Detalle FROM Comandas WHERE NombreProducto = 'SOPA'").Fields(0).toString(),
              "sigue");
}

// 3333.33 + 3333.33 + 3333.34 is 10000 on paper, but binary fractions need not add up exactly, so
// the payment check has to accept a tiny difference.
TEST_P(CancelarCuenta, CentsSettleWithinHalfACent)
{
    FacturacionDecimales = true;
    lineaImp("12", "101", "SOPA", 3333.33, 0);
    lineaImp("12", "102", "JUGO", 3333.33, 0);
    lineaImp("12", "103", "PAN D'ORO", 3333.34, 0);
    DatosCuenta c = abierta("12");
    c.Pagos = {pago(0, "Efectivo", 10000.00)};
    EXPECT_GT(dao.CancelarCuenta(c), 0) << mensajes.textos().join("|").toStdString();
}

TEST_P(CancelarCuenta, AnAccountIsSettledOnce)
{
    lineaImp("12", "101", "SOPA", 10000, 0);
    DatosCuenta primera = abierta("12");
    // Both copies hold the same open lines, so the second attempt meets an account that the first
    // has already settled.
    DatosCuenta segunda = primera; // another station read the same account
    primera.Pagos = segunda.Pagos = {pago(0, "Efectivo", 10000)};
    EXPECT_GT(dao.CancelarCuenta(primera), 0);
    EXPECT_EQ(dao.CancelarCuenta(segunda), 0);
    // A single payment row shows that the second attempt added nothing.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE NombreProducto = 'Valor recibido ventas'"), 1);

    // An account changed since the payment screen read it is not settled with the old amounts.
    lineaImp("14", "101", "SOPA", 10000, 0);
    // Read before the second line is added, so the account in hand lacks the 3000 of JUGO.
    DatosCuenta leida = abierta("14");
    leida.Pagos = {pago(0, "Efectivo", 13000)}; // even paid in full, the amounts read are stale
    lineaImp("14", "102", "JUGO", 3000, 0);
    EXPECT_EQ(dao.CancelarCuenta(leida), 0);
    // Both lines of table 14 are still pending, while table 12 stays settled.
    EXPECT_EQ(huella(), 2);
    // One message for the repeated settlement and one for the outdated account.
    EXPECT_EQ(mensajes.mensajes.size(), 2);
}

// Supplies the parameter of the TEST_P cases above, which would not run without it.
INSTANCIAR_POR_MOTOR(CancelarCuenta);

} // namespace
