/*
 * Keeps the one table that links a menu caption to what it does: open a sub-menu, open a screen or
 * end the session. A screen row also names its screen and may carry a factory that creates it and
 * a condition that can refuse it with a message. The table is searched in two ways, by caption for
 * the row and by screen name for the factory. The same list is shared by all the methods, so a
 * factory put in by reemplazar is what later lookups return.
 */
#include "screens/users/TablaOpciones.h"

#include "foundation/base/ModuleMsg.h"
#include "screens/users/DialogAsistIndividual.h"
#include "screens/users/FrmAcceso.h"
#include "screens/users/FrmAsigMetas.h"
#include "screens/users/FrmClave.h"
#include "screens/users/FrmNomina.h"
#include "screens/users/frmAsistencia.h"
#include "screens/users/frmConfigAccesos.h"
#include "settings/VariablesGlobales.h"
#include "ui/shell/dlgSoporte.h"
#include "users/ServiciosInicio.h"
#include "users/clsUsuario.h"

namespace
{

using Accion = TablaOpciones::Accion;
using Fila = TablaOpciones::Fila;

// Makes the factory, not the screen: nothing is constructed until the returned function is called,
// and each call gives a new widget without a parent, which the caller has to take over. The cast
// gives the lambda a plain QWidget* result for every screen type.
template <typename Pantalla> TablaOpciones::Fabrica crear()
{
    return [] { return static_cast<QWidget*>(new Pantalla); };
}

void aviso(const QString& texto)
{
    ModuleMsg::MensajeAdvertencia(texto, NombreEstablecimiento);
}

// The order-taking screen is no use without a catalogue.
bool hayProductos()
{
    // Only a count of 0 stops the user, and the message is shown here, so the caller needs only
    // the result.
    if (ServiciosInicio::actual().cantidadProductosRegistrados() != 0)
        return true;
    aviso(QStringLiteral("No hay productos registrados"));
    return false;
}

// The opening balance may be registered after the first sale of the day only with its own right;
// asked at every press, since the menu was built at login.
bool saldoPermitido()
{
    // Half a hundredth is the limit because the total is a fractional number: 0.004 left over from
    // rounding still counts as no sale, 0.01 does not. The right is looked up only once there are
    // sales.
    if (ServiciosInicio::actual().totalVentas() > 0.005 &&
        !UsuarioActual.FuncionActiva(QStringLiteral("Registrar Saldo despues de la primera venta"))) {
        aviso(QStringLiteral("Funcion no Habilidata"));
        return false;
    }
    return true;
}

// The three empty fields are the screen name, the factory and the condition, in the order of
// Fila's members.
Fila subMenu(const char* caption)
{
    return {QString::fromUtf8(caption), Accion::SubMenu, {}, {}, {}};
}

// A screen row; `fabrica` stays empty until the screen is part of the program.
Fila pantalla(const char* caption, const char* nombre, TablaOpciones::Fabrica fabrica = {},
              TablaOpciones::Condicion condicion = {})
{
    // The captions hold accented letters, hence fromUtf8. Both functions arrive by value and are
    // moved into the row.
    return {QString::fromUtf8(caption), Accion::Pantalla, QString::fromUtf8(nombre), std::move(fabrica),
            std::move(condicion)};
}

// Returns a reference that can be changed, because reemplazar writes into the rows; outside this
// file filas() gives read-only access.
QList<Fila>& tabla()
{
    // Built at the first call and kept until the program ends. Captions are compared letter by
    // letter, accents included, and the first match wins, so a caption should appear once. A
    // screen may have several rows: "Usuarios" and "Acceso" both open FrmAcceso.
    static QList<Fila> filas = {
        subMenu("Caja"),
        subMenu("Productos"),
        subMenu("Creditos"),
        subMenu("Estadisticas"),
        subMenu("Configuracion"),
        subMenu("Estadistica de Ventas"),
        subMenu("Estadistica de Inventarios"),
        subMenu("Inventarios"),
        subMenu("Supervisor"),

        pantalla("Vender", "FrmPedido", {}, hayProductos),
        pantalla("Compras y Gastos", "DialogCyG"),
        pantalla("Movimiento de Caja", "FrmCaja"),
        pantalla("Traslado de Efectivo", "frmEntregaEfectivo"),
        pantalla("Devoluciones", "dlgDevoluciones"),
        pantalla("Reservas", "FrmReservas"),
        pantalla("Lista de Precios", "frmListaPrecios"),
        pantalla("Lista Productos", "frmInsumos"),
        pantalla("Ventas a Credito", "frmCreditos"),
        pantalla("Crear, Modificar o Eliminar un Insumo", "DialogAdInvt"),
        pantalla("Inconsistencias de Inventario", "DialogInconsistenciasInventario"),
        pantalla("Registrar Saldo", "FrmIInv", {}, saldoPermitido),
        pantalla("Remisiones", "DialogRemision"),
        pantalla("Kardex", "DialogKardex"),
        pantalla("Consultar Saldo", "FrmVerInvt"),
        pantalla("Moviemiento inventario", "DialogDtllMovInsumo"),
        pantalla("Trasladar Productos", "FrmMInventarios"),
        pantalla("Registrar Produccion", "DialogProduccion"),
        pantalla("Consultar Saldos", "FrmVerInvt"),
        pantalla("Consultar Movimientos", "DialogDtllMovInsumo"),
        pantalla("Consultar Remisiones", "frmHistoricoRemisiones"),
        pantalla("Crear, Modificar o Eliminar un Producto", "dlgProductos"),
        pantalla("Acompañamientos", "DialogAcompanamientos"),
        pantalla("Recetas", "frmRz"),
        pantalla("Bloquear Productos", "frmBloquearProductos"),
        pantalla("Bloquear Acompañamientos", "frmBloquearAdicionales"),
        pantalla("Usuarios", "FrmAcceso", crear<FrmAcceso>()),
        pantalla("Acceso", "FrmAcceso", crear<FrmAcceso>()),
        pantalla("Cambio de Contraseña", "FrmClave", crear<FrmClave>()),
        pantalla("Asistencia", "frmAsistencia", crear<frmAsistencia>()),
        pantalla("Borrar", "FrmCorr"),
        pantalla("Metas", "FrmAsigMetas", crear<FrmAsigMetas>()),
        pantalla("Liquidacion de Nomina", "FrmNomina", crear<FrmNomina>()),
        pantalla("Relacion de Facturas", "FrmNumero"),
        pantalla("Relacion para exportación", "frmExportacionVentas"),
        pantalla("Configurar Accesos", "frmConfigAccesos", crear<frmConfigAccesos>()),
        pantalla("Configuracion General", "DialogConfiguracion"),
        pantalla("Mapa de Mesas", "DialogConfigMesas"),
        pantalla("Historico de Facturas", "DialogHistoricoFacturas"),
        pantalla("Relación Insumo - Proveedor", "frmComprasProveedor"),
        pantalla("Registro y Modificacion de Egresos", "DialogEgresos"),
        pantalla("Resumen Ventas", "FrmRVentas"),
        pantalla("Tiempos de Servicio", "frmTiemposServicio"),
        pantalla("Rendimiento Mesero", "DialogRendimientoMeseros"),
        pantalla("Rendimiento Estilista", "dlgRendimientoEstilista"),
        pantalla("Ventas", "FrmEVentas"),
        pantalla("Movimiento Mensual", "DialogUnidadesVendidas"),
        pantalla("Cortesias", "DialogCortesias"),
        pantalla("Costo de Venta", "DialogCostosyUtilidades"),
        pantalla("Registrar Cuenta", "FrmRCxP"),
        pantalla("Lista de Creditos", "frmCCxPg"),
        pantalla("Compras a Credito", "DialogCxPProveedores"),
        pantalla("Información Clientes", "FrmInfoClientes"),
        pantalla("Información proveedores", "FrmInfoProveedores"),
        pantalla("Abono Pre-Pago", "frmRPrePago"),
        pantalla("Consultar Costos", "dlgCostoEstimado"),
        pantalla("Consultar Cuenta Personal", "dlgCuentaPersonal"),
        pantalla("Historico Cuentas Cerradas", "dlgHistoricoCxPg"),
        pantalla("Mi Asistencia", "DialogAsistIndividual", crear<DialogAsistIndividual>()),
        {QStringLiteral("Salir"), Accion::CerrarSesion, {}, {}, {}},

        // Opened by the start screen itself, not by a caption.
        pantalla("", "dlgRedTablet"),
        pantalla("", "dlgSoporte", crear<dlgSoporte>()),
        pantalla("", "FrmCorrecciones"), // the cash register's " Correcciones" button
        pantalla("", "FrmCCyGG"),        // the cash register's "Egresos" button
        pantalla("", "FrmCFacturas"),    // the order screen's "Facturas"
        pantalla("", "frmCRemision"),    // the order screen's "Remisiones"
        pantalla("", "Frmmesas"),        // the cash register's "Por Facturar" button
        pantalla("", "DialogVentas"),    // the cash register's "Ventas" button
        pantalla("", "FrmEntregaDCaja"), // the cash register's "Registro Entrega Efectivo"
        pantalla("", "frmMCaja"),        // the start screen's hidden Command2
        pantalla("", "dlgProducto"),     // the purchase screen's "Nuevo Insumo"
    };
    return filas;
}

} // namespace

