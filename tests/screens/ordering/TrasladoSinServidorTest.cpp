#include "app/AplicacionEstacion.h"
#include "foundation/db/EsquemaBD.h"
#include "foundation/db/Recordset.h"
#include "foundation/db/clsConnAdmin.h"
#include "ordering/ModoPedido.h"
#include "screens/ordering/FrmPedido.h"
#include "screens/ordering/MapaMesas.h"
#include "settings/VariablesGlobales.h"
#include "support/DerechosPrueba.h"
#include "support/MessageRecorder.h"
#include "support/ServidorPgPropio.h"
#include "ui/touch/CltAviso.h"
#include "users/clsAccesoUsuario.h"
#include "users/clsUsuario.h"

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

// The order screen of a station whose PostgreSQL server stops under it while products or a whole
// table are being moved: each touch refused tells the loss once, in Spanish, and the screen stays
// open and works on, the same moves going through once the server is back.
namespace
{

class TrasladoSinServidor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!servidor.disponible())
            GTEST_SKIP() << "sin los programas de PostgreSQL";
        RestablecerVariablesGlobales();
        ClaveCliente = "C";
        CodigoSucursal = "S";
        FechaSistema = "2025-03-07";
        NombreEstablecimiento = "La Terraza";
        conexion = EsquemaBD::abrir(servidor.destino(), false);
        ConexionBD = conexion.get();
        conexion->comando("INSERT INTO ZONAS (id, nombre) VALUES ('0', 'Salon')");
        double x = 200;
        for (const char* mesa : {"1", "2", "3"}) {
            conexion->comando("INSERT INTO MESAS (idmesa, Zona, posicionX, posicionY, ancho, Alto) "
                              "VALUES (?, '0', 1000, ?, 1200, 900)",
                              {mesa, x});
            x += 1600;
        }
        for (const char* producto : {"SOPA", "JUGO"})
            conexion->comando("INSERT INTO Comandas (CodigoAB, idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, "
                              "Estado, Concepto, idFactura) VALUES ('101', '1', ?, -1, 5000, ?, '12:00:00', "
                              "'Pendiente', 'Ventas', 0)",
                              {producto, FechaSistema});
        clsAccesoUsuario acceso;
        acceso.setFunciones(DerechosPrueba::funciones({"Trasladar Productos Comandas"}));
        UsuarioActual = clsUsuario();
        UsuarioActual.setNombre("ANA");
        UsuarioActual.setAcceso(acceso);
        pantalla = std::make_unique<FrmPedido>(nullptr, nullptr);
        pantalla->resize(1024, 768);
        pantalla->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        pantalla.reset();
        ConexionBD = nullptr;
        conexion.reset();
        UsuarioActual = clsUsuario();
        RestablecerVariablesGlobales();
    }
    QAbstractButton* mesa(int i) { return pantalla->mapa()->controles().mesas.at(i); }
    // A touch on a table, delivered as the program delivers the user's touches.
    void tocarMesa(int i)
    {
        AplicacionEstacion::entregar(
            [&] {
                QTest::mouseClick(mesa(i), Qt::LeftButton);
                return true;
            },
            true);
    }
    QStringList mesaDe(const QString& mesa)
    {
        QStringList r;
        for (Recordset rs = conexion->Query("SELECT NombreProducto FROM Comandas WHERE idMesa = ? AND "
                                            "Estado = 'Pendiente' ORDER BY IdComanda",
                                            {mesa});
             !rs.Eof(); rs.MoveNext())
            r << rs.texto("NombreProducto");
        return r;
    }

    ServidorPgPropio servidor;
    std::unique_ptr<clsConnAdmin> conexion;
    std::unique_ptr<FrmPedido> pantalla;
    MessageRecorder mensajes;
};

TEST_F(TrasladoSinServidor, EachMoveRefusedForALostServerIsToldOnceAndTheScreenWorksOn)
{
    const struct {
        const char* que;
        const char* opcion;
        const char* aviso;
    } casos[] = {
        {"productos", "Trasladar productos", "No se pudo completar el traslado de los productos."},
        {"toda la mesa", "Trasladar toda la mesa", "No se pudo trasladar la mesa 1 a la mesa 3."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        // The move is set up while the server answers, and the server stops before the destination
        // is touched.
        pantalla->OpcionTopMenu("Reiniciar");
        if (QString(c.opcion) == "Trasladar productos") {
            pantalla->OpcionTopMenu(c.opcion);
            tocarMesa(0);
            ASSERT_TRUE(pantalla->pedido().ElegirParaTraslado(0));
        } else {
            tocarMesa(0);
            pantalla->OpcionTopMenu(c.opcion);
        }
        ASSERT_EQ(pantalla->MesaActual(), "1");
        ASSERT_TRUE(servidor.detener());
        mensajes.mensajes.clear();
        tocarMesa(2);
        ASSERT_EQ(mensajes.mensajes.size(), 1) << mensajes.textos().join("|").toStdString();
        const QString dicho = mensajes.mensajes[0].texto;
        EXPECT_TRUE(dicho.startsWith(c.aviso)) << dicho.toStdString();
        EXPECT_TRUE(dicho.contains("Se perdió la conexión con el servidor de base de datos")) << dicho.toStdString();
        // The map redrawn meanwhile (the window resized under the message) keeps its tables.
        pantalla->resize(1000, 740);
        QCoreApplication::processEvents();
        EXPECT_TRUE(mesa(0)->isVisible());
        EXPECT_EQ(mensajes.mensajes.size(), 1) << mensajes.textos().join("|").toStdString();

        // The screen is open, on the map, with no account loaded and no move armed; another touch
        // while the server is away is told once more, the touch's own message.
        EXPECT_TRUE(pantalla->isVisible());
        EXPECT_EQ(pantalla->ModoPedido(), ModoMesas);
        EXPECT_EQ(pantalla->MesaActual(), "");
        EXPECT_EQ(pantalla->pedido().cantidadLineas(), 0);
        EXPECT_FALSE(pantalla->aviso()->isVisible());
        mensajes.mensajes.clear();
        tocarMesa(0);
        EXPECT_EQ(mensajes.mensajes.size(), 1) << mensajes.textos().join("|").toStdString();
        EXPECT_TRUE(pantalla->isVisible());

        // Back: nothing had moved, and the table's account opens on the same screen.
        ASSERT_TRUE(servidor.arrancar());
        EXPECT_EQ(mesaDe("1"), QStringList({"SOPA", "JUGO"}));
        EXPECT_TRUE(mesaDe("3").isEmpty());
        mensajes.mensajes.clear();
        pantalla->OpcionTopMenu("Reiniciar");
        tocarMesa(0);
        EXPECT_TRUE(mensajes.mensajes.isEmpty()) << mensajes.textos().join("|").toStdString();
        EXPECT_EQ(pantalla->MesaActual(), "1");
        EXPECT_EQ(pantalla->pedido().cantidadLineas(), 2);
    }

    // The same move, made now, goes through.
    pantalla->OpcionTopMenu("Reiniciar");
    pantalla->OpcionTopMenu("Trasladar productos");
    tocarMesa(0);
    ASSERT_TRUE(pantalla->pedido().ElegirParaTraslado(0));
    tocarMesa(2);
    EXPECT_EQ(mesaDe("3"), QStringList({"SOPA"}));
    EXPECT_TRUE(mensajes.mensajes.isEmpty()) << mensajes.textos().join("|").toStdString();
}

} // namespace
