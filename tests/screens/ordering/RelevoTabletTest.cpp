/*
 * Tests the relay that carries the tablets' requests to the station's printers. Requests wait in
 * the database, as COMUNICACIONES rows or as Comandas rows marked in ImprM; ciclo() takes them up,
 * prints through the bound ImpresionComandas and changes or deletes what it handled, so that a
 * second cycle finds nothing. The tests check both ends, the printouts and the rows, also when a
 * step fails, a cycle is entered again or another transaction is open. The last two cover which
 * stations run the relay and the timers and tray icon of FrmPDA.
 */
#include "orders/PruebaPedidos.h"

#include "foundation/station/Instalacion.h"
#include "ordering/RelevoTablet.h"
#include "orders/EliminacionComandas.h"
#include "orders/ImpresionComandas.h"
#include "printing/ImpresionEstacion.h"
#include "screens/ordering/FrmPDA.h"
#include "support/AreaNotificacionGrabadora.h"
#include "support/FabricaImpresorasFalsa.h"
#include "support/FallaInsercion.h"
#include "support/ImpresionComandasGrabadora.h"
#include "support/ListaImpresorasFalsa.h"
#include "support/TextoImpreso.h"
#include "ui/station/clsSystray.h"

#include <QTimer>

#include <functional>

namespace
{

// The relay cycle called directly on the whole schema, printing through the station's own
// printouts on recorded printers: kitchen tickets go to "Cocina", bills to "Caja". Products 501
// SOPA (5,000) and 502 JUGO (3,000) are made in the kitchen; 77 is the waiter LUIS.
class RelevoTabletPrueba : public PruebaPedidos
{
protected:
    // The base fixture comes first because the inserts need its connection. Products and printer
    // areas are joined by the name COCINA: a product whose Negocio is COCINA prints on "Cocina".
    void SetUp() override
    {
        PruebaPedidos::SetUp();
        for (const auto& [codigo, nombre, precio] : {std::tuple{"501", "SOPA", 5000}, {"502", "JUGO", 3000}})
            conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio, PrecioUnidad) "
                           "VALUES (?, ?, 'COCINA', ?)",
                           {codigo, nombre, precio});
        conn().comando("INSERT INTO PW (IdEmpleado, idTercero, nombre, nick, acceso, labor, pw) "
                       "VALUES (77, 77, 'LUIS', 'luis', 'MESERO', 'MESERO', '1')");
        ImpresorasArea = {{"Cocina", "Ninguna", "COCINA", 1, 0}};
        ImprimirFacturaEn = "Caja";
        NombreFacturaNoCerrada = "Pre Factura";
        NombreFacturaCerrada = "Factura";
        // Binds a member of the fixture by address, so TearDown has to unbind it before that
        // member is destroyed.
        ImpresionComandas::vincular(&impresion);
    }
    void TearDown() override
    {
        ImpresionComandas::vincular(nullptr);
        PruebaPedidos::TearDown();
    }
    // A row of the remote-order inbox (code 23).
    void remota(const QString& mesa, const QString& codigo)
    {
        // Campo1 is the account, Campo2 a product code or the text "Impresion Cuenta", and Campo4
        // the waiter, whose 77 comes out on the ticket as LUIS.
        conn().comando("INSERT INTO COMUNICACIONES (Tabla, Funcion, Campo1, Campo2, Campo3, Campo4) "
                       "VALUES (23, 'A', ?, ?, '1', '77')",
                       {mesa, codigo});
    }
    // A pending kitchen line of the account carrying the kitchen mark.
    int marcada(const QString& mesa, const QString& codigo, const QString& marca)
    {
        // Code 501 gives SOPA at 5000; whatever else is passed gives JUGO at 3000.
        const int id = linea(mesa, codigo == "501" ? "SOPA" : "JUGO", 1, codigo == "501" ? 5000 : 3000, 0,
                             "Pendiente", codigo);
        conn().comando(
            "UPDATE Comandas SET ImprM = ?, Negocio = 'COCINA', Mesero = 'LUIS', Hora = '13:10:00' "
            "WHERE IdComanda = ?",
            {marca, id});
        return id;
    }
    // The bill request a tablet leaves for an account.
    void pedirCuenta(const QString& mesa)
    {
        // The request is itself a row of Comandas, told from a sale by its Concepto, so counts
        // over an account have to filter on that column.
        conn().comando("INSERT INTO Comandas (idMesa, NombreProducto, Concepto, Fecha, ImprM) "
                       "VALUES (?, 'Impresion Cuenta', 'Impresion', ?, 'X')",
                       {mesa, FechaSistema});
    }
    QString marca(int id) { return valor("SELECT ImprM FROM Comandas WHERE IdComanda = ?", {id}).toString(); }
    int filas(const QString& tabla) { return cuenta("SELECT COUNT(*) FROM " + tabla); }
    // The printers in the order of printing, one entry per printout: a document printed twice
    // appears twice.
    QStringList dispositivos() const
    {
        QStringList r;
        for (const auto& d : fabrica.impresos())
            r << d.dispositivo;
        return r;
    }
    // The index counts the printouts since fabrica.intentos was last cleared, so dispositivos()
    // has to be checked first to know that it exists.
    QString documento(int i) const { return textoImpreso(*fabrica.impresos().at(i).impresora).join('\n'); }

    ListaImpresorasFalsa lista{{"Caja", "Cocina"}};
    FabricaImpresorasFalsa fabrica;
    ImpresionEstacion impresion;
    RelevoTablet relevo;
};

