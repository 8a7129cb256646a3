/*
 * Posts debits and credits to the party ledger through DAO_CxPg, then reads the tables or queries
 * the same DAO to check the result. A debit is stored positive and a credit negative, so a party's
 * balance is a plain sum of its pending rows. Cash and card postings also write an opposite row in
 * COMANCYG, and both rows are queued in COMUNICACIONES. The ledger date comes from the business
 * date and the hour from the pinned clock. Agreed payment dates are kept only while
 * FechaPagoCreditoVentas is on, so tests that need them set it before posting.
 */
#include "PruebaTerceros.h"

#include "foundation/db/DatabaseError.h"
#include "parties/cuentas/DAO_CxPg.h"

namespace
{

class CxPg : public PruebaTerceros
{
protected:
    void SetUp() override
    {
        PruebaTerceros::SetUp();
        // The id is fixed at 57 because the till row and the outbox carry it as text, and the
        // tests compare it literally.
        acme = tercero("ACME LTDA", "900-1", "p", 57);
    }

    // Ledger rows of a party as "Valor NombreProducto Estado".
    QStringList libro(int id)
    {
        QStringList r;
        for (Recordset rs = conn().Query("SELECT * FROM CXPG WHERE IdEmpleado = ? ORDER BY IdComanda", {id});
             !rs.Eof(); rs.MoveNext())
            r << QString("%1 %2 %3")
                     .arg(rs.numero("Valor"))
                     .arg(rs.texto("NombreProducto"), rs.texto("Estado"));
        return r;
    }
    Recordset ultima(const QString& tabla)
    {
        // The highest IdComanda is taken as the latest row. The table name is put into the text
        // because a table cannot be a bound parameter, so it works only for tables that have that
        // column.
        return conn().Query(QString("SELECT * FROM %1 ORDER BY IdComanda DESC LIMIT 1").arg(tabla));
    }
    int filas(const QString& tabla) { return valor(QString("SELECT COUNT(*) FROM %1").arg(tabla)).toInt(); }
    // A settled row written directly.
    void cancelado(int id, double v, const QString& fecha = "2025-01-05")
    {
        // Postings through the DAO start as 'Pendiente', so a settled row has to be inserted by
        // SQL. The value keeps the sign given, and FechaPago is the same for each row, which lets
        // a test tell filtering by Fecha from filtering by FechaPago.
        conn().comando(
            "INSERT INTO CXPG (IdEmpleado, Nombre, Valor, Fecha, Estado, Concepto, IdProducto, IdFactura, "
            "FechaPago, Ok) VALUES (?, 'X', ?, ?, 'Cancelado', 'Compras y Gastos', 'ND', 'F-1', "
            "'2025-01-09', '0')",
            {id, v, fecha});
    }

