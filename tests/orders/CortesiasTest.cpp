/*
 * Tests giving goods away: an open table turned into a numbered courtesy, a settled invoice turned
 * into staff consumption, and an invoice zeroed in place. Each test builds an account from order
 * lines, side dishes and payments, calls DAO_Comandas, and then checks the tables the conversion
 * touches together: Comandas, Rvent, Correcciones, the stock journal MOVINVHOY and the
 * COMUNICACIONES rows. The main rules are that stock leaves once, that numbers do not repeat, and
 * that a failure leaves nothing half done.
 */
#include "PruebaPedidos.h"

#include "foundation/station/Instalacion.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/panel/SaldosInventario.h"
#include "orders/DAO_Acompanamientos.h"
#include "orders/DAO_Comandas.h"
#include "support/ImpresionComandasGrabadora.h"

#include <QSet>

namespace
{

class Cortesias : public PruebaPedidos
{
protected:
    DAO_Comandas dao;
    // Collects the vouchers a conversion prints as text, so a test can check both what was printed
    // and that nothing was.
    ImpresionComandasGrabadora impresion;

    void SetUp() override
    {
        // GoogleTest runs only the overriding SetUp, so the base one has to be called here, ahead
        // of the inserts.
        PruebaPedidos::SetUp();
        conn().comando(
            "INSERT INTO INSUMOS (codigo, nombre, Costo, CostoEstimado, Inventario, Categoria, Padre) "
            "VALUES ('500', 'PAPA CRIOLLA', 0, 0, 1, 'Materia Prima', '500'), "
            "('511', 'CARNE', 0, 0, 1, 'Materia Prima', '511')");
        conn().comando(
            "INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, PrecioUnidad) VALUES ('101', 'SOPA', 0)");
    }
    void acompanamiento(int idComanda, double cant)
    {
        // The quantity is for the whole order line, not per unit: a line of 3 soups with 1 here
        // later moves 1 of item 500, not 3. Codes 101 and 500 match the product and supply
        // inserted in SetUp.
        conn().comando("INSERT INTO Acompanamientos (IDCOMANDA, NOMBREPRODUCTO, CODPRODUCTO, ACOMPANAMIENTO, "
                       "CODINSUMO, CANTIDAD, COSTO) VALUES (?, 'SOPA', 101, 'PAPA CRIOLLA', 500, ?, 0)",
                       {idComanda, cant});
    }
    QStringList movimientos()
    {
        QStringList r;
        // Ordering by ID makes the posting order part of what is checked. Ten significant digits
        // hide floating point noise, so 3 × 0.2 reads as 0.6.
        for (Recordset rs = conn().Query("SELECT Codigo, Concepto, Cantidad FROM MOVINVHOY ORDER BY ID");
             !rs.Eof(); rs.MoveNext())
            r << QString("%1|%2|%3")
                     .arg(rs.texto("Codigo"), rs.texto("Concepto"),
                          QString::number(rs.numero("Cantidad"), 'g', 10));
        return r;
    }
    int filas(const QString& tabla) { return cuenta("SELECT COUNT(*) FROM " + tabla); }
    int asientos()
    {
        // The control row is left out by name, so that the count covers only entries made for
        // accounts.
        return cuenta("SELECT COUNT(*) FROM COMANCYG WHERE NombreProducto <> 'Registro de Control'");
    }
    int filasFactura(qint64 factura)
    {
        return cuenta(
            "SELECT COUNT(*) FROM Comandas WHERE idFactura = ? AND NombreProducto <> 'Registro de Control'",
            {factura});
    }
};

TEST_P(Cortesias, CourtesyKeepsTheLinesAndPostsTheSideDishOnce)
{
    const int id = linea("12", "SOPA", 2, 24000);
    acompanamiento(id, 2);
    const qint64 numero = dao.ConvertirCortesia("12", "Consumo Empleados", 0);
    EXPECT_EQ(numero, 1);
    EXPECT_EQ(impresion.impresos, QStringList{"ValeCortesia 12|Consumo Empleados"});
    // The line stays in Comandas at its full 24000 and only changes state and concept; the sales
    // row in Rvent carries the quantity with a value of 0.
    EXPECT_EQ(valor("SELECT Estado || '|' || Concepto FROM Comandas WHERE IdComanda = ?", {id}).toString(),
              "Cortesia|Consumo Empleados");
    EXPECT_EQ(valor("SELECT Valor FROM Comandas WHERE IdComanda = ?", {id}).toDouble(), 24000.0);
    EXPECT_EQ(valor("SELECT Concepto || '|' || Codigo FROM Rvent").toString(), "Consumo Empleados|101");
    EXPECT_EQ(valor("SELECT Cantidad FROM Rvent").toDouble(), -2.0);
    EXPECT_EQ(valor("SELECT Valor FROM Rvent").toDouble(), 0.0);
    // The courtesy number is stored in idFactura of the log row.
    EXPECT_EQ(valor("SELECT Estado || '|' || idFactura FROM Correcciones WHERE Estado = 'Enviado Cortesia'")
                  .toString(),
              "Enviado Cortesia|1");
    // What was given leaves the stock as a sale does, side dish and product, and the close does not
    // post it a second time.
    EXPECT_EQ(movimientos(), (QStringList{"500|Consumo Acompañamiento Consumo Empleados|-2",
                                          "101|Producto Vendido Consumo Empleados|-2"}));
    // The close posts the side dishes not yet taken from stock. This one already left with the
    // conversion, so the journal must stay at two rows.
    DAO_Acompanamientos().ConsolidarCierre();
    EXPECT_EQ(movimientos().size(), 2);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 7"), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 6 AND Funcion = 'A'"), 1);

    // The next courtesy of the day takes the next number.
    linea("13", "SOPA", 1, 12000);
    EXPECT_EQ(dao.ConvertirCortesia("13", "Cortesia", 0), 2);
}

