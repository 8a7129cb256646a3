/*
 * Covers how the ledger CXPG is settled, reversed and queried through DAO_CxPg. Settling a pending
 * row marks it Cancelado with the means and day of payment, writes an outflow row to COMANCYG and
 * queues entries in COMUNICACIONES; the helpers turn each of these tables into short texts so that
 * one action can be checked in all three. The tests settle by whole account, by supplier invoice
 * and by single row, and the last one pays through the supplier screen model with limited cash in
 * the drawer.
 */
#include "PruebaTerceros.h"

#include "foundation/db/DatabaseError.h"
#include "parties/DAO_Terceros.h"
#include "parties/cuentas/DAO_CxPg.h"
#include "parties/panel/CxPProveedoresModelo.h"
#include "orders/DAO_Comandas.h"

namespace
{

class CxPgCierre : public PruebaTerceros
{
protected:
    void SetUp() override
    {
        PruebaTerceros::SetUp();
        // The id is fixed at 57 because it appears in the expected outflow texts: the Mesero
        // column holds the name followed by the id, "ACME LTDA 57".
        acme = tercero("ACME LTDA", "900-1", "p", 57);
    }

    QStringList estados(int id)
    {
        // For a pending row both Especie and FechaPago are empty, so its text ends in two blanks.
        QStringList r;
        for (Recordset rs = conn().Query("SELECT * FROM CXPG WHERE IdEmpleado = ? ORDER BY IdComanda", {id});
             !rs.Eof(); rs.MoveNext())
            r << QString("%1 %2 %3 %4")
                     .arg(rs.numero("Valor"))
                     .arg(rs.texto("Estado"), rs.texto("Especie"), rs.texto("FechaPago"));
        return r;
    }
    // Outflow rows as "Valor IdMesa Mesero Especie IdFactura".
    QStringList caja()
    {
        // Control rows share this table with the payments and are skipped, so an empty list means
        // that no money movement was written.
        QStringList r;
        for (Recordset rs = conn().Query(
                 "SELECT * FROM COMANCYG WHERE NombreProducto <> 'Registro de Control' ORDER BY IdComanda");
             !rs.Eof(); rs.MoveNext())
            r << QString("%1 %2 %3 %4 %5")
                     .arg(rs.numero("Valor"))
                     .arg(rs.texto("IdMesa"), rs.texto("Mesero"), rs.texto("Especie"), rs.texto("IdFactura"));
        return r;
    }
    // Outbox rows as "code function".
    QStringList codigos() { return cola(0); }
    // Registering rows also fills the outbox. Tests clear it after preparing their data so that
    // codigos shows only the action under test.
    void limpiarCola() { conn().comando("DELETE FROM COMUNICACIONES"); }

