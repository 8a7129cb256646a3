/*
 * Checks the party searches, lists and consumption figures of DAO_Terceros by comparing exact
 * rows, order and limits. Each test inserts its own parties into emptied tables. The static
 * functions return SQL text, which is mostly run through buscar, while the lists that the DAO
 * opens itself are read straight from their Recordset. The last test adds sales to Comandas and
 * CONGEN and follows the figures before and after a reset.
 */
#include "PruebaTerceros.h"

#include "foundation/db/SentenciaSql.h"
#include "parties/DAO_Terceros.h"
#include "ui/grid/PatronBusqueda.h"

namespace
{

class BusquedasTerceros : public PruebaTerceros
{
protected:
    void SetUp() override
    {
        PruebaTerceros::SetUp();
        // Rows left by the base set-up would show up in the searches, so both tables start empty
        // and the exact sizes below depend only on what a test inserts.
        conn().comando("DELETE FROM PW");
        conn().comando("DELETE FROM TERCEROS");
    }

    // Runs a search text the way the search box does: one value for every marker.
    QStringList buscar(const QString& sql, const QString& texto, int columna = 2)
    {
        // The column is chosen by position, so these checks also fix the column order of the
        // queries: the name is column 1 in the telephone search and column 2 in the others.
        QStringList r;
        Recordset rs =
            conn().Query(sql, {SentenciaSql::nombrado("Item::" + PatronBusqueda::patronConsulta(texto))});
        for (; !rs.Eof(); rs.MoveNext())
            r << rs.Fields(columna).toString();
        return r;
    }
    // Gives an existing party its row in PW. The employee number is derived from the party id
    // (party 7 becomes 107), so several staff members in one test do not collide.
    void personal(int idTercero)
    {
        conn().comando("INSERT INTO PW (IdEmpleado, idTercero, nombre, acceso) VALUES (?, ?, 'X', 'MESERO')",
                       {100 + idTercero, idTercero});
    }
    void telefono(int id, const QString& t1, const QString& t2 = "0")
    {
        conn().comando("UPDATE TERCEROS SET Telefono1 = ?, Telefono2 = ? WHERE idTercero = ?", {t1, t2, id});
    }
    void venta(const QString& tabla, int tercero, const QString& producto, double cantidad, double valor,
               const QVariant& factura, const QVariant& usuario = QVariant())
    {
        // A table name cannot be a bound value, so it alone is spliced into the text. A null
        // usuario stands for a sale not yet reset.
        conn().comando(
            QString("INSERT INTO %1 (NombreProducto, Cantidad, Valor, Fecha, Concepto, Tercero, idFactura, "
                    "Usuario) VALUES (?, ?, ?, '2025-01-10', 'Ventas', ?, ?, ?)")
                .arg(tabla),
            {producto, cantidad, valor, QString::number(tercero), factura, usuario});
    }

