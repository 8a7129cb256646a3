#include "orders/PruebaPedidos.h"

#include "catalogue/BloqueoProductosModelo.h"
#include "catalogue/DAO_Productos.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/EsquemaBD.h"
#include "ordering/ComandosCuenta.h"
#include "ordering/DialogosPedidoFalsos.h"
#include "ordering/EntradaProductos.h"
#include "ordering/PedidoModelo.h"
#include "orders/DAO_Comandas.h"
#include "support/ProcesoEstacion.h"

// Two stations on one database, each a process of its own: a waiter's station with its order screen
// open (the order screen's models), and the test as the main station changing the catalogue under
// it. The waiter's next save charges what the catalogue says then, and its next opening shows what
// was added.
namespace
{

const char* const kDestino = "BRIVANTA_ESTACION_CATALOGO";

using ProcesoEstacion::leerOrden;
using ProcesoEstacion::responder;

QString unidos(const QStringList& textos)
{
    return textos.join(QLatin1Char('|'));
}

// The waiter's station. Skipped in an ordinary run.
TEST(EstacionDeCatalogo, Atiende)
{
    const QString destino = qEnvironmentVariable(kDestino);
    if (destino.isEmpty())
        GTEST_SKIP();
    RestablecerVariablesGlobales();
    ClaveCliente = QStringLiteral("C");
    CodigoSucursal = QStringLiteral("S");
    FechaSistema = QStringLiteral("2025-03-07");
    FechaSistemaDia = QDate(2025, 3, 7);
    Regimen = QStringLiteral("Simplificado");
    NumeroPersonasComanda = false;
    UsuarioActual = clsUsuario();
    UsuarioActual.setNombre(QStringLiteral("LUIS MESERO"));
    MessageRecorder mensajes;
    auto conexion = EsquemaBD::abrir(destino, false);
    ConexionBD = conexion.get();
    DAO_Productos().CargarListaProductosVenta(); // as the start-up's preload
    PedidoModelo pedido;
    EntradaProductos entrada(pedido);
    DialogosPedidoFalsos dialogos;
    ComandosCuenta comandos(pedido, dialogos);
    comandos.alReiniciar = [&] { pedido.Vaciar(); };
    const auto botones = [&] {
        QStringList r;
        for (const auto& b : entrada.botones())
            r << b.caption;
        responder(QStringLiteral("BOTONES ") + unidos(r));
    };
    responder(QStringLiteral("LISTA"));
    for (QString orden = leerOrden(); orden != QLatin1String("fin"); orden = leerOrden()) {
        const QString verbo = orden.section(QLatin1Char(' '), 0, 0);
        const QString dato = orden.section(QLatin1Char(' '), 1);
        mensajes.mensajes.clear();
        try {
            if (verbo == QLatin1String("productos")) {
                // As the order screen shows its products: the categories, then the first one's.
                const QStringList categorias = entrada.Categorias();
                responder(QStringLiteral("CATEGORIAS ") + unidos(categorias));
                entrada.CargarProductosCategoria(categorias.value(0));
                botones();
            } else if (verbo == QLatin1String("categoria")) {
                entrada.CargarProductosCategoria(dato);
                botones();
            } else if (verbo == QLatin1String("mesa")) {
                pedido.Vaciar();
                pedido.setMesa(dato);
                pedido.CargarCuentaMesa();
            } else if (verbo == QLatin1String("tocar")) {
                for (int i = 0; i < entrada.botones().size(); ++i)
                    if (entrada.botones()[i].caption == dato && entrada.tocarProducto(i))
                        responder(QStringLiteral("VALOR %1").arg(pedido.lineas().last().valor));
            } else if (verbo == QLatin1String("grabar")) {
                responder(comandos.GrabarPedido() ? QStringLiteral("GRABADA") : QStringLiteral("NO GRABADA"));
            } else if (verbo == QLatin1String("pausa")) {
                // The next save stops once its lines are written, before its commit, until told "sigue".
                DAO_Comandas::puntoDePrueba = [](const char* punto) {
                    if (qstrcmp(punto, "tope") != 0)
                        return;
                    DAO_Comandas::puntoDePrueba = nullptr;
                    responder(QStringLiteral("EN PAUSA"));
                    ProcesoEstacion::esperarSigue();
                };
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

class CatalogoEstaciones : public PruebaPedidos
{
protected:
    void SetUp() override
    {
        PruebaPedidos::SetUp();
        Regimen = QStringLiteral("Simplificado");
        conn().comando("INSERT INTO PUAB (Codigo, Nombre) VALUES ('1001', 'BEBIDAS'), ('1002', 'POSTRES')");
        registrar("10010001", "JUGO", "BEBIDAS", 5000);
        registrar("10010002", "AGUA", "BEBIDAS", 3000);
    }
    // A product as the product editor of the main station registers it.
    static void registrar(const QString& codigo, const QString& nombre, const QString& categoria, double precio)
    {
        RegistroProducto p;
        p.CodigoAB = codigo;
        p.CodigoClasificacion = codigo.left(4).toInt();
        p.NombreProducto = nombre;
        p.Categoria = categoria;
        p.Negocio = QStringLiteral("BAR");
        p.PrecioUnidad = precio;
        p.Precios = {precio, 0, 0, 0, 0, 0, 0, 0, 0};
        DAO_Productos().RegistrarProducto(p);
    }
    // As the blocking screen of the main station takes the product off sale.
    static void bloquear(const QString& nombre)
    {
        BloqueoProductosModelo bloqueo;
        bloqueo.cargarProductos(QStringLiteral("TODAS"));
        for (int i = 0; i < bloqueo.productos().size(); ++i)
            if (bloqueo.productos()[i].nombre == nombre)
                bloqueo.alternar(i);
        ASSERT_TRUE(bloqueo.elegirCategoria(QStringLiteral("TODAS")));
    }
    QStringList mesa3()
    {
        QStringList r;
        for (Recordset rs = conn().Query("SELECT NombreProducto, Valor FROM Comandas WHERE idMesa = '3' AND "
                                         "Estado = 'Pendiente' ORDER BY IdComanda");
             !rs.Eof(); rs.MoveNext())
            r << QStringLiteral("%1 %2").arg(rs.texto("NombreProducto")).arg(rs.numero("Valor"));
        return r;
    }
};

TEST_P(CatalogoEstaciones, AnOpenOrderScreenSellsAtTheCataloguesPriceAndStateWhenItSaves)
{
    Proceso mesero(bd().destino(), kDestino, QStringLiteral("EstacionDeCatalogo.*"));
    EXPECT_EQ(mesero.orden("productos"), QStringList({"CATEGORIAS BEBIDAS", "BOTONES AGUA|JUGO"}));
    mesero.orden("mesa 3");
    EXPECT_EQ(mesero.orden("tocar JUGO"), QStringList{"VALOR 5000"});
    EXPECT_EQ(mesero.orden("tocar AGUA"), QStringList{"VALOR 3000"});

    // The main station raises JUGO, blocks AGUA and adds a product in a new category while the
    // waiter's lines are on screen.
    RegistroProducto jugo = DAO_Productos().getProducto("10010001");
    jugo.PrecioUnidad = 6000;
    jugo.Precios[0] = 6000;
    ASSERT_TRUE(DAO_Productos().ModificarProducto(jugo));
    bloquear("AGUA");
    registrar("10020001", "FLAN", "POSTRES", 4000);

    EXPECT_EQ(mesero.orden("grabar"),
              QStringList({"GRABADA", "MENSAJE El precio de JUGO cambió: se grabó a 6.000 la unidad. AGUA está "
                                      "bloqueado: no se grabó."}));
    EXPECT_EQ(mesa3(), QStringList{"JUGO 6000"});

    // The next opening shows the new category and product, and the block, without a new login.
    EXPECT_EQ(mesero.orden("productos"),
              QStringList({"CATEGORIAS BEBIDAS|POSTRES", "BOTONES AGUA BLOQUEADO|JUGO"}));
    EXPECT_EQ(mesero.orden("categoria POSTRES"), QStringList{"BOTONES FLAN"});
    mesero.orden("mesa 3");
    EXPECT_EQ(mesero.orden("tocar FLAN"), QStringList{"VALOR 4000"});
    EXPECT_EQ(mesero.orden("grabar"), QStringList{"GRABADA"});
    EXPECT_EQ(mesa3(), QStringList({"JUGO 6000", "FLAN 4000"}));
}

// On a server the stations' transactions run side by side; the catalogue's change and the waiter's
// save still take turns, so that no line commits after its product's block or new price at what the
// catalogue no longer has. On SQLite the one writer already orders them.
class CatalogoEnCurso : public CatalogoEstaciones
{
protected:
    void SetUp() override
    {
        if (GetParam() != "postgresql")
            GTEST_SKIP() << "SQLite's transactions take turns at the one writer";
        CatalogoEstaciones::SetUp();
    }
    void TearDown() override
    {
        if (GetParam() == "postgresql")
            CatalogoEstaciones::TearDown();
    }
    // The waiter's screen on table 3 with a JUGO and an AGUA on it, read at 5.000 and 3.000.
    static void pedirJugoYAgua(Proceso& mesero)
    {
        mesero.orden("productos");
        mesero.orden("mesa 3");
        EXPECT_EQ(mesero.orden("tocar JUGO"), QStringList{"VALOR 5000"});
        EXPECT_EQ(mesero.orden("tocar AGUA"), QStringList{"VALOR 3000"});
    }
    // As the product editor of the main station: JUGO up to 6.000. False when it was not saved.
    static bool subirJugo()
    {
        RegistroProducto jugo = DAO_Productos().getProducto("10010001");
        jugo.PrecioUnidad = 6000;
        jugo.Precios[0] = 6000;
        try {
            return DAO_Productos().ModificarProducto(jugo);
        } catch (const DatabaseError&) {
            return false;
        }
    }
    // As the blocking screen of the main station: AGUA blocked. False when it was not saved.
    static bool bloquearAgua()
    {
        BloqueoProductosModelo bloqueo;
        bloqueo.cargarProductos(QStringLiteral("TODAS"));
        for (int i = 0; i < bloqueo.productos().size(); ++i)
            if (bloqueo.productos()[i].nombre == "AGUA")
                bloqueo.alternar(i);
        return bloqueo.elegirCategoria(QStringLiteral("TODAS"));
    }
};

// The main station's change is made and not yet committed when the waiter saves: the save waits for
// it, then charges the new price and leaves the blocked product out, and says so.
TEST_P(CatalogoEnCurso, ASaveWaitsForACatalogueChangeInFlightAndSellsAtWhatItLeft)
{
    Proceso mesero(bd().destino(), kDestino, QStringLiteral("EstacionDeCatalogo.*"));
    pedirJugoYAgua(mesero);
    {
        Transaccion cambio(conn());
        ASSERT_TRUE(subirJugo());
        ASSERT_TRUE(bloquearAgua());
        mesero.enviar("grabar");
        ASSERT_TRUE(mesero.esperaA(conn())) << "la grabación no esperó el cambio del catálogo";
        cambio.commit();
    }
    EXPECT_EQ(mesero.esperar("HECHO"),
              QStringList({"GRABADA", "MENSAJE El precio de JUGO cambió: se grabó a 6.000 la unidad. AGUA está "
                                      "bloqueado: no se grabó."}));
    EXPECT_EQ(mesa3(), QStringList{"JUGO 6000"});
}

// The waiter's save is in flight (its lines written, not committed) when the main station changes
// the catalogue: the change cannot commit before the save does; once it has, the lines stand at
// what the catalogue was when they were saved, and the change goes through.
TEST_P(CatalogoEnCurso, ACatalogueChangeWaitsForASaveInFlight)
{
    Proceso mesero(bd().destino(), kDestino, QStringLiteral("EstacionDeCatalogo.*"));
    pedirJugoYAgua(mesero);
    mesero.orden("pausa");
    mesero.enviar("grabar");
    mesero.esperar("EN PAUSA");

    // A change that would wait for the save is refused at once here, instead of waiting.
    conn().Query("SELECT set_config('lock_timeout', '100', false)");
    EXPECT_FALSE(subirJugo());
    EXPECT_FALSE(bloquearAgua());
    conn().Query("SELECT set_config('lock_timeout', '0', false)");
    EXPECT_EQ(DAO_Productos().getProducto("10010001").PrecioUnidad, 5000);
    EXPECT_FALSE(DAO_Productos().getProducto("10010002").Bloquear);

    mesero.enviar("sigue");
    EXPECT_EQ(mesero.esperar("HECHO"), QStringList{"GRABADA"});
    EXPECT_EQ(mesa3(), QStringList({"JUGO 5000", "AGUA 3000"}));
    EXPECT_TRUE(subirJugo());
    EXPECT_TRUE(bloquearAgua());
}

INSTANCIAR_POR_MOTOR(CatalogoEstaciones);
INSTANCIAR_POR_MOTOR(CatalogoEnCurso);

} // namespace
