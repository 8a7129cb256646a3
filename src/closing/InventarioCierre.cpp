#include "closing/InventarioCierre.h"

#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "inventory/BaseInventario.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_MovInv.h"
#include "inventory/InsumosVenta.h"
#include "settings/VariablesGlobales.h"
#include "users/RegistroCorrecciones.h"

#include <QList>

#include <cmath>
#include <optional>

namespace InventarioCierre
{

namespace
{

const QString kGeneral = QStringLiteral("General");

// The journal keys items by whole number; an empty code is no item at all.
std::optional<qlonglong> codigoEntero(const QString& codigo)
{
    const QString t = codigo.trimmed();
    if (!BaseInventario::sonDigitos(t))
        return std::nullopt;
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    return ok ? std::optional<qlonglong>(n) : std::nullopt;
}

// A movement that cannot be keyed is left out of the journal, but never silently: the log tells the
// staff which item to correct.
void anotarCodigoInvalido(const MovimientoInventario& mov, const QString& codigo)
{
    RegistroCorrecciones().registrar(
        mov.Nombre + QStringLiteral(" (código ") + codigo + QLatin1Char(')'),
        QStringLiteral("Código no numérico: ") + mov.Concepto + QStringLiteral(" sin registrar"),
        QStringLiteral("Cierre Inventario"), mov.Cantidad, QStringLiteral("0"), QStringLiteral("0"));
}

void exigir(bool escrito, const MovimientoInventario& mov)
{
    if (!escrito)
        throw DatabaseError(0, QStringLiteral("El movimiento \"%1\" de \"%2\" no se registró; el cierre se "
                                              "deshizo")
                                   .arg(mov.Concepto, mov.Nombre));
}

// Keys the movement by `codigo`. An empty code is no item and a code that is no whole number is
// logged; false then, and nothing is to be posted.
bool conCodigo(MovimientoInventario& mov, const QString& codigo)
{
    const std::optional<qlonglong> numero = codigoEntero(codigo);
    if (!numero) {
        if (!codigo.trimmed().isEmpty())
            anotarCodigoInvalido(mov, codigo);
        return false;
    }
    mov.Codigo = *numero;
    return true;
}

// The close's movements, gathered in their order and posted together.
using Pendientes = QList<DAO_MovInv::Pendiente>;

// Adds the movement under `codigo` when it has one; true when added.
bool registrar(Pendientes& pendientes, MovimientoInventario mov, const QString& codigo, double item)
{
    if (!conCodigo(mov, codigo))
        return false;
    pendientes.append({mov, item});
    return true;
}

// The movements of one open production entry.
void postearProduccion(Pendientes& pendientes, const EstadoCierre& cierre, const Recordset& entrada)
{
    const QString producido = entrada.texto(QStringLiteral("IdProducto"));
    const double cantidad = entrada.numero(QStringLiteral("Cantidad"));
    const QString usuarioEntrada = entrada.texto(QStringLiteral("Usuario"));

    MovimientoInventario mov;
    mov.Nombre = entrada.texto(QStringLiteral("Nombre"));
    mov.Concepto = QStringLiteral("Producido");
    mov.Cantidad = std::fabs(cantidad);
    mov.Detalle = QStringLiteral("Producto Vendido ") + cierre.fechaTexto();
    mov.Usuario = cierre.Usuario;
    mov.Control = kGeneral;
    registrar(pendientes, mov, producido, 0);
    // The warning below repeats the quantity, detail and user of the movement posted just before it.
    MovimientoInventario ultimo = mov;

    DAO_Inventar inventario;
    const RegistroInsumo item = inventario.getInsumo(producido, false);
    if (!item.codigo.isEmpty() && BaseInventario::codigoNumerico(item.Padre) != item.codigo) {
        const RegistroInsumo base = inventario.getInsumo(item.Padre, false);
        MovimientoInventario enBase;
        enBase.Nombre = base.nombre;
        enBase.Concepto = QStringLiteral("Producido ");
        enBase.Cantidad = std::fabs(item.cantidad * std::fabs(cantidad));
        enBase.Detalle = mov.Detalle;
        enBase.Usuario = usuarioEntrada;
        enBase.Control = kGeneral;
        if (registrar(pendientes, enBase, base.codigo, 0))
            ultimo = enBase;
    }

    Recordset receta = ConexionBD->Query(
        QStringLiteral("SELECT IdInsumo, insumo, producto, cantidad FROM RZS WHERE IdProducto = ? AND "
                       "tipo = 'FIJO' ORDER BY insumo"),
        {producido});
    if (receta.Eof()) {
        ultimo.Concepto = QStringLiteral("=ojo=Producto sin Receta=ojo=");
        ultimo.Nombre = mov.Nombre;
        ultimo.Codigo = 99999999;
        pendientes.append({ultimo, 0});
        return;
    }
    for (; !receta.Eof(); receta.MoveNext()) {
        MovimientoInventario linea;
        linea.Nombre = receta.texto(QStringLiteral("insumo"));
        linea.Concepto = QStringLiteral("Preparado de produccion");
        linea.Cantidad = -(receta.numero(QStringLiteral("cantidad")) * cantidad);
        linea.Detalle = QStringLiteral("Produccion de ") + receta.texto(QStringLiteral("producto"));
        linea.Usuario = usuarioEntrada;
        linea.Control = kGeneral;
        registrar(pendientes, linea, receta.texto(QStringLiteral("IdInsumo")), 0);
    }
}

// One sales row of the history: the item sold, and the ingredients of a product made for the sale.
void postearVenta(Pendientes& pendientes, const EstadoCierre& cierre, const Recordset& venta)
{
    const QString vendido = venta.texto(QStringLiteral("Codigo"));
    const QString producto = venta.texto(QStringLiteral("NombreProducto"));
    const double cantidad = venta.numero(QStringLiteral("Cantidad"));

    MovimientoInventario mov;
    mov.Nombre = producto;
    mov.Concepto = QStringLiteral("Producto Vendido");
    mov.Cantidad = cantidad;
    mov.Detalle = QStringLiteral("Producto Vendido ") + cierre.fechaTexto();
    mov.Usuario = cierre.Usuario;
    registrar(pendientes, mov, vendido, 3);

    for (const InsumoConsumido& insumo : InsumosVenta::deUnidad(vendido, venta.texto(QStringLiteral("Categoria")),
                                                                venta.numero(QStringLiteral("Inventario")))) {
        MovimientoInventario ingrediente;
        ingrediente.Nombre = insumo.nombre;
        ingrediente.Concepto = QStringLiteral("Producto Preparado para la Venta");
        ingrediente.Cantidad = cantidad * insumo.cantidad;
        ingrediente.Unidad = InsumosVenta::unidad(insumo.codigo);
        ingrediente.Detalle =
            QStringLiteral("Insumo de ") + producto + QLatin1Char(' ') + cierre.fechaTexto();
        ingrediente.Usuario = cierre.Usuario;
        registrar(pendientes, ingrediente, insumo.codigo, 4);
    }
}

} // namespace

void CerrarProduccion(const EstadoCierre& cierre)
{
    Recordset abiertas = ConexionBD->Query(
        QStringLiteral("SELECT * FROM PRODUCCION WHERE Estado = 'Abierto' ORDER BY Nombre, IdProduccion"));
    cierre.AvanzarProgreso(45);
    QList<qlonglong> leidas;
    Pendientes pendientes;
    for (; !abiertas.Eof(); abiertas.MoveNext()) {
        postearProduccion(pendientes, cierre, abiertas);
        leidas << abiertas.Fields(QStringLiteral("IdProduccion")).toLongLong();
    }
    DAO_MovInv().RegistrarMovimientos(pendientes);
    // Earlier closes' production movements are in the history by now; this close's are still in the
    // day's journal and keep "General" until the next final close.
    ConexionBD->comando(QStringLiteral("UPDATE MOVINV SET Control = 'Cierre' WHERE Control = 'General'"));
    // Only the entries posted here are closed: one recorded meanwhile at another station stays open
    // for the next close instead of being closed without its movements.
    for (const qlonglong id : leidas)
        ConexionBD->comando(QStringLiteral("UPDATE PRODUCCION SET Estado = 'Cerrado' WHERE IdProduccion = ?"),
                            {id});
    cierre.AvanzarProgreso(65);
}

void SalidasPorVentas(const EstadoCierre& cierre)
{
    cierre.AvanzarProgreso(65);
    const QString fecha = Utilidades::FechaSql(cierre.FechaNegocio);
    Recordset ventas = ConexionBD->Query(
        QStringLiteral("SELECT R.Codigo, R.NombreProducto, R.Cantidad, I.Categoria, I.Inventario "
                       "FROM Rvent R INNER JOIN INSUMOS I ON I.codigo = R.Codigo "
                       "WHERE (R.Concepto = 'Ventas' OR R.Concepto = 'Remision') AND R.Codigo <> '' "
                       "AND R.Fecha = ? ORDER BY R.Codigo, R.id"),
        {fecha});
    Pendientes pendientes;
    for (; !ventas.Eof(); ventas.MoveNext())
        postearVenta(pendientes, cierre, ventas);
    DAO_MovInv().RegistrarMovimientos(pendientes);

    // Only eight-character codes are stock items; other purchase rows are expenses.
    Recordset compras = ConexionBD->Query(
        QStringLiteral("SELECT Codigo, NombreProducto, Cantidad, Valor FROM Rvent WHERE "
                       "LENGTH(TRIM(Codigo)) = 8 AND Concepto = 'Compras y Gastos' AND Fecha = ? "
                       "ORDER BY Codigo, id"),
        {fecha});
    DAO_MovInv diario;
    for (; !compras.Eof(); compras.MoveNext()) {
        const QString codigo = compras.texto(QStringLiteral("Codigo")).trimmed();
        MovimientoInventario compra;
        compra.Nombre = compras.texto(QStringLiteral("NombreProducto"));
        compra.Concepto = QStringLiteral("Compra");
        compra.Cantidad = compras.numero(QStringLiteral("Cantidad"));
        if (conCodigo(compra, codigo))
            diario.setCompra(codigo, compra.Cantidad, compras.numero(QStringLiteral("Valor")));
    }
    cierre.AvanzarProgreso(75);
    cierre.AvanzarProgreso(85);
}

void ComprasAInventario(const EstadoCierre& cierre)
{
    if (ModoFuncionamiento != 4 || CodigoServidor.isEmpty())
        return;
    Recordset compras = ConexionBD->Query(
        QStringLiteral("SELECT * FROM COMANCYG WHERE Concepto = 'Compras y Gastos' ORDER BY IdComanda"));
    const QString destino = ClaveCliente + CodigoServidor;
    DAO_MovInv diario;
    for (; !compras.Eof(); compras.MoveNext()) {
        const double cantidad = compras.numero(QStringLiteral("Cantidad"));
        // A line without quantity moved no goods and has no unit cost.
        if (cantidad == 0.0)
            continue;
        const double costo = compras.numero(QStringLiteral("Imp")) / cantidad;
        MovimientoInventario linea;
        linea.Nombre = compras.texto(QStringLiteral("NombreProducto"));
        linea.Concepto = QStringLiteral("Remision");
        linea.Cantidad = cantidad;
        linea.Control = compras.texto(QStringLiteral("IdFactura"));
        linea.NumeroRR = linea.Control;
        linea.Costo = costo;
        linea.Unidad = compras.texto(QStringLiteral("Medida"));
        linea.IdTercero = NumeroIdentificacion;
        linea.SyA = CodigoServidor;
        linea.Confirmado = true;
        linea.Usuario = cierre.Usuario;

        if (!conCodigo(linea, compras.texto(QStringLiteral("CodigoAB"))))
            continue;
        exigir(diario.RegistrarLineaDocumento(linea, destino, 0), linea);
        // The document writer takes a line's cost for its total and divides it again by the quantity;
        // the close's line carries the unit cost, which is the item's last-in cost as it is.
        DAO_Inventar().setCostoUEPS(std::fabs(costo), QString::number(linea.Codigo));
    }
}

} // namespace InventarioCierre
