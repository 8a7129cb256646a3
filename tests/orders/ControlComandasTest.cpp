#include "PruebaPedidos.h"

#include "foundation/db/BloqueoFilas.h"
#include "foundation/db/DatabaseError.h"
#include "orders/DAO_Comandas.h"

namespace
{

class ControlComandas : public PruebaPedidos
{
protected:
    DAO_Comandas dao;
    int registrosAsignacion()
    {
        return cuenta("SELECT COUNT(*) FROM Correcciones WHERE Concepto = 'Asignacion idFactura'");
    }
};

TEST_P(ControlComandas, InvoiceNumberIsTakenOnceAndLogged)
{
    control("idFactura = 100");
    linea("7", "CAFÉ", 1, 3000, 57);
    linea("8", "TÉ", 1, 2000, 0);

    // An account that holds a number keeps it; one without keeps 0 unless a number is asked for.
    EXPECT_EQ(dao.IdFacturaCuenta("7", -1), 57);
    EXPECT_EQ(dao.IdFacturaCuenta("8", 0), 0);
    EXPECT_EQ(dao.IdFacturaCuenta("9", 0), 0);
    EXPECT_EQ(registrosAsignacion(), 0);
    EXPECT_EQ(dao.getIdFacturaActual(), 100);

    EXPECT_EQ(dao.IdFacturaCuenta("8", -1), 100);
    EXPECT_EQ(dao.IdFacturaCuenta("9", -1), 101); // no open lines at all
    EXPECT_EQ(dao.getIdFacturaActual(), 102);
    Recordset log = conn().Query("SELECT NombreProducto, idFactura, idMesa, Estado, Cantidad, responsable, "
                                 "Fecha, Hora FROM Correcciones ORDER BY idFactura");
    ASSERT_EQ(log.RecordCount(), 2);
    EXPECT_EQ(log.texto("NombreProducto"), "Asignacion idFactura a la mesa  8");
    EXPECT_EQ(log.numero("idFactura"), 100.0);
    EXPECT_EQ(log.texto("idMesa"), "8");
    EXPECT_EQ(log.texto("Estado"), "Comandas");
    EXPECT_EQ(log.numero("Cantidad"), 1.0);
    EXPECT_EQ(log.texto("responsable"), "ANA CAJERA");
    EXPECT_EQ(log.texto("Fecha"), "2025-03-07");
    EXPECT_EQ(log.texto("Hora"), "14:05:33");
}

TEST_P(ControlComandas, NumbersTakenInsideARolledBackWriteAreGivenBack)
{
    control("idFactura = 40, Cantidad = 5");
    {
        Transaccion tr(conn());
        EXPECT_EQ(dao.IdFacturaCuenta("3", -1), 40);
        EXPECT_EQ(dao.consecutivo(), 6);
    }
    EXPECT_EQ(dao.getIdFacturaActual(), 40);
    EXPECT_EQ(registrosAsignacion(), 0);
    EXPECT_EQ(dao.consecutivo(), 6);
}

TEST_P(ControlComandas, TwoStationsNeverShareACounterValue)
{
    control("idFactura = 10, Cantidad = 1");
    auto otra = bd().otraConexion();
    // The other station takes its numbers between ours, through the same control row.
    QList<qint64> facturas;
    QList<int> tickets;
    for (int i = 0; i < 3; ++i) {
        facturas << dao.IdFacturaCuenta(QString("A%1").arg(i), -1);
        tickets << dao.consecutivo();
        clsConnAdmin* propia = ConexionBD;
        ConexionBD = otra.get();
        facturas << dao.IdFacturaCuenta(QString("B%1").arg(i), -1);
        tickets << dao.consecutivo();
        ConexionBD = propia;
    }
    EXPECT_EQ(facturas, (QList<qint64>{10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(tickets, (QList<int>{2, 3, 4, 5, 6, 7}));
}

TEST_P(ControlComandas, ABrokenControlRowStopsNumberingWithAClearError)
{
    linea("8", "TÉ", 1, 2000, 0);
    for (const char* estado : {"idFactura = 0", "DELETE"}) {
        if (QString(estado) == "DELETE")
            conn().comando("DELETE FROM Comandas WHERE NombreProducto = 'Registro de Control'");
        else
            control(estado);
        // Without a usable counter no number can be given: an error, never an endless retry.
        EXPECT_THROW(dao.IdFacturaCuenta("8", -1), DatabaseError) << estado;
        EXPECT_EQ(registrosAsignacion(), 0);
    }
    // Readers of a missing control row.
    EXPECT_EQ(dao.getIdFacturaActual(), 1);
    EXPECT_EQ(dao.LimiteFacturas(), (QList<qint64>{0, 0}));
    EXPECT_EQ(dao.saldoInicial(), 0.0);
    EXPECT_EQ(dao.fechaTrabajo(), "");
    EXPECT_EQ(dao.getFacturaInicial(), 0.0);
    EXPECT_THROW(dao.consecutivo(), DatabaseError);
    dao.CambiarSaldoInicial(500); // nothing to change
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

// A counter another station holds past the lock wait is a busy database, waited out and tried again
// with the whole settlement, never a broken control row, which stops the numbering for good.
TEST_P(ControlComandas, ACounterHeldByAnotherStationIsBusyNotBroken)
{
    if (conn().motor() != MotorBD::PostgreSQL)
        GTEST_SKIP() << "SQLite takes its write lock at the transaction's start, before the counter";
    control("idFactura = 10");
    linea("8", "TÉ", 1, 2000, 0);
    auto otra = bd().otraConexion();
    Transaccion suya(*otra);
    otra->comando("UPDATE Comandas SET idFactura = idFactura + 1 WHERE NombreProducto = 'Registro de Control'");
    Transaccion nuestra(conn());
    BloqueoFilas::limitarEspera(conn(), 100);
    try {
        dao.IdFacturaCuenta("8", -1);
        ADD_FAILURE() << "a number was taken past another station's lock";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.esOcupada()) << e.text().toStdString();
    }
}

TEST_P(ControlComandas, ControlRowReadersAndTheDayReset)
{
    control("Valor = 150000.5, idFactura = 100, IdProducto = 90, Cantidad = 33");
    EXPECT_EQ(dao.saldoInicial(), 150000.5);
    dao.CambiarSaldoInicial(80000);
    EXPECT_EQ(dao.saldoInicial(), 80000.0);
    EXPECT_EQ(dao.fechaTrabajo(), "2025-03-07");
    EXPECT_EQ(dao.LimiteFacturas(), (QList<qint64>{100, 90}));
    EXPECT_EQ(dao.getFacturaInicial(), 90.0);

    // The last invoice used: the highest numbered row, else the control row's next number less one.
    EXPECT_EQ(dao.getFacturaUltima(), 99.0);
    linea("4", "AGUA", 1, 1000, 97);
    EXPECT_EQ(dao.getFacturaUltima(), 97.0);

    dao.ReiniciarConsecutivo();
    EXPECT_EQ(dao.consecutivo(), 2); // the first ticket of a business day
    dao.InicializarTabla();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas"), 1);
    EXPECT_EQ(dao.LimiteFacturas(), (QList<qint64>{100, 90}));
    EXPECT_EQ(dao.getFacturaUltima(), 99.0);
    control("idFactura = 1");
    EXPECT_EQ(dao.getFacturaUltima(), 90.0); // candidate 0 falls back to the first number of the day
}

TEST_P(ControlComandas, ServerSideNumberIsGivenOncePerInvoice)
{
    control("idComandServer = 7");
    linea("5", "SOPA", 1, 9000, 300, "Cancelado");
    linea("5", "JUGO", 1, 4000, 300, "Cancelado");
    linea("6", "PAN", 1, 1000, 301, "Cancelado");

    EXPECT_EQ(dao.SetIdComandServer(999), 0); // an invoice without rows
    EXPECT_EQ(dao.getIdComandServer(300), 8); // what it would be given next
    EXPECT_EQ(dao.SetIdComandServer(300), 7);
    EXPECT_EQ(dao.SetIdComandServer(300), 7);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE idFactura = 300 AND idComandServer = 7"), 2);
    EXPECT_EQ(dao.getIdComandServer(300), 7);
    EXPECT_EQ(dao.SetIdComandServer(301), 8);
    EXPECT_EQ(
        valor("SELECT idComandServer FROM Comandas WHERE NombreProducto = 'Registro de Control'").toInt(), 9);
}

TEST_P(ControlComandas, OpeningBalanceErrorIsShownAndGivesZero)
{
    conn().comando("ALTER TABLE Comandas RENAME COLUMN Valor TO ValorAnterior");
    EXPECT_EQ(dao.saldoInicial(), 0.0);
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].titulo, "Error Saldo Inicial");
}

INSTANCIAR_POR_MOTOR(ControlComandas);

} // namespace
