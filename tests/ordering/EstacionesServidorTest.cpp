#include "catalogue/DAO_Productos.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/EsquemaBD.h"
#include "foundation/db/clsConnAdmin.h"
#include "ordering/ComandosCuenta.h"
#include "ordering/DialogosPedidoFalsos.h"
#include "ordering/EntradaProductos.h"
#include "ordering/PedidoModelo.h"
#include "settings/VariablesGlobales.h"
#include "support/MessageRecorder.h"
#include "support/ProcesoEstacion.h"
#include "support/ServidorPgPropio.h"
#include "users/clsUsuario.h"

#include <gtest/gtest.h>

// Two stations on one PostgreSQL server of the test's own: a waiter's station in a process of its
// own, selling through the order screen's models, and the test as the main station, which changes
// the catalogue and stops and starts the server between the waiter's sales.
namespace
{

const char* const kDestino = "BRIVANTA_ESTACION_VENTA";
const QString kFecha = QStringLiteral("2025-03-07");

using ProcesoEstacion::leerOrden;
using ProcesoEstacion::responder;

void comoEstacion()
{
    RestablecerVariablesGlobales();
    ClaveCliente = QStringLiteral("C");
    CodigoSucursal = QStringLiteral("S");
    FechaSistema = kFecha;
    FechaSistemaDia = QDate::fromString(kFecha, Qt::ISODate);
    Regimen = QStringLiteral("Simplificado");
    NumeroPersonasComanda = false;
    UsuarioActual = clsUsuario();
    UsuarioActual.setNombre(QStringLiteral("LUIS MESERO"));
    UsuarioActual.setNick(QStringLiteral("LUIS"));
}

// The waiter's station. Skipped in an ordinary run.
TEST(EstacionDeVenta, Atiende)
{
    const QString destino = qEnvironmentVariable(kDestino);
    if (destino.isEmpty())
        GTEST_SKIP();
    comoEstacion();
    MessageRecorder mensajes;
    auto conexion = EsquemaBD::abrir(destino, false);
    ConexionBD = conexion.get();
    DAO_Productos().CargarListaProductosVenta(); // as the start-up's preload
    PedidoModelo pedido;
    EntradaProductos entrada(pedido);
    DialogosPedidoFalsos dialogos;
    ComandosCuenta comandos(pedido, dialogos);
    comandos.alReiniciar = [&] { pedido.Vaciar(); };
    responder(QStringLiteral("LISTA"));
    for (QString orden = leerOrden(); orden != QLatin1String("fin"); orden = leerOrden()) {
        const QString verbo = orden.section(QLatin1Char(' '), 0, 0);
        const QString dato = orden.section(QLatin1Char(' '), 1);
        mensajes.mensajes.clear();
        try {
            if (verbo == QLatin1String("mesa")) {
                pedido.Vaciar();
                pedido.setMesa(dato);
                pedido.CargarCuentaMesa();
            } else if (verbo == QLatin1String("categoria")) {
                entrada.CargarProductosCategoria(dato);
                QStringList botones;
                for (const auto& b : entrada.botones())
                    botones << b.caption;
                responder(QStringLiteral("BOTONES ") + botones.join(QLatin1Char('|')));
            } else if (verbo == QLatin1String("tocar")) {
                for (int i = 0; i < entrada.botones().size(); ++i)
                    if (entrada.botones()[i].caption == dato && entrada.tocarProducto(i))
                        responder(QStringLiteral("VALOR %1").arg(pedido.lineas().last().valor));
            } else if (verbo == QLatin1String("grabar")) {
                responder(comandos.GrabarPedido() ? QStringLiteral("GRABADA") : QStringLiteral("NO GRABADA"));
            }
        } catch (const DatabaseError& e) {
            responder(QStringLiteral("FALLO ") + e.text());
        }
        for (const auto& m : mensajes.mensajes)
            responder(QStringLiteral("MENSAJE ") + QString(m.texto).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        responder(QStringLiteral("HECHO"));
    }
    ConexionBD = nullptr;
    RestablecerVariablesGlobales();
}

class EstacionesServidor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!servidor.disponible())
            GTEST_SKIP() << "sin los programas de PostgreSQL";
        comoEstacion();
        UsuarioActual.setNombre(QStringLiteral("ANA CAJERA"));
        conexion = EsquemaBD::abrir(servidor.destino(), false);
        ConexionBD = conexion.get();
        conexion->comando("UPDATE Comandas SET Fecha = ? WHERE NombreProducto = 'Registro de Control'", {kFecha});
        conexion->comando("INSERT INTO PUAB (Codigo, Nombre) VALUES ('1001', 'BEBIDAS')");
        registrar("10010001", "JUGO", 5000);
    }
    void TearDown() override
    {
        ConexionBD = nullptr;
        conexion.reset();
        RestablecerVariablesGlobales();
    }
    // A product as the product editor of the main station registers it.
    void registrar(const QString& codigo, const QString& nombre, double precio)
    {
        RegistroProducto p;
        p.CodigoAB = codigo;
        p.CodigoClasificacion = 1001;
        p.NombreProducto = nombre;
        p.Categoria = QStringLiteral("BEBIDAS");
        p.Negocio = QStringLiteral("BAR");
        p.PrecioUnidad = precio;
        p.Precios = {precio, 0, 0, 0, 0, 0, 0, 0, 0};
        DAO_Productos().RegistrarProducto(p);
    }
    // The stored lines of table 3, as "NAME value".
    QStringList mesa3()
    {
        QStringList r;
        for (Recordset rs = conexion->Query("SELECT NombreProducto, Valor FROM Comandas WHERE idMesa = '3' AND "
                                            "Estado = 'Pendiente' ORDER BY IdComanda");
             !rs.Eof(); rs.MoveNext())
            r << QStringLiteral("%1 %2").arg(rs.texto("NombreProducto")).arg(rs.numero("Valor"));
        return r;
    }

    ServidorPgPropio servidor;
    std::unique_ptr<clsConnAdmin> conexion;
};

