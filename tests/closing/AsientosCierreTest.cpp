/*
 * Checks the accounting steps of the daily close by planting rows, calling AsientosCierre
 * functions and comparing the resulting tables with literal text. The helpers write straight to
 * the tables, and filas turns a result into one string per row, so expectations follow the column
 * order of their SELECT. Planted rows and the EstadoCierre passed to a step must agree on the
 * business date, 15 March 2024 unless a test builds its own state. The last test runs the steps
 * together inside one transaction and drops it, to show that none commits by itself.
 */
#include "closing/AsientosCierre.h"
#include "closing/ExportacionRVent.h"
#include "settings/VariablesGlobales.h"
#include "support/DiaVentasPrueba.h"
#include "users/clsUsuario.h"

#include <QStringList>

namespace
{

class AsientosCierreTest : public DiaVentasPrueba
{
protected:
    void SetUp() override
    {
        DiaVentasPrueba::SetUp();
        UsuarioActual.setNombre("ANA CAJERA");
    }

    void tercero(int id, const QString& documento, const QString& nombre)
    {
        conn().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, nombre) VALUES (?, ?, ?)",
                       {id, documento, nombre});
    }
    // An employee spans three tables: the party, the PW row with the profile, and the Program row
    // that confirms the person for the business date. Program is tied to the person only by name,
    // so the name must be the same in both. The document comes from the id: 21 gives 1021.
    void empleado(int id, const QString& nombre, const QString& cargo, const QString& confirmado = "Si")
    {
        tercero(id, QString::number(1000 + id), nombre);
        conn().comando("INSERT INTO PW (idTercero, nombre, acceso) VALUES (?, ?, ?)", {id, nombre, cargo});
        conn().comando("INSERT INTO Program (Nombre, Fecha, Confirmacion) VALUES (?, ?, ?)",
                       {nombre, dia(), confirmado});
    }
    // The kind is stored in IdProducto. The default date is the day before the close, which is why
    // the expected concepts end in 14/03/2024 while the voucher lines are dated the 15th.
    void cxpg(const QString& kind, double valor, const QString& hora, const QString& concepto,
              const QString& fecha = "2024-03-14", const QString& estado = "Pendiente")
    {
        conn().comando(
            "INSERT INTO CXPG (IdEmpleado, NombreProducto, Nombre, Cantidad, Valor, Fecha, Hora, "
            "Estado, Concepto, IdProducto, Codigo) VALUES (7, 'Cuenta Por Pagar', 'Proveedor Andino', "
            "1, ?, ?, ?, ?, ?, ?, 620501001)",
            {valor, fecha, hora, estado, concepto, kind});
    }
    // The voucher number stays the same whatever date is passed, so a line of another day differs
    // in Fecha alone and can prove that a step filters by date. The name is a QVariant so that a
    // null can be stored.
    void konta(const QVariant& nombre, double debito, double credito, const QString& concepto = "x",
               const QString& fecha = "2024-03-15")
    {
        conn().comando("INSERT INTO Konta (NumeroComp, TipoComp, Fecha, Codigo, Nombre, Debito, Credito, "
                       "Concepto) VALUES ('Aut15/03/2024', 'Diario', ?, '414015001', ?, ?, ?, ?)",
                       {fecha, nombre, debito, credito, concepto});
    }

    static QString n(double v) { return QString::number(v, 'f', 2); }

    // The rows of a query, cells joined by "|", numbers with two decimals.
    QStringList filas(const QString& sql, const QVariantList& valores = {})
    {
        Recordset rs = conn().Query(sql, valores);
        QStringList r;
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList celdas;
            for (int i = 0; i < rs.FieldCount(); ++i) {
                const QVariant v = rs.Fields(i);
                // Only cells that arrive as doubles get two decimals; integers and text pass
                // unchanged. That is why Cantidad reads 3.00 in one expectation and 2 in another.
                celdas << (v.typeId() == QMetaType::Double ? n(v.toDouble()) : v.toString());
            }
            r << celdas.join('|');
        }
        return r;
    }
    // The argument is pasted after FROM, so it may carry a WHERE clause as well as a table name.
    int contar(const QString& sql)
    {
        return static_cast<int>(conn().Query("SELECT COUNT(*) AS n FROM " + sql).numero("n"));
    }
    QStringList auditorias()
    {
        return filas(
            "SELECT NombreProducto, Especie, Concepto, Valor, Fecha FROM Correcciones ORDER BY Valor");
    }

    EstadoCierre estado{QDate(2024, 3, 15), "ANA CAJERA", true};
};

