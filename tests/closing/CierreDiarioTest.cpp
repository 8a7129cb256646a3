/*
 * Runs the whole daily close on a seeded business day and checks the tables, the progress reports
 * and the print callbacks. The fixture first makes the day balance, since the close refuses an
 * unbalanced one, and cerrar then runs one partial or final close while recording its callbacks.
 * Where a close must leave nothing behind, full dumps of the tables from before and after are
 * compared. A hook that receives step numbers lets a test throw, or bring in a second station, in
 * the middle of a close.
 */
#include "closing/CierreDiario.h"

#include "accounting/ComprobanteAutomatico.h"
#include "parties/cuentas/DAO_CxPg.h"

#include "PruebaCierre.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/EsperaOcupada.h"
#include "foundation/db/clsConnAdmin.h"
#include "settings/VariablesGlobales.h"
#include "support/DerechosPrueba.h"
#include "support/MessageRecorder.h"
#include "users/DAO_Comisiones.h"

#include <QMap>
#include <QRegularExpression>
#include <QStringList>

#include <atomic>
#include <cmath>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{

// The whole close on the one-day fixture, made to balance: the pending line of table 9 is gone and
// invoice 103's card payment is net of its settled discount.
class CierreDiarioTest : public PruebaCierre
{
protected:
    void SetUp() override
    {
        PruebaCierre::SetUp();
        sembrarDia();
        conn().comando("DELETE FROM Comandas WHERE Estado = 'Pendiente'");
        // The payment drops from 20,500 to 15,700 because the settled discount of 4,800 covers the
        // rest.
        conn().comando("UPDATE Comandas SET Valor = -15700 WHERE idFactura = 103 AND Especie = 'Tarjeta' "
                       "AND NombreProducto = 'Valor recibido ventas'");
        // Gives each Bandeja Paisa line a side dish, so that Acompanamientos has rows for the
        // close to empty.
        conn().comando("INSERT INTO Acompanamientos (IDCOMANDA, NOMBREPRODUCTO, ACOMPANAMIENTO, CODINSUMO, "
                       "CANTIDAD) SELECT IdComanda, NombreProducto, 'Arepa', 501, 1 FROM Comandas "
                       "WHERE NombreProducto = 'Bandeja Paisa'");
        insumo("501", "Arepa");
    }
    void TearDown() override
    {
        // The hook is set on the class, not on one close, so it would still act in the next test
        // if it were not cleared here.
        CierreDiario::setFallaPrueba({});
        PruebaCierre::TearDown();
    }

    // progreso and reportes start afresh, so after several closes they describe the last one.
    // consolidados is not cleared and keeps collecting dates across calls.
    CierreDiario::Resultado cerrar(bool final)
    {
        progreso.clear();
        reportes = 0;
        CierreDiario cierre(final, [this](int p) { progreso << p; },
                            {[this] { ++reportes; }, [this](const QString& f) { consolidados << f; }});
        return cierre.ejecutar();
    }

    QStringList tablas(clsConnAdmin& c)
    {
        // The names come from the engine's own catalogue, so a new table enters the dumps by
        // itself. SQLite's internal tables are left out; they include the planner statistics,
        // which a close updates.
        const QString sql =
            c.motor() == MotorBD::SQLite
                ? "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY "
                  "name"
                : "SELECT table_name FROM information_schema.tables WHERE table_schema = current_schema() "
                  "AND table_type = 'BASE TABLE' ORDER BY table_name";
        QStringList r;
        for (Recordset rs = c.Query(sql); !rs.Eof(); rs.MoveNext())
            r << rs.Fields(0).toString();
        return r;
    }

    // Every row of every table, each table's rows sorted.
    QMap<QString, QStringList> volcado(clsConnAdmin* otra = nullptr)
    {
        clsConnAdmin& c = otra ? *otra : conn();
        QMap<QString, QStringList> r;
        for (const QString& t : tablas(c)) {
            QStringList filas;
            // The name is quoted because PostgreSQL folds unquoted names to lower case. The query
            // has no ORDER BY, so the rows may come in any order and are sorted below to make two
            // dumps comparable.
            for (Recordset rs = c.Query("SELECT * FROM \"" + t + "\""); !rs.Eof(); rs.MoveNext()) {
                QStringList celdas;
                for (int i = 0; i < rs.FieldCount(); ++i)
                    celdas << rs.Fields(i).toString();
                filas << celdas.join('|');
            }
            filas.sort();
            r.insert(t, filas);
        }
        return r;
    }

