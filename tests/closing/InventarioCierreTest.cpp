/*
 * Tests the stock side of the day close against a database: open production, sales and purchases
 * become rows of the journal MOVINVHOY, and codes that can't be posted leave a note in
 * Correcciones. Each test fills the source tables through small helpers, runs one step of
 * InventarioCierre and reads the tables back as text. The steps take the same EstadoCierre object,
 * which gives the date, the user and the progress callback. The retail test also checks the item's
 * cost and the messages queued for the server.
 */
#include "closing/InventarioCierre.h"
#include "settings/VariablesGlobales.h"
#include "support/MessageRecorder.h"
#include "support/PruebaEstacion.h"
#include "users/clsUsuario.h"

#include <QStringList>

namespace
{

class InventarioCierreTest : public PruebaEstacion
{
protected:
    InventarioCierreTest() : PruebaEstacion(QStringLiteral("2024-03-15")) {}

    void SetUp() override
    {
        PruebaEstacion::SetUp();
        UsuarioActual.setNombre("ANA CAJERA");
        // The lambda writes to a member of this fixture, which lives as long as estado does.
        estado.Progreso = [this](int p) { progreso << p; };
    }

    // Without padre the item is its own parent; with one, contenido is how much of the parent one
    // unit holds, such as 500 for Salsa 500.
    void insumo(const QString& codigo, const QString& nombre, const QString& categoria = "Materia Prima",
                int inventario = 1, const QString& padre = QString(), double contenido = 1)
    {
        conn().comando("INSERT INTO INSUMOS (codigo, nombre, Categoria, Inventario, Padre, cantidad) "
                       "VALUES (?, ?, ?, ?, ?, ?)",
                       {codigo, nombre, categoria, inventario, padre.isEmpty() ? codigo : padre, contenido});
    }
    // cantidad is what one unit of the product takes of the ingredient.
    void receta(const QString& producto, const QString& nombreProducto, const QString& insumo,
                const QString& nombreInsumo, double cantidad)
    {
        conn().comando("INSERT INTO RZS (IdProducto, producto, IdInsumo, insumo, cantidad, tipo) "
                       "VALUES (?, ?, ?, ?, ?, 'FIJO')",
                       {producto, nombreProducto, insumo, nombreInsumo, cantidad});
    }
    // The user COCINERO differs from the user of the close, so the journal shows which of the two
    // names each row takes.
    void produccion(const QString& codigo, const QString& nombre, double cantidad,
                    const QString& estado = "Abierto")
    {
        conn().comando("INSERT INTO PRODUCCION (IdProducto, Nombre, Cantidad, Costo, Usuario, Fecha, Estado) "
                       "VALUES (?, ?, ?, 999, 'COCINERO', '2024-03-15', ?)",
                       {codigo, nombre, cantidad, estado});
    }
    // Callers give sales a negative quantity and purchases a positive one, and the journal keeps
    // that sign.
    void rvent(const QString& concepto, const QString& nombre, const QVariant& codigo, double cantidad,
               double valor = 0, const QString& fecha = "2024-03-15")
    {
        conn().comando("INSERT INTO Rvent (Concepto, NombreProducto, Codigo, Cantidad, Valor, Fecha) "
                       "VALUES (?, ?, ?, ?, ?, ?)",
                       {concepto, nombre, codigo, cantidad, valor, fecha});
    }

    // The day's journal as "Concepto|Codigo|Nombre|Cantidad|Item|Control|Usuario|Detalle", in order.
    QStringList diario()
    {
        // Ordering by ID gives the order of writing, which the expected lists rely on.
        Recordset rs = conn().Query("SELECT * FROM MOVINVHOY ORDER BY ID");
        QStringList r;
        for (; !rs.Eof(); rs.MoveNext())
            r << QStringList{rs.texto("Concepto"), rs.texto("Codigo"),
                             rs.texto("Nombre"),   QString::number(rs.numero("Cantidad")),
                             rs.texto("Item"),     rs.texto("Control"),
                             rs.texto("Usuario"),  rs.texto("Detalle")}
                     .join('|');
        return r;
    }
    QStringList anotaciones()
    {
        // Sorted by name, so the expected notes don't depend on the order in which the step found
        // them.
        Recordset rs =
            conn().Query("SELECT NombreProducto, Concepto FROM Correcciones ORDER BY NombreProducto");
        QStringList r;
        for (; !rs.Eof(); rs.MoveNext())
            r << rs.texto("NombreProducto") + "|" + rs.texto("Concepto");
        return r;
    }
    // sql is a table name with an optional WHERE, since it is placed straight after FROM.
    int contar(const QString& sql)
    {
        return static_cast<int>(conn().Query("SELECT COUNT(*) AS n FROM " + sql).numero("n"));
    }

