#include "PruebaVentasLibros.h"

#include "accounting/ComprobanteAutomatico.h"
#include "catalogue/DAO_Productos.h"
#include "orders/EliminacionComandas.h"
#include "invoices/ReversionFactura.h"
#include "parties/DAO_Terceros.h"
#include "parties/panel/PrePagoModelo.h"
#include "parties/panel/ReservasModelo.h"
#include "statistics/DevolucionModelo.h"

#include <QRegularExpression>

#include <memory>
#include <optional>

namespace
{

// The sales side of the books: sales at two tax rates taken on the order screen's models and settled
// through the payment panel's work (tips, a delivery charge, a split payment, a discounted bill, a
// sale paid from a prepaid account), a prepaid deposit, a product returned, a remission, each day
// closed; every day's voucher, the automatic voucher afterwards, the voucher through the account map
// and the accounting export read back against the figures worked out by hand from the documents.
class LibrosVentas : public PruebaVentasLibros
{
protected:
    void ajustar() override
    {
        ajustes.setVariable("Propina", "Aplica");
        ajustes.setVariable("Servicio", "10");
        ajustes.setVariable("Propina Mostrador", "0");
        ajustes.setVariable("Imprimir al grabar", "Aplica");
    }
};

TEST_P(LibrosVentas, EachDaysSalesAreBookedAccountByAccountAsTheDocumentsGiveThem)
{
    QMap<QString, qint64> impuestoDelDia;

    // ---- 30/12 ----
    // Table 5: two soups and a beer (33.500, of which 1.600 of Impoconsumo and 1.900 of IVA) with a
    // typed tip of 3.000, paid 20.000 in cash (the tip first) and 16.500 by card.
    auto mesa5 = mesa("5", {sopa, sopa, cerveza});
    const qint64 factura5 = cobrar(*mesa5, {{"Efectivo", 20000}, {"Tarjeta", 16500}}, 3000);
    // A delivery of a bandeja (21.600, 1.600 of tax) for a known customer, with its charge, in cash.
    DatosTercero luisa;
    luisa.nombre = "LUISA PEREZ";
    luisa.IdDocumento = "52123456";
    luisa.Direccion = "Calle 10 # 5-20";
    luisa.Telefono1 = "3001234567";
    luisa.cliente = true;
    const int idLuisa = DAO_Terceros().Registrar(luisa);
    auto nuevo = std::make_unique<Pantalla>();
    nuevo->dialogos.tercero = {idLuisa, luisa.nombre, luisa.Telefono1, luisa.Direccion};
    nuevo->dialogos.medio = "Efectivo";
    ASSERT_TRUE(nuevo->comandos.NuevoDomicilio());
    agregar(*nuevo, {bandeja});
    ASSERT_TRUE(nuevo->comandos.GrabarPedido()) << mensajes.textos().join("|").toStdString();
    auto domicilio = abrir(conn().Query("SELECT idMesa FROM Comandas WHERE Estado = 'Pendiente'").texto("idMesa"));
    const qint64 cargo = qRound64(ValorDomicilio);
    ASSERT_GT(cargo, 0);
    const qint64 facturaDomicilio = cobrar(*domicilio, {{"Efectivo", 21600.0 + cargo}}, -1);
    // Table 6: a bandeja and a beer (33.500) less a discount of 3.350 typed as money, no tip: the lines
    // keep 90 % of their tax, 1.440 and 1.710; 30.150 paid in cash.
    auto mesa6 = mesa("6", {bandeja, cerveza});
    mesa6->dialogos.eleccionDescuento = DialogosPedido::Descuento{0, 3350};
    ASSERT_TRUE(mesa6->comandos.AplicarDescuento());
    const qint64 factura6 = cobrar(*mesa6, {{"Efectivo", 30150}}, 0);
    // A prepaid deposit of 40.000 in cash on wristband 345.
    ASSERT_EQ(AbonoPrePagoModelo().grabar({"345", 0, "Efectivo", "40.000"}), AbonoPrePagoModelo::Campo::Ninguno);
    // Three reservations for 31/12 with their deposits: table 4 and table 10 in cash, table 11 by card.
    const auto reservar = [](const QString& mesa, const QString& efectivo, const QString& tarjeta) {
        ReservasModelo reservas;
        ReservasModelo::Rechazo rechazo;
        ReservasModelo::Cajas cajas{"ANA DIAZ", "3005556677", QDate(2025, 12, 31), "13:00:00", "4", mesa, "",
                                    efectivo, tarjeta, ""};
        EXPECT_TRUE(reservas.guardar(cajas, rechazo))
            << rechazo.texto.toStdString();
        return reservas.idActual();
    };
    reservar("4", "20.000", "");
    const int reservaMesa10 = reservar("10", "15.000", "");
    const int reservaMesa11 = reservar("11", "", "10.000");
    for (const qint64 f : {factura5, facturaDomicilio, factura6})
        impuestoDelDia["2025-12-30"] += impuestoImpreso(f);
    cerrar();

    // ---- 31/12 ----
    // At the counter a soup and a beer (22.700, 800 and 1.900 of tax) paid from wristband 345.
    dialogosPago.numeroCuenta = "345";
    auto mostrador = abrir("MOSTRADOR");
    agregar(*mostrador, {sopa, cerveza});
    const qint64 facturaPrePago = cobrar(*mostrador, {{"Cupo Credito", std::nullopt}}, -1);
    impuestoDelDia["2025-12-31"] += impuestoImpreso(facturaPrePago);
    // Table 7: a bandeja and a beer less 10 %, with a typed tip of 2.000, paid 10.000 in cash (the tip
    // first) and 22.150 by card; the lines keep 1.440 and 1.710 of tax.
    auto mesa7 = mesa("7", {bandeja, cerveza});
    mesa7->dialogos.eleccionDescuento = DialogosPedido::Descuento{10, 0};
    ASSERT_TRUE(mesa7->comandos.AplicarDescuento());
    const qint64 factura7 = cobrar(*mesa7, {{"Efectivo", 10000}, {"Tarjeta", 22150}}, 2000);
    impuestoDelDia["2025-12-31"] += impuestoImpreso(factura7);
    // Table 8: a soup and two beers paid by card; one beer goes back: the invoice is reversed, the
    // beer taken off and the rest (22.700) settled again by card.
    auto mesa8 = mesa("8", {sopa, cerveza, cerveza});
    const qint64 reversada = cobrar(*mesa8, {{"Tarjeta", 34600}}, 0);
    {
        ReversionFactura reversion(reversada, "8", 0);
        ASSERT_TRUE(reversion.reversar(QString())) << mensajes.textos().join("|").toStdString();
        const qint64 idCerveza = qRound64(
            conn()
                .Query("SELECT MAX(IdComanda) FROM Comandas WHERE idMesa = '8' AND Estado = 'Pendiente' AND CodigoAB = ?",
                       {cerveza})
                .Fields(0)
                .toDouble());
        ASSERT_TRUE(EliminacionComandas::EliminarComanda(idCerveza, "8"));
    }
    mesa8 = abrir("8");
    ASSERT_EQ(mesa8->pedido.cantidadLineas(), 2);
    const qint64 factura8 = cobrar(*mesa8, {{"Tarjeta", 22700}}, 0);
    impuestoDelDia["2025-12-31"] += impuestoImpreso(factura8);
    // Table 4 keeps its reservation: a soup and a beer (22.700, 800 and 1.900 of tax), 20.000 of them
    // paid by the deposit, the rest in cash. Table 10's guests never came and get their deposit back
    // from the drawer; table 11's are not coming either and the business keeps theirs.
    auto mesa4 = mesa("4", {sopa, cerveza});
    const qint64 factura4 = cobrar(*mesa4, {{"Efectivo", 2700}}, 0);
    impuestoDelDia["2025-12-31"] += impuestoImpreso(factura4);
    ReservasModelo::anular(reservaMesa10, true);
    ReservasModelo::anular(reservaMesa11, false);
    // Table 5's beer comes back: a return voucher and the stock, no money.
    {
        DevolucionModelo devolucion;
        const DevolucionModelo::Propuesta propuesta = devolucion.elegirProducto(cerveza, "CERVEZA");
        const DevolucionModelo::Entrada e{propuesta.producto, "1", "11.900", QString::number(factura5)};
        ASSERT_FALSE(devolucion.revisar(e)) << devolucion.revisar(e).mensaje.toStdString();
        EXPECT_GT(devolucion.registrar(e), 0);
    }
    cerrar();

    // ---- 01/01 ----
    // Table 9: a soup on Luisa's credit; a delivery of a bandeja with its charge paid by card.
    dialogosPago.cliente = idLuisa;
    auto mesa9 = mesa("9", {sopa});
    impuestoDelDia["2026-01-01"] += impuestoImpreso(cobrar(*mesa9, {{"Credito", std::nullopt}}, 0));
    nuevo = std::make_unique<Pantalla>();
    nuevo->dialogos.tercero = {idLuisa, luisa.nombre, luisa.Telefono1, luisa.Direccion};
    nuevo->dialogos.medio = "Tarjeta";
    ASSERT_TRUE(nuevo->comandos.NuevoDomicilio());
    agregar(*nuevo, {bandeja});
    ASSERT_TRUE(nuevo->comandos.GrabarPedido()) << mensajes.textos().join("|").toStdString();
    domicilio = abrir(conn().Query("SELECT idMesa FROM Comandas WHERE Estado = 'Pendiente'").texto("idMesa"));
    impuestoDelDia["2026-01-01"] += impuestoImpreso(cobrar(*domicilio, {{"Tarjeta", 21600.0 + cargo}}, -1));
    // At the counter, a soup delivered to Luisa on a remission, billed some other day.
    {
        auto remision = abrir("MOSTRADOR");
        remision->pedido.setCliente(DAO_Terceros().getTercero(idLuisa));
        agregar(*remision, {sopa});
        ASSERT_TRUE(remision->comandos.GrabarRemision()) << mensajes.textos().join("|").toStdString();
        ASSERT_EQ(entero("SELECT SUM(Valor) FROM Comandas WHERE Concepto = 'Remision'"), 10800);
    }
    cerrar();

    // Worked out by hand from the documents: debits positive, credits negative.
    const QMap<QString, Saldos> esperado{
        {"2025-12-30",
         {
             // Sales 33.500 + 21.600 + 33.500 = 88.600; their invoices charged 3.500 + 1.600 + 3.150.
             {"414015001", -(88600 - 8250)},
             {"240820", -8250},
             {"417501001", 3350}, // the discount
             // Cash: the tip 3.000 and 17.000 of table 5, the delivery with its charge, table 6, the
             // prepaid deposit, the reservations' deposits of tables 4 and 10; the card 16.500 and
             // table 11's deposit.
             {"110505001", 3000 + 17000 + 21600 + cargo + 30150 + 40000 + 20000 + 15000},
             {"111005001", 16500 + 10000},
             {"237095001", -(3000 + cargo)}, // the tip and the delivery charge are owed on
             // Every deposit is owed to its customer.
             {"280505001", -(40000 + 20000 + 15000 + 10000)},
         }},
        {"2025-12-31",
         {
             // The prepaid sale 22.700 (2.700 of tax), table 7's 33.500 (3.150), table 8's 22.700
             // (2.700) as settled again, and table 4's 22.700 (2.700).
             {"414015001", -(22700 - 2700) - (33500 - 3150) - (22700 - 2700) - (22700 - 2700)},
             {"240820", -(2700 + 3150 + 2700 + 2700)},
             {"417501001", 3350},
             // The prepaid sale and table 4's bill spend their advances; table 10's deposit goes back,
             // table 11's is kept as income. Nothing of table 4's deposit is new money, nor reaches the
             // bank.
             {"280505001", 22700 + 20000 + 15000 + 10000},
             {"429505001", -10000},
             {"110505001", 2000 + 8000 + 2700 - 15000},
             {"111005001", 22150 + 22700},
             {"237095001", -2000},
         }},
        {"2026-01-01",
         {
             // The soup on credit and the delivery without their taxes; the remission's soup whole,
             // as no invoice charged its tax yet.
             {"414015001", -(10800 - 800) - (21600 - 1600) - 10800},
             {"240820", -(800 + 1600)},
             {"220501001", 10800}, // what the remission delivered
             {"130505001", 10800}, // Luisa owes the soup
             {"111005001", 21600 + cargo},
             {"237095001", -cargo},
         }},
    };
    EXPECT_EQ(impuestoDelDia.value("2025-12-30"), 8250);
    EXPECT_EQ(impuestoDelDia.value("2025-12-31"), 8550 + 2700);
    // The month summary counts the deposits as the customers' advances, none as a supplier payment.
    EXPECT_EQ(entero("SELECT COUNT(*) FROM Rvent WHERE Concepto = 'Pago Proveedores'"), 0);
    const auto resumen = [this](const QString& fecha, const QString& detalle) {
        return entero("SELECT SUM(Valor) FROM Rvent WHERE Fecha = ? AND Concepto = 'Abono Reserva' AND "
                      "NombreProducto = ?",
                      {fecha, detalle});
    };
    EXPECT_EQ(resumen("2025-12-30", "Efectivo"), 35000);
    EXPECT_EQ(resumen("2025-12-30", "Tarjeta"), 10000);
    EXPECT_EQ(resumen("2025-12-31", "Efectivo"), -15000);
    EXPECT_EQ(resumen("2025-12-31", "Tarjeta"), 0) << "no card outflow applies table 4's deposit";
    EXPECT_EQ(resumen("2025-12-31", "Retenido"), 10000);

    const auto libros = [&] {
        QStringList r;
        for (auto dia = esperado.cbegin(); dia != esperado.cend(); ++dia)
            r << dia.key() + ": " + QString::fromStdString(texto(voucher(dia.key())));
        return r;
    };
    for (auto dia = esperado.cbegin(); dia != esperado.cend(); ++dia) {
        SCOPED_TRACE(dia.key().toStdString());
        const Saldos libro = voucher(dia.key());
        EXPECT_EQ(texto(libro), texto(dia.value()));
        EXPECT_EQ(-libro.value("240820"), impuestoDelDia.value(dia.key())) << "el impuesto que cobraron las facturas";
        EXPECT_EQ(entero("SELECT SUM(Debito) - SUM(Credito) FROM Konta WHERE Fecha = ?", {dia.key()}), 0);
        const Exportado exportado = exportar(dia.key(), dia.key());
        EXPECT_EQ(texto(exportado.saldos), texto(dia.value()))
            << exportado.cuentasPorDocumento.join("\n").toStdString();
        for (auto it = exportado.descuadres.cbegin(); it != exportado.descuadres.cend(); ++it)
            EXPECT_EQ(it.value(), 0) << it.key().toStdString();
    }
    // What a medium that brought no money paid is described by the medium, as the day's voucher names
    // it, on the account it spends or is owed on; money by its kind.
    EXPECT_EQ(exportar("2025-12-31", "2025-12-31").descripciones.value("F 280505001"),
              (QStringList{"Ventas en Cupo Credito", "Ventas en Abono Reserva"}));
    const Exportado enero = exportar("2026-01-01", "2026-01-01");
    EXPECT_EQ(enero.descripciones.value("F 130505001"), QStringList{"Ventas en Credito"});
    // The delivery's card payment: the sale and its charge.
    EXPECT_EQ(enero.descripciones.value("F 111005001"), (QStringList{"Ventas Tarjeta", "Ventas Tarjeta"}));
    const QStringList delCierre = libros();
    // The ledger notes of the sales charged to Luisa and to the wristband are posted through the sales:
    // nothing is left without its account.
    const ResumenComprobante automatico = ComprobanteAutomatico(conn()).ejecutar();
    EXPECT_TRUE(automatico.rechazadas.isEmpty()) << automatico.rechazadas.join("\n").toStdString();
    EXPECT_EQ(libros(), delCierre) << "el comprobante automático no agrega nada a días ya contabilizados";

    // The voucher through the account map posts each day as its close does, on the accounts the map
    // gives (its discounts and deposits on the accounts the map leaves to their defaults).
    mapaComoElCierre(esperado);
    EXPECT_EQ(libros(), delCierre);

    // The first close of January summarised December's sales: the month rebuild adds none of them again.
    reconstruirMesDosVeces();
}

INSTANCIAR_POR_MOTOR(LibrosVentas);

} // namespace
