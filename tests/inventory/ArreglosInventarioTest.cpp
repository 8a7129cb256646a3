/*
 * Checks stock documents, list numbers, preparations, deletions and the day's purchases by calling
 * DAO_MovInv and DAO_Inventar and reading the tables back with SQL. The DAOs are built without a
 * connection and work through the global ConexionBD, so a second station is played by pointing
 * that global at another connection while one step runs. Each test inserts the rows it depends on
 * before it calls the DAO.
 */
#include "PruebaInventario.h"

#include <memory>

namespace
{

class ArreglosInventario : public PruebaInventario
{
protected:
    // The quantity keeps the sign the caller gives it: the tests pass receipts as positive and
    // remissions as negative.
    MovimientoInventario linea(const QString& concepto, double cantidad, double costo)
    {
        MovimientoInventario m;
        m.Codigo = 10110001;
        m.Nombre = "LOMO";
        m.Concepto = concepto;
        m.Cantidad = cantidad;
        m.Costo = costo;
        m.NumeroRR = "31";
        m.IdTercero = "900123";
        m.Confirmado = true;
        return m;
    }
    // Runs `paso` as another station would, on a connection of its own.
    template <typename F>
    void enOtraEstacion(F paso)
    {
        // The second connection is opened at first use and kept, so later calls in the same test
        // act as the same station.
        if (!m_otra)
            m_otra = bd().otraConexion();
        clsConnAdmin* mia = ConexionBD;
        // Swapping the global is what sends the DAO calls inside `paso` over the other connection;
        // restoring it gives later calls back to the first station.
        ConexionBD = m_otra.get();
        paso();
        ConexionBD = mia;
    }

private:
    std::unique_ptr<clsConnAdmin> m_otra;
};

TEST_P(ArreglosInventario, LastInCostComesOnlyFromALineWithACostAndIsNeverNegative)
{
    // The expected cost is the line's cost over the size of its quantity, so the remission gives
    // 100 / 4 = 25 and not -25. A cost of 0 leaves the 7 the ingredient starts with.
    const struct {
        const char* concepto;
        double cantidad;
        double costo;
        double costoFinal;
    } casos[] = {
        {"Recibo", 5, 100, 20},    // a receipt of 5 for 100
        {"Remision", -4, 100, 25}, // a remission of 4 for 100
        {"Remision", -2, 0, 7},    // a returned line without cost leaves the cost alone
        {"Recibo", 3, 0, 7},
    };
    DAO_MovInv dao;
    for (const auto& c : casos) {
        // The ingredient is made anew for each case, so the cost left by the previous case cannot
        // pass for this one's result.
        conn().comando("DELETE FROM INSUMOS");
        insumo("10110001", "LOMO", "", 1, 0, "Materia Prima", "GRAMOS", 7);
        ASSERT_TRUE(dao.RegistrarLineaDocumento(linea(c.concepto, c.cantidad, c.costo), "", 0));
        EXPECT_DOUBLE_EQ(numero("SELECT Costo FROM INSUMOS WHERE codigo = '10110001'"), c.costoFinal)
            << c.concepto << " " << c.cantidad << " " << c.costo;
    }
}

TEST_P(ArreglosInventario, DocumentHistoryListsTheOpenDayWheneverTheRangeHoldsIt)
{
    DAO_MovInv dao;
    dao.RegistrarLineaDocumento(linea("Remision", -2, 50), "", 0);
    historia("10110001", "2026-03-13", "Recibo", 1, "LOMO");
    // The history row gets number 30 against the open line's 31, so the two count as separate
    // documents.
    conn().comando("UPDATE MOVINV SET NumeroRR = '30', IdTercero = '900123'");
    // The open line belongs to 14 March and the history row to the 13th. A range ending on the
    // 20th still takes in the open line, while one starting on the 15th takes in neither.
    const struct {
        const char* desde;
        const char* hasta;
        int documentos;
    } casos[] = {
        {"2026-03-14", "2026-03-14", 1}, {"2026-03-13", "2026-03-14", 2}, {"2026-03-13", "2026-03-20", 2},
        {"2026-03-13", "2026-03-13", 1}, {"2026-03-15", "2026-03-20", 0},
    };
    for (const auto& c : casos) {
        QString desde = c.desde;
        QString hasta = c.hasta;
        EXPECT_EQ(dao.getHistoricoRemisionesRs(desde, hasta).RecordCount(), c.documentos)
            << c.desde << " " << c.hasta;
    }
}

TEST_P(ArreglosInventario, StationsNamingNewListsAtOnceGetTwoNumbers)
{
    for (int n = 2; n <= 7; ++n)
        conn().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES (?, ?)",
                       {QString("Inventario%1").arg(n), QString("LISTA %1").arg(n)});
    // Numbers 2 to 7 are taken by the loop above, so the first new name gets 8.
    EXPECT_EQ(DAO_Inventar().getCodigoInvetario("Bodega"), 8);
    int otra = 0;
    enOtraEstacion([&] { otra = DAO_Inventar().getCodigoInvetario("Barra"); });
    EXPECT_EQ(otra, 9);
    // The same name in lower case finds the list the first station created instead of taking
    // number 10.
    enOtraEstacion([&] { otra = DAO_Inventar().getCodigoInvetario("bodega"); });
    EXPECT_EQ(otra, 8);
    // The loop's six rows and the two new lists make eight; the ninth was in the table before the
    // test began.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE LIKE 'Inventario%'"), 9);

