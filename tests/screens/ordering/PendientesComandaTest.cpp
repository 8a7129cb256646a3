/*
 * Checks the kitchen pending monitor from the mark rules up to the clicks on its grid. Lines are
 * written straight into Comandas, abrir() builds and activates the screen, and the tests then read
 * the grid, the database marks and the recorded messages. The screen reloads on activation or
 * through CargarPendientes, so a line added after opening shows only once one of these has run.
 * The same grid serves two layouts, chosen by ModoFuncionamiento: the waiting list and the recipe
 * adjustments of mode three.
 */
#include "orders/PruebaPedidos.h"

#include "ordering/DialogosPedidoFalsos.h"
#include "ordering/PendientesComanda.h"
#include "screens/ordering/DialogosPedidoPantalla.h"
#include "screens/ordering/frmPendientesComanda.h"
#include "ui/grid/FlexGrid.h"

#include <QTimer>

#include <memory>

namespace
{

// The expected backgrounds of column 6, which has no text of its own and shows the state by colour
// alone.
const QColor kRojo(255, 0, 0);
const QColor kVerde(0, 255, 0);
const QColor kAmarillo(255, 255, 0);

// The kitchen pending monitor on the whole schema, offscreen, the clock at 14:05 (minute 845 of the
// service day) and the logged-in user with the nick "ana".
class MonitorPendientes : public PruebaPedidos
{
protected:
    // The nick set here equals the default nick of pendiente(), so a line is the user's own unless
    // a test passes another one. The establishment's name is what the warnings must carry as their
    // title.
    void SetUp() override
    {
        PruebaPedidos::SetUp();
        UsuarioActual.setNick("ana");
        NombreEstablecimiento = "La Terraza";
    }
    // The screen goes first, while the database and the dialog factory it may use are still in
    // place. Unbinding the factory matters after the mode three test, whose factory refers to a
    // local list of that test.
    void TearDown() override
    {
        monitor.reset();
        DialogosPedidoPantalla::vincular({});
        PruebaPedidos::TearDown();
    }
    // A pending line ordered `minutos` before now.
    int pendiente(const QString& mesa, const QString& producto, const QString& desp, const QString& despCoc,
                  int minutos, const QString& nick = "ana", double valor = 5000)
    {
        const int id = linea(mesa, producto, 2, valor);
        // IdProducto carries the minute of the order here, not a product: a wait of 10 is stored
        // as 845 - 10 = 835, and the monitor gets the 10 back from the clock.
        conn().comando(
            "UPDATE Comandas SET desp = ?, despCoc = ?, IdProducto = ?, nick = ? WHERE IdComanda = ?",
            {desp, despCoc, 845 - minutos, nick, id});
        return id;
    }
    // Activation is called by hand, so the first load and the start of the timer do not depend on
    // the window system. A second call replaces the earlier screen.
    frmPendientesComanda& abrir()
    {
        monitor = std::make_unique<frmPendientesComanda>();
        monitor->show();
        monitor->alActivarse();
        return *monitor;
    }
    // Valid only after abrir(), since it dereferences the monitor.
    FlexGrid& grid() { return *monitor->grid(); }
    QStringList fila(int r)
    {
        QStringList t;
        for (int c = 0; c < grid().Cols(); ++c)
            t << grid().TextMatrix(r, c);
        return t;
    }
    // Looks a line up by its IdComanda in column 4, starting below the header row. Gives -1 when
    // the line is not listed; rows move or vanish on a reload, so the tests ask again before each
    // use.
    int filaDe(int id)
    {
        for (int r = 1; r < grid().Rows(); ++r)
            if (grid().TextMatrix(r, 4) == QString::number(id))
                return r;
        return -1;
    }
    // Reads the marks from the table rather than the grid, to prove that a click was stored.
    QStringList marcas(int id)
    {
        Recordset rs = conn().Query("SELECT desp, despCoc FROM Comandas WHERE IdComanda = ?", {id});
        return {rs.texto("desp"), rs.texto("despCoc")};
    }

