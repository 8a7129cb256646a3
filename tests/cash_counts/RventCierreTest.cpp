/*
 * Checks how DAO_Rvent turns a day's order lines and purchases into history rows, and how it later
 * completes those rows with costs, account codes and month totals. Most tests fill the source
 * tables, call one or more writers and compare the stored rows as text with an exact list. The
 * fixture's filas and num give that text a fixed form, and escribirResumenes runs the six summary
 * writers together. The writers work on the same connection the test uses, so a transaction opened
 * by the test covers them.
 */
#include "cash_counts/DAO_Rvent.h"
#include "foundation/base/Reloj.h"
#include "support/DiaVentasPrueba.h"
#include "support/MessageRecorder.h"

#include <QStringList>

namespace
{

// GoogleTest builds a new fixture object for each test, so dao starts fresh every time and tests
// share no state through it.
class RventCierre : public DiaVentasPrueba
{
protected:
    DAO_Rvent dao;

    // NULL gives an empty cell and zero gives "0.0", so the expected rows tell the two apart. One
    // decimal is kept: a base of 19.444,44 reads 19444.4, and a difference of a few cents may not
    // show.
    static QString num(const QVariant& v)
    {
        return v.isNull() ? QString() : QString::number(v.toDouble(), 'f', 1);
    }

    // Every history row as "Concepto|Nombre|Item|Cantidad|Valor|SubTotal|Fecha|Tercero", sorted.
    QStringList filas(const QString& donde = QStringLiteral("1 = 1"))
    {
        // donde is appended to the statement as it stands, so it has to be a complete SQL
        // condition; the default 1 = 1 selects the whole table.
        Recordset rs =
            conn().Query(QStringLiteral("SELECT Concepto, NombreProducto, Item, Cantidad, Valor, SubTotal, "
                                        "Fecha, Tercero FROM Rvent WHERE ") +
                         donde);
        QStringList r;
        for (; !rs.Eof(); rs.MoveNext())
            r << QStringList{rs.texto("Concepto"),    rs.texto("NombreProducto"),
                             num(rs.Fields("Item")),  num(rs.Fields("Cantidad")),
                             num(rs.Fields("Valor")), num(rs.Fields("SubTotal")),
                             rs.texto("Fecha"),       rs.texto("Tercero")}
                     .join(QLatin1Char('|'));
        // Sorting makes the comparison independent of the order in which rows were written or
        // returned. The order is that of text, not of numbers, so table 1001 comes before table 5
        // in an expected list.
        r.sort();
        return r;
    }

