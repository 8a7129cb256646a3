#include "PruebaUsuarios.h"

#include "ordering/MenuPedido.h"
#include "ordering/ModoPedido.h"
#include "users/DAO_Accesos.h"
#include "users/Dao_Pw.h"
#include "users/MenuUsuario.h"

namespace
{

// The profiles of a new database: what each one starts with, and what its users then see.
class PerfilesIniciales : public PruebaUsuarios
{
protected:
    QStringList concedidas(const QString& perfil)
    {
        QStringList r;
        for (const clsFuncion& f : DAO_Accesos().getListaFunciones(perfil))
            if (f.Habilitado)
                r << f.Funcion;
        return r;
    }
    // Logs in a user of that profile, as the start screen does.
    void entrarComo(const QString& perfil)
    {
        conn().comando("DELETE FROM PW WHERE idTercero = 900");
        usuario(900, 900, "PRUEBA " + perfil, "8080", perfil, perfil);
        UsuarioActual = Dao_Pw().getUsuarioClave("9008080");
        ASSERT_FALSE(UsuarioActual.nombre().isEmpty());
    }
};

TEST_P(PerfilesIniciales, EachProfileStartsWithWhatItsNameMeans)
{
    struct Caso {
        const char* perfil;
        QStringList tiene;
        QStringList noTiene;
    };
    const QStringList configuracion{"Eliminar Accesos", "Modificar Accesos", "Modificar Configuracion",
                                    "Modificar Empleados", "Registrar Accesos"};
    const QList<Caso> casos = {
        {"MESERO", {"Trasladar Productos Comandas"},
         {"Cerrar Cuentas", "Registrar Descuento", "Eliminar Comandas No Despachadas", "Cierre",
          "Reversar Facturas"}},
        {"CAJERO",
         {"Cerrar Cuentas", "Cierre", "Consultar Saldo Caja", "Registrar Clientes", "Registrar Domicilios",
          "Registrar Egresos", "Consultar Entrega Efectivo"},
         {"Reversar Facturas", "Registrar Descuento", "Registrar Cortesias", "Eliminar Comandas Despachadas",
          "Consultar Kardex", "Modificar Configuracion"}},
        {"COCINA", {"Monitor de Pendientes"}, {"Cerrar Cuentas", "Trasladar Productos Comandas", "Cierre"}},
        {"BODEGA",
         {"Modificar Compras y Gastos", "Eliminar Compras y Gastos", "Registrar Proveedores", "Consultar Kardex",
          "Trasladar Productos Insumos", "Consultar Saldo Insumos", "Registrar Saldo Insumos"},
         {"Cerrar Cuentas", "Cierre", "Modificar Productos", "Consultar Saldo Caja"}},
        {"SUPERVISOR",
         {"Cierre", "Reversar Facturas", "Registrar Descuento", "Modificar Productos", "Monitor de Pendientes",
          "Consultar Kardex"},
         configuracion},
        {"AUXILIAR", {}, {"Trasladar Productos Comandas", "Monitor de Pendientes"}},
        {"NEGADO", {}, {"Trasladar Productos Comandas", "Monitor de Pendientes"}},
    };
    for (const Caso& c : casos) {
        const QStringList otorgadas = concedidas(c.perfil);
        for (const QString& f : c.tiene)
            EXPECT_TRUE(otorgadas.contains(f)) << c.perfil << " sin " << f.toStdString();
        for (const QString& f : c.noTiene)
            EXPECT_FALSE(otorgadas.contains(f)) << c.perfil << " con " << f.toStdString();
    }
    EXPECT_TRUE(concedidas("AUXILIAR").isEmpty());
    EXPECT_TRUE(concedidas("NEGADO").isEmpty());
    // The supervisor has the rest of the catalogue; the administrator all of it.
    const int catalogo = filas("SELECT COUNT(*) FROM FUNCIONES WHERE Activa = 1");
    EXPECT_EQ(concedidas("SUPERVISOR").size(), catalogo - configuracion.size());
    EXPECT_EQ(concedidas("MAESTRO").size(), catalogo);
}

TEST_P(PerfilesIniciales, EachProfilesUsersFindTheirScreens)
{
    struct Caso {
        const char* perfil;
        QStringList menu;        // top entries the user must see
        QStringList sinMenu;     // top entries the user must not see
        QStringList pedido;      // order-screen commands the user must see
        QStringList sinPedido;   // and must not
    };
    const QList<Caso> casos = {
        {"MESERO", {"Vender"}, {"Caja", "Productos"}, {"Grabar", "Mostrador", "Pendientes"}, {"Pagar", "Corregir"}},
        {"CAJERO", {"Vender", "Caja"}, {"Productos"}, {"Grabar", "Pagar"}, {"Corregir", "Descuento"}},
        {"COCINA", {"Vender"}, {"Caja", "Productos"}, {"Pendientes"}, {"Grabar", "Pagar", "Mostrador"}},
        {"BODEGA", {"Productos", "Estadisticas"}, {"Vender", "Caja"}, {}, {}},
        {"SUPERVISOR", {"Vender", "Caja", "Productos", "Creditos", "Estadisticas"}, {}, {"Pagar", "Corregir"}, {}},
    };
    for (const Caso& c : casos) {
        entrarComo(c.perfil);
        const QStringList menu = MenuUsuario::captions(MenuUsuario::construir().MenuPrincipal);
        for (const QString& e : c.menu)
            EXPECT_TRUE(menu.contains(e)) << c.perfil << " sin " << e.toStdString();
        for (const QString& e : c.sinMenu)
            EXPECT_FALSE(menu.contains(e)) << c.perfil << " con " << e.toStdString();
        const QStringList pedido = MenuPedido::captions(ModoMesas, UsuarioActual);
        for (const QString& e : c.pedido)
            EXPECT_TRUE(pedido.contains(e)) << c.perfil << " sin " << e.toStdString();
        for (const QString& e : c.sinPedido)
            EXPECT_FALSE(pedido.contains(e)) << c.perfil << " con " << e.toStdString();
    }
    // The supervisor neither configures the station nor hands out rights.
    entrarComo("SUPERVISOR");
    const QStringList config =
        MenuUsuario::captions(MenuUsuario::construir().SubMenus.value(QStringLiteral("Configuracion")));
    for (const char* e : {"Usuarios", "Configuracion General", "Mapa de Mesas", "Configurar Accesos"})
        EXPECT_FALSE(config.contains(e)) << e;
}

INSTANCIAR_POR_MOTOR(PerfilesIniciales);

} // namespace
