/*
 * Builds the menu tree of the logged-in user from the rights in UsuarioActual. construir() goes
 * through the top entries in button order; for an entry that opens a second level it fills a
 * separate map, adding entries as their rights allow, and stores it in SubMenus under the entry's
 * caption. The caption is the only link between levels, so an entry and its key must be spelled
 * alike. Rights are read during the call, so a later change shows only in a newly built menu.
 */
#include "users/MenuUsuario.h"

#include "settings/VariablesGlobales.h"
#include "users/ServiciosInicio.h"
#include "users/clsUsuario.h"

#include <initializer_list>

namespace
{

bool entidad(const char* nombre)
{
    return UsuarioActual.EntidadActiva(QString::fromUtf8(nombre));
}

bool funcion(const char* nombre)
{
    return UsuarioActual.FuncionActiva(QString::fromUtf8(nombre));
}

// Stops at the first function that is granted; an empty list gives false.
bool algunaFuncion(std::initializer_list<const char*> nombres)
{
    for (const char* n : nombres)
        if (funcion(n))
            return true;
    return false;
}

void agregar(MapaMenu& mapa, const char* caption, int icono, bool condicion = true)
{
    // The condition was already computed by the caller, so a false one saves the entry but not the
    // work of finding it out.
    if (condicion)
        mapa.append({QString::fromUtf8(caption), icono});
}

// Read only when the first function alone does not decide, as the day's sales take a query.
bool puedeRegistrarSaldo()
{
    if (!funcion("Registrar Saldo Insumos"))
        return false;
    // The second function lifts the limit. Without it the day's total must be under half a cent,
    // not exactly zero, so that a rounding remainder such as 0.001 does not pass for a sale.
    return funcion("Registrar Saldo despues de la primera venta") ||
           ServiciosInicio::actual().totalVentas() < 0.005;
}

} // namespace

