/*
 * Checks the Correcciones log from both sides: the calls that write to it and the queries that
 * number, list, total or rebuild accounts from it. Each test seeds rows through the fixture's
 * direct insert or the real writers, then reads them back through DAO_Correcciones or plain SQL.
 * One table holds deleted lines, voided invoices, courtesies, vouchers and close audits, so
 * several tests add a row of another kind or day that must not count. Rows stamped by the clock
 * are expected at 2025-03-07 14:05:33.
 */
#include "PruebaPedidos.h"

#include "orders/DAO_Correcciones.h"
#include "users/RegistroCorrecciones.h"

namespace
{

class Correcciones : public PruebaPedidos
{
protected:
    DAO_Correcciones dao;

    // A row as the courtesy, reversal and reservation writers add it directly.
    void fila(const QString& fecha, const QString& estado, const QString& concepto, qint64 factura,
              const QString& producto = "SOPA", double cantidad = -1, double valorFila = 9000,
              const QVariant& idcomanda = QVariant(), const QString& mesa = "5")
    {
        // Hora is the same for every row, so rows of one day tie on time and cannot owe their
        // order to it. With the defaults a row is one SOPA (-1) at 9000 with a null idcomanda.
        conn().comando("INSERT INTO Correcciones (idcomanda, idMesa, NombreProducto, Cantidad, Valor, Fecha, "
                       "Hora, Estado, Concepto, idFactura) VALUES (?, ?, ?, ?, ?, ?, '10:00:00', ?, ?, ?)",
                       {idcomanda, mesa, producto, cantidad, valorFila, fecha, estado, concepto, factura});
    }
};

TEST_P(Correcciones, WritersStoreTextAsGivenWithTheirMarks)
{
    // The apostrophe would end an SQL literal if a writer pasted the text into its statement, and
    // the Ñ would show an encoding loss.
    const QString nombre = "PIÑA O'HARA";
    RegistroCorrecciones().registrar(nombre, "Concepto 'raro'", "Productos", 2.5, "0", "0");
    dao.EliminacionComanda(77, "12", nombre, -2, 18000, "11:59:00", "LUIS MESERO", "345");
    EXPECT_EQ(nombre, "PIÑA O'HARA");

    // Descending Estado puts "Productos" before "Comandas", so the row from registrar is read
    // first and the deleted line second.
    Recordset rs = conn().Query("SELECT * FROM Correcciones ORDER BY Estado DESC");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.texto("NombreProducto"), nombre);
    EXPECT_EQ(rs.texto("Concepto"), "Concepto 'raro'");
    EXPECT_EQ(rs.texto("Estado"), "Productos");
    EXPECT_EQ(rs.numero("Cantidad"), 2.5);
    EXPECT_EQ(rs.numero("Valor"), 0.0);
    EXPECT_EQ(rs.texto("Hora"), "14:05:33");
    EXPECT_EQ(rs.texto("Fecha"), "2025-03-07");
    EXPECT_EQ(rs.texto("responsable"), "ANA CAJERA");
    rs.MoveNext();
    EXPECT_EQ(rs.texto("NombreProducto"), nombre);
    EXPECT_EQ(rs.texto("idMesa"), "12");
    EXPECT_EQ(rs.numero("Cantidad"), -2.0);
    EXPECT_EQ(rs.numero("Valor"), 18000.0);
    // Hora keeps the time handed in with the deleted line, while horacorrec takes the clock at the
    // moment of the deletion.
    EXPECT_EQ(rs.texto("Hora"), "11:59:00");
    EXPECT_EQ(rs.texto("horacorrec"), "14:05:33");
    EXPECT_EQ(rs.texto("Estado"), "Comandas");
    EXPECT_EQ(rs.texto("Concepto"), "Comanda Borrada");
    EXPECT_EQ(rs.numero("IdProducto"), 12.0);
    EXPECT_EQ(rs.numero("idFactura"), 345.0);
    EXPECT_EQ(rs.texto("mesero"), "LUIS MESERO");
    // The 77 passed as first argument is not kept in idcomanda, so the row counts as one without a
    // line.
    EXPECT_TRUE(rs.Fields("idcomanda").isNull());

    // A single deleted line logged under number 345 is enough for the invoice to count as voided.
    EXPECT_TRUE(dao.FacturaAnulada(345));
    EXPECT_FALSE(dao.FacturaAnulada(346));
}