TEST_P(Cortesias, SettledOrEmptyAccountGetsOnlyTheNumber)
{
    const int id = linea("12", "SOPA", 1, 12000);
    // Setting Especie makes the line count as settled, which takes it out of reach of the
    // conversion.
    conn().comando("UPDATE Comandas SET Especie = 'Efectivo' WHERE IdComanda = ?", {id});
    const int comandas = filas("Comandas");
    EXPECT_EQ(dao.ConvertirCortesia("12", "Cortesia", 0), 1);
    // Still 1: the first call logged no courtesy, so the number it returned was not used up.
    EXPECT_EQ(dao.ConvertirCortesia("99", "Cortesia", 0), 1);
    EXPECT_TRUE(impresion.impresos.isEmpty());
    EXPECT_EQ(filas("Comandas"), comandas);
    EXPECT_EQ(filas("Rvent"), 0);
    EXPECT_EQ(filas("Correcciones"), 0);
}

// A courtesy's stock leaves through the day's journal at once; the open day's unposted consumption
// must not take it out a second time, product and side dish alike, before or after another sale.
TEST_P(Cortesias, TheOpenDaysStockCountsACourtesyOnce)
{
    TipoEstacion.clear();
    // Registers the soup itself as a stock item under its product code, so that the product's own
    // movement can be followed besides the side dish's.
    RegistroInsumo sopa;
    sopa.codigo = "101";
    sopa.nombre = "SOPA";
    sopa.Inventario = 1;
    sopa.Categoria = "Producto Terminado";
    ASSERT_EQ(DAO_Inventar().RegistrarInsumo(sopa), 101);
    // Sells through the real order path. Here papas is per soup, unlike the fixture's helper: 2
    // soups with 1 each take 2 from item 500. The line's quantity goes in negative, its value
    // positive and for all units.
    auto vender = [this](const QString& mesa, double unidades, double papas) {
        clsComandas l;
        l.setCodigoAB("101");
        l.setNombreProducto("SOPA");
        l.setCantidad(-unidades);
        l.setValor(12000 * unidades);
        l.setIdComandServer(1);
        l.setMesero("LUIS");
        clsAcompanamientos a;
        a.setFila(1);
        a.setCodigoProducto(101);
        a.setCodigoAcompanamiento(500);
        a.setCantidad(papas);
        QList<clsAcompanamientos> lados{a};
        dao.setCuentaMesa({l}, mesa, lados, 0, 0, 0, false);
    };
    vender("12", 2, 1);
    dao.ConvertirCortesia("12", "Cortesia", 0);
    QHash<QString, double> movido = SaldosInventario::MovidoHoy();
    // Both figures would be -4 if the converted line were counted as open consumption on top of
    // its journal rows.
    EXPECT_DOUBLE_EQ(movido.value("101"), -2);
    EXPECT_DOUBLE_EQ(movido.value("500"), -2);
    // The order screen's sold-out reckoning agrees.
    auto existencia = [this] {
        return valor("SELECT TOTAL FROM INSUMOSAGOTADOS WHERE CODIGO = '500'").toDouble();
    };
    EXPECT_DOUBLE_EQ(existencia(), -2);

    vender("13", 1, 3); // a sale still open counts as before
    movido = SaldosInventario::MovidoHoy();
    // The courtesy's 2 soups plus 1 still open make 3; for the side dish, 2 plus 1 × 3 make 5.
    EXPECT_DOUBLE_EQ(movido.value("101"), -3);
    EXPECT_DOUBLE_EQ(movido.value("500"), -5);
    EXPECT_DOUBLE_EQ(existencia(), -5);
}

