#include "orders/PruebaPedidos.h"

#include "foundation/base/Utilidades.h"
#include "foundation/db/BloqueoFilas.h"
#include "foundation/db/EsperaOcupada.h"
#include "foundation/db/MensajesBD.h"
#include "history/Dao_ConGen.h"
#include "invoices/ReversionFactura.h"
#include "ordering/ControlPago.h"
#include "ordering/DialogosPago.h"
#include "ordering/MediosPagoPrueba.h"
#include "orders/DAO_Comandas.h"
#include "ordering/TotalesCuenta.h"
#include "parties/DAO_Terceros.h"
#include "parties/cuentas/DAO_CxPg.h"
#include "parties/cuentas/DAO_Reservas.h"
#include "parties/panel/PrePagoModelo.h"
#include "support/FabricaImpresorasFalsa.h"
#include "support/DiscoVigilado.h"
#include "support/FallaInsercion.h"
#include "support/ImpresionQt.h"
#include "support/ListaImpresorasFalsa.h"
#include "support/TecladoNumerico.h"
#include "support/TextoImpreso.h"

#include <QMap>
#include <QRegularExpression>

#include <memory>

namespace
{

// The dialogs of the payment flows, answering what the test says.
class DialogosFalsos : public DialogosPago
{
public:
    qint64 clienteCredito(QString& fecha) override
    {
        abiertos << "cliente";
        fecha = fechaPago;
        return tercero;
    }
    qint64 empleado(const QString& accesos) override
    {
        abiertos << "empleado " + accesos;
        return tercero;
    }
    qint64 prePago(double valorVenta, QString& fecha, QString& cuenta) override
    {
        abiertos << QString("prepago %1").arg(valorVenta);
        fecha = fechaPago;
        cuenta = cuentaPrePago;
        return tercero;
    }
    QString conceptoCortesia() override
    {
        abiertos << "cortesia";
        return concepto;
    }

    qint64 tercero = 0;
    QString fechaPago;
    QString cuentaPrePago;
    QString concepto;
    QStringList abiertos;
};

// Positions of the methods the tests use.
enum { kEfectivo, kTarjeta, kCortesia, kCupo, kCredito };

// Settling accounts from the payment panel's work, on the real order store, printer recorder and
// message recorder.
class ControlPagoTest : public PruebaPedidos
{
protected:
    void SetUp() override
    {
        PruebaPedidos::SetUp();
        conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio, PrecioUnidad) VALUES "
                       "('101', 'SOPA', 'COCINA', 0)");
        conn().comando("INSERT INTO TERCEROS (nombre, IdDocumento) VALUES ('Ana Gomez', '52100')");
        ana = cuenta("SELECT idTercero FROM TERCEROS WHERE nombre = 'Ana Gomez'");
        MediosPago = {medioPago("Efectivo"), medioPago("Tarjeta"), medioPago("Cortesia"),
                      medioPago("Cupo Credito"), medioPago("Credito", "CLIENTE, ")};
        NombreFacturaCerrada = "Factura";
        NumeroMesaFactura = true;
        ImprimirAlGrabar = "No Aplica";
    }

    std::unique_ptr<ControlPago> panel()
    {
        auto p = std::make_unique<ControlPago>(dialogos);
        p->alFinalizar = [this] { ++finalizados; };
        p->alRecargar = [this] { ++recargas; };
        return p;
    }
    // An open account of one stored line, as the order screen hands it over; a new counter sale's or
    // delivery's line is not stored yet.
    CuentaPorCobrar abierta(const QString& mesa, double valor, double propina = 0)
    {
        CuentaPorCobrar c;
        c.mesa = mesa;
        c.valorCuenta = valor;
        c.valorPropina = propina;
        clsComandas l;
        l.setCodigoAB("101");
        l.setNombreProducto("SOPA");
        l.setCantidad(-1);
        l.setValor(valor);
        if (mesa != "MOSTRADOR" && mesa != "DOMICILIO")
            l.setId(linea(mesa, "SOPA", 1, valor));
        c.pedido = {l};
        return c;
    }
    // The payment rows of an invoice: label, amount received and the change noted.
    QStringList pagos(qint64 factura)
    {
        QStringList r;
        for (Recordset rs =
                 conn().Query("SELECT Detalle, Valor, Detalle1 FROM Comandas WHERE idFactura = ? AND "
                              "Concepto = 'Caja Recibido' ORDER BY IdComanda",
                              {factura});
             !rs.Eof(); rs.MoveNext())
            r << QString("%1 %2 %3")
                     .arg(rs.texto("Detalle"))
                     .arg(-rs.numero("Valor"))
                     .arg(rs.texto("Detalle1"));
        return r;
    }
    int facturasImpresas()
    {
        int n = 0;
        for (const auto& d : fabrica.impresos())
            n += textoImpreso(*d.impresora).value(1).startsWith("Factura No") ? 1 : 0;
        return n;
    }
    QStringList cxpg()
    {
        QStringList r;
        for (Recordset rs =
                 conn().Query("SELECT IdEmpleado, Valor, Concepto, IdProducto, IdFactura FROM CXPG "
                              "ORDER BY IdComanda");
             !rs.Eof(); rs.MoveNext())
            r << QString("%1 %2 %3 %4 %5")
                     .arg(rs.texto("IdEmpleado"))
                     .arg(rs.numero("Valor"))
                     .arg(rs.texto("Concepto"), rs.texto("IdProducto"), rs.texto("IdFactura"));
        return r;
    }
    void quitarFalla(const QString& tabla)
    {
        if (conn().motor() == MotorBD::SQLite) {
            conn().comando("DROP TRIGGER falla");
        } else {
            conn().comando("DROP TRIGGER falla ON " + tabla);
            conn().comando("DROP FUNCTION falla()");
        }
    }
    // What an invoice's payment rows received, by row name ("Valor recibido ventas", "... propinas").
    QMap<QString, double> recibido(qint64 factura)
    {
        QMap<QString, double> r;
        for (Recordset rs = conn().Query("SELECT NombreProducto, Valor FROM Comandas WHERE idFactura = ? AND "
                                         "Concepto = 'Caja Recibido'",
                                         {factura});
             !rs.Eof(); rs.MoveNext())
            r[rs.texto("NombreProducto")] -= rs.numero("Valor");
        return r;
    }
    int abiertas(const QString& mesa)
    {
        return cuenta("SELECT COUNT(*) FROM Comandas WHERE idMesa = ? AND Estado = 'Pendiente'", {mesa});
    }

    ListaImpresorasFalsa lista{{"Caja"}};
    FabricaImpresorasFalsa fabrica;
    DialogosFalsos dialogos;
    int ana = 0;
    int finalizados = 0;
    int recargas = 0;
};