    // Tests further down call the discount and tax writers without the others, so those two do not
    // depend on the full sequence having run.
    void escribirResumenes()
    {
        dao.setVentasHora();
        dao.setComprasProveedor();
        dao.setVentasAreaCategoria();
        dao.setDescuentosAreaCategoria();
        dao.setImpuestosAreaCategoria();
        dao.setHistoricos();
    }
};

TEST_P(RventCierre, WritersSummariseTheDayExactly)
{
    sembrarDia();
    {
        Transaccion t(conn());
        escribirResumenes();
        EXPECT_EQ(conn().nivelTransaccion(), 1); // they open none of their own
        // Without this commit the block's end would undo the rows, which is what the rollback test
        // below relies on.
        t.commit();
    }
    // The figures cross-check. Hours and tables both add up to 144.900. Sales by area give 31.500
    // + 91.800 = 123.300, and the missing 21.600 is the line without an area (20.000 + 1.600 tax),
    // which has a tax row but no sales row. Sales by category miss the dessert's 10.800 in the
    // same way. For Bar, 32.400 before discount less 900 is the 31.500 sold.
    const QStringList esperado = {
        // Every sale line is in the tax rows by area and by category, so both add up to the day's
        // 10.800 of tax: D'Pasta, without an area, under "Sin Area"; the dessert, without a
        // category, under "Sin Categoria", with its base the line less its tax (its stored base
        // is not a number). Only the one discounted line (table 9) gives discount rows.
        "Descuento por Area|Bar|67.0|3.0|-900.0|32400.0|2024-03-15|",
        "Descuento por Categoria|Bebidas|68.0|3.0|-900.0|32400.0|2024-03-15|",
        // One supplier paid in cash (with its withholding) and by card: two rows.
        "Egresos Terceros|Factura 88 Proveedor Andino|201.0|1.0|24000.0|20168.0|2024-03-15|7",
        "Egresos Terceros|Factura 88 Proveedor Andino|201.0|1.0|29250.0|29250.0|2024-03-15|7",
        "Egresos Terceros|Recibo gas|201.0|1.0|45000.0|45000.0|2024-03-15|0",
        "Impuesto por Categoria 8|Bebidas|68.0|3.0|2400.0|30000.0|2024-03-15|",
        "Impuesto por Categoria 8|Platos|68.0|3.0|7600.0|95000.0|2024-03-15|",
        "Impuesto por Categoria 8|Sin Categoria|68.0|1.0|800.0|10000.0|2024-03-15|",
        "Impuestos por Area 8|Bar|67.0|3.0|2400.0|30000.0|2024-03-15|",
        "Impuestos por Area 8|Cocina|67.0|3.0|6800.0|85000.0|2024-03-15|",
        "Impuestos por Area 8|Sin Area|67.0|1.0|1600.0|20000.0|2024-03-15|",
        "Ventas Hora|12|200.0|0.0|62100.0|0.0|2024-03-15|",
        "Ventas Hora|13|200.0|0.0|32400.0|0.0|2024-03-15|",
        "Ventas Hora|20|200.0|0.0|43200.0|0.0|2024-03-15|",
        "Ventas Hora|21|200.0|0.0|7200.0|0.0|2024-03-15|",
        "Ventas Mesa|1001|201.0|0.0|32400.0|0.0|2024-03-15|",
        "Ventas Mesa|5|201.0|0.0|62100.0|0.0|2024-03-15|",
        "Ventas Mesa|7|201.0|0.0|43200.0|0.0|2024-03-15|",
        "Ventas Mesa|9|201.0|0.0|7200.0|0.0|2024-03-15|",
        "Ventas por Area de Preparacion|Bar|202.0|-4.0|31500.0|0.0|2024-03-15|",
        "Ventas por Area de Preparacion|Cocina|202.0|-4.0|91800.0|0.0|2024-03-15|",
        "Ventas por Categoria|Bebidas|203.0|-4.0|31500.0|0.0|2024-03-15|",
        "Ventas por Categoria|Platos|203.0|-4.0|102600.0|0.0|2024-03-15|",
    };
    EXPECT_EQ(filas(), esperado);
}

// A discount is what base plus tax exceeds the charged value by. The first line has 12.962,96 +
// 1.037,04 = 14.000 and so none; the second has 6.481,48 + 518,52 = 7.000 against 6.000, so 1.000.
// The discount row still covers both lines of the group: 14.000 + 7.000 = 21.000. Cantidad is 2
// because it counts lines, not the 3 units.
TEST_P(RventCierre, ABaseKeptWithCentsLeavesNoDiscountResidue)
{
    conn().comando("DELETE FROM Comandas");
    producto("P05", "Jugo", "Bebidas", "Bar");
    // 14.000 with Impoconsumo 8 kept to the cent, and a line really discounted by 1.000.
    linea("5", "P05", "Jugo", -2, 14000, 12962.96, 1037.04, "Bar", "12:00:00", 1, "Efectivo");
    linea("6", "P05", "Jugo", -1, 6000, 6481.48, 518.52, "Bar", "12:30:00", 2, "Efectivo");
    dao.setDescuentosAreaCategoria();
    dao.setImpuestosAreaCategoria();
    EXPECT_EQ(filas(), QStringList({
                           "Descuento por Area|Bar|67.0|2.0|-1000.0|21000.0|2024-03-15|",
                           "Descuento por Categoria|Bebidas|68.0|2.0|-1000.0|21000.0|2024-03-15|",
                           // each invoice's tax as it prints: 1.037 and 519
                           "Impuesto por Categoria 8|Bebidas|68.0|2.0|1556.0|19444.4|2024-03-15|",
                           "Impuestos por Area 8|Bar|67.0|2.0|1556.0|19444.4|2024-03-15|",
                       }));
    // The rows of the first run must go, or the final check would find them instead of the second
    // run's result.
    conn().comando("DELETE FROM Rvent");
    // Only the undiscounted line stays. A discount row now could come only from a tiny remainder
    // left by adding amounts with cents, and such a remainder must not be written.
    conn().comando("DELETE FROM Comandas WHERE idMesa = '6'");
    dao.setDescuentosAreaCategoria();
    EXPECT_TRUE(filas().isEmpty());
}

// Each invoice's tax of a rate, as it prints, is shared over the areas (categories) of its lines in
// whole pesos that add up to it, the largest remainders taking the pesos left over.
TEST_P(RventCierre, EachInvoicesPrintedTaxIsSharedOverItsAreasAndCategoriesToThePeso)
{
    // Starts from an empty order table, so the shares below come from these two invoices alone.
    conn().comando("DELETE FROM Comandas");
    producto("P01", "Bandeja Paisa", "Platos", "Cocina");
    producto("P05", "Jugo", "Bebidas", "Bar");
    producto("P06", "Arepa", "Platos", "Horno");
    // Invoice 1: 333,34 + 333,33 + 333,34 prints 1.000; invoice 2: 0,50 + 0,50 prints 1.
    linea("5", "P01", "Bandeja Paisa", -1, 4500, 4166.66, 333.34, "Cocina", "12:00:00", 1, "Efectivo");
    linea("5", "P05", "Jugo", -1, 4500, 4166.67, 333.33, "Bar", "12:00:00", 1, "Efectivo");
    linea("5", "P06", "Arepa", -1, 4500, 4166.66, 333.34, "Horno", "12:00:00", 1, "Efectivo");
    // Two equal halves are the hard case: rounding each one up by itself would give 2 pesos of tax
    // for an invoice that prints 1.
    linea("6", "P05", "Jugo", -1, 7, 6.5, 0.5, "Bar", "13:00:00", 2, "Efectivo");
    linea("6", "P01", "Bandeja Paisa", -1, 7, 6.5, 0.5, "Cocina", "13:00:00", 2, "Efectivo");
    dao.setImpuestosAreaCategoria();
    // Invoice 1 adds up to 1.000,01 and prints 1.000. Its three areas get 333 each, and the one
    // peso left goes to Cocina, which ties with Horno for the largest remainder. By category
    // Platos has 666,68 and takes that peso, giving 667. Areas and categories both total 1.001
    // over the two invoices. The ties go to Cocina before Horno and to Bar before Cocina, which
    // fits name order as well as order of entry. Bases are added with their cents, not rounded to
    // pesos.
    EXPECT_EQ(filas("Concepto LIKE 'Impuesto%'"),
              QStringList({
                  "Impuesto por Categoria 8|Bebidas|68.0|2.0|334.0|4173.2|2024-03-15|", // 333 + 1
                  "Impuesto por Categoria 8|Platos|68.0|3.0|667.0|8339.8|2024-03-15|",  // 667 + 0
                  "Impuestos por Area 8|Bar|67.0|2.0|334.0|4173.2|2024-03-15|",         // 333 + 1
                  "Impuestos por Area 8|Cocina|67.0|2.0|334.0|4173.2|2024-03-15|",      // 334 + 0
                  "Impuestos por Area 8|Horno|67.0|1.0|333.0|4166.7|2024-03-15|",
              }));
}

// Covers two ways of ending with an empty history: nothing to summarise, which must give no rows
// rather than rows of zeros, and a transaction abandoned after the writers ran.
TEST_P(RventCierre, EmptyDayWritesNothingAndRollbackKeepsNothing)
{
    conn().comando("DELETE FROM Comandas");
    conn().comando("DELETE FROM COMANCYG");
    escribirResumenes();
    EXPECT_TRUE(filas().isEmpty());

    sembrarDia();
    {
        // Leaving the block without a commit has to undo all six writers. A writer that committed
        // by itself would leave rows for the check below to find.
        Transaccion t(conn());
        escribirResumenes();
    }
    EXPECT_TRUE(filas().isEmpty());
}

// The clock reads 00:45 on the 16th while the business day is still the 15th. The record's own
// Fecha, Hora and Costo are filled with other values to show that they are not what gets stored:
// the row has the business date, the clock's time and a cost of 0. The second argument of
// setRegistro becomes the Item.
TEST_P(RventCierre, RegistroStoresBusinessDateClockTimeAndFractions)
{
    Reloj::fijar(QDateTime(QDate(2024, 3, 16), QTime(0, 45, 12)));
    RegistroRVent r;
    r.Concepto = "Ventas";
    r.NombreProducto = "Bandeja Paisa";
    r.Cantidad = 2.5;
    r.Valor = 67500;
    r.SubTotal = 62500;
    r.Codigo = "P01";
    r.Fecha = QDate(2020, 1, 1);
    r.Hora = "10:00:00";
    r.Costo = 999;
    r.Tercero = "7";
    dao.setRegistro(r, 3);
    // A blank record with only its Concepto set adds no row, which is why a single row is expected
    // after two calls.
    RegistroRVent vacio = dao.RegistroVacio();
    vacio.Concepto = "Ventas";
    dao.setRegistro(vacio, 4);
    // Done before the checks because a failing ASSERT_EQ leaves the test at once, and a reset
    // placed after it would be skipped.
    Reloj::fijar(QDateTime());

    Recordset rs = conn().Query("SELECT * FROM Rvent");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.texto("Fecha"), "2024-03-15");
    EXPECT_EQ(rs.texto("Hora"), "00:45:12");
    EXPECT_DOUBLE_EQ(rs.numero("Cantidad"), 2.5);
    EXPECT_DOUBLE_EQ(rs.numero("Item"), 3);
    EXPECT_DOUBLE_EQ(rs.numero("Valor"), 67500);
    EXPECT_DOUBLE_EQ(rs.numero("SubTotal"), 62500);
    EXPECT_EQ(rs.texto("Codigo"), "P01");
    EXPECT_DOUBLE_EQ(rs.numero("Costo"), 0);
    EXPECT_EQ(rs.texto("Tercero"), "7"); // the party a supplier payment's line was written for

