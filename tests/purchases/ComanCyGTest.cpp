/*
 * Exercises the purchase and expense ledger through its data class: what a posting, transfer,
 * return or deletion stores in COMANCYG, and what the totals and invoice readers make of those
 * rows. Tests either post through dao or seed rows directly with fila, then compare the stored
 * row, the outbox table COMUNICACIONES and the messages shown. The outbox is emptied before each
 * test, and again after seeding where needed, so its counts cover only the calls under test.
 * Amounts keep their sign in the table, which is why most expectations are small sums that can be
 * redone by hand from the seeded rows.
 */
#include "PruebaCompras.h"

#include "purchases/DAO_ComanCyG.h"

namespace
{

class ComanCyG : public PruebaCompras
{
protected:
    // The outbox is cleared after the base set-up, so nothing already waiting there is counted by
    // cola.
    void SetUp() override
    {
        PruebaCompras::SetUp();
        conn().comando("DELETE FROM COMUNICACIONES");
    }
    // Counts outbox rows filed under table number 9 with the given letter. The tests below expect
    // "A" after a row is written and "E" after one is deleted.
    int cola(const QString& funcion)
    {
        return filas("COMUNICACIONES", QString("Tabla = 9 AND Funcion = '%1'").arg(funcion));
    }
    DAO_ComanCyG dao;
};

TEST_P(ComanCyG, PostingALineWritesItsSignedAmountsAndQueuesTheRow)
{
    // The fields up to detalle are passed to the call, resultado is its expected return code, and
    // the rest is the row expected in the table.
    struct Caso {
        const char* nombre;
        double sangre, base, total, cantidad;
        const char* especie;
        const char* detalle;
        int resultado;
        double valor, imp, impVr;
        const char* concepto;
        const char* especieGuardada;
        const char* nombreGuardado;
        const char* detalleGuardado;
    };
    // Only the exact upper-case name counts as a cash handover: the amount turns negative, the
    // kind is forced to Efectivo and both tax fields are 0. The same name in lower case is an
    // ordinary purchase. For Tomate, sangre 0.1 takes a tenth off the total, 1190 - 119 = 1071,
    // while Imp keeps 1190 and ImpVr is 1190 - 1000 = 190; the quantity of 2 multiplies nothing.
    // The withholding gives ImpVr -350 - 350 = -700. An empty detail becomes "Sin Detalle", but
    // one made of blanks is kept.
    const QList<Caso> casos{
        {"ENTREGAR EFECTIVO", 0, 50000, 50000, 1, "Tarjeta", "x", 0, -50000, 0, 0, "Traslado Efectivo",
         "Efectivo", "ENTREGAR EFECTIVO", "x"},
        {"entregar efectivo", 0, 50000, 50000, 1, "Tarjeta", "x", 0, 50000, 50000, 0, "Compras y Gastos",
         "Tarjeta", "ENTREGAR EFECTIVO", "x"},
        {"Tomate", 0.1, 1000, 1190, 2, "Efectivo", "", 0, 1071, 1190, 190, "Compras y Gastos", "Efectivo",
         "TOMATE", "Sin Detalle"},
        {"Retencion Fuente", 0, 350, -350, 1, "Efectivo", "  ", 0, -350, -350, -700, "Compras y Gastos",
         "Efectivo", "RETENCION FUENTE", "  "},
        {"O'Neil", 0, 10, 10, 1, "Efectivo", "d'x", 0, 10, 10, 0, "Compras y Gastos", "Efectivo", "O'NEIL",
         "d'x"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Cleared for each case, so that the final count of one "A" belongs to this posting alone.
        conn().comando("DELETE FROM COMUNICACIONES");
        ASSERT_EQ(dao.RegistrarCyG(proveedor(7, c.sangre), "1001", c.nombre, c.base, c.total, c.cantidad,
                                   c.especie, c.detalle, "F-1", "IVA 19", "KILO", "620501001"),
                  c.resultado);
        Recordset r = ultima();
        EXPECT_DOUBLE_EQ(r.numero("Valor"), c.valor);
        EXPECT_DOUBLE_EQ(r.numero("Imp"), c.imp);
        EXPECT_DOUBLE_EQ(r.numero("ImpVr"), c.impVr);
        EXPECT_EQ(r.texto("Concepto"), c.concepto);
        EXPECT_EQ(r.texto("Especie"), QString::fromUtf8(c.especieGuardada));
        EXPECT_EQ(r.texto("NombreProducto"), c.nombreGuardado);
        EXPECT_EQ(r.texto("Detalle"), c.detalleGuardado);
        EXPECT_EQ(r.texto("Tercero"), "7");
        // The time, cashier and table number are not arguments of the call; they come from the
        // session the fixture sets up.
        EXPECT_EQ(r.texto("Hora"), "14:05:33");
        EXPECT_EQ(r.texto("Mesero"), "ANA CAJERA");
        EXPECT_EQ(r.texto("IdMesa"), "87");
        EXPECT_EQ(cola("A"), 1);
    }
}

TEST_P(ComanCyG, RefusalsWriteNothing)
{
    // Gives supplier 7 a settled payable for F-9. The return codes checked below are 1 for a zero
    // quantity, 2 for a credit line on a settled invoice and 0 for a stored line.
    conn().comando("INSERT INTO CXPG (IdEmpleado, Valor, Estado, Concepto, IdFactura) "
                   "VALUES (7, -100, 'Cancelado', 'Compras y Gastos', 'F-9')");
    // Compared with the earlier count and not with 0, because the table already holds a seeded
    // control row.
    const int antes = filas("COMANCYG");
    // Quantity 0 comes before the credit test.
    EXPECT_EQ(dao.RegistrarCyG(proveedor(7), "1", "A", 1, 1, 0, "Crédito", "", "F-9", "0", "", "1"), 1);
    EXPECT_EQ(dao.RegistrarCyG(proveedor(7), "1", "A", 1, 1, 1, "Crédito", "", "F-9", "0", "", "1"), 2);
    EXPECT_EQ(filas("COMANCYG"), antes);
    EXPECT_EQ(filas("COMUNICACIONES"), 0);
    // Another kind, or no invoice, is never refused as settled.
    EXPECT_EQ(dao.RegistrarCyG(proveedor(7), "1", "A", 1, 1, 1, "Efectivo", "", "F-9", "0", "", "1"), 0);
    // An invoice number of "0" stands for no invoice, so there is nothing to look up as settled.
    EXPECT_EQ(dao.RegistrarCyG(proveedor(7), "1", "A", 1, 1, 1, "Crédito", "", "0", "0", "", "1"), 0);
    // Another supplier's settled invoice of the same number does not refuse this one's line.
    EXPECT_EQ(dao.RegistrarCyG(proveedor(8), "1", "A", 1, 1, 1, "Crédito", "", "F-9", "0", "", "1"), 0);
}

TEST_P(ComanCyG, TransfersTakeTheirSignFromTheirNameAndKeepQuotes)
{
    struct Caso {
        const char* nombre;
        double monto, guardado;
    };
    // Cash received is stored positive and cash handed over negative: -20000 passed for RECIBIR
    // EFECTIVO becomes 20000, and 20000 passed for ENTREGAR EFECTIVO becomes -20000. A name that
    // is neither of the two turns -5 into 5. The quotes in the name and detail must come back
    // unchanged.
    for (const Caso& c : QList<Caso>{
             {"RECIBIR EFECTIVO", -20000, 20000}, {"ENTREGAR EFECTIVO", 20000, -20000}, {"OTRO'S", -5, 5}}) {
        SCOPED_TRACE(c.nombre);
        ASSERT_TRUE(dao.RegistrarTraslado(c.nombre, c.monto, "Pago d'agua"));
        Recordset r = ultima();
        EXPECT_EQ(r.texto("NombreProducto"), c.nombre);
        EXPECT_DOUBLE_EQ(r.numero("Valor"), c.guardado);
        EXPECT_EQ(r.texto("Concepto"), "Traslado Efectivo");
        EXPECT_EQ(r.texto("Detalle"), "Pago d'agua");
        EXPECT_EQ(r.texto("CodigoC"), "620501001");
    }
    // A return is stored under a fixed name and, given -300, as a positive 300; unlike the
    // transfers it carries an invoice number.
    ASSERT_TRUE(dao.RegistrarDevolucion(-300, "caja rota", "F-2"));
    Recordset r = ultima();
    EXPECT_EQ(r.texto("NombreProducto"), "Devolucion Mercancia");
    EXPECT_DOUBLE_EQ(r.numero("Valor"), 300);
    EXPECT_EQ(r.texto("IdFactura"), "F-2");
    // Three transfers and one return, since the outbox is not emptied inside the loop.
    EXPECT_EQ(cola("A"), 4);
}

TEST_P(ComanCyG, AFailedTransferIsToldAndLeavesNothingQueued)
{
    MessageRecorder mensajes;
    // With the table renamed, each insert fails with a real database error, which the methods must
    // turn into false and one message per call.
    conn().comando("ALTER TABLE COMANCYG RENAME TO COMANCYG_FUERA");
    EXPECT_FALSE(dao.RegistrarTraslado("RECIBIR EFECTIVO", 100, "x"));
    EXPECT_FALSE(dao.RegistrarDevolucion(100, "x", "F-1"));
    ASSERT_EQ(mensajes.mensajes.size(), 2);
    EXPECT_TRUE(mensajes.mensajes[0].texto.contains(
        "in procedure RegistrarTraslado of Módulo de clase DAO_ComanCyG"));
    // A queued row would announce a ledger entry that was never stored.
    EXPECT_EQ(filas("COMUNICACIONES"), 0);
}

TEST_P(ComanCyG, DeletionsTouchOnlyTheirRowsAndQueueThemFirst)
{
    // Two lines of supplier 7 and one of supplier 8 share the invoice number, which contains a
    // quote so that badly escaped SQL would fail or match nothing.
    dao.RegistrarCyG(proveedor(7), "1", "A", 1, 1, 1, "Efectivo", "", "F'1", "0", "", "1");
    dao.RegistrarCyG(proveedor(7), "1", "B", 1, 1, 1, "Efectivo", "", "F'1", "0", "", "1");
    dao.RegistrarCyG(proveedor(8), "1", "C", 1, 1, 1, "Efectivo", "", "F'1", "0", "", "1");
    // Of these five rows only the first three belong to the discount of invoice 44. The other two
    // differ from them in just one respect, the invoice or the concept, so a deletion with too
    // loose a condition would take them too.
    fila("Descuentos en Ventas", "Descuentos en Ventas", 500, "Efectivo", "44");
    fila("Retencion Fuente", "Descuentos en Ventas", 35, "Efectivo", "44");
    fila("Retencion ICA", "Descuentos en Ventas", 12, "Efectivo", "44");
    fila("Retencion Fuente", "Descuentos en Ventas", 35, "Efectivo", "45"); // another invoice's
    fila("Retencion Fuente", "Compras y Gastos", 35, "Efectivo", "44");     // a purchase's
    // Drops the "A" rows queued by the postings above, leaving only deletions to be counted.
    conn().comando("DELETE FROM COMUNICACIONES");

    dao.EliminarFacturaProveedor("F'1", 7);
    // The row left is supplier 8's, because the deletion matches supplier and invoice together.
    EXPECT_EQ(filas("COMANCYG", "IdFactura = 'F''1'"), 1);
    EXPECT_EQ(cola("E"), 2);
    // An invoice without rows queues nothing, so the count stays at 2.
    dao.EliminarFacturaProveedor("sin filas", 7);
    EXPECT_EQ(cola("E"), 2);

    // The discount and both withholdings of the invoice, each queued "E".
    dao.EliminarDescuentoFactura(44);
    // Sorting by invoice puts the purchase row of 44 before the row of 45, so the first concept
    // read shows that the purchase withholding survived.
    Recordset quedan = conn().Query("SELECT Concepto FROM COMANCYG WHERE IdFactura IN ('44', '45') ORDER BY IdFactura");
    ASSERT_EQ(quedan.RecordCount(), 2);
    EXPECT_EQ(quedan.texto("Concepto"), "Compras y Gastos");
    // The two from the supplier invoice plus the three from the discount.
    EXPECT_EQ(cola("E"), 5);

    // The last row seeded is the purchase withholding of invoice 44. The call below passes a
    // concept this row does not have and still deletes it, so the id decides which row goes.
    const int id = ultima().Fields("IdComanda").toInt();
    EXPECT_TRUE(dao.EliminarTraslado("Descuentos en Ventas", "Retencion Fuente", 1, 35, "10:00:00", "X", id));
    EXPECT_EQ(filas("COMANCYG", QString("IdComanda = %1").arg(id)), 0);
    Recordset log = conn().Query("SELECT * FROM Correcciones");
    ASSERT_EQ(log.RecordCount(), 1);
    // The correction log keeps the id of the deleted row in idFactura. Hora is the time handed in
    // by the caller, while horacorrec and responsable come from the session at the moment of
    // deletion.
    EXPECT_EQ(log.Fields("idFactura").toInt(), id);
    EXPECT_EQ(log.texto("Hora"), "10:00:00");
    EXPECT_EQ(log.texto("horacorrec"), "14:05:33");
    EXPECT_EQ(log.texto("responsable"), "ANA CAJERA");
    // A missing row answers false and logs nothing.
    EXPECT_FALSE(dao.EliminarTraslado("x", "y", 1, 1, "", "", 999999));
    EXPECT_EQ(filas("Correcciones"), 1);
}

TEST_P(ComanCyG, EmptyingTheTableKeepsItsControlRows)
{
    // Together with the seeded control row there are now four rows: two control rows differing in
    // letter case, a purchase, and one with neither name nor concept.
    fila("registro de control", "", 0);
    fila("A", "Compras y Gastos", 1);
    conn().comando("INSERT INTO COMANCYG (Valor) VALUES (3)");
    dao.InicializarTabla();
    // Two of the four rows survive the reset.
    EXPECT_EQ(filas("COMANCYG"), 2);
    // Emptying the table is not announced as a series of deletions: the outbox stays untouched.
    EXPECT_EQ(filas("COMUNICACIONES"), 0);

    fila("A", "Compras y Gastos", 1);
    // Stricter than InicializarTabla: it leaves a single row, the one with the lowest key, so a
    // second control row goes too.
    dao.limpiarTabla();
    Recordset r = conn().Query("SELECT NombreProducto FROM COMANCYG");
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.texto("NombreProducto"), "Registro de Control"); // the seeded row has the lowest key
    // With no row to keep, the call must neither fail nor create one.
    conn().comando("DELETE FROM COMANCYG");
    dao.limpiarTabla();
    EXPECT_EQ(filas("COMANCYG"), 0);
}

TEST_P(ComanCyG, TotalsOfTheDay)
{
    MessageRecorder mensajes;
    EXPECT_EQ(dao.totalCyG(""), 0);
    EXPECT_EQ(dao.getComprasGastosEspecie().Efectivo, 0);
    // A day without purchases gives one blank line and not an empty list, so a caller may read
    // element 0 without checking the size.
    QList<LineaCyG> vacio = dao.getComprasGastos("");
    ASSERT_EQ(vacio.size(), 1);
    EXPECT_EQ(vacio[0].CodigoAB, "0");

    // The times set how far the from-time filters reach, and the invoice "0" marks GASTO as a
    // single expense. Rows without a kind count as cash.
    fila("TOMATE", "Compras y Gastos", 1000, "Efectivo", "F-1", "14:30:59");
    fila("RETENCION FUENTE", "Compras y Gastos", -35, "Efectivo", "F-1", "14:31:00");
    fila("GASTO", "Compras y Gastos", 8000, "Efectivo", "0", "09:00:00");
    fila("PAPA", "Compras y Gastos", 300, "Tarjeta", "F-2");
    fila("LECHE", "Compras y Gastos", 200, "Crédito", "F-3");
    fila("ENTREGAR EFECTIVO", "Traslado Efectivo", -20000);
    fila("RECIBIR EFECTIVO", "Traslado Efectivo", 5000.1);
    fila("Pago Proveedores", "Pago Proveedores", -700, "Efectivo", "F-1", "15:00:00");
    fila("Pago Proveedores", "Pago Proveedores", -50, "Tarjeta", "F-1", "08:00:00");
    fila("Descuentos en Ventas", "Descuentos en Ventas", 90, "Tarjeta", "12");

    // This total adds sizes and ignores signs: 1000 + 35 + 8000 + 300 + 200 = 9535, where a signed
    // sum would give 9465.
    EXPECT_DOUBLE_EQ(dao.totalCyG(""), 9535);
    // The filter compares whole minutes and takes only later ones: from 14:30, the row at 14:30:59
    // is left out and the one at 14:31:00 counts. Seconds in the argument change nothing, as the
    // next line shows.
    EXPECT_DOUBLE_EQ(dao.totalCyG("14:30:00"), 35);
    EXPECT_DOUBLE_EQ(dao.totalCyG("14:30:45"), 35);
    // Here the sign does count: 1000 - 35 + 8000 = 8965.
    EXPECT_DOUBLE_EQ(dao.totalEfectivo(""), 8965);
    EXPECT_DOUBLE_EQ(dao.totalTarjeta(""), 300);
    // Handed over and received cash offset each other: -20000 + 5000.1.
    EXPECT_DOUBLE_EQ(dao.totalTraslados(""), -14999.9);
    EXPECT_DOUBLE_EQ(dao.cantidadCompra("TOMATE"), 1);
    EXPECT_DOUBLE_EQ(dao.getDescuentoFactura(12), 90);
    // The local invoice number is the fixture's working date, 2025-01-11, written without
    // separators.
    EXPECT_EQ(dao.IdfacturaLocal(), "20250111");

    TotalesEspecie cyg = dao.getComprasGastosEspecie(); // single expenses (invoice "0") left out
    // 1000 - 35; the 8000 of GASTO is the part left out.
    EXPECT_DOUBLE_EQ(cyg.Efectivo, 965);
    EXPECT_DOUBLE_EQ(cyg.Tarjeta, 300);
    EXPECT_DOUBLE_EQ(cyg.Credito, 200);
    // From 14:00 only the cash payment of 15:00 counts; the card payment of 08:00 falls before it.
    TotalesEspecie pagos = dao.getPagoProveedoresEspecie("14:00:00");
    EXPECT_DOUBLE_EQ(pagos.Efectivo, -700);
    EXPECT_DOUBLE_EQ(pagos.Tarjeta, 0);
    EXPECT_DOUBLE_EQ(dao.getDescuentosEspecie().Tarjeta, 90);

    QList<LineaCyG> compras = dao.getComprasGastos("");
    // The blank line stays in front even when there are purchases, so five rows give six entries
    // and the data starts at index 1. Values keep their sign here.
    ASSERT_EQ(compras.size(), 6);
    EXPECT_TRUE(compras[0].NombreProducto.isEmpty());
    EXPECT_EQ(compras[1].NombreProducto, "TOMATE"); // by name, descending
    EXPECT_DOUBLE_EQ(compras[2].Valor, -35);

    // Checked before the bad time is tried, so that an empty day and the ordinary reads are shown
    // to be silent.
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    // Text that is no time gives 0 and a message with its own title, not the total of the whole
    // day.
    EXPECT_EQ(dao.totalCyG("no es hora"), 0);
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].titulo, "Error Total Compras y Gastos");

    // The totals by payment kind tell a failing statement in the standard form, then give zeros.
    mensajes.mensajes.clear();
    conn().comando("ALTER TABLE COMANCYG RENAME TO COMANCYG_FUERA");
    // The three calls run while the array is being filled, and braces evaluate from left to right.
    // Message i therefore belongs to entry i, which the loop below relies on.
    const struct {
        const char* procedimiento;
        TotalesEspecie total;
    } fallidos[] = {{"getComprasGastosEspecie", dao.getComprasGastosEspecie()},
                    {"getPagoProveedoresEspecie", dao.getPagoProveedoresEspecie("")},
                    {"getDescuentosEspecie", dao.getDescuentosEspecie()}};
    ASSERT_EQ(mensajes.mensajes.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(fallidos[i].procedimiento);
        EXPECT_TRUE(mensajes.mensajes[i].texto.startsWith("Error "));
        EXPECT_TRUE(mensajes.mensajes[i].texto.contains(QString(" in procedure %1 of Módulo de clase DAO_ComanCyG")
                                                            .arg(fallidos[i].procedimiento)));
        EXPECT_EQ(fallidos[i].total.Efectivo + fallidos[i].total.Tarjeta + fallidos[i].total.Credito, 0);
    }
}