TEST_P(ControlPagoTest, CashPaysWithChangeAndPaymentsAreStoredCashFirst)
{
    const struct {
        QString mesa;
        double valor;
        QList<std::pair<int, double>> entradas;
        QString cambio; // empty: no question
        QStringList filas;
    } casos[] = {
        {"5", 27500, {{kEfectivo, 30000}}, "2.500", {"Efectivo 27500 2500"}},
        {"6",
         20000,
         {{kTarjeta, 12000}, {kEfectivo, 10000}},
         "2.000",
         {"Efectivo 8000 2000", "Tarjeta 12000 0"}},
        {"7", 20000, {{kTarjeta, 20000}}, "", {"Tarjeta 20000 0"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mesa.toStdString());
        mensajes.mensajes.clear();
        mensajes.respuestas = {true};
        auto p = panel();
        p->cargaCuenta(abierta(c.mesa, c.valor));
        for (const auto& [posicion, monto] : c.entradas) {
            p->elegirMedio(posicion);
            p->agregarMonto(monto);
        }
        ASSERT_GT(p->numeroFactura(), 0) << mensajes.textos().join("|").toStdString();
        EXPECT_EQ(pagos(p->numeroFactura()), c.filas);
        EXPECT_EQ(abiertas(c.mesa), 0);
        ASSERT_EQ(mensajes.mensajes.size(), c.cambio.isEmpty() ? 0 : 1);
        if (!c.cambio.isEmpty()) {
            EXPECT_EQ(mensajes.mensajes[0].titulo, "Confirmacion de Pago");
            EXPECT_TRUE(mensajes.mensajes[0].texto.endsWith("Y debe dar un Cambio de $ " + c.cambio));
        }
    }
    EXPECT_EQ(finalizados, 3);
}

TEST_P(ControlPagoTest, ChangeRefusedOrImpossibleSavesNothing)
{
    const struct {
        const char* caso;
        QList<std::pair<int, double>> entradas;
        QString mensaje;
    } casos[] = {
        {"cambio rechazado",
         {{kEfectivo, 25000}},
         "Usted esta recibiendo en Total $ 25.000\r\nDe un valor de    $ "
         "20.000\r\nY debe dar un Cambio de $ 5.000"},
        {"solo tarjeta", {{kTarjeta, 25000}}, "Este Medio de pago no Permite Cambio "},
        {"cambio mayor que el efectivo",
         {{kEfectivo, 2000}, {kTarjeta, 23000}},
         "Este Medio de pago no Permite Cambio "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        mensajes.mensajes.clear();
        mensajes.respuestas = {false};
        finalizados = 0;
        auto p = panel();
        p->cargaCuenta(abierta("5", 20000));
        for (const auto& [posicion, monto] : c.entradas) {
            p->elegirMedio(posicion);
            p->agregarMonto(monto);
        }
        EXPECT_EQ(mensajes.textos(), QStringList{c.mensaje});
        EXPECT_EQ(finalizados, 1);
        EXPECT_EQ(p->numeroFactura(), 0);
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE Concepto = 'Caja Recibido'"), 0);
    }
}

TEST_P(ControlPagoTest, InvoiceCopiesFollowTheSettingsAndTheCopyQuestionAlwaysComes)
{
    PreguntarCopiaFactura = true;
    const struct {
        QString imprimir;
        int copias;
        bool otraCopia;
        bool recibo;
        int impresas;
    } casos[] = {
        {"Aplica", 2, false, false, 2}, {"Aplica", 0, false, true, 0}, {"No Aplica", 3, true, false, 1}};
    int mesa = 10;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.copias);
        ImprimirAlGrabar = c.imprimir;
        NumeroCopiasFacturas = c.copias;
        ImprimirReciboPago = c.recibo;
        fabrica.intentos.clear();
        mensajes.mensajes.clear();
        mensajes.respuestas = {c.otraCopia};
        auto p = panel();
        const QString idMesa = QString::number(++mesa);
        p->cargaCuenta(abierta(idMesa, 20000));
        p->pagoTotal();
        ASSERT_GT(p->numeroFactura(), 0);
        EXPECT_EQ(facturasImpresas(), c.impresas);
        EXPECT_EQ(fabrica.impresos().size(), c.impresas + (c.recibo ? 1 : 0));
        EXPECT_EQ(mensajes.textos(), QStringList{"Desea Imprimir una copia de la Factura"});
    }
}

TEST_P(ControlPagoTest, APrinterFaultAfterTheSettlementIsToldAndTheAccountStaysSettled)
{
    ImprimirAlGrabar = "Aplica";
    NumeroCopiasFacturas = 1;
    fabrica.fallan = {"Caja"};
    auto p = panel();
    p->cargaCuenta(abierta("5", 20000));
    p->pagoTotal();
    ASSERT_GT(p->numeroFactura(), 0);
    EXPECT_EQ(pagos(p->numeroFactura()), QStringList{"Efectivo 20000 0"});
    EXPECT_EQ(finalizados, 1);
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(mensajes.mensajes[0].texto.startsWith(
        QString("La factura %1 quedó registrada, pero no se pudo imprimir").arg(p->numeroFactura())));
}

