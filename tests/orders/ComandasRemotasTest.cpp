#include "PruebaPedidos.h"

#include "catalogue/DAO_Productos.h"
#include "foundation/db/EsperaOcupada.h"
#include "orders/DAO_Comandas.h"
#include "support/ImpresionComandasGrabadora.h"

#include <functional>
#include <tuple>
#include <utility>

namespace
{

// The inbox of remote orders (code 23) on the whole schema: products 501 SOPA (5,000, tax 1) and
// 502 JUGO (3,000), side dishes 601 and 602, the waiter 77 LUIS.
class ComandasRemotas : public PruebaPedidos
{
protected:
    void SetUp() override
    {
        PruebaPedidos::SetUp();
        Regimen = "Comun";
        for (const auto& [codigo, nombre, precio] :
             {std::tuple{"501", "SOPA", 5000}, {"502", "JUGO", 3000}, {"601", "ARROZ", 0}, {"602", "PAPA", 0}})
            conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio, PrecioUnidad, ImpX) "
                           "VALUES (?, ?, 'COCINA', ?, 1)",
                           {codigo, nombre, precio});
        conn().comando("INSERT INTO PW (IdEmpleado, idTercero, nombre, nick, acceso, labor, pw) "
                       "VALUES (77, 77, 'LUIS', 'luis', 'MESERO', 'MESERO', '1')");
    }
    // One inbox row; Campo8 on are the side dishes.
    void fila(const QString& funcion, const QString& mesa, const QString& codigo, const QVariant& unidades = "1",
              const QVariant& mesero = "77", const QVariant& nota = QVariant(), const QVariant& personas = "",
              const QStringList& acompanamientos = {})
    {
        QString columnas = "Tabla, Funcion, Campo1, Campo2, Campo3, Campo4, Campo6, Campo7";
        QString marcas = "23, ?, ?, ?, ?, ?, ?, ?";
        QVariantList valores{funcion, mesa, codigo, unidades, mesero, nota, personas};
        for (int k = 0; k < acompanamientos.size(); ++k) {
            columnas += QString(", Campo%1").arg(8 + k);
            marcas += ", ?";
            valores << acompanamientos[k];
        }
        conn().comando("INSERT INTO COMUNICACIONES (" + columnas + ") VALUES (" + marcas + ")", valores);
    }
    int inbox() { return cuenta("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 23"); }
    Recordset lineas(const QString& mesa)
    {
        return conn().Query("SELECT * FROM Comandas WHERE idMesa = ? ORDER BY IdComanda", {mesa});
    }

    DAO_Comandas dao;
    ImpresionComandasGrabadora impresion;
};

TEST_P(ComandasRemotas, RowsOfOneAccountBecomeItsOrderWithSideDishes)
{
    fila("A", "9", "501", "-2", "77", QString(300, 'n') + "  ", "4", {"601", "602"});
    fila("A", "9", "502", "1", "77", QVariant(), "", {"", "601"});
    fila("E", "9", "502");
    EXPECT_EQ(dao.getComandasRemotas(), QStringList({"9"}));
    EXPECT_EQ(inbox(), 0);

    Recordset r = lineas("9");
    ASSERT_EQ(r.RecordCount(), 2);
    const RegistroProducto sopa = DAO_Productos().getProducto("501");
    EXPECT_DOUBLE_EQ(r.numero("Cantidad"), -2);
    EXPECT_DOUBLE_EQ(r.numero("Valor"), 10000);
    EXPECT_NEAR(r.numero("ImpVr"), 2 * sopa.ImpVr, 0.001);
    EXPECT_NEAR(r.numero("BImp"), 10000 - 2 * sopa.ImpVr, 0.001);
    EXPECT_GT(sopa.ImpVr, 0);
    EXPECT_EQ(r.texto("Detalle"), QString(250, 'n'));
    EXPECT_EQ(r.texto("Mesero"), "LUIS");
    EXPECT_EQ(r.texto("Detalle2").trimmed(), "4");
    EXPECT_EQ(r.texto("ImprM"), "X");
    const int idSopa = r.Fields("IdComanda").toInt();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Acompanamientos WHERE IDCOMANDA = ?", {idSopa}), 2);
    EXPECT_DOUBLE_EQ(valor("SELECT SUM(CANTIDAD) FROM Acompanamientos WHERE IDCOMANDA = ?", {idSopa}).toDouble(), 4);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Acompanamientos"), 2); // the juice's list starts empty
    EXPECT_TRUE(dao.getComandasRemotas().isEmpty());
}

