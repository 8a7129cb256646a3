/*
 * Checks how the marks on rows of Comandas decide what gets printed. ImprM drives the kitchen
 * side: X sends a line to the local ticket of its area, C to the remote one and E to the
 * cancellation ticket, and reading a local or cancellation ticket also claims its lines. The bill
 * side works on ok, idFactura and an added 'Impresion Cuenta' row. Marks set by one call are what
 * the next one finds, so the order of calls inside a test matters.
 */
#include "PruebaPedidos.h"

#include "orders/DAO_Comandas.h"

namespace
{

class MarcasComandas : public PruebaPedidos
{
protected:
    DAO_Comandas dao;

    void SetUp() override
    {
        PruebaPedidos::SetUp();
        // A line's area comes from its product's Negocio. PrecioUnidad is 0 for both, so it is the
        // line's own Valor that decides whether it prints.
        for (const auto& [codigo, nombre, area] :
             {std::tuple{"101", "SOPA DEL DIA", "COCINA"}, {"102", "CERVEZA", "BAR"}})
            conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio, PrecioUnidad) "
                           "VALUES (?, ?, ?, 0)",
                           {codigo, nombre, area});
    }
    // An open line of an account with its kitchen mark.
    int marcada(const QString& mesa, const QString& codigo, const QString& marca, double valor = 10000,
                const QString& nombre = "linea")
    {
        // linea() takes no mark, so a second statement adds it. ok starts at '0' so the bill test
        // can see it change.
        const int id = linea(mesa, nombre, 1, valor, 0, "Pendiente", codigo);
        conn().comando("UPDATE Comandas SET ImprM = ?, Detalle = 'sin hielo', ok = '0' WHERE IdComanda = ?",
                       {marca, id});
        return id;
    }
    QString marca(int id) { return valor("SELECT ImprM FROM Comandas WHERE IdComanda = ?", {id}).toString(); }
    void solicitudCuenta(const QString& mesa)
    {
        conn().comando("INSERT INTO Comandas (idMesa, NombreProducto, Concepto, ImprM, Fecha) VALUES (?, "
                       "'Impresion Cuenta', 'Impresion', 'X', ?)",
                       {mesa, FechaSistema});
    }
};

TEST_P(MarcasComandas, EachAreaClaimsItsOwnLinesOnce)
{
    const int sopa = marcada("4", "101", "X");
    const int cerveza = marcada("4", "102", "X");
    const int gratis = marcada("4", "101", "X", 0);
    const int remota = marcada("4", "101", "C");

    const QList<LineaComanda> cocina = dao.getLineasComanda("COCINA", "4", 0, false);
    // One matching line gives size 2: the lines start at index 1, and a result without lines still
    // has size 1.
    ASSERT_EQ(cocina.size(), 2);
    EXPECT_EQ(cocina[1].idComanda, sopa);
    EXPECT_EQ(cocina[1].NombreProducto, "SOPA DEL DIA"); // the catalogue's name, not the line's
    EXPECT_EQ(cocina[1].Cantidad, -1.0);
    EXPECT_EQ(cocina[1].Detalle, "sin hielo");
    EXPECT_EQ(marca(cerveza), "X");
    EXPECT_EQ(marca(gratis), "X"); // value 0 never goes to the kitchen
    EXPECT_EQ(marca(remota), "C");
    EXPECT_EQ(dao.getLineasComanda("BAR", "4", 0, false)[1].idComanda, cerveza);

    // A second station asking for the same area finds nothing left to print.
    const int otra = marcada("4", "101", "X");
    auto segunda = bd().otraConexion();
    // The DAO works through the global ConexionBD, so swapping it makes the same dao act as
    // another station. segunda owns the connection, so the old pointer has to be back before
    // segunda goes out of scope.
    clsConnAdmin* propia = ConexionBD;
    ConexionBD = segunda.get();
    EXPECT_EQ(dao.getLineasComanda("COCINA", "4", 0, false).size(), 2);
    ConexionBD = propia;
    EXPECT_EQ(dao.getLineasComanda("COCINA", "4", 0, false).size(), 1);
    // A ticket that could not be printed gives its lines back.
    dao.RestaurarMarcaImpresion({otra}, "X");
    EXPECT_EQ(marca(otra), "X");

    // The last argument picks rows marked C instead of X, so otra, just given back, is neither
    // returned nor altered.
    const QList<LineaComanda> remotas = dao.getLineasComanda("COCINA", "4", 0, true);
    ASSERT_EQ(remotas.size(), 2);
    EXPECT_EQ(remotas[1].idComanda, remota);
    EXPECT_EQ(marca(otra), "X");
    EXPECT_EQ(dao.getLineasComanda("PASTELERIA", "4", 0, false).size(), 1);

    conn().comando("UPDATE Comandas SET ImprM = 'E' WHERE IdComanda = ?", {sopa});
    const QList<LineaComanda> anuladas = dao.getLineasAnuladas("COCINA", "4", 0);
    ASSERT_EQ(anuladas.size(), 2);
    EXPECT_EQ(anuladas[1].idComanda, sopa);
    EXPECT_EQ(marca(sopa), " ");
}