    // Delivery 2001, invoice 105: a lemonade of 8.100 and the delivery charge of 3.000, both in cash.
    void domicilio()
    {
        // The sale has its own receipt, but the 3,000 delivery charge has a receipt and no sale
        // line. Its counterpart appears only in the voucher, as a credit to 237095001.
        linea("2001", "P02", "Limonada", -1, 8100, 7500, 600, "Bar", "19:00:00", 105, "Efectivo");
        recibido("2001", "Valor recibido ventas", 8100, "Efectivo", "19:30:00", 105);
        recibido("2001", "Valor recibido domicilio", 3000, "Efectivo", "19:30:00", 105);
    }

    // The vouchers whose debits and credits differ, each with both sums.
    QStringList descuadres()
    {
        QStringList r;
        // The sums are floating point, so up to half a cent of difference passes as balanced.
        for (Recordset rs = conn().Query("SELECT NumeroComp, SUM(Debito) AS d, SUM(Credito) AS c FROM Konta "
                                         "GROUP BY NumeroComp");
             !rs.Eof(); rs.MoveNext())
            if (std::fabs(rs.numero("d") - rs.numero("c")) > 0.005)
                r << QStringLiteral("%1: %2 / %3")
                         .arg(rs.texto("NumeroComp"))
                         .arg(rs.numero("d"))
                         .arg(rs.numero("c"));
        return r;
    }

    QString fechaControl()
    {
        // Only the first ten characters are kept, so a time stored with the date does not disturb
        // comparisons with yyyy-MM-dd.
        return conn()
            .Query("SELECT Fecha FROM Comandas WHERE NombreProducto = 'Registro de Control'")
            .Fields(0)
            .toString()
            .left(10);
    }

    QList<int> codigosSalida()
    {
        QList<int> r;
        for (Recordset rs = conn().Query("SELECT DISTINCT Tabla FROM COMUNICACIONES ORDER BY Tabla");
             !rs.Eof(); rs.MoveNext())
            r << rs.Fields(0).toInt();
        return r;
    }

    QList<int> progreso;
    int reportes = 0;
    QStringList consolidados;
    MessageRecorder mensajes;
};

TEST_P(CierreDiarioTest, PartialCloseEmptiesTheDayIntoTheHistoryAndKeepsTheDate)
{
    domicilio();
    // Counted before the close, which empties both tables. The 2 stands for the one row that stays
    // behind in each; all the others must turn up in CONGEN.
    const int filasDia =
        cuenta("SELECT COUNT(*) FROM Comandas") + cuenta("SELECT COUNT(*) FROM COMANCYG") - 2;
    const int contador = cuenta("SELECT COUNT(*) FROM Comandas WHERE NombreProducto = 'Registro de Control'");

    const CierreDiario::Resultado r = cerrar(false);

    ASSERT_TRUE(r.exito) << r.error.toStdString();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas"), contador);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM COMANCYG"), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Acompanamientos"), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM CONGEN"), filasDia);
    EXPECT_GT(cuenta("SELECT COUNT(*) FROM Rvent"), 0);
    EXPECT_GT(cuenta("SELECT COUNT(*) FROM Konta"), 0);
    // With its settled discount and its delivery charge the day's voucher balances.
    EXPECT_TRUE(descuadres().isEmpty()) << descuadres().join('\n').toStdString();
    EXPECT_EQ(
        cuenta("SELECT COUNT(*) FROM Correcciones WHERE NombreProducto = 'Diferencia en Saldos al Cierre'"),
        2);
    EXPECT_EQ(fechaControl(), "2024-03-15");
    // Codes 6 and 7 are expected in the queue after a final close, so a partial close must not put
    // them there.
    EXPECT_FALSE(codigosSalida().contains(6));
    EXPECT_FALSE(codigosSalida().contains(7));
    // The exact list fixes the order of the reports, including the repeated 20. A partial close
    // goes from 45 straight to 100; the reports of 65, 75 and 85 belong to the final close.
    EXPECT_EQ(progreso, (QList<int>{5, 10, 15, 20, 20, 45, 100}));
    EXPECT_EQ(reportes, 1);
    EXPECT_TRUE(consolidados.isEmpty()); // the setting is off
}