TEST_P(ComandasRemotas, BillRequestsPrintAndAddNoAccount)
{
    fila("A", "2003", "Impresion Cuenta");
    EXPECT_TRUE(dao.getComandasRemotas().isEmpty());
    ASSERT_EQ(impresion.impresos.size(), 1);
    EXPECT_TRUE(impresion.impresos[0].startsWith("PreFactura 2003"));
    EXPECT_EQ(inbox(), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE idMesa = '2003'"), 0);
}

// Another main station's relay, which claims rows while this one prints a bill.
class ImpresionConOtraEstacion : public ImpresionComandasGrabadora
{
public:
    void PreFactura(const QString& idMesa, double descuento, qint64 idCliente, bool domicilio, bool propina,
                    const QString& medioPago, bool cortesia, int cupones, int listaPrecio) override
    {
        ImpresionComandasGrabadora::PreFactura(idMesa, descuento, idCliente, domicilio, propina, medioPago, cortesia,
                                               cupones, listaPrecio);
        if (alImprimir)
            std::exchange(alImprimir, {})();
    }
    std::function<void()> alImprimir;
};

TEST_P(ComandasRemotas, RowsAnotherMainStationClaimedFirstAreNeitherReplayedNorPrinted)
{
    fila("A", "2003", "Impresion Cuenta");
    fila("A", "9", "501");
    fila("A", "2004", "Impresion Cuenta");
    ImpresionConOtraEstacion impresora;
    auto otra = bd().otraConexion();
    impresora.alImprimir = [&] { otra->comando("DELETE FROM COMUNICACIONES WHERE Campo1 IN ('9', '2004')"); };
    EXPECT_TRUE(dao.getComandasRemotas().isEmpty());
    ASSERT_EQ(impresora.impresos.size(), 1);
    EXPECT_TRUE(impresora.impresos[0].startsWith("PreFactura 2003"));
    EXPECT_EQ(lineas("9").RecordCount(), 0);
    EXPECT_EQ(inbox(), 0);
}

TEST_P(ComandasRemotas, FailingRowsAreSetAsideOnceAndTheOthersGoOn)
{
    fila("A", "9", "501", "1", "x");
    fila("A", "5", "999"); // no such product: the account is named, nothing saved
    fila("A", "7", "502");
    EXPECT_EQ(dao.getComandasRemotas(), QStringList({"5", "7"}));
    EXPECT_EQ(lineas("7").RecordCount(), 1);
    EXPECT_EQ(lineas("5").RecordCount(), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 23 AND Funcion = 'F'"), 1);
    EXPECT_EQ(inbox(), 1);
    // The set-aside row is told once (the unknown product has its own message).
    const auto apartados = [this] { return mensajes.textos().filter("quedó apartado").size(); };
    EXPECT_EQ(apartados(), 1);
    EXPECT_TRUE(mensajes.textos().filter("quedó apartado").value(0).contains("\"x\""));
    EXPECT_TRUE(dao.getComandasRemotas().isEmpty());
    EXPECT_EQ(apartados(), 1);

    // A product whose tax index names no tax row is set aside, named, instead of sold without tax.
    conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio, PrecioUnidad, ImpX) "
                   "VALUES ('503', 'TAMAL', 'COCINA', 5400, 9)");
    fila("A", "8", "503");
    fila("A", "8", "502");
    EXPECT_EQ(dao.getComandasRemotas(), QStringList({"8"}));
    Recordset r = lineas("8");
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.texto("CodigoAB").trimmed(), "502");
    EXPECT_EQ(apartados(), 2);
    EXPECT_TRUE(mensajes.textos().filter("quedó apartado").value(1).contains("El producto TAMAL no se puede vender"));
}