TEST_P(MarcasComandas, BillPrintCountsAndNumbersTheAccount)
{
    NumeracionCuentasAbiertas = false;
    for (int i = 0; i < 3; ++i)
        marcada("4", "101", " ");
    EXPECT_FALSE(dao.estaImpresa("4"));
    EXPECT_FALSE(dao.estaImpresa("8"));

    // Without numbering of open accounts the print returns 0, moves ok to '1' on the three lines
    // and adds one row that records the print.
    EXPECT_EQ(dao.MarcarImpresion("4"), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE idMesa = '4' AND Estado = 'Pendiente' AND ok = '1'"), 3);
    Recordset impresion = conn().Query("SELECT * FROM Comandas WHERE NombreProducto = 'Impresion Cuenta'");
    ASSERT_EQ(impresion.RecordCount(), 1);
    EXPECT_EQ(impresion.texto("ok"), "");
    EXPECT_EQ(impresion.texto("Mesero"), "ANA CAJERA");
    EXPECT_EQ(impresion.texto("Concepto"), "Impresion");
    EXPECT_EQ(valor("SELECT idFactura FROM Correcciones WHERE Concepto = 'Impresion Cuenta'").toInt(), 0);
    EXPECT_TRUE(dao.estaImpresa("4"));

    NumeracionCuentasAbiertas = true;
    // The control row holds the next number to give. 700 goes to the three lines and the row moves
    // on to 701; the later print finds 700 on the account and leaves 701 alone.
    control("idFactura = 700");
    EXPECT_EQ(dao.MarcarImpresion("4"), 700);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE idMesa = '4' AND Estado = 'Pendiente' AND ok = '2' "
                     "AND idFactura = 700"),
              3);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Correcciones WHERE Concepto = 'Asignacion idFactura'"), 1);
    // The same account prints again under its number; no new number is taken.
    EXPECT_EQ(dao.MarcarImpresion("4"), 700);
    EXPECT_EQ(valor("SELECT idFactura FROM Comandas WHERE NombreProducto = 'Registro de Control'").toInt(), 701);
}

TEST_P(MarcasComandas, AccountListsAndRequests)
{
    // Nothing to list comes back as one empty string, not as an empty list.
    EXPECT_EQ(dao.getMesasPorImprimir(), QStringList{""});
    EXPECT_EQ(dao.getMesasReimpresion(), QStringList{""});
    EXPECT_EQ(dao.getCuentasPorImprimir(), QStringList{""});

    const int a = marcada("9", "101", "X");
    const int b = marcada("4", "102", "X");
    marcada("4", "101", "X");
    marcada("12", "101", "C");
    solicitudCuenta("2005");
    solicitudCuenta("2005");
    solicitudCuenta("12");
    // Table 12 has a C line and a bill request, and 2005 only requests, so neither belongs here.
    // Listing leaves the marks in place for the call that claims the lines.
    EXPECT_EQ(dao.getMesasPorImprimir(), (QStringList{"4", "9"}));
    EXPECT_EQ(marca(a), "X");
    EXPECT_EQ(marca(b), "X");
    EXPECT_EQ(dao.getMesasReimpresion(), QStringList{"12"});

    // The two requests of 2005 become one entry and both lose their mark. The X that is left is
    // table 12's, which neither call returns.
    EXPECT_EQ(dao.getCuentasPorImprimir(), QStringList{"2005"});
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE NombreProducto = 'Impresion Cuenta' AND ImprM = 'X'"), 1);
    EXPECT_EQ(dao.getCuentasPorImprimir(), QStringList{""}); // answered once
}

TEST_P(MarcasComandas, InvoicePrintNoteKeepsDiscountsAndChange)
{
    const int conDescuento = linea("7", "SOPA DEL DIA", 1, 10000, 33, "Cancelado", "101");
    const int sinDescuento = linea("7", "CERVEZA", 1, 5000, 33, "Cancelado", "102");
    conn().comando("UPDATE Comandas SET Detalle1 = '500' WHERE IdComanda = ?", {conDescuento});
    conn().comando("UPDATE Comandas SET Detalle1 = '0' WHERE IdComanda = ?", {sinDescuento});
    // The payment row uses the same columns differently: Detalle2 is the 17000 handed over,
    // Detalle1 the 2000 of change, and Valor the 15000 of both lines with its sign reversed.
    conn().comando("INSERT INTO Comandas (idMesa, NombreProducto, Valor, Fecha, Hora, Estado, Concepto, Detalle, "
                   "Detalle1, Detalle2, idFactura, Especie, ok) VALUES ('7', 'Valor recibido ventas', -15000, ?, "
                   "'13:00:00', 'Cancelado', 'Caja Recibido', 'Efectivo', '2000', '17000', 33, 'Efectivo', '0')",
                   {FechaSistema});

    // The print note goes into Detalle1, which also holds discounts and change. It may replace the
    // '0', but not the 500 or the 2000 that getCuenta still has to read.
    dao.MarcarFactura("33");
    EXPECT_EQ(valor("SELECT Detalle1 FROM Comandas WHERE IdComanda = ?", {sinDescuento}).toString(), "Imprimir");
    qint64 factura = 33;
    QString mesa;
    const DatosCuenta c = dao.getCuenta(factura, mesa, 0);
    ASSERT_EQ(c.Lineas.size(), 3);
    EXPECT_EQ(c.Lineas[1].Descuento, "500");
    EXPECT_EQ(c.Cambio, 2000.0);
    // A dining table has no delivery detail: the line discount in the same column is not one.
    EXPECT_EQ(c.DetalleDomicilio, "");
}

INSTANCIAR_POR_MOTOR(MarcasComandas);

} // namespace