    EstadoCierre estado{QDate(2024, 3, 15), "ANA CAJERA", true};
    QList<int> progreso;
};

TEST_P(InventarioCierreTest, ProductionPostsTheItemItsBaseShareAndItsRecipeThenClosesWhatItRead)
{
    insumo("10000001", "Salsa Base");
    // Three units of 500 put 3 * 500 = 1500 into the base item.
    insumo("10000002", "Salsa 500", "Producto en Proceso", 1, "10000001", 500);
    insumo("10000003", "Tomate");
    insumo("10000004", "Harina");
    insumo("10000005", "Leche");
    // Three units take 3 * 0.2 = 0.6 of tomato; in the same way ten of Pan Casero take 10 * 0.2 =
    // 2 of flour.
    receta("10000002", "Salsa 500", "10000003", "Tomate", 0.2);
    receta("20000001", "Pan Casero", "10000004", "Harina", 0.2);
    receta("20000001", "Pan Casero", "SAL-1", "Sal", 0.01); // not a whole number: logged, not posted
    receta("20000003", "Yogur", "10000005", "Leche", 1);
    produccion("20000001", "Pan Casero", 10);
    produccion("10000002", "Salsa 500", 3);
    // Torta has no recipe: besides its own row it gets a second one, under code 99999999, that
    // flags this.
    produccion("20000002", "Torta", 2);
    produccion("20000003", "Yogur", -4); // a correction: everything turns back
    // Already closed, so it must add no journal row; it makes the closed count below 5 instead of
    // 4.
    produccion("20000001", "Pan Viejo", 5, "Cerrado");
    // The earlier Producido row has its Control changed to Cierre, while the purchase keeps its X.
    conn().comando(
        "INSERT INTO MOVINV (Codigo, Nombre, Concepto, Cantidad, Fecha, Control) VALUES "
        "('1', 'a', 'Producido', 1, '2024-03-14', 'General'), ('2', 'b', 'Compra', 1, '2024-03-14', 'X')");

    InventarioCierre::CerrarProduccion(estado);

    const QString dia = "Producto Vendido 15/03/2024";
    // Rows come entry by entry in the order recorded, the product first and then what it touches.
    // The product's row names the user of the close; its base share and its ingredients name
    // COCINERO, who recorded the production. The concept of the base share ends in a space, so it
    // is a different text from the product's "Producido".
    EXPECT_EQ(diario(),
              QStringList({
                  "Producido|20000001|Pan Casero|10|0|General|ANA CAJERA|" + dia,
                  "Preparado de produccion|10000004|Harina|-2|0|General|COCINERO|Produccion de Pan Casero",
                  "Producido|10000002|Salsa 500|3|0|General|ANA CAJERA|" + dia,
                  "Producido |10000001|Salsa Base|1500|0|General|COCINERO|" + dia,
                  "Preparado de produccion|10000003|Tomate|-0.6|0|General|COCINERO|Produccion de Salsa 500",
                  "Producido|20000002|Torta|2|0|General|ANA CAJERA|" + dia,
                  "=ojo=Producto sin Receta=ojo=|99999999|Torta|2|0|General|ANA CAJERA|" + dia,
                  "Producido|20000003|Yogur|4|0|General|ANA CAJERA|" + dia,
                  "Preparado de produccion|10000005|Leche|4|0|General|COCINERO|Produccion de Yogur",
              }));
    // The salt is refused by its code alone: the flour of the same recipe was still posted.
    EXPECT_EQ(anotaciones(),
              QStringList({"Sal (código SAL-1)|Código no numérico: Preparado de produccion sin registrar"}));
    EXPECT_EQ(contar("PRODUCCION WHERE Estado = 'Abierto'"), 0);
    EXPECT_EQ(contar("PRODUCCION WHERE Estado = 'Cerrado'"), 5);
    EXPECT_EQ(contar("MOVINV WHERE Control = 'Cierre'"), 1);
    EXPECT_EQ(contar("MOVINV WHERE Control = 'X'"), 1);
    // Production ends at 65, the value with which SalidasPorVentas starts its own reports.
    EXPECT_EQ(progreso, QList<int>({45, 65}));
}

TEST_P(InventarioCierreTest, WithoutOpenProductionEarlierProductionRowsStillBecomeCierre)
{
    // No production is recorded here, so the change in MOVINV can't hang on finding open entries.
    conn().comando("INSERT INTO MOVINV (Codigo, Nombre, Concepto, Cantidad, Fecha, Control) VALUES "
                   "('1', 'a', 'Producido', 1, '2024-03-14', 'General')");
    InventarioCierre::CerrarProduccion(estado);
    EXPECT_TRUE(diario().isEmpty());
    EXPECT_EQ(contar("MOVINV WHERE Control = 'Cierre'"), 1);
}

// Guards the rule that the step closes the entries it has read. Closing by Estado = 'Abierto' at
// the end would also close one that arrived meanwhile, and its production would never reach the
// journal.
TEST_P(InventarioCierreTest, AnEntryRecordedWhileProductionIsPostedStaysOpenForTheNextClose)
{
    if (GetParam() != "sqlite")
        GTEST_SKIP() << "the late entry is written by an SQLite trigger";
    // With one open entry the trigger adds a single Torta: the row that flags the missing recipe
    // has another concept and doesn't fire it.
    produccion("20000001", "Pan Casero", 10);
    // Another station records an entry right after this close has read the open ones.
    conn().comando(
        "CREATE TEMP TRIGGER entrada_tardia AFTER INSERT ON MOVINVHOY WHEN NEW.Concepto = 'Producido' "
        "BEGIN INSERT INTO PRODUCCION (IdProducto, Nombre, Cantidad, Estado) "
        "VALUES ('20000002', 'Torta', 2, 'Abierto'); END");

    InventarioCierre::CerrarProduccion(estado);

    EXPECT_EQ(conn().Query("SELECT Nombre FROM PRODUCCION WHERE Estado = 'Abierto'").texto("Nombre"),
              "Torta");
    EXPECT_EQ(contar("PRODUCCION WHERE Estado = 'Cerrado'"), 1);
}

TEST_P(InventarioCierreTest, SalesOfTheDayLeaveStockAndMadeProductsTakeTheirIngredients)
{
    insumo("30000001", "Limonada", "Producto Terminado", 1);
    insumo("30000002", "Gaseosa", "Materia Prima", 1);
    insumo("30000003", "Agua", "Materia Prima", 0);
    insumo("30000004", "Limon");
    insumo("30000005", "Botella");
    insumo("30000006", "Azucar");
    // Has an item record, so its sale is refused for its code and not for a missing item, as
    // 39999999 is below.
    insumo("PAPAS001", "Papas");
    // Two lemonades take 2 * 0.5 = 1 of lemon and 2 * 0.1 = 0.2 of sugar.
    receta("30000001", "Limonada", "30000004", "Limon", 0.5);
    receta("30000001", "Limonada", "30000006", "Azucar", 0.1);
    receta("30000003", "Agua", "30000005", "Botella", 1);
    rvent("Ventas", "Limonada", "30000001", -2, 16000);
    rvent("Ventas", "Gaseosa", "30000002", -3, 9000);             // counted raw material: only itself
    rvent("Remision", "Agua", "30000003", -1);                    // raw material of no list: exploded
    rvent("Ventas", "Papas", "PAPAS001", -1);                     // not a whole number: logged
    rvent("Ventas", "Sin Ficha", "39999999", -1);                 // no ingredient: nothing
    rvent("Ventas", "Sin Codigo", "", -1);                        // nothing
    rvent("Cortesia", "Limonada", "30000001", -1);                // another concept
    rvent("Ventas", "Limonada", "30000001", -9, 0, "2024-03-14"); // another day
    // Sugar is also used by the lemonade; the purchase of 5 and the use of 0.2 stay separate rows
    // and are not netted.
    rvent("Compras y Gastos", "Azucar", "30000006", 5, 10000);
    // A purchase code that isn't eight characters long is passed over without a note; INS00001 has
    // eight but isn't a number, so it gets one.
    rvent("Compras y Gastos", "Corta", "3000000", 5, 10000);   // seven characters
    rvent("Compras y Gastos", "Larga", "300000060", 5, 10000); // nine characters
    rvent("Compras y Gastos", "Papa Pastusa", "INS00001", 10, 30000);

    InventarioCierre::SalidasPorVentas(estado);

    const QString dia = "15/03/2024";
    // Item tells the kinds of row apart: 3 for what was sold, 4 for ingredients taken, 2 for
    // purchases. Each ingredient row names in its Detalle the product that used it.
    EXPECT_EQ(
        diario(),
        QStringList({
            "Producto Vendido|30000001|Limonada|-2|3||ANA CAJERA|Producto Vendido " + dia,
            "Producto Preparado para la Venta|30000004|Limon|-1|4||ANA CAJERA|Insumo de Limonada " + dia,
            "Producto Preparado para la Venta|30000006|Azucar|-0.2|4||ANA CAJERA|Insumo de Limonada " + dia,
            "Producto Vendido|30000002|Gaseosa|-3|3||ANA CAJERA|Producto Vendido " + dia,
            "Producto Vendido|30000003|Agua|-1|3||ANA CAJERA|Producto Vendido " + dia,
            "Producto Preparado para la Venta|30000005|Botella|-1|4||ANA CAJERA|Insumo de Agua " + dia,
            "Compra|30000006|Azucar|5|2||ANA CAJERA|Compra Insumos " + dia,
        }));
    EXPECT_EQ(anotaciones(),
              QStringList({"Papa Pastusa (código INS00001)|Código no numérico: Compra sin registrar",
                           "Papas (código PAPAS001)|Código no numérico: Producto Vendido sin registrar"}));
    EXPECT_EQ(progreso, QList<int>({65, 75, 85}));
}

TEST_P(InventarioCierreTest, RetailPurchasesGoToTheServerSiteAsRemissionLinesAtTheirUnitCost)
{
    MessageRecorder mensajes;
    // Both this mode and a server code are needed; the next test takes away one at a time.
    ModoFuncionamiento = 4;
    CodigoServidor = "SRV";
    NumeroIdentificacion = "900123";
    insumo("40000001", "Arroz");
    // imp fills both Valor and Imp, so the expected unit cost doesn't tell which of the two
    // columns it comes from.
    auto compra = [&](const QVariant& codigo, const QString& nombre, double cantidad, double imp) {
        conn().comando(
            "INSERT INTO COMANCYG (NombreProducto, Cantidad, Medida, Valor, Imp, Fecha, IdFactura, "
            "Concepto, CodigoAB) VALUES (?, ?, 'Kg', ?, ?, '2024-03-15', 'F-9', 'Compras y Gastos', ?)",
            {nombre, cantidad, imp, imp, codigo});
    };
    // The unit cost is the amount divided by the quantity, 10000 / 4 = 2500. The line below, with
    // quantity zero, could have no such cost.
    compra("40000001", "Arroz", 4, 10000);
    compra("40000001", "Arroz devuelto", 0, 0);      // no quantity: no line and no message
    compra("ARZ", "Arroz suelto", 1, 500);           // logged
    compra(QVariant(), "Servicio de Gas", 1, 45000); // an expense: no item at all
    // Its code is valid and its quantity positive, so the concept is what must keep this payment
    // out of the journal.
    conn().comando("INSERT INTO COMANCYG (NombreProducto, Cantidad, Imp, Concepto, CodigoAB) "
                   "VALUES ('Abono', 1, 100, 'Pago Proveedores', '40000001')");

    InventarioCierre::ComprasAInventario(estado);

    Recordset rs = conn().Query("SELECT * FROM MOVINVHOY");
    // One row out of five: the returned rice, the loose rice, the gas and the supplier payment
    // leave none.
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.texto("Concepto"), "Remision");
    EXPECT_EQ(rs.texto("Codigo"), "40000001");
    EXPECT_DOUBLE_EQ(rs.numero("Cantidad"), 4);
    EXPECT_DOUBLE_EQ(rs.numero("COSTO"), 2500);
    // The invoice number goes into both NumeroRR and Control.
    EXPECT_EQ(rs.texto("NumeroRR"), "F-9");
    EXPECT_EQ(rs.texto("Control"), "F-9");
    EXPECT_EQ(rs.texto("Unidad"), "Kg");
    EXPECT_EQ(rs.texto("IdTercero"), "900123");
    EXPECT_EQ(rs.texto("SyA"), "SRV");
    EXPECT_EQ(rs.numero("Confirmado"), 1);
    // The item's last-in cost is the unit cost of the purchase.
    EXPECT_DOUBLE_EQ(conn().Query("SELECT Costo FROM INSUMOS WHERE codigo = '40000001'").numero("Costo"),
                     2500);
    // The two messages have different destinations: Tabla 16 goes to "C" plus the server code,
    // Tabla 8 to the all-zero one.
    EXPECT_EQ(contar("COMUNICACIONES WHERE Tabla = 16 AND Destino = 'CSRV'"), 1);
    EXPECT_EQ(contar("COMUNICACIONES WHERE Tabla = 8 AND Destino = '000000000000000'"), 1);
    EXPECT_EQ(anotaciones(),
              QStringList({"Arroz suelto (código ARZ)|Código no numérico: Remision sin registrar"}));
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

TEST_P(InventarioCierreTest, PurchasesGoToNoServerOutsideRetailModeOrWithoutAServerCode)
{
    // Has the purchase concept, a quantity and an eight-digit code, so the settings are what must
    // hold it back.
    conn().comando("INSERT INTO COMANCYG (NombreProducto, Cantidad, Imp, Concepto, CodigoAB) "
                   "VALUES ('Arroz', 1, 100, 'Compras y Gastos', '40000001')");
    // First a server code without the retail mode, then the mode without a server code.
    for (const auto& [modo, servidor] : {std::pair{0, QString("SRV")}, std::pair{4, QString()}}) {
        ModoFuncionamiento = modo;
        CodigoServidor = servidor;
        InventarioCierre::ComprasAInventario(estado);
    }
    // One check covers both runs, as the journal starts empty and neither may add to it.
    EXPECT_TRUE(diario().isEmpty());
}

INSTANCIAR_POR_MOTOR(InventarioCierreTest);

} // namespace