    DAO_Terceros dao;
};

TEST_P(BusquedasTerceros, CustomerSearchByNameOrFirstTelephone)
{
    const int juan = tercero("juan perez", "1", "c");
    telefono(juan, "3105550000", "3117770000");
    telefono(tercero("JUANA PEÑA", "2", "p"), "3105551111");
    // With these six, eight names match "juan pe", because the space also spans text in between,
    // as in "JUAN 0 PEREIRA". Only five rows come back, and digits sort before letters, so JUAN
    // PEREZ falls outside the limit.
    for (int i = 0; i < 6; ++i)
        tercero(QString("JUAN %1 PEREIRA").arg(i), QString("9%1").arg(i), "c");

    EXPECT_EQ(buscar(DAO_Terceros::ListaClienteTelefono(true), "juan pe", 1),
              (QStringList{"JUAN 0 PEREIRA", "JUAN 1 PEREIRA", "JUAN 2 PEREIRA", "JUAN 3 PEREIRA",
                           "JUAN 4 PEREIRA"}));
    // Column 3 tells the role: JUANA was saved as a supplier only, so the search that covers
    // everybody labels her TERCERO.
    EXPECT_EQ(buscar(DAO_Terceros::ListaClienteTelefono(true), "peña", 3), QStringList{"TERCERO"});
    EXPECT_EQ(buscar(DAO_Terceros::ListaClienteTelefono(false), "310555", 1),
              (QStringList{"JUAN PEREZ", "JUANA PEÑA"}));
    // 311777 occurs only in the second telephone of JUAN PEREZ, which this search does not look
    // at.
    EXPECT_TRUE(buscar(DAO_Terceros::ListaClienteTelefono(false), "311777").isEmpty());

    // No limit of five here: JUAN PEREZ and the six PEREIRA rows all come back.
    EXPECT_EQ(buscar(DAO_Terceros::ListaClienteNombreSql(), "juan").size(), 7);
    EXPECT_EQ(buscar(DAO_Terceros::ListaClienteNombreSql(), "juana").size(), 0); // not a customer
    EXPECT_EQ(buscar(DAO_Terceros::ListaClienteDocumentoSql(), "9").size(), 6);
}

TEST_P(BusquedasTerceros, SupplierSearchesAndLists)
{
    tercero("PROVE UNO", "800", "p");
    tercero("PROVE SOCIO", "801", "ps");
    tercero("PROVE SIN DOC", "", "p");
    tercero("CLIENTE DOC", "802", "c");
    tercero("CLIENTE SIN DOC", "", "c");

    QStringList r;
    // The query is run with a ready-made pattern instead of buscar because two columns are read by
    // name for each row.
    for (Recordset rs = conn().Query(DAO_Terceros::ListaProveedoresNombreSql(), {"%PROVE%"}); !rs.Eof();
         rs.MoveNext())
        r << rs.texto("NOMBRE") + ":" + rs.texto("ACCESO");
    // Being a partner as well as a supplier ("ps") changes the ACCESO shown to EMPLEADO. A
    // supplier without a document still appears in the search by name.
    EXPECT_EQ(r, (QStringList{"PROVE SIN DOC:PROVEEDOR", "PROVE SOCIO:EMPLEADO", "PROVE UNO:PROVEEDOR"}));
    // 802 also begins with 80 but belongs to a customer, so it is left out.
    EXPECT_EQ(buscar(DAO_Terceros::ListaProveedoresDocumentoSql(), "80"),
              (QStringList{"PROVE SOCIO", "PROVE UNO"}));

    r.clear();
    for (Recordset rs = dao.ListaProveedores(); !rs.Eof(); rs.MoveNext())
        r << rs.texto("NOMBRE");
    // Parties without a document are dropped, and suppliers come before the others; by name alone
    // CLIENTE DOC would be first.
    EXPECT_EQ(r, (QStringList{"PROVE SOCIO", "PROVE UNO", "CLIENTE DOC"}));

    Recordset general = dao.ListaProveedorGeneral();
    EXPECT_EQ(general.columnas(),
              (QStringList{"idtercero", "A", "E", "NOMBRE", "DOCUMENTO", "DIRECCION", "TELEFONO1", "MAIL"}));
    // Unlike ListaProveedores, this list keeps the supplier without a document and leaves
    // customers out.
    EXPECT_EQ(general.RecordCount(), 3);
    EXPECT_EQ(general.texto("E"), "E");

    Recordset todos = dao.ListaClienteDocumento();
    EXPECT_EQ(todos.RecordCount(), 5);
    EXPECT_EQ(todos.texto("TIPO"), "CLIENTE");
}

TEST_P(BusquedasTerceros, CustomerListShowsTheCreditLimitOnlyWhenItApplies)
{
    const int id = tercero("ZOE", "1", "c");
    conn().comando("UPDATE TERCEROS SET Cupo = 1500000 WHERE idTercero = ?", {id});
    tercero("PROVEEDOR", "2", "p");
    Recordset sin = dao.ListaClienteGeneral();
    EXPECT_EQ(sin.columnas(),
              (QStringList{"idtercero", "NOMBRE", "DOCUMENTO", "DIRECCION", "TELEFONO1", "MAIL"}));
    EXPECT_EQ(sin.RecordCount(), 1);
    // The switch is read when the list is built: the same data gives six columns before this line
    // and seven after it.
    CupoCrediticioClientes = true;
    Recordset con = dao.ListaClienteGeneral();
    // Stops the test here if the extra column is absent, since position 6 exists only with seven
    // columns.
    ASSERT_EQ(con.FieldCount(), 7);
    EXPECT_EQ(con.FieldName(6), "Cupo Creditos");
    EXPECT_EQ(con.texto("Cupo Creditos"), "$ 1.500.000,00");
}

TEST_P(BusquedasTerceros, StaffByNameOthersByDocument)
{
    // Staff documents start with MX, so "me" can reach these rows only through the name MESERO.
    // The customers below are the reverse: their documents start with ME and their names do not.
    for (int i = 1; i <= 7; ++i)
        personal(tercero(QString("MESERO %1").arg(i), QString("MX%1").arg(i), "e"));
    for (int i = 1; i <= 7; ++i)
        tercero(QString("CLIENTE %1").arg(i), QString("ME%1").arg(i), "c");
    tercero("MEDICO", "123", "c"); // an outsider whose name, not document, matches

    // Unlimited: every match, by name.
    const QStringList todos = buscar(DAO_Terceros::ListaDomunentoSql(true, 0), "me");
    // Seven staff members by name plus seven customers by document.
    EXPECT_EQ(todos.size(), 14);
    EXPECT_EQ(todos.first(), "CLIENTE 1");
    EXPECT_FALSE(todos.contains("MEDICO"));

    // Limited, others first: 5 outsiders ranked 1, then 3 staff ranked 2.
    const QStringList limitados = buscar(DAO_Terceros::ListaDomunentoSql(false, 3), "me");
    // The limit of 3 applies to the staff only; the outsiders have their own fixed limit of five,
    // hence eight rows from fourteen matches.
    EXPECT_EQ(limitados, (QStringList{"CLIENTE 1", "CLIENTE 2", "CLIENTE 3", "CLIENTE 4", "CLIENTE 5",
                                      "MESERO 1", "MESERO 2", "MESERO 3"}));
    EXPECT_EQ(buscar(DAO_Terceros::ListaDomunentoSql(true, 3), "me", 3).first(), "INTERNO");
}

TEST_P(BusquedasTerceros, NameSearchOfStaffAndOthers)
{
    // The number is padded to two digits so that text order equals numeric order; unpadded, "ANA
    // 10" would sort before "ANA 2".
    for (int i = 1; i <= 10; ++i)
        personal(tercero(QString("ANA %1").arg(i, 2, 10, QChar('0')), QString("D%1").arg(i), "e"));
    tercero("SUSANA", "77123", "c");
    tercero("ANABEL", "55", "c");

    const QStringList ocho = buscar(DAO_Terceros::ListaNombreSql(false, 0), "ana");
    EXPECT_EQ(ocho.size(), 10); // 8 staff and the 2 outsiders
    // A limit of zero or below falls back to eight staff rows, so a negative value neither fails
    // nor lifts the limit.
    EXPECT_EQ(buscar(DAO_Terceros::ListaNombreSql(false, -3), "ana").size(), 10);
    // Outsiders whose name begins with the text rank before those that only contain it.
    const QStringList dos = buscar(DAO_Terceros::ListaNombreSql(false, 2), "ana");
    EXPECT_EQ(dos, (QStringList{"ANA 01", "ANA 02", "ANABEL", "SUSANA"}));
    // Column 6 is the rank: 1 for both staff rows and for ANABEL, which begins with the text, and
    // 2 for SUSANA, which only contains it.
    EXPECT_EQ(buscar(DAO_Terceros::ListaNombreSql(false, 2), "ana", 6), (QStringList{"1", "1", "1", "2"}));
    // With true the text is matched against name and document joined without a gap: "SUSANA77123"
    // contains "na771". With false only the name counts, so the next search finds nothing.
    EXPECT_EQ(buscar(DAO_Terceros::ListaNombreSql(true, 2), "na771"), QStringList{"SUSANA"});
    EXPECT_TRUE(buscar(DAO_Terceros::ListaNombreSql(false, 2), "na771").isEmpty());
}

TEST_P(BusquedasTerceros, CustomerFigures)
{
    const int id = tercero("GLOTON", "1");
    EXPECT_EQ(dao.getTotalFacturadoCliente(id), 0.0);
    EXPECT_EQ(dao.getTotalVisitasCliente(id), 0);
    EXPECT_EQ(dao.getConsumoClienteRs(id).RecordCount(), 0);

    venta("Comandas", id, "SOPA", -2, 10000, 587);
    venta("Comandas", id, "JUGO", -1, 5000, 588);
    venta("CONGEN", id, "SOPA", -2, 10000, "587");
    venta("CONGEN", id, "JUGO", -3, 5000, "590");
    venta("CONGEN", id, "POSTRE", -1, 1000, "591", "X"); // already reset
    // Belongs to the next party id, so it must not enter any figure below.
    venta("Comandas", id + 1, "SOPA", -1, 99, 700);

    // Valor is summed as it stands, not multiplied by the quantity: 10000 + 5000 from Comandas and
    // 10000 + 5000 from CONGEN.
    EXPECT_DOUBLE_EQ(dao.getTotalFacturadoCliente(id), 30000);
    EXPECT_EQ(dao.getTotalVisitasCliente(id), 3); // 587 in both tables counts once
    QStringList consumo;
    for (Recordset rs = dao.getConsumoClienteRs(id); !rs.Eof(); rs.MoveNext())
        consumo << rs.texto("NOMBREPRODUCTO") + " " + rs.texto("FACTURADO") + " " +
                       rs.Fields("CNT").toString();
    // A product with the same figures today and in history is listed once per source.
    EXPECT_EQ(consumo, (QStringList{"JUGO 5.000 1", "JUGO 5.000 3", "SOPA 10.000 2", "SOPA 10.000 2"}));

    dao.setReiniciarConsumoCliente(id);
    // The reset marks only the CONGEN rows by filling Usuario. The two Comandas sales remain:
    // 10000 + 5000, on invoices 587 and 588.
    EXPECT_DOUBLE_EQ(dao.getTotalFacturadoCliente(id), 15000);
    EXPECT_EQ(dao.getTotalVisitasCliente(id), 2);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CONGEN WHERE Usuario IS NULL").toInt(), 0);
}

// TEST_P only registers test patterns; gtest runs them once the suite is instantiated with its
// parameters.
INSTANCIAR_POR_MOTOR(BusquedasTerceros);

} // namespace