// The cases share one database and run in the order listed, so rows of an earlier case are still
// there in a later one. Each case must give its printouts in one cycle and nothing in the next.
TEST_P(RelevoTabletPrueba, OneCyclePrintsWhatWasQueuedOnceAndClaimsIt)
{
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        QStringList dispositivos;
        std::function<void()> comprobar;
    };
    // Filled by preparar and read by comprobar; both lambdas capture them by reference, as the ids
    // exist only once the case has run.
    int sopaC = 0;
    int jugoX = 0;
    const QList<Caso> casos{
        {"nothing queued",
         [] {},
         {},
         [&] {
             EXPECT_EQ(filas("Comandas"), 1); // the control row
             EXPECT_EQ(filas("COMUNICACIONES"), 0);
             EXPECT_EQ(filas("Correcciones"), 0);
         }},
        {"two remote lines of table 5",
         [&] {
             // Two lines of one table must come out on one ticket, hence a single "Cocina" below.
             remota("5", "501");
             remota("5", "502");
         },
         {"Cocina"},
         [&] {
             // A printed line ends with a blank in ImprM, and its inbox row is gone; together they
             // keep it from printing again.
             EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE idMesa = '5' AND ImprM = ' '"), 2);
             EXPECT_EQ(cuenta("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 23"), 0);
             EXPECT_TRUE(documento(0).contains("SOPA"));
             EXPECT_TRUE(documento(0).contains("JUGO"));
             EXPECT_TRUE(documento(0).contains("Atiende: LUIS"));
         }},
        {"a remote bill request",
         [&] { remota("5", "Impresion Cuenta"); },
         {"Caja"},
         [&] { EXPECT_TRUE(documento(0).contains("Pre Factura No")); }},
        {"lines marked C",
         [&] {
             sopaC = marcada("8", "501", "C");
             jugoX = marcada("8", "502", "X");
         },
         {"Cocina"},
         [&] {
             // Only the line marked C is printed and blanked. The X on the other line of the same
             // table is not a request to reprint and stays.
             EXPECT_TRUE(documento(0).contains("SOPA"));
             EXPECT_FALSE(documento(0).contains("JUGO"));
             EXPECT_EQ(marca(sopaC), " ");
             EXPECT_EQ(marca(jugoX), "X");
         }},
        {"delivery bill requests",
         [&] {
             // The same request is left for three accounts, but only 2003 is printed, as two equal
             // copies. The other two keep their X, which gives the count of 2 at the end.
             for (const char* mesa : {"2003", "12", "3001"}) {
                 marcada(mesa, "501", " ");
                 pedirCuenta(mesa);
             }
         },
         {"Caja", "Caja"},
         [&] {
             EXPECT_TRUE(documento(0).contains("Factura No"));
             EXPECT_EQ(documento(0), documento(1));
             EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE idMesa = '2003' AND Concepto = 'Ventas' "
                              "AND ok = '1'"),
                       1);
             // Two copies leave one print row, not two: the request plus one makes 2.
             EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE idMesa = '2003' AND "
                              "NombreProducto = 'Impresion Cuenta'"),
                       2); // the request and the one print
             EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Correcciones WHERE Concepto = 'Impresion Cuenta' "
                              "AND idMesa = '2003'"),
                       1);
             EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE NombreProducto = 'Impresion Cuenta' "
                              "AND ImprM = 'X'"),
                       2); // 12 is a table and 3001 no delivery account
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The recorder adds up over the whole test, so it is emptied before each case to leave
        // only that case's printouts.
        fabrica.intentos.clear();
        c.preparar();
        EXPECT_TRUE(relevo.ciclo());
        EXPECT_EQ(dispositivos(), c.dispositivos);
        c.comprobar();
        // What was claimed is not taken up again.
        fabrica.intentos.clear();
        relevo.ciclo();
        EXPECT_TRUE(fabrica.impresos().isEmpty());
    }
    // (The test products have no classification, which the replay's product lookup warns about.)
    EXPECT_TRUE(mensajes.textos().filter("FrmPDA").isEmpty()) << mensajes.textos().join('|').toStdString();
}