const QList<Fila>& TablaOpciones::filas()
{
    return tabla();
}

const Fila* TablaOpciones::buscar(const QString& caption)
{
    // The rows without a caption would match an empty text, and the first of them would be
    // returned; they are meant to be found by screen name only.
    if (caption.isEmpty())
        return nullptr;
    // The pointer leads into the shared table: the caller must not delete it, and it shows a
    // factory replaced later.
    for (const Fila& f : tabla())
        if (f.caption == caption)
            return &f;
    return nullptr;
}

// Rows of the screen without a factory are passed over, so one row that has it is enough. An empty
// result means that the screen cannot be created or the name is unknown; test it before calling.
TablaOpciones::Fabrica TablaOpciones::fabrica(const QString& pantalla)
{
    for (const Fila& f : tabla())
        if (f.pantalla == pantalla && f.fabrica)
            return f.fabrica;
    return {};
}

// Returns the former factory so that the caller can put it back with a second call. An unknown
// name changes nothing and gives an empty one.
TablaOpciones::Fabrica TablaOpciones::reemplazar(const QString& pantalla, Fabrica fabrica)
{
    // Read before the loop overwrites it. The class name is needed because the parameter fabrica
    // hides the method of the same name.
    Fabrica anterior = TablaOpciones::fabrica(pantalla);
    // Goes on after the first match, since a screen can have more than one row: FrmVerInvt is
    // listed under "Consultar Saldo" and "Consultar Saldos". For the same reason the factory is
    // copied and not moved.
    for (Fila& f : tabla())
        if (f.pantalla == pantalla)
            f.fabrica = fabrica;
    return anterior;
}

// Only builds the text, with the caption in place of %1; showing it is left to the caller.
QString TablaOpciones::avisoNoDisponible(const QString& caption)
{
    return QStringLiteral("La opción «%1» aún no está disponible en esta versión.").arg(caption);
}
