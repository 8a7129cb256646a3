/*
 * Puts rows into a database, loads an account through PedidoModelo and checks the lines, totals,
 * customer, referrer and notes that come out. Catalogue and customers are inserted before the
 * tests; each test then adds its own sale rows with fila() and reads them back with cargar(). One
 * model serves a whole test, so a second load meets what the first one left. The last test goes
 * the other way, from a note edited in the model to the stored row.
 */
#include "orders/PruebaPedidos.h"

#include "ordering/PedidoModelo.h"
#include "orders/DAO_Comandas.h"

namespace
{

// Loading an open account into the order being taken, on both engines.
class CargaPedido : public PruebaPedidos
{
protected:
    void SetUp() override
    {
        PruebaPedidos::SetUp();
        // Precio1 and Precio2 differ from the 5000 the rows are sold at, so a level price cannot
        // be mistaken for the unit price of a line.
        conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, PrecioUnidad, Precio1, "
                       "Precio2) VALUES ('101', 'SOPA', 'PLATOS', 5000, 5200, 5400)");
        conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, PrecioUnidad) "
                       "VALUES ('102', 'JUGO', 'BEBIDAS', 3000)");
        conn().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, nombre, regimen) VALUES "
                       "(55, '900', 'EMPRESA', 'Comun'), (56, '901', 'PEDRO REFERIDO', 'Simplificado')");
    }
    // A pending sale row with the columns the grid shows; returns its IdComanda.
    int fila(const QString& mesa, const QString& codigo, const QString& nombre, double cantidadGrid,
             double valor, const QString& impx = "IVA", double impvr = 0)
    {
        const int id = linea(mesa, nombre, cantidadGrid, valor, 0, "Pendiente", codigo);
        // These fixed values are what the tests compare with. IdProducto comes back as the line's
        // minutoPedido, not as a product key. ImpVr is the tax of the whole row, not of one unit.
        conn().comando("UPDATE Comandas SET ImpX = ?, ImpVr = ?, Mesero = 'LUIS', Negocio = 'COCINA', "
                       "IdProducto = 725, Detalle = 'SIN SAL' WHERE IdComanda = ?",
                       {impx, impvr, id});
        return id;
    }
    void cargar(const QString& mesa)
    {
        // CargarCuentaMesa takes no argument, so the table has to be set first.
        modelo.setMesa(mesa);
        modelo.CargarCuentaMesa();
    }

    PedidoModelo modelo;
};

TEST_P(CargaPedido, EveryPendingRowIsOneLineWhateverTheGroupingSetting)
{
    // Turned on so that the two SOPA rows would be candidates for merging; the load must keep them
    // apart and leave the setting as it was.
    AgruparProductosCuenta = true;
    const int a = fila("12", "101", "SOPA", 1, 5000, "IVA", 800);
    const int b = fila("12", "101", "SOPA", 2, 10000, "IVA", 1600);
    fila("12", "102", "JUGO", 1, 0);                     // value 0 (a courtesy of the house)
    fila("12", "777", "PLATO RETIRADO", 1, 8000, "", 0); // its product left the catalogue
    fila("13", "101", "SOPA", 1, 5000);                  // another account
    // Pending and on the same table, but a print mark and not a sale: five rows of table 12 give
    // four lines.
    conn().comando("INSERT INTO Comandas (idMesa, NombreProducto, Concepto, Estado, Fecha) VALUES "
                   "('12', 'Impresion Cuenta', 'Impresion', 'Pendiente', ?)",
                   {FechaSistema});

    cargar("12");
    EXPECT_TRUE(AgruparProductosCuenta);
    ASSERT_EQ(modelo.cantidadLineas(), 4);
    const LineaPedido& l = modelo.lineas()[1];
    EXPECT_EQ(modelo.lineas()[0].idComanda, a);
    EXPECT_EQ(l.idComanda, b);
    EXPECT_EQ(l.codigo, "101");
    EXPECT_EQ(l.cantidad, 2);
    EXPECT_EQ(l.valor, 10000);
    // Unit figures are the row's divided by its quantity: 10000 / 2 = 5000, and tax 1600 / 2 =
    // 800.
    EXPECT_EQ(l.precioBase, 5000);
    EXPECT_EQ(l.impuestoBase, 800);
    EXPECT_EQ(l.impuestoNombre, "IVA");
    EXPECT_EQ(l.precios[0], 5200); // level prices from the catalogue
    EXPECT_EQ(l.precios[1], 5400);
    EXPECT_EQ(l.mesero, "LUIS");
    EXPECT_EQ(l.area, "COCINA");
    EXPECT_EQ(l.minutoPedido, 725);
    EXPECT_EQ(l.hora, "12:00:00");
    EXPECT_EQ(l.detalle, "SIN SAL");
    EXPECT_EQ(l.categoria, "PLATOS");
    EXPECT_EQ(modelo.lineas()[2].valor, 0);
    EXPECT_EQ(modelo.lineas()[3].nombre, "PLATO RETIRADO");
    EXPECT_EQ(modelo.lineas()[3].valor, 8000);
    // Without a catalogue product there is no category, yet the name and value stored in the row
    // remain.
    EXPECT_EQ(modelo.lineas()[3].categoria, "");
    EXPECT_NE(modelo.lineas()[0].fila, modelo.lineas()[1].fila);
    // 5000 + 10000 + 0 + 8000; the 5000 of table 13 stays out.
    EXPECT_EQ(modelo.totales().valorCuenta, 23000);
}

