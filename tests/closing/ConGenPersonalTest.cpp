/*
 * Checks the Dao_ConGen reports on staff: sales per waiter, units per product, money per cashier,
 * shared tips, service times and a waiter's own total. The tests write CONGEN rows through the
 * insert helpers, call a report and compare what comes back, often as whole rows of text, so that
 * a changed column, order or number format shows up. Two pieces of state outlive a test body and
 * have to be put back: the clock in Reloj, which totalVentas goes by, and the global connection
 * ConexionBD.
 */
#include "PruebaHistoria.h"

#include "foundation/base/Reloj.h"
#include "history/Dao_ConGen.h"
#include "support/MessageRecorder.h"

#include <QDateTime>

namespace
{

class ConGenPersonal : public PruebaHistoria
{
protected:
    void TearDown() override
    {
        // Reloj holds the fixed time outside the fixture, so it would carry over to later tests;
        // the null QDateTime clears it.
        Reloj::fijar(QDateTime());
        PruebaHistoria::TearDown();
    }

    void linea(const QString& factura, const QString& fecha, const QString& mesero, const QString& nombre,
               double cantidad, double valor, int tdc = 0)
    {
        // The values follow the column order, not the parameter order. A null mesero is bound as
        // an empty QVariant to store NULL, while "" goes in as text: two different ways for a line
        // to have no waiter.
        conn().comando(
            "INSERT INTO CONGEN (idFactura, idMesa, Fecha, Concepto, NombreProducto, Cantidad, Valor, "
            "Mesero, Estado, Tdc) VALUES (?, '4', ?, 'Ventas', ?, ?, ?, ?, 'Cancelado', ?)",
            {factura, fecha, nombre, cantidad, valor, mesero.isNull() ? QVariant() : QVariant(mesero), tdc});
    }
    void propina(const QString& factura, const QString& fecha, double valor)
    {
        // The tip names no waiter, so its split has to come from the sales lines of the same
        // invoice.
        pago(factura, "4", fecha, "Valor recibido propinas", valor, "Efectivo");
    }