TEST_P(CierreDiarioTest, FinalCloseMovesTheDateAndQueuesTheDayForTheServer)
{
    ImprimirConsolidadoCierre = true; // but the user has no "Consultar Saldo Caja": not granted
    const CierreDiario::Resultado r = cerrar(true);

    ASSERT_TRUE(r.exito) << r.error.toStdString();
    EXPECT_EQ(fechaControl(), "2024-03-16");
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas"), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM MOVINVHOY"), 0);
    EXPECT_GT(cuenta("SELECT COUNT(*) FROM MOVINV"), 0);
    const QList<int> codigos = codigosSalida();
    for (int codigo : {6, 7, 24})
        EXPECT_TRUE(codigos.contains(codigo)) << codigo;
    EXPECT_EQ(progreso, (QList<int>{5, 10, 15, 20, 20, 45, 45, 65, 65, 75, 85, 100}));
    EXPECT_TRUE(consolidados.isEmpty());
    // The planner has measured the history the close wrote.
    EXPECT_GT(cuenta(conn().motor() == MotorBD::SQLite
                         ? "SELECT COUNT(*) FROM sqlite_stat1 WHERE tbl = 'CONGEN'"
                         : "SELECT COUNT(*) FROM pg_stat_user_tables WHERE relname = 'congen' "
                           "AND schemaname = current_schema() AND last_analyze IS NOT NULL"),
              0);
}

// The close and the automatic voucher can both post the same day, so the second has to recognise
// what the first has done. The close's lines are kept in delCierre, and the later runs must leave
// exactly those.
TEST_P(CierreDiarioTest, TheAutomaticVoucherAfterTheClosePostsTheDayNoSecondTime)
{
    // Supplier 7's invoice F-9 bought on credit during the day, besides invoice 103's settled
    // discount and a delivery whose charge was received in cash.
    ASSERT_TRUE(DAO_CxPg().RegistrarCredito(7, "ANA CAJERA", 60000, "Compras y Gastos", "ND", "F-9", 0, ""));
    domicilio();
    const CierreDiario::Resultado cierre = cerrar(true);
    ASSERT_TRUE(cierre.exito) << cierre.error.toStdString();
    const QStringList delCierre = konta();
    // The discount, the delivery charge and the tips stay in the voucher the final close rewrites,
    // each with its counterpart.
    for (const char* linea :
         {"417501001|Descuentos en Ventas |4800|0|", "110505001|Valor recibido domicilio Efectivo|3000|0|",
          "237095001|Valor recibido domicilio Efectivo|0|3000|", "237095001|Propinas en  Efectivo|0|7000|"})
        EXPECT_EQ(delCierre.filter(linea).size(), 1) << linea << "\n" << delCierre.join('\n').toStdString();
    EXPECT_TRUE(descuadres().isEmpty()) << descuadres().join('\n').toStdString();
    ASSERT_FALSE(delCierre.isEmpty());
    // The cash paid to supplier 7 is in the close's voucher, both sides, once.
    EXPECT_EQ(delCierre.filter("|Pago A ").size(), 1) << delCierre.join('\n').toStdString();
    EXPECT_EQ(delCierre.filter(QRegularExpression("^110505001\\|Pago De Proveedores")).size(), 1)
        << delCierre.join('\n').toStdString();
    // The close has moved the control record to the 16th; the date held in memory is moved by hand
    // to match before the automatic voucher runs.
    FechaSistemaDia = QDate(2024, 3, 16);

    const ResumenComprobante r = ComprobanteAutomatico(conn()).ejecutar();
    EXPECT_EQ(konta(), delCierre);
    EXPECT_TRUE(r.lineasPorFecha.isEmpty());
    // The first run still reports rows that the close had dealt with, although it posts no line
    // for them. The second run must report 0.
    EXPECT_GT(r.filasDelCierre, 0);
    // An hour ending in ** marks a note as posted. In LIKE the asterisks are plain characters and
    // only the % is a wildcard.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM CXPG WHERE IdProducto = 'ND' AND Hora NOT LIKE '%**'"), 0);
    // Every voucher balances and every line has its account.
    EXPECT_TRUE(descuadres().isEmpty()) << descuadres().join('\n').toStdString();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Konta WHERE COALESCE(TRIM(Codigo), '') IN ('', '0')"), 0);
    // A second run finds nothing left.
    EXPECT_EQ(ComprobanteAutomatico(conn()).ejecutar().filasDelCierre, 0);
    EXPECT_EQ(konta(), delCierre);
}

