#include "cash/CuadreCaja.h"
#include "cash/EstadoCaja.h"
#include "cash/PosicionCaja.h"
#include "catalogue/DAO_Productos.h"
#include "closing/CierreDiario.h"
#include "foundation/base/Reloj.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/clsConnAdmin.h"
#include "orders/DAO_Comandas.h"
#include "parties/panel/ReservasModelo.h"
#include "settings/DAO_XX0100.h"
#include "users/Dao_Pw.h"

#include "support/CuentaDeVenta.h"
#include "support/FabricaImpresorasFalsa.h"
#include "support/ListaImpresorasFalsa.h"
#include "support/MessageRecorder.h"
#include "support/ProductoDeVenta.h"
#include "support/PruebaEstacion.h"

#include <QDate>
#include <QDateTime>

namespace
{

// A reservation's deposit from the day it is left to the day its bill spends it, and a reservation
// not kept whose deposit goes back: two business days run through the reservation screen's model,
// the order and payment models and the day close, and every place the money is read afterwards.
class AnticipoReservaTest : public PruebaEstacion
{
protected:
    AnticipoReservaTest() : PruebaEstacion(QStringLiteral("2025-03-07")) {}

    void SetUp() override
    {
        PruebaEstacion::SetUp();
        conn().comando("UPDATE Comandas SET Fecha = ? WHERE NombreProducto = 'Registro de Control'",
                       {FechaSistema});
        Reloj::fijar(QDateTime(QDate(2025, 3, 7), QTime(12, 0)));
        DAO_XX0100 ajustes;
        ajustes.VariablesEntorno();
        ajustes.VariablesEntorno2();
        UsuarioActual = Dao_Pw().getUsuarioClave("0011234");
        ASSERT_FALSE(UsuarioActual.nombre().isEmpty());
        bandeja = productoDeVenta("BANDEJA", "30000", "PLATOS", "COCINA", 0);
        DAO_Productos().CargarListaProductosVenta();
    }
    void TearDown() override
    {
        ListaProductosVenta.clear();
        UsuarioActual = clsUsuario();
        Reloj::fijar(QDateTime());
        PruebaEstacion::TearDown();
    }

    int reservar(const QString& nombre, const QString& mesa, const QString& efectivo)
    {
        ReservasModelo reservas;
        ReservasModelo::Rechazo rechazo;
        ReservasModelo::Cajas cajas{nombre, "3001112233", QDate(2025, 3, 8), "13:00:00", "4", mesa, "", efectivo,
                                    "", ""};
        EXPECT_TRUE(reservas.guardar(cajas, rechazo)) << rechazo.texto.toStdString();
        return reservas.idActual();
    }

    void cerrar()
    {
        const CierreDiario::Resultado cierre = CierreDiario(true, {}, CierreDiario::Impresion{}).ejecutar();
        ASSERT_TRUE(cierre.exito) << cierre.error.toStdString() << " " << mensajes.textos().join("|").toStdString();
        DAO_XX0100().VariablesEntorno();
    }

    double numero(const QString& sql, const QVariantList& p = {})
    {
        const QVariant v = conn().Query(sql, p).Fields(0);
        return v.isNull() ? 0.0 : v.toDouble();
    }

    // "Especie|Detalle|ok|Valor" of each row the query gives.
    QStringList filas(const QString& sql, const QVariantList& p)
    {
        QStringList r;
        for (Recordset rs = conn().Query(sql, p); !rs.Eof(); rs.MoveNext()) {
            QStringList celdas;
            for (int i = 0; i < rs.FieldCount(); ++i) {
                const QVariant v = rs.Fields(i);
                celdas << (v.typeId() == QMetaType::QString ? v.toString() : QString::number(v.toDouble()));
            }
            r << celdas.join('|');
        }
        return r;
    }

