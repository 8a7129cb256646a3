/*
 * Tests the deletion of order lines marked on screen, together with the traces it leaves: a
 * printed voucher per account, a copy in Correcciones, and queue rows in COMUNICACIONES for the
 * lines and their side dishes. Printing goes to a recorder, so the tests can compare the vouchers
 * as text. Marked lines carry the account they were seen on, which lets the deletion skip those
 * that changed in the meantime.
 */
#include "PruebaPedidos.h"

#include "orders/EliminacionComandas.h"
#include "support/ImpresionComandasGrabadora.h"

namespace
{

using EliminacionComandas::LineaMarcada;

class EliminarComandas : public PruebaPedidos
{
protected:
    // Each side dish is a row of its own tied to the line's id, so the number asked for is also
    // the number of side dish deletions to expect in the queue.
    int acompanada(const QString& mesa, int acompanamientos)
    {
        const int id = linea(mesa, "SOPA " + mesa, 2, 1000);
        conn().comando("UPDATE Comandas SET Mesero = 'LUIS', Hora = '13:10:00' WHERE IdComanda = ?", {id});
        for (int k = 0; k < acompanamientos; ++k)
            conn().comando("INSERT INTO Acompanamientos (IDCOMANDA, NOMBREPRODUCTO, ACOMPANAMIENTO, CANTIDAD) "
                           "VALUES (?, 'SOPA', 'ARROZ', 1)",
                           {id});
        return id;
    }
    int existe(int id) { return cuenta("SELECT COUNT(*) FROM Comandas WHERE IdComanda = ?", {id}); }
    // Counts the copies kept of deleted lines; a line that was skipped must not add one.
    int borradas() { return cuenta("SELECT COUNT(*) FROM Correcciones WHERE Concepto = 'Comanda Borrada'"); }
    int cola(int tabla, const char* funcion = "E")
    {
        return cuenta("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = ? AND Funcion = ?", {tabla, funcion});
    }
    ImpresionComandasGrabadora impresion;
};

TEST_P(EliminarComandas, MarkedLinesArePrintedByAccountThenDeletedAndQueued)
{
    ValeAnulacionComandas = true;
    const int c5 = acompanada("5", 2);
    QList<LineaMarcada> marcadas{{c5, "5"}};
    for (int k = 0; k < 3; ++k)
        marcadas << LineaMarcada{acompanada("12", 0), "12"};
    const int queda = acompanada("12", 0);

    EXPECT_EQ(EliminacionComandas::EliminarMarcadas(marcadas), 4);
    // One voucher per account, not per line: the three lines of account 12 share one, and the
    // order follows the marked list.
    EXPECT_EQ(impresion.impresos,
              QStringList({"EliminaComandaFactura 5||0|0", "EliminaComandaFactura 12||0|0"}));
    for (const LineaMarcada& l : marcadas)
        EXPECT_EQ(existe(l.idComanda), 0);
    EXPECT_EQ(existe(queda), 1);
    EXPECT_EQ(borradas(), 4);
    // One queue row for each deleted line: one of account 5 and three of account 12.
    EXPECT_EQ(cola(6), 4);
    EXPECT_EQ(cola(10), 2); // the two side dishes of the line of account 5, once each
    Recordset log = conn().Query("SELECT * FROM Correcciones WHERE idMesa = '5'");
    EXPECT_EQ(log.texto("responsable"), "ANA CAJERA");
    EXPECT_EQ(log.texto("mesero"), "LUIS");
}

TEST_P(EliminarComandas, WithoutVouchersNothingIsPrintedAndEmailIsOptional)
{
    EmailCorreccionComandas = true;
    const int id = acompanada("5", 0);
    EXPECT_EQ(EliminacionComandas::EliminarMarcadas({{id, "5"}}), 1);
    EXPECT_TRUE(impresion.impresos.isEmpty());
    // The email is not sent here but left as a row in the queue, so the test looks for that row.
    Recordset correo = conn().Query("SELECT * FROM COMUNICACIONES WHERE Servicio = 4");
    ASSERT_FALSE(correo.Eof());
    EXPECT_EQ(correo.texto("Campo1"), "Correccion Comanda");
    EXPECT_EQ(correo.texto("Campo9"), "ANA CAJERA");
}

TEST_P(EliminarComandas, LinesChangedByAnotherStationAreLeftAlone)
{
    ValeAnulacionComandas = true;
    const int cobrada = acompanada("5", 1);
    const int movida = acompanada("5", 0);
    const int borrada = acompanada("5", 0);
    // A second connection plays the other station: its changes reach the database while the marked
    // list still says all three lines are open on account 5.
    auto otra = bd().otraConexion();
    otra->comando("UPDATE Comandas SET Estado = 'Cancelado' WHERE IdComanda = ?", {cobrada});
    otra->comando("UPDATE Comandas SET idMesa = '8' WHERE IdComanda = ?", {movida});
    otra->comando("DELETE FROM Comandas WHERE IdComanda = ?", {borrada});

    // A line must still exist, be pending and be on the account it was marked on; each of the
    // three breaks one of these conditions, so none is deleted.
    EXPECT_EQ(EliminacionComandas::EliminarMarcadas({{cobrada, "5"}, {movida, "5"}, {borrada, "5"}}), 0);
    EXPECT_EQ(existe(cobrada), 1);
    EXPECT_EQ(existe(movida), 1);
    // The paid line must not keep a print mark from a deletion that did not happen.
    EXPECT_EQ(valor("SELECT ImprM FROM Comandas WHERE IdComanda = ?", {cobrada}).toString().trimmed(), "");
    EXPECT_EQ(borradas(), 0);
    EXPECT_EQ(cola(6), 0);
    // The paid line has a side dish, and that must not be queued for deletion either.
    EXPECT_EQ(cola(10), 0);
    // Deleting by id alone, as the relay does, takes the moved line where it now is.
    EXPECT_TRUE(EliminacionComandas::EliminarComanda(movida));
    EXPECT_EQ(existe(movida), 0);
}

INSTANCIAR_POR_MOTOR(EliminarComandas);

} // namespace
