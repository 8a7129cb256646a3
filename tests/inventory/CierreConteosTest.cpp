/*
 * Checks how DAO_MovInv posts purchases, courtesies and counts, values the day's journal, moves it
 * into the history and derives shortages and surpluses. Movements of the open day wait in
 * MOVINVHOY until setHistoricos carries them to MOVINV, while counts and their differences go
 * straight into MOVINV, dated the day before. A book balance starts from the last earlier count
 * and adds the movements after it. The last test follows the sums kept by the close in
 * SaldosCierre and ComprasCierre, and which of them a later change voids. The tests take 14 March
 * 2026 as the open day.
 */
#include "PruebaInventario.h"

#include "foundation/db/DatabaseError.h"

#include <functional>

namespace
{

class CierreConteos : public PruebaInventario
{
protected:
    // Rows come back in ID order, so the tests can tell a purchase's own row from the base-unit
    // row posted after it.
    Recordset hoy(const QString& condicion = "1 = 1")
    {
        return conn().Query("SELECT * FROM MOVINVHOY WHERE " + condicion + " ORDER BY ID");
    }
};

TEST_P(CierreConteos, PurchasesPostAtTheirUnitPriceAndPresentationsAlsoInBaseUnits)
{
    insumo("10110001", "LOMO");
    insumo("10110002", "CAJA LOMO X 12", "10110001", 12);
    insumo("10110003", "CAJA HUERFANA", "10119999", 6);
    DAO_MovInv dao;
    // The last argument is the total paid, not the unit price: 45 for 3 is stored as a COSTO of
    // 15.
    dao.setCompra("10110001", 3, 45);
    Recordset base = hoy();
    ASSERT_EQ(base.RecordCount(), 1);
    EXPECT_EQ(base.texto("Concepto"), "Compra");
    EXPECT_EQ(base.numero("Cantidad"), 3.0);
    EXPECT_EQ(base.numero("COSTO"), 15.0);
    EXPECT_EQ(base.numero("Item"), 2.0);
    EXPECT_EQ(base.texto("Detalle"), "Compra Insumos 14/03/2026");

    conn().comando("DELETE FROM MOVINVHOY");
    // A negative quantity and value are posted as positives: 2 boxes at 100 / 2 = 50 each.
    dao.setCompra("10110002", -2, -100);
    Recordset caja = hoy();
    ASSERT_EQ(caja.RecordCount(), 2);
    EXPECT_EQ(caja.numero("Cantidad"), 2.0);
    EXPECT_EQ(caja.numero("COSTO"), 50.0);
    caja.MoveNext();
    EXPECT_EQ(caja.texto("Codigo"), "10110001");
    // The second row restates the purchase in the parent's units: 2 boxes of 12 are 24.
    EXPECT_EQ(caja.numero("Cantidad"), 24.0);
    EXPECT_NEAR(caja.numero("COSTO"), 50.0 / 12, 1e-9); // the box price shared over its content
    EXPECT_EQ(caja.texto("Detalle"), "Compra CAJA LOMO X 12 14/03/2026");

    conn().comando("DELETE FROM MOVINVHOY");
    // The parent 10119999 does not exist, so there is no base-unit row to post. The ingredient
    // becomes its own parent instead, with its cost type set to Promedio.
    dao.setCompra("10110003", 1, 10);
    EXPECT_EQ(hoy().RecordCount(), 1);
    EXPECT_EQ(texto("SELECT Padre FROM INSUMOS WHERE codigo = '10110003'"), "10110003");
    EXPECT_EQ(texto("SELECT \"Tipo costo\" FROM INSUMOS WHERE codigo = '10110003'"), "Promedio");

    dao.setCompra("10110001", 0, 10); // nothing bought, nothing posted
    EXPECT_EQ(hoy().RecordCount(), 1);
}

TEST_P(CierreConteos, CloseValuesTheJournalAndMovesItIntoTheHistory)
{
    insumo("10110001", "LOMO", "", 1, 0, "Materia Prima", "GRAMOS", 300);
    // The four rows differ in what valuing may touch: an uncosted movement of the open day, a
    // purchase that already has a cost, an uncosted movement of the day before, and a code that
    // INSUMOS does not hold.
    conn().comando("INSERT INTO MOVINVHOY (Codigo, Nombre, Concepto, Fecha, Cantidad, COSTO) VALUES "
                   "('10110001', 'LOMO', 'De Baja', '2026-03-14', -2, 0), "
                   "('10110001', 'LOMO', 'Compra', '2026-03-14', 5, 12), "
                   "('10110001', 'LOMO', 'De Baja', '2026-03-13', -1, 0), "
                   "('555', 'OTRO', 'De Baja', '2026-03-14', -1, 0)");
    historia("10110001", "2026-03-13", "Registro Inventario", 9, "LOMO"); // a count of the history's own
    DAO_MovInv dao;
    dao.ActualizaCostos();
    // The value is the size of the quantity times the ingredient's cost, 2 x 300 = 600, positive
    // although the movement is negative. The other three rows keep the COSTO they were inserted
    // with.
    EXPECT_EQ(texto("SELECT COSTO FROM MOVINVHOY WHERE Cantidad = -2").toDouble(), 600.0);
    EXPECT_EQ(texto("SELECT COSTO FROM MOVINVHOY WHERE Cantidad = 5").toDouble(), 12.0);
    EXPECT_EQ(texto("SELECT COSTO FROM MOVINVHOY WHERE Fecha = '2026-03-13'").toDouble(), 0.0);
    EXPECT_EQ(texto("SELECT COSTO FROM MOVINVHOY WHERE Codigo = '555'").toDouble(), 0.0);

    dao.setHistoricos();
    EXPECT_EQ(filas("SELECT COUNT(*) FROM MOVINVHOY"), 0);
    // The count that was already in the history is left out, so only the four moved rows remain,
    // and they must keep the order they had in the journal.
    Recordset h =
        conn().Query("SELECT Cantidad FROM MOVINV WHERE Concepto <> 'Registro Inventario' ORDER BY ID");
    QList<double> orden;
    for (; !h.Eof(); h.MoveNext())
        orden << h.numero("Cantidad");
    EXPECT_EQ(orden, QList<double>({-2, 5, -1, -1}));
    // Four moved rows and the earlier count make five, so none of the moved rows may reuse an ID
    // already in the history.
    EXPECT_EQ(filas("SELECT COUNT(DISTINCT ID) FROM MOVINV"), 5);
}

TEST_P(CierreConteos, CourtesyCorrectionPostsTheProductAndItsRecipe)
{
    insumo("30120001", "HAMBURGUESA", "", 1, 0, "Producto Terminado", "UNIDAD");
    insumo("10110001", "CARNE", "", 1, 0, "Materia Prima", "GRAMOS");
    receta("30120001", "HAMBURGUESA", "10110001", "CARNE", 150, "FIJO", "GRAMOS");
    // Only the 'Consumo Empleados' row is to be corrected; the 5 sold under 'Ventas' must post
    // nothing.
    conn().comando(
        "INSERT INTO Rvent (Concepto, NombreProducto, Cantidad, Fecha) VALUES "
        "('Consumo Empleados', 'HAMBURGUESA', 2, '2026-03-10'), ('Ventas', 'HAMBURGUESA', 5, '2026-03-10')");
    DAO_MovInv().correccionCortesias();
    Recordset r = hoy();
    ASSERT_EQ(r.RecordCount(), 2);
    EXPECT_EQ(r.texto("Concepto"), "Producto Vendido Consumo Empleados");
    // The movement takes the date of the consumption, 10 March, while its Detalle text carries the
    // open day.
    EXPECT_EQ(r.texto("Fecha"), "2026-03-10");
    EXPECT_EQ(r.numero("Item"), 5.0);
    r.MoveNext();
    EXPECT_EQ(r.texto("Concepto"), "Producto Preparado Consumo Empleados");
    // The recipe takes 150 per unit and 2 were consumed, so 300 of CARNE are posted.
    EXPECT_EQ(r.numero("Cantidad"), 300.0);
    EXPECT_EQ(r.texto("Detalle"), "Insumo de HAMBURGUESA 14/03/2026");
}

TEST_P(CierreConteos, CountsBookTheirShortageOrSurplusAgainstTheBookBalance)
{
    insumo("10110001", "LOMO", "", 1, 2, "Materia Prima", "GRAMOS");
    DAO_MovInv dao;
    // The size of the difference is 3 in both unequal cases, and the concept alone tells its
    // direction. With equal figures no difference row is written.
    const struct {
        double libros;
        double contado;
        const char* concepto;
    } casos[] = {{10, 7, "Faltante"}, {7, 10, "Sobrante"}, {7, 7, nullptr}};
    for (const auto& c : casos) {
        conn().comando("DELETE FROM MOVINV");
        conn().comando("DELETE FROM COMUNICACIONES");
        // An earlier count of the same figure serves as the book balance, since no movement
        // follows it.
        historia("10110001", "2026-03-01", "Registro Inventario", c.libros, "LOMO");
        ASSERT_TRUE(dao.RegistrarInventario("10110001", c.contado));
        Recordset conteo = conn().Query("SELECT * FROM MOVINV WHERE Fecha = '2026-03-13' AND "
                                        "Concepto = 'Registro Inventario'");
        ASSERT_EQ(conteo.RecordCount(), 1);
        EXPECT_EQ(conteo.numero("Cantidad"), c.contado);
        // The count is dated the day before the open day, while Detalle records when it was really
        // made.
        EXPECT_EQ(conteo.texto("Fecha"), "2026-03-13");
        EXPECT_EQ(conteo.texto("Detalle"), "Realizado 14/03/2026 a las  08:30:05");
        EXPECT_EQ(conteo.texto("Control"), "2");
        Recordset dif = conn().Query("SELECT * FROM MOVINV WHERE Concepto <> 'Registro Inventario'");
        // One count is the opening one of 1 March and the other is the new one.
        ASSERT_EQ(filas("SELECT COUNT(*) FROM MOVINV WHERE Concepto = 'Registro Inventario'"), 2);
        if (c.concepto) {
            ASSERT_EQ(dif.RecordCount(), 1);
            EXPECT_EQ(dif.texto("Concepto"), QString(c.concepto));
            EXPECT_EQ(dif.numero("Cantidad"), 3.0);
            EXPECT_EQ(dif.texto("Detalle"), "Diferencias Inventario 13/03/2026");
        } else {
            EXPECT_EQ(dif.RecordCount(), 0);
        }
        // One message of type 8 goes out for each row written: the count, and the difference if
        // there is one.
        EXPECT_EQ(outbox(8), c.concepto ? 2 : 1);
        EXPECT_EQ(texto("SELECT UInvF FROM INSUMOS"), "2026-03-13");
        EXPECT_EQ(numero("SELECT UInvC FROM INSUMOS"), c.contado);
        EXPECT_EQ(outbox(1), 1);
    }
    // A count of a code that INSUMOS does not hold raises an error instead of writing a row
    // without an ingredient.
    EXPECT_THROW(dao.RegistrarInventario("777", 1), DatabaseError);
}

TEST_P(CierreConteos, ASecondCountOfTheDayReplacesTheFirstAndItsDifference)
{
    insumo("10110001", "LOMO", "", 1, 2, "Materia Prima", "GRAMOS");
    historia("10110001", "2026-03-01", "Registro Inventario", 20, "LOMO");
    historia("10110001", "2026-03-05", "Inventario Enviado POS", -5, "LOMO");
    // The ingredient's own record of its last count is set to agree with the history row of 1
    // March.
    conn().comando("UPDATE INSUMOS SET UInvF = '2026-03-01', UInvC = 20");
    DAO_MovInv dao;
    dao.RegistrarInventario("10110001", 12); // books 15: a shortage of 3
    conn().comando("DELETE FROM COMUNICACIONES");
    dao.RegistrarInventario("10110001", 16); // books still 15, from the count of the 1st: a surplus of 1
    // Two 'E' messages match the two rows the second count replaced: the count of 12 and its
    // shortage of 3.
    EXPECT_EQ(outbox(8, "E"), 2);
    // The day keeps one count and one difference, 16 and the surplus of 1. Had the first count
    // served as the book balance, the surplus would have been 4.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM MOVINV WHERE Fecha = '2026-03-13'"), 2);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM MOVINV WHERE Concepto = 'Sobrante' AND Cantidad = 1"), 1);

    // Removing the day's count falls back to the previous one; with none, to 0 on 1 January.
    dao.EliminarRegistroDia("10110001");
    EXPECT_EQ(texto("SELECT UInvF FROM INSUMOS"), "2026-03-01");
    EXPECT_EQ(numero("SELECT UInvC FROM INSUMOS"), 20.0);
    insumo("10110002", "RES");
    // No count in MOVINV backs this 8. A balance built on it would be 8 + 50 + 5 = 63 and book a
    // shortage of 58, so the two zeros below show that neither it nor the movement of 2025 is
    // used.
    conn().comando("UPDATE INSUMOS SET UInvF = '2025-06-01', UInvC = 8 WHERE codigo = '10110002'");
    historia("10110002", "2026-02-01", "Inventario Recibido POS", 5, "RES");
    historia("10110002", "2025-12-01", "Inventario Recibido POS", 50, "RES");
    dao.RegistrarInventario("10110002", 5); // never counted: from 0 on 1 January, plus 5 received
    EXPECT_EQ(filas("SELECT COUNT(*) FROM MOVINV WHERE Codigo = '10110002' AND Concepto = 'Faltante'"), 0);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM MOVINV WHERE Codigo = '10110002' AND Concepto = 'Sobrante'"), 0);
}

TEST_P(CierreConteos, RecalculationRederivesDifferencesFromConsecutiveCounts)
{
    RegistroInsumo lomo;
    lomo.codigo = "10110001";
    lomo.nombre = "LOMO";
    lomo.Inventario = 2;
    // S: the older of the two latest counts on or before the business date less 90 days (2025-12-14).
    historia("10110001", "2025-11-01", "Registro Inventario", 40, "LOMO");
    historia("10110001", "2025-12-01", "Registro Inventario", 45, "LOMO");
    historia("10110001", "2025-12-01", "Faltante", 9, "LOMO"); // dated S itself: it stays
    historia("10110001", "2025-12-10", "Registro Inventario", 50, "LOMO");
    historia("10110001", "2025-12-12", "Inventario Enviado POS", -15, "LOMO");
    historia("10110001", "2025-12-20", "Registro Inventario", 30, "LOMO");
    historia("10110001", "2025-12-20", "Sobrante", 7, "LOMO"); // stale: recomputed
    historia("10110001", "2025-12-25", "Inventario Recibido POS", 5, "LOMO");
    historia("10110001", "2025-12-30", "Registro Inventario", 35, "LOMO");
    DAO_MovInv().RecalcularDiferencias(lomo);
    Recordset d =
        conn().Query("SELECT * FROM MOVINV WHERE Concepto IN ('Faltante', 'Sobrante') ORDER BY Fecha");
    // One difference was kept and two were derived: the surplus of 7 on 20 December has given way
    // to a shortage of 5, and 30 December has no row.
    ASSERT_EQ(d.RecordCount(), 3);
    EXPECT_EQ(d.texto("Fecha"), "2025-12-01");
    EXPECT_EQ(d.numero("Cantidad"), 9.0);
    d.MoveNext();
    EXPECT_EQ(d.texto("Fecha"), "2025-12-10"); // 45 then 50 with nothing between: a surplus of 5
    EXPECT_EQ(d.texto("Concepto"), "Sobrante");
    EXPECT_EQ(d.numero("Cantidad"), 5.0);
    d.MoveNext();
    EXPECT_EQ(d.texto("Fecha"), "2025-12-20"); // 50 - 15 - 30; then 30 + 5 - 35 = 0 writes nothing
    EXPECT_EQ(d.texto("Concepto"), "Faltante");
    EXPECT_EQ(d.numero("Cantidad"), 5.0);
    EXPECT_EQ(d.texto("Control"), "2");
    EXPECT_TRUE(d.Fields("Unidad").isNull());
    // Unlike a count, a recalculation queues nothing for sending.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM COMUNICACIONES"), 0);

    // With a single count from S on, only the deletion happens.
    conn().comando("DELETE FROM MOVINV WHERE Fecha > '2025-12-10'");
    DAO_MovInv().RecalcularDiferencias(lomo);
    // The two rows left are the shortage of 9 dated 1 December and the surplus of 5 dated 10
    // December.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM MOVINV WHERE Concepto IN ('Faltante', 'Sobrante')"), 2);
}

// The kept sums of the close (balances and purchases) are moved by 1000 on purpose after each close:
// a read or a close that took a kept sum shows the move, one that added the history up again does not.
TEST_P(CierreConteos, ACountLeavesTheKeptSumsOfTheIngredientsItDidNotTouchStanding)
{
    // Each ingredient gets a purchase of 2 at 100 and 5 received, so its balance is 7 and its
    // purchases are worth 200.
    insumo("10110001", "LOMO");
    insumo("10110002", "RES");
    insumo("10110003", "CERDO");
    for (const char* codigo : {"10110001", "10110002", "10110003"}) {
        historia(codigo, "2026-03-01", "Compra", 2, QString(), 100);
        historia(codigo, "2026-03-02", "Inventario Recibido POS", 5);
    }
    auto saldo = [&](const char* codigo) {
        return numero("SELECT Saldo FROM SaldoInsumosUltimoCierre WHERE Codigo = ?", {codigo});
    };
    auto promedio = [&](const char* codigo) {
        return numero("SELECT ipromedio FROM CONSULTACOSTOS WHERE codigo = ?", {codigo});
    };
    // What a read gives with nothing kept: every sum added up from the history.
    auto desdeHistoria = [&](const std::function<double()>& leer) {
        // The transaction is rolled back after the read, so the kept sums deleted inside it are
        // there again for the checks that follow.
        conn().BeginTrans();
        conn().comando("DELETE FROM SaldosCierre");
        conn().comando("DELETE FROM ComprasCierre");
        const double s = leer();
        conn().RollbackTrans();
        return s;
    };
    // With 1000 added, a balance of 7 reads 1007, and an average cost of 200 / 2 = 100 reads 1200
    // / 2 = 600. Either figure therefore shows whether a kept sum was used.
    auto moverSumas = [&] {
        conn().comando("UPDATE SaldosCierre SET Movimientos = Movimientos + 1000");
        conn().comando("UPDATE ComprasCierre SET Valor = Valor + 1000");
    };
    DAO_MovInv dao;
    // The day's journal is empty here; this close is run to store the kept sums that the next line
    // moves.
    dao.setHistoricos();
    moverSumas();

    // The month-end count of LOMO (7 on the books) finds 4; a correction adds a movement of RES.
    ASSERT_TRUE(dao.RegistrarInventario("10110001", 4));
    historia("10110002", "2026-03-13", "De Baja", -1);
    // LOMO and RES are added up again, the untouched CERDO keeps its (moved) sums.
    EXPECT_DOUBLE_EQ(saldo("10110001"), 4);
    EXPECT_DOUBLE_EQ(saldo("10110002"), desdeHistoria([&] { return saldo("10110002"); }));
    // 2 bought plus 5 received less 1 written off is 6, without the added 1000, so this sum was
    // taken from the history.
    EXPECT_DOUBLE_EQ(saldo("10110002"), 6);
    EXPECT_DOUBLE_EQ(saldo("10110003"), 1007);
    // Counts, differences and other movements are not purchases: every purchase sum stands.
    for (const char* codigo : {"10110001", "10110002", "10110003"})
        EXPECT_DOUBLE_EQ(promedio(codigo), 600) << codigo;
    // A purchase of RES reaching the history voids RES's purchase sum alone.
    historia("10110002", "2026-03-13", "Compra", 2, QString(), 200);
    // Added up from the history, the purchases are 2 x 100 + 2 x 200 = 600 over 4 units, an
    // average of 150. CERDO still shows its moved sum.
    EXPECT_DOUBLE_EQ(promedio("10110002"), 150);
    EXPECT_DOUBLE_EQ(promedio("10110003"), 600);

    // The next close builds on the sums that stand and adds up the others again.
    conn().comando("INSERT INTO MOVINVHOY (ID, Codigo, Nombre, Concepto, Fecha, Cantidad, COSTO) VALUES "
                   "(?, '10110001', 'LOMO', 'Inventario Enviado POS', '2026-03-14', -1, 0), "
                   "(?, '10110003', 'CERDO', 'Compra', '2026-03-14', 2, 400)",
                   {dao.TomarIdMovimiento(), dao.TomarIdMovimiento()});
    dao.setHistoricos();
    // LOMO's movements since its count of 4 are -1, and its purchases keep the moved 1200. RES is
    // added up again: 2 + 5 - 1 + 2 = 8, worth 600. CERDO builds on its moved sums: 1007 + 2 =
    // 1009, and 1200 + 2 x 400 = 2000.
    const struct {
        const char* codigo;
        double movimientos, valor;
    } esperados[] = {{"10110001", -1, 1200}, {"10110002", 8, 600}, {"10110003", 1009, 2000}};
    for (const auto& e : esperados) {
        EXPECT_DOUBLE_EQ(numero("SELECT Movimientos FROM SaldosCierre WHERE Codigo = ?", {e.codigo}),
                         e.movimientos)
            << e.codigo;
        EXPECT_DOUBLE_EQ(numero("SELECT Valor FROM ComprasCierre WHERE Codigo = ?", {e.codigo}), e.valor)
            << e.codigo;
    }
    // The balance is the last count plus the kept movements: 4 - 1 = 3.
    EXPECT_DOUBLE_EQ(saldo("10110001"), 3);
    EXPECT_DOUBLE_EQ(saldo("10110002"), desdeHistoria([&] { return saldo("10110002"); }));
}

// TEST_P bodies run only with the parameters an instantiation supplies, so the tests above depend
// on this line.
INSTANCIAR_POR_MOTOR(CierreConteos);

} // namespace