TEST_P(ComanCyG, SupplierInvoiceReadsBackItsLinesThenItsWithholdings)
{
    // The regime is a global that decides whether taxes are shown by rate; the last part of the
    // test switches it and reads the same rows again.
    Regimen = "comun";
    // Posts a line for supplier 7 with a fixed quantity of 4, which the unit cost is later divided
    // by.
    auto linea = [&](const char* nombre, double base, double total, const char* imp) {
        dao.RegistrarCyG(proveedor(7), "100", nombre, base, total, 4, "Efectivo", "", "F-1", imp, "KILO",
                         "6205");
    };
    linea("TOMATE", 200, 238, "IVA 19");
    linea("AGUA", 100, 105, "Ninguno");
    linea("SIN TASA", 10, 10, "Desconocido");
    // ICA is posted before Fuente on purpose: the reader must return them in the other order.
    dao.RegistrarCyG(proveedor(7), "0", "Retencion ICA", 20, -20, 1, "Efectivo", "", "F-1", "0", "",
                     "236801001");
    dao.RegistrarCyG(proveedor(7), "0", "Retencion Fuente", 35, -35, 1, "Efectivo", "", "F-1", "0", "",
                     "236540001");
    // Same invoice number from another supplier; it must not appear in supplier 7's invoice.
    dao.RegistrarCyG(proveedor(8), "100", "OTRO", 1, 1, 1, "Efectivo", "", "F-1", "IVA 19", "", "6205");

    QList<LineaCyG> f = dao.getFacturaProveedor("F-1", 7);
    // Three product lines and two withholdings.
    ASSERT_EQ(f.size(), 5);
    // By tax name; a tax without settings row keeps its line, its stored amount shown as fixed.
    EXPECT_EQ(f[0].NombreProducto, "SIN TASA");
    // The stored tax is total minus base, 10 - 10 = 0, shown as money because "Desconocido" has no
    // rate to show.
    EXPECT_EQ(f[0].NombreImpuesto, "$ 0,00");
    EXPECT_EQ(f[0].EsPorcentaje, 0);
    EXPECT_EQ(f[1].NombreProducto, "TOMATE");
    EXPECT_DOUBLE_EQ(f[1].Base, 200);
    EXPECT_DOUBLE_EQ(f[1].Valor, 238);
    // Unit cost is base over quantity: 200 / 4.
    EXPECT_DOUBLE_EQ(f[1].Costo, 50);
    EXPECT_EQ(f[1].NombreImpuesto, "19,00%");
    EXPECT_EQ(f[1].EsPorcentaje, 1);
    EXPECT_EQ(f[1].Medida, "KILO");
    EXPECT_EQ(f[2].NombreProducto, "AGUA");
    // 105 - 100 = 5, shown as an amount even though the tax is called "Ninguno".
    EXPECT_EQ(f[2].NombreImpuesto, "$ 5,00");
    EXPECT_EQ(f[2].EsPorcentaje, 0);
    // Withholdings follow the products and are turned positive: stored as -35 and -20, read back
    // as 35 and 20.
    EXPECT_EQ(f[3].NombreProducto, "RETENCION FUENTE");
    EXPECT_DOUBLE_EQ(f[3].Valor, 35);
    EXPECT_EQ(f[4].NombreProducto, "RETENCION ICA");
    EXPECT_DOUBLE_EQ(f[4].Valor, 20);

    Recordset rs = dao.ConsultarFacturaRegistradaRs("F-1", 7);
    EXPECT_EQ(rs.RecordCount(), 3); // the lines, not the withholdings
    EXPECT_EQ(rs.FieldCount(), 12);

    // The rate's settings row deleted: the line stays, with its stored tax as a fixed amount.
    conn().comando("DELETE FROM XX0100 WHERE DESCRIPCION = 'IVA 19' AND NOMBRE LIKE 'Impuesto%'");
    f = dao.getFacturaProveedor("F-1", 7);
    ASSERT_EQ(f.size(), 5);
    EXPECT_EQ(f[1].NombreProducto, "TOMATE");
    // 238 - 200 = 38. An inner join with the settings table would have dropped the line
    // altogether.
    EXPECT_EQ(f[1].NombreImpuesto, "$ 38,00");
    EXPECT_EQ(f[1].EsPorcentaje, 0);
    rs = dao.ConsultarFacturaRegistradaRs("F-1", 7);
    ASSERT_EQ(rs.RecordCount(), 3);
    // The recordset has its own order: TOMATE comes first here, although the list above puts SIN
    // TASA before it.
    EXPECT_EQ(rs.texto("NOMBREPRODUCTO"), "TOMATE");
    EXPECT_EQ(rs.texto("NombreImpuesto"), "$ 38,00");
    EXPECT_FALSE(rs.Fields("x").toBool());

    Regimen = "Simplificado";
    f = dao.getFacturaProveedor("F-1", 7);
    ASSERT_EQ(f.size(), 5);
    EXPECT_EQ(f[0].EsPorcentaje, 0);
    EXPECT_EQ(f[0].NombreImpuesto, "0");
    // A supplier without this invoice also gets one blank line, so reading element 0 holds here
    // too.
    EXPECT_TRUE(dao.getFacturaProveedor("F-1", 9)[0].NombreProducto.isEmpty());
}