TEST_P(ControlPagoTest, ACounterSaleIsSavedSettledAndInvoicedUnderTheNextCounterId)
{
    ImprimirAlGrabar = "Aplica";
    NumeroCopiasFacturas = 1;
    auto p = panel();
    p->cargaCuenta(abierta("MOSTRADOR", 15000));
    p->pagoTotal();
    ASSERT_GT(p->numeroFactura(), 0) << mensajes.textos().join("|").toStdString();
    EXPECT_EQ(p->mesa(), "1001");
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE idMesa = '1001' AND Estado = 'Cancelado' AND "
                     "Concepto = 'Ventas' AND idFactura = ?",
                     {p->numeroFactura()}),
              1);
    EXPECT_EQ(DAO_Comandas().getPersonasCuenta("1001", p->numeroFactura()), 1);
    ASSERT_EQ(fabrica.impresos().size(), 1);
    EXPECT_EQ(textoImpreso(*fabrica.impresos().first().impresora).value(2), "Mostrador  1");
}

// A new delivery paid at once, without being saved first, is stored under the next delivery number
// as a saved one is: its charge is received, printed and counted as the delivery charge, never as a
// tip, and two new deliveries never share one account.
TEST_P(ControlPagoTest, ANewDeliveryPaidAtOnceIsNumberedAndChargedAsADelivery)
{
    ImprimirAlGrabar = "Aplica";
    NumeroCopiasFacturas = 1;
    Propina = true;
    Servicio = 10;
    ValorDomicilio = 3000;
    ConceptoDomicilio = "Domicilio";
    for (const char* numero : {"2001", "2002"}) {
        fabrica.intentos.clear();
        auto p = panel();
        CuentaPorCobrar c = abierta("DOMICILIO", 25000);
        c.valorPropina = 3000;
        p->cargaCuenta(c);
        p->pagoTotal();
        ASSERT_GT(p->numeroFactura(), 0) << mensajes.textos().join("|").toStdString();
        EXPECT_EQ(p->mesa(), numero);
        EXPECT_EQ(recibido(p->numeroFactura()),
                  (QMap<QString, double>{{"Valor recibido domicilio", 3000}, {"Valor recibido ventas", 25000}}));
        ASSERT_EQ(fabrica.impresos().size(), 1);
        const QStringList factura = textoImpreso(*fabrica.impresos().first().impresora);
        EXPECT_EQ(factura.filter(QRegularExpression("^DOMICILIO\\s+3\\.000$")).size(), 1) << factura.join("\n").toStdString();
        EXPECT_TRUE(factura.filter("PROPINA").isEmpty()) << factura.join("\n").toStdString();
    }
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE idMesa = 'DOMICILIO'"), 0);
}

