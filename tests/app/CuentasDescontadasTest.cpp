#include "catalogue/DAO_Productos.h"
#include "closing/CierreDiario.h"
#include "foundation/base/Reloj.h"
#include "foundation/db/Recordset.h"
#include "foundation/db/clsConnAdmin.h"
#include "ordering/LineaPedido.h"
#include "orders/DAO_Comandas.h"
#include "parties/panel/PrePagoModelo.h"
#include "purchases/DAO_ComanCyG.h"
#include "settings/DAO_XX0100.h"
#include "statistics/EstadisticasVentasModelo.h"
#include "statistics/RelacionFacturasModelo.h"
#include "users/Dao_Pw.h"

#include "support/CuentaDeVenta.h"
#include "support/MessageRecorder.h"
#include "support/ProductoDeVenta.h"
#include "support/PruebaEstacion.h"

namespace
{

// A day of a new restaurant made through the program's own models and stores: the products typed
// in the product form (a credit line of negative price kept in the product store), orders taken on
// the order screen's models, discounts given there and accounts settled on the payment panel's.
class CuentasDescontadas : public PruebaEstacion
{
protected:
    CuentasDescontadas() : PruebaEstacion(QStringLiteral("2025-03-07")) {}

    void SetUp() override
    {
        Reloj::fijar(QDateTime(QDate(2025, 3, 7), QTime(12, 0)));
        PruebaEstacion::SetUp();
        conn().comando("UPDATE Comandas SET Fecha = ? WHERE NombreProducto = 'Registro de Control'",
                       {FechaSistema});
        DAO_XX0100 ajustes;
        ajustes.setVariable("Regimen", "Comun");
        ajustes.VariablesEntorno();
        ajustes.VariablesEntorno2();
        UsuarioActual = Dao_Pw().getUsuarioClave("0011234");
        ASSERT_FALSE(UsuarioActual.nombre().isEmpty());
        for (const char* nombre : {"SOPA", "ARROZ", "PESCADO", "POSTRE"})
            productos << productoDeVenta(nombre, nombre == QString("POSTRE") ? "5000" : "10000", "PLATOS", "COCINA", 0);
        // A credit for returned bottles, sold at a negative price.
        for (const double precio : {-3000.0, -1000.0}) {
            const QString codigo = productoDeVenta(QString("ENVASE %1").arg(-precio), "1", "BEBIDAS", "BAR", kSinImpuesto);
            RegistroProducto p = DAO_Productos().getProducto(codigo);
            p.PrecioUnidad = precio;
            ASSERT_TRUE(DAO_Productos().ModificarProducto(p));
            productos << codigo;
        }
        DAO_Productos().CargarListaProductosVenta();
    }
    void TearDown() override
    {
        ListaProductosVenta.clear();
        UsuarioActual = clsUsuario();
        Reloj::fijar(QDateTime());
        PruebaEstacion::TearDown();
    }

    double numero(const QString& sql, const QVariantList& p = {})
    {
        return conn().Query(sql, p).Fields(0).toDouble();
    }

    // Settles the table's account on the payment panel with the medium of that name, the prepaid
    // account `cuentaPrePago` answering "Cupo Credito"; the invoice number.
    qint64 cobrar(const QString& mesa, const QString& medio, const QString& cuentaPrePago = {})
    {
        CuentaDeVenta::Pantalla p(mesa);
        p.pedido.CalculoTotalesCuenta();
        const std::optional<CuentaPorCobrar> cuenta = p.comandos.cuentaPorCobrar();
        if (!cuenta)
            return 0;
        struct Dialogos : DialogosPagoFijos {
            QString prePagoCuenta;
            qint64 prePago(double, QString&, QString& c) override
            {
                c = prePagoCuenta;
                return prePagoCuenta.isEmpty() ? 0 : 2;
            }
        } dialogos;
        dialogos.prePagoCuenta = cuentaPrePago;
        ControlPago panel(dialogos);
        panel.cargaCuenta(*cuenta);
        mensajes.respuestas = {true};
        panel.elegirMedio(CuentaDeVenta::posicionMedio(medio));
        if (cuentaPrePago.isEmpty())
            panel.agregarMonto(panel.modelo().totalCobrar());
        return panel.numeroFactura();
    }

