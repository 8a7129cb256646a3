/*
 * Checks the day's money totals of DAO_Comandas: sales, open accounts, cash, cards, tips and the
 * balance in the till. The fixture sets an opening balance of 100000 on the control row, and its
 * helpers write receipts into Comandas and expenses into COMANCYG. Each test then compares the
 * totals with sums that can be done by hand from the rows it wrote. Receipts are stored negative,
 * yet the totals come back positive.
 */
#include "PruebaPedidos.h"

#include "foundation/base/Utilidades.h"
#include "orders/DAO_Comandas.h"

namespace
{

class TotalesDia : public PruebaPedidos
{
protected:
    DAO_Comandas dao;

    void SetUp() override
    {
        PruebaPedidos::SetUp();
        FacturacionDecimales = false;
        control("Valor = 100000");
    }
    // A "Caja Recibido" row of a settled invoice; the amount received is stored negative.
    void recibido(const QString& nombre, const QString& medio, double valor, const QString& hora,
                  qint64 factura = 1)
    {
        // The medium is kept in Detalle, while Especie only tells cash from card: Visa with 4000
        // is stored as Especie Tarjeta, Detalle Visa and Valor -4000.
        conn().comando(
            "INSERT INTO Comandas (idMesa, NombreProducto, Valor, Fecha, Hora, Estado, Concepto, Especie, "
            "Detalle, idFactura) VALUES ('12', ?, ?, ?, ?, 'Cancelado', 'Caja Recibido', ?, ?, ?)",
            {nombre, -valor, FechaSistema, hora, medio == "Efectivo" ? "Efectivo" : "Tarjeta", medio,
             factura});
    }
    void gasto(const QString& concepto, const QString& especie, double valor)
    {
        conn().comando(
            "INSERT INTO COMANCYG (NombreProducto, Cantidad, Valor, Fecha, Hora, Estado, Especie, Concepto, "
            "IdFactura) VALUES (?, 1, ?, ?, '10:00:00', 'Cancelado', ?, ?, 'F-1')",
            {concepto, valor, FechaSistema, especie, concepto});
    }
};

TEST_P(TotalesDia, AnEmptyDayGivesZeros)
{
    gasto("Compras y Gastos", "Efectivo", 15000);
    EXPECT_EQ(dao.totalVentas(), 0.0);
    EXPECT_EQ(dao.VentasPorFacturar(), 0.0);
    EXPECT_EQ(dao.totalEfectivo(), 0.0);
    EXPECT_EQ(dao.totalEfectivo("00:00:00"), 0.0);
    EXPECT_EQ(dao.totalTarjeta("00:00:00"), 0.0);
    EXPECT_EQ(dao.cantidadVendida("SOPA"), 0.0);
    const TotalPropinas t = dao.totalPropinas();
    EXPECT_EQ(t.Efectivo + t.Tarjeta + t.Credito, 0.0);
    const QList<LineaComanda> salidas = dao.getSalidasCaja();
    // With no receipts the list still holds one entry, of value 0.
    ASSERT_EQ(salidas.size(), 1);
    EXPECT_EQ(salidas[0].Valor, 0.0);
    EXPECT_EQ(dao.MensajePropinas(), "No hay propinas registradas");
    EXPECT_EQ(dao.saldoActual(), 85000.0); // the opening balance less the cash expenses
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

TEST_P(TotalesDia, MixedSaleCountsItsCashOnlyAsReceived)
{
    linea("12", "SOPA", 1, 4000, 7, "Cancelado");
    linea("12", "JUGO", 1.5, 6000, 7, "Cancelado");
    linea("14", "SOPA", 1, 2500); // open account
    // This has to run before the receipts are written: they carry invoice 7 as well, and the
    // update would overwrite their Especie.
    conn().comando("UPDATE Comandas SET Especie = 'Mixto', Detalle2 = '3' WHERE idFactura = 7");
    recibido("Valor recibido ventas", "Efectivo", 6000, "13:00:00", 7);
    recibido("Valor recibido ventas", "Visa", 4000, "13:00:00", 7);

    // The sales are 4000 + 6000 settled plus 2500 still open; only the open part is left to be
    // invoiced.
    EXPECT_EQ(dao.totalVentas(), 12500.0);
    EXPECT_EQ(dao.VentasPorFacturar(), 2500.0);
    // Called without a time, the cash total leaves out the 6000 of a mixed sale; called with
    // 00:00:00 it counts the receipt.
    EXPECT_EQ(dao.totalEfectivo(), 0.0);
    EXPECT_EQ(dao.totalEfectivo("00:00:00"), 6000.0);
    EXPECT_EQ(dao.totalTarjeta("00:00:00"), 4000.0);
    EXPECT_EQ(dao.totalTarjeta(""), 4000.0);
    EXPECT_EQ(dao.saldoActual(), 106000.0);
    EXPECT_EQ(dao.cantidadVendida("SOPA"), -2.0);
    // Both lines of invoice 7 hold 3 persons, and the lines are added up: 3 + 3 = 6. An invoice
    // without lines gives 0.
    EXPECT_EQ(dao.NumeroPersonasFacturas(7), 6);
    EXPECT_EQ(dao.NumeroPersonasFacturas(8), 0);
}

TEST_P(TotalesDia, TimeCountsOnlyLaterMinutes)
{
    // The minute given is itself left out, whatever its seconds. From 00:00:00 the receipt of
    // 00:00:40 drops out and 1000 + 100 + 300 = 1400 remain; from 14:30:59 only the 300 of
    // 14:31:00 counts, and from 14:31 nothing does.
    const struct {
        const char* desde;
        double esperado;
    } casos[] = {{"00:00:00", 1400}, {"14:30:59", 300}, {"14:31", 0}, {"23:59:59", 0}};
    recibido("Valor recibido ventas", "Efectivo", 1000, "00:00:40");
    recibido("Valor recibido ventas", "Efectivo", 1000, "00:01:00");
    recibido("Valor recibido ventas", "Efectivo", 100, "14:30:59");
    recibido("Valor recibido ventas", "Efectivo", 300, "14:31:00");
    for (const auto& c : casos)
        EXPECT_EQ(dao.totalEfectivo(c.desde), c.esperado) << c.desde;
    EXPECT_THROW(dao.totalVentas("tarde"), std::invalid_argument);
}

TEST_P(TotalesDia, TipsByKindWithoutCardColumn)
{
    recibido("Valor recibido propinas", "Efectivo", 1500.5, "13:00:00");
    recibido("Valor recibido propinas", "Efectivo", 500, "13:10:00");
    recibido("Valor recibido ventas", "Efectivo", 10000, "13:00:00");
    recibido("Valor recibido domicilio", "Visa", 3000, "13:00:00");
    const TotalPropinas t = dao.totalPropinas();
    EXPECT_EQ(t.Efectivo, 2000.5);
    EXPECT_EQ(t.Tarjeta, 0.0);
    EXPECT_EQ(dao.totalPropinas("13:05:00").Efectivo, 500.0);
    // The message formats the tips with the sign they are stored with, hence the negative amount.
    EXPECT_EQ(dao.MensajePropinas(), "Efectivo  " + Utilidades::FormatoMoneda(-2000.5) + "\r\n");

    const QList<LineaComanda> salidas = dao.getSalidasCaja();
    ASSERT_EQ(salidas.size(), 3);
    // The names lose their "Valor recibido " prefix, and there is one entry for each kind of
    // receipt written, without an extra empty one.
    EXPECT_EQ(salidas[0].NombreProducto, "ventas");
    EXPECT_EQ(salidas[1].NombreProducto, "propinas");
    EXPECT_EQ(salidas[1].Valor, 2000.5);
    EXPECT_EQ(salidas[2].NombreProducto + "/" + salidas[2].Detalle, "domicilio/Visa");
    // Cash received for sales and tips, not the card delivery charge.
    EXPECT_EQ(dao.saldoActual(), 100000.0 + 12000.5);
}

INSTANCIAR_POR_MOTOR(TotalesDia);

} // namespace