// A counter account is charged a tip only with "Cobrar propina en mostrador": without it, whatever tip
// the host hands over, the amount to collect, the change and the stored payments hold none, and the
// cashier is offered no tip to type.
TEST_P(ControlPagoTest, ACounterAccountIsChargedATipOnlyWithItsSetting)
{
    Propina = true;
    Servicio = 10;
    const struct {
        bool propinaMostrador;
        QString cambio;
        QMap<QString, double> filas;
    } casos[] = {
        {false, "6.000", {{"Valor recibido ventas", 14000}}},
        {true, "4.750", {{"Valor recibido ventas", 14000}, {"Valor recibido propinas", 1250}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.propinaMostrador);
        PropinaMostrador = c.propinaMostrador;
        conn().comando("DELETE FROM Comandas WHERE idMesa = '1003'");
        mensajes.mensajes.clear();
        mensajes.respuestas = {true};
        auto p = panel();
        p->cargaCuenta(abierta("1003", 14000, 1250));
        EXPECT_EQ(p->propinaEditable(), c.propinaMostrador);
        p->agregarMonto(20000);
        ASSERT_GT(p->numeroFactura(), 0) << mensajes.textos().join("|").toStdString();
        ASSERT_FALSE(mensajes.mensajes.isEmpty());
        EXPECT_TRUE(mensajes.mensajes[0].texto.endsWith("Y debe dar un Cambio de $ " + c.cambio));
        EXPECT_EQ(recibido(p->numeroFactura()), c.filas);
    }
}

// The tip the cashier types ("Propina") is what the host shows and what the settlement stores; a
// cancelled question keeps the tip in effect and a negative amount is refused.
TEST_P(ControlPagoTest, ATypedTipReachesTheHostAndTheSettlement)
{
    Propina = true;
    Servicio = 10;
    QList<double> oidas;
    auto p = panel();
    p->alCambiarPropina = [&oidas](double propina) { oidas << propina; };
    p->cargaCuenta(abierta("5", 20000, 2000));
    ASSERT_TRUE(p->propinaEditable());

    mensajes.numeros = {-500};
    p->pedirPropina();
    EXPECT_EQ(mensajes.textos().last(), "Escriba una propina de cero o más");
    EXPECT_EQ(p->modelo().propina(), 2000);
    p->pedirPropina(); // closed without typing: the tip offered comes back
    EXPECT_EQ(p->modelo().propina(), 2000);
    mensajes.numeros = {3500};
    p->pedirPropina();
    EXPECT_EQ(p->modelo().propina(), 3500);
    EXPECT_EQ(p->modelo().totalCobrar(), 23500);
    EXPECT_EQ(oidas, (QList<double>{2000, 3500}));

    p->pagoTotal();
    ASSERT_GT(p->numeroFactura(), 0) << mensajes.textos().join("|").toStdString();
    EXPECT_EQ(recibido(p->numeroFactura()),
              (QMap<QString, double>{{"Valor recibido ventas", 20000}, {"Valor recibido propinas", 3500}}));
}

// The tip typed in the number box is pesos: what is no amount ("1.50.000", ".", an emptied box) or
// not a clear one ("20,000") is refused there, and the box closed by its ✕ leaves the tip as it was,
// never $1. "20.000" is twenty thousand.
TEST_P(ControlPagoTest, ATipTheNumberBoxRefusesLeavesTheTipAsItWas)
{
    Propina = true;
    Servicio = 10;
    auto p = panel();
    p->cargaCuenta(abierta("5", 20000, 2000));
    TecladoNumerico teclado;
    teclado.conTeclado = true;
    for (const char* malo : {"1.50.000", ".", "", "20,000"}) {
        SCOPED_TRACE(malo);
        teclado.teclas = QString::fromLatin1(malo);
        teclado.rechazos = 0;
        p->pedirPropina();
        EXPECT_EQ(teclado.rechazos, 1) << teclado.tecleado.toStdString();
        EXPECT_EQ(p->modelo().propina(), 2000);
    }
    teclado.teclas = "20.000";
    p->pedirPropina();
    EXPECT_EQ(p->modelo().propina(), 20000);
}

TEST_P(ControlPagoTest, WithLocatorBillingANewCounterSaleTakesTheLocatorTyped)
{
    FacturacionLocalizador = true;
    auto p = panel();
    p->cargaCuenta(abierta("MOSTRADOR", 15000));
    mensajes.numeros = {0};
    p->pagoTotal();
    EXPECT_EQ(mensajes.textos(), QStringList({"Localizador", "Escriba un numero de localizador valido"}));
    EXPECT_EQ(p->modelo().filas().size(), 0);

    mensajes.numeros = {12};
    p->pagoTotal();
    ASSERT_GT(p->numeroFactura(), 0) << mensajes.textos().join("|").toStdString();
    EXPECT_EQ(p->mesa(), "12");
    EXPECT_EQ(
        cuenta("SELECT COUNT(*) FROM Comandas WHERE idMesa = '12' AND idFactura = ?", {p->numeroFactura()}),
        2);

    // A stored account keeps its id: no locator is asked.
    mensajes.mensajes.clear();
    p->cargaCuenta(abierta("5", 20000));
    p->pagoTotal();
    EXPECT_TRUE(mensajes.textos().isEmpty());
    EXPECT_EQ(p->mesa(), "5");
}

TEST_P(ControlPagoTest, AChargePostsWhatItPaysInTheSameTransactionAsTheInvoice)
{
    dialogos.tercero = ana;
    auto p = panel();
    p->cargaCuenta(abierta("5", 20000));
    p->agregarMonto(5000);
    p->elegirMedio(kCredito);
    ASSERT_GT(p->numeroFactura(), 0) << mensajes.textos().join("|").toStdString();
    const QString n = QString::number(p->numeroFactura());
    EXPECT_EQ(dialogos.abiertos, QStringList{"cliente"});
    EXPECT_EQ(cxpg(), QStringList{QString("%1 15000 Consumo Factura N° %2 ND %2").arg(ana).arg(n)});
    EXPECT_EQ(pagos(p->numeroFactura()), QStringList({"Efectivo 5000 0", "Credito 15000 0"}));
    EXPECT_EQ(finalizados, 1);
}

TEST_P(ControlPagoTest, AFailedPostingOrARefusedSettlementLeavesTheAccountOpenAndUnprinted)
{
    ImprimirAlGrabar = "Aplica";
    NumeroCopiasFacturas = 1;
    dialogos.tercero = ana;
    const struct {
        const char* tabla;
        const char* condicion;
    } casos[] = {{"CXPG", "1 = 1"}, {"Comandas", "NEW.Concepto = 'Caja Recibido'"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tabla);
        provocarFallaInsercion(conn(), c.tabla, c.condicion);
        mensajes.mensajes.clear();
        finalizados = recargas = 0;
        auto p = panel();
        p->cargaCuenta(abierta("5", 20000));
        p->agregarMonto(5000);
        p->elegirMedio(kCredito);
        EXPECT_EQ(p->numeroFactura(), 0);
        EXPECT_EQ(
            cuenta("SELECT COUNT(*) FROM Comandas WHERE Concepto = 'Caja Recibido' OR Estado = 'Cancelado'"),
            0);
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM CXPG"), 0);
        EXPECT_EQ(abiertas("5"), 1);
        EXPECT_TRUE(fabrica.impresos().isEmpty());
        EXPECT_EQ(finalizados, 0);
        EXPECT_EQ(recargas, 1);
        // One message, about the failure: nothing was changed by another station.
        EXPECT_EQ(mensajes.textos().size(), 1) << mensajes.textos().join("|").toStdString();
        EXPECT_FALSE(mensajes.textos().join("|").contains("otra estación"));
        // Nothing more can be collected on the stale account.
        p->pagoTotal();
        EXPECT_EQ(p->numeroFactura(), 0);
        quitarFalla(c.tabla);
        conn().comando("DELETE FROM Comandas WHERE idMesa = '5'");
    }
}

TEST_P(ControlPagoTest, TheSecondOfTwoPanelsOnOneTableIsToldTheAccountChanged)
{
    ImprimirAlGrabar = "Aplica";
    NumeroCopiasFacturas = 1;
    const CuentaPorCobrar mesa5 = abierta("5", 20000);
    auto primero = panel();
    auto segundo = panel();
    primero->cargaCuenta(mesa5);
    segundo->cargaCuenta(mesa5);

    primero->agregarMonto(20000);
    ASSERT_GT(primero->numeroFactura(), 0);
    segundo->agregarMonto(20000);
    EXPECT_EQ(segundo->numeroFactura(), 0);
    EXPECT_EQ(mensajes.textos(),
              QStringList{QString("La mesa 5 ya fue cobrada en otra estación con la factura N° %1; no se "
                                  "registró este cobro.")
                              .arg(primero->numeroFactura())});
    EXPECT_EQ(cuenta("SELECT COUNT(DISTINCT idFactura) FROM Comandas WHERE idMesa = '5'"), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE Concepto = 'Caja Recibido'"), 1);
    EXPECT_EQ(facturasImpresas(), 1);
    EXPECT_EQ(finalizados, 1);
    EXPECT_EQ(recargas, 1);
}

// Another station holding the account past the wait is not a change to it: the cashier is told
// the database is busy, the panel stays on the account, and the same payment goes through once the
// other station is done.
TEST_P(ControlPagoTest, ABusyDatabaseIsToldApartFromAChangedAccount)
{
    EsperaOcupada::fijarEsperaMaximaMs(300);
    const CuentaPorCobrar mesa5 = abierta("5", 20000);
    auto otra = bd().otraConexion();
    otra->BeginTrans();
    otra->Query("SELECT IdComanda FROM Comandas WHERE idMesa = '5'" + BloqueoFilas::clausula(*otra));
    if (otra->motor() == MotorBD::SQLite)
        otra->comando("UPDATE Comandas SET Detalle2 = Detalle2 WHERE idMesa = '5'");
    auto p = panel();
    p->cargaCuenta(mesa5);
    p->agregarMonto(20000);
    EXPECT_EQ(p->numeroFactura(), 0);
    EXPECT_FALSE(p->bloqueada());
    EXPECT_EQ(recargas, 0);
    EXPECT_EQ(mensajes.textos(), QStringList{MensajesBD::ocupada() + "\nLa cuenta sigue abierta."});
    otra->RollbackTrans();
    EsperaOcupada::fijarEsperaMaximaMs(0);
    p->pagoTotal();
    EXPECT_GT(p->numeroFactura(), 0) << mensajes.textos().join("|").toStdString();
}

TEST_P(ControlPagoTest, TheCreditQuotaPostsTheRemainderOrRefusesAndStaysOnTheAccount)
{
    auto p = panel();
    p->cargaCuenta(abierta("5", 20000));
    p->agregarMonto(4000);
    p->elegirMedio(kCupo);
    EXPECT_EQ(mensajes.textos(), QStringList{"Registro no realizado"});
    EXPECT_EQ(mensajes.mensajes[0].titulo, NombreEstablecimiento);
    EXPECT_EQ(finalizados, 0);
    EXPECT_EQ(abiertas("5"), 1);

    dialogos.tercero = ana;
    p->elegirMedio(kCupo);
    EXPECT_EQ(dialogos.abiertos, QStringList({"prepago 16000", "prepago 16000"}));
    ASSERT_GT(p->numeroFactura(), 0);
    const QString n = QString::number(p->numeroFactura());
    EXPECT_EQ(cxpg(), QStringList{QString("%1 16000 Pago por abono Factura %2 ND %2").arg(ana).arg(n)});
    EXPECT_EQ(finalizados, 1);
}

TEST_P(ControlPagoTest, ACourtesyConvertsOnlyWithAConcept)
{
    auto p = panel();
    p->cargaCuenta(abierta("5", 20000));
    p->elegirMedio(kCortesia);
    EXPECT_EQ(abiertas("5"), 1);
    EXPECT_EQ(finalizados, 0);

    // A conversion the database refuses converts nothing and stays on the account.
    dialogos.concepto = "Consumo Empleados";
    provocarFallaInsercion(conn(), "Correcciones", "1 = 1");
    p->elegirMedio(kCortesia);
    EXPECT_EQ(abiertas("5"), 1);
    EXPECT_EQ(finalizados, 0);
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(mensajes.mensajes[0].texto.startsWith("No se pudo registrar la cortesía."));
    quitarFalla("Correcciones");

    p->elegirMedio(kCortesia);
    EXPECT_EQ(abiertas("5"), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE idMesa = '5' AND Estado = 'Cortesia'"), 1);
    EXPECT_EQ(finalizados, 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE Concepto = 'Caja Recibido'"), 0);

    // A counter sale given away is saved under the next counter id with nobody served.
    auto mostrador = panel();
    mostrador->cargaCuenta(abierta("MOSTRADOR", 15000));
    mostrador->elegirMedio(kCortesia);
    EXPECT_EQ(mostrador->mesa(), "1001");
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE idMesa = '1001' AND Estado = 'Cortesia' "
                     "AND Detalle2 = ''"),
              1);
    EXPECT_EQ(finalizados, 2);
}

TEST_P(ControlPagoTest, AnAccountWorthNothingIsNotSettled)
{
    auto p = panel();
    p->cargaCuenta(abierta("5", 0));
    EXPECT_EQ(mensajes.textos(), QStringList{"La cuenta no tiene valor por cobrar"});
    p->agregarMonto(1000);
    p->pagoTotal();
    EXPECT_EQ(p->numeroFactura(), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE Concepto = 'Caja Recibido'"), 0);
    EXPECT_EQ(finalizados, 0);
}

// HAMBURGUESA 18.000 and CERVEZA 7.000 at 8 %, a discount of 5.000 and a 10 % tip: the order
// screen's totals, what the settlement stores, the printed invoice and the invoice read again (its
// copies and the history start from it) give one base and one tax, and base + tax + tip is what was
// paid.
TEST_P(ControlPagoTest, ADiscountedBillWithATipHasOneBaseAndTaxEverywhere)
{
    Propina = true;
    Servicio = 10;
    Regimen = "Comun";
    ImprimirAlGrabar = "Aplica";
    NumeroCopiasFacturas = 1;
    struct Producto {
        const char* nombre;
        double valor;
    };
    QList<LineaPedido> enPantalla;
    CuentaPorCobrar c;
    c.mesa = "2";
    for (const Producto& producto : {Producto{"HAMBURGUESA", 18000}, Producto{"CERVEZA", 7000}}) {
        const double impuesto = producto.valor - producto.valor / 1.08;
        const int id = linea("2", producto.nombre, 1, producto.valor);
        conn().comando("UPDATE Comandas SET ImpX = '8', ImpVr = ?, BImp = ? WHERE IdComanda = ?",
                       {impuesto, producto.valor - impuesto, id});
        LineaPedido l;
        l.valor = producto.valor;
        l.impuestoValor = impuesto;
        l.impuestoNombre = "8";
        enPantalla << l;
        clsComandas pedida;
        pedida.setCodigoAB("101");
        pedida.setNombreProducto(producto.nombre);
        pedida.setCantidad(-1);
        pedida.setValor(producto.valor);
        pedida.setImpX("8");
        pedida.setImpVr(impuesto);
        pedida.setBImp(producto.valor - impuesto);
        pedida.setId(id);
        c.pedido << pedida;
    }
    const TotalesCuenta pantalla = TotalesCuenta::calcular(enPantalla, 20, DatosTercero(), "2", -1);
    QMap<QString, double> filasPantalla;
    for (const TotalesCuenta::Fila& f : pantalla.filas)
        filasPantalla[f.etiqueta] = f.monto;
    const double base = filasPantalla.value("Base 8"), impuesto = filasPantalla.value("8");
    EXPECT_EQ(pantalla.valorDescuento, 5000);
    EXPECT_EQ(pantalla.valorCuenta, 20000);
    EXPECT_EQ(base + impuesto, 20000);
    EXPECT_EQ(impuesto, std::round(impuesto)) << "the tax is whole pesos";
    EXPECT_EQ(pantalla.valorPropina, 1850);

    c.valorCuenta = pantalla.valorCuenta;
    c.valorPropina = pantalla.valorPropina;
    c.valorDescuento = pantalla.valorDescuento;
    c.porcentajeDescuento = 20;
    auto p = panel();
    p->cargaCuenta(c);
    p->pagoTotal();
    const qint64 factura = p->numeroFactura();
    ASSERT_GT(factura, 0) << mensajes.textos().join("|").toStdString();
    EXPECT_EQ(recibido(factura),
              (QMap<QString, double>{{"Valor recibido ventas", 20000}, {"Valor recibido propinas", 1850}}));
    EXPECT_EQ(cuenta("SELECT SUM(BImp) FROM Comandas WHERE idFactura = ? AND Concepto = 'Ventas'", {factura}),
              base);
    EXPECT_EQ(cuenta("SELECT SUM(ImpVr) FROM Comandas WHERE idFactura = ? AND Concepto = 'Ventas'", {factura}),
              impuesto);

    qint64 numero = factura;
    QString mesa = "2";
    const DatosCuenta leida = DAO_Comandas().getCuenta(numero, mesa, 0);
    ASSERT_EQ(leida.Impuestos.size(), 1);
    EXPECT_EQ(leida.Impuestos[0].Base, base);
    EXPECT_EQ(leida.Impuestos[0].Valor, impuesto);
    EXPECT_EQ(leida.Total, 20000);
    EXPECT_EQ(leida.PagadoPropina, 1850);

    ASSERT_EQ(fabrica.impresos().size(), 1);
    const QStringList texto = textoImpreso(*fabrica.impresos().first().impresora);
    const auto monto = [&texto](const QString& patron) {
        const QRegularExpression fila("^" + patron + R"(\s+(-?\$?\s?-?[\d.]+)$)");
        for (const QString& t : texto)
            if (const auto m = fila.match(t.trimmed()); m.hasMatch())
                return m.captured(1);
        return QString("ninguna");
    };
    EXPECT_EQ(monto("Descuento en Ventas"), "-5.000") << texto.join("\n").toStdString();
    EXPECT_EQ(monto("PROPINA"), "1.850") << texto.join("\n").toStdString();
    EXPECT_EQ(monto("TOTAL"), "21.850");
    EXPECT_EQ(monto(R"(8\s+)" + QRegularExpression::escape(Utilidades::FormatoMoneda(base))),
              Utilidades::FormatoMoneda(impuesto))
        << "the tax row: base and tax";

    // The day in the history: "Histórico de Facturas" lists what was paid for the sale.
    Dao_ConGen().setComandasComanCyG();
    QString desde = FechaSistema, hasta;
    Recordset historico = Dao_ConGen().FacturasDia(desde, hasta);
    ASSERT_FALSE(historico.Eof());
    EXPECT_EQ(QStringList({historico.texto("Total"), historico.texto("SubTotal"), historico.texto("Impuesto")}),
              QStringList({Utilidades::FormatoMoneda(20000), Utilidades::FormatoMoneda(base),
                           Utilidades::FormatoMoneda(impuesto)}));
}

// "Cupo Credito" on a prepaid account: the sale is charged to the account, whose balance falls and
// whose statement lists the invoice; a balance short of the sale charges nothing and keeps the
// account open.
TEST_P(ControlPagoTest, APrepaidAccountPaysTheSaleItsBalanceCovers)
{
    ASSERT_EQ(AbonoPrePagoModelo().grabar({"52111222", 1, "Efectivo", "40.000"}), AbonoPrePagoModelo::Campo::Ninguno);
    mensajes.mensajes.clear();
    dialogos.tercero = 2;
    dialogos.cuentaPrePago = "02 - 52111222";

    auto corta = panel();
    corta->cargaCuenta(abierta("5", 40050));
    corta->elegirMedio(kCupo);
    EXPECT_EQ(corta->numeroFactura(), 0);
    EXPECT_TRUE(mensajes.textos().join("|").contains("no cubre el valor de la venta"))
        << mensajes.textos().join("|").toStdString();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM CXPG"), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE Concepto = 'Caja Recibido'"), 0);
    EXPECT_EQ(abiertas("5"), 1);
    conn().comando("DELETE FROM Comandas WHERE idMesa = '5'");

    auto p = panel();
    p->cargaCuenta(abierta("6", 34950));
    p->elegirMedio(kCupo);
    ASSERT_GT(p->numeroFactura(), 0) << mensajes.textos().join("|").toStdString();
    const QString n = QString::number(p->numeroFactura());
    EXPECT_EQ(cxpg().last(), QString("2 34950 02 - 52111222 ND %1").arg(n));
    EXPECT_EQ(pagos(p->numeroFactura()), QStringList{"Cupo Credito 34950 0"});
    AbonoPrePagoModelo estado;
    Recordset movimientos = estado.consultar(1, "52111222");
    QStringList detalles;
    for (; !movimientos.Eof(); movimientos.MoveNext())
        detalles << movimientos.texto("DETALLE");
    EXPECT_EQ(detalles, (QStringList{"ABONO Efectivo", "CONSUMO FACTURA N° " + n}));
    EXPECT_EQ(estado.total(), 5050);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE idFactura = ? AND Tercero = '2'", {p->numeroFactura()}),
              0)
        << "the prepaid accounts' party is no customer of the invoice";
}

