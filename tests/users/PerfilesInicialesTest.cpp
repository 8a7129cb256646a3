#include "PruebaUsuarios.h"

#include "foundation/db/EsquemaBD.h"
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
        {"MESERO",
         {"Trasladar Productos Comandas", "Registrar Domicilios"},
         {"Cerrar Cuentas", "Registrar Descuento", "Eliminar Comandas No Despachadas", "Cierre",
          "Reversar Facturas"}},
        {"CAJERO",
         {"Cerrar Cuentas", "Cierre", "Consultar Saldo Caja", "Registrar Clientes", "Registrar Domicilios",
          "Registrar Egresos", "Consultar Entrega Efectivo", "Modificar Compras y Gastos"},
         {"Reversar Facturas", "Registrar Descuento", "Registrar Cortesias", "Eliminar Comandas Despachadas",
          "Consultar Kardex", "Modificar Configuracion", "Eliminar Compras y Gastos"}},
        {"COCINA", {"Monitor de Pendientes"}, {"Cerrar Cuentas", "Trasladar Productos Comandas", "Cierre"}},
        {"BODEGA",
         {"Modificar Compras y Gastos", "Eliminar Compras y Gastos", "Registrar Proveedores",
          "Consultar Kardex", "Trasladar Productos Insumos", "Consultar Saldo Insumos",
          "Registrar Saldo Insumos"},
         {"Cerrar Cuentas", "Cierre", "Modificar Productos", "Consultar Saldo Caja"}},
        {"SUPERVISOR",
         {"Cierre", "Reversar Facturas", "Registrar Descuento", "Modificar Productos",
          "Monitor de Pendientes", "Consultar Kardex"},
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
        {"MESERO",
         {"Vender"},
         {"Caja", "Productos"},
         {"Grabar", "Mostrador", "Pendientes", "Domicilios"},
         {"Pagar", "Corregir"}},
        {"CAJERO",
         {"Vender", "Caja", "Productos"},
         {"Inventarios"},
         {"Grabar", "Pagar", "Domicilios"},
         {"Corregir", "Descuento"}},
        {"COCINA", {"Vender"}, {"Caja", "Productos"}, {"Pendientes"}, {"Grabar", "Pagar", "Mostrador"}},
        {"BODEGA", {"Productos", "Estadisticas"}, {"Vender", "Caja"}, {}, {}},
        {"SUPERVISOR",
         {"Vender", "Caja", "Productos", "Creditos", "Estadisticas"},
         {},
         {"Pagar", "Corregir"},
         {}},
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
    // The cashier's "Productos" holds the expenses alone: no catalogue, recipe or stock screen.
    entrarComo("CAJERO");
    EXPECT_EQ(MenuUsuario::captions(MenuUsuario::construir().SubMenus.value(QStringLiteral("Productos"))),
              QStringList{"Compras y Gastos"});
    // The supervisor neither configures the station nor hands out rights.
    entrarComo("SUPERVISOR");
    const QStringList config =
        MenuUsuario::captions(MenuUsuario::construir().SubMenus.value(QStringLiteral("Configuracion")));
    for (const char* e : {"Usuarios", "Configuracion General", "Mapa de Mesas", "Configurar Accesos"})
        EXPECT_FALSE(config.contains(e)) << e;
}

// A database of an earlier version: the cashier's expenses and the waiter's deliveries reach a
// profile that still holds exactly what it started with, and never one its owner changed.
TEST_P(PerfilesIniciales, AnUpgradeGivesTheNewGrantsOnlyToProfilesNobodyChanged)
{
    struct Caso {
        const char* cambio; // what the owner did before the upgrade (empty: nothing)
        QStringList cajero;
        QStringList mesero;
    };
    const QString gastos = "Modificar Compras y Gastos";
    const QString domicilios = "Registrar Domicilios";
    const QList<Caso> casos = {
        {"", {gastos}, {domicilios}},
        // The waiter may discount here, and the cashier lost the close: both keep their own choice.
        {"INSERT INTO \"Acceso-Funcion\" (ACCESO, IDFUNCION) VALUES ('MESERO', 11);"
         "DELETE FROM \"Acceso-Funcion\" WHERE ACCESO = 'CAJERO' AND IDFUNCION = 2",
         {},
         {}},
    };
    for (const Caso& c : casos) {
        // The grants as the previous version's new database had them.
        conn().comando("DELETE FROM \"Acceso-Funcion\" WHERE (ACCESO = 'CAJERO' AND IDFUNCION = 14) OR "
                       "(ACCESO = 'MESERO' AND IDFUNCION = 22)");
        for (const QString& sql : QString::fromLatin1(c.cambio).split(';', Qt::SkipEmptyParts))
            conn().comando(sql);
        const QStringList cajeroAntes = concedidas("CAJERO");
        const QStringList meseroAntes = concedidas("MESERO");
        for (int vez = 0; vez < 2; ++vez) { // the step may be applied again
            conn().comando("UPDATE brivanta_version SET valor = '19' WHERE clave = 'esquema'");
            EsquemaBD::actualizar(conn());
        }
        EXPECT_EQ(EsquemaBD::versionDe(conn()), EsquemaBD::kVersionActual);
        QStringList cajero = concedidas("CAJERO"), mesero = concedidas("MESERO");
        for (const QString& f : cajeroAntes)
            cajero.removeOne(f);
        for (const QString& f : meseroAntes)
            mesero.removeOne(f);
        EXPECT_EQ(cajero, c.cajero) << c.cambio;
        EXPECT_EQ(mesero, c.mesero) << c.cambio;
    }
}

INSTANCIAR_POR_MOTOR(PerfilesIniciales);

} // namespace