    enum { kSopa, kArroz, kPescado, kPostre, kEnvase3000, kEnvase1000 };
    static constexpr int kSinImpuesto = 3; // "Ninguno" in the product form's list of a new database
    QStringList productos;
    MessageRecorder mensajes;
};

// A discount shared over lines of either sign comes off them to the peso: 5.000 + 5.000 − 3.000 with
// 2.000 off is 5.000, and 3 × 10.000 − 1.000 with 1.000 off is 28.000, on the order screen, on the
// settled invoice read back, in its stored lines and in what was received.
TEST_P(CuentasDescontadas, ADiscountOverANegativeLineAddsUpToThePeso)
{
    const struct {
        const char* mesa;
        QList<int> lineas;
        double descuento;
        double total;
    } cuentas[] = {
        {"2", {kPostre, kPostre, kEnvase3000}, 2000, 5000},
        {"3", {kSopa, kArroz, kPescado, kEnvase1000}, 1000, 28000},
    };
    for (const auto& c : cuentas) {
        SCOPED_TRACE(c.mesa);
        {
            // Each line on its own: two desserts are two lines.
            CuentaDeVenta::Pantalla p(c.mesa);
            // A credit is not on sale in the catalogue: it reaches the order as a line of the product.
            for (int l : c.lineas)
                if (l >= kEnvase3000)
                    p.pedido.agregarLinea(LineaPedido::deProducto(DAO_Productos().getProducto(productos[l])));
                else
                    ASSERT_TRUE(p.entrada.AgregarProducto(CuentaDeVenta::deVenta(productos[l])))
                        << mensajes.textos().join("|").toStdString();
            ASSERT_TRUE(p.comandos.GrabarPedido()) << mensajes.textos().join("|").toStdString();
        }
        CuentaDeVenta::Pantalla p(c.mesa);
        ASSERT_EQ(p.pedido.lineas().size(), c.lineas.size());
        p.dialogos.eleccionDescuento = DialogosPedido::Descuento{0, c.descuento};
        ASSERT_TRUE(p.comandos.AplicarDescuento());
        EXPECT_EQ(p.pedido.totales().valorDescuento, c.descuento);
        EXPECT_EQ(p.pedido.totales().valorCuenta, c.total);
        EXPECT_EQ(p.pedido.totales().filas.last().monto, c.total); // "Total Cuenta"

        const qint64 factura = cobrar(c.mesa, "Efectivo");
        ASSERT_GT(factura, 0) << mensajes.textos().join("|").toStdString();
        EXPECT_EQ(numero("SELECT SUM(BImp + ImpVr) FROM Comandas WHERE idFactura = ? AND Concepto = 'Ventas'",
                         {factura}),
                  c.total);
        EXPECT_EQ(numero("SELECT -SUM(Valor) FROM Comandas WHERE idFactura = ? AND Concepto = 'Caja Recibido' "
                         "AND NombreProducto = 'Valor recibido ventas'",
                         {factura}),
                  c.total);
        EXPECT_EQ(DAO_ComanCyG().getDescuentoFactura(static_cast<int>(factura)), c.descuento);
        qint64 numeroFactura = factura;
        QString mesa;
        const DatosCuenta leida = DAO_Comandas().getCuenta(numeroFactura, mesa, 0);
        EXPECT_EQ(leida.Total, c.total);
    }
}

// "Relación de Facturas" names each payment's medium as the sales statistics do, and its card line
// is what the card terminal took: a sale by card and one paid from a prepaid balance, 25.000 each.
TEST_P(CuentasDescontadas, TheInvoiceRelationNamesThePaymentMediaAsTheStatisticsDo)
{
    ASSERT_EQ(AbonoPrePagoModelo().grabar({"52111222", 1, "Efectivo", "40.000"}), AbonoPrePagoModelo::Campo::Ninguno);
    const QStringList venta{productos[kSopa], productos[kArroz], productos[kPostre]};
    ASSERT_TRUE(CuentaDeVenta::pedir("4", venta)) << mensajes.textos().join("|").toStdString();
    const qint64 tarjeta = cobrar("4", "Tarjeta");
    ASSERT_GT(tarjeta, 0) << mensajes.textos().join("|").toStdString();
    ASSERT_TRUE(CuentaDeVenta::pedir("5", venta));
    const qint64 prePago = cobrar("5", "Cupo Credito", "02 - 52111222");
    ASSERT_GT(prePago, 0) << mensajes.textos().join("|").toStdString();
    mensajes.respuestas = {};
    const CierreDiario::Resultado cierre = CierreDiario(true, {}, CierreDiario::Impresion{}).ejecutar();
    ASSERT_TRUE(cierre.exito) << cierre.error.toStdString() << " " << mensajes.textos().join("|").toStdString();

    RelacionFacturasModelo relacion;
    relacion.consultar(3, 2025);
    QMap<QString, QString> medioDe;
    for (const RelacionFacturasModelo::Linea& l : relacion.lineas())
        medioDe[l.factura.trimmed()] = l.especie;
    EXPECT_EQ(medioDe, (QMap<QString, QString>{{QString::number(tarjeta), "Tarjeta"},
                                               {QString::number(prePago), "Cupo Credito"}}));
    // The card line is what the card terminal took; the prepaid balance is an advance, never cash.
    EXPECT_EQ(relacion.textosTotales()[0].mid(0, 5), (QStringList{"Tarjeta", "---->", "21.008", "3.992", "25.000"}));
    EXPECT_EQ(relacion.textosTotales()[1].mid(0, 5), (QStringList{"Efectivo", "--->", "", "", ""}));
    EXPECT_EQ(relacion.textosTotales()[2].mid(0, 5), (QStringList{"Anticipo", "---->", "21.008", "3.992", "25.000"}));
    EXPECT_EQ(relacion.textosTotales()[3].mid(0, 5), (QStringList{"Credito", "---->", "", "", ""}));
    EXPECT_EQ(relacion.textosTotales()[4].mid(0, 5).last(), "50.000");

    const TablaEstadistica medios = EstadisticasVentasModelo().CargarMediosPago(3, 2025);
    ASSERT_EQ(medios.filasDatos(), 1);
    for (const QString& m : {QString("Tarjeta"), QString("Cupo Credito")})
        EXPECT_EQ(medios.filas.first().value(medios.columna("Ventas " + m)).toDouble(), 25000) << m.toStdString();
}

INSTANCIAR_POR_MOTOR(CuentasDescontadas);

} // namespace