TEST_P(CierreDiarioTest, TheConsolidatedReportPrintsAfterTheCommitForAUserWithTheRight)
{
    ImprimirConsolidadoCierre = true;
    DerechosPrueba::conceder({"Consultar Saldo Caja"});
    // The -1 tells a callback that never ran from one that found the history empty.
    int historiaAlImprimir = -1;
    // The progress callback and the first print callback are left empty, and the close must still
    // succeed.
    CierreDiario cierre(true, {}, {{}, [&](const QString& fecha) {
                                       consolidados << fecha;
                                       historiaAlImprimir = cuenta("SELECT COUNT(*) FROM CONGEN");
                                       // Level 0 means the close's transaction has ended by the
                                       // time the report prints. With the filled CONGEN checked
                                       // below, this shows that printing works on committed data.
                                       EXPECT_EQ(conn().nivelTransaccion(), 0);
                                   }});
    ASSERT_TRUE(cierre.ejecutar().exito);
    EXPECT_EQ(consolidados, QStringList{"2024-03-15"});
    EXPECT_GT(historiaAlImprimir, 0);
}

TEST_P(CierreDiarioTest, AFailureAtAnyStepLeavesEveryTableAsBeforeAndTheCloseRunsAgain)
{
    const QMap<QString, QStringList> antes = volcado();
    // Every failed run is compared with the single dump taken at the start, so damage left by one
    // step would also show in the passes after it.
    for (int fallo : {0, 1, 5, 8, 16, 20, 21, 26, 31, 33}) {
        SCOPED_TRACE(fallo);
        CierreDiario::setFallaPrueba([fallo](int paso) {
            if (paso == fallo)
                throw DatabaseError(0, "falla de prueba");
        });
        const CierreDiario::Resultado r = cerrar(true);
        EXPECT_FALSE(r.exito);
        EXPECT_EQ(r.error, "falla de prueba");
        const QMap<QString, QStringList> despues = volcado();
        for (auto it = antes.begin(); it != antes.end(); ++it)
            EXPECT_EQ(despues.value(it.key()), it.value()) << it.key().toStdString();
    }
    // Without this the hook would still throw at step 33, and the last close could not succeed.
    CierreDiario::setFallaPrueba({});
    const CierreDiario::Resultado r = cerrar(true);
    EXPECT_TRUE(r.exito) << r.error.toStdString();
    EXPECT_EQ(fechaControl(), "2024-03-16");
}

TEST_P(CierreDiarioTest, AnotherWaitersPendingLineWhateverItsValueOrAnUnbalancedDayRefusesAndWritesNothing)
{
    UsuarioActual.setNombre("CAJERO AUX");
    // A line left open at 0 refuses as well: closed, it would reach the history still open.
    for (const double valor : {7200.0, 0.0}) {
        SCOPED_TRACE(valor);
        // Removes the line planted for the previous value, so each pass has exactly one pending
        // line.
        conn().comando("DELETE FROM Comandas WHERE Estado = 'Pendiente'");
        linea("9", "P02", "Limonada", -1, valor, 7500, 600, "Bar", "21:30:00", 0, "", "Pendiente");
        // Taken after the pending line is added, because a refused close must keep that line too.
        const QMap<QString, QStringList> conPendiente = volcado();
        const CierreDiario::Resultado r = cerrar(false);
        EXPECT_FALSE(r.exito);
        EXPECT_TRUE(r.error.contains("pendientes")) << r.error.toStdString();
        EXPECT_EQ(volcado(), conPendiente);
    }

    conn().comando("DELETE FROM Comandas WHERE Estado = 'Pendiente'");
    // Restores the payment of 20,500 while the discount of 4,800 stays, which puts the day 4,800
    // out of balance.
    conn().comando("UPDATE Comandas SET Valor = -20500 WHERE idFactura = 103 AND Especie = 'Tarjeta' "
                   "AND NombreProducto = 'Valor recibido ventas'");
    const CierreDiario::Resultado r = cerrar(false);
    EXPECT_FALSE(r.exito);
    EXPECT_TRUE(r.error.contains("Balance")) << r.error.toStdString();
    // cerrar has just cleared the list, so an empty one means the close refused before its first
    // report at 5.
    EXPECT_TRUE(progreso.isEmpty());
    EXPECT_EQ(reportes, 0);
}