MenuUsuario MenuUsuario::construir()
{
    MenuUsuario m;
    MapaMenu& top = m.MenuPrincipal;

    // The kitchen reaches its pending monitor through the order screen.
    agregar(top, "Vender", 20, entidad("Comandas") || entidad("Domicilios") || entidad("Cocina"));

    if (entidad("Caja") || entidad("Egresos") || entidad("Entrega Efectivo")) {
        agregar(top, "Caja", 4);
        MapaMenu sub;
        agregar(sub, "Movimiento de Caja", 4, entidad("Caja"));
        // Moving cash has a right of its own: a user with only "Entrega Efectivo" finds this
        // single entry under "Caja".
        agregar(sub, "Traslado de Efectivo", 4, entidad("Entrega Efectivo"));
        agregar(sub, "Devoluciones", 4, entidad("Caja"));
        agregar(sub, "Reservas", 4, entidad("Caja"));
        agregar(sub, "Abono Pre-Pago", 4, entidad("Caja"));
        m.SubMenus.insert(QStringLiteral("Caja"), sub);
    }

    if (entidad("Inventarios") || entidad("Productos") || entidad("Recetas") || entidad("Compras y Gastos") ||
        funcion("Consultar Cuentas por Pagar Proveedores")) {
        agregar(top, "Productos", 23);
        MapaMenu sub;
        agregar(sub, "Lista de Precios", 23, entidad("Productos"));
        agregar(sub, "Lista Productos", 23, entidad("Productos"));
        agregar(sub, "Crear, Modificar o Eliminar un Producto", 23, entidad("Productos"));
        agregar(sub, "Acompañamientos", 23, entidad("Productos"));
        agregar(sub, "Recetas", 23, entidad("Recetas"));
        agregar(sub, "Bloquear Productos", 23, entidad("Productos"));
        // Without it nothing opens the ingredient editor, and no recipe or count has ingredients.
        agregar(sub, "Crear, Modificar o Eliminar un Insumo", 12, entidad("Inventarios"));
        agregar(sub, "Compras y Gastos", 6, entidad("Compras y Gastos"));
        // Asked inside this block, so a user who does not get the "Productos" heading never causes
        // the sales query.
        agregar(sub, "Registrar Saldo", 12, puedeRegistrarSaldo());
        // This function does not open "Productos" by itself; it does open "Inventarios" below,
        // with the goods documents.
        agregar(sub, "Trasladar Productos", 12, funcion("Trasladar Productos Insumos"));
        m.SubMenus.insert(QStringLiteral("Productos"), sub);
    }

    // Goods documents and production move stock, so they take the right to move it; their list only
    // shows what was moved.
    const bool moverInventario = funcion("Trasladar Productos Insumos");
    // The right to move includes the right to look, so the second function matters only to a user
    // who cannot move stock: that user gets the heading with "Consultar Remisiones" as its one
    // entry.
    const bool verRemisiones = moverInventario || funcion("Consultar Movimiento");
    if (verRemisiones) {
        agregar(top, "Inventarios", 6);
        MapaMenu sub;
        agregar(sub, "Remisiones", 6, moverInventario);
        agregar(sub, "Registrar Produccion", 6, moverInventario);
        agregar(sub, "Consultar Remisiones", 12, verRemisiones);
        m.SubMenus.insert(QStringLiteral("Inventarios"), sub);
    }

    if (entidad("Cuentas por Pagar")) {
        agregar(top, "Creditos", 7);
        // The entity opens the heading and its first list, while the other three entries need this
        // function too. Without it the sub-menu holds only "Lista de Creditos".
        const bool cuentas = funcion("Consultar Cuentas por Pagar");
        MapaMenu sub;
        agregar(sub, "Lista de Creditos", 12);
        agregar(sub, "Ventas a Credito", 7, cuentas);
        agregar(sub, "Compras a Credito", 7, cuentas);
        agregar(sub, "Historico Cuentas Cerradas", 7, cuentas);
        m.SubMenus.insert(QStringLiteral("Creditos"), sub);
    }

    // The inventory reports live under "Estadisticas": a warehouse profile with inventory rights
    // but no sales statistics reaches them all the same.
    const bool estadisticaInventarios =
        algunaFuncion({"Consultar Inconsistencias", "Consultar Movimiento", "Consultar Consumo", "Consultar Costos",
                       "Consultar Kardex"}) ||
        entidad("Saldos") || entidad("Compras y Gastos");
    if (entidad("Estadisticas") || estadisticaInventarios) {
        agregar(top, "Estadisticas", 10);
        MapaMenu sub;
        // These eight functions are the ones that the entries of the sales map below ask for, so
        // the button appears exactly when that map has something in it. A new sales report with a
        // function of its own has to be added in both places.
        agregar(sub, "Estadistica de Ventas", 10,
                algunaFuncion({"Resumen de Ventas", "Rendimiento Mesero", "Ventas por medio de Pago",
                               "Movimiento Mensual Productos Cantidad", "Movimiento Mensual Productos Valor",
                               "Cortesias", "Costo de Venta", "Historico de Facturas"}));
        // Uses the same condition that can open the heading, so whoever comes in through an
        // inventory right finds this entry.
        agregar(sub, "Estadistica de Inventarios", 6, estadisticaInventarios);
        agregar(sub, "Asistencia", 21, funcion("Consultar Asistencia"));
        m.SubMenus.insert(QStringLiteral("Estadisticas"), sub);

        // Kept in variables because each decides several entries: two for the summary, three for
        // the invoices.
        const bool resumen = funcion("Resumen de Ventas");
        const bool facturas = funcion("Historico de Facturas");
        MapaMenu ventas;
        agregar(ventas, "Resumen Ventas", 10, resumen);
        agregar(ventas, "Tiempos de Servicio", 10, resumen);
        // Only the caption follows the mode; the function asked for is the same. Code that acts on
        // captions has to know both.
        agregar(ventas, ModoFuncionamiento == 3 ? "Rendimiento Estilista" : "Rendimiento Mesero", 10,
                funcion("Rendimiento Mesero"));
        agregar(ventas, "Ventas", 10, funcion("Ventas por medio de Pago"));
        agregar(ventas, "Movimiento Mensual", 10,
                funcion("Movimiento Mensual Productos Cantidad") ||
                    funcion("Movimiento Mensual Productos Valor"));
        agregar(ventas, "Cortesias", 10, funcion("Cortesias"));
        agregar(ventas, "Costo de Venta", 10, funcion("Costo de Venta"));
        agregar(ventas, "Historico de Facturas", 10, facturas);
        agregar(ventas, "Relacion de Facturas", 10, facturas);
        agregar(ventas, "Relacion para exportación", 10, facturas);
        // The third level shares one flat hash with the second, so a caption that opens a sub-menu
        // must be unique across the levels: a second insert under the same key would replace the
        // first.
        m.SubMenus.insert(QStringLiteral("Estadistica de Ventas"), ventas);

        MapaMenu inventarios;
        agregar(inventarios, "Inconsistencias de Inventario", 6, funcion("Consultar Inconsistencias"));
        agregar(inventarios, "Consultar Saldo", 6, funcion("Consultar Saldo Insumos"));
        agregar(inventarios, "Moviemiento inventario", 6, funcion("Consultar Movimiento"));
        agregar(inventarios, "Consultar Costos", 6, funcion("Consultar Costos"));
        agregar(inventarios, "Kardex", 6, funcion("Consultar Kardex"));
        agregar(inventarios, "Relación Insumo - Proveedor", 6, entidad("Compras y Gastos"));
        m.SubMenus.insert(QStringLiteral("Estadistica de Inventarios"), inventarios);
    }

    // The staff's goals and pay belong with the right to manage the staff.
    if (funcion("Modificar Empleados")) {
        agregar(top, "Supervisor", 19);
        MapaMenu sub;
        // No further condition is needed here, as the function that opens the heading covers both
        // entries.
        agregar(sub, "Metas", 10);
        agregar(sub, "Liquidacion de Nomina", 4);
        m.SubMenus.insert(QStringLiteral("Supervisor"), sub);
    }

    // From here on the top entries depend on no right, so even a user without rights gets
    // attendance, configuration and exit. The configuration sub-menu is never empty either, as the
    // password change and the personal account are added without a condition.
    agregar(top, "Mi Asistencia", 21);

    agregar(top, "Configuracion", 8);
    MapaMenu config;
    agregar(config, "Usuarios", 19, funcion("Modificar Empleados"));
    agregar(config, "Configuracion General", 8, funcion("Modificar Configuracion"));
    agregar(config, "Mapa de Mesas", 8, funcion("Modificar Configuracion"));
    agregar(config, "Registro y Modificacion de Egresos", 4,
            algunaFuncion({"Modificar Egresos", "Registrar Egresos", "Eliminar Egresos"}));
    agregar(config, "Configurar Accesos", 19, funcion("Modificar Accesos"));
    agregar(config, "Información proveedores", 15, entidad("Proveedores"));
    agregar(config, "Información Clientes", 5, entidad("Clientes"));
    agregar(config, "Cambio de Contraseña", 9);
    // Everyone has a running account of their own, as an attendance of their own.
    agregar(config, "Consultar Cuenta Personal", 12);
    m.SubMenus.insert(QStringLiteral("Configuracion"), config);

    agregar(top, "Salir", 22);
    return m;
}

// Keeps the order of the buttons; an empty map gives an empty list.
QStringList MenuUsuario::captions(const MapaMenu& mapa)
{
    QStringList r;
    for (const EntradaMenu& e : mapa)
        r << e.caption;
    return r;
}