    MessageRecorder mensajes;
    ListaImpresorasFalsa lista{{"Caja"}};
    FabricaImpresorasFalsa fabrica;
    DialogosPagoFijos dialogosPago;
    QString bandeja;
};

TEST_P(AnticipoReservaTest, ADepositSpentByItsBillStaysTheCustomersAdvanceAndARefundIsOneCashOutflow)
{
    // Day 1: table 4 reserved with 20.000 in cash, table 10 with 10.000.
    double cajon = DAO_Comandas().saldoInicial();
    const int id4 = reservar("MARTA ROJAS", "4", "20.000");
    const int id10 = reservar("PEDRO LUNA", "10", "10.000");
    cajon += 30000;
    cerrar();
    ASSERT_EQ(FechaSistema, "2025-03-08");
    Reloj::fijar(QDateTime(QDate(2025, 3, 8), QTime(13, 30)));

    // Day 2: table 4's bill of 60.000 takes the deposit and 40.000 in cash.
    ASSERT_TRUE(CuentaDeVenta::pedir("4", {bandeja, bandeja})) << mensajes.textos().join("|").toStdString();
    CuentaDeVenta::Pantalla mesa("4");
    mesa.pedido.CalculoTotalesCuenta();
    const std::optional<CuentaPorCobrar> cuenta = mesa.comandos.cuentaPorCobrar();
    ASSERT_TRUE(cuenta.has_value());
    ControlPago panel(dialogosPago);
    panel.cargaCuenta(*cuenta);
    EXPECT_EQ(panel.modelo().textoPorPagar(), "Por pagar " + Utilidades::FormatoMoneda(40000));
    panel.elegirMedio(0);
    panel.agregarMonto(40000);
    const qint64 factura = panel.numeroFactura();
    ASSERT_GT(factura, 0) << mensajes.textos().join("|").toStdString();
    cajon += 40000;
    const QString numeroFactura = QString::number(factura);

    // Table 10's guests never came: the reservation is cancelled and its deposit given back.
    ReservasModelo::anular(id10, true);
    cajon -= 10000;

    // The invoice's payments: the cash and the advance, no card.
    EXPECT_EQ(filas("SELECT Especie, Detalle, ok, Valor FROM Comandas WHERE Concepto = 'Caja Recibido' "
                    "AND idFactura = ? ORDER BY IdComanda",
                    {factura}),
              (QStringList{"Efectivo|Efectivo|0|-40000", "Anticipo|Abono Reserva|99|-20000"}));
    // No outflow takes it out of the card takings, and no supplier is paid.
    EXPECT_EQ(numero("SELECT COUNT(*) FROM COMANCYG WHERE Especie = 'Tarjeta'"), 0);
    EXPECT_EQ(numero("SELECT COUNT(*) FROM COMANCYG WHERE Detalle = ?", {numeroFactura}), 0);
    // The advance is settled by the invoice; the cancelled one by its refund.
    EXPECT_EQ(filas("SELECT Estado, Especie, Codigo, Valor FROM CXPG WHERE IdEmpleado = 1 AND IdFactura = ? "
                    "ORDER BY IdComanda",
                    {QString::number(id4)}),
              (QStringList{"Cancelado|Aplicado|" + numeroFactura + "|-20000"}));
    EXPECT_EQ(numero("SELECT SUM(Valor) FROM CXPG WHERE IdEmpleado = 1 AND IdFactura = ?", {QString::number(id10)}),
              0);
    EXPECT_EQ(numero("SELECT COUNT(*) FROM CXPG WHERE IdEmpleado = 1 AND Estado = 'Pendiente'"), 0);

    // "Movimiento de Caja": the deposit is billing, not cash received; the refund is the only
    // reservation money of the day.
    {
        EstadoCaja estado;
        const PosicionCaja::Resultado r = PosicionCaja::refrescar(estado);
        ASSERT_TRUE(r.leido);
        EXPECT_FALSE(r.balanceInconsistente);
        EXPECT_EQ(r.valores.facturacion, -60000);
        EXPECT_EQ(r.valores.efectivoRecibido, -40000);
        EXPECT_EQ(r.valores.abonosReserva, -10000);
        EXPECT_EQ(r.valores.saldoActual, cajon);
    }

    // "Cuadre de Caja": the cash adds up to the drawer, the cards hold nothing, the advance paid the
    // rest of the invoice apart from both.
    {
        EstadoCaja estado;
        const CuadreCaja::Resultado r = CuadreCaja::CuadreHoy(estado);
        EXPECT_EQ(r.saldoEfectivo, cajon);
        EXPECT_EQ(r.saldoTarjeta, 0);
        QString seccion;
        QStringList tarjetas, anticipos;
        for (const CuadreCaja::Fila& f : r.filas) {
            if (f.tipo == CuadreCaja::Tipo::Titulo)
                seccion = f.celdas[0];
            else if (f.tipo == CuadreCaja::Tipo::Detalle && seccion == "Tarjetas y Bancos")
                tarjetas << f.celdas.join('|');
            else if (f.tipo == CuadreCaja::Tipo::Detalle && seccion == "Anticipos de Clientes")
                anticipos << f.celdas.join('|');
        }
        EXPECT_EQ(tarjetas, QStringList());
        EXPECT_EQ(anticipos, QStringList{"Ventas Factura Numero " + numeroFactura + " Abono Reserva|20.000||"});
    }

    cerrar();
    const QString dia2 = "2025-03-08";
    const auto rvent = [&](const QString& concepto, const QString& nombre) {
        return filas("SELECT Valor FROM Rvent WHERE Fecha = ? AND Concepto = ? AND NombreProducto = ?",
                     {dia2, concepto, nombre});
    };
    // The close: the advance among the payments received, no card line for it, the refund once.
    EXPECT_EQ(rvent("Valor recibido ventas", "Abono Reserva"), QStringList{"-20000"});
    EXPECT_EQ(rvent("Valor recibido ventas", "Tarjeta"), QStringList());
    EXPECT_EQ(rvent("Abono Reserva", "Tarjeta"), QStringList());
    EXPECT_EQ(rvent("Abono Reserva", "Efectivo"), QStringList{"-10000"});
    double impreso = 0;
    for (const char* linea : {"Saldo Inicial", "Ingresos Efectivo", "Egresos Efectivo", "Pagos Efectivo"}) {
        const QStringList v = rvent("Efectivo", linea);
        ASSERT_EQ(v.size(), 1) << linea;
        impreso += v.first().toDouble();
    }
    EXPECT_EQ(rvent("Efectivo", "Egresos Efectivo"), QStringList{"-10000"});
    EXPECT_EQ(rvent("Efectivo", "Nuevo Saldo"), QStringList{QString::number(cajon)});
    EXPECT_EQ(impreso, cajon) << "the close's cash lines, added as printed";
    EXPECT_EQ(numero("SELECT SUM(Valor) FROM Correcciones WHERE NombreProducto = 'Diferencia en Saldos al Cierre' "
                     "AND Fecha = ?",
                     {dia2}),
              0);

    // The voucher: balanced, nothing through the bank, the advances account back to nothing.
    EXPECT_EQ(numero("SELECT SUM(Debito) - SUM(Credito) FROM Konta WHERE Fecha = ?", {dia2}), 0);
    EXPECT_EQ(numero("SELECT COUNT(*) FROM Konta WHERE Codigo = '111005001'"), 0);
    EXPECT_EQ(numero("SELECT COUNT(*) FROM Konta WHERE Codigo = '220101001'"), 0);
    EXPECT_EQ(numero("SELECT SUM(Debito) FROM Konta WHERE Fecha = ? AND Codigo = '280505001'", {dia2}), 30000);
    EXPECT_EQ(numero("SELECT SUM(Credito) - SUM(Debito) FROM Konta WHERE Codigo = '280505001'"), 0);
    EXPECT_EQ(DAO_Comandas().saldoInicial(), cajon) << "the third day opens with the drawer";
}

INSTANCIAR_POR_MOTOR(AnticipoReservaTest);

} // namespace