// ---- Commissions ----

TEST_P(AsientosCierreTest, SharedCommissionIsOnePercentSplitAmongTheConfirmedFloorStaff)
{
    // Three shares of 4,000 make 12,000, which is one percent of 1,200,000: this sale of 1,150,000
    // plus the two discounts of 30,000 and 20,000.
    conn().comando("INSERT INTO Comandas (NombreProducto, Valor, Fecha, Concepto, Estado, Especie) "
                   "VALUES ('Banquete', -1150000, ?, 'Ventas', 'Cancelado', 'Efectivo')",
                   {dia()});
    egreso("87", "Descuentos en Ventas", "Descuentos en Ventas", 1, 30000, 0, "Efectivo", "d", "0", "",
           "20:00:00", "1");
    egreso("87", "Descuentos en Ventas", "Descuentos en Ventas", 1, 20000, 0, "Tarjeta", "d", "0", "",
           "20:00:00", "2");

    struct Caso {
        QString nombre;
        QList<std::tuple<int, QString, QString, QString>> personal; // id, name, profile, confirmed
        QStringList notas;
    };
    // In the first case ADMINISTRADOR and BAR are confirmed but get nothing, and MESA DOS has a
    // sharing profile but no confirmation. In the other two nobody qualifies, so there is no one
    // to divide by and no note may appear.
    const QList<Caso> casos = {
        {"three of five take part",
         {{21, "CAJA UNO", "CAJERO", "Si"},
          {22, "MESA UNO", "MESERO", "Si"},
          {23, "COCINA UNO", "COCINA", "Si"},
          {24, "JEFE", "ADMINISTRADOR", "Si"},
          {25, "BARRA", "BAR", "Si"},
          {26, "MESA DOS", "MESERO", "No"}},
         {"21|CAJA UNO|-4000.00|COMISION|NC|Pendiente|Cuenta Por Pagar",
          "22|MESA UNO|-4000.00|COMISION|NC|Pendiente|Cuenta Por Pagar",
          "23|COCINA UNO|-4000.00|COMISION|NC|Pendiente|Cuenta Por Pagar"}},
        {"only other profiles", {{24, "JEFE", "ADMINISTRADOR", "Si"}}, {}},
        {"nobody confirmed", {{21, "CAJA UNO", "CAJERO", "No"}}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre.toStdString());
        // Ids up to 20 stay in PW and TERCEROS, but emptying Program removes every confirmation,
        // so only the people added by the case can count. CXPG is emptied to keep the previous
        // case's notes out of the comparison.
        for (const char* t : {"PW WHERE idTercero > 20", "Program", "TERCEROS WHERE idTercero > 20", "CXPG"})
            conn().comando(QStringLiteral("DELETE FROM ") + t);
        for (const auto& [id, nombre, cargo, confirmado] : c.personal)
            empleado(id, nombre, cargo, confirmado);
        AsientosCierre::LiquidarComisiones(estado);
        EXPECT_EQ(
            filas("SELECT IdEmpleado, Nombre, Valor, Concepto, IdProducto, Estado, NombreProducto FROM CXPG "
                  "ORDER BY IdEmpleado"),
            c.notas);
    }
}