TEST_P(ComandasRemotas, RepeatedLinesKeepTheStoredOnesAndOnlyNewOnesGoToTheKitchen)
{
    fila("A", "9", "501", "1", "77", "sin sal");
    fila("A", "9", "502");
    dao.getComandasRemotas();
    conn().comando("UPDATE Comandas SET ImprM = ' ' WHERE idMesa = '9'");
    Recordset antes = lineas("9");
    const int sopa = antes.Fields("IdComanda").toInt();

    // The tablet sends the whole order again with one more line.
    fila("A", "9", "501", "1", "77", "sin sal");
    fila("A", "9", "502");
    fila("A", "9", "502");
    EXPECT_EQ(dao.getComandasRemotas(), QStringList({"9"}));
    Recordset r = lineas("9");
    ASSERT_EQ(r.RecordCount(), 3);
    EXPECT_EQ(r.Fields("IdComanda").toInt(), sopa);
    QStringList marcas;
    for (; !r.Eof(); r.MoveNext())
        marcas << r.texto("ImprM");
    EXPECT_EQ(marcas, QStringList({" ", " ", "X"}));
}

// A tablet resends the whole order of table 9 (SOPA "sin sal", JUGO) as it read it, after another
// station worked on the table. What the other station added stays, a line it raised is neither
// written back nor doubled, a discount it gave is kept, and a line the tablet raised is raised in
// place and goes to the kitchen.
TEST_P(ComandasRemotas, AResentOrderKeepsWhatAnotherStationDidSinceTheTabletReadIt)
{
    const struct {
        const char* nombre;
        QString otraEstacion;
        QList<std::tuple<const char*, const char*, const char*>> tableta; // product, units, note
        QStringList quedan;
        QStringList cocina;
        QString sopa; // the stored SOPA's value, discount and waiter after the replay
    } casos[] = {
        {"otra agrega",
         "INSERT INTO Comandas (CodigoAB, idMesa, NombreProducto, Cantidad, Valor, Estado, Concepto) VALUES "
         "('502', '9', 'JUGO', -2, 6000, 'Pendiente', 'Ventas')",
         {{"501", "1", "sin sal"}, {"502", "1", ""}, {"501", "2", ""}},
         {"SOPA 1", "JUGO 1", "JUGO 2", "SOPA 2"},
         {"SOPA 2"},
         "5000|0|LUIS"},
        {"otra sube", "UPDATE Comandas SET Cantidad = -3, Valor = 9000 WHERE NombreProducto = 'JUGO'",
         {{"501", "1", "sin sal"}, {"502", "1", ""}, {"502", "1", ""}},
         {"SOPA 1", "JUGO 3", "JUGO 1"},
         {"JUGO 1"},
         "5000|0|LUIS"},
        {"tableta sube", "", {{"501", "1", "sin sal"}, {"502", "4", ""}}, {"SOPA 1", "JUGO 4"}, {"JUGO 4"}, "5000|0|LUIS"},
        {"otra descuenta",
         "UPDATE Comandas SET Detalle1 = '1500', Valor = 4000, Mesero = 'ANA' WHERE NombreProducto = 'SOPA'",
         {{"501", "1", "sin sal"}, {"502", "1", ""}},
         {"SOPA 1", "JUGO 1"},
         {},
         "4000|1500|ANA"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        conn().comando("DELETE FROM Comandas WHERE idMesa = '9'");
        fila("A", "9", "501", "1", "77", "sin sal");
        fila("A", "9", "502");
        dao.getComandasRemotas();
        const QList<int> leidas{cuenta("SELECT MIN(IdComanda) FROM Comandas WHERE idMesa = '9'"),
                                cuenta("SELECT MAX(IdComanda) FROM Comandas WHERE idMesa = '9'")};
        conn().comando("UPDATE Comandas SET ImprM = ' ' WHERE idMesa = '9'");
        if (!c.otraEstacion.isEmpty())
            conn().comando(c.otraEstacion);

        for (const auto& [codigo, unidades, nota] : c.tableta)
            fila("A", "9", codigo, unidades, "77", nota);
        EXPECT_EQ(dao.getComandasRemotas(), QStringList({"9"}));
        EXPECT_EQ(inbox(), 0);
        QStringList quedan, cocina;
        for (Recordset r = lineas("9"); !r.Eof(); r.MoveNext()) {
            const QString l = QString("%1 %2").arg(r.texto("NombreProducto")).arg(-r.numero("Cantidad"));
            quedan << l;
            if (r.texto("ImprM") == "X")
                cocina << l;
        }
        EXPECT_EQ(quedan, c.quedan);
        EXPECT_EQ(cocina, c.cocina);
        // Nothing another station gave a line is written over: its price, discount and waiter.
        Recordset sopa = conn().Query("SELECT Valor, Detalle1, Mesero FROM Comandas WHERE IdComanda = ?", {leidas[0]});
        EXPECT_EQ(QString("%1|%2|%3").arg(sopa.numero("Valor")).arg(sopa.texto("Detalle1"), sopa.texto("Mesero")),
                  c.sopa);
        // The lines the tablet read are the same rows, never deleted and inserted again.
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE IdComanda IN (?, ?)", {leidas[0], leidas[1]}), 2);
    }
}

// Another station closed the day before the replay: nothing is written and the rows are not set
// aside; the next poll replays them on the new business date.
TEST_P(ComandasRemotas, RowsMetAfterAnotherStationClosedTheDayAreReplayedOnTheNewDate)
{
    conn().comando("UPDATE Comandas SET Fecha = '2025-03-08' WHERE NombreProducto = 'Registro de Control'");
    fila("A", "9", "501");
    EXPECT_TRUE(dao.getComandasRemotas().isEmpty());
    EXPECT_EQ(inbox(), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 23 AND Funcion = 'F'"), 0);
    EXPECT_EQ(lineas("9").RecordCount(), 0);
    EXPECT_EQ(dao.getComandasRemotas(), QStringList({"9"}));
    EXPECT_EQ(valor("SELECT Fecha FROM Comandas WHERE idMesa = '9'").toString().left(10), "2025-03-08");
    EXPECT_TRUE(mensajes.textos().filter("apartado").isEmpty()) << mensajes.textos().join('|').toStdString();
}

// Another station holds the day's orders for longer than a replay waits (its day close, say): the
// rows are not set aside but stay in the inbox, and the next poll after it is done replays them.
TEST_P(ComandasRemotas, RowsMetWhileAnotherStationHoldsTheOrdersWaitForTheNextPoll)
{
    EsperaOcupada::fijarEsperaMaximaMs(1500);
    fila("A", "9", "501");
    auto otra = bd().otraConexion();
    otra->BeginTrans();
    if (otra->motor() == MotorBD::PostgreSQL)
        otra->comando("LOCK TABLE Comandas IN EXCLUSIVE MODE");
    else
        otra->comando("UPDATE Comandas SET Valor = Valor WHERE NombreProducto = 'Registro de Control'");
    EXPECT_TRUE(dao.getComandasRemotas().isEmpty());
    otra->RollbackTrans();
    EsperaOcupada::fijarEsperaMaximaMs(0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 23 AND Funcion = 'A'"), 1);
    EXPECT_TRUE(mensajes.textos().filter("apartado").isEmpty()) << mensajes.textos().join('|').toStdString();
    EXPECT_EQ(dao.getComandasRemotas(), QStringList({"9"}));
    EXPECT_EQ(lineas("9").RecordCount(), 1);
    EXPECT_EQ(inbox(), 0);
}

// A tablet's order that would take its account above the ceiling is set aside with the money boxes'
// text, the account as it was; the other accounts of the poll go on.
TEST_P(ComandasRemotas, AnOrderAboveTheCeilingIsSetAsideAndTheAccountKept)
{
    conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio, PrecioUnidad, ImpX) "
                   "VALUES ('503', 'BANQUETE', 'COCINA', 2e9, 1)");
    linea("7", "SOPA", 1, 9e9, 0, "Pendiente", "501");
    fila("A", "7", "503");
    fila("A", "8", "503", "5");
    dao.getComandasRemotas();
    EXPECT_EQ(mensajes.textos().filter("apartado"), QStringList{QString::fromUtf8("Un pedido remoto no se pudo registrar y quedó "
                                                               "apartado: El valor supera el máximo permitido "
                                                               "(10.000.000.000)")});
    Recordset en7 = lineas("7");
    ASSERT_EQ(en7.RecordCount(), 1);
    EXPECT_EQ(en7.numero("Valor"), 9e9);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 23 AND Funcion = 'F' AND Campo1 = '7'"), 1);
    EXPECT_EQ(valor("SELECT SUM(Valor) FROM Comandas WHERE idMesa = '8'").toDouble(), 1e10);
}

INSTANCIAR_POR_MOTOR(ComandasRemotas);

} // namespace