    int acme = 0;
    DAO_CxPg dao;
    ImpresionCxPgGrabadora impresora;
};

TEST_P(CxPgCierre, WholeAccountUpToADate)
{
    dao.RegistrarDebito(acme, "X", 1200, "Consumo Factura N° 1", "ND", "1", 0, "");
    // Moves the business date forward, so the credit that follows is dated one day after the
    // debit.
    fecha(QDate(2025, 1, 12));
    dao.RegistrarCredito(acme, "X", 200, "Nota", "NC", "", 0, "");
    limpiarCola();

    EXPECT_TRUE(dao.cerrarCuenta(acme, "Efectivo", "2025/01/11"));
    // The limit of 11 January reaches only the debit. Its payment day is the business date, the
    // 12th, and not the limit.
    EXPECT_EQ(estados(acme), (QStringList{"1200 Cancelado Efectivo 2025-01-12", "-200 Pendiente  "}));
    EXPECT_EQ(caja(), QStringList{"1200 88 ACME LTDA 57 Efectivo "});
    EXPECT_EQ(valor("SELECT Supervisor FROM CXPG WHERE Valor = 1200").toString(), "ANA CAJERA");
    const QString pago = valor("SELECT MAX(IdComanda) FROM COMANCYG").toString();
    // The printed voucher is identified by the IdComanda of the new outflow row, not by that of
    // the ledger row.
    EXPECT_EQ(impresora.impresos, QStringList{"RegistroCompra " + pago + " []"});
    EXPECT_EQ(codigos(), (QStringList{"11 A", "9 A"}));

    // An empty date means no limit, so the remaining -200 is settled and the balance reaches zero.
    EXPECT_TRUE(dao.cerrarCuenta(acme, "Tarjeta", ""));
    EXPECT_EQ(caja().last(), "-200 88 ACME LTDA 57 Tarjeta ");
    EXPECT_DOUBLE_EQ(dao.getSaldoTercero(acme), 0.0);

    impresora.impresos.clear();
    // With nothing pending the call reports false and neither prints nor writes an outflow.
    EXPECT_FALSE(dao.cerrarCuenta(acme, "Efectivo", ""));
    EXPECT_TRUE(impresora.impresos.isEmpty());
    EXPECT_EQ(caja().size(), 2);
    // A date that cannot be read raises an error instead of being taken as no limit, which would
    // settle the whole account.
    EXPECT_THROW(dao.cerrarCuenta(acme, "Efectivo", "32/13/2025"), DatabaseError);
}

TEST_P(CxPgCierre, SupplierInvoiceRowByRowWithReceipt)
{
    // This switch decides whether a supplier payment prints a receipt; it is turned off again
    // below to show the difference.
    ImprimirNotificacionesCxPg = true;
    const DatosTercero t = DAO_Terceros().getTercero(acme);
    dao.RegistrarCredito(acme, "X", 5000, "Compras y Gastos", "ND", "F-77", 0, "");
    dao.RegistrarDebito(acme, "X", 2000, "Devolucion", "ND", "F-77", 0, "");
    dao.RegistrarCredito(acme, "X", 100, "Compras y Gastos", "ND", "F-78", 0, "");
    limpiarCola();

    EXPECT_TRUE(dao.cerrarCuentaProveedor("F-77", "Tarjeta", t));
    // Each ledger row of the invoice gets its own outflow with its own sign; they are not netted
    // into one.
    EXPECT_EQ(caja(), (QStringList{"-5000 88 ACME LTDA 57 Tarjeta F-77", "2000 88 ACME LTDA 57 Tarjeta F-77"}));
    // The third row belongs to F-78 and is not part of this settlement.
    EXPECT_EQ(estados(acme).mid(0, 2),
              (QStringList{"-5000 Cancelado Tarjeta 2025-01-11", "2000 Cancelado Tarjeta 2025-01-11"}));
    // There is a single receipt for both rows, with the net amount shown positive: 5000 - 2000 =
    // 3000.
    EXPECT_EQ(impresora.impresos,
              QStringList{"Recibo ACME LTDA|3000|Pago Factura # F-77|Tarjeta|Pago Factura # F-77"});
    // The central server learns of the settlement as of any other change of the ledger.
    EXPECT_EQ(codigos(), (QStringList{"11 A", "9 A", "11 A", "9 A"}));

    impresora.impresos.clear();
    // Unlike cerrarCuenta, this call reports success when nothing is pending.
    EXPECT_TRUE(dao.cerrarCuentaProveedor("F-77", "Tarjeta", t)); // nothing left: no receipt of 0
    EXPECT_TRUE(impresora.impresos.isEmpty());
    ImprimirNotificacionesCxPg = false;
    EXPECT_TRUE(dao.cerrarCuentaProveedor("F-78", "Efectivo", t));
    EXPECT_TRUE(impresora.impresos.isEmpty());
    EXPECT_EQ(caja().last(), "-100 88 ACME LTDA 57 Efectivo F-78");
}

TEST_P(CxPgCierre, AFailedSupplierSettlementSettlesNothing)
{
    dao.RegistrarCredito(acme, "X", 5000, "Compras y Gastos", "ND", "F-77", 0, "");
    dao.RegistrarCredito(acme, "X", 100, "Compras y Gastos", "ND", "F-77", 0, "");
    // With its table renamed the outflow cannot be written, so the settlement breaks off after it
    // has begun.
    conn().comando("ALTER TABLE COMANCYG RENAME TO COMANCYG_APARTE");
    // The failure is shown as a message and reported as false; no exception reaches the caller.
    EXPECT_FALSE(dao.cerrarCuentaProveedor("F-77", "Efectivo", DAO_Terceros().getTercero(acme)));
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(mensajes.mensajes[0].texto.startsWith("Error "));
    EXPECT_TRUE(mensajes.mensajes[0].texto.endsWith(
        ") in procedure cerrarCuentaProveedor of Módulo de clase DAO_CxPg"))
        << mensajes.mensajes[0].texto.toStdString();
    // Both rows still count as pending, 5000 + 100, so no part of the settlement was kept.
    EXPECT_DOUBLE_EQ(dao.getSaldoTercero(acme), -5100);
}

TEST_P(CxPgCierre, OneRowIsNeverPaidTwice)
{
    const int uva = tercero("UVA", "1", "c");
    dao.RegistrarDebito(uva, "X", 800, "Consumo Factura N° 587", "ND", "587", 0, "");
    const int id = valor("SELECT MAX(IdComanda) FROM CXPG").toInt();
    fecha(QDate(2025, 1, 15));
    limpiarCola();
    // Settles exactly one ledger row by its IdComanda; the outflow takes over the invoice number
    // 587.
    dao.setCerrarRegistro(id, "Efectivo");
    EXPECT_EQ(estados(uva), QStringList{"800 Cancelado Efectivo 2025-01-15"});
    EXPECT_EQ(caja(), QStringList{QString("800 88 UVA %1 Efectivo 587").arg(uva)});
    EXPECT_EQ(codigos(), (QStringList{"11 A", "9 A"}));

    // A row already settled and a row that does not exist are refused alike. The counts below
    // prove that neither attempt left an outflow or an outbox entry.
    EXPECT_THROW(dao.setCerrarRegistro(id, "Efectivo"), DatabaseError);
    EXPECT_THROW(dao.setCerrarRegistro(9999, "Efectivo"), DatabaseError);
    EXPECT_EQ(caja().size(), 1);
    EXPECT_EQ(codigos().size(), 2);
}

TEST_P(CxPgCierre, ReversedSaleAndReenteredPurchaseLoseTheirRows)
{
    const int uva = tercero("UVA", "1", "c");
    dao.RegistrarDebito(uva, "X", 800, "Consumo Factura N° 587", "ND", "587", 0, "");
    dao.RegistrarDebito(uva, "X", 800, "Consumo Factura N° 587", "ND", "587", 0, "");
    // Settles the second of the two equal rows, so the reversal meets one pending and one settled
    // row.
    dao.setCerrarRegistro(valor("SELECT MAX(IdComanda) FROM CXPG").toInt(), "Efectivo");
    dao.RegistrarDebito(uva, "X", 90, "Cortesia Factura N° 587", "ND", "587", 0, "");
    dao.RegistrarDebito(uva, "X", 10, "Consumo Factura N° 5870", "ND", "5870", 0, "");
    dao.RegistrarCredito(acme, "X", 5000, "Compras y Gastos", "ND", "F-1", 0, "");
    dao.RegistrarCredito(acme, "X", 7, "Otra", "ND", "F-1", 0, "");
    limpiarCola();

    // Removes both consumption rows of invoice 587, settled or not. The courtesy row stays because
    // its concept differs, and 5870 stays because the number must match whole, not just at the
    // start.
    dao.EliminarVenta(587, uva);
    EXPECT_EQ(estados(uva), (QStringList{"90 Pendiente  ", "10 Pendiente  "}));
    // One entry per deleted row.
    EXPECT_EQ(codigos(), (QStringList{"11 E", "11 E"}));
    EXPECT_EQ(caja().size(), 1); // the earlier settlement's outflow stays

    // The row "Otra" has the same invoice and supplier but is not a purchase, so it survives.
    dao.EliminarCompra("F-1", acme);
    EXPECT_EQ(estados(acme), QStringList{"-7 Pendiente  "});
    EXPECT_EQ(codigos().size(), 3);
}

TEST_P(CxPgCierre, SettledPurchasesAndCreditSalesAreFound)
{
    dao.RegistrarCredito(acme, "X", 5000, "Compras y Gastos", "ND", "F-1", 0, "");
    // The invoice is registered but still pending, and only a settled one counts as existing here.
    EXPECT_FALSE(dao.ExisteFacturaProveedor("F-1", acme));
    // Not found is expressed as a blank record, with an empty name and a value of 0, so callers
    // have to test the fields.
    EXPECT_EQ(dao.getPagoCompra(acme, "F-1").Nombre, "");
    dao.cerrarCuentaProveedor("F-1", "Efectivo", DAO_Terceros().getTercero(acme));
    EXPECT_TRUE(dao.ExisteFacturaProveedor("F-1", acme));
    EXPECT_FALSE(dao.ExisteFacturaProveedor("F-2", acme));
    EXPECT_FALSE(dao.ExisteFacturaProveedor("F-1", acme + 1)); // another supplier's invoice of that number
    const RegistroCxPg compra = dao.getPagoCompra(acme, "F-1");
    EXPECT_EQ(compra.Especie, "Efectivo");
    EXPECT_EQ(compra.Valor, -5000);
    EXPECT_EQ(compra.Nombre, "ACME LTDA");
    EXPECT_EQ(compra.FechaPago, "2025-01-11");
    EXPECT_EQ(dao.getPagoCompra(acme + 1, "F-1").Valor, 0.0);

    const int uva = tercero("UVA", "1", "c");
    dao.RegistrarDebito(uva, "X", 90, "Cortesia Factura N° 12", "ND", "12", 0, "");
    // The same holds for credit sales: while the row is pending, the means of payment is empty.
    EXPECT_EQ(dao.getPagoVentaCredito(12).Especie, "");
    dao.cerrarCuenta(uva, "Tarjeta", "");
    EXPECT_EQ(dao.getPagoVentaCredito(12).Especie, "Tarjeta");
    EXPECT_EQ(dao.getPagoVentaCredito(12).Valor, 90);
}

// The drawer opens with 76.000 and takes 30.000 of a cash sale: it holds 106.000.
TEST_P(CxPgCierre, ACashPaymentTheDrawerCannotCoverIsRefusedAndWritesNothing)
{
    DAO_Comandas().CambiarSaldoInicial(76000);
    // Cash received is stored with a negative Valor, so -30000 raises the drawer from 76000 to
    // 106000.
    conn().comando("INSERT INTO Comandas (idMesa, NombreProducto, Valor, Fecha, Hora, Estado, Concepto, "
                   "Especie, Cantidad) VALUES ('5', 'Valor recibido ventas', -30000, ?, '12:00:00', "
                   "'Cancelado', 'Caja Recibido', 'Efectivo', 0)",
                   {QDate(2025, 1, 11)});
    dao.RegistrarCredito(acme, "X", 1548000, "Compras y Gastos", "ND", "F-90", 0, "");
    dao.RegistrarCredito(acme, "X", 106000, "Compras y Gastos", "ND", "F-91", 0, "");
    limpiarCola();
    // The order of the cases matters because they share one database: the third needs F-90 still
    // pending after the refusal and the drawer emptied by the second.
    const struct {
        const char* factura;
        bool tarjeta;
        bool pagada;
        double cajaDespues;
    } casos[] = {
        {"F-90", false, false, 106000}, // above the drawer: refused, nothing written
        {"F-91", false, true, 0},       // exactly the drawer's cash
        {"F-90", true, true, 0},        // the refused invoice, by card
    };
    for (const auto& c : casos) {
        // Cleared for each case so that the count of one message below refers to this payment
        // alone.
        mensajes.mensajes.clear();
        CxPProveedoresModelo cuentas;
        // The supplier has to be chosen before the invoice, and pagar acts on that choice.
        cuentas.elegirProveedor(acme);
        cuentas.elegirFactura(c.factura);
        EXPECT_EQ(cuentas.pagar(c.tarjeta), c.pagada) << c.factura;
        // A paid invoice is no longer selected, while a refused one stays selected and can be paid
        // by card.
        EXPECT_EQ(cuentas.hayFactura(), !c.pagada) << c.factura;
        // Paying 106000 from 106000 is allowed and leaves 0; the card payment leaves the drawer as
        // it was. The tolerance absorbs rounding below one cent.
        EXPECT_NEAR(DAO_Comandas().saldoActual(), c.cajaDespues, 0.005) << c.factura;
        ASSERT_EQ(mensajes.mensajes.size(), 1);
        if (c.pagada) {
            EXPECT_EQ(mensajes.mensajes[0].texto, "Proceso completo");
            // The checks that follow describe the refusal only; after a payment there are outflow
            // and outbox rows.
            continue;
        }
        EXPECT_EQ(mensajes.mensajes[0].texto,
                  "La caja tiene $106.000 en efectivo y no alcanza para pagar $1.548.000 de esta factura. "
                  "Páguela con Tarjeta o registre antes la entrada del efectivo.");
        EXPECT_EQ(valor("SELECT COUNT(*) FROM CXPG WHERE IdFactura = 'F-90' AND Estado = 'Pendiente'").toInt(), 1);
        EXPECT_EQ(caja(), QStringList());
        EXPECT_EQ(codigos(), QStringList());
    }
    // F-91 went in cash and F-90 by card, so nothing is owed any more.
    EXPECT_DOUBLE_EQ(dao.getSaldoTercero(acme), 0.0);
}

INSTANCIAR_POR_MOTOR(CxPgCierre);

} // namespace
