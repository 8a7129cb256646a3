/*
 * Tests on a real database how DAO_Inventar and DAO_Produccion derive consumption, production
 * effects, balances and closing figures from the tables. Each test seeds ingredients, recipes and
 * movements through the helpers of the base fixture, calls the DAO, and compares the totals with
 * sums worked out by hand. The DAO lists can hold several entries for one code, so porCodigo adds
 * them up before they are compared. Production rows count while their state is "Abierto", which is
 * what the local helper writes unless told otherwise.
 */
#include "PruebaInventario.h"

#include "inventory/DAO_Produccion.h"

#include <QMap>

namespace
{

class SaldosProduccion : public PruebaInventario
{
protected:
    // Quantity lists added up per code, as the balance screen does.
    static QMap<QString, double> porCodigo(const QList<RegistroInsumo>& lista)
    {
        // A code not yet in the map starts at 0. Reading an absent code later also gives 0, so the
        // tests check the map's size where an extra code would matter.
        QMap<QString, double> m;
        for (const RegistroInsumo& r : lista)
            m[r.codigo] += r.cantidad;
        return m;
    }
    void produccion(const QString& codigo, double cantidad, const QString& estado = "Abierto")
    {
        conn().comando("INSERT INTO PRODUCCION (IdProducto, Nombre, Cantidad, Concepto, Estado) VALUES "
                       "(?, 'X', ?, 'Produccion', ?)",
                       {codigo, cantidad, estado});
    }
};

TEST_P(SaldosProduccion, ConsumptionOfTheOpenDayExpandsRecipesAndCountsEverySource)
{
    DAO_Inventar dao;
    // With no sales the list is not empty but holds one blank record, so a caller can read the
    // first element and must test its code.
    ASSERT_EQ(dao.getConsumoHoy().size(), 1);
    EXPECT_TRUE(dao.getConsumoHoy()[0].codigo.isEmpty());
    EXPECT_TRUE(dao.getComprasHoy()[0].codigo.isEmpty());
    EXPECT_TRUE(dao.getConsumoProduccion()[0].codigo.isEmpty());

    // The burger is in no list (0) and has a recipe, so a sale uses up its components. The soda is
    // in list 4 and is consumed as itself.
    insumo("30120001", "HAMBURGUESA", "", 1, 0, "Producto Terminado", "UNIDAD");
    insumo("10110001", "CARNE");
    insumo("10110002", "PAN", "", 1, 1, "Materia Prima", "UNIDAD");
    insumo("10110003", "QUESO");
    insumo("20110001", "GASEOSA", "", 1, 4, "Producto Terminado", "UNIDAD");
    receta("30120001", "HAMBURGUESA", "10110001", "CARNE", 150);
    receta("30120001", "HAMBURGUESA", "10110002", "PAN", 1);
    receta("30120001", "HAMBURGUESA", "10110003", "QUESO", 20);
    const QString comanda =
        "INSERT INTO Comandas (CodigoAB, NombreProducto, Cantidad, Concepto) VALUES (?, ?, ?, 'Ventas')";
    // Two burgers are still in the open orders and three already in the day's sales, so recipes
    // are multiplied by 5 in total: meat 150 x 5 = 750, bread 1 x 5 = 5, cheese 20 x 5 = 100.
    conn().comando(comanda, {"30120001", "HAMBURGUESA", 2});
    conn().comando(comanda, {"20110001", "GASEOSA", 2});
    const QString venta =
        "INSERT INTO Rvent (Codigo, NombreProducto, Cantidad, Concepto, Fecha) VALUES (?, ?, ?, 'Ventas', ?)";
    conn().comando(venta, {"30120001", "HAMBURGUESA", 3, "2026-03-14"});
    conn().comando(venta, {"20110001", "GASEOSA", 2, "2026-03-14"});
    // A sale of the day before; the soda total of 4 shows that these 9 are left out.
    conn().comando(venta, {"20110001", "GASEOSA", 9, "2026-03-13"});
    // The side dish adds 1 to the cheese, which makes 101.
    conn().comando("INSERT INTO Acompanamientos (CODINSUMO, CANTIDAD) VALUES (10110003, 1)");

    const QList<RegistroInsumo> consumo = dao.getConsumoHoy();
    EXPECT_EQ(consumo.size(), 9); // three recipe lines for each of two sources, two sodas, one side dish
    const QMap<QString, double> total = porCodigo(consumo);
    EXPECT_DOUBLE_EQ(total["10110001"], 750);
    EXPECT_DOUBLE_EQ(total["10110002"], 5);
    EXPECT_DOUBLE_EQ(total["10110003"], 101);
    EXPECT_DOUBLE_EQ(total["20110001"], 4); // sold before and after a partial close: both count

    conn().comando(
        "INSERT INTO COMANCYG (Concepto, CodigoAB, Cantidad) VALUES ('Compras y Gastos', '10110002', 12)");
    EXPECT_DOUBLE_EQ(porCodigo(dao.getComprasHoy())["10110002"], 12);
}

TEST_P(SaldosProduccion, OpenProductionRollsPresentationsUpAndComponentsDown)
{
    insumo("10110001", "BASE P");
    // A presentation of BASE P: each unit of it is worth 0.5 of the parent.
    insumo("10110002", "MEDIA P", "10110001", 0.5);
    DAO_Produccion produccionAbierta;
    produccion("10110001", 3);
    produccion("10110001", 2);
    produccion("10110001", 100, "Cerrado");
    QList<RegistroProduccion> abiertas = produccionAbierta.getProduccionAbierta();
    // The two open rows of the same code are merged, 3 + 2 = 5, and the closed 100 is left out.
    ASSERT_EQ(abiertas.size(), 1);
    EXPECT_DOUBLE_EQ(abiertas[0].Cantidad, 5);

    produccion("10110002", 4);
    // Production of a presentation counts for itself and for its parent: 4 units stay as 4 and
    // also add 4 x 0.5 = 2 to the base.
    QMap<QString, double> m;
    for (const RegistroProduccion& r : produccionAbierta.getProduccionAbierta())
        m[r.IdProducto] += r.Cantidad;
    EXPECT_DOUBLE_EQ(m["10110002"], 4);
    EXPECT_DOUBLE_EQ(m["10110001"], 7); // its own 5 and 2 from the presentations

    // Removes the rows of the first half so that the effect below comes from the sauce alone.
    conn().comando("DELETE FROM PRODUCCION");
    insumo("30210001", "SALSA", "", 1, 0, "Producto en Proceso", "UNIDAD");
    insumo("10110003", "TOMATE");
    insumo("10110004", "SAL");
    // A recipe line with quantity 0 is taken as 1, so five sauces use five tomatoes.
    receta("30210001", "SALSA", "10110003", "TOMATE", 0);
    receta("30210001", "SALSA", "10110004", "SAL", 2);
    // The sauce names itself as a component. That line must not take out what was just made: the
    // sauce stays at +5.
    receta("30210001", "SALSA", "30210001", "SALSA", 1);
    produccion("30210001", 5);
    // What is made comes in with a plus and its components go out with a minus: salt is -(2 x 5) =
    // -10.
    const QMap<QString, double> efecto = porCodigo(DAO_Inventar().getConsumoProduccion());
    EXPECT_EQ(efecto.size(), 3);
    EXPECT_DOUBLE_EQ(efecto["30210001"], 5);
    EXPECT_DOUBLE_EQ(efecto["10110003"], -5);
    EXPECT_DOUBLE_EQ(efecto["10110004"], -10);
}

TEST_P(SaldosProduccion, RecipesAreWalkedDownOnlyThroughItemsCountedInNoList)
{
    // A plate uses a sauce made here (in no list, so its own ingredients are consumed) and a bought
    // sauce that is counted in list 2 (consumed as itself, although it has a recipe too).
    insumo("30120001", "PLATO", "", 1, 0, "Producto Terminado", "UNIDAD");
    insumo("30210001", "SALSA CASA", "", 1, 0, "Producto en Proceso");
    insumo("30210002", "SALSA COMPRADA", "", 1, 2, "Producto en Proceso");
    insumo("10110001", "TOMATE", "", 1, 1);
    receta("30120001", "PLATO", "30210001", "SALSA CASA", 2);
    receta("30120001", "PLATO", "30210002", "SALSA COMPRADA", 3);
    receta("30210001", "SALSA CASA", "10110001", "TOMATE", 5);
    receta("30210002", "SALSA COMPRADA", "10110001", "TOMATE", 7);
    conn().comando("INSERT INTO Comandas (CodigoAB, NombreProducto, Cantidad, Concepto) VALUES "
                   "('30120001', 'PLATO', 2, 'Ventas')");
    // Two plates use 2 x 2 house sauces of 5 tomatoes, 20 in all, and 2 x 3 = 6 bought sauces.
    // Walking into the bought sauce as well would add 2 x 3 x 7 = 42 tomatoes.
    const QMap<QString, double> consumo = porCodigo(DAO_Inventar().getConsumoHoy());
    EXPECT_EQ(consumo.size(), 2);
    EXPECT_DOUBLE_EQ(consumo["10110001"], 20);
    EXPECT_DOUBLE_EQ(consumo["30210002"], 6);

    // Production of a code the ingredient master lacks moves only the entry itself: no stock item
    // without a code is taken out.
    produccion("99990001", 4);
    const QList<RegistroInsumo> efecto = DAO_Inventar().getConsumoProduccion();
    ASSERT_EQ(efecto.size(), 1);
    EXPECT_EQ(efecto[0].codigo, "99990001");
}

TEST_P(SaldosProduccion, ProductionEntriesAndPreparations)
{
    DAO_Inventar dao;
    // The record is filled in memory only; the sauce has no row in INSUMOS in this test.
    RegistroInsumo salsa;
    salsa.codigo = "30210001";
    salsa.nombre = "SALSA";
    salsa.Costo = 1200;
    EXPECT_TRUE(dao.RegistrarProduccion(salsa, 2.5));
    Recordset p = conn().Query("SELECT * FROM PRODUCCION");
    // The stored cost is for the whole entry, not the unit: 1200 x 2.5 = 3000.
    EXPECT_EQ(p.numero("Costo"), 3000.0);
    EXPECT_EQ(p.numero("Ubase"), 1.0);
    EXPECT_EQ(p.texto("Lote"), "No definido");
    EXPECT_EQ(p.texto("Concepto"), "Produccion");
    EXPECT_EQ(p.texto("Estado"), "Abierto");
    // The business date, although the clock is pinned to the 15th.
    EXPECT_EQ(p.texto("Fecha"), "2026-03-14");
    EXPECT_EQ(p.texto("Usuario"), "ANA GOMEZ");
    // Registering production puts nothing in the outbox.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM COMUNICACIONES"), 0);

    // Registering the same code again leaves a single row, and deleting it again does no harm, so
    // callers need not check first.
    dao.RegistrarPreparacion("30210001");
    dao.RegistrarPreparacion("30210001");
    EXPECT_EQ(filas("SELECT COUNT(*) FROM PREPARACIONES"), 1);
    dao.EliminarPreparacion("30210001");
    dao.EliminarPreparacion("30210001");
    EXPECT_EQ(filas("SELECT COUNT(*) FROM PREPARACIONES"), 0);
}

TEST_P(SaldosProduccion, BalanceRowsLastCountDateExpensesAndUseToday)
{
    insumo("10110001", "LOMO", "", 1, 2);
    insumo("10110002", "RES", "", 1, 0);
    insumo("1011000300", "LARGO", "", 1, 3);
    // A row whose list is NULL, to show that it is treated like list 0 and kept out of the
    // balances.
    conn().comando("INSERT INTO INSUMOS (codigo, nombre, Inventario) VALUES ('10110004', 'SIN LISTA', NULL)");
    // The balance rows must not carry these NULLs on: the date becomes 2001-01-01, the same "never
    // counted" value the balance code knows, and the measure becomes "Unidad".
    conn().comando("UPDATE INSUMOS SET UInvF = NULL, medida = NULL WHERE codigo = '10110001'");
    DAO_Inventar dao;
    // -1 asks for the items of every list. Of the four rows only LOMO (list 2) and LARGO (list 3)
    // qualify, since RES is in list 0 and the last row has no list.
    const QList<RegistroInsumo> saldos = dao.getListaSaldos(-1);
    ASSERT_EQ(saldos.size(), 2);
    EXPECT_EQ(saldos[0].UInvF, QDate(2001, 1, 1));
    EXPECT_EQ(saldos[0].medida, "Unidad");
    EXPECT_EQ(saldos[1].codigo, "101100030"); // cut to nine characters
    EXPECT_EQ(dao.getListaSaldos(2).size(), 1);

    // Before any count is in the history the answer is the 2001-01-01 default, not an empty text.
    EXPECT_EQ(dao.getFechaUltimoRegistroSaldo(0), "2001-01-01");
    historia("10110001", "2026-03-10", "Registro Inventario", 4, "LOMO");
    historia("10110002", "2026-03-12", "Registro Inventario", 4, "RES");
    EXPECT_EQ(dao.getFechaUltimoRegistroSaldo(0), "2026-03-12");
    // The date is found per list: list 2 holds only LOMO, counted on the 10th, so the later count
    // of RES does not move it.
    EXPECT_EQ(dao.getFechaUltimoRegistroSaldo(2), "2026-03-10");
    EXPECT_EQ(dao.InventarioRegistrado(2).RecordCount(), 1);
    EXPECT_EQ(dao.InventarioRegistrado(0).texto("NOMBRE"), "RES");
    EXPECT_EQ(dao.InventarioRegistrado(5).RecordCount(), 0); // a list without counts looks at 2001-01-01

    const QString gasto = "INSERT INTO Rvent (NombreProducto, Cantidad, Valor, Concepto, Fecha) VALUES "
                          "('ENERGIA', 1, 1500, 'Compras y Gastos', ?)";
    // From 2025-12-14 to 2026-03-14 is 17 + 31 + 28 + 14 = 90 days, the last day still inside the
    // range; the row below is one day too old.
    conn().comando(gasto, {"2025-12-14"});
    conn().comando(gasto, {"2025-12-13"});
    conn().comando("INSERT INTO COMANCYG (NombreProducto, Cantidad, Valor, Fecha) VALUES ('ENERGIA', 1, 900, "
                   "'2026-03-14')");
    Recordset historico = dao.getHistoricoGastos("ENERGIA");
    EXPECT_EQ(historico.RecordCount(), 2); // the day's row and the one exactly 90 days back
    QStringList vistas; // value and date, as the history shows them
    for (; !historico.Eof(); historico.MoveNext())
        vistas << historico.texto("VALORES") + " " + historico.texto("FECHA");
    // Sorted as text so that the check does not depend on the order in which the rows are
    // returned. "$ 1.500,00" comes before "$ 900,00" because 1 sorts before 9.
    vistas.sort();
    EXPECT_EQ(vistas, QStringList({"$ 1.500,00 14/12/2025", "$ 900,00 14/03/2026"}));

    EXPECT_FALSE(dao.getUsoHoy("10110001")); // history movements of earlier days only
    // A movement of the current day is enough to count as use.
    conn().comando("INSERT INTO MOVINVHOY (Codigo, Concepto, Fecha, Cantidad) VALUES ('10110001', 'De Baja', "
                   "'2026-03-14', -1)");
    EXPECT_TRUE(dao.getUsoHoy("10110001"));
    // An open production row also counts as use, even with no movement for the code.
    conn().comando("INSERT INTO PRODUCCION (IdProducto, Estado) VALUES ('10110002', 'Abierto')");
    EXPECT_TRUE(dao.getUsoHoy("10110002"));
}

TEST_P(SaldosProduccion, CloseBalanceInconsistenciesAndTraceability)
{
    insumo("10110001", "LOMO", "", 1, 2);
    insumo("30120001", "PLATO", "", 1, 0, "Producto Terminado", "UNIDAD");
    // The closing balance starts from the last count and adds what came after: 10 + 4 - 3 = 11.
    // The shortage is not added, nor is the count's own row, which would double the base.
    historia("10110001", "2026-03-01", "Registro Inventario", 10, "LOMO");
    historia("10110001", "2026-03-05", "Compra", 4, "LOMO");
    historia("10110001", "2026-03-05", "Faltante", 1, "LOMO");
    historia("10110001", "2026-03-06", "Inventario Enviado POS", -3, "LOMO");
    // A shortage whose code belongs to no group; the month's list has one row, so this one is left
    // out.
    historia("99990001", "2026-03-05", "Faltante", 1, "SIN GRUPO");
    conn().comando("UPDATE INSUMOS SET UInvF = '2026-03-01', UInvC = 10 WHERE codigo = '10110001'");
    // The 99 is a stale balance to be overwritten. With no movements after it, the count of 6
    // becomes the closing balance.
    conn().comando("UPDATE INSUMOS SET UInvC = 6, CantKal = 99 WHERE codigo = '30120001'");
    conn().comando(
        "UPDATE INSUMOS SET codigo = '2222' WHERE codigo = '30120001'"); // a category row: not in the view
    DAO_Inventar dao;
    dao.setSaldoCierre();
    EXPECT_EQ(numero("SELECT CantKal FROM INSUMOS WHERE codigo = '10110001'"), 11.0);
    EXPECT_EQ(numero("SELECT CantKal FROM INSUMOS WHERE codigo = '2222'"), 6.0);

    // "abc" is not a date, so the month and year decide. In the next call a real date wins over
    // the month: March 5 is found although January is asked for.
    Recordset mes = dao.getInconsistencias(3, 2026, "abc");
    ASSERT_TRUE(mes.isOpen());
    ASSERT_EQ(mes.RecordCount(), 1);
    EXPECT_EQ(mes.texto("Grupo"), "CARNES");
    EXPECT_EQ(dao.getInconsistencias(1, 2026, "2026-03-05").RecordCount(), 1);
    EXPECT_EQ(dao.getInconsistencias(4, 2026, "").RecordCount(), 0);

    // An ingredient whose only trace is a shortage; it does not make the traceability list, which
    // still has one entry.
    insumo("10110002", "SOLO FALTA");
    historia("10110002", "2026-03-05", "Faltante", 1, "SOLO FALTA");
    // Gives LOMO a place in a recipe. Together with its count, purchase and shipment from the
    // history, that matches the four flags expected to be true; nothing was sold or produced, so
    // those flags stay false.
    receta("30120009", "PLATO", "10110001", "LOMO", 1);
    const QList<clsInsumos> mp = dao.getTrazabilidadInsumos("Materia Prima");
    ASSERT_EQ(mp.size(), 1);
    EXPECT_EQ(mp[0].codigo, "10110001");
    EXPECT_TRUE(mp[0].trazabilidadReceta);
    EXPECT_TRUE(mp[0].trazabilidadCompras);
    EXPECT_TRUE(mp[0].trazabilidadRegistroInventario);
    EXPECT_TRUE(mp[0].trazabilidadMovimiento);
    EXPECT_FALSE(mp[0].trazabilidadVenta);
    EXPECT_FALSE(mp[0].trazabilidadProducido);
    EXPECT_FALSE(mp[0].trazabilidadComponenteDeProducto);
    // A category that no ingredient has gives an empty list, with no blank record as in the
    // consumption lists.
    EXPECT_TRUE(dao.getTrazabilidadInsumos("Otra").isEmpty());
}

INSTANCIAR_POR_MOTOR(SaldosProduccion);

} // namespace
