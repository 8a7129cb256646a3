#include "closing/PruebaLibros.h"

#include "catalogue/DAO_Productos.h"
#include "catalogue/EditorProducto.h"
#include "foundation/db/EsquemaBD.h"
#include "foundation/db/OyenteSentencias.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_MovInv.h"
#include "inventory/panel/SaldosInventario.h"
#include "statistics/DevolucionModelo.h"
#include "support/CuentaDeVenta.h"
#include "support/ProcesoEstacion.h"
#include "users/Dao_Pw.h"

namespace
{

using Campo = DevolucionModelo::Campo;

const char* const kDestino = "BRIVANTA_ESTACION_DEVOLUCION";

// Another station of the same day taking returns: "devolver <code> <name> <units> <amount>
// <invoice>" answers "BONO <voucher>" or "RECHAZO <message>". Skipped in an ordinary run.
TEST(EstacionDeDevoluciones, Atiende)
{
    const QString destino = qEnvironmentVariable(kDestino);
    if (destino.isEmpty())
        GTEST_SKIP();
    auto conexion = EsquemaBD::abrir(destino, false);
    ProcesoEstacion::comoEstacion(*conexion);
    DAO_XX0100 ajustes;
    ajustes.VariablesEntorno();
    ajustes.VariablesEntorno2();
    UsuarioActual = Dao_Pw().getUsuarioClave("0011234");
    ProcesoEstacion::responder(QStringLiteral("LISTA"));
    for (QString orden = ProcesoEstacion::leerOrden(); orden != QLatin1String("fin");
         orden = ProcesoEstacion::leerOrden()) {
        const QStringList o = orden.split(QLatin1Char(' '));
        try {
            DevolucionModelo m;
            const DevolucionModelo::Propuesta p = m.elegirProducto(o.value(1), o.value(2));
            DevolucionModelo::Rechazo r;
            const qint64 bono = m.registrar({p.producto, o.value(3), o.value(4), o.value(5)}, &r);
            ProcesoEstacion::responder(bono > 0 ? QStringLiteral("BONO %1").arg(bono)
                                                : QStringLiteral("RECHAZO ") + r.mensaje);
        } catch (const DatabaseError& e) {
            ProcesoEstacion::responder(QStringLiteral("FALLO ") + e.text());
        }
        ProcesoEstacion::responder(QStringLiteral("HECHO"));
    }
    ConexionBD = nullptr;
    UsuarioActual = clsUsuario();
    RestablecerVariablesGlobales();
}

// A day of returns, every row written by the order screen's models, the payment panel, the product
// form and the return's model, then closed: a bill of two bandejas and three beers; a bill of two
// burgers (each made with two breads and 150 grams of meat) and a beer with 20 % off; beer and bread
// are counted in stock. Money goes back as it was paid, never more; stock comes back under each
// product's own code, each ingredient in its own unit.
class DevolucionesDia : public PruebaLibros
{
protected:
    void SetUp() override
    {
        PruebaLibros::SetUp();
        pan = item("PAN");
        carne = item("CARNE", "Gramos");
        bandeja = vendido("BANDEJA", "25000", "PLATOS", 0, {});
        cerveza = vendido("CERVEZA", "7000", "BEBIDAS", 1, {});
        hamburguesa = vendido("HAMBURGUESA", "18000", "PLATOS", 0, {{pan, "2"}, {carne, "150"}});
        // Ten of each counted in the morning, and a kilo of meat: nothing is sold out.
        for (const QString& codigo : {pan, cerveza})
            EXPECT_TRUE(DAO_MovInv().RegistrarInventario(codigo, 10));
        EXPECT_TRUE(DAO_MovInv().RegistrarInventario(carne, 1000));
        DAO_Productos().CargarListaProductosVenta();
    }
    void TearDown() override
    {
        ListaProductosVenta.clear();
        PruebaLibros::TearDown();
    }