    int acme = 0;
    DAO_CxPg dao;
};

TEST_P(CxPg, PostingsTakeTheirSignFromTheSideNotFromTheAmount)
{
    struct Caso {
        bool credito;
        double monto;
        const char* tipo;
        double ledger;
        int filasCaja;
    };
    // The amount's own sign is dropped: a debit of -500 is stored as 500 and a credit of 500 as
    // -500. The kind of payment is matched with its capitals, so "efectivo" leaves the till alone
    // while "Efectivo" writes a till row.
    const QList<Caso> casos{{false, -500, "ND", 500, 0},      {true, 500, "ND", -500, 0},
                            {true, -500, "NC", -500, 0},      {false, 0, "Consignacion", 0, 0},
                            {true, 200, "efectivo", -200, 0}, {true, 200, "Efectivo", -200, 1},
                            {false, -200, "Tarjeta", 200, 1}};
    for (const Caso& c : casos) {
        // Emptying the three tables makes the counts below belong to the current case alone.
        conn().comando("DELETE FROM CXPG");
        conn().comando("DELETE FROM COMANCYG");
        conn().comando("DELETE FROM COMUNICACIONES");
        SCOPED_TRACE(QString("%1 %2 %3").arg(c.credito).arg(c.monto).arg(c.tipo).toStdString());
        EXPECT_TRUE(c.credito ? dao.RegistrarCredito(acme, "OTRO", c.monto, "Nota", c.tipo, "F-9", 0, "")
                              : dao.RegistrarDebito(acme, "OTRO", c.monto, "Nota", c.tipo, "F-9", 0, ""));
        Recordset l = ultima("CXPG");
        EXPECT_EQ(l.numero("Valor"), c.ledger);
        EXPECT_EQ(l.texto("NombreProducto"), c.credito ? "Cuenta Por Pagar" : "Cuenta Por Cobrar");
        EXPECT_EQ(l.texto("IdProducto"), c.tipo);
        EXPECT_EQ(l.texto("Especie"), "");
        EXPECT_EQ(filas("COMANCYG"), c.filasCaja);
        // The ledger row queues one entry and the till row, if there is one, a second: 1 + 0 for
        // "ND", 1 + 1 for "Tarjeta".
        EXPECT_EQ(filas("COMUNICACIONES"), 1 + c.filasCaja);
        if (c.filasCaja) {
            EXPECT_EQ(ultima("COMANCYG").numero("Valor"), -c.ledger); // the till moves the other way
        }
    }
}

TEST_P(CxPg, CashPostingWritesTheOutflowRowAndQueuesBoth)
{
    // Single-digit hour, minute and second parts show that the stored times are padded with zeros.
    Reloj::fijar(QDateTime(QDate(2025, 1, 11), QTime(9, 5, 7)));
    ASSERT_TRUE(dao.RegistrarCredito(acme, "IGNORADO", 200, "Abono proveedor", "Efectivo", "", 0, ""));
    Recordset l = ultima("CXPG");
    EXPECT_EQ(l.texto("Nombre"), "ACME LTDA");
    EXPECT_EQ(l.texto("Fecha"), "2025-01-11");
    // The ledger separates the seconds with a dot, while the till row further down uses a colon.
    // The two formats differ and must not be swapped.
    EXPECT_EQ(l.texto("Hora"), "09:05.07");
    EXPECT_EQ(l.texto("Estado"), "Pendiente");
    EXPECT_EQ(l.texto("Ok"), "0");
    // On a credit the supervisor passed in is replaced by the logged-in user, unlike on the debit
    // at the end of this test.
    EXPECT_EQ(l.texto("Supervisor"), "ANA CAJERA");
    // An empty invoice number becomes "0" in the ledger but stays empty in the till row.
    EXPECT_EQ(l.texto("IdFactura"), "0");
    EXPECT_EQ(l.texto("Tercero"), "900-1");
    Recordset c = ultima("COMANCYG");
    EXPECT_EQ(c.numero("Valor"), 200);
    EXPECT_EQ(c.texto("NombreProducto"), "Cuenta Por Pagar");
    EXPECT_EQ(c.texto("Concepto"), "Pago Proveedores");
    EXPECT_EQ(c.texto("Mesero"), "ACME LTDA 57");
    EXPECT_EQ(c.texto("Especie"), "Efectivo");
    EXPECT_EQ(c.texto("Estado"), "Cancelado");
    EXPECT_EQ(c.texto("Hora"), "09:05:07");
    EXPECT_EQ(c.texto("Detalle"), "Abono proveedor");
    EXPECT_EQ(c.texto("usuario"), "ANA CAJERA");
    EXPECT_EQ(c.texto("IdFactura"), "");
    EXPECT_EQ(c.texto("ok"), "");
    EXPECT_TRUE(c.Fields("IdMesa").isNull());
    // The ledger row is queued before the till row. Its second field is the party id, whereas the
    // till row's is empty, which is why the expected text ends in a space.
    EXPECT_EQ(cola(2), (QStringList{QString("11 A %1 57").arg(l.texto("IdComanda")),
                                    QString("9 A %1 ").arg(c.texto("IdComanda"))}));

    // A debit keeps the supervisor given; an unknown party still gets its row.
    dao.RegistrarDebito(4242, "JEFE", 75.555, "Nota", "ND", "F-1", 511095001, "");
    l = ultima("CXPG");
    EXPECT_EQ(l.texto("Supervisor"), "JEFE");
    EXPECT_EQ(l.texto("Nombre"), "");
    EXPECT_EQ(l.texto("Tercero"), "0");
    // Amounts are stored with two decimals: 75.555 becomes 75.56.
    EXPECT_EQ(l.numero("Valor"), 75.56);
    EXPECT_EQ(l.Fields("Codigo").toLongLong(), 511095001);
}

TEST_P(CxPg, PaymentDateIsStoredOnlyWhenValidAndAgreed)
{
    struct Caso {
        bool ajuste;
        const char* fecha;
        const char* guardada;
    };
    // With the setting off even a good date is dropped. With it on, 30 February and plain words
    // are stored as empty, and both year-first and day-first dates end up year-first: "10/02/2025"
    // is kept as "2025-02-10".
    for (const Caso& c : QList<Caso>{{false, "2025-02-10", ""},
                                     {true, "2025-02-30", ""},
                                     {true, "mañana", ""},
                                     {true, "2025-02-10", "2025-02-10"},
                                     {true, "10/02/2025", "2025-02-10"}}) {
        FechaPagoCreditoVentas = c.ajuste;
        dao.RegistrarDebito(acme, "X", 10, "Consumo Factura N° 1", "ND", "1", 0, c.fecha);
        EXPECT_EQ(ultima("CXPG").texto("FechaPago"), c.guardada) << c.fecha;
    }
}

TEST_P(CxPg, AFailedCashSideLeavesNoLedgerRow)
{
    // With the table renamed the till insert has to fail. The posting must then throw and leave
    // neither a ledger row nor a queue entry, so the two sides can never disagree.
    conn().comando("ALTER TABLE COMANCYG RENAME TO COMANCYG_APARTE");
    EXPECT_THROW(dao.RegistrarCredito(acme, "X", 200, "Abono", "Efectivo", "", 0, ""), DatabaseError);
    EXPECT_EQ(filas("CXPG"), 0);
    EXPECT_EQ(filas("COMUNICACIONES"), 0);
}

TEST_P(CxPg, BalanceIsTheSumOfPendingRows)
{
    EXPECT_EQ(dao.getSaldoTercero(acme), 0.0);
    dao.RegistrarDebito(acme, "X", 1200, "Consumo Factura N° 5", "ND", "5", 0, "");
    dao.RegistrarCredito(acme, "X", 200, "Pago", "Efectivo", "", 0, "");
    cancelado(acme, 500);
    // 1200 owed less 200 paid gives 1000; the settled 500 does not count.
    EXPECT_DOUBLE_EQ(dao.getSaldoTercero(acme), 1000);
    EXPECT_EQ(dao.getSaldoTercero(99), 0.0);
}

TEST_P(CxPg, DebtorsAndCreditorsWithTheirTotal)
{
    const int uva = tercero("UVA", "1", "c");
    const int abel = tercero("ABEL", "2", "c");
    dao.RegistrarDebito(uva, "X", 1000, "Consumo Factura N° 1", "ND", "1", 0, "");
    dao.RegistrarCredito(abel, "X", 300, "Nota", "NC", "", 0, "");
    dao.RegistrarCredito(acme, "X", 40, "Compras y Gastos", "ND", "F-3", 0, "");
    cancelado(uva, 9999);

    QStringList todos;
    for (Recordset rs = dao.ListaDeudas(false, false, false, false); !rs.Eof(); rs.MoveNext())
        todos << rs.texto("NOMBRE") + "|" + rs.texto("TOTAL") + "|" + rs.texto("Documento") + "|" +
                     rs.texto("i");
    // Parties come sorted by name and the total closes the list, marked by i = 1. It adds 1000 -
    // 300 - 40 = 660, leaving out the settled 9999.
    EXPECT_EQ(todos, (QStringList{"ABEL|-$ 300,00|2|0", "ACME LTDA|-$ 40,00|900-1|0", "UVA|$ 1.000,00|1|0",
                                  "TOTAL|$ 660,00|0|1"}));

    QStringList clientes;
    // The second argument turns on a filter by role and the first chooses clients. ACME is only a
    // supplier, so the total becomes 1000 - 300 = 700.
    for (Recordset rs = dao.ListaDeudas(true, true, false, false); !rs.Eof(); rs.MoveNext())
        clientes << rs.texto("NOMBRE") + "|" + rs.texto("TOTAL");
    EXPECT_EQ(clientes, (QStringList{"ABEL|-$ 300,00", "UVA|$ 1.000,00", "TOTAL|$ 700,00"}));
    EXPECT_EQ(dao.ListaDeudas(false, true, false, false).RecordCount(), 2);
    // The last argument yields the columns with just a zero total row, whatever the ledger holds.
    Recordset columnas = dao.ListaDeudas(false, false, false, true);
    EXPECT_EQ(columnas.columnas(),
              (QStringList{"IDEMPLEADO", "NOMBRE", "Documento", "TOTAL", "Fecha Pago", "i"}));
    ASSERT_EQ(columnas.RecordCount(), 1);
    EXPECT_EQ(columnas.texto("TOTAL"), "$ 0,00");
}

TEST_P(CxPg, OverdueReceivablesNeedABalanceAndAPaymentDate)
{
    // With nothing overdue the list still holds one blank record, so a caller has to look at the
    // name and not at whether the list is empty.
    EXPECT_EQ(dao.ListaCartera().size(), 1);
    EXPECT_EQ(dao.ListaCartera()[0].Nombre, "");
    FechaPagoCreditoVentas = true;
    const int a = tercero("A", "10", "c");
    const int b = tercero("B", "11", "c");
    const int c = tercero("C", "12", "c");
    dao.RegistrarDebito(a, "X", 1000, "Consumo Factura N° 1", "ND", "1", 0, "2025-01-10");
    dao.RegistrarDebito(b, "X", 100, "Consumo Factura N° 2", "ND", "2", 0, "2025-01-10");
    dao.RegistrarCredito(b, "X", 400, "Pago", "NC", "", 0, "");
    dao.RegistrarDebito(c, "X", 50, "Consumo Factura N° 3", "ND", "3", 0, "");
    // Only A qualifies: it owes 1000 and its date, the 10th, is before the business date of the
    // 11th. B has a date but a balance of 100 - 400 = -300, and C owes 50 with no date agreed.
    const QList<RegistroCxPg> cartera = dao.ListaCartera();
    ASSERT_EQ(cartera.size(), 1);
    EXPECT_EQ(cartera[0].IdEmpleado, a);
    EXPECT_EQ(cartera[0].Valor, 1000);
    EXPECT_EQ(cartera[0].Documento, "10");
    EXPECT_EQ(cartera[0].FechaPago, "2025-01-10");
}

TEST_P(CxPg, StatementsUpToADateAndOfSettledRows)
{
    // Only the business date moves here; the clock stays on the 11th. B is posted first but dated
    // later, so the cut at the 11th must go by Fecha and not by the order of entry.
    fecha(QDate(2025, 1, 12));
    dao.RegistrarDebito(acme, "X", 300, "B", "ND", "", 0, "");
    fecha(QDate(2025, 1, 10));
    dao.RegistrarDebito(acme, "X", 100, "A1", "ND", "", 0, "");
    dao.RegistrarDebito(acme, "X", 200, "A2", "ND", "", 0, "");
    cancelado(acme, 7, "2025-01-02");
    cancelado(acme, 8, "2025-01-20");

    QStringList hasta;
    for (Recordset rs = dao.CuentaTercero(acme, "11/01/2025"); !rs.Eof(); rs.MoveNext())
        hasta << rs.texto("concepto");
    EXPECT_EQ(hasta, (QStringList{"A1", "A2"}));
    // An empty date means no limit, which brings in B as well; the settled rows stay out.
    EXPECT_EQ(dao.CuentaTercero(acme, "").RecordCount(), 3);
    EXPECT_EQ(dao.CuentaTercero(acme, "").columnas(),
              (QStringList{"idcomanda", "idempleado", "fecha", "concepto", "valor", "Supervisor", "Hora"}));

    // The range applies to Fecha: the rows of the 2nd and the 20th share a FechaPago of the 9th,
    // yet only the first falls in it. An empty bound leaves that side open.
    EXPECT_EQ(dao.getCuentaCerradaTerceroRs(acme, "2025-01-01", "2025-01-10").RecordCount(), 1);
    EXPECT_EQ(dao.getCuentaCerradaTerceroRs(acme, "2025-01-01", "").RecordCount(), 2);
    EXPECT_EQ(dao.getCuentaCerradaTerceroRs(acme, "", "").texto("VALORES"), "$ 7,00");

    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    // An impossible date gives a recordset already at its end and one recorded message, not an
    // exception.
    Recordset malo = dao.CuentaTercero(acme, "31/02/2025");
    EXPECT_TRUE(malo.Eof());
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].titulo, "Error CxPg Cuenta tercero");
}