TEST_P(Correcciones, DayListPutsRowsWithoutALineFirstOnBothEngines)
{
    // Inserted as 20, null, 10 so that insertion order cannot pass for the expected one. By
    // default SQLite sorts nulls first and PostgreSQL last, so the query has to settle their place
    // itself: null (A), 10 (C), 20 (B).
    fila("2025-03-07", "Comandas", "x", 0, "B", 1, 0, 20);
    fila("2025-03-07", "Comandas", "x", 0, "A", 1, 0);
    fila("2025-03-07", "Comandas", "x", 0, "C", 1, 0, 10);
    fila("2025-03-06", "Comandas", "x", 0, "OTRO DIA", 1, 0);
    QDate dia = FechaSistemaDia;
    Recordset rs = dao.ListaCorrecionesDia(dia, dia);
    QStringList nombres;
    for (; !rs.Eof(); rs.MoveNext())
        nombres << rs.texto("NombreProducto");
    EXPECT_EQ(nombres, (QStringList{"A", "C", "B"}));
    // The day passed in must come out of the call unchanged.
    EXPECT_EQ(dia, FechaSistemaDia);
    // Dates given as text work too, and both ends of the range are included: three rows of the 7th
    // plus one of the 6th.
    EXPECT_EQ(dao.ListaCorrecionesDia("2025-03-06", "2025-03-07").RecordCount(), 4);
}

TEST_P(Correcciones, CourtesyNumbersAndSummary)
{
    EXPECT_EQ(dao.getSiguienteIdCortesia(), 1);
    fila("2025-03-06", "Enviado Cortesia", "Cortesia", 40); // an earlier day does not count
    EXPECT_EQ(dao.getSiguienteIdCortesia(), 1);
    // The next number is one more than the highest idFactura among the day's courtesies, whatever
    // their Concepto: 815 under staff consumption makes the next one 816.
    fila("2025-03-07", "Enviado Cortesia", "Consumo Empleados", 815, "SOPA", -2, 18000);
    EXPECT_EQ(dao.getSiguienteIdCortesia(), 816);
    fila("2025-03-07", "Enviado Cortesia", "Cortesia", 816, "SOPA", -1, 1234567);
    fila("2025-03-07", "Enviado Cortesia", "Cortesia", 816, "SOPA", -3, 1000);

    // Rows are grouped by concept and product, with the quantity's sign turned round: -1 and -3
    // give 4, and 1234567 + 1000 gives 1.235.567 with dots for thousands. The courtesy of the 6th
    // falls outside the range.
    Recordset rs = dao.getCortesias(QDate(2025, 3, 7), QDate(2025, 3, 7));
    ASSERT_EQ(rs.RecordCount(), 2);
    QMap<QString, QStringList> porConcepto;
    for (; !rs.Eof(); rs.MoveNext())
        porConcepto[rs.texto("DETALLE")] = {
            rs.texto("PRODUCTO"), QString::number(rs.numero("CANTIDAD TOTAL")), rs.texto("VALOR TOTAL")};
    EXPECT_EQ(porConcepto["Cortesia"], (QStringList{"SOPA", "4", "1.235.567"}));
    EXPECT_EQ(porConcepto["Consumo Empleados"], (QStringList{"SOPA", "2", "18.000"}));
}

TEST_P(Correcciones, VoidedInvoiceAndCourtesyRebuildTheirLines)
{
    DatosCuenta vacia = dao.getCuentaAnulada(50, true);
    // Entry 0 of Lineas is there even when nothing was found, so real lines start at index 1 and a
    // size of 1 means an empty account.
    EXPECT_EQ(vacia.Lineas.size(), 1);
    EXPECT_EQ(vacia.SubTotal, 0.0);

    fila("2025-03-05", "Comandas", "Comanda Borrada", 50, "PAN", -1, 1000, QVariant(), "4");
    fila("2025-03-07", "Factura Anulada", "Ventas", 50, "SOPA", -2, 18000, QVariant(), "4");
    // With fila's defaults this row would add one unit and 9000, so counting it by mistake would
    // give 4 units and 28000 instead of 3 and 19000.
    fila("2025-03-07", "Comandas", "Asignacion idFactura", 50); // not part of the voided invoice
    fila("2025-03-01", "Enviado Cortesia", "Cortesia", 3, "JUGO", -1, 4000);
    fila("2025-03-07", "Enviado Cortesia", "Cortesia", 3, "TÉ", -1, 2500);

    DatosCuenta anulada = dao.getCuentaAnulada(50, true);
    ASSERT_EQ(anulada.Lineas.size(), 3);
    EXPECT_EQ(anulada.Mesa, "4");
    EXPECT_EQ(anulada.SubTotal, 19000.0);
    EXPECT_EQ(anulada.Total, 0.0);
    // The two lines are added up because their order is not part of what is checked; quantities
    // come back positive, 1 + 2.
    double unidades = anulada.Lineas[1].Cantidad + anulada.Lineas[2].Cantidad;
    EXPECT_EQ(unidades, 3.0);
    EXPECT_EQ(anulada.Impuestos.size(), 1);
    EXPECT_EQ(anulada.Pagos.size(), 1);

    // With false the number is looked up among courtesies instead of voided invoices; without a
    // date both days' number 3 are joined, 4000 + 2500.
    DatosCuenta cortesia = dao.getCuentaAnulada(3, false);
    EXPECT_EQ(cortesia.Lineas.size(), 3); // every business day of the log
    EXPECT_EQ(cortesia.SubTotal, 6500.0);

    // Courtesy numbers restart every day: with a date only that day's courtesy 3.
    for (const QVariant& fecha : {QVariant(QStringLiteral("2025-03-07")), QVariant(QDate(2025, 3, 7))}) {
        DatosCuenta delDia = dao.getCuentaAnulada(3, false, fecha);
        ASSERT_EQ(delDia.Lineas.size(), 2);
        EXPECT_EQ(delDia.Lineas[1].NombreProducto, "TÉ");
        EXPECT_EQ(delDia.SubTotal, 2500.0);
    }
    EXPECT_EQ(dao.getCuentaAnulada(3, false, "2025-03-02").Lineas.size(), 1);
}