TEST_P(ComanCyG, DayQueryPutsEachInvoiceSummaryBeforeItsLines)
{
    fila("TOMATE", "Compras y Gastos", 238, "Efectivo", "F-1", "10:00:00", "Mercado");
    fila("RETENCION FUENTE", "Compras y Gastos", -35, "Efectivo", "F-1", "10:00:00", "Mercado");
    fila("ENTREGAR EFECTIVO", "Traslado Efectivo", -100);
    // The working date reads the open day from COMANCYG; another date, as further down, reads the
    // history in CONGEN.
    Recordset rs = dao.getConsultaCCyGGRs(FechaSistema);
    QStringList visto;
    for (; !rs.Eof(); rs.MoveNext())
        if (rs.texto("idfactura") == "F-1")
            visto << rs.texto("NOMBREPRODUCTO") + "|" + rs.texto("DETALLE") + "|" +
                         QString::number(rs.numero("VALOR"));
    ASSERT_EQ(visto.size(), 3);
    // The summary shows the party in the name column and the invoice in the detail, with the
    // signed sum 238 - 35 = 203.
    EXPECT_EQ(visto[0], "Mercado|Factura N° F-1|203");

    // A closed day: the history's kinds and the ledger rows paid that day.
    fila("PAPA", "Compras y Gastos", 50, "Efectivo", "F-7", "09:00:00", "Plaza", "CONGEN", "2025-01-10");
    fila("RECIBIR EFECTIVO", "Traslado Efectivo", 10, "Efectivo", "0", "09:00:00", "", "CONGEN",
         "2025-01-10");
    fila("TORTA", "Ventas", 10, "Efectivo", "0", "09:00:00", "", "CONGEN", "2025-01-10");
    conn().comando(
        "INSERT INTO CXPG (Cantidad, NombreProducto, Valor, Hora, Concepto, Especie, IdFactura, FechaPago) "
        "VALUES (1, 'Cuenta Por Pagar', -70, '11:00:00', 'Compras y Gastos', 'Efectivo', 'F-7', "
        "'2025-01-10')");
    // The date is passed as day/month/year while the tables store year-month-day. The four rows
    // are PAPA, the transfer, the ledger row and one summary for F-7; the sale TORTA is not
    // counted.
    rs = dao.getConsultaCCyGGRs("10/01/2025");
    EXPECT_EQ(rs.RecordCount(), 4);
}

INSTANCIAR_POR_MOTOR(ComanCyG);

} // namespace