    // Names that mean "no list" give 0 and create nothing.
    for (const char* ninguna : {"", " ", "NINGUNO", "Ninguno", "NN"})
        EXPECT_EQ(DAO_Inventar().getCodigoInvetario(ninguna), 0) << ninguna;
    EXPECT_EQ(filas("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE LIKE 'Inventario%'"), 9);
}

TEST_P(ArreglosInventario, RegisteringAPreparationTwiceFromTwoStationsIsNoError)
{
    DAO_Inventar().RegistrarPreparacion("10110001");
    enOtraEstacion([] { DAO_Inventar().RegistrarPreparacion("10110001"); });
    // The first station repeats its own call after the other station's, so both kinds of
    // repetition must leave the single row.
    DAO_Inventar().RegistrarPreparacion("10110001");
    EXPECT_EQ(filas("SELECT COUNT(*) FROM PREPARACIONES WHERE CODIGO = '10110001'"), 1);
}

TEST_P(ArreglosInventario, DeletingAnEmptyCodeChangesNothing)
{
    insumo("10110001", "LOMO");
    // This row has an empty Padre, so a deletion that matched an empty code against parents would
    // take it away.
    conn().comando("INSERT INTO INSUMOS (codigo, nombre, Padre) VALUES ('10110002', 'HUERFANO', '')");
    for (const char* vacio : {"", "  "})
        DAO_Inventar().EliminarInsumo(vacio);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM INSUMOS"), 2);
    // Nothing is queued for sending either, since no row was removed.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

TEST_P(ArreglosInventario, PurchasesOfTheDayStillCountAfterAPartialClose)
{
    // The control row's date sets the open day, which decides which Rvent rows count as today's
    // purchases.
    conn().comando("UPDATE Comandas SET Fecha = '2026-03-14' WHERE NombreProducto = 'Registro de Control'");
    const QString historia = "INSERT INTO Rvent (Codigo, NombreProducto, Cantidad, Concepto, Fecha) VALUES "
                             "(?, 'LOMO', ?, ?, ?)";
    // The morning's purchase, summarised by the partial close; a purchase of the day before; the
    // section's total row, which has no code; a sale.
    conn().comando(historia, {"10110001", 3, "Compras y Gastos", "2026-03-14"});
    conn().comando(historia, {"10110001", 40, "Compras y Gastos", "2026-03-13"});
    conn().comando(historia, {"", 0, "Compras y Gastos", "2026-03-14"});
    conn().comando(historia, {"10110001", 50, "Ventas", "2026-03-14"});
    DAO_Inventar dao;
    QList<RegistroInsumo> compras = dao.getComprasHoy();
    ASSERT_EQ(compras.size(), 1);
    EXPECT_EQ(compras[0].codigo, "10110001");
    EXPECT_DOUBLE_EQ(compras[0].cantidad, 3);

    // The afternoon's purchase, still in the day's outflows, adds to it.
    conn().comando(
        "INSERT INTO COMANCYG (Concepto, CodigoAB, Cantidad) VALUES ('Compras y Gastos', '10110001', 2)");
    // Both sources merge into one entry per code: 3 from Rvent plus 2 from COMANCYG gives 5.
    compras = dao.getComprasHoy();
    ASSERT_EQ(compras.size(), 1);
    EXPECT_DOUBLE_EQ(compras[0].cantidad, 5);
}

INSTANCIAR_POR_MOTOR(ArreglosInventario);

} // namespace