    static QStringList reparto(const QList<LineaComanda>& lineas)
    {
        QStringList r;
        for (const LineaComanda& l : lineas)
            r << QStringLiteral("%1|%2").arg(l.Mesero).arg(l.Valor);
        return r;
    }
};

TEST_P(ConGenPersonal, WaiterSalesByDayOfTheMonth)
{
    linea("1", "2024-03-01", "Ana", "Limonada", -1, 5000);
    linea("2", "2024-03-15", "Ana", "Bandeja", -1, 27000);
    linea("3", "2024-03-15", "Luis", "Limonada", -2, 10000);
    linea("4", "2024-03-20", "", "Limonada", -1, 5000);        // no waiter
    linea("5", "2024-03-21", QString(), "Limonada", -1, 5000); // no waiter
    linea("6", "2024-04-02", "Ana", "Limonada", -1, 5000);     // another month
    linea("7", "2023-03-09", "Ana", "Limonada", -1, 5000);     // another year
    // Days get a column only if a named waiter sold something: the 20th and 21st have none. Ana's
    // total is 5000 + 27000 = 32000, and a day without sales leaves an empty cell, not a zero.
    EXPECT_EQ(filas(Dao_ConGen().VentasMeseroMes(3, 2024), true),
              (QStringList{"MESERO|TOTAL|01|15", "Ana|$32.000|$5.000|$27.000", "Luis|$10.000||$10.000"}));
    EXPECT_EQ(filas(Dao_ConGen().VentasMeseroMes(5, 2024), true), (QStringList{"MESERO|TOTAL"}));
}

TEST_P(ConGenPersonal, UnitsPerProductAndWaiterAndMoneyPerCashier)
{
    // The "Cocina" filter below matches the product's last field, which linea does not write, so
    // the products must exist.
    producto("1", "Bandeja", "Platos", "Cocina");
    producto("2", "Limonada", "Bebidas", "Bar");
    linea("1", "2024-03-01", "Ana", "Limonada", -1, 5000);
    linea("2", "2024-03-02", "Luis", "Limonada", -2, 10000);
    linea("2", "2024-03-02", "Luis", "Bandeja", -1, 27000);
    linea("3", "2024-03-09", "Ana", "Bandeja", -1, 27000); // out of the range
    // Quantities keep the stored sign: Limonada is -1 - 2 = -3. The empty filter takes both
    // products.
    EXPECT_EQ(filas(Dao_ConGen().ventasProductoMesero({2024, 3, 1}, {2024, 3, 2}, ""), true),
              (QStringList{"NOMBREPRODUCTO|TOTAL|Ana|Luis", "Bandeja|-1||-1", "Limonada|-3|-1|-2"}));
    // Up to the 9th Ana's Bandeja comes in, -1 - 1 = -2, and the filter drops Limonada.
    EXPECT_EQ(filas(Dao_ConGen().ventasProductoMesero({2024, 3, 1}, {2024, 3, 9}, "Cocina"), true),
              (QStringList{"NOMBREPRODUCTO|TOTAL|Ana|Luis", "Bandeja|-2|-1|-1"}));

    pago("1", "4", "2024-03-01", "Valor recibido ventas", 5000, "Efectivo");
    pago("2", "4", "2024-03-01", "Valor recibido ventas", 7000, "Tarjeta Visa");
    pago("2", "4", "2024-03-01", "Valor recibido propinas", 700, "Tarjeta Visa");
    pago("3", "4", "2024-03-01", "Valor recibido ventas", 0, "Efectivo"); // nothing received
    pago("9", "4", "2024-03-02", "Valor recibido ventas", 9000, "Efectivo");
    // Payment forms become columns. The 9000 of the next day stays out, and so do the day's sales
    // lines from linea.
    EXPECT_EQ(filas(Dao_ConGen().getVentaCajeroRs("01/03/2024"), true),
              (QStringList{"nombreProducto|mesero|Efectivo|Tarjeta Visa", "Valor recibido propinas|Ana||700",
                           "Valor recibido ventas|Ana|5000|7000"}));
}

TEST_P(ConGenPersonal, TipsSharedByEachWaitersPartOfTheInvoice)
{
    linea("1", "2024-03-01", "Ana", "Bandeja", -1, 30000);
    linea("1", "2024-03-01", "Luis", "Limonada", -1, 10000);
    propina("1", "2024-03-01", 4000);
    linea("2", "2024-03-02", "Ana", "Limonada", -1, 5000);
    propina("2", "2024-03-02", 1000);
    linea("3", "2024-03-02", "Ana", "Limonada", -1, 5000);
    propina("3", "2024-03-02", 2000);
    // Sales that add up to 0: the tip goes in equal parts.
    linea("4", "2024-03-02", "Ana", "Cortesia", -1, 0);
    linea("4", "2024-03-02", "Luis", "Cortesia", -1, 0);
    propina("4", "2024-03-02", 600);

    // Ana sold 30000 of the invoice's 40000, so she gets 4000 * 30000 / 40000 = 3000 and Luis the
    // other 1000.
    EXPECT_EQ(reparto(Dao_ConGen().getPropinasMeseroRs({2024, 3, 1}, {2024, 3, 1})),
              (QStringList{"Ana|3000", "Luis|1000"}));
    // Shares add up over invoices: Ana has 1000 + 2000 + 300, Luis just his half of the 600.
    EXPECT_EQ(reparto(Dao_ConGen().getPropinasMeseroRs({2024, 3, 2}, {2024, 3, 2})),
              (QStringList{"Ana|3300", "Luis|300"}));
    // A range without tips gives one row with no waiter and 0, not an empty list.
    EXPECT_EQ(reparto(Dao_ConGen().getPropinasMeseroRs({2024, 3, 5}, {2024, 3, 9})), (QStringList{"|0"}));
}

TEST_P(ConGenPersonal, TwoStationsShareTipsAtOnceAndLeftoversOfAFailedRunDoNotMatter)
{
    linea("1", "2024-03-01", "Ana", "Bandeja", -1, 30000);
    linea("1", "2024-03-01", "Luis", "Limonada", -1, 10000);
    propina("1", "2024-03-01", 4000);
    // Tables left behind under these names must neither stop the share nor get into its result.
    conn().comando("CREATE TABLE AUX (mesero VARCHAR(200))");
    conn().comando("CREATE TABLE AUX2 (idfactura VARCHAR(40))");
    const QStringList esperado{"Ana|3000", "Luis|1000"};
    auto otra = bd().otraConexion();
    // Opened after the inserts, so that the second connection can see the rows while this
    // transaction stays open to the end of the test.
    Transaccion abierta(conn()); // the first station is still in the middle of its share
    EXPECT_EQ(reparto(Dao_ConGen().getPropinasMeseroRs({2024, 3, 1}, {2024, 3, 1})), esperado);
    clsConnAdmin* propia = ConexionBD;
    ConexionBD = otra.get();
    EXPECT_EQ(reparto(Dao_ConGen().getPropinasMeseroRs({2024, 3, 1}, {2024, 3, 1})), esperado);
    // Must be restored before the test ends: otra closes with this scope and the global pointer
    // would be left dangling for TearDown.
    ConexionBD = propia;
}

TEST_P(ConGenPersonal, ServiceTimesAndTheWaitersSecondHalfOfTheMonth)
{
    linea("1", "2024-03-01", "Ana", "Bandeja", -1, 27000, 10);
    linea("2", "2024-03-02", "Ana", "Bandeja", -1, 27000, 20);
    linea("3", "2024-03-02", "Ana", "Bandeja", -1, 27000, 0);
    linea("4", "2024-03-02", "Ana", "Limonada", -1, 5000, 0); // never dispatched
    QString desde = "01/03/2024";
    QString hasta = "2024/03/02";
    // Lines with a time of 0 are not measured: Bandeja averages (10 + 20) / 2 = 15 over 2 data,
    // and Limonada has no row. Both dates are rewritten in place as yyyy-MM-dd, hence the named
    // variables.
    EXPECT_EQ(
        filas(Dao_ConGen().getTiemposServicioRs(desde, hasta), true),
        (QStringList{"NOMBREPRODUCTO|'TIEMPO MAXIMO'|'TIEMPO MINIMO'|PROMEDIO|DATOS", "Bandeja|20|10|15|2"}));
    EXPECT_EQ(desde, "2024-03-01");
    EXPECT_EQ(hasta, "2024-03-02");

    MessageRecorder mensajes;
    linea("5", "2023-07-16", "Ana", "Limonada", -1, 1000);
    linea("6", "2024-07-31", "Ana", "Limonada", -1, 2000);
    linea("7", "2024-07-15", "Ana", "Limonada", -1, 4000);
    linea("8", "2024-07-11", "Ana", "Limonada", -1, 8000);
    linea("9", "2024-07-20", "Luis", "Limonada", -1, 16000);
    Reloj::fijar(QDateTime(QDate(2025, 7, 20), QTime(10, 0)));
    // On the 20th, Ana's July lines of the 16th and 31st count, 1000 + 2000; those of the 11th and
    // 15th do not.
    EXPECT_DOUBLE_EQ(Dao_ConGen().totalVentas("Ana"), 3000);
    Reloj::fijar(QDateTime(QDate(2025, 7, 10), QTime(10, 0)));
    // On the 10th those two come in as well: 3000 + 4000 + 8000 = 15000.
    EXPECT_DOUBLE_EQ(Dao_ConGen().totalVentas("Ana"), 15000);
    EXPECT_EQ(Dao_ConGen().totalVentas("Pedro"), 0.0);
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

INSTANCIAR_POR_MOTOR(ConGenPersonal);

} // namespace