// The deposit of the table's reservation of the day pays its part of the bill: the panel shows it
// as paid and asks only the rest, the invoice lists it among its payments and the reservation is
// fulfilled in the settlement's transaction. A deposit changed by another station after the panel
// read it refuses the settlement with nothing written; the next bill of the table finds no deposit.
TEST_P(ControlPagoTest, AReservationsDepositPaysPartOfItsTablesBillOnce)
{
    DAO_Reservas reservas;
    const DatosTercero cliente = DAO_Terceros().getTercero(ana);
    const int id = reservas.RegistrarReserva(cliente, FechaSistemaDia, "13:00", 2, "Mesa 2", "", 20000, 0, 0);

    auto cambiada = panel();
    cambiada->cargaCuenta(abierta("2", 25000));
    EXPECT_EQ(cambiada->modelo().saldo(), 5000);
    reservas.ModificarReserva(id, cliente, FechaSistemaDia, "13:00", 2, "Mesa 2", "", true, 1000, 0, 0);
    cambiada->agregarMonto(5000);
    EXPECT_EQ(cambiada->numeroFactura(), 0);
    EXPECT_EQ(abiertas("2"), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE Concepto = 'Caja Recibido'"), 0);
    EXPECT_TRUE(mensajes.textos().join("|").contains("ya no es el que se mostró"))
        << mensajes.textos().join("|").toStdString();

    auto p = panel();
    p->cargaCuenta(abierta("2", 25000));
    ASSERT_EQ(p->modelo().filas().size(), 1);
    EXPECT_EQ(p->modelo().filas()[0].medio, "Abono Reserva");
    EXPECT_EQ(p->modelo().filas()[0].monto, 21000);
    EXPECT_EQ(p->modelo().textoPorPagar(), "Por pagar " + Utilidades::FormatoMoneda(4000));
    mensajes.respuestas = {true};
    p->agregarMonto(10000);
    ASSERT_GT(p->numeroFactura(), 0) << mensajes.textos().join("|").toStdString();
    EXPECT_EQ(pagos(p->numeroFactura()), (QStringList{"Efectivo 4000 6000", "Abono Reserva 21000 0"}));
    EXPECT_EQ(valor("SELECT Estado FROM RESERVAS WHERE IdCodigo = ?", {id}).toString(), "Cumplida");
    // The deposit is the customer's advance spent by the invoice: its postings settled by it, no
    // outflow of the day.
    EXPECT_EQ(valor("SELECT Especie FROM Comandas WHERE idFactura = ? AND ok = '99'", {p->numeroFactura()})
                  .toString(),
              "Anticipo");
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM COMANCYG WHERE IdFactura = ? AND NombreProducto = 'Pago Proveedores'",
                     {QString::number(id)}),
              0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM CXPG WHERE IdFactura = ? AND Estado = 'Cancelado' AND Especie = "
                     "'Aplicado' AND Codigo = ?",
                     {QString::number(id), p->numeroFactura()}),
              2);

    auto siguiente = panel();
    siguiente->cargaCuenta(abierta("2", 8000));
    EXPECT_TRUE(siguiente->modelo().filas().isEmpty()) << "a deposit is applied once";
}

