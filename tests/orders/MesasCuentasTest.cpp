/*
 * Checks the operations that number, find, move and annotate accounts in Comandas. A move also
 * writes to the Correcciones log and queues rows in COMUNICACIONES, so the tests look at all three
 * tables to see that a refused or failed move leaves nothing behind. Quantities are stored
 * negative: five units read back as -5. Messages to the user collect in mensajes, where their
 * number shows how many calls were refused.
 */
#include "PruebaPedidos.h"

#include "orders/DAO_Comandas.h"

namespace
{

class MesasCuentas : public PruebaPedidos
{
protected:
    DAO_Comandas dao;

    // A line with its amounts, marks and invoice number.
    int lineaCompleta(const QString& mesa, double unidades, double valor, double base, double impuesto,
                      qint64 factura = 0)
    {
        const int id = linea(mesa, "SOPA", unidades, valor, factura);
        // These marks differ from the ones a newly split line gets (X, X and '0'), so a test can
        // tell a kept row from a new one.
        conn().comando("UPDATE Comandas SET BImp = ?, ImpVr = ?, ImpX = '19%', ImprM = ' ', desp = 'S', "
                       "ok = '1', Mesero = 'LUIS', IdProducto = 800 WHERE IdComanda = ?",
                       {base, impuesto, id});
        return id;
    }
    Recordset fila(int id) { return conn().Query("SELECT * FROM Comandas WHERE IdComanda = ?", {id}); }
    int filasCola() { return cuenta("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 6"); }
    int filasLog() { return cuenta("SELECT COUNT(*) FROM Correcciones"); }
    // Every row of the day table, the log and the outbox as stored.
    QStringList guardado()
    {
        QStringList r;
        // The fixed order lets two snapshots be compared as lists. Valor uses format 'f' because
        // the default keeps six significant digits, which would make 9000000001 and 9000000000
        // read the same.
        for (Recordset rs = conn().Query("SELECT IdComanda, idMesa, Cantidad, Valor, idFactura FROM Comandas "
                                         "ORDER BY IdComanda");
             !rs.Eof(); rs.MoveNext())
            r << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(rs.texto("IdComanda"), rs.texto("idMesa"), QString::number(rs.numero("Cantidad")),
                          QString::number(rs.numero("Valor"), 'f', 0), QString::number(rs.numero("idFactura")));
        return r << QString::number(filasLog()) << QString::number(filasCola());
    }
};

const QString kTope = QString::fromUtf8("El valor supera el máximo permitido (10.000.000.000)");

TEST_P(MesasCuentas, CounterAndDeliveryIdsAreReservedOnceEach)
{
    EXPECT_EQ(dao.getMesaMostradorSiguiente(), "1001");
    // The call above already reserved 1001. With tdc back at 0, the next number has to follow from
    // the lines stored below.
    conn().comando("UPDATE Comandas SET tdc = 0 WHERE NombreProducto = 'Registro de Control'");
    for (int n = 1001; n <= 1005; ++n)
        linea(QString::number(n), "SOPA", 1, 1000, 0, n % 2 ? "Pendiente" : "Cancelado");
    // 1002 and 1004 are settled and still not reused: the next is one past the highest, 1005. No
    // line is stored for 1006, so the 1007 given to the other connection shows that the
    // reservation itself is kept in the database.
    EXPECT_EQ(dao.MesaMostradorSiguiente(), 1006);
    // A second station asking right after gets the next one, not the same.
    auto segunda = bd().otraConexion();
    clsConnAdmin* propia = ConexionBD;
    ConexionBD = segunda.get();
    EXPECT_EQ(dao.MesaMostradorSiguiente(), 1007);
    ConexionBD = propia;
    EXPECT_EQ(dao.getMesaDomicilioSiguiente(), 2001);

    // 1999 is the last counter number. With it taken, the text call gives an empty string and the
    // numeric one 0, each with its own message, although lower numbers are unused.
    linea("1999", "SOPA", 1, 1000);
    EXPECT_EQ(dao.getMesaMostradorSiguiente(), "");
    EXPECT_EQ(dao.MesaMostradorSiguiente(), 0);
    ASSERT_EQ(mensajes.mensajes.size(), 2);
    EXPECT_TRUE(mensajes.mensajes[0].texto.contains("1001 a 1999"));

    dao.InicializarTabla();
    EXPECT_EQ(dao.MesaMostradorSiguiente(), 1001);
    EXPECT_EQ(dao.getMesaDomicilioSiguiente(), 2001);
}

TEST_P(MesasCuentas, FreeTableSearchReadsTableNumbers)
{
    EXPECT_EQ(dao.BuscarMesaDomicilio(), 1);
    for (const char* mesa : {"2", "10", "T3", "1005"})
        linea(mesa, "SOPA", 1, 1000);
    // One past the highest plain table number, 10: the free 1 and 3 are passed over, T3 is not a
    // number and 1005 is a counter id.
    EXPECT_EQ(dao.BuscarMesaDomicilio(), 11);
    conn().comando("DELETE FROM Comandas WHERE NombreProducto = 'SOPA'");
    for (int n = 1; n <= 50; ++n) {
        if (n != 7)
            linea(QString::number(n), "SOPA", 1, 1000);
    }
    // With 1 to 50 in use except 7, the gap wins over 51, which comes only once the gap is filled.
    EXPECT_EQ(dao.BuscarMesaDomicilio(), 7);
    linea("7", "SOPA", 1, 1000);
    EXPECT_EQ(dao.BuscarMesaDomicilio(), 51);
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

TEST_P(MesasCuentas, PartialLineMoveSplitsTheAmountsInOneTransaction)
{
    const int id = lineaCompleta("4", 5, 11900, 10000, 1900);
    lineaCompleta("9", 1, 1000, 840, 160, 57);
    // Two of five units take 2/5 of each amount: 11900 gives 4760 and leaves 7140, the base 10000
    // gives 4000 and the tax 1900 gives 760.
    EXPECT_TRUE(dao.TrasladarProducto(id, "9", 2));

    Recordset origen = fila(id);
    EXPECT_EQ(origen.numero("Cantidad"), -3.0);
    EXPECT_EQ(origen.numero("Valor"), 7140.0);
    EXPECT_EQ(origen.numero("BImp"), 6000.0);
    EXPECT_EQ(origen.numero("ImpVr"), 1140.0);
    // The line already on table 9 is id + 1, so a higher id can only be the one the move inserted.
    // It takes that account's invoice 57 and fresh marks but keeps the product id.
    Recordset destino = conn().Query("SELECT * FROM Comandas WHERE idMesa = '9' AND IdComanda > ?", {id + 1});
    ASSERT_EQ(destino.RecordCount(), 1);
    EXPECT_EQ(destino.numero("Cantidad"), -2.0);
    EXPECT_EQ(destino.numero("Valor"), 4760.0);
    EXPECT_EQ(destino.numero("BImp"), 4000.0);
    EXPECT_EQ(destino.numero("ImpVr"), 760.0);
    EXPECT_EQ(destino.texto("ImprM"), "X");
    EXPECT_EQ(destino.texto("desp"), "X");
    EXPECT_EQ(destino.texto("ok"), "0");
    EXPECT_EQ(destino.numero("idFactura"), 57.0);
    EXPECT_EQ(destino.numero("IdProducto"), 800.0);
    EXPECT_EQ(valor("SELECT Concepto FROM Correcciones").toString(), "Traslado producto de la mesa 4 a la mesa 9");
    EXPECT_EQ(filasCola(), 2); // the source line and the new target line

    // Too many units: refused with a message, nothing changes.
    EXPECT_FALSE(dao.TrasladarProducto(id, "9", 6));
    EXPECT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(fila(id).numero("Cantidad"), -3.0);
    // A failure after the insert takes the insert back too.
    conn().comando("DROP TABLE Correcciones");
    EXPECT_ANY_THROW(dao.TrasladarProducto(id, "9", 1));
    EXPECT_EQ(fila(id).numero("Cantidad"), -3.0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE idMesa = '9'"), 2);
    EXPECT_EQ(filasCola(), 2);
}

TEST_P(MesasCuentas, WholeLineMovesKeepTheRow)
{
    // Five units and 0 both mean the whole line here: the row keeps its id, quantity and marks.
    for (double unidades : {5.0, 0.0}) {
        const int id = lineaCompleta("4", 5, 11900, 10000, 1900);
        EXPECT_TRUE(dao.TrasladarProducto(id, "12", unidades));
        Recordset r = fila(id);
        EXPECT_EQ(r.texto("idMesa"), "12");
        EXPECT_EQ(r.numero("Cantidad"), -5.0);
        EXPECT_EQ(r.texto("desp"), "S");
        EXPECT_EQ(r.texto("ok"), "1");
        EXPECT_EQ(r.numero("idFactura"), 0.0);
    }
    EXPECT_FALSE(dao.TrasladarProducto(99999, "12", 1)); // a line gone: nothing happens
    EXPECT_EQ(filasLog(), 2);
}

TEST_P(MesasCuentas, AccountMovesAndFieldWrites)
{
    const int a = linea("12", "SOPA", 1, 1000);
    linea("7", "SOPA", 1, 1000, 57);
    dao.TransladarMesa("12", "7");
    EXPECT_EQ(fila(a).texto("idMesa"), "7");
    // The moved line joins invoice 57 of the account it lands on. Table 20 has no account, so the
    // line moved there keeps its own 31.
    EXPECT_EQ(fila(a).numero("idFactura"), 57.0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Correcciones WHERE idFactura = 57 AND idMesa IN ('12', '7')"), 2);
    EXPECT_EQ(filasCola(), 2);
    const int b = linea("13", "SOPA", 1, 1000, 31);
    dao.TransladarMesa("13", "20");
    EXPECT_EQ(fila(b).numero("idFactura"), 31.0);

    linea("3", "PAN", 1, 1000, 33, "Cancelado");
    conn().comando("INSERT INTO Comandas (idMesa, NombreProducto, Concepto, idFactura) VALUES ('3', "
                   "'Valor recibido ventas', 'Caja Recibido', 33)");
    // By invoice, both the sale and the payment row are written; by table, with invoice 0, the
    // open line is and the settled one is not.
    EXPECT_EQ(dao.setClienteFactura(55, 33, ""), 2);
    const int abierta = linea("5", "PAN", 1, 1000);
    linea("5", "PAN", 1, 1000, 0, "Cancelado");
    EXPECT_EQ(dao.setClienteFactura(56, 0, "5"), 1);
    EXPECT_EQ(fila(abierta).texto("Tercero"), "56");
    EXPECT_EQ(dao.setRecomendadorFactura(8, 0, ""), 0); // neither invoice nor account: nothing

    // The note is 20 characters over the limit and is cut, not refused. The delivery text below
    // goes from 60 characters to 49, on only one of table 5's two lines.
    dao.setDetalleComanda(abierta, QString(DAO_Comandas::kLargoNota + 19, 'a') + "'");
    EXPECT_EQ(fila(abierta).texto("Detalle").size(), DAO_Comandas::kLargoNota);
    dao.setDetalleComanda(abierta, "sin sal, 'bien' cocido");
    EXPECT_EQ(fila(abierta).texto("Detalle"), "sin sal, 'bien' cocido");
    dao.setDetalleDomicilio("5", "Pago en " + QString(52, 'x'));
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE idMesa = '5' AND LENGTH(Detalle1) = 49"), 1);
    dao.setPrePagoFactura(33, "77");
    EXPECT_EQ(valor("SELECT Detalle2 FROM Comandas WHERE idFactura = 33 AND Concepto = 'Ventas'").toString(), "P77");
}

// A line or a whole table moved onto another account may not take it above the ceiling: the move
// is refused with the money boxes' text and writes nothing; up to the ceiling itself it goes on. The
// line on table 7 holds 3 units.
TEST_P(MesasCuentas, AMoveOntoAnAccountStopsAtTheCeiling)
{
    // One of the three units of 9e9 is worth 3e9: on top of 7.5e9 it makes 10.5e9 and is refused,
    // on top of 7e9 it makes exactly 1e10 and passes.
    const struct {
        const char* nombre;
        double en7;
        double en8;
        double unidades; // of the line moved; -1 moves the whole table
        bool pasa;
    } casos[] = {
        {"la mesa", 9e9, 9e9, -1, false},
        {"la linea entera", 9e9, 9e9, 0, false},
        {"una unidad", 9e9, 7.5e9, 1, false},
        {"la mesa hasta el tope", 4e9, 6e9, -1, true},
        {"una unidad hasta el tope", 9e9, 7e9, 1, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        conn().comando("DELETE FROM Comandas WHERE idMesa IN ('7', '8')");
        mensajes.mensajes.clear();
        const int id = lineaCompleta("7", 3, c.en7, c.en7, 0);
        lineaCompleta("8", 1, c.en8, c.en8, 0, 31);
        // Taken again for each case, because the DELETE above clears tables 7 and 8 but not the
        // log or the queue.
        const QStringList antes = guardado();
        const bool movido =
            c.unidades < 0 ? dao.TransladarMesa("7", "8") : dao.TrasladarProducto(id, "8", c.unidades);
        EXPECT_EQ(movido, c.pasa);
        if (c.pasa) {
            EXPECT_TRUE(mensajes.mensajes.isEmpty());
            EXPECT_DOUBLE_EQ(valor("SELECT SUM(Valor) FROM Comandas WHERE idMesa = '8'").toDouble(), 1e10);
        } else {
            EXPECT_EQ(mensajes.textos(), QStringList{kTope});
            EXPECT_EQ(guardado(), antes);
        }
    }
}

INSTANCIAR_POR_MOTOR(MesasCuentas);

} // namespace