    const QList<RegistroRVent> todos = dao.getRegistros();
    ASSERT_EQ(todos.size(), 1);
    EXPECT_DOUBLE_EQ(todos[0].Cantidad, 2.5);
    EXPECT_EQ(todos[0].Fecha, QDate(2024, 3, 15));
}

// A sale is costed when it belongs to the day and its Costo is 0; the item's cost is then written
// to both Costo and CostoP.
TEST_P(RventCierre, CostsFillOnlyTheDaysUncostedSales)
{
    conn().comando(
        "INSERT INTO INSUMOS (codigo, nombre, Inventario, cantidad, Costo, Padre, Categoria, medida, "
        "EsProducto) VALUES ('P02', 'LIMONADA', 1, 1, 1500, 'P02', 'Materia Prima', 'UNIDAD', 0)");
    auto fila = [&](const QString& concepto, const QString& fecha, double costo) {
        conn().comando(
            "INSERT INTO Rvent (Concepto, NombreProducto, Codigo, Fecha, Costo) VALUES (?, 'Limonada', "
            "'P02', ?, ?)",
            {concepto, fecha, costo});
    };
    fila("Ventas", dia(), 0);
    fila("Ventas", dia(), 700);         // already costed
    fila("Ventas", "2024-03-14", 0);    // another day
    fila("Compras y Gastos", dia(), 0); // not a sale
    dao.setCostoVentas();
    // The new cost makes a second write visible: if costed sales were filled again, the first row
    // would read 2000/2000 instead of 1500/1500.
    conn().comando("UPDATE INSUMOS SET Costo = 2000 WHERE codigo = 'P02'");
    dao.setCostoVentas(); // the second run finds nothing left at 0

    Recordset rs = conn().Query("SELECT Concepto, Fecha, Costo, CostoP FROM Rvent ORDER BY id");
    QStringList costos;
    for (; !rs.Eof(); rs.MoveNext())
        costos << QString::number(rs.numero("Costo")) + "/" + QString::number(rs.numero("CostoP"));
    // Rows come in order of entry. In "700/0" the CostoP stays at 0, so a sale that already has a
    // Costo is left alone even when its CostoP is empty.
    EXPECT_EQ(costos, QStringList({"1500/1500", "700/0", "0/0", "0/0"}));
}