// The failure is raised at the delete, so anything already written to the log or the queue has to
// be rolled back with it. The voucher goes to paper, which no rollback can undo, so it must wait
// until the transaction has succeeded.
TEST_P(RelevoTabletPrueba, AMarkedLineIsLoggedQueuedAndDeletedInOneTransactionThenItsVoucherPrints)
{
    // These two options ask for the printed voucher and the queued mail that are checked after the
    // successful cycle.
    ValeAnulacionComandas = true;
    EmailCorreccionComandas = true;
    const int id = marcada("5", "501", "E");
    for (int k = 0; k < 2; ++k)
        conn().comando("INSERT INTO Acompanamientos (IDCOMANDA, NOMBREPRODUCTO, ACOMPANAMIENTO, CANTIDAD) "
                       "VALUES (?, 'SOPA', 'ARROZ', 1)",
                       {id});
    // A line of the same account without the mark E, which must survive the deletion of its
    // neighbour.
    const int queda = marcada("5", "502", " ");

    // A failure at the delete leaves nothing behind; the line waits, marked, for the next cycle.
    provocarFalla(conn(), "DELETE", "Comandas", "OLD.ImprM = 'E'");
    EXPECT_TRUE(relevo.ciclo());
    EXPECT_TRUE(relevo.ciclo());
    EXPECT_EQ(marca(id), "E");
    EXPECT_EQ(filas("Correcciones"), 0);
    EXPECT_EQ(filas("COMUNICACIONES"), 0);
    EXPECT_TRUE(fabrica.impresos().isEmpty());
    // Two cycles failed in the same way and gave one message. With a cycle on every timer tick, a
    // message each time would block the station.
    ASSERT_EQ(mensajes.mensajes.size(), 1); // told once, not on every tick
    EXPECT_TRUE(mensajes.mensajes[0].texto.contains("disco lleno"));
    EXPECT_TRUE(mensajes.mensajes[0].texto.contains("of Formulario FrmPDA"));

    quitarFalla(conn(), "Comandas");
    // Nothing is marked again: the E left by the rollback is enough for this cycle to find the
    // line.
    EXPECT_TRUE(relevo.ciclo());
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE IdComanda = ?", {id}), 0);
    EXPECT_EQ(marca(queda), " ");
    EXPECT_EQ(dispositivos(), QStringList({"Cocina"}));
    EXPECT_TRUE(documento(0).contains("ANULADO !!!!"));
    EXPECT_TRUE(documento(0).contains("SOPA"));
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Correcciones WHERE Concepto = 'Comanda Borrada'"), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 10 AND Funcion = 'E'"), 2);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 6 AND Funcion = 'E'"), 1);
    // Exactly one mail is queued for the line. Campo2 is its table and Campo9 the name of the
    // logged-in user.
    Recordset correo = conn().Query("SELECT * FROM COMUNICACIONES WHERE Servicio = 4");
    ASSERT_FALSE(correo.Eof());
    EXPECT_EQ(correo.texto("Campo1"), "Correccion Comanda");
    EXPECT_EQ(correo.texto("Campo2"), "5");
    EXPECT_EQ(correo.texto("Campo9"), "ANA CAJERA");
    EXPECT_TRUE(correo.texto("Campo10").isEmpty()); // nine values
    correo.MoveNext();
    EXPECT_TRUE(correo.Eof());
    EXPECT_EQ(mensajes.mensajes.size(), 1);
}

