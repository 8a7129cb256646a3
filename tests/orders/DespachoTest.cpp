/*
 * Covers the dispatch marks on order lines and the lists of lines still waiting for dispatch,
 * deletion or recipe work. Lines are stored with a known order minute in IdProducto, the program
 * clock is fixed, and the marks are read back from the database after each DAO call. The setting
 * DespacharComandasSinValidacion decides whether one dispatch by the waiter also marks the kitchen
 * step.
 */
#include "PruebaPedidos.h"

#include "orders/DAO_Comandas.h"

namespace
{

class Despacho : public PruebaPedidos
{
protected:
    DAO_Comandas dao;

    // A pending line ordered at the service-day minute given, not yet dispatched.
    int ordenada(const QString& mesa, int minuto, const QString& nick = "", const QString& area = "COCINA")
    {
        const int id = linea(mesa, "SOPA", 1, 1000);
        // X and Y are values that dispatching does not write, so a test can tell an untouched
        // column from one that was set.
        conn().comando("UPDATE Comandas SET IdProducto = ?, desp = 'X', despCoc = 'Y', tdc = 0, tdm = 0, nick = ?, "
                       "Negocio = ?, Mesero = 'LUIS' WHERE IdComanda = ?",
                       {minuto, nick, area, id});
        return id;
    }
    QVariantList marcas(int id)
    {
        Recordset r = conn().Query("SELECT desp, despCoc, tdc, tdm FROM Comandas WHERE IdComanda = ?", {id});
        return {r.texto("desp"), r.texto("despCoc"), r.Fields("tdc").toInt(), r.Fields("tdm").toInt()};
    }
    void reloj(int h, int m) { Reloj::fijar(QDateTime(FechaSistemaDia, QTime(h, m))); }
};

TEST_P(Despacho, MinutesFromOrderToDispatchNeverNegative)
{
    DespacharComandasSinValidacion = true;
    // Order minutes keep counting past midnight: 23:50 is 1430 and 4:50 the next morning is 290 +
    // 1440 = 1730. The clock starts again at 0, so 0:10 has to be taken as 1450 to give 1450 -
    // 1430 = 20.
    const struct {
        int ordenHora, ordenMin, minutoOrden, hora, minuto, esperado;
    } casos[] = {{22, 40, 1360, 23, 5, 25}, {23, 50, 1430, 0, 10, 20}, {4, 50, 1730, 5, 10, 20}};
    for (const auto& c : casos) {
        const int id = ordenada("9", c.minutoOrden);
        reloj(c.hora, c.minuto);
        dao.setDespachadoMesero(id);
        EXPECT_EQ(marcas(id), QVariantList({"S", "S", c.esperado, c.esperado})) << c.minutoOrden;
        // A second dispatch changes nothing.
        reloj(c.hora + 1 == 24 ? 0 : c.hora + 1, c.minuto);
        dao.setDespachadoMesero(id);
        EXPECT_EQ(marcas(id), QVariantList({"S", "S", c.esperado, c.esperado})) << c.minutoOrden;
    }
}

TEST_P(Despacho, WithValidationOnlyTheTableStepIsMarked)
{
    DespacharComandasSinValidacion = false;
    const int id = ordenada("9", 1360);
    reloj(23, 5);
    dao.setDespachadoMesero(id);
    // Only desp and tdm change: 23:05 is minute 1385, and 1385 - 1360 = 25. The kitchen columns
    // keep their starting values.
    EXPECT_EQ(marcas(id), QVariantList({"S", "Y", 0, 25}));
}

TEST_P(Despacho, DeliverySentOutWritesTheTimeOfDayOnEveryPendingLine)
{
    const int a = ordenada("2007", 1200);
    const int b = ordenada("2007", 1250);
    const int otra = ordenada("2008", 1250);
    reloj(21, 30);
    dao.MarcarDespachadoMesa("2007");
    // Here tdm is the minute of the day, 21 * 60 + 30 = 1290, not the minutes elapsed, so both
    // lines get the same value whenever they were ordered.
    EXPECT_EQ(marcas(a), QVariantList({"S", "Y", 0, 1290}));
    EXPECT_EQ(marcas(b), QVariantList({"S", "Y", 0, 1290}));
    EXPECT_EQ(marcas(otra), QVariantList({"X", "Y", 0, 0}));
    // The whole text is one table name, quotes included; it matches no table, and other accounts
    // must stay as they were.
    dao.MarcarDespachadoMesa("2007' OR '1'='1");
    EXPECT_EQ(marcas(otra), QVariantList({"X", "Y", 0, 0}));
}

TEST_P(Despacho, PendingLinesOfOneWaiterOrAll)
{
    ordenada("5", 600, "ana", "COCINA");
    ordenada("12", 600, "ana", "BAR");
    ordenada("12", 600, "ana", "ASADOR");
    ordenada("12", 600, "beto", "BAR");
    const int sinNick = ordenada("7", 600);
    conn().comando("UPDATE Comandas SET nick = NULL WHERE IdComanda = ?", {sinNick});
    QStringList vistas;
    for (const clsComandas& c : dao.getPendientes("ana"))
        vistas << c.idmesa() + "/" + c.Negocio();
    // Tables sort as text, so "12" comes before "5", and areas sort within a table.
    EXPECT_EQ(vistas, QStringList({"12/ASADOR", "12/BAR", "5/COCINA"}));
    EXPECT_TRUE(dao.getPendientes("ana' OR '1'='1").isEmpty());

    // An empty nick asks for every waiter's lines, including the one whose nick is NULL, which
    // reads back as empty text.
    const QList<clsComandas> todas = dao.getPendientes("");
    ASSERT_EQ(todas.size(), 5);
    EXPECT_EQ(todas[4].idmesa(), "7");
    EXPECT_EQ(todas[4].nick(), "");
    EXPECT_EQ(todas[4].IdProducto(), 600);
    EXPECT_EQ(todas[4].Mesero(), "LUIS");

    EXPECT_EQ(dao.Mesero("12"), "LUIS");
    // A table without lines gives "NN" rather than an empty name.
    EXPECT_EQ(dao.Mesero("44"), "NN");
}

TEST_P(Despacho, DeletionAndRecipeMarks)
{
    // With nothing marked the list holds a single 0, not zero elements, so a caller cannot test
    // for empty.
    EXPECT_EQ(dao.getPendienteEliminar(), QList<qint64>({0}));
    const int a = ordenada("5", 600);
    const int b = ordenada("5", 600);
    dao.setMarcaParaEliminar(b);
    dao.setMarcaParaEliminar(a);
    // Marked as b then a, but returned in id order.
    EXPECT_EQ(dao.getPendienteEliminar(), QList<qint64>({a, b}));

    conn().comando("UPDATE Comandas SET ESTADOSERVER = 'X', CodigoAB = '77' WHERE IdComanda = ?", {a});
    const QList<clsComandas> receta = dao.getProductosPendientesFormulacion();
    ASSERT_EQ(receta.size(), 1);
    EXPECT_EQ(receta[0].id(), a);
    EXPECT_EQ(receta[0].CodigoAB(), "77");
    dao.setDesmarcarModificacionFormula(QString::number(a));
    // Clearing the mark of an id that does not exist is harmless.
    dao.setDesmarcarModificacionFormula("999999");
    EXPECT_TRUE(dao.getProductosPendientesFormulacion().isEmpty());
}

INSTANCIAR_POR_MOTOR(Despacho);

} // namespace
