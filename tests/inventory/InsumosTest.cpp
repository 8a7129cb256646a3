/*
 * Runs the ingredient DAO against a real database, once per engine: numbering codes, reading,
 * creating, changing and deleting ingredients, and storing the last count. Most tests put rows in
 * directly, call the DAO, then query the tables to see what was written, including the correction
 * log and the queue of outgoing changes. Reading an ingredient also sets globals for the current
 * code and measure, and numbering depends on a global digit count, so the order of calls matters
 * within a test.
 */
#include "PruebaInventario.h"

#include "foundation/db/DatabaseError.h"

namespace
{

class Insumos : public PruebaInventario
{
};

TEST_P(Insumos, NewCodesCountUpUnderTheirPrefixComparedAsText)
{
    DAO_Inventar dao;
    // With no codes under the prefix, numbering starts at 1 padded to DigitosCodigoInv digits:
    // 1011 and 0001 with four digits, 1011 and 001 with three.
    EXPECT_EQ(dao.NuevoCodigo("1011"), 10110001);
    DigitosCodigoInv = 3;
    EXPECT_EQ(dao.NuevoCodigo("1011"), 1011001);
    // The width is a global, so it goes back to four before the numbers below are checked.
    DigitosCodigoInv = 4;

    insumo("1011", "CATEGORIA RES"); // the prefix itself is no code under it
    EXPECT_EQ(dao.NuevoCodigo("1011"), 10110001);
    insumo("10110009", "LOMO");
    EXPECT_EQ(dao.NuevoCodigo("1011"), 10110010);
    // "101100099" is larger as a number but smaller as text than "10112".
    insumo("10112", "COSTILLA");
    insumo("101100099", "PUNTA");
    // The greatest code as text is 10112, so the next is 10113; compared as numbers, 101100099
    // would win and give 101100100.
    EXPECT_EQ(dao.NuevoCodigo("1011"), 10113);

    EXPECT_THROW(dao.NuevoCodigo("RES"), DatabaseError);
    // One more than 10139999 is 10140000, which lies under prefix 1014, so numbering has to fail
    // instead.
    insumo("10139999", "ULTIMO");
    EXPECT_THROW(dao.NuevoCodigo("1013"), DatabaseError); // a full category gives no code twice
}

TEST_P(Insumos, ReadingFillsTheRecordAndTheCurrentIngredient)
{
    DAO_Inventar dao;
    RegistroInsumo vacio = dao.getInsumo("99999999", true);
    EXPECT_TRUE(vacio.codigo.isEmpty());
    EXPECT_TRUE(CodigoInsumoActual.isEmpty());

    // A row with nulls, an empty Padre and a date that cannot be read, so that the reading has to
    // fill in its defaults.
    conn().comando(
        "INSERT INTO INSUMOS (codigo, nombre, cantidad, Categoria, medida, Padre, UInvF, CostoEstimado, "
        "EsProducto) VALUES ('01230001', 'SAL', NULL, 'Materia Prima', NULL, '', 'no es fecha', NULL, 1)");
    const RegistroInsumo sal = dao.getInsumo("01230001", false);
    // The record's code loses its leading zero, but the global, the category and the Padre keep
    // it. Code that compares them as text must allow for that.
    EXPECT_EQ(sal.codigo, "1230001");
    EXPECT_EQ(CodigoInsumoActual, "01230001");
    EXPECT_EQ(sal.CodigoCategoria, "0123");
    EXPECT_EQ(sal.Padre, "01230001");
    // A null amount reads as 1 and a null cost as 0.
    EXPECT_EQ(sal.cantidad, 1.0);
    EXPECT_EQ(sal.CostoEstimado, 0.0);
    EXPECT_EQ(sal.UInvF, QDate(2026, 1, 1));
    EXPECT_TRUE(sal.EsProducto);
    EXPECT_TRUE(sal.medida.isEmpty());
    // With no measure stored, the record's field stays empty while the global falls back to
    // "Unidad".
    EXPECT_EQ(MedidaInsumoActual, "Unidad");
    // Both lists hold one blank entry when there is nothing to show, so index 0 can be read
    // without a size check; an empty code marks the blank.
    ASSERT_EQ(sal.Presentaciones.size(), 1);
    ASSERT_EQ(sal.Relaciones.size(), 1);
    EXPECT_TRUE(sal.Presentaciones[0].codigo.isEmpty());

    // The empty record leaves the current ingredient as it was.
    dao.getInsumo("5", false);
    EXPECT_EQ(CodigoInsumoActual, "01230001");
}

TEST_P(Insumos, DetailBringsCategoryPresentationsRelationsAndComponent)
{
    insumo("20220001", "VINO TINTO", "", 1, 0, "Materia Prima", "CC");
    insumo("20220002", "CAJA VINO X 6", "20220001", 6);
    insumo("20220003", "COPA DE VINO", "", 1, 0, "Producto en Proceso", "UNIDAD");
    // The two recipe rows use the wine from opposite sides. Here it is the ingredient of another
    // product and comes back as a relation; in the next row it is the product itself, and the
    // grape becomes its component.
    receta("20220003", "COPA DE VINO", "20220001", "VINO TINTO", 9, "RELACION");
    receta("20220001", "VINO TINTO", "20220005", "UVA", 2.5, "FIJO", "GRAMOS");
    DAO_Inventar dao;
    const RegistroInsumo vino = dao.getInsumo("20220001", true);
    EXPECT_EQ(vino.CodigoCategoria, "2022");
    EXPECT_EQ(vino.NombreCategoria, "VINOS");
    ASSERT_EQ(vino.Presentaciones.size(), 1);
    EXPECT_EQ(vino.Presentaciones[0].codigo, "20220002");
    EXPECT_EQ(vino.Presentaciones[0].cantidad, "6");
    ASSERT_EQ(vino.Relaciones.size(), 1);
    EXPECT_EQ(vino.Relaciones[0].producto, "COPA DE VINO");
    EXPECT_EQ(vino.Relaciones[0].IdProducto, 20220003);
    EXPECT_EQ(vino.Relaciones[0].cantidad, 9.0);
    EXPECT_EQ(vino.Componente.codigo, "20220005");
    // Amounts of presentations and components are texts with a decimal comma, whereas a relation's
    // amount is a number.
    EXPECT_EQ(vino.Componente.cantidad, "2,5");

    const RegistroInsumo caja = dao.getInsumo("20220002", true);
    EXPECT_EQ(caja.Padre, "20220001");
    EXPECT_TRUE(caja.Presentaciones[0].codigo.isEmpty());
    EXPECT_EQ(dao.getPresentacion("20220001").codigo, "20220002");
    // An ingredient without presentations is returned itself, with amount 1, so the caller still
    // gets a usable record.
    const RegistroInsumo sola = dao.getPresentacion("20220003");
    EXPECT_EQ(sola.codigo, "20220003");
    EXPECT_EQ(sola.cantidad, 1.0);
    EXPECT_EQ(dao.getInsumoNombre("vino tinto", false).codigo, "20220001");
}

TEST_P(Insumos, CreationNumbersLogsQueuesAndAppliesItsDefaults)
{
    DAO_Inventar dao;
    RegistroInsumo r;
    // Code "0" asks for a new number under the category: 1013 has no codes yet, so it gets
    // 10130001.
    r.codigo = "0";
    r.CodigoCategoria = "1013";
    r.nombre = QString(250, QChar('a'));
    r.tipo = "UEPS";
    r.cantidad = -2;
    r.Categoria = "Materia Prima";
    r.medida = "GRAMOS";
    const qlonglong codigo = dao.RegistrarInsumo(r);
    EXPECT_EQ(codigo, 10130001);
    Recordset fila = conn().Query("SELECT * FROM INSUMOS WHERE codigo = '10130001'");
    // The table holds the name in capitals cut to 200 characters, while the log entry checked
    // below keeps the full 250.
    EXPECT_EQ(fila.texto("nombre"), QString(200, QChar('A')));
    EXPECT_EQ(fila.texto("tipo"), "PEPS");
    EXPECT_EQ(fila.numero("cantidad"), 1.0);
    EXPECT_EQ(fila.texto("Padre"), "10130001");
    EXPECT_EQ(fila.texto("UInvF"), "2001-01-01");
    EXPECT_EQ(fila.texto("Standar"), "Standar de Calidad");
    EXPECT_EQ(
        filas("SELECT COUNT(*) FROM Correcciones WHERE Concepto = 'Nuevo Inusmo' AND NombreProducto = ?",
              {QString(250, QChar('A')) + " - 10130001"}),
        1);
    EXPECT_EQ(outbox(1), 1);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM PREPARACIONES WHERE CODIGO = '10130001'"), 1);

    // A code given by the caller is used as it is, with no numbering.
    r.codigo = "10130500";
    r.nombre = "pimienta";
    EXPECT_EQ(dao.RegistrarInsumo(r), 10130500);
    EXPECT_THROW(dao.RegistrarInsumo(r), DatabaseError); // the code is taken
    r.codigo.clear();
    r.CodigoCategoria = "CATE";
    EXPECT_THROW(dao.RegistrarInsumo(r), DatabaseError);
    // Neither failed call left a row behind.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM INSUMOS"), 2);
}

TEST_P(Insumos, ChangeRewritesTheRowAndOnlyABaseItemItsPresentationsAndRelations)
{
    DAO_Inventar dao;
    insumo("20220001", "VINO TINTO", "", 1, 2, "Materia Prima", "CC");
    // An unknown code must return false before anything is logged or queued.
    RegistroInsumo falta;
    falta.codigo = "777";
    EXPECT_FALSE(dao.ModificarInsumo(falta, true));
    EXPECT_EQ(filas("SELECT COUNT(*) FROM Correcciones"), 0);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM COMUNICACIONES"), 0);

    RegistroInsumo vino = dao.getInsumo("20220001", true);
    // Changing is looser than creating: the 250 characters, UEPS and an amount of 0 are stored as
    // given, where creation cut the name and replaced the other two.
    vino.nombre = QString(250, QChar('v'));
    vino.tipo = "UEPS";
    vino.cantidad = 0;
    vino.UInvF = QDate(2026, 3, 5);
    // This line has no code, so saving numbers it under category 2022. 20220001 is taken, hence
    // the 20220002 expected below.
    LineaPresentacion caja;
    caja.nombre = "CAJA X 6";
    caja.cantidad = "6";
    caja.Padre = "20220001";
    caja.CodigoCategoria = "2022";
    caja.Categoria = "Materia Prima";
    vino.Presentaciones = {caja};
    LineaReceta copa;
    copa.IdInsumo = 20220001;
    copa.IdProducto = 20220009;
    copa.producto = "COPA";
    copa.insumo = "VINO";
    copa.cantidad = 9;
    vino.Relaciones = {copa};
    ASSERT_TRUE(dao.ModificarInsumo(vino, true));
    Recordset fila = conn().Query("SELECT * FROM INSUMOS WHERE codigo = '20220001'");
    EXPECT_EQ(fila.texto("nombre"), QString(250, QChar('V')));
    EXPECT_EQ(fila.texto("tipo"), "UEPS");
    EXPECT_EQ(fila.numero("cantidad"), 0.0);
    EXPECT_EQ(fila.texto("UInvF"), "2026-03-05");
    EXPECT_EQ(fila.texto("Standar"), "Standar de Calidad"); // read and written back unchanged
    EXPECT_EQ(filas("SELECT COUNT(*) FROM INSUMOS WHERE Padre = '20220001' AND codigo = '20220002' "
                    "AND cantidad = 6"),
              1);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM RZS WHERE IdInsumo = '20220001' AND tipo = 'RELACION'"), 1);

    // Saved again with the line's code: the presentation is rewritten and keeps its own stock limits.
    conn().comando("UPDATE INSUMOS SET Stock = 12, Costo = 900 WHERE codigo = '20220002'");
    // Reading again brings the presentation back with its code, which is what makes the next save
    // rewrite that row and not add another.
    vino = dao.getInsumo("20220001", true);
    vino.Presentaciones[0].nombre = "CAJA X 12";
    vino.Presentaciones[0].cantidad = "12";
    vino.Relaciones[0].producto.clear(); // an empty first relation leaves the relations alone
    ASSERT_TRUE(dao.ModificarInsumo(vino, true));
    Recordset caja2 = conn().Query("SELECT * FROM INSUMOS WHERE codigo = '20220002'");
    EXPECT_EQ(caja2.texto("nombre"), "CAJA X 12");
    EXPECT_EQ(caja2.numero("cantidad"), 12.0);
    // Stock and Costo were set directly in the table and are not part of the edited line, so a
    // rewrite that filled in defaults would lose them.
    EXPECT_EQ(caja2.numero("Stock"), 12.0);
    EXPECT_EQ(caja2.numero("Costo"), 900.0);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM INSUMOS"), 2);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM RZS WHERE tipo = 'RELACION'"), 1);

    // A presentation saved with detail does not touch presentations.
    RegistroInsumo p = dao.getInsumo("20220002", true);
    // The line still has no code, so if it were saved here a third ingredient would appear.
    p.Presentaciones = {caja};
    ASSERT_TRUE(dao.ModificarInsumo(p, true));
    EXPECT_EQ(filas("SELECT COUNT(*) FROM INSUMOS"), 2);
}