TEST_P(CxPg, CreditSalesPaymentDatesAndCashTotals)
{
    dao.RegistrarDebito(acme, "X", 800, "Consumo Factura N° 587", "ND", "587", 0, "2025-02-01");
    dao.RegistrarDebito(acme, "X", 90, "Cortesia Factura N° 588", "ND", "588", 0, "");
    dao.RegistrarDebito(acme, "X", 5, "Otra cosa", "ND", "589", 0, "");
    QStringList facturas;
    for (Recordset rs = dao.getCreditos("2025/01/01", "2025-01-31"); !rs.Eof(); rs.MoveNext())
        facturas << rs.texto("FACTURA N°") + "|" + rs.texto("DEUDA");
    // Only the two invoice concepts are listed, so "Otra cosa" is left out. The number after
    // "Cortesia", a word one letter longer than "Consumo", keeps a leading space.
    EXPECT_EQ(facturas, (QStringList{"587|800", " 588|90"}));
    EXPECT_EQ(dao.getCreditos("2025-01-12", "2025-01-31").RecordCount(), 0);

    EXPECT_EQ(dao.getFechaLimitePago(587, "2025-01-11"), "01/01/3000"); // agreed dates were off
    FechaPagoCreditoVentas = true;
    dao.RegistrarDebito(acme, "X", 800, "Consumo Factura N° 600", "ND", "600", 0, "2025-02-01");
    EXPECT_EQ(dao.getFechaLimitePago(600, "11/01/2025"), "01/02/2025");
    // An invoice that is not found, or was posted on another day, gives an empty text. One that is
    // found without an agreed date gives 01/01/3000 instead, as for 587 above.
    EXPECT_EQ(dao.getFechaLimitePago(601, "2025-01-11"), "");
    EXPECT_EQ(dao.getFechaLimitePago(600, "2025-01-12"), "");

    EXPECT_EQ(dao.totalCxPg("2025-01-11"), 0.0);
    dao.RegistrarCredito(acme, "X", 200, "P", "Efectivo", "", 0, "");
    dao.RegistrarDebito(acme, "X", 50, "P", "Efectivo", "", 0, "");
    dao.RegistrarDebito(acme, "X", 70, "P", "Tarjeta", "", 0, "");
    // Only cash counts, with the ledger's sign: -200 + 50 = -150. The card's 70 and the earlier
    // "ND" postings are left out.
    EXPECT_EQ(dao.totalCxPg("2025-01-11"), -150.0);
    EXPECT_EQ(dao.totalCxPg("2025-01-10"), 0.0);
}

