/*
 * Checks the queries behind goods documents: number counters, lines of one document, pending
 * receipts, lists between dates, sales remissions and the previous stock count. Rows are written
 * straight into the open day's MOVINVHOY or into MOVINV, the history, and much of what is tested
 * is which of the two a query reads. Several queries answer "nothing found" with one blank row.
 * Some take their dates by reference and rewrite them in ISO form, so callers must pass variables
 * and expect them to change.
 */
#include "PruebaInventario.h"

namespace
{

class Documentos : public PruebaInventario
{
protected:
    // Writes one line to the table named. The name is put in with arg because SQL cannot bind a
    // table name, while the values are bound. Control is stored as 'X', so a test can tell a
    // stored control from a computed one.
    void linea(const QString& tabla, const QString& concepto, const QString& numero, const QString& tercero,
               const QString& sya, double cantidad, const QString& fecha = "2026-03-14", int confirmado = 1)
    {
        conn().comando(
            QString("INSERT INTO %1 (Codigo, Nombre, Concepto, NumeroRR, IdTercero, SyA, Cantidad, Fecha, "
                    "Hora, Detalle, Control, Confirmado) VALUES ('10110001', 'LOMO', ?, ?, ?, ?, ?, ?, "
                    "'10:00:00', 'PROVEEDOR SA', 'X', ?)")
                .arg(tabla),
            {concepto, numero, tercero, sya, cantidad, fecha, confirmado});
    }
};

TEST_P(Documentos, CountersStartAtOneAndAreTakenAtomically)
{
    // With the row missing, counting has to start at 1 and the row has to be created by the first
    // advance.
    conn().comando("DELETE FROM XX0100 WHERE NOMBRE IN ('Numero de Remision', 'Numero de Recibo Productos "
                   "y/o Insumos')");
    DAO_MovInv dao;
    // This call only reads; SecuenciaNumeroRemision is what stores the advance. Until then the
    // same number would be given again.
    EXPECT_EQ(dao.NuevoNumeroRemision(), 1);
    EXPECT_EQ(dao.SecuenciaNumeroRemision(), 0);
    EXPECT_EQ(texto("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Numero de Remision'"), "1");
    EXPECT_EQ(dao.NuevoNumeroRemision(), 2);

    conn().comando(
        "INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES ('Numero de Recibo Productos y/o Insumos', '41')");
    // 41 is the last number used, so 42 is next, and it is stored only after the call below.
    EXPECT_EQ(dao.NuevoNumeroRecibo(), 42);
    dao.SecuenciaNumeroRecibo();
    EXPECT_EQ(texto("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Numero de Recibo Productos y/o Insumos'"),
              "42");

    // Taking a number reserves it: another station asking next gets the following one.
    EXPECT_EQ(dao.TomarNumeroRecibo(), 43);
    // Swaps the global connection to act as the other station, then puts it back before this one
    // goes away.
    auto otra = bd().otraConexion();
    clsConnAdmin* mia = ConexionBD;
    ConexionBD = otra.get();
    EXPECT_EQ(DAO_MovInv().TomarNumeroRecibo(), 44);
    ConexionBD = mia;
    // The first connection sees the number taken on the second.
    EXPECT_EQ(dao.NuevoNumeroRecibo(), 45);
    // A null counter reads as 0, so both ways of asking give 1.
    conn().comando("UPDATE XX0100 SET DESCRIPCION = NULL WHERE NOMBRE = 'Numero de Remision'");
    EXPECT_EQ(dao.NuevoNumeroRemision(), 1);
    EXPECT_EQ(dao.TomarNumeroRemision(), 1);
}

TEST_P(Documentos, DocumentLinesByNumberPartyAndBranch)
{
    linea("MOVINVHOY", "Remision", "31", "900123", "7", 5);
    linea("MOVINVHOY", "Remision", "31", "900123", "8", 2);
    linea("MOVINVHOY", "Recibo", "31", "900123", "7", 1);
    DAO_MovInv dao;
    // The second argument picks receipts (true) or remissions (false), a blank branch means every
    // branch, and the last argument set to true reads the open day.
    const QList<MovimientoInventario> todas = dao.getDetalleDocumento("31", false, "900123", "", true);
    ASSERT_EQ(todas.size(), 2);
    EXPECT_EQ(todas[0].Cantidad, 5.0);
    EXPECT_EQ(todas[0].Concepto, "Remision");
    // The lines were stored with control 'X'; the query fills this field with the document number.
    EXPECT_EQ(todas[0].Control, "31");
    EXPECT_EQ(dao.getDetalleDocumento("31", false, "900123", "8", true).size(), 1);
    EXPECT_EQ(dao.getDetalleDocumento("31", true, "900123", "", true).size(), 1);
    const QList<MovimientoInventario> ninguna = dao.getDetalleDocumento("31", false, "900123", "", false);
    // Nothing matches, yet one blank row comes back. Callers must look at Codigo being 0 and not
    // at an empty list.
    ASSERT_EQ(ninguna.size(), 1);
    EXPECT_EQ(ninguna[0].Codigo, 0);
    EXPECT_TRUE(ninguna[0].Nombre.isEmpty());
}

TEST_P(Documentos, PendingReceiptsAndDocumentLists)
{
    conn().comando("INSERT INTO TERCEROS (IdDocumento, nombre) VALUES ('900123', 'PROVEEDOR SA')");
    conn().comando("INSERT INTO SUCYAGEN (Tercero, IdSyA, Nombre) VALUES ('900123', 'B1', 'SEDE NORTE')");
    // Five lines, of which two documents are pending: 50 has two lines and counts once, 51 names a
    // branch that does not exist, 52 is confirmed and 53 belongs to the day before.
    linea("MOVINVHOY", "Recibo", "50", "900123", "B1", 3, "2026-03-14", 0);
    linea("MOVINVHOY", "Recibo", "50", "900123", "B1", 4, "2026-03-14", 0);
    linea("MOVINVHOY", "Recibo", "51", "900123", "ZZ", 4, "2026-03-14", 0);
    linea("MOVINVHOY", "Recibo", "52", "900123", "B1", 4, "2026-03-14", 1);
    linea("MOVINVHOY", "Recibo", "53", "900123", "B1", 4, "2026-03-13", 0);
    DAO_MovInv dao;
    const QList<MovimientoInventario> pendientes = dao.getReciboPendiente("");
    ASSERT_EQ(pendientes.size(), 2);
    EXPECT_EQ(pendientes[0].NumeroRR, "50");
    EXPECT_EQ(pendientes[0].Detalle, "SEDE NORTE - PROVEEDOR SA");
    // With no branch found, the text falls back to the party's name alone.
    EXPECT_EQ(pendientes[1].Detalle, "PROVEEDOR SA");
    EXPECT_EQ(dao.getReciboPendiente("51").size(), 1);
    EXPECT_TRUE(dao.getReciboPendiente("99")[0].NumeroRR.isEmpty());

    linea("MOVINV", "Remision", "60", "900123", "B1", 1, "2026-03-14");
    linea("MOVINV", "Remision", "61", "900123", "B1", 1, "2026-03-13");
    // Given day first on purpose: the call has to turn it into ISO form and hand it back.
    QString desde = "14/03/2026";
    QString hasta = "2026-03-14";
    EXPECT_EQ(dao.getHistoricoRemisionesRs(desde, hasta).RecordCount(), 4); // 50, 51, 52 of the day and 60
    EXPECT_EQ(desde, "2026-03-14");
    desde = "2026-03-13";
    EXPECT_EQ(dao.getHistoricoRemisionesRs(desde, hasta).RecordCount(), 5); // 60, 61 and the open day's three

    linea("MOVINV", "Recibo", "62", "900123", "B1", 1, "2026-03-13");
    // Only the history is listed here, so 60, 61 and 62 count and the open day's documents do not.
    // A party of 0 and a blank branch mean no filter.
    EXPECT_EQ(dao.ListaDocumentosRs(desde, hasta, "Todos", 0, "").RecordCount(), 3);
    EXPECT_EQ(dao.ListaDocumentosRs(desde, hasta, "Recibo", 0, "").RecordCount(), 1);
    // Branch ZZ appears only in document 51, which is still in the open day.
    EXPECT_EQ(dao.ListaDocumentosRs(desde, hasta, "Todos", 900123, "ZZ").RecordCount(), 0);
}

TEST_P(Documentos, SalesRemissionsOfTheDay)
{
    conn().comando(
        "INSERT INTO TERCEROS (IdDocumento, nombre) VALUES ('1', 'DR PEREZ'), ('2', 'JUAN PACIENTE')");
    // The ids are generated, so they are read back before being used.
    const QString id1 = texto("SELECT idTercero FROM TERCEROS WHERE nombre = 'DR PEREZ'");
    const QString id2 = texto("SELECT idTercero FROM TERCEROS WHERE nombre = 'JUAN PACIENTE'");
    const QString sql = "INSERT INTO Comandas (idMesa, Concepto, idFactura, Valor, Tercero, Usuario) VALUES "
                        "('5', ?, 9, ?, ?, ?)";
    conn().comando(sql, {"Remision", 1000, id1, id2});
    conn().comando(sql, {"Remision", 500, id1, id2});
    conn().comando(sql, {"Ventas", 700, id1, id2});
    Recordset rs = DAO_MovInv().getListaRemisiones();
    // The two remission rows share number 9 and are added up, 1000 + 500; the sale with the same
    // number stays out.
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.numero("Valor"), 1500.0);
    EXPECT_EQ(rs.texto("Doctor"), "DR PEREZ");
    EXPECT_EQ(rs.texto("Paciente"), "JUAN PACIENTE");
    EXPECT_EQ(rs.FieldName(0), "Numero de Remision");
}