// One sale: the table loaded, the category shown, the product touched, the order saved.
QStringList vender(Proceso& mesero, const QString& producto)
{
    QStringList r;
    for (const QString& o : {QStringLiteral("mesa 3"), QStringLiteral("categoria BEBIDAS"),
                             QStringLiteral("tocar ") + producto, QStringLiteral("grabar")})
        r << mesero.orden(o);
    return r;
}

TEST_F(EstacionesServidor, TheWaitersStationSellsAtTodaysPricesAndOutlivesTheServersRestart)
{
    Proceso mesero(servidor.destino(), kDestino, QStringLiteral("EstacionDeVenta.*"));
    EXPECT_EQ(vender(mesero, "JUGO"), QStringList({"BOTONES JUGO", "VALOR 5000", "GRABADA"}));

    // The main station raises the price and adds a product: the open station's next line is
    // charged at the new price and the new product has its button.
    RegistroProducto jugo = DAO_Productos().getProducto("10010001");
    jugo.PrecioUnidad = 6000;
    jugo.Precios[0] = 6000;
    ASSERT_TRUE(DAO_Productos().ModificarProducto(jugo));
    registrar("10010002", "LIMONADA", 4000);
    EXPECT_EQ(vender(mesero, "JUGO"), QStringList({"BOTONES JUGO|LIMONADA", "VALOR 6000", "GRABADA"}));
    EXPECT_EQ(mesa3(), QStringList({"JUGO 5000", "JUGO 6000"}));

    // The server stops between two sales: the sale is refused in Spanish with nothing stored; once
    // the server is back the next sale goes through, without restarting either station.
    ASSERT_TRUE(servidor.detener());
    const QStringList sinServidor = vender(mesero, "LIMONADA");
    EXPECT_TRUE(sinServidor.join('|').contains("Se perdió la conexión con el servidor de base de datos"))
        << sinServidor.join('|').toStdString();
    EXPECT_FALSE(sinServidor.join('|').contains("server", Qt::CaseInsensitive)) << sinServidor.join('|').toStdString();
    ASSERT_TRUE(servidor.arrancar());
    EXPECT_EQ(vender(mesero, "LIMONADA"), QStringList({"BOTONES JUGO|LIMONADA", "VALOR 4000", "GRABADA"}));
    EXPECT_EQ(mesa3(), QStringList({"JUGO 5000", "JUGO 6000", "LIMONADA 4000"}));
}

} // namespace