TEST_P(CxPg, PrepaidAccounts)
{
    // Prepaid accounts all hang from party 2 and are told apart by the concept, "type - number".
    // The balance of "01 - 345" is -50000 + 12000 = -38000, negative while the customer has money
    // left.
    dao.RegistrarCredito(2, "X", 50000, "01 - 345", "Tarjeta", "", 0, "");
    dao.RegistrarDebito(2, "X", 12000, "01 - 345", "ND", "77", 0, "");
    dao.RegistrarCredito(2, "X", 999, "02 - 345", "Efectivo", "", 0, "");
    EXPECT_EQ(dao.getSaldoPrePago("01", "345"), -38000.0);
    EXPECT_EQ(dao.getSaldoPrePago("01", "346"), 0.0);
    QStringList movimientos;
    for (Recordset rs = dao.getCuentaPrePago("01", "345"); !rs.Eof(); rs.MoveNext())
        movimientos << QString::number(rs.numero("VAL")) + "|" + rs.texto("DETALLE") + "|" + rs.texto("FECHA");
    // The statement turns the ledger's sign round, so a deposit reads 50000 and a consumption
    // -12000.
    EXPECT_EQ(movimientos, (QStringList{"50000|ABONO Tarjeta|2025-01-11",
                                        "-12000|CONSUMO FACTURA N° 77|2025-01-11"}));
}