TEST_P(Cortesias, TwoStationsConvertingGetTwoNumbers)
{
    linea("12", "SOPA", 1, 12000);
    linea("14", "SOPA", 1, 12000);
    const qint64 primero = dao.ConvertirCortesia("12", "Cortesia", 0);
    // The other station converts through its own connection.
    auto otra = bd().otraConexion();
    clsConnAdmin* propia = ConexionBD;
    // DAOs work on the connection in this global, so swapping it is what makes the next call act
    // as another station. It is put back before the test ends because otra, which owns the second
    // connection, is destroyed there.
    ConexionBD = otra.get();
    const qint64 segundo = DAO_Comandas().ConvertirCortesia("14", "Cortesia", 0);
    ConexionBD = propia;
    EXPECT_EQ(QSet<qint64>({primero, segundo}).size(), 2);
}

TEST_P(Cortesias, StaffConsumptionRemovesTheInvoiceAndPostsItsRecipe)
{
    // The recipe takes 0.2 of item 511 per soup, hence the 0.6 expected for three.
    conn().comando("INSERT INTO RZS (IdProducto, IdInsumo, insumo, cantidad, medida, tipo) VALUES "
                   "('101', '511', 'CARNE', 0.2, 'UNIDAD', 'FIJO')");
    const int id = linea("12", "SOPA", 3, 30000, 44, "Cancelado");
    acompanamiento(id, 1);
    // The payment of 27000 and the discount of 3000 together cover the 30000 sale, so the invoice
    // has rows in both tables that must go with it.
    conn().comando(
        "INSERT INTO Comandas (idMesa, NombreProducto, Valor, Estado, Concepto, idFactura, Detalle) "
        "VALUES ('12', 'Valor recibido ventas', -27000, 'Cancelado', 'Caja Recibido', 44, 'Efectivo')");
    conn().comando("INSERT INTO COMANCYG (NombreProducto, Valor, Estado, Concepto, IdFactura) "
                   "VALUES ('Descuentos en Ventas', 3000, 'Cancelado', 'Descuentos en Ventas', '44')");
    // The counter holds the next number, so 45 makes 44 the last invoice issued.
    control("idFactura = 45");

    dao.ConvertirGastoPersonal(44, "Gasto Personal", true);
    EXPECT_EQ(filasFactura(44), 0);
    EXPECT_EQ(asientos(), 0);
    EXPECT_EQ(filas("Acompanamientos"), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM COMUNICACIONES WHERE Funcion = 'E' AND Tabla = 6"), 2);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM COMUNICACIONES WHERE Funcion = 'E' AND Tabla = 9"), 1);
    EXPECT_EQ(valor("SELECT Concepto || '|' || Codigo FROM Rvent").toString(), "Gasto Personal|101");
    EXPECT_EQ(
        cuenta("SELECT COUNT(*) FROM Correcciones WHERE Estado = 'Enviado Cortesia' AND idFactura = 44"), 1);
    EXPECT_EQ(movimientos(), (QStringList{"500|Consumo Acompañamiento Gasto Personal|-1",
                                          "101|Producto Vendido Gasto Personal|-3",
                                          "511|Producto Preparado Gasto Personal|-0.6"}));
    // Removing the last invoice steps the counter back from 45 to 44, and the number can be given
    // again.
    EXPECT_EQ(dao.getIdFacturaActual(), 44);

    // Not the last invoice issued: the counter stays.
    linea("13", "SOPA", 1, 1000, 40, "Cancelado");
    // The counter is at 44, so 40 is not the last one issued; stepping back for it would hand out
    // a number already used.
    dao.ConvertirGastoPersonal(40, "Gasto Personal", true);
    EXPECT_EQ(dao.getIdFacturaActual(), 44);
}