TEST_P(CierreDiarioTest, AVoucherLineWithoutAnAccountRefusesTheCloseNamingItAndWritesNothing)
{
    // A credit note pending in a running account whose counter-account was never given.
    conn().comando("INSERT INTO CXPG (IdEmpleado, NombreProducto, Nombre, Cantidad, Valor, Fecha, Hora, Estado, "
                   "Concepto, IdProducto) VALUES (7, 'Cuenta Por Pagar', 'Proveedor Andino', 1, -12000, "
                   "'2024-03-15', '10:15:00%%', 'Pendiente', 'Devolucion', 'NC')");
    for (const bool final : {false, true}) {
        SCOPED_TRACE(final);
        const QMap<QString, QStringList> antes = volcado();
        const CierreDiario::Resultado r = cerrar(final);
        EXPECT_FALSE(r.exito);
        // The message shows the amount without its sign and with a dot for thousands, so the
        // stored -12000 reads 12.000.
        EXPECT_EQ(r.error, "No se hizo el cierre: la línea \"Proveedor Andino\" de 12.000 del comprobante "
                           "Aut15/03/2024 no tiene cuenta contable.");
        EXPECT_EQ(volcado(), antes);
    }
}

TEST_P(CierreDiarioTest, OnTheFirstOfAMonthOnlyTheFinalCloseWritesTheMonthSummary)
{
    // The business date is held twice, as text and as a QDate, and both must be changed together.
    FechaSistema = "2024-03-01";
    FechaSistemaDia = QDate(2024, 3, 1);
    conn().comando("INSERT INTO Rvent (Concepto, NombreProducto, Cantidad, Valor, Fecha, Item) "
                   "VALUES ('Venta Diaria', 'Limonada', 3, 24300, '2024-02-10', 1)");
    // The partial close has to run first: once the final one has written the summary, an empty
    // RVMes could no longer be shown.
    ASSERT_TRUE(cerrar(false).exito);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM RVMes"), 0);
    ASSERT_TRUE(cerrar(true).exito);
    EXPECT_GT(cuenta("SELECT COUNT(*) FROM RVMes"), 0);
}

TEST_P(CierreDiarioTest, InModeThreeThePartialCloseStoresTheDaysCommissionRowsOnce)
{
    ModoFuncionamiento = 3;
    conn().comando("UPDATE XX0100 SET DESCRIPCION = '5' WHERE NOMBRE = 'Comision Empleados'");
    conn().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, nombre) VALUES (21, '1021', 'Ana')");
    conn().comando("INSERT INTO PW (idTercero, nombre, acceso) VALUES (21, 'Ana', 'MESERO')");
    conn().comando("INSERT INTO Program (Nombre, Fecha, Confirmacion) VALUES ('Ana', ?, 'Si')", {dia()});
    int unaVez = 0;
    {
        // One calculation is counted and rolled back, which gives the number of rows a single run
        // stores. If the close ran it again and added rows, the count at the end would differ. The
        // ASSERT after it keeps the comparison from passing as 0 = 0.
        Transaccion t(conn());
        DAO_Comisiones().setComisionesDia();
        unaVez = cuenta("SELECT COUNT(*) FROM Comisiones");
    } // rolled back
    ASSERT_GT(unaVez, 0);

    ASSERT_TRUE(cerrar(false).exito);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comisiones"), unaVez);
}

