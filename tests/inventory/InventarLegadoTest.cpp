/*
 * Checks how DAO_Inventar reads and writes stock items kept by name in INVENTAR, and how it
 * derives counts, recipe consumption and balances from the sales history in Rvent. The tests put
 * rows in by SQL or through the DAO, call it, and compare the result with figures worked out by
 * hand. Counts, purchases and sales share Rvent and differ only in Concepto, so the concept and
 * date of each inserted row decide which figure it feeds. Several calls also rewrite the date or
 * unit text passed to them, which is why the tests use named variables there and check them
 * afterwards.
 */
#include "PruebaInventario.h"

#include "foundation/db/DatabaseError.h"

namespace
{

// Adds two insert helpers to the shared fixture. They write straight to the tables, so a test can
// set up a state without depending on the DAO methods it is checking.
class InventarLegado : public PruebaInventario
{
protected:
    // Cost 10 and the date 2026-03-01 are fixed here, and expected values further down rely on
    // them: a count of 3 costs 30 because of this 10.
    void item(const QString& nombre, qlonglong codigo, const QString& medida = "GRAMOS",
              double cantidadMedida = 1, int filtro = 2)
    {
        conn().comando(
            "INSERT INTO INVENTAR (Codigo, Nombre, Porcion, Medida, CantidadMedida, Filtro, Fecha, Cantidad, "
            "Costo) VALUES (?, ?, 'PORCION', ?, ?, ?, '2026-03-01', 4, 10)",
            {codigo, nombre, medida, cantidadMedida, filtro});
    }
    // The quantity is stored with the sign it is given. The concept decides whether the row is a
    // sale, a courtesy, a purchase or a count.
    void venta(const QString& producto, double cantidad, const QString& fecha,
               const QString& concepto = "Ventas")
    {
        conn().comando("INSERT INTO Rvent (NombreProducto, Cantidad, Concepto, Fecha) VALUES (?, ?, ?, ?)",
                       {producto, cantidad, concepto, fecha});
    }
};

TEST_P(InventarLegado, ReadingBuildsTheAccountPathAndReadsEmptyColumnsAsZero)
{
    DAO_Inventar dao;
    // A name with no row gives back a record of zeros and empty texts, not an exception, so
    // callers have to look at idrg or nombre.
    const RegistroInventar nada = dao.getInventar("NO EXISTE");
    EXPECT_EQ(nada.idrg, 0);
    EXPECT_EQ(nada.codigo, 0);
    EXPECT_TRUE(nada.nombre.isEmpty());
    EXPECT_TRUE(nada.cuentaPuc.isEmpty());

    // Sub-account, account, group and class exist, the nine-digit code itself does not.
    conn().comando("INSERT INTO INVENTAR (Codigo, Nombre, Costo, saldo, CantidadMedida) VALUES "
                   "(513525009, 'AGUA', NULL, NULL, NULL)");
    // The lookup ignores case: the row was stored as AGUA.
    const RegistroInventar agua = dao.getInventar("agua");
    EXPECT_GT(agua.idrg, 0);
    EXPECT_EQ(agua.Costo, 0.0);
    EXPECT_EQ(agua.saldo, 0.0);
    EXPECT_EQ(agua.cantidadmedida, 0.0);
    // Missing levels still contribute their line ends, so the path keeps its trailing blank lines
    // even when the last names are not found.
    EXPECT_EQ(agua.cuentaPuc,
              "GASTOS\r\nOPERACIONALES DE ADMINISTRACION\r\nSERVICIOS\r\nACUEDUCTO Y ALCANTARILLADO"
              "\r\n\r\n\r\n\r\n\r\n");
    EXPECT_FALSE(agua.cuentaPuc.contains("   "));
    const RegistroInventar energia = [&] {
        conn().comando("INSERT INTO INVENTAR (Codigo, Nombre) VALUES (620501001, 'GAS')");
        return dao.getInventar("GAS");
    }();
    // This path has three blanks before the line end, while the AGUA path above must contain none.
    // Both forms are fixed by these checks.
    EXPECT_TRUE(energia.cuentaPuc.contains("COMPRAS DE MATERIA PRIMA Y MERCANCIAS   \r\n"));
    conn().comando("INSERT INTO Puc (codigo, nombre) VALUES (0, 'CERO')");
    conn().comando("INSERT INTO INVENTAR (Codigo, Nombre) VALUES (0, 'NADA')");
    // Code 0 is looked up like other codes, and its path is the single Puc row inserted above.
    EXPECT_EQ(dao.getInventar("NADA").cuentaPuc, "CERO   \r\n");
}

TEST_P(InventarLegado, WritersAndPerNameReaders)
{
    DAO_Inventar dao;
    RegistroInventar r;
    r.codigo = 513530001;
    r.nombre = "ENERGIA";
    r.tipo = "GASTOS";
    r.porcion = "KILO";
    r.medida = "GRAMOS";
    r.cantidadmedida = 7;
    r.Filtro = 4;
    // RegistrarEgreso keeps the name but not the measures in r: the checks below find UNIDAD, 1
    // and filter 0 instead of KILO, 7 and 4.
    dao.RegistrarEgreso(r);
    EXPECT_EQ(dao.porcion_insumo("ENERGIA"), "UNIDAD");
    EXPECT_EQ(dao.MedidaInsumo("energia"), "UNIDAD");
    EXPECT_EQ(dao.CantidadMedidaInsumo("ENERGIA"), 1.0);
    EXPECT_EQ(dao.NumeroFiltro("ENERGIA"), 0);
    EXPECT_EQ(texto("SELECT Fecha FROM INVENTAR WHERE Nombre = 'ENERGIA'"), "2026-03-15");

    // The update does write the measures that the insert replaced, and it marks the row with X in
    // Actualiza.
    dao.ModificarInventar(r);
    EXPECT_EQ(dao.porcion_insumo("ENERGIA"), "KILO");
    EXPECT_EQ(dao.NumeroFiltro("ENERGIA"), 4);
    EXPECT_EQ(texto("SELECT Actualiza FROM INVENTAR WHERE Nombre = 'ENERGIA'"), "X");
    r.nombre = "OTRO";
    // Only the name differs from the successful call above, so a name without a row makes the
    // update throw instead of passing silently or inserting.
    EXPECT_THROW(dao.ModificarInventar(r), DatabaseError);
    EXPECT_EQ(dao.porcion_insumo("OTRO"), "");
    EXPECT_EQ(dao.CantidadMedidaInsumo("OTRO"), 0.0);

    // Name lists start with an empty entry, which remains even when nothing else is found.
    EXPECT_EQ(dao.ListaNombresInsumosFiltro(4, "ERG"), QStringList({"", "ENERGIA"}));
    EXPECT_EQ(dao.listaProductos("EFECTIVO").RecordCount(), 2);
    // UNIDAD is listed although ENERGIA now has KILO, yet it disappears once INVENTAR is empty.
    EXPECT_EQ(dao.ListaPorciones(), QStringList({"", "KILO", "UNIDAD"}));
    conn().comando("DELETE FROM INVENTAR");
    EXPECT_EQ(dao.ListaPorciones(), QStringList({""}));
}

TEST_P(InventarLegado, CountsByNameInTheSalesHistory)
{
    DAO_Inventar dao;
    EXPECT_EQ(dao.MaxFechaRegistro(), "1986-01-01");
    item("CERVEZA", 0, "UNIDAD", 6);
    RegistroInventar cerveza = dao.getInventar("CERVEZA");
    dao.RegistrarConteoInventar(cerveza, 2);
    // Counting the same item again on the same day replaces the first count, so one row is left.
    // It holds 3 portions of 6 units, 18, at a cost of 3 times 10.
    dao.RegistrarConteoInventar(cerveza, 3);
    Recordset c = conn().Query("SELECT * FROM Rvent WHERE Concepto = 'Registro Inventario'");
    ASSERT_EQ(c.RecordCount(), 1);
    EXPECT_EQ(c.numero("Cantidad"), 18.0);
    EXPECT_EQ(c.numero("Costo"), 30.0);
    EXPECT_EQ(c.texto("Fecha"), "2026-03-13");
    EXPECT_EQ(texto("SELECT Fecha FROM INVENTAR WHERE Nombre = 'CERVEZA'"), "2026-03-13");
    EXPECT_EQ(dao.MaxFechaRegistro(), "2026-03-13");
    QString dia = "13/03/2026";
    // The date argument is also an output: it comes back in ISO form.
    EXPECT_TRUE(dao.esFechaRegistro(dia, "CERVEZA"));
    EXPECT_EQ(dia, "2026-03-13");

    cerveza = dao.getInventar("CERVEZA");
    venta("CERVEZA", -2, "2026-03-14");
    venta("CERVEZA", -5, "2026-03-13");
    // Stock is the count plus the signed sales after the count date: 18 - 2 = 16. The -5 dated on
    // the count day itself is left out.
    EXPECT_DOUBLE_EQ(dao.getExistencia(cerveza), 16);
    const SaldoInventar ultimo = dao.getUltimoRegistro(cerveza, "");
    EXPECT_EQ(ultimo.saldo, 18.0);
    EXPECT_EQ(ultimo.fechaConteo, "2026-03-13");
    EXPECT_EQ(ultimo.unidadConteo, "PORCION");
    // The only count is later than this limit, so a fallback date comes back instead of an empty
    // text.
    EXPECT_EQ(dao.getUltimoRegistro(cerveza, "2026-03-12").fechaConteo, "2026-01-01");
}

TEST_P(InventarLegado, RecipeConsumptionPerUnitAndPeriod)
{
    DAO_Inventar dao;
    item("CARNE", 0, "GRAMOS", 2);
    item("PAN", 0, "UNIDAD", 1);
    const RegistroInventar carne = dao.getInventar("CARNE");
    QString desde = "2026-03-10";
    QString hasta;
    // With no recipe the list still has one leading entry, so real lines start at index 1.
    EXPECT_EQ(dao.getConsumoRecetas(carne, desde, hasta).size(), 1);

    // The ingredient code is left empty, so the recipe line can be tied to the item by name only.
    receta("30120001", "HAMBURGUESA", "", "CARNE", 1, "FIJO", "LIBRA");
    receta("30120001", "HAMBURGUESA", "", "PAN", 2, "FIJO", "UNIDAD");
    venta("HAMBURGUESA", 3, "2026-03-10");
    venta("HAMBURGUESA", 1, "2026-03-11", "Inventario Cortesia");
    venta("HAMBURGUESA", 7, "2026-03-12");
    // GRAMOS converts through a factor u of 1 (GRAMOS to GRAMOS): each line is NUMB over c squared.
    hasta = "2026-03-10";
    QList<LineaConsumo> dia = dao.getConsumoRecetas(carne, desde, hasta);
    ASSERT_EQ(dia.size(), 2);
    EXPECT_EQ(dia[1].nombre, "HAMBURGUESA");
    // Equal dates mean that single day: 3 sold at 500 each gives 1500, times 2 over 4 is -750.
    EXPECT_DOUBLE_EQ(dia[1].cantidad, -(1 * 3 * 500) * 2 / 4.0);
    hasta.clear();
    // Without an end date the start day is included and the courtesy counts as well: 3 + 1 + 7 =
    // 11.
    EXPECT_DOUBLE_EQ(dao.getConsumoRecetas(carne, desde, hasta)[1].cantidad, -(1 * 11 * 500) * 2 / 4.0);
    desde = "2026-03-10";
    hasta = "12/03/2026";
    // With two different dates the start day is excluded and the end day included: 1 + 7 = 8.
    EXPECT_DOUBLE_EQ(dao.getConsumoRecetas(carne, desde, hasta)[1].cantidad, -(1 * 8 * 500) * 2 / 4.0);
    EXPECT_EQ(hasta, "2026-03-12");

    const RegistroInventar pan = dao.getInventar("PAN");
    desde = hasta = "2026-03-12";
    // Two units for each of the 7 sold on the 12th.
    EXPECT_DOUBLE_EQ(dao.getConsumoRecetas(pan, desde, hasta)[1].cantidad, -14); // UNIDAD: d = 1

    // Sold by itself too: direct sales count when no recipe line carries the item's own name.
    venta("PAN", 4, "2026-03-12");
    desde = "2026-03-11";
    hasta = "2026-03-12";
    EXPECT_DOUBLE_EQ(dao.getMovimientosPeriodo(pan, desde, hasta).consumo, -14 + 4);
    receta("PAN", "PAN", "", "PAN", 1, "FIJO", "UNIDAD");
    // Once a recipe line carries the item's own name, the 4 direct sales are consumed through it
    // as -4 and are no longer added as +4.
    EXPECT_DOUBLE_EQ(dao.getMovimientosPeriodo(pan, desde, hasta).consumo, -14 - 4);

    conn().comando(
        "INSERT INTO Comandas (NombreProducto, Cantidad, Concepto) VALUES ('HAMBURGUESA', 2, 'Ventas')");
    // Today's consumption comes from Comandas alone: 2 sold times 2 units. The Rvent sales do not
    // enter.
    EXPECT_DOUBLE_EQ(dao.getConsumoRecetasHoy(pan)[1].cantidad, -4);
}

TEST_P(InventarLegado, BaseUnitFactorIsRememberedForOneUnit)
{
    DAO_Inventar dao;
    QString unidad = "libra";
    EXPECT_EQ(dao.unidad_fundamental(unidad), 500.0);
    EXPECT_EQ(unidad, "LIBRA");
    conn().comando("DELETE FROM CONVERSION");
    QString otra = "Libra";
    EXPECT_EQ(dao.unidad_fundamental(otra), 500.0); // answered from memory
    QString nueva = "BULTO";
    // An unknown unit has factor 1. Asking for it also pushes LIBRA out of memory, so the next
    // call goes back to the emptied table and gets 1 instead of 500.
    EXPECT_EQ(dao.unidad_fundamental(nueva), 1.0);
    EXPECT_EQ(dao.unidad_fundamental(otra), 1.0);
}

TEST_P(InventarLegado, StockPositionBetweenCounts)
{
    DAO_Inventar dao;
    item("PAN", 0, "UNIDAD", 1);
    const RegistroInventar pan = dao.getInventar("PAN");
    venta("PAN", 10, "2026-03-01", "Registro Inventario");
    venta("PAN", 20, "2026-03-05", "Compras y Gastos");
    venta("PAN", 8, "2026-03-06");
    venta("PAN", 15, "2026-03-10", "Registro Inventario");
    // The last count, 15, is compared with what the previous one leads to: 10 counted, 20 bought
    // and 8 sold leave 22, a difference of -7.
    const SaldoInventar s = dao.getSaldoRegistro(pan, "2026-03-12");
    EXPECT_EQ(s.fechaConteo, "2026-03-10");
    EXPECT_DOUBLE_EQ(s.conteo, 15);
    EXPECT_DOUBLE_EQ(s.compras, 20);
    EXPECT_DOUBLE_EQ(s.consumo, 8);
    EXPECT_DOUBLE_EQ(s.saldo, 10 - 8 + 20);
    EXPECT_DOUBLE_EQ(s.diferencia, 15 - 22);
    // Only the count of the 1st lies before this date, and the result is an empty record, not an
    // error.
    EXPECT_TRUE(dao.getRegistroAnterior(pan, "2026-03-05").fechaConteo.isEmpty());
    const SaldoInventar periodo = dao.getSaldoPeriodo(pan, "2026-03-10", "2026-03-12");
    EXPECT_DOUBLE_EQ(periodo.conteo, 15);
}

// Parameterised tests run only when instantiated, so a new fixture class needs a line like this
// too.
INSTANCIAR_POR_MOTOR(InventarLegado);

} // namespace