TEST_P(Documentos, PreviousCountOpensTheKardex)
{
    DAO_MovInv dao;
    QString fecha = "15/04/2026";
    // With no count stored, the code asked for still comes back, with quantity 0 and a starting
    // date in place of an invalid one.
    RegistroInsumo ninguno = dao.getRegistroInventarioAnterior(10110001, fecha);
    EXPECT_EQ(fecha, "2026-04-15");
    EXPECT_EQ(ninguno.codigo, "10110001");
    EXPECT_EQ(ninguno.cantidad, 0.0);
    EXPECT_EQ(ninguno.UInvF, QDate(2026, 1, 14));

    historia("10110001", "2026-04-01", "Registro Inventario", 7, "LOMO");
    // A single count is returned as it is.
    EXPECT_EQ(dao.getRegistroInventarioAnterior(10110001, fecha).UInvF, QDate(2026, 4, 1));
    historia("10110001", "2026-03-01", "Registro Inventario", 5, "LOMO");
    historia("10110001", "2026-04-20", "Registro Inventario", 9, "LOMO");
    const RegistroInsumo anterior = dao.getRegistroInventarioAnterior(10110001, fecha);
    // With counts on 1 March, 1 April and 20 April and 15 April asked for, the last is too late
    // and 1 April is the latest that fits. The result is the one before it, 1 March with 5.
    EXPECT_EQ(anterior.UInvF, QDate(2026, 3, 1));
    EXPECT_EQ(anterior.cantidad, 5.0);
    EXPECT_EQ(anterior.nombre, "LOMO");
}

INSTANCIAR_POR_MOTOR(Documentos);

} // namespace