TEST_P(Correcciones, ReturnVouchersAreNumberedInSeriesAndConversionsAdded)
{
    EXPECT_EQ(dao.getSiguenteBonoDevolucion(), 1);
    // The returns dialog logs each voucher with its number as the account id.
    RegistroCorrecciones().registrar("SOPA", "Bono Devolucion", "Devoluciones", 1, "300", "1");
    EXPECT_EQ(dao.getSiguenteBonoDevolucion(), 2);
    RegistroCorrecciones().registrar("JUGO", "Bono Devolucion", "Devoluciones", 1, "301", "9");
    RegistroCorrecciones().registrar("AGUA", "Otro", "Devoluciones", 1, "0", "50");
    // The series follows the highest voucher number, not the count of rows: 9 gives 10, although
    // only two vouchers exist. The 50 is ignored because its concept is not a voucher's.
    EXPECT_EQ(dao.getSiguenteBonoDevolucion(), 10);

    EXPECT_TRUE(dao.registrar_conversion("BOTELLA", 750, "CC"));
    Recordset rs =
        conn().Query("SELECT Codigo, Unidad, Cantidad, Medida FROM CONVERSION WHERE Unidad = 'BOTELLA'");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.numero("Codigo"), 0.0);
    EXPECT_EQ(rs.numero("Cantidad"), 750.0);
    EXPECT_EQ(rs.texto("Medida"), "CC");
}

TEST_P(Correcciones, CloseBalanceAuditRowsCarryTheirKindEvenForNoDifference)
{
    // Written inside the close's transaction: a rollback takes them away with the rest.
    {
        // The transaction is never confirmed, so leaving the block rolls it back. A level still at
        // 1 shows that the writer neither ended the caller's transaction nor left one of its own
        // open.
        Transaccion t(conn());
        dao.DiferenciaSaldosCierre(QDate(2025, 3, 6), 1500.004, "ANA CAJERA", "Efectivo");
        EXPECT_EQ(conn().nivelTransaccion(), 1);
    }
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Correcciones"), 0);

    dao.DiferenciaSaldosCierre(QDate(2025, 3, 6), -250.5, "ANA CAJERA", "Efectivo");
    // A difference of zero must still leave a row, as proof that this balance was compared.
    dao.DiferenciaSaldosCierre(QDate(2025, 3, 6), 0, "ANA CAJERA", "Contabilidad");
    Recordset rs = conn().Query("SELECT * FROM Correcciones ORDER BY especie DESC");
    ASSERT_EQ(rs.RecordCount(), 2);
    const QStringList campos = {"Fecha",       "NombreProducto", "Hora",    "mesero",
                                "responsable", "especie",        "Concepto"};
    QStringList efectivo, contabilidad;
    for (const QString& c : campos)
        efectivo << rs.texto(c);
    // Fecha is the day being closed, the 6th, while Hora comes from the clock; the one name passed
    // fills both mesero and responsable.
    EXPECT_EQ(efectivo.join('|'), "2025-03-06|Diferencia en Saldos al Cierre|14:05:33|ANA CAJERA|ANA CAJERA|"
                                  "Efectivo|Auditoria");
    EXPECT_EQ(rs.numero("Cantidad"), 1.0);
    EXPECT_DOUBLE_EQ(rs.numero("Valor"), -250.5);
    rs.MoveNext();
    EXPECT_EQ(rs.texto("especie"), "Contabilidad");
    EXPECT_EQ(rs.numero("Valor"), 0.0);
}

INSTANCIAR_POR_MOTOR(Correcciones);

} // namespace