// Reversing the invoice a reservation's deposit paid leaves the deposit as it stood before the
// settlement, whether it paid part of the bill or more than the bill with the rest handed back in
// cash: the reservation pending with its whole deposit owed, its postings open, the refund's posting
// and cash outflow gone; the table's next bill takes the deposit again.
TEST_P(ControlPagoTest, ReversingTheInvoiceADepositPaidLeavesTheDepositAsBeforeTheSettlement)
{
    DAO_Reservas reservas;
    const DatosTercero cliente = DAO_Terceros().getTercero(ana);
    const struct {
        const char* mesa;
        double abono;
        double aplicado;
    } casos[] = {{"2", 20000, 20000}, {"3", 30000, 25000}};
    for (const auto& c : casos) {
        const int id = reservas.RegistrarReserva(cliente, FechaSistemaDia, "13:00", 2, c.mesa, "", c.abono, 0, 0);
        const QString ref = QString::number(id);
        const auto estado = [&] {
            return QList<QList<QVariantList>>{
                conn().Query("SELECT * FROM RESERVAS WHERE IdCodigo = ?", {id}).filas(),
                conn().Query("SELECT * FROM CXPG WHERE IdFactura = ? ORDER BY IdComanda", {ref}).filas(),
                conn().Query("SELECT * FROM COMANCYG WHERE IdFactura = ? ORDER BY IdComanda", {ref}).filas()};
        };
        const auto antes = estado();

        auto p = panel();
        p->cargaCuenta(abierta(c.mesa, 25000));
        mensajes.respuestas = {true};
        p->pagoTotal();
        const qint64 factura = p->numeroFactura();
        ASSERT_GT(factura, 0) << c.mesa << mensajes.textos().join("|").toStdString();
        EXPECT_EQ(valor("SELECT SUM(Valor) FROM CXPG WHERE IdFactura = ?", {ref}).toDouble(), -c.aplicado)
            << c.mesa;

        ReversionFactura reversion(factura, c.mesa, 0);
        ASSERT_TRUE(reversion.reversar(QString())) << c.mesa;
        EXPECT_EQ(estado(), antes) << c.mesa;
        const clsReserva r = reservas.getReserva(id);
        EXPECT_EQ(r.AbonoEfectivo, c.abono) << c.mesa;

        auto otra = panel();
        otra->cargaCuenta(abierta(c.mesa, 25000));
        ASSERT_EQ(otra->modelo().filas().size(), 1) << c.mesa;
        EXPECT_EQ(otra->modelo().filas()[0].monto, c.aplicado) << c.mesa;
    }
}