TEST_P(CierreDiarioTest, AnotherStationWritingDuringTheCloseWaitsAndItsRowsAreNeverDeletedUncopied)
{
    // The other station may wait up to 20 seconds for the lock. With too short a wait its write
    // would give up while the close still holds the database.
    EsperaOcupada::fijarEsperaMaximaMs(20000);
    const QString destino = bd().destino();
    std::thread otra;
    std::atomic<bool> escrito = false;
    CierreDiario::setFallaPrueba([&](int paso) {
        if (paso != 10)
            return;
        // Between the copy and the emptying of the day's tables another station sells a line with a
        // side dish.
        otra = std::thread([destino, &escrito] {
            // The thread opens its own connection, so the database sees a separate client. destino
            // is captured by value because the thread outlives the hook call; escrito is captured
            // by reference and stays valid because the thread is joined below.
            clsConnAdmin estacion(destino);
            estacion.enTransaccion([&] {
                estacion.comando(
                    "INSERT INTO Comandas (idMesa, NombreProducto, Cantidad, Valor, Fecha, Estado, "
                    "Concepto) VALUES ('12', 'Limonada tarde', -1, 8100, '2024-03-15', "
                    "'Pendiente', 'Ventas')");
                estacion.comando("INSERT INTO Acompanamientos (IDCOMANDA, ACOMPANAMIENTO, CANTIDAD) "
                                 "VALUES (-7, 'Hielo tarde', 1)");
            });
            escrito = true;
        });
        // Gives the other station time to try its insert. If escrito were already true here, its
        // rows would have entered after the copy and could be deleted without reaching the
        // history.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_FALSE(escrito.load()); // it waits for the close
    });
    const CierreDiario::Resultado r = cerrar(true);
    // The thread exists only if step 10 was reached. Destroying a joinable std::thread terminates
    // the program, so it is joined before the ASSERT can leave the test.
    if (otra.joinable())
        otra.join();
    ASSERT_TRUE(r.exito) << r.error.toStdString();
    EXPECT_TRUE(escrito.load());
    // The late sale must be in Comandas and not in CONGEN: missing from both it would be lost, and
    // present in both it would count twice.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE NombreProducto = 'Limonada tarde'"), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM CONGEN WHERE NombreProducto = 'Limonada tarde'"), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Acompanamientos WHERE ACOMPANAMIENTO = 'Hielo tarde'"), 1);
    EsperaOcupada::fijarEsperaMaximaMs(0);
}

TEST_P(CierreDiarioTest, AProcessKilledHalfWayThroughTheCloseLeavesTheDatabaseFileAsBefore)
{
    if (conn().motor() != MotorBD::SQLite)
        GTEST_SKIP() << "the station's own database file";
    const QMap<QString, QStringList> antes = volcado();
    const QString destino = bd().destino();
    // A separate process is needed because an exception would unwind the stack and roll back.
    // SIGKILL cannot be caught, so no destructor gets to run.
    const pid_t hijo = fork();
    if (hijo == 0) {
        // The child station runs the close on its own connection and dies at 45 %.
        clsConnAdmin propia(destino);
        // An SQLite connection must not be carried across a fork, so the child opens its own and
        // points the global at it before the close starts.
        ConexionBD = &propia;
        CierreDiario(
            true,
            [](int p) {
                if (p == 45)
                    raise(SIGKILL);
            },
            CierreDiario::Impresion{})
            .ejecutar();
        // Reached only if the close never reports 45. _exit skips the exit handlers inherited from
        // the test runner, and a normal exit makes WIFSIGNALED false in the parent.
        _exit(3);
    }
    ASSERT_GT(hijo, 0);
    int estadoHijo = 0;
    ASSERT_EQ(waitpid(hijo, &estadoHijo, 0), hijo);
    ASSERT_TRUE(WIFSIGNALED(estadoHijo));
    EXPECT_EQ(WTERMSIG(estadoHijo), SIGKILL);

    // Reading through a new connection shows the file as another station would find it, once
    // SQLite has discarded the unfinished transaction. It is closed before the next close so that
    // it cannot hold a lock.
    std::unique_ptr<clsConnAdmin> reabierta = bd().otraConexion();
    const QMap<QString, QStringList> despues = volcado(reabierta.get());
    reabierta.reset();
    for (auto it = antes.begin(); it != antes.end(); ++it)
        EXPECT_EQ(despues.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_TRUE(cerrar(true).exito);
}

INSTANCIAR_POR_MOTOR(CierreDiarioTest);

} // namespace