// Pay here follows each employee's own sales and the percentage in XX0100, not a shared pot.
// BETO's sale of zero still produces a note of 0.00 and a Comisiones row, so an employee without
// pay is not skipped.
TEST_P(AsientosCierreTest, InModeThreeEachEmployeeGetsTheRoundedShiftPayEvenWhenItIsZero)
{
    ModoFuncionamiento = 3;
    RedondearValores = false; // whole pesos, halves away from zero
    conn().comando("UPDATE XX0100 SET DESCRIPCION = '5' WHERE NOMBRE = 'Comision Empleados'");
    empleado(21, "ANA", "MESERO");
    empleado(22, "BETO", "MESERO");
    for (const auto& [mesero, valor] : {std::pair{"ANA", 10050.0}, std::pair{"BETO", 0.0}})
        conn().comando(
            "INSERT INTO Comandas (NombreProducto, Valor, Fecha, Mesero, Concepto, Estado, Especie) "
            "VALUES ('Plato', ?, ?, ?, 'Ventas', 'Cancelado', 'Efectivo')",
            {valor, dia(), mesero});

    AsientosCierre::LiquidarComisiones(estado);

    // 5 % of 10,050 is 502.5.
    EXPECT_EQ(filas("SELECT IdEmpleado, ABS(Valor), Concepto, IdProducto FROM CXPG ORDER BY IdEmpleado"),
              QStringList({"21|503.00|COMISION|NC", "22|0.00|COMISION|NC"}));
    EXPECT_EQ(contar("Comisiones WHERE FECHA = '2024-03-15'"), 2);
}

// ---- Notes and the voucher's balance ----

TEST_P(AsientosCierreTest, PendingNotesPostTwoLinesLoseTheirMarkAndTheVoucherIsAudited)
{
    // Only the first two rows are pending notes: kind ND or NC, with an hour ending in a double
    // %%. The third has the mark but another kind, and the fourth is a note with a single %, so
    // neither may be posted.
    cxpg("ND", -50000, "10:15:00%%", "Devolucion mercancia");
    cxpg("NC", 30000, "11:00:00%%", "Descuento pronto pago");
    cxpg("Efectivo", -1000, "12:00:00%%", "Abono");
    cxpg("NC", 2000, "09:00:00%", "Marca sencilla");

    AsientosCierre::ContabilizarNotas(estado);

    // Each note gives two lines with equal sides and the absolute amount. An NC credits 220101001
    // and debits the row's own account; an ND does the reverse. The NC pair is expected first
    // although the ND was inserted earlier.
    EXPECT_EQ(
        filas("SELECT Codigo, Nombre, Debito, Credito, Concepto, NumeroComp, TipoComp, Fecha FROM Konta "
              "ORDER BY IdKonta"),
        QStringList({
            "220101001|Proveedor Andino|0.00|30000.00|NC Descuento pronto pago 14/03/2024|Aut15/03/2024|"
            "Diario|2024-03-15",
            "620501001|Proveedor Andino|30000.00|0.00|NC Descuento pronto pago 14/03/2024|Aut15/03/2024|"
            "Diario|2024-03-15",
            "220101001|Proveedor Andino|50000.00|0.00|ND Devolucion mercancia 14/03/2024|Aut15/03/2024|"
            "Diario|2024-03-15",
            "620501001|Proveedor Andino|0.00|50000.00|ND Devolucion mercancia 14/03/2024|Aut15/03/2024|"
            "Diario|2024-03-15",
        }));
    // The posted rows trade %% for **, which no longer matches the pending mark; the rows passed
    // over keep their hour untouched.
    EXPECT_EQ(filas("SELECT Hora FROM CXPG ORDER BY IdComanda"),
              QStringList({"10:15:00**", "11:00:00**", "12:00:00%%", "09:00:00%"}));
    // Debits and credits both come to 80,000. The audit row is written even though the difference
    // is zero.
    EXPECT_EQ(auditorias(),
              QStringList({"Diferencia en Saldos al Cierre|Contabilidad|Auditoria|0.00|2024-03-15"}));

    // Posted once: a second close finds nothing pending.
    AsientosCierre::ContabilizarNotas(estado);
    EXPECT_EQ(contar("Konta"), 4);
}