INSTANCIAR_POR_MOTOR(ControlPagoTest);

// The payment panel of a station on an SQLite file whose disk can fail the log's flushes.
class ControlPagoDiscoTest : public ControlPagoTest
{
protected:
    // From the commit that stores an invoice on, the disk fails every flush, until it answers again.
    void fallarDesdeLaFactura()
    {
        ASSERT_EQ(sqlite3_open(conn().destino().toUtf8().constData(), &m_otra), SQLITE_OK);
        disco.alAsentar = [this] {
            sqlite3_stmt* s = nullptr;
            sqlite3_prepare_v2(m_otra, "SELECT COUNT(*) FROM Comandas WHERE Concepto = 'Caja Recibido'", -1, &s,
                               nullptr);
            if (sqlite3_step(s) == SQLITE_ROW && sqlite3_column_int(s, 0) > 0)
                disco.fallarAsiento = true;
            sqlite3_finalize(s);
        };
    }
    void TearDown() override
    {
        disco.alAsentar = nullptr;
        disco.fallarAsiento = false;
        sqlite3_close(m_otra);
        ControlPagoTest::TearDown();
    }

    DiscoVigilado disco; // before the connection, opened in SetUp
    sqlite3* m_otra = nullptr;
};

// A settlement the database holds is reported made when the disk then fails its flush: the invoice
// is printed, the cashier is told it is recorded and that the disk failed (never that the account
// is still open), the next payment is refused with the disk's message and writes nothing, also
// once the disk answers again, and after the station starts again the payment goes through.
TEST_P(ControlPagoDiscoTest, ASettlementTheDiskFailsToTakeIsToldMadeAndPrintedAndNothingMoreIsRecordedUntilARestart)
{
    ImprimirAlGrabar = "Aplica";
    NumeroCopiasFacturas = 1;
    const CuentaPorCobrar seis = abierta("6", 15000);
    fallarDesdeLaFactura();
    auto p = panel();
    p->cargaCuenta(abierta("5", 20000));
    p->pagoTotal();
    const qint64 factura = p->numeroFactura();
    ASSERT_GT(factura, 0);
    EXPECT_TRUE(conn().discoFallido());
    EXPECT_EQ(pagos(factura), QStringList{"Efectivo 20000 0"});
    EXPECT_EQ(abiertas("5"), 0);
    EXPECT_EQ(facturasImpresas(), 1);
    EXPECT_EQ(finalizados, 1);
    EXPECT_EQ(mensajes.textos(),
              QStringList{MensajesBD::hechoSinDisco(QString("La factura %1 quedó registrada").arg(factura))});

    mensajes.mensajes.clear();
    finalizados = 0;
    auto siguiente = panel();
    siguiente->cargaCuenta(seis);
    siguiente->pagoTotal();
    EXPECT_EQ(siguiente->numeroFactura(), 0);
    EXPECT_EQ(mensajes.textos(), QStringList{MensajesBD::sinDisco() + "\nLa cuenta sigue abierta."});
    EXPECT_EQ(abiertas("6"), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE Concepto = 'Caja Recibido'"), 1);
    EXPECT_EQ(facturasImpresas(), 1);

    disco.alAsentar = nullptr;
    disco.fallarAsiento = false;
    mensajes.mensajes.clear();
    auto sinReiniciar = panel();
    sinReiniciar->cargaCuenta(seis);
    sinReiniciar->pagoTotal();
    EXPECT_EQ(sinReiniciar->numeroFactura(), 0);
    EXPECT_EQ(mensajes.textos(), QStringList{MensajesBD::sinDisco() + "\nLa cuenta sigue abierta."});
    EXPECT_EQ(abiertas("6"), 1);

    bd().reabrir();
    mensajes.mensajes.clear();
    auto otraVez = panel();
    otraVez->cargaCuenta(seis);
    otraVez->pagoTotal();
    EXPECT_GT(otraVez->numeroFactura(), factura);
    EXPECT_FALSE(conn().discoFallido());
    EXPECT_EQ(abiertas("6"), 0);
    EXPECT_EQ(facturasImpresas(), 2);
    EXPECT_TRUE(mensajes.textos().isEmpty()) << mensajes.textos().join("|").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motores, ControlPagoDiscoTest, ::testing::Values(std::string("sqlite")),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