TEST_P(Cortesias, FailedConversionChangesNothing)
{
    const int id = linea("12", "SOPA", 3, 30000, 44, "Cancelado");
    acompanamiento(id, 1);
    linea("14", "SOPA", 1, 12000);
    // With Rvent gone under that name, both conversions fail when they reach it, which shows
    // whether the work around that step is undone.
    conn().comando("ALTER TABLE Rvent RENAME TO Rvent_fuera");
    EXPECT_ANY_THROW(dao.ConvertirGastoPersonal(44, "Gasto Personal", false));
    EXPECT_ANY_THROW(dao.ConvertirCortesia("14", "Cortesia", 0));
    conn().comando("ALTER TABLE Rvent_fuera RENAME TO Rvent");
    EXPECT_EQ(filasFactura(44), 1);
    // The line of table 14 is still pending, and the checks below find no log row, stock movement
    // or message from either attempt.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE Estado = 'Pendiente'"), 1);
    EXPECT_EQ(filas("Acompanamientos"), 1);
    EXPECT_EQ(filas("MOVINVHOY"), 0);
    EXPECT_EQ(filas("Correcciones"), 0);
    EXPECT_EQ(filas("COMUNICACIONES"), 0);
}

TEST_P(Cortesias, InvoiceCourtesyZeroesTheSaleAndRenamesThePayment)
{
    const int id = linea("12", "SOPA", 2, 24000, 50, "Cancelado");
    conn().comando("INSERT INTO Comandas (idMesa, NombreProducto, Valor, Estado, Concepto, idFactura) VALUES "
                   "('12', 'Valor recibido ventas', -24000, 'Cancelado', 'Caja Recibido', 50), "
                   "('12', 'Valor recibido propinas', 0, 'Cancelado', 'Caja Recibido', 50)");
    // Unlike the other conversions, this one keeps the invoice's rows and sets their values to 0.
    // The old amount survives only in the payment's name, with "..-24000" appended; the tip row,
    // already at 0, keeps its name.
    dao.RegistrarCortesia(50);
    EXPECT_EQ(valor("SELECT Valor FROM Comandas WHERE IdComanda = ?", {id}).toDouble(), 0.0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE NombreProducto = 'Valor recibido ventas..-24000' "
                     "AND Valor = 0"),
              1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE NombreProducto = 'Valor recibido propinas'"), 1);
    EXPECT_EQ(valor("SELECT Concepto FROM Rvent").toString(), "Inventario Cortesia");
    EXPECT_EQ(filas("COMUNICACIONES"), 0);
}

// A TEST_P suite runs only once it is instantiated; this does so for the database engines.
INSTANCIAR_POR_MOTOR(Cortesias);

} // namespace