    std::unique_ptr<frmPendientesComanda> monitor;
};

// Just three pairs of marks give a state. Both marks at S, both empty, or the swapped pair Y and X
// give none, so such a line is not listed.
TEST(PendientesComanda, TheTwoDispatchMarksGiveTheState)
{
    const struct {
        const char* desp;
        const char* despCoc;
        const char* estado; // empty: not listed
        QColor color;
    } casos[] = {{"X", "Y", "Procesando", kRojo},
                 {"X", "S", "Preparado", kVerde},
                 {"S", "Y", "En la Mesa", kAmarillo},
                 {"S", "S", "", {}},
                 {"", "", "", {}},
                 {"Y", "X", "", {}}};
    for (const auto& c : casos) {
        const auto e = PendientesComanda::estado(c.desp, c.despCoc);
        // The first character is zero only for the empty text, which stands for "no state
        // expected".
        EXPECT_EQ(e.has_value(), *c.estado != 0) << c.desp << c.despCoc;
        if (e) {
            EXPECT_EQ(e->texto, c.estado);
            EXPECT_EQ(e->color, c.color);
        }
    }
}

// The lines are inserted with waits of 10, 40 and 20 minutes and must come out as 40, 20, 10, so
// insertion order cannot pass for the sorting.
TEST_P(MonitorPendientes, ListsTheThreeStatesInColourTheLongestWaitFirst)
{
    const int procesando = pendiente("5", "SOPA", "X", "Y", 10);
    const int preparado = pendiente("12", "JUGO", "X", "S", 40, "luis");
    const int enMesa = pendiente("2003", "ARROZ", "S", "Y", 20);
    pendiente("7", "TINTO", "S", "S", 90); // dispatched: gone from the list
    abrir();
    EXPECT_EQ(monitor->windowTitle(), "Lista de Pendientes");
    ASSERT_TRUE(grid().isVisible());
    EXPECT_EQ(fila(0),
              QStringList({"Mesa", "Cant", "         Producto", "Tiempo (min)", "", "Mesero", "", "Estado"}));
    ASSERT_EQ(grid().Rows(), 4);
    EXPECT_EQ(fila(1),
              QStringList({"12", "2", "JUGO", "40", QString::number(preparado), "luis", "", "Preparado"}));
    EXPECT_EQ(fila(2),
              QStringList({"2003", "2", "ARROZ", "20", QString::number(enMesa), "ana", "", "En la Mesa"}));
    EXPECT_EQ(fila(3),
              QStringList({"5", "2", "SOPA", "10", QString::number(procesando), "ana", "", "Procesando"}));
    EXPECT_EQ(grid().fondoCelda(1, 6), kVerde);
    EXPECT_EQ(grid().fondoCelda(2, 6), kAmarillo);
    EXPECT_EQ(grid().fondoCelda(3, 6), kRojo);
    EXPECT_TRUE(mensajes.mensajes.isEmpty());

    // The waiter's own line is taken to the table; a line already there stays as it was.
    monitor->msgListaPendientes_Click(filaDe(procesando));
    // The click moves desp from X to S and leaves despCoc at Y, which turns "Procesando" into "En
    // la Mesa" and keeps the line listed.
    EXPECT_EQ(marcas(procesando), QStringList({"S", "Y"}));
    EXPECT_EQ(grid().TextMatrix(filaDe(procesando), 7), "En la Mesa");
    // The 3 is a marker: if the click wrote the line's tdm again, the value would no longer be
    // there.
    conn().comando("UPDATE Comandas SET tdm = 3 WHERE IdComanda = ?", {enMesa});
    monitor->msgListaPendientes_Click(filaDe(enMesa));
    EXPECT_EQ(cuenta("SELECT tdm FROM Comandas WHERE IdComanda = ?", {enMesa}), 3);
    // The header row does nothing.
    monitor->msgListaPendientes_Click(0);
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

// The refusal must leave both marks untouched as well as show the message. With the flag on, the
// same click goes through and adds no second message.
TEST_P(MonitorPendientes, AnotherWaitersLineIsRefusedUnlessDispatchWithoutCheckIsOn)
{
    const int ajena = pendiente("12", "JUGO", "X", "S", 5, "luis");
    abrir();
    monitor->msgListaPendientes_Click(filaDe(ajena));
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].texto, "no se puede afectar un producto de otro usuario");
    EXPECT_EQ(mensajes.mensajes[0].titulo, "La Terraza");
    EXPECT_EQ(mensajes.mensajes[0].icono, IconoMensaje::Critico);
    EXPECT_EQ(marcas(ajena), QStringList({"X", "S"}));

    DespacharComandasSinValidacion = true;
    monitor->msgListaPendientes_Click(filaDe(ajena));
    // From X and S the click gives S and S, a pair without a state, so the line leaves the list.
    EXPECT_EQ(marcas(ajena), QStringList({"S", "S"}));
    EXPECT_EQ(filaDe(ajena), -1); // done on both marks
    EXPECT_EQ(mensajes.mensajes.size(), 1);
}

TEST_P(MonitorPendientes, AnEmptyListHidesTheGridAndALineWorthNothingIsWarnedOnEveryRefresh)
{
    abrir();
    EXPECT_FALSE(grid().isVisible());

    pendiente("9", "CORTESIA", "S", "S", 5, "ana", 0); // not listed, warned all the same
    monitor->CargarPendientes();
    EXPECT_TRUE(grid().isVisible());
    // One row is the header alone: the line makes the grid visible without being listed itself.
    EXPECT_EQ(grid().Rows(), 1);
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].texto,
              " Ojo hay un Pedido Inconsistente.  revise ! \n                      Mesa  9");
    EXPECT_EQ(mensajes.mensajes[0].titulo, "La Terraza");
    monitor->CargarPendientes();
    EXPECT_EQ(mensajes.mensajes.size(), 2);
}