    // An ingredient bought and counted in the general list, never sold.
    QString item(const QString& nombre, const QString& unidad = "Unidad")
    {
        EditorProducto e;
        e.codigo = "3012";
        e.setCompro(true);
        e.setCuento(true);
        EditorProducto::Campos c;
        c.nombre = nombre;
        c.unidad = unidad;
        c.categoria = "PLATOS";
        c.lista = 1;
        const EditorProducto::Resultado r = e.guardar(c, QString());
        EXPECT_TRUE(r.hecho) << r.mensaje.toStdString();
        return e.codigo;
    }
    // A product for sale, counted in `lista` (0: none, made for the sale), with its fixed recipe.
    QString vendido(const QString& nombre, const QString& precio, const QString& categoria, int lista,
                    const QList<std::pair<QString, QString>>& receta)
    {
        EditorProducto e;
        e.codigo = categoria == "BEBIDAS" ? "2012" : "3012";
        e.setVendo(true);
        e.setCuento(lista > 0);
        if (!receta.isEmpty()) {
            e.setPreparo(true);
            for (const auto& [codigo, cantidad] : receta) {
                e.receta.elegir(DAO_Inventar().getInsumo(codigo, false));
                EXPECT_TRUE(e.receta.aceptar(cantidad));
            }
        }
        EditorProducto::Campos c;
        c.nombre = nombre;
        c.precio = precio;
        c.categoria = categoria;
        c.area = categoria == "BEBIDAS" ? "BAR" : "COCINA";
        c.lista = lista;
        const EditorProducto::Resultado r = e.guardar(c, QString());
        EXPECT_TRUE(r.hecho) << nombre.toStdString() << ": " << r.mensaje.toStdString();
        return e.codigo;
    }
    double saldo(const QString& codigo)
    {
        for (const SaldosInventario::SaldoInsumo& s : SaldosInventario::Leer(1, FechaSistemaDia))
            if (s.insumo.codigo == codigo)
                return s.saldo;
        ADD_FAILURE() << "sin saldo de " << codigo.toStdString();
        return 0;
    }
    // A return as "Aceptar" records it: the refusal's message, or "" when recorded.
    QString devolver(const QString& codigo, const QString& nombre, const QString& cantidad, const QString& valor,
                     qint64 factura)
    {
        DevolucionModelo m;
        const DevolucionModelo::Propuesta p = m.elegirProducto(codigo, nombre);
        DevolucionModelo::Rechazo r;
        const qint64 bono = m.registrar({p.producto, cantidad, valor, QString::number(factura)}, &r);
        EXPECT_EQ(bono == 0, bool(r)) << r.mensaje.toStdString();
        return r.mensaje;
    }
    qint64 devuelto(qint64 factura)
    {
        return entero("SELECT COALESCE(SUM(Valor), 0) FROM Correcciones WHERE Concepto = 'Bono Devolucion' "
                      "AND idFactura = ?",
                      {factura});
    }

    // The stock rows of `tabla` of that concept, as "name quantity unit", sorted.
    QStringList filasStock(const QString& tabla, const QString& concepto)
    {
        QStringList filas;
        for (Recordset rs = conn().Query("SELECT Nombre, Cantidad, Unidad FROM " + tabla + " WHERE Concepto = ?",
                                         {concepto});
             !rs.Eof(); rs.MoveNext())
            filas << rs.texto("Nombre") + " " + QString::number(rs.numero("Cantidad")) + " " + rs.texto("Unidad");
        filas.sort();
        return filas;
    }

    // Three bandejas sold for 75.000 on table 1: the invoice's number.
    qint64 tresBandejas()
    {
        EXPECT_TRUE(CuentaDeVenta::pedir("1", {bandeja, bandeja, bandeja}));
        const qint64 factura = CuentaDeVenta::cobrar("1", "Efectivo");
        EXPECT_GT(factura, 0);
        return factura;
    }
    static QString noVendio4(qint64 factura)
    {
        return QString("La factura N° %1 vendió 3 de este producto y ya se devolvieron 0: no se puede devolver 4")
            .arg(factura);
    }