TEST_P(Insumos, DeletionQueuesEachRowOnceAndCountsAreStoredAsDates)
{
    DAO_Inventar dao;
    insumo("20220001", "VINO");
    insumo("20220002", "CAJA", "20220001", 6);
    insumo("20220003", "BOTELLA", "20220001", 1);
    insumo("20220004", "COPA", "20220001", 0.1);
    dao.EliminarInsumo("20220004");
    EXPECT_EQ(outbox(1, "E"), 1);
    dao.EliminarInsumo("20220001");
    // Deleting the base takes its two remaining presentations along: three more entries on top of
    // the one for 20220004, which must not be queued again.
    EXPECT_EQ(outbox(1, "E"), 4);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM INSUMOS"), 0);

    insumo("10110001", "LOMO");
    RegistroInsumo conteo;
    conteo.codigo = "10110001";
    conteo.UInvC = 7.5;
    conteo.UInvF = QDate(2026, 3, 5);
    // The date has to be stored in a form that getInsumo can read back, or the record would come
    // back with the fallback date.
    EXPECT_TRUE(dao.setUltimoRegistro(conteo));
    const RegistroInsumo leido = dao.getInsumo("10110001", false);
    EXPECT_EQ(leido.UInvF, QDate(2026, 3, 5));
    EXPECT_EQ(leido.UInvC, 7.5);
    conteo.codigo = "999";
    EXPECT_FALSE(dao.setUltimoRegistro(conteo));
    // Storing a last count queues no ingredient change, whether the code exists or not.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 1 AND Funcion = 'A'"), 0);
}

INSTANCIAR_POR_MOTOR(Insumos);

} // namespace