// The warning's own dialog takes the focus from the monitor while it is open.
class MensajesQueQuitanFoco : public MessageRecorder
{
public:
    // Deactivates the monitor before recording, in the order a real dialog would: the focus is
    // lost first, the answer comes later.
    RespuestaMensaje MensajeSimple(const QString& texto, const QString& titulo, IconoMensaje icono,
                                   BotonesMensaje botones) override
    {
        if (monitor)
            monitor->alDesactivarse();
        return MessageRecorder::MensajeSimple(texto, titulo, icono, botones);
    }
    // Not owned. While null, the class is a plain recorder and the monitor keeps its focus.
    frmPendientesComanda* monitor = nullptr;
};

// Tells apart two ways of losing the focus: to the monitor's own warning, where the return must
// not reload, and to another window, where it must. Reloading after the warning would raise it
// again and never let the user out.
TEST_P(MonitorPendientes, TheRefreshRunsOnlyWhileActiveAndComingBackRefreshesAtOnce)
{
    abrir();
    QTimer* refresco = monitor->temporizador();
    EXPECT_TRUE(refresco->isActive());
    EXPECT_EQ(refresco->interval(), 9000);

    monitor->alDesactivarse();
    EXPECT_FALSE(refresco->isActive());
    pendiente("5", "SOPA", "X", "Y", 1);
    // The new line is already stored, but nothing reloads while the monitor is inactive; the
    // return brings the header and that line, two rows.
    EXPECT_FALSE(grid().isVisible());
    monitor->alActivarse();
    EXPECT_TRUE(refresco->isActive());
    EXPECT_EQ(grid().Rows(), 2);

    // Closing the refresh's own warning gives the focus back without a new refresh (and warning).
    MensajesQueQuitanFoco foco;
    foco.monitor = monitor.get();
    pendiente("9", "CORTESIA", "X", "Y", 5, "ana", 0);
    monitor->CargarPendientes();
    EXPECT_EQ(foco.mensajes.size(), 1);
    monitor->alActivarse();
    EXPECT_EQ(foco.mensajes.size(), 1);
    EXPECT_TRUE(refresco->isActive());
    // Coming back from another window does refresh.
    foco.monitor = nullptr;
    // With foco detached this is an ordinary loss of focus, so the return reloads and the
    // worthless line is warned about again: from one message to two.
    monitor->alDesactivarse();
    monitor->alActivarse();
    EXPECT_EQ(foco.mensajes.size(), 2);
}

// Mode three lists other lines under other columns, and a click opens a dialog instead of changing
// marks.
TEST_P(MonitorPendientes, InModeThreeATouchOpensTheRecipeAdjustmentOfTheLine)
{
    ModoFuncionamiento = 3;
    // Each opening gets its own fake; what it opened is gathered here.
    QStringList abiertos;
    DialogosPedidoPantalla::vincular([&abiertos](QWidget*) {
        struct Falsos : DialogosPedidoFalsos {
            QStringList* destino = nullptr;
            // The record is handed over when the fake is destroyed, so the list fills only after
            // the screen has released its dialogs.
            ~Falsos() override { *destino << abiertos; }
        };
        auto f = std::make_unique<Falsos>();
        f->destino = &abiertos;
        return std::unique_ptr<DialogosPedido>(std::move(f));
    });
    // Listed in the normal mode with these marks, but not here.
    pendiente("5", "SOPA", "X", "Y", 1);
    abrir();
    EXPECT_FALSE(grid().isVisible()); // no line awaits an adjustment

    const int corte = linea("5", "CORTE DAMA", 1, 30000, 0, "Pendiente", "301");
    conn().comando(
        "UPDATE Comandas SET ESTADOSERVER = 'X', Mesero = 'LINA', Hora = '13:00:00' WHERE IdComanda = ?",
        {corte});
    monitor->CargarPendientes();
    ASSERT_TRUE(grid().isVisible());
    ASSERT_EQ(grid().Rows(), 2);
    EXPECT_EQ(fila(0), QStringList({"ID", "Producto", "Estilista", "Hora", "Codigo"}));
    EXPECT_EQ(fila(1), QStringList({QString::number(corte), "CORTE DAMA", "LINA", "13:00:00", "301"}));
    monitor->msgListaPendientes_Click(1);
    // The dialog receives the product code and the line's id, taken from the clicked row.
    EXPECT_EQ(abiertos, QStringList({"formulacion 301 " + QString::number(corte)}));
}

INSTANCIAR_POR_MOTOR(MonitorPendientes);

} // namespace
