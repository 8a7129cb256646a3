/*
 * Checks what the DAO reports about open accounts: the table map with its occupancy counts, and
 * the delivery and counter panels. Each test stores order lines, adjusts their columns directly in
 * the database and reads the lists back. Minutes in the panels are measured against the program
 * clock, so it has to be fixed before a panel whose minutes are checked is read.
 */
#include "PruebaPedidos.h"

#include "foundation/base/Reloj.h"
#include "orders/DAO_Comandas.h"

#include <QMap>

namespace
{

class CuentasAbiertas : public PruebaPedidos
{
protected:
    DAO_Comandas dao;

    // The assignments go into the SQL as written, so text values in them carry their own quotes.
    void marcar(int id, const QString& asignaciones, const QVariantList& valores = {})
    {
        conn().comando("UPDATE Comandas SET " + asignaciones + " WHERE IdComanda = " + QString::number(id), valores);
    }
    // The program clock at a minute of the service day.
    void minuto(int m) { Reloj::fijar(QDateTime(FechaSistemaDia, QTime(m / 60, m % 60))); }
};

TEST_P(CuentasAbiertas, TableMapStatesAndOccupancy)
{
    EXPECT_TRUE(dao.getMesasPendientes().isEmpty());
    // Even with nothing open the list has one leading entry. Real lines therefore start at index
    // 1, and the five pending lines below give 5 + 1 = 6.
    EXPECT_EQ(dao.getEstadoMesas().size(), 1);
    for (int i = 0; i < 2; ++i)
        marcar(linea("4", "SOPA", 1, 1000), "ok = '1', Detalle1 = 'CALLE 5'");
    marcar(linea("7", "SOPA", 1, 1000), "ok = '0', Detalle2 = '4'");
    marcar(linea("1002", "SOPA", 1, 1000), "ok = '0', Detalle2 = '2'");
    marcar(linea("9", "SOPA", 1, 1000, 40, "Cancelado"), "ok = '3', Detalle2 = '5'");
    marcar(linea("7", "PAN", 1, 1000), "Detalle2 = 'P15'");

    const QList<clsMesa> mesas = dao.getMesasPendientes();
    ASSERT_EQ(mesas.size(), 3);
    QMap<QString, bool> impresa;
    for (const clsMesa& m : mesas) {
        EXPECT_TRUE(m.Ocupada());
        impresa[m.nombre()] = m.Impresa();
    }
    EXPECT_TRUE(impresa.value("4"));
    EXPECT_FALSE(impresa.value("7"));
    EXPECT_FALSE(impresa.contains("9"));

    const QList<EstadoMesa> estados = dao.getEstadoMesas();
    ASSERT_EQ(estados.size(), 6);
    EXPECT_EQ(estados[1].estado, "cuenta");
    EXPECT_EQ(estados[1].detalle, "CALLE 5");
    EXPECT_EQ(estados[3].estado, "ocumpada");
    EXPECT_EQ(estados[3].detalle, "");

    EXPECT_EQ(dao.getOcupacionMesa(), 3);
    // Table 7 adds 4 and 1002 adds 2; the settled line's 5 and the text P15 add nothing.
    EXPECT_EQ(dao.getOcupacionClientes(), 6);
}

TEST_P(CuentasAbiertas, DeliveryAndCounterPanels)
{
    // An empty panel still returns one entry, with table "0".
    EXPECT_EQ(dao.getCuentasDomicilio()[0].Mesa, "0");
    EXPECT_EQ(dao.getCuentasMostrador()[0].Mesa, "0");
    marcar(linea("2003", "SOPA", 1, 1000), "IdProducto = 1200");
    marcar(linea("2003", "PAN", 1, 1000), "IdProducto = 1210");
    linea("T2003", "SOPA", 1, 1000);
    marcar(linea("1004", "SOPA", 1, 1000), "Hora = '13:10:00'");
    marcar(linea("1001", "SOPA", 1, 1000), "Hora = '12:00:00'");
    linea("1003", "SOPA", 1, 1000, 0, "Cancelado");
    conn().comando("INSERT INTO Comandas (idMesa, NombreProducto, Concepto, Estado) VALUES ('1005', 'SOPA', "
                   "'Remision', 'Pendiente')");

    minuto(1230);
    QList<LineaComanda> d = dao.getCuentasDomicilio();
    ASSERT_EQ(d.size(), 1);
    EXPECT_EQ(d[0].Mesa, "3");
    // Counted from the account's earliest line: 1230 - 1200 = 30, not from the one at 1210.
    EXPECT_EQ(d[0].MinutoPedido, 30);
    EXPECT_EQ(d[0].MinutosDespacho, 0);
    conn().comando("UPDATE Comandas SET tdm = 1215 WHERE idMesa = '2003'");
    d = dao.getCuentasDomicilio();
    // Dispatch at 1215 splits the time: 1215 - 1200 = 15 before it and 1230 - 1215 = 15 since.
    EXPECT_EQ(d[0].MinutoPedido, 15);
    EXPECT_EQ(d[0].MinutosDespacho, 15);
    minuto(1215);
    d = dao.getCuentasDomicilio();
    // Dispatched in the current minute, the account shows 1, since 0 is what an undispatched one
    // shows; the first figure gives up that minute, and 14 + 1 is still 15.
    EXPECT_EQ(d[0].MinutoPedido, 14);
    EXPECT_EQ(d[0].MinutosDespacho, 1);

    const QList<LineaComanda> m = dao.getCuentasMostrador();
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[0].Mesa, "1");
    EXPECT_EQ(m[0].Hora, "12:00:00");
    EXPECT_EQ(m[1].Mesa, "4");
}

INSTANCIAR_POR_MOTOR(CuentasAbiertas);

} // namespace