// The code is taken from CONGEN by name and day together. The apostrophe in D'Pasta also checks
// that names with a quote are handled as data.
TEST_P(RventCierre, AccountCodeOfThePurchaseReachesTheSaleOfTheSameName)
{
    auto historia = [&](const QString& nombre, const QString& codigo, const QString& fecha) {
        conn().comando("INSERT INTO CONGEN (NombreProducto, Concepto, Fecha, CodigoC) "
                       "VALUES (?, 'Compras y Gastos', ?, ?)",
                       {nombre, fecha, codigo});
    };
    historia("D'Pasta", "620501001", dia());
    historia("D'Pasta", "620501009", dia()); // the latest row of the name wins
    // This purchase is from the day before the Limonada sale, so its code must not reach it. The
    // D'Pasta sale of the 14th stays without a code for the same reason, its purchases being of
    // the 15th.
    historia("Limonada", "999999999", "2024-03-14");
    auto venta = [&](const QString& nombre, const QString& fecha) {
        conn().comando("INSERT INTO Rvent (Concepto, NombreProducto, Fecha) VALUES ('Ventas', ?, ?)",
                       {nombre, fecha});
    };
    venta("D'Pasta", dia());
    venta("D'Pasta", "2024-03-14");
    venta("Limonada", dia());

    // The second round must give the same codes, so running the step again on a finished day
    // changes nothing.
    for (int vez = 0; vez < 2; ++vez) {
        dao.setCodContable();
        Recordset rs = conn().Query("SELECT NombreProducto, Fecha, CodigoC FROM Rvent ORDER BY id");
        QStringList codigos;
        for (; !rs.Eof(); rs.MoveNext())
            codigos << rs.texto("CodigoC");
        EXPECT_EQ(codigos, QStringList({"620501009", "", ""})) << "vez " << vez;
    }
    // No table of this name may remain in the database after the runs.
    EXPECT_FALSE(conn().TableExists("CODCONTABLES"));
}