// A row moved out of the account is stored with the opposite sign.
TEST_P(CargaPedido, NegativeRowShowsPositiveQuantityAndUnitPrice)
{
    fila("12", "101", "SOPA", -2, -10000, "IVA", -1600);
    cargar("12");
    ASSERT_EQ(modelo.cantidadLineas(), 1);
    const LineaPedido& l = modelo.lineas()[0];
    EXPECT_EQ(l.cantidad, 2);
    // Both signs cancel: -10000 / -2 = 5000. Only the line's value stays negative.
    EXPECT_EQ(l.precioBase, 5000);
    EXPECT_EQ(l.impuestoBase, 800);
    EXPECT_EQ(l.valor, -10000);
}

TEST_P(CargaPedido, EachLoadStartsFromAnEmptyAccount)
{
    fila("20", "101", "SOPA", 3, 15000);
    fila("21", "102", "JUGO", 1, 3000);
    DAO_Comandas dao;
    dao.setClienteFactura(55, 0, "20");
    dao.setRecomendadorFactura(56, 0, "20");

    cargar("20");
    EXPECT_EQ(modelo.cliente().idTercero, 55);
    EXPECT_EQ(modelo.recomendador().idTercero, 56);
    // The discount and the extra line exist only in the model, so the next load has unsaved state
    // to drop as well as table 20's people.
    modelo.setPorcentajeDescuento(10);
    modelo.agregarLinea(LineaPedido());

    cargar("21");
    EXPECT_EQ(modelo.mesa(), "21");
    EXPECT_EQ(modelo.cliente().idTercero, 0);
    EXPECT_EQ(modelo.recomendador().idTercero, 0);
    EXPECT_EQ(modelo.porcentajeDescuento(), 0);
    ASSERT_EQ(modelo.cantidadLineas(), 1);
    EXPECT_EQ(modelo.totales().valorCuenta, 3000);

    cargar("22"); // no rows at all
    EXPECT_EQ(modelo.cantidadLineas(), 0);
    EXPECT_EQ(modelo.totales().valorCuenta, 0);
}

// With the table map in view a stored line's note reaches the store at once; elsewhere it waits
// for the save.
TEST_P(CargaPedido, NoteOfAStoredLineIsWrittenAtOnceOnlyFromTheTableMap)
{
    const int id = fila("12", "101", "SOPA", 1, 5000);
    cargar("12");
    const QString sql = "SELECT Detalle FROM Comandas WHERE IdComanda = ?";

    modelo.setModo(ModoProductos);
    modelo.ComprometerNota(0, "SIN CEBOLLA");
    EXPECT_EQ(valor(sql, {id}).toString(), "SIN SAL");

    modelo.setModo(ModoMesas);
    // Longer than the limit whatever kLargoNota is, with an accent, quotes and a line break that
    // must survive the cut.
    modelo.ComprometerNota(0, "TÉRMINO 3/4, 'BIEN' ASADO\r\n" + QString(DAO_Comandas::kLargoNota, 'x'));
    const QString guardada = valor(sql, {id}).toString();
    EXPECT_EQ(guardada.size(), DAO_Comandas::kLargoNota);
    EXPECT_TRUE(guardada.startsWith("TÉRMINO 3/4, 'BIEN' ASADO\r\n"));
    // The model keeps the same shortened text as the store, so screen and row agree.
    EXPECT_EQ(modelo.lineas()[0].detalle, guardada);
    EXPECT_FALSE(mensajes.textos().join('|').contains("nota"));
}

INSTANCIAR_POR_MOTOR(CargaPedido);

} // namespace
