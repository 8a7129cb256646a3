/*
 * Seeds one day of sales, payments and outflows, refreshes the cash position and checks what it
 * returns: captions by control name, the list of controls to show, the two close flags and the
 * imbalance flag. The order matters: diaVacio wipes the day, the seeding helpers add rows, usuario
 * and the settings fix what may be seen, and only then does refrescar read it all. Rights,
 * settings and the system date are globals, so a test that changes one in the middle refreshes
 * again to see the effect. Warnings are read from the recorder and log entries from the
 * Correcciones table.
 */
#include "cash/PosicionCaja.h"
#include "PruebaCaja.h"
#include "foundation/base/Utilidades.h"
#include "orders/DAO_Comandas.h"
#include "parties/panel/PrePagoModelo.h"
#include "parties/panel/ReservasModelo.h"

#include <functional>

namespace
{

class PosicionCajaTest : public PruebaCaja
{
protected:
    // Passes the same estado at every call, so a test can refresh twice or read afterwards what
    // the refresh left there, such as Comensales.
    PosicionCaja::Resultado refrescar() { return PosicionCaja::refrescar(estado); }
    int avisosBalance() const
    {
        int n = 0;
        // Matches on the opening words only, because the rest of the text may vary and other
        // messages must not be counted.
        for (const auto& m : mensajes.mensajes)
            n += m.texto.startsWith(QStringLiteral("Ojo hay una diferencia")) ? 1 : 0;
        return n;
    }
    EstadoCaja estado;
};

TEST_P(PosicionCajaTest, DayCasesGiveTheirCaptionsBalanceAndCloseButtons)
{
    // One day and its expected outcome. sembrar runs on a day already emptied, and captions names
    // just the controls the case is about; the others go unchecked.
    struct Caso {
        const char* nombre;
        std::function<void()> sembrar;
        QMap<QString, QString> captions;
        bool cierre;
        bool aviso;
    };
    // In the first case the next invoice is 1501, so the last one issued is shown as 1500, and the
    // opening 50.000 is also the balance because nothing moved.
    const QList<Caso> casos = {
        {"only the control rows",
         [] {},
         {{"CmdSaldoI", "50.000"},
          {"CmdVentas", "0"},
          {"CmdFacturar", "0"},
          {"CmdFacturas", "0"},
          {"CmdVrefec", "0"},
          {"CmdSaldo", "50.000"},
          {"Label12", "Ocupacion  0  Personas"},
          {"Lblfact", "1500"}},
         true,
         false},
        {"a pending line less its discount",
         [this] { venta(10000, "Pendiente", "1000"); },
         {{"CmdVentas", "9.000"}, {"CmdFacturar", "9.000"}},
         false,
         false},
        {"a pending line whose discount takes all of it does not hold the close",
         [this] { venta(10000, "Pendiente", "10000"); },
         {{"CmdFacturar", "0"}},
         true,
         false},
        {"a settled sale with its discount balances",
         [this] {
             // The 10,000 sold equals 9,000 received plus 1,000 of discount written as an outflow,
             // so nothing is left unexplained and the close stays available.
             venta(10000, "Cancelado");
             pago("Valor recibido ventas", 9000, "Efectivo");
             salida("Descuentos en Ventas", "Descuentos en Ventas", 1000, "Efectivo");
         },
         {{"CmdVentas", "10.000"},
          {"CmdFacturas", "9.000"},
          {"CmdVrefec", "9.000"},
          {"cmdDescuentos", "1.000"}},
         true,
         false},
        {"the same sale without its discount does not",
         [this] {
             // Without the discount row 10,000 - 9,000 leaves 1,000 unexplained, which raises the
             // warning and hides the close.
             venta(10000, "Cancelado");
             pago("Valor recibido ventas", 9000, "Efectivo");
         },
         {{"CmdFacturas", "9.000"}},
         false,
         true},
        {"a floating-point residue is no imbalance",
         [this] {
             // In doubles 0.1 + 0.2 is 0.30000000000000004, not 0.3, so an exact comparison with
             // the payment would report an imbalance.
             venta(0.1, "Cancelado");
             venta(0.2, "Cancelado");
             pago("Valor recibido ventas", 0.3, "Tarjeta");
         },
         {{"CmdVrefec", "0"}},
         true,
         false},
        {"diners, tips, deliveries, transfers and outflows",
         [this] {
             // The fourth argument holds the diners as text. Empty, "x" and 0.5 must not disturb
             // the caption, which reads 4; the price of 0 keeps these sales out of the balance.
             for (const char* p : {"", "x", "4", "0.5"})
                 venta(0, "Cancelado", QString(), p);
             // Tips count in cash and by card alike: 2,000 + 3,000 = 5,000.
             pago("Valor recibido propinas", 2000, "Efectivo");
             pago("Valor recibido propinas", 3000, "Tarjeta");
             // The upper-case name must be matched too, or the deliveries would show 1,000 instead
             // of 4,000 + 1,000 = 5,000.
             pago("VALOR RECIBIDO DOMICILIO", 4000, "Tarjeta");
             pago("Valor recibido domicilio", 1000, "Efectivo");
             // Only the cash purchase reaches the caption: 7,000, without the 9,000 paid by card.
             salida("Papa", "Compras y Gastos", 7000, "Efectivo");
             salida("Papa", "Compras y Gastos", 9000, "Tarjeta");
             // Transfers and cash supplier payments share one caption: -20,000 - 5,000 = -25,000.
             // The -6,000 by card stays out.
             salida("Consignacion", "Traslado Efectivo", -20000, "Efectivo");
             salida("Abono", "Pago Proveedores", -5000, "Efectivo");
             salida("Abono", "Pago Proveedores", -6000, "Tarjeta");
         },
         {{"Label12", "Ocupacion  4  Personas"},
          {"cmdValorPropinas", "5.000"},
          {"CmdDomicilios", "5.000"},
          {"CmdCyG", "7.000"},
          {"CmdVrtras", "-25.000"}},
         true,
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        diaVacio(50000, 1501);
        // The recorder keeps everything since the test began, so a warning from an earlier case
        // would be counted again here.
        mensajes.mensajes.clear();
        c.sembrar();
        // diaVacio does not empty Correcciones, so the entries are counted before the refresh and
        // only the increase is compared.
        const int auditoria = filas("Correcciones", "NombreProducto = 'Balance Inconsistente'");
        const PosicionCaja::Resultado r = refrescar();
        ASSERT_TRUE(r.leido);
        // value() gives an empty string for a missing key, so a caption that was never set fails
        // the comparison as well.
        for (auto it = c.captions.cbegin(); it != c.captions.cend(); ++it)
            EXPECT_EQ(r.captions.value(it.key()), it.value()) << it.key().toStdString();
        EXPECT_EQ(r.cierreVisible, c.cierre);
        EXPECT_EQ(r.balanceInconsistente, c.aviso);
        EXPECT_EQ(avisosBalance(), c.aviso ? 1 : 0);
        EXPECT_EQ(filas("Correcciones", "NombreProducto = 'Balance Inconsistente'") - auditoria,
                  c.aviso ? 1 : 0);
    }
}

TEST_P(PosicionCajaTest, AnImbalanceIsWarnedAndLoggedAtEveryRefresh)
{
    // A settled sale with no payment row is the simplest imbalance: the whole 10,000 is
    // unexplained.
    diaVacio();
    venta(10000, "Cancelado");
    refrescar();
    refrescar();
    EXPECT_EQ(avisosBalance(), 2);
    // The hour comes from the clock pinned in SetUp and the responsible person from the current
    // user, so both are known exactly.
    EXPECT_EQ(filas("Correcciones", "NombreProducto = 'Balance Inconsistente' AND Concepto = "
                                    "'Balance Inconsistente Hora 22:00:00' AND Estado = 'Comandas' AND "
                                    "responsable = 'ANA CAJERA'"),
              2);
}

TEST_P(PosicionCajaTest, ThePartialCloseNeedsItsSettingAndBothNeedTheRight)
{
    // An empty day balances, so the close flags depend here on the setting and the right alone.
    diaVacio();
    CierreParcial = true;
    PosicionCaja::Resultado r = refrescar();
    EXPECT_TRUE(r.cierreVisible);
    EXPECT_TRUE(r.cierreParcialVisible);
    CierreParcial = false;
    EXPECT_FALSE(refrescar().cierreParcialVisible);
    // usuario replaces the rights instead of adding to them, so this call takes "Cierre" away.
    usuario(QStringLiteral("ANA CAJERA"), {"Consultar Saldo Caja"});
    // Turned on again so that the missing right is the only thing left that can hide the partial
    // close.
    CierreParcial = true;
    r = refrescar();
    EXPECT_FALSE(r.cierreVisible);
    EXPECT_FALSE(r.cierreParcialVisible);
}

TEST_P(PosicionCajaTest, WithoutTheBalanceRightOnlyThePendingAmountAndInvoicesShow)
{
    diaVacio();
    venta(10000, "Pendiente");
    // PEDRO holds the tips right and still gets no tips control, because without the balance right
    // that one is not enough.
    usuario(QStringLiteral("PEDRO"), {"Consultar Valor Propinas", "Cierre"});
    PosicionCaja::Resultado r = refrescar();
    // Sorted on a copy, since the test is about which controls show and not about their order.
    QStringList mostrar = r.mostrar;
    mostrar.sort();
    EXPECT_EQ(mostrar, QStringList({"CmdFacturar", "CmdFacturas", "facturax"}));
    // Without the right the buttons fall back to plain words, so no amount is given away by a
    // caption.
    EXPECT_EQ(r.captions.value("CmdVentas"), "Movimiento");
    EXPECT_EQ(r.captions.value("CmdFacturas"), "Facturas");
    EXPECT_EQ(r.captions.value("CmdFacturar"), "10.000");

    // A discount row makes its control appear even for a user without the balance right.
    salida("Descuentos en Ventas", "Descuentos en Ventas", 1000, "Efectivo");
    EXPECT_TRUE(refrescar().mostrar.contains("cmdDescuentos"));

    // The opposite pair of rights: the balance shows, but the tips still need their own right.
    usuario(QStringLiteral("ANA CAJERA"), {"Consultar Saldo Caja"});
    r = refrescar();
    EXPECT_TRUE(r.mostrar.contains("CmdSaldo"));
    EXPECT_FALSE(r.mostrar.contains("cmdValorPropinas"));
}

TEST_P(PosicionCajaTest, TheAuxiliaryCashierSeesItsOwnRowsAndTheWholeDaysBalance)
{
    diaVacio(50000);
    const QString aux = QString::fromLatin1(PosicionCaja::kCajeroAuxiliar);
    // The auxiliary's sale has 2 diners and Ana's has 5, so the occupation below tells whether the
    // filter worked: 2, not 7.
    venta(10000, "Cancelado", QString(), "2", aux);
    pago("Valor recibido ventas", 10000, "Efectivo", aux);
    venta(30000, "Cancelado", QString(), "5");
    pago("Valor recibido ventas", 30000, "Efectivo");
    salida("Papa", "Compras y Gastos", 7000, "Efectivo");
    salida("Descuentos en Ventas", "Descuentos en Ventas", 500, "Efectivo");
    usuario(aux, {"Consultar Saldo Caja"});
    const PosicionCaja::Resultado r = refrescar();
    EXPECT_EQ(r.captions.value("CmdVentas"), "10.000");
    EXPECT_EQ(r.captions.value("CmdVrefec"), "10.000");
    EXPECT_EQ(r.captions.value("CmdCyG"), "0");
    // The 500 discount is Ana's, so the control may not be both shown and captioned for the
    // auxiliary.
    EXPECT_FALSE(r.mostrar.contains("cmdDescuentos") && r.captions.contains("cmdDescuentos"));
    EXPECT_EQ(r.captions.value("Label12"), "Ocupacion  2  Personas");
    EXPECT_EQ(r.captions.value("CmdSaldoI"), "50.000");
    EXPECT_EQ(r.captions.value("CmdSaldo"), "83.000"); // 50,000 + 40,000 - 7,000
    // The state keeps the filtered diners as well, not those of the whole day.
    EXPECT_DOUBLE_EQ(estado.Comensales, 2);
}

// A customer's deposit is money owed to that customer, not a transfer nor a supplier payment: it shows
// under its own heading, the transfers keep the rest and the balance is what it was.
TEST_P(PosicionCajaTest, CustomersDepositsShowUnderTheirOwnHeadingsApartFromTheTransfers)
{
    diaVacio(10000);
    salida("Consignacion", "Traslado Efectivo", -20000, "Efectivo");
    salida("Abono factura 80", "Pago Proveedores", -5000, "Efectivo");
    PosicionCaja::Resultado r = refrescar();
    // With no deposit stored yet, neither heading appears.
    EXPECT_FALSE(r.mostrar.contains("cmdAbonoPrePago") || r.mostrar.contains("cmdAbonoReserva"));

    ASSERT_EQ(AbonoPrePagoModelo().grabar({"345", 0, "Efectivo", "40.000"}), AbonoPrePagoModelo::Campo::Ninguno);
    // Books for the following day, so the deposit must count on the day it is received and not on
    // the day of the reservation. Each call needs its own table, and the last two arguments are
    // the cash and card amounts.
    const auto reservar = [](const QString& mesa, const QString& efectivo, const QString& tarjeta) {
        ReservasModelo reservas;
        ReservasModelo::Rechazo rechazo;
        ReservasModelo::Cajas cajas{"ANA DIAZ", "3005556677", FechaSistemaDia.addDays(1), "13:00:00", "4",
                                    mesa,       "",           efectivo,                  tarjeta,    ""};
        EXPECT_TRUE(reservas.guardar(cajas, rechazo)) << rechazo.texto.toStdString();
    };
    reservar("10", "20.000", "");
    reservar("11", "", "10.000"); // by card: no cash of the drawer, as a card payment to a supplier
    r = refrescar();
    ASSERT_TRUE(r.leido);
    EXPECT_EQ(r.captions.value("CmdVrtras"), "-25.000");
    EXPECT_EQ(r.captions.value("cmdAbonoPrePago"), "40.000");
    EXPECT_EQ(r.captions.value("cmdAbonoReserva"), "20.000");
    EXPECT_TRUE(r.mostrar.contains("cmdAbonoPrePago") && r.mostrar.contains("cmdAbonoReserva"));
    // Splitting the headings only moves money between them: -25,000 + 40,000 + 20,000 = 35,000,
    // the same as -25,000 + 60,000.
    EXPECT_DOUBLE_EQ(r.valores.traslados + r.valores.abonosPrePago + r.valores.abonosReserva, -25000 + 60000);
    // The caption must agree with the balance the orders' DAO works out by itself, or the two
    // would drift apart.
    EXPECT_EQ(r.captions.value("CmdSaldo"), Utilidades::FormatoMoneda(DAO_Comandas().saldoActual()));
    EXPECT_EQ(r.captions.value("CmdSaldo"), "45.000"); // 10.000 - 25.000 + 40.000 + 20.000

    usuario(QStringLiteral("PEDRO"), {"Cierre"}); // without the balance right, no deposit either
    r = refrescar();
    EXPECT_FALSE(r.mostrar.contains("cmdAbonoPrePago") || r.captions.contains("cmdAbonoPrePago"));
}

// TEST_P bodies do not run until their fixture is instantiated with parameters, so a new fixture
// needs its own line like this.
INSTANCIAR_POR_MOTOR(PosicionCajaTest);

} // namespace