// The audited difference is built from lines rounded one by one: three debits of 0.5 count as 1
// each and give 3.00, where rounding their sum of 1.5 would give 2.00. In the last case
// 3,000,000,000 plus 2 (from 1.5) minus 500,000,000 is 2,500,000,002, above the signed 32-bit
// limit of 2,147,483,647.
TEST_P(AsientosCierreTest, TheVoucherAuditKeepsWholePesosInSixtyFourBits)
{
    struct Caso {
        QString nombre;
        QList<std::pair<double, double>> lineas; // debit, credit of the business date
        QStringList auditoria;
    };
    const QString fila = "Diferencia en Saldos al Cierre|Contabilidad|Auditoria|%1|2024-03-15";
    const QList<Caso> casos = {
        {"no line of the date", {}, {}},
        {"each total the sum of its lines as they print, 0,5 as 1",
         {{0.5, 0}, {0.5, 0}, {0.5, 0}},
         {fila.arg("3.00")}},
        {"beyond 32 bits", {{3e9, 0}, {0, 5e8}, {1.5, 0}}, {fila.arg("2500000002.00")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre.toStdString());
        conn().comando("DELETE FROM Konta");
        conn().comando("DELETE FROM Correcciones");
        // This line shares the voucher number but not the date. Its 7 must stay out of every
        // difference, and in the first case, where it stands alone, no audit row may appear.
        konta("otro dia", 7, 0, "x", "2024-03-14");
        for (const auto& [debito, credito] : c.lineas)
            konta("linea", debito, credito);
        AsientosCierre::ContabilizarNotas(estado);
        EXPECT_EQ(auditorias(), c.auditoria);
    }
}

// ---- Month summary and credit purchases ----

TEST_P(AsientosCierreTest, TheMonthSummaryCoversTheMonthBeforeTheBusinessDate)
{
    // The rows sit on both sides of the month borders. For 1 January 2025 the summary steps back
    // across the year and adds 2 + 1 units and 16,000 + 8,000, without 30 November or 1 January.
    // For 1 March 2024 it must reach 29 February.
    conn().comando(
        "INSERT INTO Rvent (Concepto, NombreProducto, Cantidad, Valor, Fecha) VALUES "
        "('Ventas', 'Limonada', 2, 16000, '2024-12-05'), ('Ventas', 'Limonada', 1, 8000, '2024-12-31'), "
        "('Ventas', 'Limonada', 5, 1, '2025-01-01'), ('Ventas', 'Limonada', 7, 1, '2024-11-30'), "
        "('Ventas', 'Limonada', 4, 400, '2024-02-29')");
    const QList<std::pair<QDate, QStringList>> casos = {
        {QDate(2025, 1, 1), {"Ventas|Limonada|3.00|24000.00|2024-12-31"}},
        {QDate(2024, 3, 1), {"Ventas|Limonada|4.00|400.00|2024-02-29"}},
    };
    for (const auto& [fecha, esperado] : casos) {
        conn().comando("DELETE FROM RVMes");
        EstadoCierre primero(fecha, "ANA CAJERA", false);
        EXPECT_TRUE(AsientosCierre::CierreMes(primero));
        EXPECT_EQ(filas("SELECT Concepto, NombreProducto, Cantidad, Valor, Fecha FROM RVMes"), esperado);
    }
}

// The rows of -9 each miss exactly one condition, by state, date or concept, so a lost filter
// would change the total. The other two add up to -150,000, and their count is expected in
// Cantidad and again in IdProducto, there with a leading blank.
TEST_P(AsientosCierreTest, PendingCreditPurchasesOfTheDayGetOneSummaryRowAndNoneWithout)
{
    auto compra = [&](double valor, const QString& fecha, const QString& estadoFila,
                      const QString& concepto) {
        conn().comando("INSERT INTO CXPG (IdEmpleado, Valor, Fecha, Estado, Concepto, IdProducto) "
                       "VALUES (7, ?, ?, ?, ?, 'Credito')",
                       {valor, fecha, estadoFila, concepto});
    };
    compra(-100000, dia(), "Pendiente", "Compras y Gastos");
    compra(-50000, dia(), "Pendiente", "Compras y Gastos");
    compra(-9, dia(), "Cancelado", "Compras y Gastos");
    compra(-9, "2024-03-14", "Pendiente", "Compras y Gastos");
    compra(-9, dia(), "Pendiente", "COMISION");

    // No purchase is dated the 16th, so there must be no summary row at all, rather than one with
    // zeros.
    AsientosCierre::ResumenCreditosCompras(EstadoCierre(QDate(2024, 3, 16), "ANA CAJERA", true));
    EXPECT_EQ(contar("CXPG WHERE Especie = '****'"), 0);

    AsientosCierre::ResumenCreditosCompras(estado);
    EXPECT_EQ(filas("SELECT Fecha, Especie, Cantidad, IdProducto, Valor, NombreProducto, Nombre, Concepto, "
                    "Estado, Supervisor, IdEmpleado, Codigo FROM CXPG WHERE Especie = '****'"),
              QStringList({"2024-03-15|****|2| 2|-150000.00|Compras a Credito|Resumen Compras Credito|"
                           "Compras y Gastos|Resumen|ANA CAJERA|0|0"}));
}

// ---- The final close's purchase vouchers ----

TEST_P(AsientosCierreTest, TheFinalRewriteKeepsSalesPaymentsAndNotesAndRebuildsPurchasesPerSupplier)
{
    sembrarDia();
    tercero(7, "900555", "Proveedor Andino");
    // The 11,000 includes 1,000 of tax, so the voucher must show 10,000 on the expense account,
    // 1,000 of VAT and 11,000 on credit.
    egreso("87", "Aceite", "Compras y Gastos", 2, 11000, 1000, "Crédito", "Factura 90 Proveedor Andino", "7",
           "620501001", "11:00:00");
    // The VAT names have to be set before CopiarHistorico, because the copy takes the rows as they
    // stand at that moment.
    conn().comando("UPDATE COMANCYG SET ImpX = 'Iva 16' WHERE NombreProducto = 'Limonada'");
    conn().comando("UPDATE COMANCYG SET ImpX = 'Iva 10' WHERE NombreProducto = 'Aceite'");
    AsientosCierre::CopiarHistorico(std::nullopt);
    // Of these seven lines the two for sales, the ND note and the supplier payment must survive.
    // The purchases line of the 15th and the line with a null name must go, while the purchases
    // line of the 14th stays because only the business date is rewritten.
    konta("Venta Diaria Total Ventas", 0, 144900);
    konta("Ventas en  Efectivo", 62100, 0);
    konta("Proveedor Andino", 50000, 0, "ND Devolucion 14/03/2024");
    konta("Compras Hoy ", 99000, 0);
    konta("Pago A  Proveedores Abono", 40000, 0);
    konta(QVariant(), 1, 0);
    konta("Compras Hoy ", 5, 0, "x", "2024-03-14");

    AsientosCierre::ContabilizarComprasGastos(estado);

    // The order of the rebuilt lines is no contract: compared as sorted sets.
    auto ordenadas = [](QStringList l) {
        l.sort();
        return l.join('\n').toStdString();
    };
    // Invoice 88 shows the arithmetic. Papa Pastusa costs 30,000 and 750 is withheld, so 29,250 is
    // paid in cash; Limonada is 20,168 plus 3,832 of VAT, the 24,000 paid by card. Debits of
    // 54,000 meet credits of 750 + 29,250 + 24,000.
    EXPECT_EQ(
        ordenadas(filas(
            "SELECT ID, NumeroComp, TipoComp, Codigo, Nombre, Tercero, Debito, Credito, Concepto FROM Konta "
            "WHERE Fecha = '2024-03-15'")),
        ordenadas(QStringList({
            "0|Aut15/03/2024|Diario|414015001|Venta Diaria Total Ventas||0.00|144900.00|x",
            "0|Aut15/03/2024|Diario|414015001|Ventas en  Efectivo||62100.00|0.00|x",
            "0|Aut15/03/2024|Diario|414015001|Proveedor Andino||50000.00|0.00|ND Devolucion 14/03/2024",
            // The supplier payment stays.
            "0|Aut15/03/2024|Diario|414015001|Pago A  Proveedores Abono||40000.00|0.00|x",
            // VAT only where the purchase carried tax.
            "0|Aut15/03/2024|Diario|240801005|Iva 16|900555|3832.00|0.00|Factura 88 Proveedor Andino",
            "0|Aut15/03/2024|Diario|240801010|Iva 10|900555|1000.00|0.00|Factura 90 Proveedor Andino",
            "0|Aut15/03/2024|Diario|620501001|Papa Pastusa|900555|30000.00|0.00|Factura 88 Proveedor "
            "Andino",
            // The withholding is owed to the tax office.
            "0|Aut15/03/2024|Diario|236540001|RETENCION FUENTE|900555|0.00|750.00|Factura 88 Proveedor "
            "Andino",
            "0|Aut15/03/2024|Diario|620501001|Limonada|900555|20168.00|0.00|Factura 88 Proveedor Andino",
            // Supplier 0 is no party: its expense keeps its lines, without document.
            "0|Aut15/03/2024|Diario|513525001|Servicio de Gas||45000.00|0.00|Recibo gas",
            "0|Aut15/03/2024|Diario|620501001|Aceite|900555|10000.00|0.00|Factura 90 Proveedor Andino",
            "0|Aut15/03/2024|Diario|110505001|Compras y Gastos Efectivo|900555|0.00|29250.00|"
            "Factura 88 Proveedor Andino",
            "0|Aut15/03/2024|Diario|111005001|Compras y Gastos Tarjeta|900555|0.00|24000.00|"
            "Factura 88 Proveedor Andino",
            "0|Aut15/03/2024|Diario|110505001|Compras y Gastos Efectivo||0.00|45000.00|Recibo gas",
            "0|Aut15/03/2024|Diario|220101001|Compras y Gastos Crédito|900555|0.00|11000.00|"
            "Factura 90 Proveedor Andino",
        })));
    // Each party's purchase lines balance.
    Recordset partes =
        conn().Query("SELECT Tercero, SUM(Debito) AS d, SUM(Credito) AS c FROM Konta WHERE "
                     "Fecha = '2024-03-15' AND Concepto NOT LIKE 'ND %' AND Codigo <> '414015001' "
                     "GROUP BY Tercero");
    // The query leaves out account 414015001 and with it the planted lines. Two groups remain:
    // document 900555 with 65,000 on each side, and the gas expense without a document with 45,000
    // on each side.
    EXPECT_EQ(partes.RecordCount(), 2);
    for (; !partes.Eof(); partes.MoveNext())
        EXPECT_NEAR(partes.numero("d"), partes.numero("c"), 0.005) << partes.texto("Tercero").toStdString();
    EXPECT_EQ(contar("Konta WHERE Fecha = '2024-03-14'"), 1);
}

TEST_P(AsientosCierreTest, ThePostingsWriteOnlyInsideTheClosesTransaction)
{
    sembrarDia();
    tercero(7, "900555", "Proveedor Andino");
    empleado(21, "CAJA UNO", "CAJERO");
    cxpg("ND", -50000, "10:15:00%%", "Devolucion");
    cxpg("Credito", -1000, "10:00:00", "Compras y Gastos", dia());
    const QStringList tablas = {"CONGEN", "Konta", "CXPG", "Correcciones", "COMUNICACIONES", "RVMes"};
    QList<int> antes;
    for (const QString& t : tablas)
        antes << contar(t);
    {
        // The transaction is rolled back when this object goes out of scope without a commit, so a
        // count that differs afterwards means a step wrote outside it or committed it.
        Transaccion t(conn());
        AsientosCierre::LiquidarComisiones(estado);
        AsientosCierre::CopiarHistorico(std::nullopt);
        AsientosCierre::ContabilizarNotas(estado);
        EXPECT_TRUE(AsientosCierre::CierreMes(estado));
        AsientosCierre::ResumenCreditosCompras(estado);
        ExportacionRVent::ExportarRVent(estado);
        AsientosCierre::ContabilizarComprasGastos(estado);
        // Level 1 shows that no step left a nested transaction open or ended the outer one. The
        // check on Konta after it makes sure something was written; otherwise equal counts after
        // the rollback would prove little.
        EXPECT_EQ(conn().nivelTransaccion(), 1);
        EXPECT_GT(contar("Konta"), 0);
    } // never committed
    QList<int> despues;
    for (const QString& t : tablas)
        despues << contar(t);
    EXPECT_EQ(despues, antes);
}

INSTANCIAR_POR_MOTOR(AsientosCierreTest);

} // namespace
