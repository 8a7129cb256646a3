/*
 * Follows side dishes through DAO_Acompanamientos on a real database: recording them with their
 * cost, finding those for a kitchen ticket, turning them into stock movements at the close,
 * counting them as sales and blocking them. Helpers write the ingredient, product, order line and
 * side dish rows directly, so each test controls what the queries find. Side dishes belong to an
 * order line through its id. Lists without results come back as one blank record, which is why
 * several checks expect a size of 1 and an empty name.
 */
#include "PruebaPedidos.h"

#include "orders/DAO_Acompanamientos.h"
#include "orders/DAO_Comandas.h"

namespace
{

class Acompanamientos : public PruebaPedidos
{
protected:
    DAO_Acompanamientos dao;

    // Each ingredient is its own Padre. The estimated cost is a QVariant so that a test can store
    // a null instead of a number.
    void insumo(const QString& codigo, const QString& nombre, double costo, const QVariant& estimado = 0,
                int inventario = 1, const QString& categoria = "Materia Prima")
    {
        conn().comando(
            "INSERT INTO INSUMOS (codigo, nombre, Costo, CostoEstimado, Inventario, Categoria, Padre) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)",
            {codigo, nombre, costo, estimado, inventario, categoria, codigo});
    }
    void producto(const QString& codigo, const QString& nombre, const QString& negocio)
    {
        conn().comando(
            "INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio, PrecioUnidad) VALUES (?, ?, ?, 0)",
            {codigo, nombre, negocio});
    }
    // An order line with its area and print mark.
    int lineaArea(const QString& mesa, const QString& nombre, const QString& negocio, const QString& marca)
    {
        const int id = linea(mesa, nombre, 1, 10000);
        conn().comando("UPDATE Comandas SET Negocio = ?, ImprM = ? WHERE IdComanda = ?",
                       {negocio, marca, id});
        return id;
    }
    // Writes the row straight to the table, past registrar, with the product code fixed at 101 and
    // no cost; nothing is queued. The bound values follow the column order, where the name comes
    // before the code, unlike the parameters.
    void acompanamiento(int idComanda, const QString& producto, qint64 codigo, const QString& nombre,
                        double cant)
    {
        conn().comando("INSERT INTO Acompanamientos (IDCOMANDA, NOMBREPRODUCTO, CODPRODUCTO, ACOMPANAMIENTO, "
                       "CODINSUMO, CANTIDAD, COSTO) VALUES (?, ?, 101, ?, ?, ?, 0)",
                       {idComanda, producto, nombre, codigo, cant});
    }
    // Gives each stock movement as "code|concept|item|quantity|detail" in the order written, so a
    // test can compare the whole journal at once.
    QStringList movimientos()
    {
        QStringList r;
        for (Recordset rs =
                 conn().Query("SELECT Codigo, Concepto, Item, Cantidad, Detalle FROM MOVINVHOY ORDER BY ID");
             !rs.Eof(); rs.MoveNext())
            r << QString("%1|%2|%3|%4|%5")
                     .arg(rs.texto("Codigo"), rs.texto("Concepto"))
                     .arg(rs.numero("Item"))
                     .arg(rs.numero("Cantidad"))
                     .arg(rs.texto("Detalle"));
        return r;
    }
};

TEST_P(Acompanamientos, RecordingCostsTheSideDishAndQueuesItsOwnRow)
{
    insumo("101", "HAMBURGUESA", 0);
    insumo("205", "PAPAS", 1500, 900);
    insumo("206", "ENSALADA", 800, QVariant()); // no estimated cost
    const int idLinea = linea("7", "HAMBURGUESA", 2, 30000);

    dao.registrar(idLinea, 101, 205, 2);
    // This global makes registrar take the estimated cost instead of the normal one; it goes back
    // to 0 before the last call.
    ModoFuncionamiento = 3;
    dao.registrar(idLinea, 101, 205, 2);
    dao.registrar(idLinea, 101, 206, 1);
    ModoFuncionamiento = 0;
    dao.registrar(idLinea, 101, 999, 1); // a side dish missing from the master: no name, no cost

    // Cost is unit cost times quantity: 1500 x 2 = 3000 normally and 900 x 2 = 1800 in mode 3. The
    // salad has no estimated cost, so it counts 0 there even though its normal cost is 800.
    const auto lista = dao.getAcompanamientosLinea(idLinea);
    ASSERT_EQ(lista.size(), 4);
    EXPECT_EQ(lista[0].insumo, "PAPAS");
    EXPECT_EQ(lista[0].producto, "HAMBURGUESA");
    EXPECT_EQ(lista[0].cantidad, 2.0);
    EXPECT_EQ(lista[0].Costo, 3000.0);
    EXPECT_EQ(lista[1].Costo, 1800.0); // estimated cost in mode 3
    EXPECT_EQ(lista[2].Costo, 0.0);    // no estimated cost
    EXPECT_EQ(lista[3].insumo, "");
    EXPECT_EQ(lista[0].CodigoAcompanamiento, 205);
    EXPECT_EQ(lista[0].CodigoProducto, 101);

    Recordset cola = conn().Query("SELECT Tabla, Funcion, Campo1, Campo5 FROM COMUNICACIONES ORDER BY id");
    // Every recording queues a row, the one without a master record included.
    ASSERT_EQ(cola.RecordCount(), 4);
    EXPECT_EQ(cola.texto("Tabla"), "10");
    EXPECT_EQ(cola.texto("Funcion"), "A");
    EXPECT_EQ(cola.texto("Campo5"), "PAPAS");

    // An id without side dishes still gives one blank record, so a caller cannot take the size as
    // the number found.
    EXPECT_EQ(dao.getAcompanamientosLinea(idLinea + 100).size(), 1);
    EXPECT_EQ(dao.getAcompanamientosLinea(idLinea + 100)[0].insumo, "");
}

// The line's print mark selects the ticket: "X" appears in the ordinary call, "C" in the one with
// the last argument true, and a blank mark in neither.
TEST_P(Acompanamientos, KitchenTicketGetsSideDishesMadeInAnotherArea)
{
    producto("300", "PAPAS", "COCINA");
    producto("301", "SALSA BBQ", "PARRILLA");
    const int parrilla = lineaArea("7", "CHURRASCO", "PARRILLA", "X");
    acompanamiento(parrilla, "CHURRASCO", 300, "PAPAS", 1);
    acompanamiento(parrilla, "CHURRASCO", 301, "SALSA BBQ", 1);
    const int remota = lineaArea("7", "POLLO", "PARRILLA", "C");
    acompanamiento(remota, "POLLO", 300, "PAPAS", 2);
    const int impresa = lineaArea("7", "LOMO", "PARRILLA", " ");
    acompanamiento(impresa, "LOMO", 300, "PAPAS", 1);

    const auto cocina = dao.getAcompanamientosComanda("7", 0, "COCINA", false, false);
    // Only the PAPAS of the CHURRASCO qualify: the sauce is made in the grill, the line's own
    // area, and the other two lines carry other marks.
    ASSERT_EQ(cocina.size(), 1);
    EXPECT_EQ(cocina[0].NombreProducto, "PAPAS");
    EXPECT_EQ(cocina[0].Detalle, "Acompañante de \r\nCHURRASCO");
    EXPECT_EQ(cocina[0].idComanda, parrilla);
    // Made in the area of its own line: it goes with the line, on no separate ticket.
    const auto grill = dao.getAcompanamientosComanda("7", 0, "PARRILLA", false, false);
    ASSERT_EQ(grill.size(), 1);
    EXPECT_EQ(grill[0].NombreProducto, "");

    const auto remotos = dao.getAcompanamientosComanda("7", 0, "COCINA", false, true);
    ASSERT_EQ(remotos.size(), 1);
    EXPECT_EQ(remotos[0].Cantidad, 2.0);
    // With the fourth argument true and no area given, two rows come back instead of one.
    EXPECT_EQ(dao.getAcompanamientosComanda("7", 0, "", true, false).size(), 2);
    EXPECT_EQ(dao.getAcompanamientosComanda("8", 0, "", true, false)[0].NombreProducto, "");
}

// A raw ingredient gives one movement, while a prepared product also draws its recipe. Two
// GUACAMOLE take 2 x 0.5 = 1 AGUACATE and 2 x 0.25 = 0.5 LIMON, all written as negative
// quantities.
TEST_P(Acompanamientos, CloseTurnsSideDishesIntoConsumption)
{
    insumo("500", "PAPA CRIOLLA", 0, 0, 1, "Materia Prima");
    insumo("510", "GUACAMOLE", 0, 0, 0, "Producto Terminado");
    insumo("511", "AGUACATE", 0);
    insumo("512", "LIMON", 0);
    conn().comando("UPDATE INSUMOS SET medida = 'Gramos' WHERE codigo = '511'");
    // The last recipe row names the product itself; it must not give a second movement of
    // GUACAMOLE.
    conn().comando(
        "INSERT INTO RZS (IdProducto, IdInsumo, insumo, cantidad, medida, tipo) VALUES "
        "('510', '511', 'AGUACATE', 0.5, 'UNIDAD', 'FIJO'), ('510', '512', 'LIMON', 0.25, 'UNIDAD', 'FIJO'), "
        "('510', '510', 'GUACAMOLE', 1, 'UNIDAD', 'FIJO')");
    const int a = linea("7", "NACHOS", 1, 10000);
    const int b = linea("8", "TACOS", 1, 10000);
    acompanamiento(a, "NACHOS", 510, "GUACAMOLE", 2);
    acompanamiento(b, "TACOS", 500, "PAPA CRIOLLA", 3);
    acompanamiento(b, "TACOS", 777, "SIN MAESTRO", 1); // no ingredient row: left out

    dao.ConsolidarCierre();
    EXPECT_EQ(movimientos(),
              (QStringList{"510|Consumo Acompañamiento|0|-2|Acompañamiento de NACHOS",
                           "511|Producto Preparado para la Venta|4|-1|Insumo de GUACAMOLE 07/03/2025",
                           "512|Producto Preparado para la Venta|4|-0.5|Insumo de GUACAMOLE 07/03/2025",
                           "500|Consumo Acompañamiento|0|-3|Acompañamiento de TACOS"}));
    // One queued row for each of the four movements above.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 8"), 4);
    // Each ingredient in the unit it is kept in; one that names none in the journal's own.
    QStringList unidades;
    for (Recordset rs = conn().Query("SELECT Codigo, Unidad FROM MOVINVHOY WHERE Item = 4 ORDER BY Codigo");
         !rs.Eof(); rs.MoveNext())
        unidades << rs.texto("Codigo") + "|" + rs.texto("Unidad");
    EXPECT_EQ(unidades, (QStringList{"511|Gramos", "512|Unidad"}));

    // The journal is emptied so that the next check sees only what ConsolidaComanda writes. That
    // call handles the single line b, adds the given text to the concept and, unlike the close,
    // keeps the side dish missing from the master.
    conn().comando("DELETE FROM MOVINVHOY");
    dao.ConsolidaComanda(b, "Gasto Personal");
    EXPECT_EQ(movimientos(),
              (QStringList{"500|Consumo Acompañamiento Gasto Personal|0|-3|Acompañamiento de TACOS",
                           "777|Consumo Acompañamiento Gasto Personal|0|-1|Acompañamiento de TACOS"}));

    // The day table's emptying takes the side dishes with it.
    DAO_Comandas().InicializarTabla();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Acompanamientos"), 0);
}

TEST_P(Acompanamientos, SalesCountAndBlockingList)
{
    // Nothing is sold yet, so this is the single blank record.
    EXPECT_EQ(dao.getVentasConAcompanamientos().size(), 1);
    const int a = linea("7", "PAPAS", 2, 6000, 0, "Pendiente", "300");
    linea("8", "PAPAS", 1, 3000, 0, "Pendiente", "300");
    acompanamiento(a, "CHURRASCO", 300, "PAPAS", 4);
    acompanamiento(a, "CHURRASCO", 301, "ARROZ", 1);
    const auto ventas = dao.getVentasConAcompanamientos();
    ASSERT_EQ(ventas.size(), 2);
    EXPECT_EQ(ventas[0].NombreProducto, "ARROZ");
    EXPECT_EQ(ventas[1].NombreProducto, "PAPAS");
    EXPECT_EQ(ventas[1].CodigoAB, 300);
    // Units sold as a product and as a side dish are added: 2 + 1 + 4 = 7.
    EXPECT_EQ(ventas[1].Cantidad, 7.0);

    conn().comando("INSERT INTO RZS (IdProducto, IdInsumo, insumo, tipo, Actualiza) VALUES "
                   "('1', '1203', 'PAPAS', 'VARIABLE 1', 'X'), ('2', '1203', 'PAPAS', 'FIJO', 'X'), "
                   "('3', '1204', 'ARROZ', 'VARIABLE 2', 'X')");
    dao.setBloquearAcompanamiento("1203");
    // Blocking marks both recipe rows of the ingredient, the fixed one as well as the variable
    // one.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM RZS WHERE IdInsumo = '1203' AND Actualiza = 'B'"), 2);
    auto lista = dao.getListaAgrupada();
    // Three recipe rows give two entries: the ingredient with two rows is listed once.
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista[1].CodigoAcompanamiento(), 1203);
    EXPECT_TRUE(lista[1].bloqueado());
    EXPECT_FALSE(lista[0].bloqueado());
    dao.setHabilitarAcompanamiento("1203");
    // Enabling puts "X" back on both rows, which with the untouched ARROZ makes three.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM RZS WHERE Actualiza = 'X'"), 3);
}

// The product sale and the side dish agree in name, code and quantity. A union that drops
// duplicate rows would merge them and report 3 instead of 3 + 3 = 6.
TEST_P(Acompanamientos, EqualProductAndSideDishRowsBothCount)
{
    linea("7", "PAPAS", 3, 9000, 0, "Pendiente", "300");
    const int hamburguesa = linea("8", "HAMBURGUESA", 1, 9000, 0, "Pendiente", "101");
    acompanamiento(hamburguesa, "HAMBURGUESA", 300, "PAPAS", 3);
    const auto ventas = dao.getVentasConAcompanamientos();
    ASSERT_EQ(ventas.size(), 2);
    EXPECT_EQ(ventas[1].NombreProducto, "PAPAS");
    EXPECT_EQ(ventas[1].Cantidad, 6.0);
}

// TEST_P cases run only when instantiated, so without this line none of the tests above would run.
INSTANCIAR_POR_MOTOR(Acompanamientos);

} // namespace