// Month 0 stands for December of the year before, so a closing in January can pass its month less
// one. The rows of December 2023 give -1 - 2 = -3 units and 27.000 + 54.000 = 81.000.
TEST_P(RventCierre, MonthSummaryDatedWithTheMonthsLastDay)
{
    auto fila = [&](const QString& nombre, double cantidad, double valor, const QString& fecha) {
        conn().comando("INSERT INTO Rvent (Concepto, NombreProducto, Cantidad, Valor, Fecha, Codigo) "
                       "VALUES ('Ventas', ?, ?, ?, ?, 'P01')",
                       {nombre, cantidad, valor, fecha});
    };
    fila("Bandeja Paisa", -1, 27000, "2023-12-01");
    fila("Bandeja Paisa", -2, 54000, "2023-12-31");
    fila("Bandeja Paisa", -5, 99000, "2024-12-10");
    fila("Bandeja Paisa", -9, 11111, "2024-01-01");

    auto resumen = [&] {
        QStringList r;
        Recordset rs =
            conn().Query("SELECT NombreProducto, Cantidad, Valor, Fecha FROM RVMes ORDER BY Fecha");
        for (; !rs.Eof(); rs.MoveNext())
            r << rs.texto("Fecha") + "|" + QString::number(rs.numero("Cantidad")) + "|" +
                     QString::number(rs.numero("Valor"));
        return r;
    };
    EXPECT_TRUE(dao.setCierreMes(12, 2024));
    EXPECT_TRUE(dao.setCierreMes(0, 2024));
    // The sale of 1 January 2024 is in neither summary, and the two Decembers stay apart although
    // they share product and month.
    EXPECT_EQ(resumen(), QStringList({"2023-12-31|-3|81000", "2024-12-31|-5|99000"}));

    // Collects the messages raised by the rejected months, so that one message for each can be
    // counted.
    MessageRecorder mensajes;
    EXPECT_FALSE(dao.setCierreMes(13, 2024));
    EXPECT_FALSE(dao.setCierreMes(-1, 2024));
    EXPECT_EQ(mensajes.mensajes.size(), 2);
    // The rejected months must leave the two stored summaries as they were.
    EXPECT_EQ(resumen().size(), 2);
}

// TEST_P only defines the bodies; this line supplies the parameters they run with, so a new TEST_P
// of the suite needs no registration of its own.
INSTANCIAR_POR_MOTOR(RventCierre);

} // namespace