TEST_P(CxPg, SupplierAccountsTotalsFiltersAndNumbering)
{
    EXPECT_EQ(dao.consecutivo(), 0);
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].titulo, "Error consecutivo");

    dao.RegistrarCredito(acme, "X", 5000, "Compras y Gastos", "ND", "12", 0, "");
    dao.RegistrarCredito(acme, "X", 2500, "Compras y Gastos", "ND", "13", 0, "");
    dao.RegistrarCredito(acme, "X", 100, "Pago a o'neil", "NC", "", 0, "");
    EXPECT_EQ(dao.consecutivo(), 12);

    // The supplier summary adds only the "Compras y Gastos" rows, -5000 - 2500 = -7500, while the
    // party's invoice list also includes the note of 100.
    Recordset cuentas = dao.CuentasProveedores();
    ASSERT_EQ(cuentas.RecordCount(), 1);
    EXPECT_EQ(cuentas.texto("CUENTA"), "-$7.500");
    EXPECT_EQ(dao.FacturasCuentasProveedores(acme).RecordCount(), 3);
    EXPECT_EQ(dao.FacturasCuentasProveedores(acme).texto("CUENTA"), "-$5.000");

    QStringList totales;
    for (Recordset rs = dao.listaTotales("ACME LTDA", "2025-01-11"); !rs.Eof(); rs.MoveNext())
        totales << rs.texto("concepto") + "|" + rs.texto("precio");
    EXPECT_EQ(totales, (QStringList{"Compras y Gastos|-7500", "Pago a o'neil|-100"}));
    // The search ignores capitals, and the apostrophe is matched as ordinary text.
    EXPECT_EQ(dao.listaFiltro("ACME LTDA", "2025-01-11", "O'NEIL").RecordCount(), 1);
    EXPECT_EQ(dao.listaFiltro("ACME LTDA", "2025-01-10", "neil").RecordCount(), 0);

    mensajes.mensajes.clear();
    // Here an empty date is an error that returns a closed recordset and a message, unlike
    // CuentaTercero, which takes it as no limit.
    EXPECT_FALSE(dao.listaTotales("ACME LTDA", "").isOpen());
    EXPECT_FALSE(dao.listaFiltro("ACME LTDA", "", "x").isOpen());
    ASSERT_EQ(mensajes.mensajes.size(), 2);
    EXPECT_EQ(mensajes.mensajes[0].titulo, "Error CxPg lista totales");
    EXPECT_EQ(mensajes.mensajes[1].titulo, "Error CxPg lista filtro");

    // Once 12 turns into 'F-12' the answer is 0, although invoice 13 is still in the ledger.
    conn().comando("UPDATE CXPG SET IdFactura = 'F-12' WHERE IdFactura = '12'");
    EXPECT_EQ(dao.consecutivo(), 0);
}

// Parameterised tests run only when instantiated, so without this line none of the cases above
// would execute.
INSTANCIAR_POR_MOTOR(CxPg);

} // namespace