// The mark is checked at the moment of deleting, since a line may have gone or changed after it
// was picked. Both cases return false and leave no log, queue row or voucher.
TEST_P(RelevoTabletPrueba, ALineGoneOrNoLongerMarkedIsLeftAlone)
{
    ValeAnulacionComandas = true;
    const int id = marcada("5", "501", "E");
    const int desmarcada = marcada("5", "502", " ");
    conn().comando("DELETE FROM Comandas WHERE IdComanda = ?", {id});
    EXPECT_FALSE(EliminacionComandas::EliminarComandaMarcada(id));
    EXPECT_FALSE(EliminacionComandas::EliminarComandaMarcada(desmarcada));
    EXPECT_EQ(marca(desmarcada), " ");
    EXPECT_EQ(filas("Correcciones"), 0);
    EXPECT_EQ(filas("COMUNICACIONES"), 0);
    EXPECT_TRUE(fabrica.impresos().isEmpty());
}

// The steps of a cycle fail one by one: the delivery bill cannot be claimed, yet the reprint goes
// out in the same cycle. The cycle still returns true, because it did run.
TEST_P(RelevoTabletPrueba, AFailingStepIsToldOnceAndTheOtherStepsAndLaterCyclesRun)
{
    marcada("2003", "501", " ");
    pedirCuenta("2003");
    // Fails the update that would claim the bill request, so it stays queued and is tried again in
    // each cycle.
    provocarFalla(conn(), "UPDATE", "Comandas", "NEW.NombreProducto = 'Impresion Cuenta'");
    for (int k = 0; k < 3; ++k) {
        // The line of the previous round was claimed by its print, so each round needs a new one
        // to show that this step still works.
        marcada("8", "502", "C");
        fabrica.intentos.clear();
        EXPECT_TRUE(relevo.ciclo());
        EXPECT_FALSE(relevo.enProceso());
        EXPECT_EQ(dispositivos(), QStringList({"Cocina"})); // the reprint still goes out
    }
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(mensajes.mensajes[0].texto.contains("CuentasDomicilio"));

    quitarFalla(conn(), "Comandas");
    fabrica.intentos.clear();
    EXPECT_TRUE(relevo.ciclo());
    // No bill was printed while the claim failed, so both copies come out now, once the request
    // can be claimed.
    EXPECT_EQ(dispositivos(), QStringList({"Caja", "Caja"}));
    EXPECT_EQ(mensajes.mensajes.size(), 1);
}

INSTANCIAR_POR_MOTOR(RelevoTabletPrueba);

// A tick that arrives while a cycle runs (a printer message is open inside it) does nothing.
class ImpresionReentrante : public ImpresionComandasGrabadora
{
public:
    // Records first and then starts a cycle from inside the printing one, keeping its result.
    // Without the guard in ciclo() this would go on calling itself.
    void ComandaFactura(const QString& idMesa, const QString& mesero, qint64 idFactura, bool remoto) override
    {
        ImpresionComandasGrabadora::ComandaFactura(idMesa, mesero, idFactura, remoto);
        if (relevo)
            anidados << relevo->ciclo();
    }
    // Set after both objects exist; while null, no nested cycle is started.
    RelevoTablet* relevo = nullptr;
    QList<bool> anidados;
};

class RelevoTabletReentrada : public PruebaPedidos
{
protected:
    // A kitchen line of table 8 the tablet asked to print again.
    void reimpresionPendiente()
    {
        // The area COCINA of the product has to match the areas given to the recorder, or the line
        // would have nowhere to print.
        conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio, PrecioUnidad) "
                       "VALUES ('501', 'SOPA', 'COCINA', 5000)");
        const int id = linea("8", "SOPA", 1, 5000, 0, "Pendiente", "501");
        conn().comando("UPDATE Comandas SET ImprM = 'C' WHERE IdComanda = ?", {id});
    }
};

TEST_P(RelevoTabletReentrada, ATickDuringACycleIsSkipped)
{
    reimpresionPendiente();
    ImpresionReentrante impresion;
    impresion.areas = {"COCINA"};
    RelevoTablet relevo;
    impresion.relevo = &relevo;
    EXPECT_TRUE(relevo.ciclo());
    // One print gave one nested call, and it returned false. The outer cycle still finishes,
    // prints the line once and clears enProceso, so later ticks can run.
    EXPECT_EQ(impresion.anidados, QList<bool>({false}));
    EXPECT_FALSE(relevo.enProceso());
    EXPECT_EQ(impresion.lineasImpresas, QStringList({"SOPA"}));
}

