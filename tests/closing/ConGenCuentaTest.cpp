#include "PruebaHistoria.h"

#include "app/FuentesPrograma.h"
#include "history/Dao_ConGen.h"
#include "printing/FuentesFactura.h"
#include "support/MessageRecorder.h"

namespace
{

class ConGenCuenta : public PruebaHistoria
{
protected:
    const QString d14 = "2024-03-14";

    void SetUp() override
    {
        PruebaHistoria::SetUp();
        // 501, table 12: one product ordered twice, two rates, paid in cash across midnight with a tip.
        venta("501", "12", d14, "Bandeja Paisa", 21600, "20000", "8", 1600, "23:40:00");
        venta("501", "12", d14, "Bandeja Paisa", 27732, "25678", "8", 2054, "23:50:00");
        venta("501", "12", d14, "Limonada", 14690, "12345", "19", 2345, "23:55:00");
        pago("501", "12", d14, "Valor recibido ventas", 64022, "Efectivo", "00:20:00", "5978", "70000", 0);
        pago("501", "12", d14, "Valor recibido propinas", 5000, "Efectivo", "00:25:00", {}, {}, 0);
        Fila descuento;
        descuento.factura = "501";
        descuento.mesa = "87";
        descuento.fecha = d14;
        descuento.concepto = "Descuentos en Ventas";
        descuento.nombre = "Descuentos en Ventas";
        descuento.valor = 1000;
        descuento.hora = "00:24:00";
        congen(descuento);
        // 502, counter account 1005, paid by card with a medium whose name reads like credit.
        venta("502", "1005", d14, "D'Pasta", 58023, "53725", "8", 4298);
        pago("502", "1005", d14, "Valor recibido ventas", 58023, "Crédito", "12:30:00", {}, {}, 1);
        // 503, table 3, on credit.
        venta("503", "3", d14, "D'Pasta", 58023, "53725", "8", 4298);
        pago("503", "3", d14, "Valor recibido ventas", 58023, "Credito Juan", "12:30:00", {}, {}, 2);
        // 504, counter account 1006, which paid a tip.
        venta("504", "1006", d14, "D'Pasta", 58023, "53725", "8", 4298);
        pago("504", "1006", d14, "Valor recibido ventas", 58023, "Efectivo", "12:30:00", {}, {}, 0);
        pago("504", "1006", d14, "Valor recibido propinas", 2000, "Efectivo", "12:30:00", {}, {}, 0);
    }
};

TEST_P(ConGenCuenta, InvoiceRebuiltFromTheHistory)
{
    Regimen = "Comun";
    Servicio = 10;
    // Without grouping, the lines as they were ordered, as the invoice printed them.
    {
        QString mesa;
        QStringList lineas;
        for (const LineaComanda& l : Dao_ConGen().getCuenta(501, mesa, d14).Lineas.mid(1))
            lineas << l.NombreProducto + " " + QString::number(l.Valor);
        EXPECT_EQ(lineas, QStringList({"Bandeja Paisa 21600", "Bandeja Paisa 27732", "Limonada 14690"}));
    }
    AgruparProductosCuenta = true;
    QString mesa;
    const DatosCuenta c = Dao_ConGen().getCuenta(501, mesa, d14);
    EXPECT_EQ(mesa, "12"); // looked up and written back
    ASSERT_EQ(c.Lineas.size(), 3);
    EXPECT_EQ(c.Lineas[0].NombreProducto, "");
    EXPECT_EQ(c.Lineas[1].NombreProducto, "Bandeja Paisa");
    EXPECT_DOUBLE_EQ(c.Lineas[1].Cantidad, -2);
    EXPECT_DOUBLE_EQ(c.Lineas[1].Valor, 49332);
    EXPECT_DOUBLE_EQ(c.Lineas[1].ImpVr, 3654);
    ASSERT_EQ(c.Impuestos.size(), 2);
    EXPECT_DOUBLE_EQ(c.Impuestos[0].Base + c.Impuestos[1].Base, 45678 + 12345);
    EXPECT_DOUBLE_EQ(c.SubTotal, 64022);
    EXPECT_DOUBLE_EQ(c.Descuento, 1000);
    EXPECT_DOUBLE_EQ(c.Total, 63022);
    EXPECT_DOUBLE_EQ(c.PropinaSugerida, 5800); // 10 % of 58,023 in whole hundreds
    ASSERT_EQ(c.Pagos.size(), 2);
    EXPECT_EQ(c.Pagos[0].Etiqueta, " ventas Efectivo");
    // The tip apart from the sale; the cash tendered is the cash paid and the change.
    EXPECT_DOUBLE_EQ(c.PagadoPropina, 5000);
    EXPECT_DOUBLE_EQ(c.PagadoVentas, 64022);
    EXPECT_DOUBLE_EQ(c.Efectivo, 64022 + 5000 + 5978);
    EXPECT_DOUBLE_EQ(c.Recibido, 70000);
    EXPECT_DOUBLE_EQ(c.Cambio, 5978);
    EXPECT_EQ(c.Permanencia, 45);  // 23:40 to 00:25
    EXPECT_EQ(c.Hora, "00:25:00"); // its last settlement row's, not the discount entry stored after it
    EXPECT_EQ(c.Fecha, d14);
    EXPECT_EQ(c.Mesero, "Ana");
    EXPECT_TRUE(c.ConPagos);
}

TEST_P(ConGenCuenta, ServiceChargeAndCreditByCase)
{
    struct Caso {
        qint64 factura;
        const char* regimen;
        double propina;
        const char* credito;
    };
    const Caso casos[] = {
        {502, "Comun", 0, ""}, // counter account; a card, whatever its name says
        {502, "Simplificado", 0, ""},
        {503, "Simplificado", 5802, "Credito Juan"}, // 10 % of the net 58,023
        {503, "Comun", 5300, "Credito Juan"},        // 10 % of the base 53,725 in hundreds
        {504, "Comun", 2000, ""}, // a counter account suggests none, but this one paid a tip
    };
    Servicio = 10;
    for (const Caso& k : casos) {
        Regimen = k.regimen;
        QString mesa;
        const DatosCuenta c = Dao_ConGen().getCuenta(k.factura, mesa, QString());
        EXPECT_DOUBLE_EQ(c.PropinaSugerida, k.propina) << k.factura << " " << k.regimen;
        EXPECT_EQ(c.Credito, QString::fromUtf8(k.credito)) << k.factura;
    }
}

TEST_P(ConGenCuenta, UnknownInvoiceGivesTheEmptyRecord)
{
    QString mesa;
    const DatosCuenta c = Dao_ConGen().getCuenta(999, mesa, d14);
    EXPECT_EQ(c.Mesa, "");
    EXPECT_EQ(c.Lineas.size(), 1);
    ASSERT_EQ(c.Impuestos.size(), 1);
    EXPECT_EQ(c.Impuestos[0].Impuesto, "");
    ASSERT_EQ(c.Pagos.size(), 1);
    EXPECT_EQ(c.Pagos[0].Etiqueta, "");
    EXPECT_EQ(c.Mesero, "NN");
    EXPECT_EQ(c.Hora, "");
    EXPECT_EQ(c.Total + c.SubTotal + c.PagadoVentas + c.PropinaSugerida, 0);
    EXPECT_EQ(c.Permanencia, 0);

    // Another day's rows of the number do not count on this day.
    QString otra = "12";
    EXPECT_EQ(Dao_ConGen().getCuenta(501, otra, "2024-03-15").Lineas.size(), 1);
}

TEST_P(ConGenCuenta, FailingDiscountQueryIsToldAndCountsZero)
{
    MessageRecorder mensajes;
    conn().comando("ALTER TABLE CONGEN RENAME TO CONGEN_GUARDADA");
    const double d = Dao_ConGen().getDescuentoFactura(501, "12", d14);
    conn().comando("ALTER TABLE CONGEN_GUARDADA RENAME TO CONGEN");
    EXPECT_EQ(d, 0);
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].titulo, "Error DescuentoFactura Compras y Gastos");
}

TEST_P(ConGenCuenta, InvoicePrintoutsReadClosedDaysFromTheHistory)
{
    FuentesPrograma::instalar();
    ASSERT_TRUE(FuentesFactura::historia());
    const DatosCuenta c = FuentesFactura::historia()(501, QString(), d14);
    FuentesFactura::vincularHistoria({});
    EXPECT_EQ(c.Mesa, "12");
    EXPECT_EQ(c.Lineas.size(), 4);
}

INSTANCIAR_POR_MOTOR(ConGenCuenta);

} // namespace