    QString pan, carne, bandeja, cerveza, hamburguesa;
};

TEST_P(DevolucionesDia, MoneyGoesBackAsPaidAndStockUnderTheProductsCode)
{
    using CuentaDeVenta::cobrar;
    using CuentaDeVenta::pedir;
    ASSERT_TRUE(pedir("1", {bandeja, bandeja, cerveza, cerveza, cerveza}));
    const qint64 sinDescuento = cobrar("1", "Efectivo");
    ASSERT_GT(sinDescuento, 0);
    ASSERT_TRUE(pedir("2", {hamburguesa, hamburguesa, cerveza}));
    {
        CuentaDeVenta::Pantalla mesa2("2");
        mesa2.dialogos.eleccionDescuento = DialogosPedido::Descuento{20, 0};
        ASSERT_TRUE(mesa2.comandos.AplicarDescuento());
    }
    const qint64 conDescuento = cobrar("2", "Efectivo");
    ASSERT_GT(conDescuento, 0);

    // Two bandejas for 50.000: one unit is worth 25.000 of it, and no return gives back more.
    DevolucionModelo propuesta;
    propuesta.elegirProducto(bandeja, "BANDEJA");
    EXPECT_EQ(propuesta.valorPara("1", QString::number(sinDescuento)), "25.000");
    EXPECT_EQ(propuesta.valorPara("2", QString::number(sinDescuento)), "50.000");
    const QString pagoBandeja =
        QString("El cliente pagó 25.000 por 1 de este producto en la factura N° %1: la devolución no puede ser mayor")
            .arg(sinDescuento);
    EXPECT_EQ(devolver(bandeja, "BANDEJA", "1", "50.000", sinDescuento), pagoBandeja);
    EXPECT_EQ(devolver(bandeja, "BANDEJA", "1", "25.000", sinDescuento), "");
    EXPECT_EQ(devolver(bandeja, "BANDEJA", "1", "50.000", sinDescuento), pagoBandeja)
        << "the first return counts";
    EXPECT_EQ(propuesta.valorPara("1", QString::number(sinDescuento)), "25.000");
    EXPECT_EQ(devolver(bandeja, "BANDEJA", "1", "25.000", sinDescuento), "");
    EXPECT_EQ(devolver(bandeja, "BANDEJA", "1", "1", sinDescuento),
              QString("La factura N° %1 vendió 2 de este producto y ya se devolvieron 2: no se puede devolver 1")
                  .arg(sinDescuento));
    EXPECT_EQ(devuelto(sinDescuento), 50000);

    // 20 % off: a burger was paid 14.400 and a beer 5.600, not their list prices.
    DevolucionModelo hamburguesas;
    hamburguesas.elegirProducto(hamburguesa, "HAMBURGUESA");
    EXPECT_EQ(hamburguesas.valorPara("1", QString::number(conDescuento)), "14.400");
    EXPECT_EQ(hamburguesas.valorPara("2", QString::number(conDescuento)), "28.800");
    EXPECT_EQ(devolver(cerveza, "CERVEZA", "1", "7.000", conDescuento),
              QString("El cliente pagó 5.600 por 1 de este producto en la factura N° %1: la devolución no puede ser "
                      "mayor")
                  .arg(conDescuento));
    EXPECT_NE(devolver(hamburguesa, "HAMBURGUESA", "1", "14.401", conDescuento), "");
    EXPECT_EQ(devolver(hamburguesa, "HAMBURGUESA", "1", "14.400", conDescuento), "");
    EXPECT_EQ(devolver(cerveza, "CERVEZA", "1", "5.600", conDescuento), "");
    EXPECT_EQ(devuelto(conDescuento), 20000);

    // The stock rows of the returns, each in the unit its item is kept in.
    EXPECT_EQ(filasStock("MOVINVHOY", "Devolucion"),
              QStringList({"BANDEJA 1 Unidad", "BANDEJA 1 Unidad", "CARNE 150 Gramos", "CERVEZA 1 Unidad",
                           "HAMBURGUESA 1 Unidad", "PAN 2 Unidad"}));

    cerrar();
    // The close takes out what the two burgers sold were made of, each ingredient in its own unit.
    EXPECT_EQ(filasStock("MOVINV", "Producto Preparado para la Venta"),
              QStringList({"CARNE -300 Gramos", "PAN -4 Unidad"}));
    // Of ten counted, 4 beers were sold and one came back; the burger returned brought its two breads
    // back.
    EXPECT_EQ(saldo(cerveza), 7);
    EXPECT_EQ(saldo(pan), 8);
    EXPECT_EQ(entero("SELECT COUNT(*) FROM MOVINV WHERE Codigo = '0'"), 0);
}

// Another station closes the day while a return reads the invoice: the close commits right before
// the return's read of the history, so a read of the open day made before it would see the lines a
// second time there. What the invoice did not sell is refused, before the close's commit and after.
TEST_P(DevolucionesDia, AReturnWhileTheCloseCommitsTheInvoicesDayRefusesWhatTheInvoiceDidNotSell)
{
    const qint64 factura = tresBandejas();
    const QString vendio3 = noVendio4(factura);

    const std::unique_ptr<clsConnAdmin> caja = bd().otraConexion();
    bool cerrado = false;
    escucharSentencias([&](const clsConnAdmin& conexion, const QString& sql, const QVariantList&) {
        if (cerrado || &conexion != &conn() || !sql.contains("CONGEN", Qt::CaseInsensitive))
            return;
        cerrado = true;
        ConexionBD = caja.get();
        cerrar();
        ConexionBD = &conn();
    });
    DevolucionModelo m;
    const DevolucionModelo::Propuesta p = m.elegirProducto(bandeja, "BANDEJA");
    const DevolucionModelo::Rechazo r = m.revisar({p.producto, "4", "100.000", QString::number(factura)});
    escucharSentencias({});
    ASSERT_TRUE(cerrado);
    EXPECT_EQ(r.mensaje, vendio3);
    EXPECT_EQ(r.campo, Campo::Cantidad);

    // In the history now: the same invoice, read once.
    EXPECT_EQ(m.valorPara("3", QString::number(factura)), "75.000");
    EXPECT_EQ(devolver(bandeja, "BANDEJA", "4", "100.000", factura), vendio3);
    EXPECT_EQ(devolver(bandeja, "BANDEJA", "3", "75.000", factura), "");
    EXPECT_EQ(devuelto(factura), 75000);
}

// A return at another station while the close holds the day: it waits for the close's commit and
// then reads the invoice in the history, once.
TEST_P(DevolucionesDia, AReturnAtAnotherStationTakesTurnsWithTheClose)
{
    const qint64 factura = tresBandejas();
    Proceso caja(bd().destino(), kDestino, QStringLiteral("EstacionDeDevoluciones.*"));
    const QString devolucion = QString("devolver %1 BANDEJA %2 %3 ") + QString::number(factura);

    bool enviada = false;
    bool espero = false;
    CierreDiario::setFallaPrueba([&](int paso) {
        // Once the close holds the day's tables and took its snapshot, before it copies them.
        if (paso != 5 || enviada)
            return;
        enviada = true;
        caja.enviar(devolucion.arg(bandeja, "4", "100.000"));
        espero = GetParam() != "postgresql" || caja.esperaA(conn());
    });
    cerrar();
    CierreDiario::setFallaPrueba({});
    EXPECT_TRUE(espero) << "la devolución no esperó el cierre";
    EXPECT_EQ(caja.esperar("HECHO"), QStringList{"RECHAZO " + noVendio4(factura)});
    const QStringList bono = caja.orden(devolucion.arg(bandeja, "3", "75.000"));
    EXPECT_TRUE(bono.value(0).startsWith("BONO ")) << bono.join("|").toStdString();
    EXPECT_EQ(devuelto(factura), 75000);
}

INSTANCIAR_POR_MOTOR(DevolucionesDia);

} // namespace
