/*
 * Checks how unit conversions, purchase costs and the daily cost snapshot come out of the
 * database, with the whole set run once per parameter that the macro at the end supplies. Rows go
 * in through fixture helpers or plain SQL, the data access classes work on them, and results are
 * read back as objects, from tables or from the CONSULTACOSTOS view. Purchases live in two places,
 * the history and the open day's MOVINVHOY, and the close carries the second into the first. The
 * expected values take 2026-03-14 as the working day.
 */
#include "PruebaInventario.h"

#include "inventory/DAO_Conversion.h"
#include "inventory/DAO_Costos.h"
#include "inventory/panel/DAO_Prociones.h"

namespace
{

class Costos : public PruebaInventario
{
};

TEST_P(Costos, UnitConversions)
{
    DAO_Conversion dao;
    EXPECT_TRUE(dao.registrar_conversion("BOLSA", 500, "GRAMOS"));
    EXPECT_DOUBLE_EQ(dao.conversion("BOLSA", "GRAMOS", 1), 500);
    // The unit name is matched without regard to case: 3 bags of 500 give 1500.
    EXPECT_DOUBLE_EQ(dao.conversion("bolsa", "GRAMOS", 3), 1500);
    // No conversion from BOLSA to CC is registered yet, so the quantity comes back unchanged, 3
    // and not 0.
    EXPECT_DOUBLE_EQ(dao.conversion("BOLSA", "CC", 3), 3);
    dao.registrar_conversion("BOLSA", 450, "CC");
    // The bag now converts to GRAMOS and to CC, and the later registration must not change its
    // base unit.
    EXPECT_EQ(dao.Fundamental("BOLSA"), "GRAMOS");
    EXPECT_EQ(dao.Fundamental("LITRO"), "CC");
    EXPECT_EQ(dao.Fundamental("BULTO"), "UNIDAD");
    EXPECT_TRUE(dao.ListaMedidaInsumosReceta().contains("BOLSA"));
    conn().comando("DELETE FROM CONVERSION");
    // With the table emptied the list still holds one blank entry, so a size of 0 cannot be used
    // as the sign that there are no units.
    EXPECT_EQ(dao.ListaMedidaInsumosReceta(), QStringList({""}));
}

TEST_P(Costos, CostViewTakesPurchasesElseTheRecordedCost)
{
    insumo("10110001", "LOMO", "", 1, 0, "Materia Prima", "GRAMOS", 80);
    insumo("10110002", "CERDO", "", 1, 0, "Materia Prima", "GRAMOS", 70);
    historia("10110001", "2026-03-01", "Compra", 2, "LOMO", 100);
    // COSTO is the cost of one unit, which is why the average below weighs it by the quantity.
    conn().comando("INSERT INTO MOVINVHOY (Codigo, Nombre, Concepto, Fecha, Cantidad, COSTO) VALUES "
                   "('10110001', 'LOMO', 'Compra', '2026-03-14', 1, 130)");
    QList<clsCosto> costos = DAO_Costos().getAll();
    ASSERT_EQ(costos.size(), 2);
    EXPECT_DOUBLE_EQ(costos[0].CostoP, 110);    // (2 x 100 + 1 x 130) / 3
    EXPECT_DOUBLE_EQ(costos[0].CostoUEPS, 130); // the newest purchase
    // CERDO has no purchase, so both figures fall back to the 70 recorded with the ingredient.
    EXPECT_DOUBLE_EQ(costos[1].CostoP, 70);
    EXPECT_DOUBLE_EQ(costos[1].CostoUEPS, 70);
    EXPECT_EQ(costos[0].id, 0);
    EXPECT_EQ(costos[0].CostoPEPS, 0.0);

    const QList<clsInsumos> clases = DAO_Inventar().getCostos();
    EXPECT_EQ(clases[0].Categoria, "Materia Prima");
    EXPECT_EQ(clases[1].Categoria, "Producto Terminado"); // bought never: the cost is in the r-part
    EXPECT_DOUBLE_EQ(DAO_Inventar().getCostosInsumo(10110001).Costo, 130);
    // An unknown code gives an object with an empty codigo, which is what a caller has to test
    // for.
    EXPECT_TRUE(DAO_Inventar().getCostosInsumo(555).codigo.isEmpty());
}

TEST_P(Costos, DailySnapshotSkipsNamelessRowsAndQueuesTheDay)
{
    insumo("10110001", "LOMO", "", 1, 0, "Materia Prima", "GRAMOS", 80);
    insumo("10110002", "", "", 1, 0, "Materia Prima", "GRAMOS", 70);
    // One row already stored for the working day and one for the day before: the snapshot must
    // keep the first, and only the first may be queued with it.
    conn().comando("INSERT INTO COSTOS (Fecha, Codigo, Nombre, CostoP, CostoUEPS) VALUES ('2026-03-14', '9', "
                   "'X', 1, 1)");
    conn().comando("INSERT INTO COSTOS (Fecha, Codigo, Nombre, CostoP, CostoUEPS) VALUES ('2026-03-13', '9', "
                   "'X', 1, 1)");
    DAO_Costos dao;
    // The nameless ingredient is still listed here, so it is setAllCosto that leaves it out.
    EXPECT_EQ(dao.getAll().size(), 2);
    dao.setAllCosto();
    // The row of code 9 plus LOMO.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM COSTOS WHERE Fecha = '2026-03-14'"), 2);
    EXPECT_EQ(
        filas("SELECT COUNT(*) FROM COSTOS WHERE Codigo = '10110001' AND CostoUEPS = 80 AND CostoPEPS = 0"),
        1);
    EXPECT_EQ(outbox(17), 2); // the day's rows, the earlier one included

    // No date is set on the object; the queued row below still carries the working day.
    clsCosto uno;
    uno.codigo = "10110001";
    uno.nombre = "LOMO";
    uno.CostoP = 5;
    dao.setCosto(uno);
    EXPECT_EQ(outbox(17), 3);
    EXPECT_EQ(texto("SELECT Campo2 FROM COMUNICACIONES WHERE Tabla = 17 ORDER BY id DESC LIMIT 1"),
              "2026-03-14");
}

TEST_P(Costos, PurchaseAverageAndPortionCosts)
{
    DAO_Inventar dao;
    conn().comando("INSERT INTO INVENTAR (Nombre, CantidadMedida) VALUES ('HIELO', 1)");
    const QString compra = "INSERT INTO CONGEN (NombreProducto, Concepto, Valor, ImpVr, Cantidad, Fecha) "
                           "VALUES ('HIELO', 'Compras y Gastos', ?, ?, ?, ?)";
    // The unit cost is the value less its tax, divided by the quantity: (119 - 19) / 1 = 100 here
    // and 400 / 2 = 200 in the next row.
    conn().comando(compra, {119, 19, 1, "2026-03-01"});
    conn().comando(compra, {400, 0, 2, "2026-03-02"});
    conn().comando(compra, {50, QVariant(), 1, "2026-03-03"}); // its cost cannot be worked out
    EXPECT_DOUBLE_EQ(dao.getCostoPromedioCompras("HIELO", "", ""), 100);
    // The same three purchases give 100 with blank dates and 200 with both bounds, so the two
    // forms of the call are not interchangeable.
    EXPECT_DOUBLE_EQ(dao.getCostoPromedioCompras("HIELO", "2026-03-01", "2026-03-03"), 200);
    EXPECT_EQ(dao.getCostoPromedioCompras("", "", ""), 0.0);
    EXPECT_EQ(dao.getCostoPromedioCompras("AGUA", "", ""), 0.0);

    DAO_Prociones porciones;
    const QString porcion = "INSERT INTO porciones (nombre, fecha, \"costo porcion\", cantidad, pesounidad) "
                            "VALUES ('PAPA', ?, ?, ?, 2)";
    conn().comando(porcion, {"2026-03-01", 100, 5});
    conn().comando(porcion, {"2026-03-05", 300, 5});
    // The newest portion row decides, not a mean: 300 / (5 x 2) = 30, while the older row alone
    // would give 10.
    EXPECT_DOUBLE_EQ(porciones.CostoInsumo("PAPA"), 30);
    // A null tax counts as nothing in this method, so the purchase of 50 for 1 unit costs 50.
    EXPECT_DOUBLE_EQ(porciones.CostoInsumo("HIELO"), 50); // no portion rows: the newest purchase
    conn().comando(compra, {60, 0, 2, "2026-03-04"});
    EXPECT_DOUBLE_EQ(porciones.CostoInsumo("HIELO"), 30);
    conn().comando(porcion, {"2026-03-09", QVariant(), 5});
    // The newest row has no cost, and the result is 0; the older row's 30 is not used in its
    // place.
    EXPECT_EQ(porciones.CostoInsumo("PAPA"), 0.0);
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

TEST_P(Costos, CostSettersAndTheCloseCarryingTheDaysCost)
{
    insumo("10110001", "LOMO", "", 1, 0, "Materia Prima", "GRAMOS", 80);
    insumo("10110002", "CERDO", "", 1, 0, "Materia Prima", "GRAMOS", 70);
    insumo("10110003", "RES", "", 1, 0, "Materia Prima", "GRAMOS", 60);
    producto("10110001");
    DAO_Inventar dao;
    // The setter stores the sign it is given; the absolute value is taken only in ActualizaCostos.
    dao.setCostoUEPS(-25, "10110002");
    dao.setCostoEstimado(12.5, "10110002");
    dao.setCostoUEPS(1, "999");
    EXPECT_EQ(numero("SELECT Costo FROM INSUMOS WHERE codigo = '10110002'"), -25.0);
    EXPECT_EQ(numero("SELECT CostoEstimado FROM INSUMOS WHERE codigo = '10110002'"), 12.5);

    const QString snap = "INSERT INTO COSTOS (Fecha, Codigo, CostoUEPS) VALUES (?, ?, ?)";
    // Three snapshot rows for three rules: a negative cost is carried as 2500, a zero leaves the
    // stored -25 alone, and a row of the day before is ignored, so RES keeps 60.
    conn().comando(snap, {"2026-03-14", "10110001", -2500});
    conn().comando(snap, {"2026-03-14", "10110002", 0});
    conn().comando(snap, {"2026-03-13", "10110003", 900});
    dao.ActualizaCostos();
    EXPECT_EQ(numero("SELECT Costo FROM INSUMOS WHERE codigo = '10110001'"), 2500.0);
    EXPECT_EQ(numero("SELECT Costo FROM INSUMOS WHERE codigo = '10110002'"), -25.0);
    EXPECT_EQ(numero("SELECT Costo FROM INSUMOS WHERE codigo = '10110003'"), 60.0);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM PRODUCTOS WHERE PrecioUnidad = 2500"), 0);
    // The product price follows the cost only in this mode; the same call just above left
    // PRODUCTOS untouched.
    ModoFuncionamiento = 4;
    dao.ActualizaCostos();
    EXPECT_EQ(filas("SELECT COUNT(*) FROM PRODUCTOS WHERE PrecioUnidad = 2500"), 1);
}

TEST_P(Costos, CloseKeepsThePurchaseSumsAndAddsEachDaysOnTop)
{
    insumo("10110001", "LOMO", "", 1, 0, "Materia Prima", "GRAMOS", 80);
    insumo("10110002", "CERDO", "", 1, 0, "Materia Prima", "GRAMOS", 70);
    historia("10110001", "2026-03-01", "Compra", 2, "LOMO", 100);
    // The view puts the cost in one of two columns, depending on whether the ingredient was ever
    // bought. Adding them reads either case, provided the unused column is 0, since a null would
    // make the sum null.
    auto promedio = [&](const char* codigo) {
        return numero("SELECT ipromedio + rpromedio FROM CONSULTACOSTOS WHERE codigo = ?", {codigo});
    };
    auto compra = [&](const char* codigo, const char* nombre, double cantidad, double costo) {
        conn().comando("INSERT INTO MOVINVHOY (ID, Codigo, Nombre, Concepto, Fecha, Cantidad, COSTO) "
                       "VALUES (?, ?, ?, 'Compra', '2026-03-14', ?, ?)",
                       {DAO_MovInv().TomarIdMovimiento(), codigo, nombre, cantidad, costo});
    };
    // The first close sets up the kept sums from the history: 2 x 100 = 200 over 2 units.
    DAO_MovInv().setHistoricos();
    EXPECT_DOUBLE_EQ(promedio("10110001"), 100);
    EXPECT_DOUBLE_EQ(promedio("10110002"), 70); // never bought: its recorded cost

    // The day's purchases go on top of the kept sums, which are first moved on purpose: a close
    // that added the history up again would not show it. A returned purchase is not a purchase.
    conn().comando("UPDATE ComprasCierre SET Valor = Valor + 1000 WHERE Codigo = '10110001'");
    compra("10110001", "LOMO", 1, 130);
    // Had this return been counted, it would have taken 500 from the value and 1 from the
    // quantity.
    compra("10110001", "LOMO", -1, 500);
    compra("10110002", "CERDO", 4, 50);
    DAO_MovInv().setHistoricos();
    EXPECT_DOUBLE_EQ(promedio("10110001"), (200 + 1000 + 130) / 3.0);
    // The first real purchase replaces the recorded 70 and is not averaged with it.
    EXPECT_DOUBLE_EQ(promedio("10110002"), 50);

    // A row added to the history since the close: the purchases are added up again, on reading and
    // at the next close.
    historia("10110001", "2026-03-15", "Compra", 1, "LOMO", 170);
    // The added 1000 is gone, which shows that the figure was built again from the history rows:
    // 500 / 4 = 125.
    EXPECT_DOUBLE_EQ(promedio("10110001"), (200 + 130 + 170) / 4.0);
    DAO_MovInv().setHistoricos();
    // The close stores the rebuilt value, 200 + 130 + 170, and counts none of the earlier days
    // twice.
    EXPECT_DOUBLE_EQ(numero("SELECT Valor FROM ComprasCierre WHERE Codigo = '10110001'"), 500);
    EXPECT_DOUBLE_EQ(promedio("10110001"), 125);
    EXPECT_DOUBLE_EQ(promedio("10110002"), 50);
}

INSTANCIAR_POR_MOTOR(Costos);

} // namespace
