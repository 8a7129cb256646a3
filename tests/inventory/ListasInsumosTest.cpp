/*
 * Checks the ingredient lists and searches that DAO_Inventar offers to pickers, the numbered
 * inventory lists kept in XX0100, and the classification tree read through DAO_PUCAB. Some methods
 * return SQL text to be run with a bound search value, others an open Recordset or a list of
 * records. Each test inserts a few ingredients that differ in one or two traits, such as base
 * item, type, list number or unit, and uses row counts or codes to show which trait a list filters
 * on. Empty results differ by method: a blank entry, no rows or a recordset that is not open.
 */
#include "PruebaInventario.h"

#include "foundation/db/SentenciaSql.h"
#include "inventory/DAO_PUCAB.h"

namespace
{

class ListasInsumos : public PruebaInventario
{
protected:
    // Runs a search text as the search box does, for the typed text.
    QStringList buscar(const QString& sql, const QString& tecleado)
    {
        // The typed text is bound as a value with % on both sides, so it matches anywhere. A %
        // inside it acts as a wildcard too.
        Recordset rs = conn().Query(sql, {SentenciaSql::nombrado("Item::%" + tecleado + "%")});
        QStringList codigos;
        for (; !rs.Eof(); rs.MoveNext())
            codigos << rs.texto("CODIGO");
        return codigos;
    }
};

TEST_P(ListasInsumos, SearchTextLimitsProductsFindsCodesAndPutsNameMatchesFirst)
{
    // Builds codes 30120001 to 30120010 with the names PLATO 01 to PLATO 10, more than one search
    // returns.
    for (int i = 1; i <= 10; ++i) {
        const QString codigo = QString("3012%1").arg(i, 4, 10, QChar('0'));
        insumo(codigo, QString("PLATO %1").arg(i, 2, 10, QChar('0')), "", 1, 0, "Producto Terminado",
               "UNIDAD");
        producto(codigo);
    }
    DAO_Inventar dao;
    // A limit of 0 stands for the default of eight rows, not for no limit.
    EXPECT_EQ(buscar(dao.getNombresInsumosSql(0, false), "PLATO").size(), 8);
    EXPECT_EQ(buscar(dao.getNombresInsumosSql(5, false), "PLATO").size(), 5);

    insumo("10110001", "ZANAHORIA");
    insumo("10110002", "CAJA ZANAHORIA", "10110001", 10);
    insumo("10119999", "ARROZ 1011 ESPECIAL");
    // Typing part of a code finds the ingredient; a presentation is offered only without the
    // base-item restriction; a name match comes before a row found through its code only.
    const QStringList base = buscar(dao.getNombresInsumosSql(0, true), "1011");
    // 10119999 comes first because its name contains 1011, while 10110001 is found through its
    // code. 10110002 also matches by code but is a presentation of 10110001.
    EXPECT_EQ(base, QStringList({"10119999", "10110001"}));
    EXPECT_TRUE(buscar(dao.getNombresInsumosSql(0, false), "zanahoria").contains("10110002"));
    EXPECT_FALSE(buscar(dao.getNombresInsumosSql(0, true), "zanahoria").contains("10110002"));
    EXPECT_EQ(buscar(dao.getNombresInsumosSql(0, true), "PLATO 03"), QStringList({"30120003"}));

    // No inserted name contains PLATOS, so in this mode the match draws on more text than the
    // name. PLATO 01 to PLATO 09 fit and PLATO 10 does not; the nine rows also exceed the default
    // of eight seen above.
    ModoFuncionamiento = 4;
    EXPECT_EQ(buscar(dao.getNombresInsumosSql(0, true), "PLATOS%PLATO 0").size(),
              9); // the box turns blanks into "%"
}

TEST_P(ListasInsumos, ListsFilterByInventoryListBaseItemsAndCategory)
{
    insumo("10110001", "LOMO", "", 1, 3);
    insumo("10110002", "LOMO X 5", "10110001", 5, 3);
    insumo("10110003", "CERDO", "", 1, 2);
    insumo("30120001", "BANDEJA", "", 1, 2, "Producto Terminado", "UNIDAD");
    producto("30120001");
    DAO_Inventar dao;
    // Sorting makes the comparison independent of row order, so these checks say nothing about the
    // order of the lists.
    auto codigos = [](Recordset rs) {
        QStringList c;
        for (; !rs.Eof(); rs.MoveNext())
            c << rs.texto("CODIGO") + ":" + rs.texto("ESPRODUCTO");
        c.sort();
        return c;
    };
    // A list number takes the place of the base-item filter.
    EXPECT_EQ(codigos(dao.getNombresInsumosRs(true, 3)), QStringList({"10110001:False", "10110002:False"}));
    // With list 0 the base-item filter applies again: the presentation 10110002 drops out and the
    // product appears, flagged True.
    EXPECT_EQ(codigos(dao.getNombresInsumosRs(true, 0)),
              QStringList({"10110001:False", "10110003:False", "30120001:True"}));
    // The balance list keeps presentations but leaves the product out.
    EXPECT_EQ(codigos(dao.getSaldosInsumosRs(0)),
              QStringList({"10110001:False", "10110002:False", "10110003:False"}));
    EXPECT_EQ(codigos(dao.getSaldosInsumosRs(2)), QStringList({"10110003:False"}));
    EXPECT_EQ(dao.getListaUltimoRegistroRs(3).RecordCount(), 2);
    // List 0 finds nothing here, whereas for the balances above it means no restriction by list.
    EXPECT_EQ(dao.getListaUltimoRegistroRs(0).RecordCount(), 0);
    EXPECT_EQ(dao.listaInsumosProceso().RecordCount(), 1);
    EXPECT_EQ(dao.getNombresMateriaPrima().RecordCount(), 3);

    // Counted since a date: each ingredient once; without a date the whole list.
    historia("10110001", "2026-03-01", "Registro Inventario", 4);
    historia("10110001", "2026-03-10", "Registro Inventario", 5);
    historia("10110003", "2026-02-01", "Registro Inventario", 5);
    // The start date is inclusive. 10110001 has two counts in the range but is listed once, and
    // the February count of 10110003 falls outside.
    const QList<RegistroInsumo> contados = dao.getInsumosRegistrados(false, "2026-03-01");
    ASSERT_EQ(contados.size(), 1);
    EXPECT_EQ(contados[0].codigo, "10110001");
    // A text that is not a date is treated like no date, so the full list of four comes back.
    EXPECT_EQ(dao.getInsumosRegistrados(false, "no es fecha").size(), 4);
    EXPECT_EQ(dao.getInsumosRegistrados(true, "").size(), 3);
    const QList<RegistroInsumo> ninguno = dao.getInsumosRegistrados(false, "2026-04-01");
    // No match gives one blank record instead of an empty list, so callers must check the name and
    // not the size.
    ASSERT_EQ(ninguno.size(), 1);
    EXPECT_TRUE(ninguno[0].nombre.isEmpty());
}

TEST_P(ListasInsumos, InventoryListsAreFoundOrCreatedByName)
{
    // Clears the lists already present so that numbering starts from a known state.
    conn().comando("DELETE FROM XX0100 WHERE NOMBRE LIKE 'Inventario%'");
    DAO_Inventar dao;
    EXPECT_EQ(dao.ListaTipos(), QStringList({""}));
    // An unknown name creates its list, and the first number is 1.
    EXPECT_EQ(dao.getCodigoInvetario("Cocina"), 1);
    conn().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES ('Inventario7', 'BAR')");
    conn().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES ('Inventario Cortesia', 'X')");
    EXPECT_EQ(dao.getCodigoInvetario("bar"), 7);
    // New numbers follow the highest in use, so 7 leads to 8 although 2 to 6 are free. Inventario
    // Cortesia has no number and does not disturb this.
    EXPECT_EQ(dao.getCodigoInvetario("Bodega"), 8);
    EXPECT_EQ(texto("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Inventario8'"), "BODEGA");
    EXPECT_EQ(filas("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE LIKE 'Inventario%'"), 4);
    // Four rows plus the leading blank; the row without a number is listed as well.
    EXPECT_EQ(dao.ListaTipos().size(), 5);
    EXPECT_TRUE(dao.ListaTipos().first().isEmpty());

    insumo("10110001", "LOMO", "", 1, 7);
    insumo("10110002", "CERDO", "", 1, 8);
    Recordset tabla = dao.getTablaCategorias();
    ASSERT_TRUE(tabla.isOpen());
    ASSERT_EQ(tabla.RecordCount(), 2);
    // The columns are named after the list numbers. XXX marks the list an ingredient belongs to,
    // and the other columns stay null.
    EXPECT_EQ(tabla.texto("7"), "XXX");
    EXPECT_TRUE(tabla.Fields("8").isNull());
}

TEST_P(ListasInsumos, ClassificationTreeLevelsAndCategoryOfACode)
{
    DAO_Inventar dao;
    Recordset arriba = dao.listaCategorias("");
    EXPECT_EQ(arriba.RecordCount(), 4); // 10, 20, 30, 40
    EXPECT_EQ(dao.listaCategorias("10").RecordCount(), 4);
    EXPECT_EQ(dao.listaCategorias("1011").RecordCount(), 0);
    DAO_PUCAB pucab;
    EXPECT_EQ(pucab.getCodigoPadre("10230001"), "");
    // The parent is found from the first four digits and comes back as code and name together. A
    // prefix that is not in the tree, or a code that is too short, gives an empty text.
    EXPECT_EQ(pucab.getCodigoPadre("10220001"), "1022 | VERDURAS Y HORTALIZAS");
    EXPECT_EQ(pucab.getCodigoPadre("AB"), "");
    EXPECT_EQ(pucab.getCodigosNivel(2).size(), 4);
    // A level that does not exist still yields one entry, not an empty list.
    EXPECT_EQ(pucab.getCodigosNivel(9).size(), 1);
}

TEST_P(ListasInsumos, PurchaseAndExpenseConceptLists)
{
    insumo("10110001", "LOMO", "", 1, 0, "Materia Prima", "Unidad");
    // HARINA differs from LOMO in its unit, which is what keeps it out of the first list below.
    insumo("10110002", "HARINA", "", 1, 0, "Materia Prima", "GRAMOS");
    conn().comando("INSERT INTO INVENTAR (Codigo, Nombre) VALUES (513530, 'ENERGIA')");
    conn().comando("INSERT INTO INVENTAR (Codigo, Nombre) VALUES (620501001, 'HIELO')");
    DAO_Inventar dao;
    auto nombres = [](Recordset rs) {
        QStringList n;
        for (; !rs.Eof(); rs.MoveNext())
            n << rs.texto("Nombre");
        return n;
    };
    EXPECT_EQ(nombres(dao.getNombresCyG()), QStringList({"ENERGIA", "HIELO", "LOMO"}));
    ManejoInventarioSinPresentaciones = true;
    // With this setting on, HARINA is offered as well, making four names.
    EXPECT_EQ(nombres(dao.getNombresCyG()).size(), 4);
    Recordset buscados = conn().Query(dao.getNombresCyGSQL(), {SentenciaSql::nombrado("Item::%ER%")});
    EXPECT_EQ(nombres(buscados), QStringList({"ENERGIA"}));
    EXPECT_EQ(dao.getNombresGastos().RecordCount(), 2);
    EXPECT_EQ(dao.ListaNombresGastos("zzz"), QStringList({""}));
    // The two EFECTIVO names are not inserted by this test; the list adds them to the matching
    // expenses.
    EXPECT_EQ(dao.ListaNombresGastos("e"),
              QStringList({"ENERGIA", "ENTREGAR EFECTIVO", "HIELO", "RECIBIR EFECTIVO"}));
    // HIELO, whose code starts with 62, is not among the outgoings, and * heads the list.
    EXPECT_EQ(dao.listaEgresos(), QStringList({"*", "ENERGIA"}));
    ModoFuncionamiento = 4;
    // In this mode the recordset is not even open, so a caller has to test isOpen before reading
    // rows.
    EXPECT_FALSE(dao.getNombresCyG().isOpen());
}

TEST_P(ListasInsumos, PickerListsByKind)
{
    insumo("1011", "RES", "1011");
    insumo("10110001", "LOMO");
    insumo("10110002", "CAJA LOMO", "10110001", 4);
    insumo("30120001", "SALSA LOMO", "1", 1, 0, "Producto en Proceso", "UNIDAD");
    conn().comando("UPDATE INSUMOS SET FILTRO = 2 WHERE codigo = '10110001'");
    DAO_Inventar dao;
    // The counts do not add up flag by flag, so each combination has its own case. No flag gives
    // one row and a single flag gives two, but the first two together give four and the last two
    // only two.
    const struct {
        bool m, p, v;
        int filas;
    } casos[] = {{true, true, true, 4},   {false, true, true, 2},  {true, false, true, 3},
                 {true, true, false, 4},  {true, false, false, 2}, {false, true, false, 2},
                 {false, false, true, 2}, {false, false, false, 1}};
    for (const auto& c : casos)
        EXPECT_EQ(dao.listaInsumos("lomo", c.m, c.p, c.v).RecordCount(), c.filas) << c.m << c.p << c.v;
    // The column count holds even when no kind is asked for, so a grid bound to it keeps its
    // layout.
    EXPECT_EQ(dao.listaInsumos("", false, false, false).FieldCount(), 7);

    EXPECT_EQ(dao.getAllRs().RecordCount(), 3);
    EXPECT_EQ(dao.getAllInsumosRs().RecordCount(), 0);
    EXPECT_EQ(dao.getNombresProductoProceso().RecordCount(), 1);
    EXPECT_EQ(dao.listaNombres(1, false).RecordCount(), 2);
    EXPECT_EQ(dao.listaNombres(0, true).RecordCount(), 3);
    EXPECT_EQ(dao.listaNombres(0, false).RecordCount(), 4); // and "*" from the concepts

    receta("30120001", "SALSA LOMO", "10110001", "LOMO", 1, "RELACION");
    receta("30120001", "SALSA LOMO", "10110002", "CAJA LOMO", 1, "RELACION");
    // Two related ingredients of the same product give a single row.
    EXPECT_EQ(dao.getNombresInsumosRelacionados().RecordCount(), 1);
    conn().comando(
        "INSERT INTO INVENTAR (Codigo, Nombre, Porcion, Filtro) VALUES (0, 'SALSA LOMO', 'TAZA', 3)");
    Recordset sub = dao.SubProductosProduccion("salsa");
    ASSERT_EQ(sub.RecordCount(), 1);
    // The portion comes from the INVENTAR row of the same name, since the ingredient itself was
    // inserted without one.
    EXPECT_EQ(sub.texto("PORCION"), "TAZA");
    EXPECT_EQ(dao.ListaInsumosMedida("salsa").RecordCount(), 1);
}

INSTANCIAR_POR_MOTOR(ListasInsumos);

} // namespace