// A tick during another task's transaction (the day close repainting its progress) writes nothing.
TEST_P(RelevoTabletReentrada, ATickInsideAnotherTasksTransactionWaits)
{
    reimpresionPendiente();
    ImpresionReentrante impresion;
    impresion.areas = {"COCINA"};
    RelevoTablet relevo;
    {
        // The line was stored before this transaction opens, so it does not depend on how the
        // block ends. The braces close the transaction before the second cycle.
        Transaccion cierre(conn());
        // Joining the open transaction would tie the relay's writes to the other task's outcome: a
        // rollback there would undo the claim of a ticket already on paper. The tick gives up
        // instead and the line keeps its C.
        EXPECT_FALSE(relevo.ciclo());
        EXPECT_TRUE(impresion.lineasImpresas.isEmpty());
    }
    EXPECT_TRUE(relevo.ciclo());
    EXPECT_EQ(impresion.lineasImpresas, QStringList({"SOPA"}));
}

INSTANCIAR_POR_MOTOR(RelevoTabletReentrada);

// Both conditions are needed: MAESTRO or SOPORTE as the station type, and tablet orders switched
// on. An empty type does not run it either.
TEST(RelevoTablet, RunsOnlyOnAMainStationWithTabletOrders)
{
    // These are globals shared with the other tests of the program, so the station type is put
    // back and tablet orders are switched off at the end.
    const QString anterior = TipoEstacion;
    const struct {
        const char* estacion;
        bool tablet;
        bool corre;
    } casos[] = {{"MAESTRO", true, true}, {"SOPORTE", true, true},   {"TERMINAL", true, false},
                 {"MESERO", true, false}, {"MAESTRO", false, false}, {"", true, false}};
    for (const auto& c : casos) {
        TipoEstacion = c.estacion;
        ComandaTablet = c.tablet;
        EXPECT_EQ(RelevoTablet::correEnEstaEstacion(), c.corre) << c.estacion << c.tablet;
    }
    TipoEstacion = anterior;
    ComandaTablet = false;
}

// The timers' slots are called directly or only inspected, so the test does not wait a real second
// for the icon.
TEST(FrmPDA, StaysHiddenPollsEvery25MsAndItsIconBlinksEverySecond)
{
    AreaNotificacionGrabadora area;
    {
        // The inner block destroys the relay while the recorder is still alive, so the removal of
        // the icon can be checked after it.
        FrmPDA relevo(nullptr, &area);
        EXPECT_EQ(relevo.windowTitle(), "CONTROL DE PDA");
        EXPECT_FALSE(relevo.isVisible());
        auto* ciclo = relevo.findChild<QTimer*>("Timer2");
        auto* icono = relevo.findChild<QTimer*>("TmrIcono");
        ASSERT_TRUE(ciclo && icono);
        EXPECT_TRUE(ciclo->isActive());
        EXPECT_EQ(ciclo->interval(), 25);
        EXPECT_TRUE(icono->isActive());
        EXPECT_EQ(icono->interval(), 1000);

        // Guards the indexes below: the icon is added first, then its tooltip is changed, and
        // "Conectando" is what the form leaves when it is built.
        ASSERT_GE(area.llamadas.size(), 3);
        EXPECT_EQ(area.llamadas[0].accion, AreaNotificacion::Agregar);
        EXPECT_EQ(area.llamadas[1].registro.tooltip, "Control Tablet Brivanta");
        EXPECT_EQ(relevo.bandeja().registro().tooltip, "Conectando");
        // Kept as a copy to compare by cacheKey, which differs between two separate icons; it
        // shows that the picture changed along with the index.
        const QIcon primera = relevo.bandeja().registro().icono;

        relevo.TmrIcono_Timer();
        EXPECT_EQ(relevo.IconoActual(), 1);
        EXPECT_EQ(relevo.bandeja().registro().tooltip, "Conectado");
        EXPECT_NE(relevo.bandeja().registro().icono.cacheKey(), primera.cacheKey());
        // With two pictures the index goes 0, 1 and back to 0.
        relevo.TmrIcono_Timer();
        EXPECT_EQ(relevo.IconoActual(), 0);
    }
    // An icon left behind would stay in the tray after the form is gone, so the last call has to
    // be the removal.
    EXPECT_EQ(area.llamadas.last().accion, AreaNotificacion::Eliminar);
}

} // namespace
